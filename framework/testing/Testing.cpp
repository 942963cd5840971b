/*
 * Swaps the framework's outward back-ends for recording ones and drives windows with hand-made
 * input, so that a test decides when time passes. One State object holds both the logs and the
 * injected values, and the installed callbacks read it at each call, so a value injected later
 * still takes effect. Enable comes first; Reset closes the windows, empties the logs and starts a
 * fresh clock. Key and mouse helpers send their events to a widget at once, while timers on the
 * virtual clock fire only inside Advance, which processes events after each firing.
 */
#include "Testing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest/qtestspontaneevent.h>
#include <deque>
#include <memory>

#include <QPrinter>
#include <algorithm>

#include "../Application.h"
#include "../Backends.h"
#include "../Clock.h"
#include "../Keyboard.h"
#include "../Picture.h"
#include "../PendingWrites.h"
#include "../System.h"
#include "../Window.h"

namespace fw::testing {
namespace {
struct State {
  // Set by Enable and left alone by Reset, since test mode lasts for the whole process.
  bool active = false;
  std::vector<SoundEvent> sounds;
  QStringList messages, launches, missing;
  bool screen = false;
  int sw = 1024, sh = 768;
  bool nowSet = false;
  QDateTime now;
  // Filled at the back and used up from the front: scripting {1, 2} and then {3} yields 1, 2, 3.
  std::deque<int> scripted;
  QString pdf;
  int printDialogs = 0;
  int quits = 0;
};
State& st() {
  static State s;
  return s;
}

// The virtual clock: nothing fires until a test advances it, and then due timers fire in
// time order (ties in arming order) with events processed in between.
class VirtualClock : public TimerScheduler {
 public:
  qint64 NowMs() override { return now; }
  void Schedule(Timer* t, qint64 dueMs) override {
    // Removing the old entry first keeps at most one per timer, and the new sequence number puts a
    // re-armed timer behind others due at the same time.
    Cancel(t);
    armed.push_back({t, dueMs, nextSeq++});
  }
  void Cancel(Timer* t) override {
    armed.erase(std::remove_if(armed.begin(), armed.end(), [t](const Entry& e) { return e.timer == t; }),
                armed.end());
  }
  bool Scheduled(const Timer* t) const override {
    return std::any_of(armed.begin(), armed.end(), [t](const Entry& e) { return e.timer == t; });
  }
  // The earliest firing due by target, if any.
  Timer* Next(qint64 target, qint64* due) const {
    const Entry* best = nullptr;
    for (const Entry& e : armed) {
      if (e.due > target) continue;
      // Of entries due at 50 (seq 1), 40 (seq 3) and 40 (seq 2) the last one wins: the earlier
      // time counts first, then the lower number.
      if (!best || e.due < best->due || (e.due == best->due && e.seq < best->seq)) best = &e;
    }
    if (!best) return nullptr;
    *due = best->due;
    return best->timer;
  }

  struct Entry {
    // Not owned: a timer has to be cancelled before it is destroyed, or Advance would fire a
    // dangling pointer.
    Timer* timer;
    qint64 due;
    quint64 seq;
  };
  std::vector<Entry> armed;
  qint64 now = 0;
  quint64 nextSeq = 1;
};

// Null while the real clock is in use. The installed back-ends share ownership of the same object,
// so replacing it here goes together with installing them again.
std::shared_ptr<VirtualClock>& virtualClock() {
  static std::shared_ptr<VirtualClock> c;
  return c;
}

// Sounds are logged with the clock's time; nothing reaches an audio device.
class RecordingSink : public SoundSink {
 public:
  void Start(const QString& name, bool loop) override { log(name, loop ? "loop" : "play"); }
  void Stop(const QString& name) override { log(name, "stop"); }
  void StopAll() override {}
  void PlayBytes(const QByteArray&, const QString& tag) override { log("bytes:" + tag, "play"); }

 private:
  static void log(const QString& name, const char* action) {
    st().sounds.push_back({Clock::NowMs(), name, action});
  }
};

void installRecording() {
  // Starting from the real set keeps whatever is not replaced below and supplies the fallbacks for
  // screen size, random numbers and time.
  Backends b = RealBackends();
  b.sound = std::make_shared<RecordingSink>();
  b.messageBox = [](const QString& text) { st().messages.append(text); };
  b.notice = [](const QString& text) -> std::function<void()> {
    st().messages.append(text);
    return {};
  };
  b.printer = []() -> std::unique_ptr<QPrinter> {
    // Counted before the answer is chosen, so cancelled dialogs count too.
    ++st().printDialogs;
    if (st().pdf.isEmpty()) return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(st().pdf);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    return printer;
  };
  b.launch = [](const QString& path) { st().launches.append(path); };
  b.quit = [] { ++st().quits; };
  const auto realScreen = b.screenSize;
  b.screenSize = [realScreen] { return st().screen ? QSize(st().sw, st().sh) : realScreen(); };
  const auto realRandom = b.random;
  b.random = [realRandom](int lo, int hi) {
    int v;
    // Scripted values go first; once the queue is empty the real source answers again, with no
    // error for running out.
    return NextScripted(&v) ? v : realRandom(lo, hi);
  };
  const auto realNow = b.now;
  b.now = [realNow] { return st().nowSet ? st().now : realNow(); };
  b.missingResource = [](const QString& what) { st().missing.append(what); };
  b.scheduler = virtualClock();
  Install(std::move(b));
}
}  // namespace

void Enable() {
  st().active = true;
  // The recording back-ends are in place before the common installation runs.
  UseVirtualClock(true);
  Application::InstallCommon();
}
bool Active() { return st().active; }

void Reset() {
  // Windows close first, so that whatever closing still logs or queues is caught by the clearing
  // below.
  for (Window* w : Window::OpenWindows()) w->Close();
  ProcessEvents();
  // Writes the closed windows left waiting are forgotten with the test.
  PendingWrites::Clear();
  auto& s = st();
  s.sounds.clear();
  s.messages.clear();
  s.launches.clear();
  ForgetLaunches();
  s.missing.clear();
  Application::QuitRequestedFlag() = false;
  s.screen = false;
  s.nowSet = false;
  s.scripted.clear();
  s.pdf.clear();
  s.printDialogs = 0;
  s.quits = 0;
  Keyboard::ClearAll();
  // The new clock starts at 0 with nothing armed, so a timer left over from one test cannot fire
  // in the next.
  UseVirtualClock(true);
  Window::ForgetInput();
}

std::vector<SoundEvent>& SoundLog() { return st().sounds; }
QStringList SoundsPlayed() {
  QStringList out;
  for (const auto& e : st().sounds)
    if (e.action != "stop") out << e.name;
  return out;
}
QStringList& MessageLog() { return st().messages; }
QStringList& LaunchLog() { return st().launches; }
QStringList& MissingResources() { return st().missing; }
Picture PictureNamed(const QString& name) { return Picture::named(name); }
bool& QuitRequestedFlag() { return Application::QuitRequestedFlag(); }
int QuitsMade() { return st().quits; }

void SetScreenSize(int w, int h) {
  st().screen = true;
  st().sw = w;
  st().sh = h;
}
bool ScreenInjected(int* w, int* h) {
  if (!st().screen) return false;
  *w = st().sw;
  *h = st().sh;
  return true;
}
void SetNow(const QDateTime& now) {
  st().nowSet = true;
  // The injected time stands still: Advance moves the virtual clock but not this value.
  st().now = now;
}
bool NowInjected(QDateTime* out) {
  if (!st().nowSet) return false;
  *out = st().now;
  return true;
}
void ScriptRandom(const std::vector<int>& values) {
  st().scripted.insert(st().scripted.end(), values.begin(), values.end());
}
bool NextScripted(int* out) {
  if (st().scripted.empty()) return false;
  *out = st().scripted.front();
  st().scripted.pop_front();
  return true;
}

namespace {
QWidget* keyTarget(Window* w) {
  QWidget* f = w->focusWidget();
  // A focused control that is hidden, disabled or outside the window is passed over, and the
  // window itself gets the key.
  if (f && f->isVisible() && f->isEnabled() && w->isAncestorOf(f)) return f;
  return w;
}

Qt::Key qtKeyFor(int mac, const QString& text) {
  switch (mac) {
    case Keys::Escape:
      return Qt::Key_Escape;
    case Keys::Return:
      return Qt::Key_Return;
    case Keys::KeypadEnter:
      return Qt::Key_Enter;
    case Keys::Space:
      return Qt::Key_Space;
    case Keys::Tab:
      return Qt::Key_Tab;
    case Keys::Delete:
      // The Mac's Delete key erases to the left, which Qt names Backspace.
      return Qt::Key_Backspace;
    case Keys::Left:
      return Qt::Key_Left;
    case Keys::Right:
      return Qt::Key_Right;
    case Keys::Up:
      return Qt::Key_Up;
    case Keys::Down:
      return Qt::Key_Down;
    case Keys::F7:
      return Qt::Key_F7;
    default:
      break;
  }
  if (!text.isEmpty()) {
    // Qt's key values for printable ASCII equal the character codes, letters in upper case: "a"
    // becomes 'A', 65, which is Qt::Key_A.
    const QChar c = text.at(0).toUpper();
    if (c.unicode() < 128) return static_cast<Qt::Key>(c.unicode());
  }
  return Qt::Key_unknown;
}

// What the event loop does between two events from the display server: the calls queued
// while the last one was handled run first.
void betweenEvents() { QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall); }

// Sends an event as the display server does (spontaneous).
void deliver(QObject* target, QEvent* e) {
  QSpontaneKeyEvent::setSpontaneous(e);
  QApplication::sendEvent(target, e);
}

// Every key event gets a timestamp of its own, as a display server's events have, except the
// release and press of an auto-repeat sent the way an X server sends it.
ulong nextStamp() {
  // The first stamp is 1, because sendKey takes 0 as a request for a fresh one.
  static ulong stamp = 0;
  return ++stamp;
}

void sendKey(Window* w, QEvent::Type type, int mac, const QString& text, bool repeat = false,
             ulong stamp = 0) {
  betweenEvents();
  const int x11 = Keyboard::X11FromMacCode(mac);
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  if ((mac >= Keys::KeypadDecimal && mac <= Keys::Keypad9) && mac != Keys::KeypadClear)
    mods |= Qt::KeypadModifier;
  if (!text.isEmpty() && text.at(0).isUpper()) mods |= Qt::ShiftModifier;
  // A release has no text, so for a letter qtKeyFor gives Key_unknown and only the scan code still
  // tells the key. Codes without an X11 counterpart send 0.
  QKeyEvent ev(type, qtKeyFor(mac, text), mods, x11 > 0 ? quint32(x11) : 0u, 0u, 0u,
               type == QEvent::KeyPress ? text : QString(), repeat);
  ev.setTimestamp(stamp ? stamp : nextStamp());
  QApplication::sendEvent(keyTarget(w), &ev);
}

bool onScreen(Window* w) { return w && !w->IsClosed() && w->isVisible(); }
}  // namespace

Window* KeyboardWindow() {
  // An active window that is closed or hidden does not count, and the search below runs instead.
  if (auto* w = qobject_cast<Window*>(QApplication::activeWindow()); onScreen(w)) return w;
  // Without a window manager's word, the window shown last has the keyboard.
  Window* last = nullptr;
  for (Window* w : Window::OpenWindows())
    if (onScreen(w)) last = w;
  return last;
}

void KeyDownOnly(Window* w, int macCode, const QString& text) {
  if (!w) return;
  sendKey(w, QEvent::KeyPress, macCode, text);
}

void KeyUpOnly(Window* w, int macCode) {
  if (!w) return;
  sendKey(w, QEvent::KeyRelease, macCode, {});
}

void PressKey(Window* w, int macCode, const QString& text) {
  if (!w) return;
  // The press may delete the window; the guarded pointer then turns null, and w is not touched
  // again.
  QPointer<Window> alive(w);
  sendKey(w, QEvent::KeyPress, macCode, text);
  // The release goes to the window that has the keyboard now: another one if the press
  // closed or hid this one.
  Window* k = alive && onScreen(w) ? w : KeyboardWindow();
  if (k) sendKey(k, QEvent::KeyRelease, macCode, {});
}

void RepeatKey(int macCode, const QString& text, Repeats repeats) {
  Window* k = KeyboardWindow();
  if (!k) return;
  if (repeats == Repeats::Marked) {
    sendKey(k, QEvent::KeyRelease, macCode, {}, true);
    // Looked up again because the release may have closed or switched the window; with none left,
    // the press is dropped.
    if (Window* k2 = KeyboardWindow()) sendKey(k2, QEvent::KeyPress, macCode, text, true);
    return;
  }
  const ulong stamp = nextStamp();
  sendKey(k, QEvent::KeyRelease, macCode, {}, false, stamp);
  if (Window* k2 = KeyboardWindow()) sendKey(k2, QEvent::KeyPress, macCode, text, false, stamp);
}

void HoldKey(Window* w, int macCode, qint64 ms, const QString& text, Repeats repeats,
             const std::function<void(qint64)>& duringHold) {
  if (!w) return;
  sendKey(w, QEvent::KeyPress, macCode, text);
  qint64 held = std::min<qint64>(kRepeatDelayMs, ms);
  Advance(held);
  // A hold of 600 ms repeats at 500 and 540, stops with 580 held because 620 would pass the end,
  // and the remaining 20 ms run before the release. A hold under 540 ms has no repeat at all.
  while (held + kRepeatMs <= ms) {
    RepeatKey(macCode, text, repeats);
    if (duringHold) duringHold(held);
    Advance(kRepeatMs);
    held += kRepeatMs;
  }
  Advance(ms - held);
  if (Window* k = KeyboardWindow()) sendKey(k, QEvent::KeyRelease, macCode, {});
}

void TypeText(Window* w, const QString& text) {
  for (const QChar c : text) {
    int code = -1;
    const QChar u = c.toUpper();
    // Both "c" and "C" give Qt::Key_A + 2; the case survives in the text handed to PressKey. A
    // character that fits no branch keeps code -1 and is told by its text alone.
    if (u >= 'A' && u <= 'Z') code = Keyboard::MacCodeFromQt(Qt::Key_A + (u.unicode() - 'A'), {});
    else if (c.isDigit()) code = Keyboard::MacCodeFromQt(Qt::Key_0 + (c.unicode() - '0'), {});
    else if (c == ' ') code = Keys::Space;
    PressKey(w, code, QString(c));
  }
}

void Click(Target target, int x, int y) {
  QWidget* control = target.Widget();
  if (!control) return;
  betweenEvents();
  // Each negative coordinate is replaced by the centre on its own, so x = 5, y = -1 clicks at 5,
  // halfway down.
  const QPointF p(x < 0 ? control->width() / 2 : x, y < 0 ? control->height() / 2 : y);
  QPointer<QWidget> alive(control);
  QMouseEvent press(QEvent::MouseButtonPress, p, control->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  deliver(control, &press);
  // The press handler may have deleted the control, so there is nothing left to release on.
  if (!alive) return;
  // Qt reports the buttons still down after the event, hence the left button for the press and
  // none here.
  QMouseEvent release(QEvent::MouseButtonRelease, p, control->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  deliver(control, &release);
}

void CloseBox(Window* w) {
  if (!w) return;
  betweenEvents();
  QCloseEvent e;
  deliver(w, &e);
}

void ClickWindow(Window* w, int x, int y) {
  if (!w) return;
  QWidget* target = w->Content()->childAt(x, y);
  if (!target) target = w->Content();
  // Click expects the control's own coordinates: for a direct child at (100, 50), a click at (110,
  // 60) becomes (10, 10).
  const QPoint local = target->mapFrom(w->Content(), QPoint(x, y));
  Click(target, local.x(), local.y());
}

void Hover(Target target) {
  QWidget* control = target.Widget();
  if (!control) return;
  const QPointF p(control->width() / 2.0, control->height() / 2.0);
  QEnterEvent e(p, p, control->mapToGlobal(p));
  QApplication::sendEvent(control, &e);
}

void Unhover(Target target) {
  QWidget* control = target.Widget();
  if (!control) return;
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(control, &e);
}

void PrintToPdf(const QString& path) { st().pdf = path; }
QString PrintPdfPath() { return st().pdf; }
int& PrintDialogsOpened() { return st().printDialogs; }

ProgramsFolder::ProgramsFolder(const QStringList& copyFromSuite) {
  static int n = 0;
  // The process id keeps test programs running side by side apart, and the counter separates
  // folders within one process.
  path_ = QDir::tempPath() + QString("/orvanta-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
  QDir().mkpath(path_);
  for (const QString& name : copyFromSuite) {
    const QString src = SuiteFolder() + "/" + name;
    QFile::copy(src, File(name));
    // The copies become readable and writable for the owner whatever the originals allowed, so a
    // test can change or delete them.
    QFile::setPermissions(File(name), QFile::ReadOwner | QFile::WriteOwner);
  }
  SetProgramsFolder(path_);
}

ProgramsFolder::~ProgramsFolder() {
  // The framework is pointed away from the folder before its files disappear.
  SetProgramsFolder(QString());
  QDir(path_).removeRecursively();
}

QString ProgramsFolder::File(const QString& name) const { return path_ + "/" + name; }

void SetProgramsFolder(const QString& path) { Files::SetProgramsFolder(path); }

void UseVirtualClock(bool on) {
  // Switching on always makes a new clock, dropping the old time and armed timers. The back-ends
  // are installed again because they hold the scheduler by pointer.
  virtualClock() = on ? std::make_shared<VirtualClock>() : nullptr;
  installRecording();
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  // Deferred deletes need this explicit call: with no event loop running, processEvents leaves
  // them waiting. They come last so that objects released by the events above go too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Advance(qint64 ms) {
  VirtualClock* c = virtualClock().get();
  if (!c) return;
  const qint64 target = c->now + std::max<qint64>(0, ms);
  ProcessEvents();
  qint64 due = 0;
  // The target stays fixed while timers re-arm: if Fire schedules a 30 ms timer anew each time,
  // Advance(100) from 0 fires it at 30, 60 and 90. Next leaves the entry armed, so Fire has to
  // cancel or reschedule it, or the same one would be found forever.
  while (Timer* next = c->Next(target, &due)) {
    // A timer armed with a due time already past fires at the present time; the clock never runs
    // backwards.
    c->now = std::max(c->now, due);
    next->Fire();
    ProcessEvents();
  }
  // Time left after the last firing passes too, so successive calls add up exactly.
  c->now = target;
  ProcessEvents();
}

qint64 Now() { return virtualClock() ? virtualClock()->now : Clock::NowMs(); }

QString SuiteFolder() {
#ifdef FW_SUITE_DIR
  return QStringLiteral(FW_SUITE_DIR);
#else
  return QCoreApplication::applicationDirPath();
#endif
}

}  // namespace fw::testing
