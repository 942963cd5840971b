// Input that must not act, and windows that must not take the keyboard, on the virtual clock:
// a key or click on a window on its way out, a second press across the hand-over the first
// caused, a click just after a message box closed, and whether a window that opens may take
// the keyboard from another program.
#include <QApplication>
#include <QGuiApplication>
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
    Leave = AddTimer("Leave", 2000, [this] { Open(); });
  }
  bool Event_KeyDown(const fw::Key&) override;
  bool LeavingByItself() const override { return leaving; }
  void Open();
  fw::PushButton* Go;
  fw::PushButton* Box;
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
  std::vector<int> seen;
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
