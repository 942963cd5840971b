#include <QPointer>
#include "Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QBackingStore>
#include <QImage>
#include <QThreadPool>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>

#include "Application.h"
#include "Controls.h"
#include "System.h"

namespace fw {

// The content area: the design's fixed-size surface below the menu bar.
class ContentArea : public QWidget {
 public:
  ContentArea(Window* w) : QWidget(w), win_(w) {
    setObjectName("content");
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    win_->dispatchMouse(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
  }

 private:
  Window* win_;
};

namespace {
std::vector<Window*>& allWindows() {
  static std::vector<Window*> v;
  return v;
}

quint64& showings() {
  static quint64 n = 0;
  return n;
}

// No moment yet: far enough in the past that no interval reaches it.
constexpr qint64 kNever = std::numeric_limits<qint64>::min() / 4;

// How long after the child's last input to the program, or after its active window closed in a
// hand-over, a window that opens still takes the keyboard (a hand-over that takes its time, a
// menu's leaving animation, runs within it).
constexpr qint64 kHandOverMs = 4000;

// Who has the keyboard, as far as the program can tell.
struct KeyboardHolder {
  qint64 inputAtMs = kNever;    // the child's last key or click in one of the program's windows
  qint64 gaveUpAtMs = kNever;   // the program's active window closed or hid
  qint64 lostAtMs = kNever;     // another program took the keyboard
  qint64 startedAtMs = kNever;  // the program's first window opened
  bool ownLoss = false;         // the next loss of the keyboard is the program's own closing
  bool watching = false;
};

KeyboardHolder& holder() {
  static KeyboardHolder h;
  return h;
}

// Follows the keyboard focus: a loss that the program's own closing does not explain is another
// program taking the keyboard.
void watchKeyboard() {
  KeyboardHolder& h = holder();
  if (h.watching || !qApp) return;
  h.watching = true;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* w) {
    KeyboardHolder& h = holder();
    const bool ours = w && std::any_of(allWindows().begin(), allWindows().end(),
                                       [w](const Window* win) { return win->windowHandle() == w; });
    if (!ours && !(!w && h.ownLoss)) h.lostAtMs = Clock::NowMs();
    h.ownLoss = false;
  });
}

// The window that is active gives the keyboard up as it leaves the screen.
void notingKeyboardGivenUp(const QWidget* w) {
  if (!w->isVisible() || !w->isActiveWindow()) return;
  holder().gaveUpAtMs = Clock::NowMs();
  holder().ownLoss = true;
}

// The last input that counted, for the guards against a second press or click.
struct LastInput {
  const QEvent* event = nullptr;
  QEvent::Type type = QEvent::None;
  ulong stamp = 0;
  bool answer = false;
  int key = -1;
  qint64 keyAtMs = kNever;
  quint64 keyShowings = 0;
  bool keyLeaving = false;  // it reached a window on its way out
  ulong pressStamp = 0;     // the display server's time of it (0: not known)
  QPointF pressAt;
  quint64 pressShowings = 0;
  bool pressLeaving = false;
  bool pressBlocked = false;
  qint64 boxClosedAtMs = kNever;
  int releasedKey = -1;
  ulong releasedStamp = 0;
};

LastInput& lastInput() {
  static LastInput l;
  return l;
}

qint64 doubleClickMs() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

// For the tests that drive the programs on a real display: each window says where it draws its
// controls, as the window manager and the screen cannot tell.
bool layoutReportsOn() {
  static const bool on = qEnvironmentVariableIntValue("FW_REPORT_LAYOUT") == 1;
  return on;
}

void quitIfNoWindowLeft() {
  for (Window* w : allWindows())
    if (!w->IsClosed() && w->isVisible()) return;
  Application::Quit();
}
}  // namespace

Window::Window(const WindowDesign& d)
    : QWidget(nullptr),
      reportLayout_(layoutReportsOn()),
      layoutWidth_(d.width),
      layoutHeight_(d.height),
      width_(d.width),
      height_(d.height),
      back_(d.backColor),
      place_(d.place) {
  allWindows().push_back(this);
  watchKeyboard();
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(d.title);
  // A click on the window's background (or a label, a picture) leaves the keyboard focus where
  // it is; keys reach the window when no control takes them.
  setFocusPolicy(Qt::NoFocus);
  Qt::WindowFlags f = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
  if (d.closeBox) f |= Qt::WindowCloseButtonHint;
  if (d.minimizable) f |= Qt::WindowMinimizeButtonHint;
  if (d.resizable) f |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(f);
  if (d.menuBar) {
    menuBar_ = Application::BuildMenuBar(this);
    // The menu bar keeps the platform's light look whatever the window's colour, so that its
    // black captions stay readable on dark windows.
    QPalette mp = menuBar_->palette();
    mp.setColor(QPalette::Window, QColor(237, 237, 237));
    mp.setColor(QPalette::WindowText, Qt::black);
    mp.setColor(QPalette::ButtonText, Qt::black);
    menuBar_->setPalette(mp);
    menuBar_->setAutoFillBackground(true);
  }
  content_ = new ContentArea(this);
  SetBackColor(d.backColor);
  applyGeometry();
}

Window::~Window() {
  // Timers are child objects; delete them while the list they unregister from still exists.
  const auto timers = timers_;
  for (Timer* t : timers) delete t;
  auto& v = allWindows();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  if (forget_) forget_();
}

std::vector<Window*> Window::OpenWindows() {
  std::vector<Window*> out;
  for (Window* w : allWindows())
    if (!w->IsClosed()) out.push_back(w);
  return out;
}

QWidget* Window::Content() const { return content_; }

QSize Window::ControlsReach(QSize wholeWithin) const {
  const QRect size(0, 0, width_, height_), within(QPoint(0, 0), wholeWithin);
  QRect used;
  for (QObject* o : content_->children())
    if (auto* c = qobject_cast<QWidget*>(o); c && (!c->isHidden() || within.contains(c->geometry())))
      used |= c->geometry() & size;
  return used.isEmpty() ? QSize() : QSize(used.right() + 1, used.bottom() + 1);
}

int Window::MenuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void Window::applyGeometry() {
  const int mb = MenuBarHeight();
  if (menuBar_) menuBar_->setGeometry(0, 0, width_, mb);
  content_->setGeometry(0, mb, width_, height_);
  setFixedSize(width_, height_ + mb);
  fitRows();
}

ControlBase* Window::controlOfAnyKind(QObject* o) const {
  if (auto* c = controlOf<Canvas>(o)) return c;
  if (auto* c = controlOf<Label>(o)) return c;
  if (auto* c = controlOf<PushButton>(o)) return c;
  if (auto* c = controlOf<RadioButton>(o)) return c;
  if (auto* c = controlOf<TextField>(o)) return c;
  if (auto* c = controlOf<ListBox>(o)) return c;
  if (auto* c = controlOf<Line>(o)) return c;
  return nullptr;
}

void Window::reportLayout() const {
  if (!reportLayout_ || !isVisible() || closed_) return;
  // One line a layout: the window (its X id), the rows of menu bar above the content area, the
  // content area's size, then each control of the layout (hidden ones too: they may show) as
  // drawn in the content area.
  QString line = QString("fw-layout window=0x%1 menubar=%2 content=%3x%4")
                     .arg(QString::number(static_cast<qulonglong>(winId()), 16))
                     .arg(MenuBarHeight())
                     .arg(width_)
                     .arg(height_);
  for (QObject* o : content_->children()) {
    ControlBase* c = controlOfAnyKind(o);
    if (!c || !inLayout(c)) continue;
    const QRect r = c->self_->geometry();
    QString name = c->Name();
    name.replace(' ', '_');
    line += QString(" %1%2@%3,%4,%5,%6")
                .arg(name.isEmpty() ? QString("-") : name, c->Visible() ? "" : "(hidden)")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
  }
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

bool Window::inLayout(const ControlBase* c) const {
  return c->Left() < layoutWidth_ && c->Left() + c->Width() > 0 && c->Top() < layoutHeight_;
}

std::vector<RowFit::Span> Window::layoutRows() const {
  // The controls shown count, and the hidden ones among their rows (they may show later);
  // a hidden control beside the layout or below the shown ones is parked where no one sees it.
  struct Row {
    RowFit::Span span;
    bool shown;
  };
  std::vector<Row> rows;
  int shownBottom = 0;
  for (QObject* o : content_->children()) {
    ControlBase* c = controlOfAnyKind(o);
    if (!c || !inLayout(c)) continue;
    RowFit::Span span{c->Top(), c->Top() + c->Height(), c->Elastic()};
    if (auto* line = controlOf<Line>(o)) {
      const int pad = line->width_;
      span = {std::min(line->y1_, line->y2_) - pad, std::max(line->y1_, line->y2_) + pad + 1, false};
    }
    rows.push_back({span, c->Visible()});
    if (c->Visible()) shownBottom = std::max(shownBottom, span.bottom);
  }
  std::vector<RowFit::Span> spans;
  for (const Row& r : rows)
    if (r.shown || r.span.bottom <= shownBottom) spans.push_back(r.span);
  return spans;
}

void Window::fitRows() {
  std::vector<ControlBase*> controls;
  for (QObject* o : content_->children())
    if (ControlBase* c = controlOfAnyKind(o)) controls.push_back(c);
  const RowFit fitted = RowFit::Compute(layoutRows(), layoutHeight_, height_);
  if (fitted.Identity() && rows_.Identity()) return;
  rows_ = fitted;
  for (ControlBase* c : controls) c->applyRows();
  reportLayout();
}

int Window::Left() const { return x(); }
int Window::Top() const { return y(); }
void Window::SetLeft(int v) { move(v, y()); }
void Window::SetTop(int v) { move(x(), v); }
void Window::SetWidth(int v) {
  width_ = std::max(1, v);
  layoutWidth_ = std::max(layoutWidth_, width_);
  applyGeometry();
}
void Window::SetHeight(int v) {
  height_ = std::max(1, v);
  layoutHeight_ = std::max(layoutHeight_, height_);
  applyGeometry();
}

void Window::SetBackColor(const QColor& c) {
  back_ = c;
  QPalette p = content_->palette();
  p.setColor(QPalette::Window, c);
  content_->setPalette(p);
  QPalette wp = palette();
  wp.setColor(QPalette::Window, c);
  setPalette(wp);
}

void Window::openNow() {
  // The window put on screen last is the one handing over to this one; a window opened from a
  // menu or from a first window, or from a window that goes back to one, goes back to that
  // window. A first window goes back to none, whatever led to it.
  Window* from = nullptr;
  for (Window* w : allWindows())
    if (w != this && !w->closed_ && w->shownNo_ > 0 && (!from || w->shownNo_ > from->shownNo_)) from = w;
  backs_.clear();
  if (!first_ && from) {
    backs_ = from->backs_;
    // A menu's windows leave by Escape (a race, a score page); the windows on the way from a
    // first window (an intro, a name entry, a panel) may take Escape for a step forward.
    if (from->menu_ || from->first_) backs_.push_back({from->kind_, from->showAgain_, from->menu_});
    // A window that its own windows hand back to goes back where it went before.
    const auto self = std::find_if(backs_.begin(), backs_.end(),
                                   [this](const Back& b) { return kind_ && b.kind == kind_; });
    backs_.erase(self, backs_.end());
  }
  backToMenu_ = backs_.empty() ? nullptr : backs_.back().show;
  backByEscape_ = !backs_.empty() && backs_.back().byEscape;
  opening_ = true;
  hiddenWhileOpening_ = false;
  Event_Open();
  opening_ = false;
  if (!closed_ && place_) place_(*this);
  if (!closed_) keepOnScreen();
  // A window that hides itself in its Event_Open stays hidden (it is never drawn).
  if (!closed_ && !hiddenWhileOpening_) Window::Show();
}

bool Window::ProgramActive() { return qobject_cast<Window*>(QApplication::activeWindow()) != nullptr; }

namespace {
// A window's first paint writes every pixel of its screen buffer, which nothing has touched
// yet: the system hands the buffer over page by page, one fault for each (for a screen-sized
// window, 760 of them and half of its first paint). Made as the window is created, the buffer
// is handed over whole by a worker while the window is being mapped, and the paint finds it
// ready. Asking for the pages leaves what is in them as it is.
void prepareScreenBuffer(QWidget* w) {
#ifdef MADV_POPULATE_WRITE
  if (!Application::OnXDisplay()) return;
  w->winId();
  QBackingStore* store = w->backingStore();
  if (!store) return;
  if (store->size() != w->size()) store->resize(w->size());
  QPaintDevice* device = store->paintDevice();
  if (!device || device->devType() != QInternal::Image) return;
  const auto* image = static_cast<const QImage*>(device);
  const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<quintptr>(image->constBits());
  const quintptr begin = first & ~(page - 1);
  const quintptr end = first + static_cast<quintptr>(image->sizeInBytes());
  if (image->sizeInBytes() <= 0 || end <= begin) return;
  // A kernel without this request refuses it, and the paint takes the pages itself as before.
  QThreadPool::globalInstance()->start(
      [begin, end] { madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); });
#else
  (void)w;
#endif
}
}  // namespace

bool Window::MayTakeKeyboard() {
  KeyboardHolder& h = holder();
  if (showings() == 0) h.startedAtMs = Clock::NowMs();
  if (ProgramActive() || showings() == 0) return true;
  // The windows that follow the first at the program's start (before the window manager has
  // given it the keyboard) take it as the first does.
  const qint64 own = std::max({h.inputAtMs, h.gaveUpAtMs, h.startedAtMs});
  return own > h.lostAtMs && Clock::NowMs() - own <= kHandOverMs;
}

void Window::Show() {
  if (closed_) return;
  // Opening a window brings it to the front with the keyboard when the program may take it;
  // else it opens behind, asking for attention. Showing one that is on screen already brings
  // it to the front only while the program is the active one (a timer that shows its window
  // again must not take the keyboard from another program).
  const bool opening = !isVisible();
  const bool take = opening ? MayTakeKeyboard() : ProgramActive();
  shownNo_ = ++showings();
  shownAtMs_ = Clock::NowMs();
  if (opening) {
    // Controls made in Event_Open take their place in the layout too.
    fitRows();
    prepareScreenBuffer(this);
    // Mapped without the keyboard: a window manager that would give a new window the focus
    // leaves it where it is.
    setAttribute(Qt::WA_ShowWithoutActivating, !take);
    if (QWindow* h = windowHandle()) h->setProperty("_q_showWithoutActivating", !take);
  }
  show();
  if (opening) reportLayout();
  if (take) {
    raise();
    activateWindow();
  } else if (opening) {
    // Behind, not only without the keyboard: a window manager stacks a new window on top, where
    // it would cover the window the child is typing in.
    lower();
    QApplication::alert(this);
  }
  if (opening && screenSized_) {
    // The window manager frames the window after it is mapped; its frame extents come with
    // the configure events that follow, or a moment later.
    for (int ms : {100, 400, 1500}) QTimer::singleShot(ms, this, [this] { fitFrame(); });
  }
}

void Window::SetScreenSized(bool on) { screenSized_ = on; }

QRect Window::KeepOnScreen(QRect content, int menuBar, QSize screen, bool* shrunk) {
  // One axis: the window's edge at pos, its size, what sits before the content (the menu bar)
  // and the screen's extent.
  bool cut = false;
  auto keep = [&cut](int pos, int size, int before, int extent, int* outPos, int* outSize) {
    const int room = std::max(1, extent - before);
    if (size > room) {
      size = room;
      cut = true;
    }
    pos = std::clamp(pos, 0, std::max(0, extent - before - size));
    *outPos = pos;
    *outSize = size;
  };
  int x, y, w, h;
  keep(content.x(), content.width(), 0, screen.width(), &x, &w);
  keep(content.y(), content.height(), menuBar, screen.height(), &y, &h);
  if (shrunk) *shrunk = cut;
  return QRect(x, y, w, h);
}

void Window::keepOnScreen() {
  // Every window, placed by its design or not, opens wholly on the main screen: one larger
  // than the screen is cut to it and then treated as screen-sized, so that a window manager's
  // frame does not push its edges (and its close box) off the screen either.
  const QSize screen(Screen::Width(), Screen::Height());
  if (screen.width() <= 0 || screen.height() <= 0) return;
  const QRect now(x(), y(), width_, height_);
  bool shrunk = false;
  const QRect kept = KeepOnScreen(now, MenuBarHeight(), screen, &shrunk);
  if (kept.topLeft() != now.topLeft()) move(kept.topLeft());
  if (kept.size() != now.size()) {
    width_ = kept.width();
    height_ = kept.height();
    applyGeometry();
  }
  if (shrunk) screenSized_ = true;
  if (screenSized_) giveUpOffsets();
}

void Window::giveUpOffsets() {
  // A window filling the screen from an offset (its display mode's place) whose layout needs
  // more rows than it has there moves to the screen's top and takes the rows back before
  // anything of its layout is given up. Where the layout fits, the window stays where it is.
  const int need = RowFit::Need(layoutRows(), layoutHeight_);
  if (height_ >= need || y() <= 0) return;
  move(x(), 0);
  height_ = std::max(height_, std::min(need, Screen::Height() - MenuBarHeight()));
  applyGeometry();
}

QSize Window::FitFrame(QSize content, int menuBar, int frameLeft, int frameTop, QMargins frame,
                       QRect workArea) {
  // Each axis: the frame's far edge must not pass the work area's; the content gives up the
  // difference (never below one pixel).
  const int right = frameLeft + frame.left() + content.width() + frame.right();
  const int bottom = frameTop + frame.top() + menuBar + content.height() + frame.bottom();
  const int overRight = right - (workArea.x() + workArea.width());
  const int overBottom = bottom - (workArea.y() + workArea.height());
  if (overRight > 0) content.setWidth(std::max(1, content.width() - overRight));
  if (overBottom > 0) content.setHeight(std::max(1, content.height() - overBottom));
  return content;
}

void Window::fitFrame() {
  if (!screenSized_ || closed_ || !isVisible() || !windowHandle()) return;
  // Only an X11 window manager frames windows on the screen (the virtual screens of headless
  // runs report frames of their own, and tests inject the screen's size).
  if (!Application::OnXDisplay()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;  // no window manager, or not framed yet
  const QScreen* s = screen();
  if (!s) return;
  const QRect fg = frameGeometry();
  const QSize fitted =
      FitFrame(QSize(width_, height_), MenuBarHeight(), fg.x(), fg.y(), frame, s->availableGeometry());
  if (fitted == QSize(width_, height_)) return;
  width_ = fitted.width();
  height_ = fitted.height();
  applyGeometry();
}

bool Window::event(QEvent* e) {
  // Decided before the event is handled: a deferred delete destroys this window inside
  // QWidget::event, so nothing of it may be read after that.
  const QEvent::Type type = e->type();
  const bool refit = screenSized_ && (type == QEvent::Move || type == QEvent::Resize ||
                                      type == QEvent::Show || type == QEvent::WindowActivate);
  if (!refit) return QWidget::event(e);
  QPointer<Window> alive(this);
  const bool r = QWidget::event(e);
  if (alive) fitFrame();
  return r;
}

void Window::Hide() {
  if (opening_) hiddenWhileOpening_ = true;
  notingKeyboardGivenUp(this);
  hide();
}

bool Window::Closing() const {
  if (closed_) return true;
  for (Timer* t : timers_)
    if (t->ClosesWindow() && t->Mode() != Timer::Off) return true;
  return false;
}

bool Window::Leaving() const { return closed_ || LeavingByItself() || (Closing() && shownNo_ < showings()); }

void Window::ForgetInput() {
  const bool watching = holder().watching;
  holder() = KeyboardHolder{};
  holder().watching = watching;
  lastInput() = LastInput{};
}

void Window::NoteMessageBoxClosed() { lastInput().boxClosedAtMs = Clock::NowMs(); }

bool Window::InputBlocked(QObject* receiver, QEvent* e) {
  const QEvent::Type type = e->type();
  if (type == QEvent::KeyRelease) {
    // A press with its release's time stamp is the display server's repeat of a held key.
    const auto* k = static_cast<const QKeyEvent*>(e);
    lastInput().releasedKey = Keyboard::MacCodeOf(k);
    lastInput().releasedStamp = k->timestamp();
    return false;
  }
  const bool key = type == QEvent::KeyPress;
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool release = type == QEvent::MouseButtonRelease;
  if (!key && !press && !release) return false;
  // The widget's turn counts (Qt hands the event to the window system's window first).
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return false;
  auto* win = qobject_cast<Window*>(widget->window());
  if (!win) return false;
  LastInput& l = lastInput();
  const auto* input = static_cast<const QInputEvent*>(e);
  // A key or click that a control leaves goes on to its parents, the same event: same answer.
  if (e == l.event && type == l.type && input->timestamp() != 0 && input->timestamp() == l.stamp)
    return l.answer;
  const qint64 now = Clock::NowMs();
  const bool leaving = win->Leaving();
  bool blocked = leaving;
  // A second press within the double-click interval after the first handed over to another
  // window, or reached one on its way out: the two are one gesture of the child's (a double
  // Return; a double click on a menu's choice, the second click where the first was), and the
  // first has already chosen. A press that reached a leaving window counts whatever the
  // showings say, because a busy program may handle it only after the next window was shown.
  const auto handedOver = [&](quint64 shownThen, bool leftThen) {
    return shownThen != showings() || leftThen;
  };
  if (key) {
    const auto* k = static_cast<const QKeyEvent*>(e);
    const int code = Keyboard::MacCodeOf(k);
    const bool repeat = k->isAutoRepeat() ||
                        (code == l.releasedKey && k->timestamp() != 0 && k->timestamp() == l.releasedStamp);
    if (!repeat) {
      if (code == l.key && now - l.keyAtMs < doubleClickMs() && handedOver(l.keyShowings, l.keyLeaving))
        blocked = true;
      l.key = code;
      l.keyAtMs = now;
      l.keyShowings = showings();
      l.keyLeaving = leaving;
    }
  } else if (press) {
    // Clicks are timed by the display server's stamps, which a busy program's late handling
    // does not stretch or squeeze (a click without one, made up by the program, is not timed).
    const auto* m = static_cast<const QMouseEvent*>(e);
    const ulong stamp = m->timestamp();
    if (type == QEvent::MouseButtonDblClick && stamp != 0 && stamp == l.pressStamp) {
      // Qt's double click that follows the second press: it gets that press's answer.
      blocked = blocked || l.pressBlocked;
    } else {
      // A press, or a double click whose press went elsewhere (to the window that handed over).
      const qreal near = QGuiApplication::styleHints()->mouseDoubleClickDistance();
      if (now - l.boxClosedAtMs < doubleClickMs()) blocked = true;
      if (stamp != 0 && l.pressStamp != 0 && stamp >= l.pressStamp &&
          stamp - l.pressStamp < ulong(doubleClickMs()) &&
          (m->globalPosition() - l.pressAt).manhattanLength() <= near &&
          handedOver(l.pressShowings, l.pressLeaving))
        blocked = true;
      l.pressStamp = stamp;
      l.pressAt = m->globalPosition();
      l.pressShowings = showings();
      l.pressLeaving = leaving;
    }
    l.pressBlocked = blocked;
  } else {
    blocked = blocked || l.pressBlocked;
  }
  // Input that acts is the child's: the program has the keyboard (a click gives it).
  if (!blocked && (key || press)) holder().inputAtMs = now;
  l.event = e;
  l.type = type;
  l.stamp = input->timestamp();
  l.answer = blocked;
  return blocked;
}

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  if (forget_) forget_();
  Event_Close();
  for (Timer* t : timers_) t->SetMode(Timer::Off);
  notingKeyboardGivenUp(this);
  hide();
  deleteLater();
  quitIfNoWindowLeft();
}

void Window::closeEvent(QCloseEvent* e) {
  // The close box: leave as Escape leaves, else back to the menu this window came from, or
  // closed the framework's way.
  e->ignore();
  if (closed_) return;
  // The second click of a double click on a close box: the window it reaches was just shown.
  if (shownAtMs_ >= 0 &&
      Clock::NowMs() - shownAtMs_ < QGuiApplication::styleHints()->mouseDoubleClickInterval())
    return;
  if (backToMenu_) {
    if (LeavingByItself()) return;
    if (Event_CloseBox()) return;
    if (backByEscape_ && !menu_ && leaveAsEscape()) return;
    const auto back = backToMenu_;
    back();
    if (closed_) return;  // showing the menu closed this window already
  }
  Close();
}

bool Window::leaveAsEscape() {
  const quint64 shownBefore = showings();
  const quint64 armedBefore = armings_;
  const bool quitBefore = Application::QuitRequested();
  const bool wasDown = Keyboard::AsyncKeyDown(Keys::Escape);
  QPointer<Window> alive(this);
  // Delivered as the display server delivers a key: to the focused control, and on to the
  // window when the control does not take it. The key-state table reads Escape as down while
  // it is handled, whatever window has the keyboard.
  QWidget* target = focusWidget();
  if (!target || !isAncestorOf(target) || !target->isVisible() || !target->isEnabled()) target = this;
  const int x11 = Keyboard::X11FromMacCode(Keys::Escape);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, x11 > 0 ? quint32(x11) : 0u, 0u, 0u,
                  QString(QChar(27)));
  Keyboard::SetDown(Keys::Escape, true);
  for (QPointer<QWidget> w = target; w;) {
    press.accept();
    static_cast<QObject*>(w.data())->event(&press);  // past the key-state filter
    if (press.isAccepted() || !w || w->isWindow()) break;
    w = w->parentWidget();
  }
  Keyboard::SetDown(Keys::Escape, wasDown);
  if (!alive) return true;
  return closed_ || !isVisible() || Closing() || showings() != shownBefore || armings_ != armedBefore ||
         Application::QuitRequested() != quitBefore;
}

void Window::SetFocus() {
  // Inside the program's own window; the window becomes the active one only while the program
  // is active already (a timer that keeps the keyboard in a field must not take it from another
  // program).
  if (ProgramActive() && !isActiveWindow()) activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void Window::registerTimer(Timer* t) { timers_.push_back(t); }
void Window::unregisterTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

Timer* Window::TimerNamed(const QString& name) const {
  for (Timer* t : timers_)
    if (t->objectName() == name) return t;
  return nullptr;
}

void Window::keyPressEvent(QKeyEvent* e) { dispatchKey(e); }

void Window::dispatchKey(QKeyEvent* e) {
  if (closed_) return;
  Key k{e->text(), Keyboard::MacCodeOf(e)};
  Event_KeyDown(k);
  e->accept();
}

void Window::dispatchMouse(int x, int y) {
  if (closed_) return;
  Event_MouseDown(x, DesignRowAt(y));
}

// Puts a new control at its design place in the content area.
template <class C>
C* Window::place(C* c, const QString& name, int l, int t, int w, int h) {
  c->setObjectName(name);
  c->setGeometry(l, t, w, h);
  c->placeRows(t, h);
  c->show();
  return c;
}

void Window::runInBackground(std::function<std::function<void()>()> work) {
  QPointer<Window> self(this);
  Application::RunUnwaited([self, work = std::move(work)] {
    std::function<void()> then = work();
    QMetaObject::invokeMethod(
        qApp,
        [self, then = std::move(then)] {
          if (self && !self->IsClosed()) then();
        },
        Qt::QueuedConnection);
  });
}

ControlBase* Window::controlNamed(const QString& name) const {
  for (QObject* o : findChildren<QObject*>(name))
    if (ControlBase* c = controlOfAnyKind(o)) return c;
  return nullptr;
}

Canvas* Window::AddCanvas(const QString& name, int l, int t, int w, int h) {
  return place(new Canvas(content_), name, l, t, w, h);
}

Label* Window::AddLabel(const QString& name, int l, int t, int w, int h, const QString& text) {
  Label* c = place(new Label(content_), name, l, t, w, h);
  c->setText(text);
  return c;
}

PushButton* Window::AddPushButton(const QString& name, int l, int t, int w, int h, const QString& caption) {
  PushButton* c = place(new PushButton(content_), name, l, t, w, h);
  c->setText(caption);
  return c;
}

RadioButton* Window::AddRadioButton(const QString& name, int l, int t, int w, int h, const QString& caption) {
  RadioButton* c = place(new RadioButton(content_), name, l, t, w, h);
  c->setText(caption);
  return c;
}

TextField* Window::AddTextField(const QString& name, int l, int t, int w, int h) {
  return place(new TextField(content_), name, l, t, w, h);
}

ListBox* Window::AddListBox(const QString& name, int l, int t, int w, int h, int columns) {
  return place(new ListBox(content_, columns), name, l, t, w, h);
}

Line* Window::AddLine(const QString& name, int x1, int y1, int x2, int y2) {
  auto* c = new Line(content_, x1, y1, x2, y2);
  c->setObjectName(name);
  c->show();
  return c;
}

namespace {
template <class C, class D>
C* keep(C* c, const D& d) {
  if (!d.visible) c->SetVisible(false);
  if (d.to) *d.to = c;
  return c;
}

template <class F>
std::function<bool(int, int)> pressed(F f) {
  return [f = std::move(f)](int, int) {
    f();
    return true;
  };
}
}  // namespace

Label* Window::AddControl(const LabelDesign& d) {
  Label* c = AddLabel(d.name, d.at.left, d.at.top, d.at.width, d.at.height, d.text);
  if (!d.font.IsDefault()) c->SetFont(d.font);
  c->SetTextColor(d.color);
  if (d.back) c->SetBackColor(*d.back);
  c->SetAlignment(d.align, d.valign);
  c->SetMultiline(d.multiline);
  if (d.click) c->MouseDown = pressed(d.click);
  if (d.release) c->MouseUp = [f = d.release](int, int) { f(); };
  return keep(c, d);
}

PushButton* Window::AddControl(const ButtonDesign& d) {
  PushButton* c = AddPushButton(d.name, d.at.left, d.at.top, d.at.width, d.at.height, d.caption);
  if (!d.font.IsDefault()) c->SetFont(d.font);
  c->SetEnabled(d.enabled);
  c->Action = d.action;
  c->MouseEnter = d.enter;
  return keep(c, d);
}

Canvas* Window::AddControl(const CanvasDesign& d) {
  Canvas* c = AddCanvas(d.name, d.at.left, d.at.top, d.at.width, d.at.height);
  if (d.picture) c->Backdrop(d.picture);
  if (d.click) c->MouseDown = pressed(d.click);
  return keep(c, d);
}

RadioButton* Window::AddControl(const RadioDesign& d) {
  RadioButton* c = AddRadioButton(d.name, d.at.left, d.at.top, d.at.width, d.at.height, d.caption);
  if (!d.font.IsDefault()) c->SetFont(d.font);
  if (d.color) c->SetTextColor(*d.color);
  if (d.value) c->SetValue(true);
  c->Action = d.action;
  return keep(c, d);
}

TextField* Window::AddControl(const FieldDesign& d) {
  TextField* c = AddTextField(d.name, d.at.left, d.at.top, d.at.width, d.at.height);
  if (!d.font.IsDefault()) c->SetFont(d.font);
  if (d.color) c->SetTextColor(*d.color);
  if (d.back) c->SetBackColor(*d.back);
  if (d.align != Align::Default) c->SetAlignment(d.align);
  if (!d.text.isEmpty()) c->SetText(d.text);
  c->KeyDown = d.keyDown;
  c->TextChange = d.textChange;
  return keep(c, d);
}

ListBox* Window::AddControl(const ListDesign& d) {
  ListBox* c = AddListBox(d.name, d.at.left, d.at.top, d.at.width, d.at.height, d.columns);
  if (!d.font.IsDefault()) c->SetFont(d.font);
  if (!d.widths.isEmpty()) c->SetColumnWidths(d.widths);
  return keep(c, d);
}

Line* Window::AddControl(const LineDesign& d) {
  Line* c = AddLine(d.name, d.x1, d.y1, d.x2, d.y2);
  c->SetColor(d.color);
  if (d.width != 1) c->SetLineWidth(d.width);
  return keep(c, d);
}

void Window::AddControls(const std::vector<ControlDesign>& table) {
  for (const ControlDesign& d : table) std::visit([this](const auto& c) { AddControl(c); }, d);
}

Timer* Window::AddTimer(const QString& name, int periodMs, std::function<void()> action, int mode) {
  auto* t = new Timer(this, name, periodMs, std::move(action));
  if (mode != Timer::Off) t->SetMode(mode);
  return t;
}

Timer* Window::AddPageTimer(const QString& name, int periodMs) {
  return new Timer(
      this, name, periodMs, [this] { Close(); }, true);
}

}  // namespace fw
