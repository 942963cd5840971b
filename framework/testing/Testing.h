#pragma once
// What tests need of the framework: the virtual clock, injected keys and clicks, logs of
// sounds, messages and launches, a temporary programs' folder, an injected screen size,
// a scripted random source and an injectable current time.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

#include "../Controls.h"

namespace fw {
class Picture;
class Window;
namespace testing {

// What a test reads of a control that the control itself does not say (its Qt font, palette,
// alignment, place on screen), and the controls of a window by kind. Program code has no such
// door: a control's widget is its own (framework/Controls.h).
struct ControlAccess {
  static QWidget* Widget(const ControlBase* c) { return c ? c->self_ : nullptr; }
  // The control of kind C that the object is, or nullptr.
  template <class C>
  static C* As(QObject* o) {
    return o && C::staticMetaObject.cast(o) ? static_cast<C*>(o) : nullptr;
  }
};
// The control's widget as the Qt class Q it is drawn by: WidgetOf<QLabel>(label), or
// WidgetOf(control) as a QWidget.
template <class Q = QWidget, class C>
Q* WidgetOf(C* control) {
  static_assert(std::is_base_of_v<ControlBase, C>, "a framework control");
  return qobject_cast<Q*>(ControlAccess::Widget(control));
}
// A widget, or the widget of a control: what the injected clicks and pointer moves reach.
class Target {
 public:
  Target(QWidget* w) : w_(w) {}
  template <class C, std::enable_if_t<std::is_base_of_v<ControlBase, C>, int> = 0>
  Target(C* control) : w_(ControlAccess::Widget(control)) {}
  QWidget* Widget() const { return w_; }

 private:
  QWidget* w_;
};
// The controls of kind C below the widget (a window's content), in creation order.
template <class C>
QList<C*> ControlsIn(const QWidget* parent) {
  QList<C*> out;
  for (QObject* o : parent->findChildren<QObject*>())
    if (C* c = ControlAccess::As<C>(o)) out << c;
  return out;
}

// Test mode: recording back-ends are installed (message boxes are logged, no sound device
// is touched, quit is only recorded, printing goes to a PDF or is cancelled) and the clock is
// virtual. Called once by the test main.
void Enable();
bool Active();
// Closes every window and clears logs, injected values and the virtual clock.
void Reset();

// Off: timers run on the real clock (Qt's timers), for the few tests of that path.
void UseVirtualClock(bool on);
void Advance(qint64 ms);
qint64 Now();
void ProcessEvents();

struct SoundEvent {
  qint64 ms;
  QString name;
  QString action;  // "play", "loop", "stop"
};
std::vector<SoundEvent>& SoundLog();
QStringList SoundsPlayed();  // names of "play" and "loop" events, in order
QStringList& MessageLog();
QStringList& LaunchLog();         // program paths asked to start
QStringList& MissingResources();  // named pictures/sounds asked for but not embedded
// The embedded picture of that name, whatever the name is made of (programs name a picture
// only by a checked fw::PicName; a test holds whole lists of names, gathered at run time,
// against the resources).
Picture PictureNamed(const QString& name);
bool& QuitRequestedFlag();
// How many times the program's event loop was ended (a quit asked while a write waits ends
// it only once the write is stored, or given up).
int QuitsMade();

void SetScreenSize(int w, int h);
bool ScreenInjected(int* w, int* h);
void SetNow(const QDateTime& now);
bool NowInjected(QDateTime* out);
// The next InRange calls return these values in order (clamped into the range asked).
void ScriptRandom(const std::vector<int>& values);
bool NextScripted(int* out);

// Keys as a child presses them: press then release, through the application's event
// routing, to the focused control of the window or the window itself. A window that hides
// or closes on the press never gets the release: it goes to the window that has the keyboard
// then, as a display server sends it. Every key event carries a timestamp of its own.
void PressKey(Window* w, int macCode, const QString& text = {});
void KeyDownOnly(Window* w, int macCode, const QString& text = {});
void KeyUpOnly(Window* w, int macCode);
void TypeText(Window* w, const QString& text);
// How the auto-repeat of a held key arrives. Marked: a release and a press that say they
// are a repeat (isAutoRepeat). AsX: a release and a press with the same timestamp that do
// not say so, as an X server's repeats often reach a Qt program.
enum class Repeats { Marked, AsX };
// One auto-repeat of a held key, to the window that has the keyboard now.
void RepeatKey(int macCode, const QString& text = {}, Repeats repeats = Repeats::Marked);
// A key held down for ms on the virtual clock: the press goes to w, then the keyboard's
// auto-repeat (a repeated release and press every kRepeatMs after kRepeatDelayMs) and the
// final release go to the window that has the keyboard at that moment, as a display server
// sends them. duringHold, if given, runs after each repeat with the time held so far (to
// press another key while this one is down).
inline constexpr int kRepeatDelayMs = 500;
inline constexpr int kRepeatMs = 40;
void HoldKey(Window* w, int macCode, qint64 ms, const QString& text = {}, Repeats repeats = Repeats::Marked,
             const std::function<void(qint64 heldMs)>& duringHold = {});
// The open, visible window that has the keyboard now (nullptr if none).
Window* KeyboardWindow();
// Mouse press and release at a point of a control (default: its centre), as the display
// server delivers them (the keyboard focus follows the controls' focus rules).
void Click(Target control, int x = -1, int y = -1);
// Mouse press and release on the window's content area at x, y (on whatever control is there).
void ClickWindow(Window* w, int x, int y);
// The window's close box, as the window manager asks a window to close.
void CloseBox(Window* w);
// The pointer entering a control (its pointer-enter handler runs) and leaving it.
void Hover(Target control);
void Unhover(Target control);

// Printing in tests: the print dialog never shows. With a PDF path set, the dialog answers
// "print" and the page goes into that PDF file; without one (the default) it answers
// "cancel". PrintDialogsOpened counts the dialogs asked for since the last Reset.
void PrintToPdf(const QString& path);
QString PrintPdfPath();
int& PrintDialogsOpened();

// A temporary programs' folder; copies the named files of the built suite folder into it.
class ProgramsFolder {
 public:
  explicit ProgramsFolder(const QStringList& copyFromSuite = {});
  ~ProgramsFolder();
  QString Path() const { return path_; }
  QString File(const QString& name) const;

 private:
  QString path_;
};
void SetProgramsFolder(const QString& path);
QString SuiteFolder();  // the built programs' folder (build/suite)

}  // namespace testing
}  // namespace fw
