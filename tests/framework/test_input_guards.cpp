// Input that must not act, and windows that must not take the keyboard, on the virtual clock:
// a key or click on a window on its way out, a second press across the hand-over the first
// caused, a click just after a message box closed, and whether a window that opens may take
// the keyboard from another program.
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <algorithm>

#include "framework/Backends.h"
#include "tests/support/SuiteTest.h"

namespace K = fw::Keys;

namespace {

// A menu: Return (or its button) opens the lesson and the menu hides at once, as the spelling
// menus do; L starts a leaving animation that opens the lesson after two seconds, as
// Letterfen's menu does; Escape quits; a button opens a message box.
class GuardMenu : public fw::WindowOf<GuardMenu> {
 public:
  GuardMenu() : WindowOf(fw::WindowDesign{"GuardMenu", 300, 200}) {
    SetMenu();
    Go = AddPushButton("Go", 10, 10, 100, 30, "Go");
    Go->Action = [this] { ++goes; };
    Box = AddPushButton("Box", 10, 50, 100, 30, "Box");
    Box->Action = [] { fw::MsgBox("coming soon"); };
    Lesson = AddPushButton("Lesson", 10, 90, 100, 30, "Lesson");
    Lesson->Action = [this] { Open(); };
    Leave = AddTimer("Leave", 2000, [this] { Open(); });
  }
  bool Event_KeyDown(const fw::Key&) override;
  bool LeavingByItself() const override { return leaving; }
  void Open();
  fw::PushButton* Go;
  fw::PushButton* Box;
  fw::PushButton* Lesson;
  fw::Timer* Leave;
  bool leaving = false;
  int goes = 0;
};

// The lesson: counts the Returns and the keys it sees; a page timer closes it after it hands
// back to the menu with Escape.
class GuardLesson : public fw::WindowOf<GuardLesson> {
 public:
  GuardLesson() : WindowOf(fw::WindowDesign{"GuardLesson", 300, 200}) {
    PageTimer = AddPageTimer("PageTimer", 300);
    // Where the menu's Lesson button was, as a lesson's first answer may lie.
    Answer = AddPushButton("Answer", 10, 90, 100, 30, "Answer");
    Answer->Action = [this] { ++answers; };
  }
  bool Event_KeyDown(const fw::Key& k) override {
    seen.push_back(k.code);
    if (k.code == K::Escape) {
      GuardMenu::Show();
      PageTimer->SetMode(fw::Timer::Single);
    }
    return true;
  }
  fw::Timer* PageTimer;
  fw::PushButton* Answer;
  std::vector<int> seen;
  int answers = 0;
};

void GuardMenu::Open() {
  Leave->SetMode(fw::Timer::Off);
  GuardLesson::Show();
  Hide();
}

bool GuardMenu::Event_KeyDown(const fw::Key& k) {
  if (k.code == K::Escape) {
    fw::Application::Quit();
  } else if (k.code == K::Return) {
    Open();
  } else if (k.code == K::L && !leaving) {
    leaving = true;
    Leave->SetMode(fw::Timer::Single);
  }
  return true;
}

class InputGuardTest : public SuiteTest {
 protected:
  const int kDoubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  bool Quit() const { return fw::testing::QuitRequestedFlag(); }
  static int Count(const std::vector<int>& v, int code) { return int(std::count(v.begin(), v.end(), code)); }
  // A click as the display server sends one, with its time stamp (ms), at a point of a button.
  // Qt may hand the second click of a double click to the window beneath as a double click alone.
  static void StampedClick(fw::PushButton* b, QPoint at, ulong stamp, bool doubleClickOnly = false) {
    QWidget* w = fw::testing::Target(b).Widget();
    QMouseEvent press(doubleClickOnly ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at,
                      w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(stamp);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(stamp + 20);
    QApplication::sendEvent(w, &release);
  }
  // The point of `to` on screen where the point (50, 15) of `from` was.
  static QPoint SamePlace(fw::PushButton* from, fw::PushButton* to) {
    return fw::testing::Target(to).Widget()->mapFromGlobal(
        fw::testing::Target(from).Widget()->mapToGlobal(QPoint(50, 15)));
  }
};

}  // namespace

// Escape while the menu plays its leaving animation, at any moment of it: the lesson comes and
// the program goes on.
TEST_F(InputGuardTest, EscapeWhileTheMenuLeavesDoesNotEndTheProgram) {
  for (int after : {0, 500, 1000, 1500, 1990}) {
    SCOPED_TRACE(after);
    fw::testing::Reset();
    GuardMenu* m = GuardMenu::Show();
    fw::testing::PressKey(m, K::L, "l");
    Advance(after);
    fw::testing::PressKey(m, K::Escape);
    fw::testing::Click(m->Go);
    EXPECT_FALSE(Quit());
    EXPECT_EQ(m->goes, 0) << "a click on the leaving menu acted";
    Advance(2000 - after);
    ASSERT_NE(GuardLesson::Current(), nullptr);
    EXPECT_TRUE(GuardLesson::Current()->Visible());
  }
}

// A window handed over to another and closing on its page timer takes no key: the lesson's
// Escape brought the menu back, and a key that still reaches the lesson does nothing there.
TEST_F(InputGuardTest, AWindowClosingAfterAHandOverTakesNoKey) {
  GuardLesson* l = GuardLesson::Show();
  fw::testing::PressKey(l, K::Escape);
  ASSERT_TRUE(l->Closing());
  Advance(100);
  fw::testing::PressKey(l, K::A, "a");
  Advance(150);
  fw::testing::PressKey(l, K::B, "b");
  EXPECT_EQ(l->seen, (std::vector<int>{K::Escape}));
  EXPECT_NE(GuardMenu::Current(), nullptr);
  // A window that closes on its page timer without handing over takes keys until it closes.
  GuardLesson* alone = GuardLesson::Show();
  ASSERT_NE(alone, l);
  alone->PageTimer->SetMode(fw::Timer::Single);
  Advance(100);
  fw::testing::PressKey(alone, K::A, "a");
  EXPECT_EQ(alone->seen, (std::vector<int>{K::A}));
}

// A second Return within the double-click interval of the first, which opened the lesson, does
// nothing there; one after the interval does; a different key within it does.
TEST_F(InputGuardTest, ASecondPressAcrossTheHandOverActsOnlyAfterTheDoubleClickInterval) {
  const struct {
    int gap;
    int key;
    bool acts;
  } cases[] = {
      {0, K::Return, false},           {40, K::Return, false}, {kDoubleClick - 1, K::Return, false},
      {kDoubleClick, K::Return, true}, {40, K::A, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << " ms, key " << c.key);
    fw::testing::Reset();
    fw::testing::PressKey(GuardMenu::Show(), K::Return);
    GuardLesson* l = GuardLesson::Current();
    ASSERT_NE(l, nullptr);
    Advance(c.gap);
    fw::testing::PressKey(l, c.key, c.key == K::A ? "a" : "");
    EXPECT_EQ(Count(l->seen, c.key), c.acts ? 1 : 0);
    // A third press, the interval after the second, acts as ever.
    Advance(kDoubleClick);
    fw::testing::PressKey(l, c.key, c.key == K::A ? "a" : "");
    EXPECT_EQ(Count(l->seen, c.key), c.acts ? 2 : 1);
  }
}

// The second click of a double click on a choice that opened the lesson, where the first was,
// does nothing in the lesson; one after the interval does, and so does a click elsewhere.
TEST_F(InputGuardTest, ASecondClickAcrossTheHandOverActsOnlyAfterTheDoubleClickInterval) {
  const struct {
    int gap;
    int dx;  // from where the first click was
    bool acts;
    bool doubleClickOnly = false;
  } cases[] = {{40, 0, false},
               {kDoubleClick - 1, 0, false},
               {kDoubleClick, 0, true},
               {40, 40, true},
               {40, 0, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gap << " ms, " << c.dx << " px aside"
                                    << (c.doubleClickOnly ? ", double" : ""));
    fw::testing::Reset();
    GuardMenu* m = GuardMenu::Show();
    StampedClick(m->Lesson, QPoint(50, 15), 1000);
    GuardLesson* l = GuardLesson::Current();
    ASSERT_NE(l, nullptr);
    const QPoint at = SamePlace(m->Lesson, l->Answer) + QPoint(c.dx, 0);
    Advance(c.gap);
    StampedClick(l->Answer, at, 1000 + c.gap, c.doubleClickOnly);
    EXPECT_EQ(l->answers, c.acts ? 1 : 0);
  }
}

// A busy program handles the child's choice and shows the lesson before it reaches the keys
// and clicks that came just after: the first of them reaches the menu on its way out and does
// nothing, and the same key, or a click at the same place, a moment later reaches the lesson
// as the second of a double press: it does nothing there either. After the interval it acts.
TEST_F(InputGuardTest, APressThatReachedTheLeavingMenuAfterTheHandOverIsTheFirstOfADouble) {
  GuardMenu* m = GuardMenu::Show();
  fw::testing::PressKey(m, K::L, "l");
  Advance(2000);
  GuardLesson* l = GuardLesson::Current();
  ASSERT_NE(l, nullptr);
  ASSERT_TRUE(m->Leaving());
  fw::testing::PressKey(m, K::Escape);
  StampedClick(m->Lesson, QPoint(50, 15), 5000);
  EXPECT_FALSE(Quit());
  const QPoint at = SamePlace(m->Lesson, l->Answer);
  Advance(100);
  fw::testing::PressKey(l, K::Escape);
  StampedClick(l->Answer, at, 5100);
  EXPECT_EQ(Count(l->seen, K::Escape), 0) << "the second Escape of the double went through";
  EXPECT_EQ(l->answers, 0) << "the second click of the double went through";
  Advance(kDoubleClick);
  StampedClick(l->Answer, at, 5100 + kDoubleClick);
  EXPECT_EQ(l->answers, 1);
  fw::testing::PressKey(l, K::Escape);
  EXPECT_EQ(Count(l->seen, K::Escape), 1);
}

// A click within the double-click interval after a message box closed does nothing, in any
// window; the next one after it acts.
TEST_F(InputGuardTest, AClickJustAfterAMessageBoxClosedDoesNothing) {
  // The box is answered at once, as the program's own box tells when the child closes it.
  fw::Backends answered = fw::Installed();
  const auto log = answered.messageBox;
  answered.messageBox = [log](const QString& text) {
    log(text);
    fw::Window::NoteMessageBoxClosed();
  };
  const fw::Backends before = fw::Installed();
  fw::Install(answered);
  struct Restore {
    fw::Backends b;
    ~Restore() { fw::Install(b); }
  } restore{before};
  GuardMenu* m = GuardMenu::Show();
  fw::testing::Click(m->Box);
  ASSERT_EQ(Messages().size(), 1);
  Advance(80);
  fw::testing::Click(m->Go);
  EXPECT_EQ(m->goes, 0) << "the second click of a double click on the box went through";
  Advance(kDoubleClick);
  fw::testing::Click(m->Go);
  EXPECT_EQ(m->goes, 1);
}

// Whether a window that opens now may take the keyboard: while the program has it, when the
// child's input to it or its active window's closing came a moment before and no other program
// took the keyboard since, and not otherwise.
TEST_F(InputGuardTest, AWindowThatOpensTakesTheKeyboardOnlyWhenTheProgramMayHaveIt) {
  GuardMenu* m = GuardMenu::Show();
  m->activateWindow();
  fw::testing::ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), m);
  EXPECT_TRUE(fw::Window::MayTakeKeyboard()) << "the program has the keyboard";
  // Another program takes the keyboard.
  QWidget other;
  other.setWindowTitle("another program");
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  fw::testing::ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), &other);
  EXPECT_FALSE(fw::Window::MayTakeKeyboard()) << "another program took the keyboard";
  Advance(60000);
  EXPECT_FALSE(fw::Window::MayTakeKeyboard()) << "a minute later (a race that ends)";
  // The child comes back and types in the program, then in the other one.
  m->activateWindow();
  fw::testing::ProcessEvents();
  Advance(100);
  fw::testing::PressKey(m, K::A, "a");
  Advance(100);
  other.activateWindow();
  fw::testing::ProcessEvents();
  EXPECT_FALSE(fw::Window::MayTakeKeyboard()) << "the other program took it after the key";
  m->activateWindow();
  fw::testing::ProcessEvents();
  Advance(100);
  fw::testing::PressKey(m, K::A, "a");
  Advance(100);
  // The menu closes while it has the keyboard; the next window opens a moment later.
  m->Close();
  fw::testing::ProcessEvents();
  Advance(200);
  EXPECT_TRUE(fw::Window::MayTakeKeyboard()) << "a hand-over from the active window";
}
