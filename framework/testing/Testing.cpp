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

#include "../Application.h"
#include "../Keyboard.h"
#include "../Window.h"

namespace fw::testing {
namespace {
struct State {
  bool active = false;
  std::vector<SoundEvent> sounds;
  QStringList messages, launches, missing;
  bool quit = false;
  bool screen = false;
  int sw = 1024, sh = 768;
  bool nowSet = false;
  QDateTime now;
  std::deque<int> scripted;
  QString pdf;
  QString mysqlStandIn;
  int printDialogs = 0;
};
State& st() {
  static State s;
  return s;
}
}  // namespace

void Enable() {
  st().active = true;
  UseVirtualClock(true);
  Application::InstallCommon();
}
bool Active() { return st().active; }

void Reset() {
  for (Window* w : Window::OpenWindows()) w->Close();
  ProcessEvents();
  auto& s = st();
  s.sounds.clear();
  s.messages.clear();
  s.launches.clear();
  s.missing.clear();
  s.quit = false;
  s.screen = false;
  s.nowSet = false;
  s.scripted.clear();
  s.pdf.clear();
  s.mysqlStandIn.clear();
  s.printDialogs = 0;
  Keyboard::ClearAll();
  UseVirtualClock(true);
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
bool& QuitRequestedFlag() { return st().quit; }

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
  if (f && f->isVisible() && f->isEnabled() && w->isAncestorOf(f)) return f;
  return w;
}

Qt::Key qtKeyFor(int mac, const QString& text) {
  switch (mac) {
    case Keys::Escape: return Qt::Key_Escape;
    case Keys::Return: return Qt::Key_Return;
    case Keys::KeypadEnter: return Qt::Key_Enter;
    case Keys::Space: return Qt::Key_Space;
    case Keys::Tab: return Qt::Key_Tab;
    case Keys::Delete: return Qt::Key_Backspace;
    case Keys::Left: return Qt::Key_Left;
    case Keys::Right: return Qt::Key_Right;
    case Keys::Up: return Qt::Key_Up;
    case Keys::Down: return Qt::Key_Down;
    case Keys::F7: return Qt::Key_F7;
    default: break;
  }
  if (!text.isEmpty()) {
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

void sendKey(Window* w, QEvent::Type type, int mac, const QString& text, bool repeat = false) {
  betweenEvents();
  const int x11 = Keyboard::X11FromMacCode(mac);
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  if ((mac >= Keys::KeypadDecimal && mac <= Keys::Keypad9) && mac != Keys::KeypadClear)
    mods |= Qt::KeypadModifier;
  if (!text.isEmpty() && text.at(0).isUpper()) mods |= Qt::ShiftModifier;
  QKeyEvent ev(type, qtKeyFor(mac, text), mods, x11 > 0 ? quint32(x11) : 0u, 0u, 0u,
               type == QEvent::KeyPress ? text : QString(), repeat);
  QApplication::sendEvent(keyTarget(w), &ev);
}

bool onScreen(Window* w) { return w && !w->IsClosed() && w->isVisible(); }
}  // namespace

Window* KeyboardWindow() {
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
  QPointer<Window> alive(w);
  sendKey(w, QEvent::KeyPress, macCode, text);
  if (alive && onScreen(w)) sendKey(w, QEvent::KeyRelease, macCode, {});
}

void HoldKey(Window* w, int macCode, qint64 ms, const QString& text) {
  if (!w) return;
  sendKey(w, QEvent::KeyPress, macCode, text);
  qint64 held = std::min<qint64>(kRepeatDelayMs, ms);
  Advance(held);
  while (held + kRepeatMs <= ms) {
    if (Window* k = KeyboardWindow()) {
      sendKey(k, QEvent::KeyRelease, macCode, {}, true);
      if (Window* k2 = KeyboardWindow()) sendKey(k2, QEvent::KeyPress, macCode, text, true);
    }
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
    if (u >= 'A' && u <= 'Z') code = Keyboard::MacCodeFromQt(Qt::Key_A + (u.unicode() - 'A'), {});
    else if (c.isDigit()) code = Keyboard::MacCodeFromQt(Qt::Key_0 + (c.unicode() - '0'), {});
    else if (c == ' ') code = Keys::Space;
    PressKey(w, code, QString(c));
  }
}

void Click(QWidget* control, int x, int y) {
  if (!control) return;
  betweenEvents();
  const QPointF p(x < 0 ? control->width() / 2 : x, y < 0 ? control->height() / 2 : y);
  QPointer<QWidget> alive(control);
  QMouseEvent press(QEvent::MouseButtonPress, p, control->mapToGlobal(p), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  deliver(control, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, p, control->mapToGlobal(p), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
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
  const QPoint local = target->mapFrom(w->Content(), QPoint(x, y));
  Click(target, local.x(), local.y());
}

void Hover(QWidget* control) {
  if (!control) return;
  const QPointF p(control->width() / 2.0, control->height() / 2.0);
  QEnterEvent e(p, p, control->mapToGlobal(p));
  QApplication::sendEvent(control, &e);
}

void Unhover(QWidget* control) {
  if (!control) return;
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(control, &e);
}

void PrintToPdf(const QString& path) { st().pdf = path; }
void UseMySQLStandIn(const QString& path) { st().mysqlStandIn = path; }
QString MySQLStandIn() { return st().mysqlStandIn; }
QString PrintPdfPath() { return st().pdf; }
int& PrintDialogsOpened() { return st().printDialogs; }

ProgramsFolder::ProgramsFolder(const QStringList& copyFromSuite) {
  static int n = 0;
  path_ = QDir::tempPath() + QString("/orvanta-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
  QDir().mkpath(path_);
  for (const QString& name : copyFromSuite) {
    const QString src = SuiteFolder() + "/" + name;
    QFile::copy(src, File(name));
    QFile::setPermissions(File(name), QFile::ReadOwner | QFile::WriteOwner);
  }
  SetProgramsFolder(path_);
}

ProgramsFolder::~ProgramsFolder() {
  SetProgramsFolder(QString());
  QDir(path_).removeRecursively();
}

QString ProgramsFolder::File(const QString& name) const { return path_ + "/" + name; }

QString SuiteFolder() {
#ifdef FW_SUITE_DIR
  return QStringLiteral(FW_SUITE_DIR);
#else
  return QCoreApplication::applicationDirPath();
#endif
}

}  // namespace fw::testing
