// Hand-overs as a child meets them: held and quickly repeated keys across a change of window,
// the key-state table across closing windows, and the close box of windows opened from a menu.
#include <QPointer>
#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

#include "tests/support/SuiteTest.h"

namespace K = fw::Keys;

namespace {
// A program's first window: any key goes on to the menu and the window closes at once.
class Front : public fw::WindowOf<Front> {
 public:
  Front() : WindowOf(fw::WindowDesign{"Front", 300, 200}) {}
  bool Event_KeyDown(const fw::Key&) override;
};

// The menu: Return starts the activity (the menu hides, as some programs' menus do), Escape
// quits; every key it sees is noted with the keys the table says are down.
class Menu : public fw::WindowOf<Menu> {
 public:
  Menu() : WindowOf(fw::WindowDesign{"Menu", 300, 200}) {
    SetMenu();
    HideTimer = AddTimer("HideTimer", 300, [this] { Hide(); });
  }
  bool Event_KeyDown(const fw::Key& k) override;
  fw::Timer* HideTimer;
  std::vector<int> seen;
  std::vector<bool> spaceDown;
};

// The activity's score page.
class Score : public fw::WindowOf<Score> {
 public:
  Score() : WindowOf(fw::WindowDesign{"Score", 300, 200}) {}
};

// The activity: Escape goes back to the menu, S to its score page; a ticking timer; the page
// timer closes it after a hand-over.
class Activity : public fw::WindowOf<Activity> {
 public:
  Activity() : WindowOf(fw::WindowDesign{"Activity", 300, 200}) {
    PageTimer = AddPageTimer("PageTimer", 300);
    Tick = AddTimer(
        "Tick", 100, [this] { ++ticks; }, fw::Timer::Multiple);
  }
  bool Event_KeyDown(const fw::Key& k) override {
    seen.push_back(k.code);
    if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
      Menu::Show();
      PageTimer->SetMode(fw::Timer::Single);
    } else if (k.code == K::S) {
      Score::Show();
      PageTimer->SetMode(fw::Timer::Single);
    }
    return true;
  }
  fw::Timer* PageTimer;
  fw::Timer* Tick;
  int ticks = 0;
  std::vector<int> seen;
};

bool Front::Event_KeyDown(const fw::Key&) {
  Menu::Show();
  Close();
  return true;
}

bool Menu::Event_KeyDown(const fw::Key& k) {
  seen.push_back(k.code);
  spaceDown.push_back(fw::Keyboard::AsyncKeyDown(K::Space));
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
    fw::Application::Quit();
  } else if (fw::Keyboard::AsyncKeyDown(K::Return)) {
    Activity::Show();
    HideTimer->SetMode(fw::Timer::Single);
  }
  return true;
}

// A launcher and the road from it: an intro whose every key (Escape too) goes on to a name
// entry, the name entry (Return: the program's menu), the menu (Q: back to the launcher).
class Door : public fw::WindowOf<Door> {
 public:
  Door() : WindowOf(fw::WindowDesign{"Door", 300, 200}) { SetFirstWindow(); }
};
class Intro : public fw::WindowOf<Intro> {
 public:
  Intro() : WindowOf(fw::WindowDesign{"Intro", 300, 200}) {}
  bool Event_KeyDown(const fw::Key&) override;
};
class NameEntry : public fw::WindowOf<NameEntry> {
 public:
  NameEntry() : WindowOf(fw::WindowDesign{"Name", 300, 200}) {}
  bool Event_KeyDown(const fw::Key&) override;
};
class DoorMenu : public fw::WindowOf<DoorMenu> {
 public:
  DoorMenu() : WindowOf(fw::WindowDesign{"DoorMenu", 300, 200}) { SetMenu(); }
  bool Event_KeyDown(const fw::Key& k) override {
    if (k.code == K::Q) {
      Door::Show();
      Close();
    }
    return true;
  }
};
bool Intro::Event_KeyDown(const fw::Key&) {
  NameEntry::Show();
  Close();
  return true;
}
bool NameEntry::Event_KeyDown(const fw::Key&) {
  if (fw::Keyboard::AsyncKeyDown(K::Return)) {
    DoorMenu::Show();
    Close();
  }
  return true;
}

class HandOverTest : public SuiteTest {
 protected:
  // The road a child takes: the first window, Space, the menu, Return, the activity.
  Activity* ToActivity() {
    fw::testing::PressKey(Front::Show(), K::Space, " ");
    fw::testing::PressKey(Menu::Current(), K::Return);
    Advance(300);
    return Activity::Current();
  }
  static bool Shown(fw::Window* w) { return w && !w->IsClosed() && w->Visible(); }
  // Longer than the double-click interval: a close request then reaches a window.
  const int kAfterDoubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
  bool Quit() const { return fw::testing::QuitRequestedFlag(); }
};
}  // namespace

TEST_F(HandOverTest, AHeldKeyActsOnceInTheWindowWhereItWentDown) {
  Activity* a = ToActivity();
  ASSERT_TRUE(Shown(a));
  ASSERT_FALSE(Shown(Menu::Current()));
  // Escape held for two seconds: the activity hands back to the menu, whose own Escape quits;
  // the repeats reach the menu and must do nothing there.
  fw::testing::HoldKey(a, K::Escape, 2000);
  EXPECT_FALSE(Quit());
  ASSERT_TRUE(Shown(Menu::Current()));
  EXPECT_EQ(std::count(Menu::Current()->seen.begin(), Menu::Current()->seen.end(), K::Escape), 0);
  EXPECT_EQ(Activity::Current(), nullptr);
  // Let go and press again: now it is the menu's key.
  fw::testing::PressKey(Menu::Current(), K::Escape);
  EXPECT_TRUE(Quit());
}

TEST_F(HandOverTest, AHeldKeyActsOnceHoweverItsRepeatsArrive) {
  // An X server sends every repeat as a release and a press; Qt marks some of those pairs as
  // a repeat and delivers the others as a plain release and press with the same timestamp.
  for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX}) {
    SCOPED_TRACE(repeats == fw::testing::Repeats::AsX ? "unmarked repeats" : "marked repeats");
    fw::testing::Reset();
    Activity* a = ToActivity();
    fw::testing::HoldKey(a, K::Escape, 3000, {}, repeats);
    EXPECT_FALSE(Quit());
    ASSERT_TRUE(Shown(Menu::Current()));
    EXPECT_EQ(std::count(Menu::Current()->seen.begin(), Menu::Current()->seen.end(), K::Escape), 0);
    EXPECT_EQ(Activity::Current(), nullptr);
    // Let go and press again: now it is the menu's key.
    fw::testing::PressKey(Menu::Current(), K::Escape);
    EXPECT_TRUE(Quit());
  }
}

TEST_F(HandOverTest, AKeyHeldSinceBeforeAWindowOpenedDoesNotReadAsDownThere) {
  for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX}) {
    SCOPED_TRACE(repeats == fw::testing::Repeats::AsX ? "unmarked repeats" : "marked repeats");
    fw::testing::Reset();
    Activity* a = ToActivity();
    // Space goes down in the activity, then Escape takes the child back to the menu.
    fw::testing::KeyDownOnly(a, K::Space, " ");
    fw::testing::PressKey(a, K::Escape);
    Menu* m = Menu::Current();
    ASSERT_TRUE(Shown(m));
    m->seen.clear();
    m->spaceDown.clear();
    // Space repeats on while digits are typed in the menu, before and after the activity goes.
    for (int t = 0; t < 1000; t += fw::testing::kRepeatMs) {
      fw::testing::RepeatKey(K::Space, " ", repeats);
      if (t == 120 || t == 800) fw::testing::PressKey(m, K::N1, "1");
      Advance(fw::testing::kRepeatMs);
    }
    ASSERT_EQ(Activity::Current(), nullptr);
    EXPECT_EQ(m->seen, (std::vector<int>{K::N1, K::N1})) << "Space's repeats do nothing here";
    EXPECT_EQ(m->spaceDown, (std::vector<bool>{false, false}));
    // Let go and press again: now Space is down in the menu.
    fw::testing::KeyUpOnly(m, K::Space);
    fw::testing::KeyDownOnly(m, K::Space, " ");
    EXPECT_EQ(m->spaceDown.back(), true);
    fw::testing::KeyUpOnly(m, K::Space);
  }
}

TEST_F(HandOverTest, AHeldKeyRepeatsInItsOwnWindow) {
  for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX}) {
    fw::testing::Reset();
    Activity* a = ToActivity();
    fw::testing::HoldKey(a, K::N1, 1000, "1", repeats);
    // The press, then a repeat every 40 ms after half a second.
    EXPECT_EQ(a->seen.size(), 1u + (1000 - fw::testing::kRepeatDelayMs) / fw::testing::kRepeatMs);
  }
}

TEST_F(HandOverTest, ASecondQuickPressDoesNothingInTheWindowTheFirstOpened) {
  Activity* a = ToActivity();
  fw::testing::PressKey(a, K::Escape);
  Menu* m = Menu::Current();
  ASSERT_TRUE(Shown(m));
  // Pressed again while the activity is still handing over.
  Advance(150);
  fw::testing::PressKey(m, K::Escape);
  EXPECT_FALSE(Quit());
  EXPECT_EQ(std::count(m->seen.begin(), m->seen.end(), K::Escape), 0);
  // Once the activity has gone, Escape is the menu's again.
  Advance(150);
  ASSERT_EQ(Activity::Current(), nullptr);
  fw::testing::PressKey(m, K::Escape);
  EXPECT_TRUE(Quit());
}

TEST_F(HandOverTest, AWindowClosedOnAPressLeavesNoKeyDown) {
  // The first window closes on Space before its release comes; every later key on the menu
  // must not find Space still down.
  fw::testing::PressKey(Front::Show(), K::Space, " ");
  Menu* m = Menu::Current();
  ASSERT_TRUE(Shown(m));
  EXPECT_EQ(Front::Current(), nullptr);
  for (const char* typed : {"1", "2"}) fw::testing::PressKey(m, typed[0] == '1' ? K::N1 : K::N2, typed);
  EXPECT_EQ(m->spaceDown, (std::vector<bool>{false, false}));
}

TEST_F(HandOverTest, APressAfterAWindowClosedOnTheKeyActsThoughItsReleaseWasLost) {
  // The first window closes on Return's press, and the release goes to a window that is not
  // ours (as a message box answered with Return before the program's first window shows).
  // Return pressed again on the menu a second or two later is a new press, not a repeat.
  for (int afterMs : {600, 1500, 2900}) {
    SCOPED_TRACE(afterMs);
    fw::testing::Reset();
    fw::testing::KeyDownOnly(Front::Show(), K::Return);
    Menu* m = Menu::Current();
    ASSERT_TRUE(Shown(m));
    Advance(afterMs);
    fw::testing::PressKey(m, K::Return);
    EXPECT_EQ(std::count(m->seen.begin(), m->seen.end(), K::Return), 1);
    Advance(300);
    EXPECT_TRUE(Shown(Activity::Current())) << "the menu's Return started the activity";
  }
}

TEST_F(HandOverTest, TheKeyThatClosedAWindowActsWhenPressedAgainThoughItsReleaseWentNowhere) {
  // Return answers a window (a message box) that goes on the press; its release reaches no
  // window of the program (the display server gave the keyboard to the desktop meanwhile). The
  // name is then typed and Return pressed again, well within the time a lost release is
  // waited for, but after the double-click interval: it confirms the name.
  for (const int afterMs : {kAfterDoubleClick, 1500, 2900}) {
    SCOPED_TRACE(afterMs);
    fw::testing::Reset();
    fw::testing::KeyDownOnly(Intro::Show(), K::Return);
    NameEntry* n = NameEntry::Current();
    ASSERT_TRUE(Shown(n));
    fw::testing::ProcessEvents();
    Advance(afterMs);
    fw::testing::PressKey(n, K::A, "a");
    fw::testing::PressKey(n, K::Return);
    EXPECT_TRUE(Shown(DoorMenu::Current())) << "Return did nothing";
  }
}

TEST_F(HandOverTest, AKeyIsForgottenWhenItsWindowGoesAndKeptWhileItsReleaseCanCome) {
  Activity* a = ToActivity();
  // A held while the activity hands over to its score page: its release still reaches us.
  fw::testing::KeyDownOnly(a, K::A, "a");
  fw::testing::PressKey(a, K::S, "s");
  Advance(100);
  EXPECT_TRUE(fw::Keyboard::AsyncKeyDown(K::A)) << "still held";
  // The activity closes before A is let go: the release goes nowhere.
  Advance(200);
  ASSERT_EQ(Activity::Current(), nullptr);
  fw::testing::ProcessEvents();
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(K::A));
}

TEST_F(HandOverTest, TheCloseBoxOfAWindowOpenedFromTheMenuBringsTheMenuBack) {
  // The score page has no Escape of its own: its close box brings the menu back and closes it
  // at once. The activity leaves by its Escape: the menu at once, the activity closed by its
  // own page timer.
  const struct {
    const char* name;
    std::function<fw::Window*(Activity*)> open;  // the window whose close box is used
    bool closesAtOnce;
  } cases[] = {
      {"the activity", [](Activity* a) { return a; }, false},
      {"its score page",
       [](Activity* a) -> fw::Window* {
         fw::testing::PressKey(a, K::S, "s");
         fw::testing::Advance(300);
         return Score::Current();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Activity* a = ToActivity();
    fw::Window* w = c.open(a);
    ASSERT_TRUE(Shown(w));
    fw::Timer* tick = a && Activity::Current() == a ? a->Tick : nullptr;
    // The window is deleted once it has closed and the events have run.
    QPointer<fw::Window> alive(w);
    Advance(kAfterDoubleClick);
    fw::testing::CloseBox(w);
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(Shown(Menu::Current()));
    if (!c.closesAtOnce) {
      EXPECT_EQ(a->seen, std::vector<int>{K::Escape}) << "its Escape ran";
      EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(K::Escape)) << "and nothing is left down";
      Advance(300);
    }
    EXPECT_TRUE(!alive || alive->IsClosed());
    if (tick && alive) {
      EXPECT_EQ(tick->Mode(), fw::Timer::Off) << "its timers stop";
    }
    Advance(1000);
    EXPECT_TRUE(Shown(Menu::Current()));
    EXPECT_FALSE(Quit());
    fw::testing::Reset();
  }
}

TEST_F(HandOverTest, TheCloseBoxOfTheFirstWindowOrTheMenuEndsTheProgram) {
  Front* f = Front::Show();
  Advance(kAfterDoubleClick);
  fw::testing::CloseBox(f);
  EXPECT_TRUE(Quit());
  fw::testing::Reset();
  ToActivity();
  fw::testing::PressKey(Activity::Current(), K::Escape);
  Advance(kAfterDoubleClick);
  fw::testing::CloseBox(Menu::Current());
  EXPECT_TRUE(Quit());
}

// A double click on a close box: the first click brings the menu back where the window was,
// and the second lands on the menu's close box. That second click must not end the program.
TEST_F(HandOverTest, TheSecondClickOfADoubleClickOnACloseBoxDoesNothing) {
  const struct {
    const char* name;
    std::function<fw::Window*(Activity*)> open;
  } cases[] = {
      {"the activity (leaves by its Escape)", [](Activity* a) { return a; }},
      {"its score page (back to the menu)",
       [](Activity* a) -> fw::Window* {
         fw::testing::PressKey(a, K::S, "s");
         fw::testing::Advance(1000);
         return Score::Current();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fw::Window* w = c.open(ToActivity());
    Advance(kAfterDoubleClick);
    fw::testing::CloseBox(w);
    Menu* m = Menu::Current();
    ASSERT_TRUE(Shown(m));
    Advance(150);
    fw::testing::CloseBox(m);
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(Shown(Menu::Current()));
    EXPECT_EQ(Menu::Current(), m);
    // Later, the menu's close box works as ever.
    Advance(kAfterDoubleClick);
    fw::testing::CloseBox(m);
    EXPECT_TRUE(Quit());
    fw::testing::Reset();
  }
}

// The windows on the way from a launcher (an intro, a name entry, the menu they lead to) go
// back to the launcher by their close box, whatever their Escape would do; only the
// launcher's own close box ends the program.
TEST_F(HandOverTest, TheCloseBoxOfAWindowOpenedFromTheLauncherBringsTheLauncherBack) {
  const struct {
    const char* name;
    std::function<fw::Window*()> open;
  } cases[] = {
      {"the intro (Escape goes on)", [] { return Intro::Show(); }},
      {"the name entry",
       [] {
         fw::testing::PressKey(Intro::Show(), K::Space, " ");
         return NameEntry::Current();
       }},
      {"the menu",
       [] {
         fw::testing::PressKey(Intro::Show(), K::Space, " ");
         fw::testing::PressKey(NameEntry::Current(), K::Return);
         return DoorMenu::Current();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Door* door = Door::Show();
    Advance(10);
    fw::Window* w = c.open();
    door->Close();
    ASSERT_TRUE(Shown(w));
    QPointer<fw::Window> alive(w);
    Advance(kAfterDoubleClick);
    fw::testing::CloseBox(w);
    EXPECT_FALSE(Quit());
    EXPECT_TRUE(Shown(Door::Current()));
    EXPECT_TRUE(!alive || alive->IsClosed());
    EXPECT_EQ(NameEntry::Current(), nullptr) << "no step forward ran";
    Advance(kAfterDoubleClick);
    fw::testing::CloseBox(Door::Current());
    EXPECT_TRUE(Quit()) << "the launcher's close box ends the program";
    fw::testing::Reset();
  }
}
