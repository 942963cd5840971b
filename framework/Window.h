#pragma once
// Windows of the programs.
//
// Each window class derives fw::WindowOf<Itself> and has one instance at a time,
// created by its accessor on first use. Showing it creates it if needed and runs its
// Event_Open at once, before the caller goes on; the window is then placed as its design
// says (WindowDesign::place). Closing runs Event_Close, stops every
// timer it owns and destroys the instance (deferred); the accessor forgets it at once, so
// the next showing builds a fresh instance from its design. Hiding keeps the instance;
// a window that hides itself in its Event_Open is never shown.
//
// Hand-over rule: a window whose close timer is armed counts as closing; showing that
// class again closes the old instance now and opens a fresh one.
//
// The close box: a program's menu is marked with SetMenu(), its launcher with SetFirstWindow().
// A window opened from a menu, directly or through later hand-overs (activity, score page),
// leaves by its close box the way its Escape key leaves it (a race stores its score and shows
// the score window); when Escape does nothing there, the menu is shown again and the window
// closes (its timers stop). A menu opened from a menu goes back to that menu the same way. A
// window opened from a first window, directly or through later hand-overs (an intro, a name
// entry, a menu, a control panel), goes back to that first window by its close box: its Escape
// may be a step forward there. A menu shown afresh by its own windows goes back where it went
// before. A first window starts every way afresh: neither it nor a window opened from it goes
// back to a menu shown before it. The close box of a window that goes back to none (a first
// window, the window a program opened first and the windows it hands over to) closes it, and
// the program ends when no window is left on screen. A close request that comes within the
// double-click interval after a window was shown does nothing: the second click of a double
// click on a close box lands on the window the first click brought back.
//
// Keyboard focus: a window never takes the keyboard focus from its text field on a click;
// keys reach Event_KeyDown whatever has the focus, except the keys a text field takes.
// A window that opens takes the keyboard only when its program may have it: one of its windows
// is the active one, the child's own input to the program led to it (a key or a click, or the
// program's active window closed in a hand-over, a moment before, and no other program took
// the keyboard since), or it is the program's first window. Any other window opens behind
// without the keyboard, asking for attention (a race that ends in the background, an intro
// that hands over to its menu while the child types in another program). SetFocus moves the
// focus inside the program's own windows, and activates one only while the program is the
// active one already.
//
// Input that must not act: a key or click that reaches a window on its way out (Leaving()) is
// ignored, so that it never acts on a window the child has already left; a second press of
// the same key, or a second click where the first was, within the double-click interval after
// the first one handed over to another window or reached a window on its way out, is ignored
// (a double Return, a double click on a menu's choice act once); and so is a click within the
// double-click interval after a message box closed (the second click of a double click on its
// button or close box).
//
// Frames: a window manager adds a frame (a title bar, borders) around each window. A window
// marked screen-sized gives up, once its frame is known, what the frame would push beyond
// the work area, so that its whole content stays on screen. A window whose content area is
// then shorter than its controls need is laid out to fit (fw::RowFit): its gaps and margins
// grow thinner, its scrolling lists shorter, so that every control stays on screen at its own
// size; the program goes on reading and setting its design's rows, and clicks on the window
// reach Event_MouseDown at design rows. A window that fits is drawn as designed.
#include <QColor>
#include <QMargins>
#include <QRect>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <type_traits>
#include <vector>

#include "Clock.h"
#include "Controls.h"
#include "Keyboard.h"
#include "RowFit.h"

class QMenuBar;

namespace fw {

class Canvas;
class Label;
class PushButton;
class RadioButton;
class TextField;
class ListBox;
class Line;
class ContentArea;

struct WindowDesign {
  QString title;
  int width = 800;
  int height = 600;
  QColor backColor = QColor(237, 237, 237);
  bool resizable = false;
  bool minimizable = true;
  bool closeBox = true;
  bool menuBar = true;
  // Where the window goes on screen: run each time an instance opens, once its Event_Open has
  // run (which may read the display mode it goes by) and unless that closed it, before the
  // window is first drawn. Empty: the window stays where its design puts it.
  std::function<void(Window&)> place;
};

class Window : public QWidget {
  Q_OBJECT
 public:
  explicit Window(const WindowDesign& design);
  ~Window() override;

  // Geometry of the content area (the menu bar sits above it).
  int Left() const;
  int Top() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  QString Title() const { return windowTitle(); }
  void SetBackColor(const QColor& c);
  QColor BackColor() const { return back_; }

  bool Visible() const { return isVisible(); }
  void Show();
  void Hide();
  // Runs Event_Close, stops the timers, destroys the instance later; the accessor forgets
  // it now.
  void Close();
  bool IsClosed() const { return closed_; }
  // Closed, or its close timer is armed.
  bool Closing() const;
  // Gives this window the keyboard focus (keys then reach Event_KeyDown).
  void SetFocus();
  // Marks this window as its program's menu (see the close box above).
  void SetMenu() { menu_ = true; }
  // Marks this window as its program's first window (see the close box above).
  void SetFirstWindow() { first_ = true; }
  // Marks this window as filling the screen (see frames above).
  void SetScreenSized(bool on);
  // The content size a screen-sized window keeps when its frame (the margins the window
  // manager adds around it) is known: what would lie beyond the work area is given up. The
  // window's frame has its top-left corner at frameLeft, frameTop; the content area sits
  // menuBar pixels below the frame's top margin.
  static QSize FitFrame(QSize content, int menuBar, int frameLeft, int frameTop, QMargins frame,
                        QRect workArea);
  // Where a window whose content area is `content` (menuBar pixels of menu bar above it) goes
  // so that it lies wholly on a screen of this size: moved onto it, and cut to it where it is
  // larger (shrunk then says so).
  static QRect KeepOnScreen(QRect content, int menuBar, QSize screen, bool* shrunk = nullptr);
  // Where a row of the window's design is drawn in its content area, and the design row drawn at
  // a row of the content area. The same row unless the layout is fitted (see frames above).
  int RowOf(int designRow) const { return rows_.Map(designRow); }
  int DesignRowAt(int row) const { return rows_.Unmap(row); }
  // Whether the program may bring a window of its own to the front and give it the keyboard:
  // one of its windows is the active window.
  static bool ProgramActive();

  QWidget* Content() const;
  // How far the controls reach in the content area (right and bottom edge), within the
  // window's present size: those on show, and hidden ones that would lie whole within
  // `wholeWithin` of the content (those waiting beyond it for an animation are left out).
  QSize ControlsReach(QSize wholeWithin) const;
  QMenuBar* MenuBarWidget() const { return menuBar_; }
  // Height of the menu bar above the content area (0 without one).
  int MenuBarHeight() const;

  // Event handlers of the window.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual bool Event_KeyDown(const Key&) { return false; }
  virtual bool Event_MouseDown(int /*x*/, int /*y*/) { return false; }
  // True while the window is already on its way to the next one by itself (a race that has
  // ended and is about to show its score, a menu playing its leaving animation): its close box
  // then waits for that hand-over, and keys and clicks reach it no more.
  virtual bool LeavingByItself() const { return false; }
  // On its way out: leaving by itself, or handed over to a window shown after it while its
  // close timer runs.
  bool Leaving() const;
  // The close box of a window whose Escape ends the program (a score window) takes its "menu"
  // control instead: a close box never quits, and the control stores what the window holds.
  // True when the window left that way.
  virtual bool Event_CloseBox() { return false; }

  // Controls, created in design order (which is the tab order).
  Canvas* AddCanvas(const QString& name, int l, int t, int w, int h);
  Label* AddLabel(const QString& name, int l, int t, int w, int h, const QString& text = {});
  PushButton* AddPushButton(const QString& name, int l, int t, int w, int h, const QString& caption);
  RadioButton* AddRadioButton(const QString& name, int l, int t, int w, int h, const QString& caption);
  TextField* AddTextField(const QString& name, int l, int t, int w, int h);
  ListBox* AddListBox(const QString& name, int l, int t, int w, int h, int columns = 1);
  Line* AddLine(const QString& name, int x1, int y1, int x2, int y2);
  // Creates the controls of a table in its order, each with every property its design gives,
  // its handler wired and its pointer stored where the design says.
  void AddControls(const std::vector<ControlDesign>& table);
  Label* AddControl(const LabelDesign& d);
  PushButton* AddControl(const ButtonDesign& d);
  Canvas* AddControl(const CanvasDesign& d);
  RadioButton* AddControl(const RadioDesign& d);
  TextField* AddControl(const FieldDesign& d);
  ListBox* AddControl(const ListDesign& d);
  Line* AddControl(const LineDesign& d);
  Timer* AddTimer(const QString& name, int periodMs, std::function<void()> action, int mode = Timer::Off);
  // A single-shot timer whose firing closes this window: the usual page timer.
  Timer* AddPageTimer(const QString& name, int periodMs);

  // Lookup by design name, for tests and for windows that address controls by name: a control
  // of the kind asked (ControlBase: of any kind), or, for tests, a Qt widget.
  template <class C>
  C* Control(const QString& name) const {
    if constexpr (std::is_same_v<C, ControlBase>) {
      return controlNamed(name);
    } else if constexpr (std::is_base_of_v<ControlBase, C>) {
      for (QObject* o : findChildren<QObject*>(name))
        if (C* c = controlOf<C>(o)) return c;
      return nullptr;
    } else {
      return findChild<C*>(name);
    }
  }
  Timer* TimerNamed(const QString& name) const;

  // Runs `work` off the window's thread (as Application::RunUnwaited: the program does not
  // wait for it at its end), then `done` with what it returned on the window's thread, while
  // the window is open: once it has closed, `done` never runs. The window keeps drawing, its
  // timers and sounds go on, meanwhile.
  template <class Work, class Done>
  void RunInBackground(Work work, Done done) {
    runInBackground([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
      return [result = work(), done = std::move(done)]() mutable { done(std::move(result)); };
    });
  }

  // Framework internals.
  void registerTimer(Timer* t);
  void noteTimerArmed() { ++armings_; }
  void unregisterTimer(Timer* t);
  void dispatchKey(QKeyEvent* e);
  void dispatchMouse(int x, int y);
  static std::vector<Window*> OpenWindows();
  // Whether an input event on its way to `receiver` must not act (see above); the
  // application's event filter swallows it then.
  static bool InputBlocked(QObject* receiver, QEvent* e);
  // Forgets the input and the keyboard's holder seen so far (tests, between two runs).
  static void ForgetInput();
  // Told by the message box when the child has closed it.
  static void NoteMessageBoxClosed();
  // Whether a window that opens now may take the keyboard (see above).
  static bool MayTakeKeyboard();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  // Set by the accessor template: forgets the single instance, and shows this class again.
  std::function<void()> forget_;
  std::function<void()> showAgain_;
  void openNow();  // runs Event_Open then shows, unless Event_Open closed it

 private:
  // The control of kind C that the object is, or nullptr (a friend of each control may cast).
  template <class C>
  static C* controlOf(QObject* o) {
    return o && C::staticMetaObject.cast(o) ? static_cast<C*>(o) : nullptr;
  }
  ControlBase* controlNamed(const QString& name) const;
  void runInBackground(std::function<std::function<void()>()> work);
  template <class C>
  C* place(C* c, const QString& name, int l, int t, int w, int h);
  void applyGeometry();
  // The close box of a window opened from a menu: Escape, as if pressed in this window; true
  // when it did something (a hand-over, a timer armed, the window hidden or closed, a quit).
  bool leaveAsEscape();
  void fitFrame();
  void keepOnScreen();
  // Fits the design's rows into the content area's height and draws every control there.
  void fitRows();
  // The rows of the layout's controls.
  std::vector<RowFit::Span> layoutRows() const;
  void giveUpOffsets();
  ControlBase* controlOfAnyKind(QObject* o) const;
  // Whether the control lies in the layout (not parked beside or below it).
  bool inLayout(const ControlBase* c) const;
  void reportLayout() const;
  const bool reportLayout_;
  RowFit rows_;
  int layoutWidth_, layoutHeight_;  // the largest size the program gave its layout
  ContentArea* content_;
  QMenuBar* menuBar_ = nullptr;
  int width_, height_;
  QColor back_;
  bool closed_ = false;
  bool opening_ = false;
  bool hiddenWhileOpening_ = false;
  bool menu_ = false;
  bool first_ = false;
  bool backByEscape_ = false;  // the close box tries Escape before going back
  // When this window was last put on screen, and the menu its close box goes back to.
  quint64 shownNo_ = 0;
  qint64 shownAtMs_ = -1;  // on the framework's clock
  quint64 armings_ = 0;    // timers armed so far
  bool screenSized_ = false;
  std::function<void(Window&)> place_;
  // The windows this one goes back to, the nearest last: each a menu or a first window on the
  // way that led here, with how to show it again and whether its windows leave by Escape.
  struct Back {
    const void* kind;
    std::function<void()> show;
    bool byEscape;
  };
  std::vector<Back> backs_;
  const void* kind_ = nullptr;  // the window's class (set by the accessor)
  std::function<void()> backToMenu_;
  std::vector<Timer*> timers_;
  template <class W, class Base>
  friend class WindowOf;
};

// A window closed inside its own handler (a script row, a hand-over, the close box) is destroyed
// only later, from the event loop: the handler that closed it may still read it, and IsClosed()
// says that it has closed. Where what the handler calls may run the event loop before it
// returns, the window can be gone by then: a handler that reads its window after such a call
// takes a WindowGuard before it and asks the guard.
class WindowGuard {
 public:
  explicit WindowGuard(Window* w) : w_(w) {}
  // The window has not been destroyed.
  explicit operator bool() const { return !w_.isNull(); }
  // The window is neither destroyed nor closed.
  bool Open() const { return w_ && !w_->IsClosed(); }
  Window* Get() const { return w_.data(); }

 private:
  QPointer<Window> w_;
};

// Base is Window, or a shared window base deriving Window (a family of windows with one
// mechanism, each with its own single instance).
template <class W, class Base = Window>
class WindowOf : public Base {
 public:
  using Base::Base;

  // The open instance, or nullptr.
  static W* Current() { return instance_; }
  // The instance, created and opened if there is none (or the old one is closing).
  static W* Instance() {
    if (instance_ && instance_->Closing()) {
      W* old = instance_;
      instance_ = nullptr;
      old->Close();
    }
    if (!instance_) {
      W* w = new W();
      instance_ = w;
      w->forget_ = [w] {
        if (instance_ == w) instance_ = nullptr;
      };
      w->showAgain_ = [] { Show(); };
      w->kind_ = &instance_;
      w->openNow();
      // Event_Open may already have closed the window.
      return instance_ == w ? w : nullptr;
    }
    return instance_;
  }
  // Makes the window visible (creating and opening it first if needed).
  static W* Show() {
    const bool existed = instance_ && !instance_->Closing();
    W* w = Instance();
    if (w && existed) w->Window::Show();
    return w;
  }

 private:
  static inline W* instance_ = nullptr;
};

}  // namespace fw
