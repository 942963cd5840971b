// The main menu: the reveal, the buttons and keys, the four exit animations at their ticks,
// the hand-overs and the guards that make exactly one lesson open.
#include "LetterfenTest.h"

namespace K = fw::Keys;
using alpha::Lesson;

namespace {
// Drives the main menu by clicks and keys and follows each way out of it. The animals, food,
// colours and keyboard buttons start a timed exit animation that opens the next window at its last
// tick, while the right column and the keypad open a lesson at once. Either way PageTimer then
// closes the menu one second later. Lessons exist only after ProvideLessons, and the fixture
// records the opened ones in Opened, which tests with several rounds clear each time. Leaving
// marks a menu on its way out, and the guard tests check that nothing else opens from it.
class MenuTest : public LetterfenTest {
 protected:
  // Advances one exit timer to its tick n, counted from the press.
  void ToExitTick(int period, int n) {
    // Moves on by the difference from the last tick reached: with a period of 75, tick 5 goes to
    // 375 ms, and tick 10 then adds only 750 - 375 = 375. Ticks must therefore rise, and no other
    // Advance may come between the press and these calls.
    Advance(qint64(period) * n - exitNow_);
    exitNow_ = qint64(period) * n;
  }
  // Time since the press in milliseconds. It is not set back within a test, so a test can follow
  // only one exit this way.
  qint64 exitNow_ = 0;
  const char* const kLeft[5] = {"PushAnimals", "PushFood", "PushColors", "PushKeyboard", "PushQuit"};
  const char* const kRight[5] = {"PushVevudIv", "PushAfrican", "PushAmerican", "PushInsect", "PushHelp"};
};
}  // namespace

TEST_F(MenuTest, OpensScreenSizedAndRevealsItsButtonsTwoByTwo) {
  AlphaMenu* m = AlphaMenu::Show();
  EXPECT_EQ(m->Title(), "Letterfen - Menu");
  EXPECT_EQ(m->Left(), 4);
  EXPECT_EQ(m->Top(), 40);
  EXPECT_EQ(m->Width(), 1024 - 4);
  for (const char* b : kLeft) EXPECT_FALSE(Visible(m, b)) << b;
  // The waits add up to 2 + 1 + 5 + 6 = 14 periods of 90 ms after the first 50 ms, which is the
  // count ABC holds at the end.
  Advance(50 + 90 * 2);
  EXPECT_TRUE(m->PushAfrican->Visible());
  EXPECT_TRUE(m->PushAnimals->Visible());
  EXPECT_EQ(m->PushAnimals->Width(), 125);
  EXPECT_FALSE(m->PushFood->Visible());
  Advance(90);
  EXPECT_EQ(m->PushAnimals->Width(), 225);
  EXPECT_TRUE(m->PushFood->Visible());
  Advance(90 * 5);
  for (const char* b : kLeft) EXPECT_EQ(m->Control<fw::PushButton>(b)->Width(), 225) << b;
  for (const char* b : kRight) EXPECT_TRUE(Visible(m, b)) << b;
  EXPECT_EQ(SoundCount("SoftClick"), 7);
  Advance(90 * 6);
  EXPECT_EQ(m->ButtonTimer->Mode(), fw::Timer::Off) << "tick 14 ends the reveal";
  EXPECT_EQ(m->ABC, 14);
}

TEST_F(MenuTest, TypedLettersPushTheirButtonsEvenBeforeTheyAreShown) {
  // A lesson key works only when its lesson is provided. The animal, food and keyboard exits lead
  // to windows that are always there and need no entry here.
  ProvideLessons({Lesson::RainbowOne, Lesson::AfricaOne, Lesson::NorthAmericaOne, Lesson::Match1});
  // Several letters may share a target: k and L both start KeyboardTimer, h and N both open
  // NorthAmericaOne. A row with neither timer nor lesson is a key the menu does not know, and q is
  // one of them.
  const struct {
    const char* typed;
    const char* timer;  // the exit it starts, or nullptr
    int lesson;         // the lesson it opens at once, or -1
  } cases[] = {
      {"a", "AnimalTimer", -1},
      {"A", "AnimalTimer", -1},
      {"f", "FoodTimer", -1},
      {"c", "ColorTimer", -1},
      {"k", "KeyboardTimer", -1},
      {"L", "KeyboardTimer", -1},
      {"m", nullptr, int(Lesson::Match1)},
      {"h", nullptr, int(Lesson::NorthAmericaOne)},
      {"N", nullptr, int(Lesson::NorthAmericaOne)},
      {"s", nullptr, int(Lesson::AfricaOne)},
      {"q", nullptr, -1},
      {"7", nullptr, -1},
  };
  for (const auto& c : cases) {
    fw::testing::Reset();
    // Opened gathers lessons across rounds; left uncleared, a later case would see the earlier
    // ones as well.
    Opened.clear();
    AlphaMenu* m = AlphaMenu::Show();  // right away: no button is shown yet
    Type(m, c.typed);
    if (c.timer) {
      EXPECT_EQ(m->TimerNamed(c.timer)->Mode(), fw::Timer::Multiple) << c.typed;
    }
    if (c.lesson >= 0) {
      EXPECT_EQ(Opened, QList<int>{c.lesson}) << c.typed;
      EXPECT_EQ(m->PageTimer->Mode(), fw::Timer::Single) << c.typed;
    } else {
      EXPECT_TRUE(Opened.isEmpty()) << c.typed;
    }
    if (!c.timer && c.lesson < 0) {
      EXPECT_EQ(Sounds(), QStringList{"Click"}) << c.typed << ": an unlisted key only clicks";
      EXPECT_FALSE(m->Leaving);
    }
  }
}

TEST_F(MenuTest, FoodExitRunsItsScriptThenOpensTheFoodQuiz) {
  AlphaMenu* m = RevealedMenu();
  Click(m->PushFood);
  // The right column goes at the press itself, before the first tick.
  for (const char* b : kRight) EXPECT_FALSE(Visible(m, b)) << b;
  ToExitTick(75, 5);
  EXPECT_EQ(m->PushAnimals->Left(), 800);
  EXPECT_EQ(Sounds().last(), "Schrt");
  ToExitTick(75, 10);
  EXPECT_FALSE(m->PushAnimals->Visible());
  EXPECT_EQ(m->LabelX->Top(), 192) << "the bounce";
  EXPECT_EQ(m->LabelZ->Top(), 192);
  ToExitTick(75, 20);
  for (const char* b : kLeft) EXPECT_FALSE(Visible(m, b)) << b;
  EXPECT_EQ(SoundCount("Schrt"), 5);
  ToExitTick(75, 27);
  EXPECT_FALSE(m->LabelY->Visible());
  EXPECT_EQ(AlphaFood::Current(), nullptr);
  // Tick 28 comes 28 * 75 = 2100 ms after the press. Checking tick 27 as well catches a quiz that
  // opens too early.
  ToExitTick(75, 28);
  ASSERT_TRUE(Shown(AlphaFood::Current()));
  EXPECT_EQ(m->PageTimer->Mode(), fw::Timer::Single);
  Advance(1000);
  EXPECT_EQ(AlphaMenu::Current(), nullptr) << "the menu closes a second after the hand-over";
  EXPECT_TRUE(Shown(AlphaFood::Current()));
}

TEST_F(MenuTest, AnimalExitPopsTheButtonsAndOpensTheAnimalQuizAtTick40) {
  AlphaMenu* m = RevealedMenu();
  Click(m->PushAnimals);
  const struct {
    int tick;
    const char* gone;
    int lettersTop;
  } steps[] = {{5, "PushAnimals", 160},   {14, "PushFood", 200}, {17, "PushColors", 230},
               {20, "PushKeyboard", 260}, {23, "PushQuit", 290}, {27, nullptr, 1200}};
  // Each button goes with a pop while the letters sink a little further. The last row names no
  // button: there the letters drop to 1200, below the 768-pixel screen.
  for (const auto& s : steps) {
    ToExitTick(50, s.tick);
    if (s.gone) {
      EXPECT_FALSE(Visible(m, s.gone)) << s.tick;
      EXPECT_EQ(Sounds().last(), "POP") << s.tick;
    }
    EXPECT_EQ(m->LabelY->Top(), s.lettersTop) << s.tick;
  }
  ToExitTick(50, 39);
  EXPECT_EQ(AlphaAnimals::Current(), nullptr);
  ToExitTick(50, 40);
  EXPECT_TRUE(Shown(AlphaAnimals::Current()));
  EXPECT_EQ(m->TUV, 40);
}

TEST_F(MenuTest, ColourExitNeedsItsLessonAndLeavesTheFirstLettersAndApple) {
  AlphaMenu* m = RevealedMenu();
  Click(m->PushColors);
  EXPECT_EQ(m->ColorTimer->Mode(), fw::Timer::Off) << "no colour lesson yet: the menu stays";
  EXPECT_FALSE(m->Leaving);

  // The lesson is provided only after the refused click, so the same menu proves that the refusal
  // left it usable. No time has passed, so the ticks count from this second click.
  ProvideLessons({Lesson::RainbowOne});
  Click(m->PushColors);
  ToExitTick(150, 3);
  EXPECT_EQ(m->PushColors->Left(), 650);
  EXPECT_EQ(m->PushColors->Top(), 700);
  EXPECT_TRUE(fw::testing::WidgetOf(m->PushVevudIv)->isHidden());
  ToExitTick(150, 11);
  for (const char* c : {"LabelA", "LabelB", "LabelC", "CanvasApple", "LabelSpellingQuill"})
    EXPECT_TRUE(Visible(m, c)) << c;
  for (const char* c : {"LabelX", "LabelY", "LabelZ"}) EXPECT_FALSE(Visible(m, c)) << c;
  for (const char* b : kLeft) EXPECT_FALSE(Visible(m, b)) << b;
  for (const char* b : kRight) EXPECT_FALSE(Visible(m, b)) << b;
  EXPECT_EQ(SoundCount("Popp"), 10);
  ToExitTick(150, 20);
  EXPECT_EQ(Opened, QList<int>{int(Lesson::RainbowOne)});
  EXPECT_EQ(m->ColorTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(m->PageTimer->Mode(), fw::Timer::Single);
}

TEST_F(MenuTest, KeyboardExitHopsPushesAndBringsXBackBeforeTheGame) {
  AlphaMenu* m = RevealedMenu();
  Type(m, "k");
  ToExitTick(100, 5);
  // The window is only 1020 wide, so at 1485 the X has been pushed off to the right; tick 67
  // brings it back to 285.
  EXPECT_EQ(m->LabelX->Left(), 1485);
  EXPECT_EQ(m->PushHelp->Left(), 1670);
  ToExitTick(100, 11);
  EXPECT_EQ(m->LabelC->Top(), 197);
  EXPECT_EQ(m->LabelC->Left(), 350);
  ToExitTick(100, 14);
  EXPECT_EQ(m->LabelC->Left(), 450);
  EXPECT_EQ(m->PushFood->Left(), 380);
  ToExitTick(100, 40);
  EXPECT_FALSE(m->LabelA->Visible());
  EXPECT_FALSE(m->PushKeyboard->Visible());
  EXPECT_EQ(m->PushQuit->Width(), 250);
  ToExitTick(100, 43);
  EXPECT_EQ(Sounds().last(), "Oops");
  ToExitTick(100, 67);
  EXPECT_TRUE(m->LabelX->Visible());
  EXPECT_EQ(m->LabelX->Left(), 285);
  int shown = 0;
  // Counts every direct child of the form, so a control that no check names would be noticed too.
  // isHidden reads the control's own state, whatever its parents show.
  for (QWidget* c : m->Content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) shown += !c->isHidden();
  EXPECT_EQ(shown, 2) << "only the title and X are left";
  ToExitTick(100, 79);
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);
  // The game opens at 80 * 100 = 8000 ms, the longest of the four exits.
  ToExitTick(100, 80);
  EXPECT_TRUE(Shown(KeyboardLetters::Current()));
  EXPECT_EQ(m->KeyboardTimer->Mode(), fw::Timer::Off);
}

TEST_F(MenuTest, RightColumnOpensItsLessonAtOnceAndTheMenuClosesASecondLater) {
  ProvideLessons({Lesson::AfricaOne, Lesson::NorthAmericaOne, Lesson::InsectOne, Lesson::Match1});
  const struct {
    const char* button;
    Lesson lesson;
  } cases[] = {{"PushAfrican", Lesson::AfricaOne},
               {"PushAmerican", Lesson::NorthAmericaOne},
               {"PushInsect", Lesson::InsectOne},
               {"PushVevudIv", Lesson::Match1}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    Opened.clear();
    AlphaMenu* m = RevealedMenu();
    Click(m->Control<fw::PushButton>(c.button));
    EXPECT_EQ(Opened, QList<int>{int(c.lesson)}) << c.button;
    // Stops one millisecond short, so the close is shown to come at exactly 1000 ms and not merely
    // by then.
    Advance(999);
    EXPECT_NE(AlphaMenu::Current(), nullptr);
    Advance(1);
    EXPECT_EQ(AlphaMenu::Current(), nullptr) << c.button;
    EXPECT_TRUE(Shown(StandInLesson::Current()));
  }
}

TEST_F(MenuTest, ALessonNotYetBuiltLeavesTheMenuAsItIs) {
  AlphaMenu* m = RevealedMenu();
  // No lesson has been provided here, so every one of these presses must be refused without
  // starting the closing timer.
  for (fw::PushButton* b : {m->PushAfrican, m->PushAmerican, m->PushInsect, m->PushVevudIv}) Click(b);
  Key(m, K::Keypad3);
  Key(m, K::Keypad9);
  EXPECT_EQ(m->PageTimer->Mode(), fw::Timer::Off);
  // Five times the menu's closing delay: a close started by mistake would have happened by now.
  Advance(5000);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
}

TEST_F(MenuTest, KeypadJumpsOpenTheBoardsAndKeypad9TheFinale) {
  ProvideLessons({Lesson::Match3, Lesson::Match4, Lesson::Match5, Lesson::Match6, Lesson::Match7,
                  Lesson::Match8, Lesson::FinalPage});
  const struct {
    int code;
    Lesson lesson;
  } cases[] = {{K::Keypad3, Lesson::Match3},   {K::Keypad4, Lesson::Match4}, {K::Keypad5, Lesson::Match5},
               {K::Keypad6, Lesson::Match6},   {K::Keypad7, Lesson::Match7}, {K::Keypad8, Lesson::Match8},
               {K::Keypad9, Lesson::FinalPage}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    Opened.clear();
    // The jump keys are sent to a menu that has revealed nothing yet, so they do not depend on the
    // buttons.
    AlphaMenu* m = AlphaMenu::Show();
    Key(m, c.code);
    EXPECT_EQ(Opened, QList<int>{int(c.lesson)}) << c.code;
    EXPECT_EQ(m->PageTimer->Mode(), fw::Timer::Single);
  }
}

TEST_F(MenuTest, TheLetterFReachesTheFoodLessonNotTheFinale) {
  // With the finale available, a wrongly routed f would be recorded in Opened; without it the
  // mistake would pass unseen.
  ProvideLessons({Lesson::FinalPage});
  AlphaMenu* m = RevealedMenu();
  Key(m, K::F, "f");
  EXPECT_TRUE(Opened.isEmpty());
  Advance(75 * 28);
  EXPECT_TRUE(Shown(AlphaFood::Current()));
}

TEST_F(MenuTest, OnceAnExitStartsNothingElseOpens) {
  ProvideLessons({Lesson::RainbowOne, Lesson::AfricaOne, Lesson::Match1, Lesson::Match3, Lesson::FinalPage});
  AlphaMenu* m = RevealedMenu();
  Click(m->PushAnimals);
  Type(m, "f");
  Type(m, "k");
  Type(m, "c");
  Type(m, "s");
  Key(m, K::Keypad3);
  Click(m->PushFood);
  // The big A normally brings the right column back, which would offer new lessons in the middle
  // of an exit.
  Click(m->LabelA);
  EXPECT_FALSE(m->PushAfrican->Visible()) << "the right column stays away while the menu leaves";
  Click(m->PushAfrican);
  EXPECT_TRUE(Opened.isEmpty());
  EXPECT_EQ(m->FoodTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(m->KeyboardTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(m->ColorTimer->Mode(), fw::Timer::Off);
  Advance(50 * 40);
  EXPECT_TRUE(Shown(AlphaAnimals::Current()));
  EXPECT_EQ(AlphaFood::Current(), nullptr);
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);
  // Ten seconds cover even the keyboard exit of 8000 ms, so any second exit that had started would
  // have opened its window by now.
  Advance(10000);
  EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(MenuTest, TwoJumpKeysDownOpenOnlyTheFirstBoard) {
  ProvideLessons({Lesson::Match3, Lesson::Match4});
  AlphaMenu* m = RevealedMenu();
  // Only the key's state is set; no key event is sent for it. A menu that opened a board for every
  // key found down would open Match4 as well.
  fw::Keyboard::SetDown(K::Keypad4, true);  // held down
  Key(m, K::Keypad3);
  EXPECT_EQ(Opened, QList<int>{int(Lesson::Match3)});
}

TEST_F(MenuTest, AnExitStartedDuringTheRevealStopsIt) {
  AlphaMenu* m = AlphaMenu::Show();
  Advance(50 + 90 * 3);
  Type(m, "a");
  // Ten more periods would take the reveal to tick 13, past the tick 8 by which all its buttons
  // are shown, so the hidden right column proves that it stopped.
  Advance(90 * 10);
  EXPECT_EQ(m->ButtonTimer->Mode(), fw::Timer::Off);
  for (const char* b : kRight) EXPECT_FALSE(Visible(m, b)) << b;
}

TEST_F(MenuTest, AReturnWithinTheClosingDelayFindsANewMenu) {
  AlphaMenu* m = RevealedMenu();
  Type(m, "k");
  Advance(100 * 80);
  KeyboardLetters* game = KeyboardLetters::Current();
  ASSERT_TRUE(Shown(game));
  Advance(300);
  Key(game, K::Escape);  // back within the menu's one-second close delay
  AlphaMenu* fresh = AlphaMenu::Current();
  ASSERT_TRUE(Shown(fresh));
  // The old menu is still open for another 700 ms and has run its keyboard exit, so a zero count
  // tells the two apart.
  EXPECT_EQ(fresh->KBT, 0) << "a new menu, not the one about to close";
  EXPECT_FALSE(fresh->Leaving);
  // Covers what is left of the old menu's second and the two seconds the game needs to close;
  // neither may take the new menu along.
  Advance(2000);
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current())) << "the child is never left with no window";
  EXPECT_EQ(AlphaMenu::Current(), fresh);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_TRUE(AlphaMenu::Current()->PushAnimals->Visible()) << "the new menu revealed its buttons";
}

TEST_F(MenuTest, HelpEscapeTitleAndQuit) {
  AlphaMenu* m = RevealedMenu();
  Click(m->PushHelp);
  EXPECT_EQ(m->PushHelp->Caption(), "For Emergency... call 911");
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  Click(m->CanvasApple);
  Key(m, K::Escape);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
  // The plus turns each lambda into a plain function pointer. Two lambdas have different types,
  // and the list needs a single one.
  for (auto quit : {+[](AlphaMenu* w) { fw::testing::Click(w->PushQuit); },
                    +[](AlphaMenu* w) { fw::testing::Click(w->LabelSpellingQuill); }}) {
    // Escape has already set the flag, so it is cleared before each way of quitting, or the check
    // would pass without the click.
    fw::testing::QuitRequestedFlag() = false;
    quit(m);
    EXPECT_TRUE(fw::testing::QuitRequestedFlag());
  }
}

TEST_F(MenuTest, TheBigAShowsTheRightColumnAgain) {
  AlphaMenu* m = RevealedMenu();
  // Hides the column directly, without starting an exit; a menu that is leaving would ignore the
  // click on A.
  m->HideRightButtons();
  Click(m->LabelA);
  for (const char* b : kRight) EXPECT_TRUE(Visible(m, b)) << b;
}
