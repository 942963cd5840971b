// The keyboard-letters game: zoom, spins, typed letters, the row and the finish.
#include "LetterfenTest.h"

namespace K = fw::Keys;

namespace {
// Plays the keyboard-letters game on a test clock and checks its labels, sounds and timers against
// exact times. Time moves only when a test asks for it, so the order matters: the zoom must run
// out before a spin starts, and a typed letter is judged against the CurrentLetter that the spin
// has reached. The later tests follow the hand-over to the menu, during which the game's window
// stays open and its timers run on for a while. Where one test opens the game more than once,
// fw::testing::Reset separates the rounds.
class KeyboardTest : public LetterfenTest {
 protected:
  KeyboardLetters* Open() { return KeyboardLetters::Show(); }
  // Runs until the current spin stops by itself.
  void UntilStopped(KeyboardLetters* w) {
    // The cap of 200 steps of 50 ms gives up after 10 seconds, so a spin that never stops fails
    // the caller's next check instead of hanging. A timer that is already Off ends the loop at
    // once, so the spin must be running before the call.
    for (int i = 0; i < 200 && w->SpinTimer->Mode() != fw::Timer::Off; ++i) Advance(50);
  }
  int RowShown(KeyboardLetters* w) const {
    int n = 0;
    for (fw::Label* l : w->Row) n += l->Visible();
    return n;
  }
};
}  // namespace

TEST_F(KeyboardTest, OpensWithTheBigXAndAHiddenRow) {
  KeyboardLetters* w = Open();
  EXPECT_EQ(w->Title(), "Letterfen - Letters of the Keyboard");
  EXPECT_EQ(w->Left(), 4);
  EXPECT_EQ(w->Top(), 40);
  // The window gives up its own offset: 1024 - 4 = 1020 wide, and in height also the menu bar.
  EXPECT_EQ(w->Width(), 1024 - 4);
  EXPECT_EQ(w->Height(), 768 - 40 - w->MenuBarHeight());
  EXPECT_EQ(w->LabelX->Text(), "X");
  EXPECT_EQ(RowShown(w), 0);
  EXPECT_FALSE(w->LabelClick->Visible());
  EXPECT_EQ(w->Row[9]->Left(), 290);   // J
  EXPECT_EQ(w->Row[25]->Left(), 765);  // Z
  EXPECT_EQ(w->XTimer->Mode(), fw::Timer::Multiple);
}

TEST_F(KeyboardTest, TheZoomGrowsTheLetterWithThreeClicksThenTheSpinStopsOnA) {
  KeyboardLetters* w = Open();
  Advance(50 * 6);
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelX)->font().pixelSize(), 115);
  EXPECT_EQ(w->LabelX->Top(), 150);
  EXPECT_EQ(w->LabelX->Left(), 255);
  EXPECT_TRUE(Sounds().isEmpty());
  // From 300 to 600 ms the font grows by 35 pixels while the label moves 35 left and 25 up, so the
  // letter spreads both ways instead of only right and down.
  Advance(50 * 6);
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelX)->font().pixelSize(), 150);
  EXPECT_EQ(w->LabelX->Top(), 125);
  EXPECT_EQ(w->LabelX->Left(), 220);
  EXPECT_EQ(SoundCount("Click"), 3);
  Advance(50 * 8);
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Multiple) << "the first spin starts a second after opening";
  // Each spin tick is 50 ms and the first one shows A, so tick 26 shows Z. The spin must still be
  // running there: only tick 27 comes round to A and stops.
  Advance(50 * 26);
  EXPECT_EQ(w->LabelX->Text(), "Z");
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Multiple);
  Advance(50);
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(w->CurrentLetter, "A");
  EXPECT_EQ(w->LabelX->Text(), "A");
  EXPECT_EQ(Sounds().mid(Sounds().size() - 2), (QStringList{"Click", "PressKey"}));
}

TEST_F(KeyboardTest, AChildTypesTheWholeRowAndTheGameReturnsToTheMenu) {
  KeyboardLetters* w = Open();
  // Lets the zoom finish and the first spin begin. Without it UntilStopped would find the timer
  // Off and return before any letter was chosen.
  Advance(1000);
  for (int i = 0; i < 26; ++i) {
    UntilStopped(w);
    const QString letter = alpha::kLetters.mid(i, 1);
    ASSERT_EQ(w->CurrentLetter, letter) << "each spin stops one letter further on";
    // Letters at even places are typed in capitals and the others in lower case (A, b, C, d), so
    // one pass proves that both are accepted.
    Type(w, i % 2 ? letter.toLower() : letter);
    EXPECT_TRUE(w->Row[i]->Visible()) << letter.toStdString();
    EXPECT_EQ(RowShown(w), i + 1);
    EXPECT_EQ(w->LabelClick->Visible(), i >= 2) << "the way back appears with C";
    // Z is followed by the finish and not by another spin, so no time may pass here: the checks
    // after the loop count from the moment Z is typed.
    if (i < 25) {
      Advance(300);
      EXPECT_EQ(Sounds().last(), letter) << "the letter is said";
      Advance(1200);
    }
  }
  EXPECT_EQ(Sounds().last(), "Chimes");
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Off) << "no spin after Z";
  Advance(1000);
  EXPECT_EQ(Sounds().last(), "YouDidIt");
  Advance(1000);
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  Advance(1000);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  // The menu is up 3000 ms after Z, and the game closes 2000 ms after that. Stopping one
  // millisecond short pins the close to exactly 5000 ms.
  Advance(1999);
  EXPECT_NE(KeyboardLetters::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(KeyboardTest, WrongLettersAndOtherKeysChangeNothing) {
  KeyboardLetters* w = Open();
  Advance(1000 + 27 * 50);
  ASSERT_EQ(w->CurrentLetter, "A");
  // The zoom and the spin have clicked already; with an empty log the counts below belong to the
  // typed keys alone, 2 for the wrong letter and 1 each for the other two.
  fw::testing::SoundLog().clear();
  Type(w, "b");
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"})) << "a wrong letter clicks twice";
  Type(w, "5");
  Key(w, K::Left);
  EXPECT_EQ(Sounds().size(), 4) << "other keys click once";
  EXPECT_EQ(RowShown(w), 0);
  EXPECT_EQ(w->LabelX->Text(), "A");
  EXPECT_EQ(w->NextTimer->Mode(), fw::Timer::Off);
}

TEST_F(KeyboardTest, ALetterDuringTheZoomIsWrong) {
  KeyboardLetters* w = Open();
  Advance(200);
  Type(w, "x");
  EXPECT_EQ(RowShown(w), 0);
  // The zoom makes no sound in its first 300 ms, so both clicks come from the wrong key, even
  // though X is the letter on the screen.
  EXPECT_EQ(SoundCount("Click"), 2);
}

TEST_F(KeyboardTest, SpaceStopsASpinOnTheLetterShown) {
  KeyboardLetters* w = Open();
  Advance(1000 + 5 * 50);
  EXPECT_EQ(w->CurrentLetter, "E");
  fw::testing::SoundLog().clear();
  Key(w, K::Space, " ");
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Off);
  // The 22 ticks left of this spin would take 1100 ms, so 2000 ms is long enough to show that it
  // does not resume.
  Advance(2000);
  EXPECT_EQ(w->LabelX->Text(), "E");
  Type(w, "e");
  EXPECT_TRUE(w->Row[4]->Visible());
}

TEST_F(KeyboardTest, ZCaughtEarlyCountsButDoesNotEndTheGame) {
  KeyboardLetters* w = Open();
  Advance(1000 + 26 * 50);  // the first spin shows Z on its 26th tick
  ASSERT_EQ(w->CurrentLetter, "Z");
  Type(w, "z");
  EXPECT_TRUE(w->Row[25]->Visible());
  EXPECT_EQ(w->FinishTimer->Mode(), fw::Timer::Off);
  EXPECT_FALSE(Sounds().contains("Chimes"));
  EXPECT_EQ(w->NextTimer->Mode(), fw::Timer::Single) << "it goes on like any right letter";
  // A finished game would have closed 5000 ms after its last letter, so a finish started by
  // mistake would show by now.
  Advance(5000);
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  EXPECT_TRUE(Shown(KeyboardLetters::Current()));
}

TEST_F(KeyboardTest, EscapeAndTheMenuLabelReturnToTheMenu) {
  KeyboardLetters* w = Open();
  Advance(1500);
  Key(w, K::Escape);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(w->SpinTimer->Mode(), fw::Timer::Multiple) << "the game runs on until the window closes";
  Advance(2000);
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);

  fw::testing::Reset();
  w = Open();
  // The label normally appears only with C; showing it by hand saves playing three letters.
  w->LabelClick->SetVisible(true);
  Click(w->LabelClick);
  EXPECT_EQ(Sounds(), QStringList{}) << "no sound";
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(w->PageTimer->Mode(), fw::Timer::Single);
}

TEST_F(KeyboardTest, TheTitleQuits) {
  KeyboardLetters* w = Open();
  Click(w->LabelSpellingQuill);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

TEST_F(KeyboardTest, AfterEscapeTheClosingGameLeavesTheKeyboardToTheMenu) {
  KeyboardLetters* w = Open();
  Advance(1100);  // spinning: every tick takes the focus
  ASSERT_EQ(w->SpinTimer->Mode(), fw::Timer::Multiple);
  Key(w, K::Escape);
  AlphaMenu* m = AlphaMenu::Current();
  // Ten spin ticks pass here, well inside the two seconds before the game closes, so the menu
  // keeps the focus against a game that is still ticking.
  Advance(500);
  EXPECT_TRUE(m->isActiveWindow());
  EXPECT_FALSE(w->isActiveWindow());
}

TEST_F(KeyboardTest, OtherDisplayModesPlaceTheWindowsByTheirDesignSize) {
  // The program always runs in mode 2; the rule for the others still holds.
  const struct {
    // The screen size and the size expected on it. On the 800 by 600 screen the height is 600 - 19
    // = 581, because the menu bar takes its share first.
    int mode, sw, sh;
    int left, top, width, height;  // -1: the design place, not asserted
  } cases[] = {// Offsets that would put the window off the screen are brought back onto it; on a
               // screen too small for the content below the 19-pixel menu bar it gives up its foot.
               // Any other mode keeps the design size where the screen holds it (every window is
               // kept on the screen).
               {1, 1024, 768, 0, 0, 800, 600},
               {1, 1280, 1024, 24, 58, 800, 600},
               {1, 800, 600, 0, 0, 800, 581},
               {3, 1280, 1024, -1, -1, 1088, 793}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    fw::testing::SetScreenSize(c.sw, c.sh);
    // The mode is kept in the shared F7Module, not in the window, so it has to be set before Open
    // places the window.
    F7Module.ScreenStatus = c.mode;
    KeyboardLetters* w = Open();
    if (c.left != -1) {
      EXPECT_EQ(w->Left(), c.left) << c.mode << " " << c.sw;
      EXPECT_EQ(w->Top(), c.top) << c.mode << " " << c.sw;
    }
    EXPECT_EQ(w->Width(), c.width);
    EXPECT_EQ(w->Height(), c.height);
    EXPECT_EQ(w->XTimer->Mode(), fw::Timer::Multiple);
  }
}

TEST_F(KeyboardTest, EscapeHeldOrPressedTwiceQuicklyGoesBackToTheMenuAndNoFurther) {
  // Held: the repeats reach the menu, whose own Escape quits.
  KeyboardLetters* w = Open();
  Advance(1500);
  // Three seconds outlast the game's two-second closing delay, so the key is still repeating when
  // only the menu is left.
  fw::testing::HoldKey(w, K::Escape, 3000);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(KeyboardLetters::Current(), nullptr);

  // Twice quickly: the second press comes while the game is still handing over.
  fw::testing::Reset();
  w = Open();
  Advance(1500);
  Key(w, K::Escape);
  Advance(200);
  Key(AlphaMenu::Current(), K::Escape);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  // Once the game has gone, the menu's Escape quits as it always does.
  Advance(2000);
  Key(AlphaMenu::Current(), K::Escape);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}
