// The telling-time race: opening, level, countdown, the choice of times, typed answers,
// judging, the wrong-answer pause, hint, reset prompt, the ends and the hand-over.
#include "numbrook/arithmetic/MathMenu.h"
#include "tests/money-time/MoneyTimeTest.h"

// Plays the telling-time race on the test clock: a test opens the window, runs the countdown to a
// first time whose draw it chooses, then types, clicks or lets time pass and reads the labels. The
// race keeps its state in the global MathModule (N1 the answer asked, OldN1 the index of the time
// drawn, KBoard 1 while an answer is taken), so tests set OldN1 to 0 before opening where a time
// left from an earlier race could shift the draw.
class TimeRace : public MoneyTimeTest {};

// Checks the window before any time has passed, so the countdown has not yet changed a label.
TEST_F(TimeRace, OpensFromItsDesign) {
  TellTimeWindow* w = OpenTime(1, "");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Telling Time");
  EXPECT_EQ(w->BackColor(), kRaceRed);
  EXPECT_EQ(w->LabelName->Text(), "");
  EXPECT_EQ(MathModule.CurrentModule, "Time");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 0");
  EXPECT_EQ(w->CanvasClock->BackdropName(), "RedClock");
  EXPECT_TRUE(w->CanvasClock->Visible());
  // These four come in later: Go and the answer during the countdown, the hint on H, and the reset
  // prompt after a stuck answer.
  for (const char* hidden : {"LabelGo", "LabelN3", "LabelHint", "LabelReset"})
    EXPECT_FALSE(w->Control<fw::Label>(hidden)->Visible()) << hidden;
  EXPECT_TRUE(w->LabelEnd->Visible());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(TimeRace, LevelRisesOneStepFromTheRaceJustPlayed) {
  // Opening reads the score left by the race before, then sets it to zero. Level 1 needs 100
  // points and level 2 needs 500. A score of 600 at level 1 still gives level 2, not 3, and level
  // 3 stays even after a score of 0.
  const struct {
    int level, previous, newLevel;
  } cases[] = {{1, 99, 1}, {1, 100, 2}, {1, 600, 2}, {2, 499, 2}, {2, 500, 3}, {3, 0, 3}};
  for (const auto& c : cases) {
    MathModule.TimeLevel = c.level;
    MathModule.StudentScore = c.previous;
    TellTimeWindow* w = TellTimeWindow::Show();
    EXPECT_EQ(MathModule.TimeLevel, c.newLevel) << c.level << " / " << c.previous;
    EXPECT_EQ(MathModule.StudentScore, 0);
    w->Close();
  }
}

TEST_F(TimeRace, MenuStartsAtLevelOneAndPlayAgainReopensTheRace) {
  MathModule.TimeLevel = 3;
  // The menu has to overwrite the 3 set above, whereas playing again keeps the level and applies
  // the score rule: 120 points at level 1 open level 2.
  MathMenu* menu = MathMenu::Show();
  Advance(8 * 120);  // the buttons come in one by one
  ClickOn(menu->PushTime);
  ASSERT_NE(TellTimeWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.TimeLevel, 1);
  // Closed here so that the window found after the push is a newly opened one.
  TellTimeWindow::Current()->Close();

  MathModule.StudentScore = 120;
  ScoreWindow* score = ScoreWindow::Show();
  MathModule.MathPage = 20;
  Advance(200);
  RaceScore(score).PushAgain->Push();
  ASSERT_NE(TellTimeWindow::Current(), nullptr);
  EXPECT_TRUE(TellTimeWindow::Current()->Visible());
  EXPECT_EQ(MathModule.TimeLevel, 2);
}

TEST_F(TimeRace, CountdownHidesTheClockAndPosesTheFirstTimeBeforeTheClockRuns) {
  MathModule.OldN1 = 0;
  TellTimeWindow* w = OpenTime(2);
  // The countdown ticks every 100 ms, so this is tick 4. The clock is already hidden, and the
  // level label starts at tick 5.
  Advance(400);
  EXPECT_FALSE(w->CanvasClock->Visible());
  Advance(100);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  ");
  Advance(1000);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  2");
  Advance(3900);  // tick 54
  EXPECT_TRUE(w->CanvasClock->Visible());
  EXPECT_EQ(w->LabelGo->Text(), "Go...");
  Advance(100);
  EXPECT_EQ(w->LabelLevel->TextColor(), kBlack);
  // The draw happens at tick 56, so it is scripted just before. Index 15 is the third of the half
  // hours, which start at 13: 3:30, answer 330.
  fw::testing::ScriptRandom({15});
  Advance(100);
  EXPECT_EQ(MathModule.N1, 330);
  EXPECT_EQ(MathModule.OldN1, 15);
  EXPECT_EQ(MathModule.OClock, "three thirty");
  EXPECT_EQ(w->CanvasClock->BackdropName(), "ThreeThirty");
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_TRUE(w->LabelN3->Visible());
  // Answers are already taken from tick 56, but the sixty seconds start at tick 65, so the first
  // full second after it shows 59.
  Advance(900);  // tick 65
  EXPECT_EQ(w->LabelGo->Text(), "");
  EXPECT_EQ(w->LabelTime->Text(), "");
  Advance(1000);
  EXPECT_EQ(w->LabelTime->Text(), "Time: 59");
  EXPECT_EQ(Sounds(), (QStringList{"Level", "Two", "Ready", "Set", "Go", "Click"}));
}

// No time comes twice in a row: a draw of the time before gives the next, after the
// level's last the first.
TEST_F(TimeRace, TheTimeBeforeIsNeverAskedAgain) {
  // The levels draw from the first 12, 24 and 48 times, and level 9 from all 48 like level 3. In
  // the row {1, 30, 30} both numbers lie beyond level 1's times: the result is 12, its last, and
  // not the wrap to 1, so the draw is held to the level's range before it is compared with the
  // time before.
  const struct {
    int level, before, draw, index, n1;
  } cases[] = {{1, 12, 12, 1, 1}, {2, 24, 24, 1, 1},    {3, 48, 48, 1, 1},   {3, 5, 5, 6, 6},
               {1, 0, 7, 7, 7},   {3, 25, 25, 26, 145}, {1, 30, 30, 12, 12}, {9, 47, 47, 48, 1245}};
  for (const auto& c : cases) {
    MathModule.OldN1 = c.before;
    TellTimeWindow* w = OpenTime(c.level);
    ToFirstTime(c.draw);
    EXPECT_EQ(MathModule.OldN1, c.index) << c.level << " / " << c.before << " / " << c.draw;
    EXPECT_EQ(MathModule.N1, c.n1) << c.level << " / " << c.before << " / " << c.draw;
    w->Close();
  }
}

TEST_F(TimeRace, DigitsBuildOnlyBeginningsOfTimes) {
  // A digit that makes no beginning of a time is dropped after one or three digits: 15 leaves 1,
  // 1034 leaves 103. After two digits it starts a new answer instead: 126 leaves 6. 114 stays, as
  // it begins 11:45. The h asks for a hint and leaves the answer alone.
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {{"0", ""},      {"15", "1"}, {"126", "6"}, {"132", "2"}, {"1034", "103"},
               {"114", "114"}, {"99", "9"}, {"4", "4"},   {"43", "43"}, {"1h", "1"}};
  TellTimeWindow* w = OpenTime(3);
  ToFirstTime(48);  // 12:45: nothing shorter than four digits is judged
  for (const auto& c : cases) {
    // Space clears what the row before left, so each row starts from an empty answer.
    Key(w, K::Space, " ");
    Type(w, c.keys);
    EXPECT_EQ(w->LabelN3->Text(), c.shown) << c.keys;
  }
}

TEST_F(TimeRace, ARightAnswerWritesTheTimeAndScoresByLevel) {
  // A whole hour scores its number at each level. Other times score a tenth of the answer at level
  // 2 and a fifth at level 3: 130 gives 13 or 26, 1245 gives 249. Level 1 writes the hour with
  // O'Clock, the others with a colon.
  const struct {
    int level, index;
    const char* keys;
    int points;
    const char* shown;
  } cases[] = {{1, 7, "7", 7, "7 O'Clock"}, {2, 3, "3", 3, "3:00"},     {2, 13, "130", 13, "1:30"},
               {3, 13, "130", 26, "1:30"},  {3, 25, "115", 23, "1:15"}, {3, 48, "1245", 249, "12:45"},
               {3, 12, "12", 12, "12:00"}};
  for (const auto& c : cases) {
    MathModule.OldN1 = 0;
    TellTimeWindow* w = OpenTime(c.level);
    ToFirstTime(c.index);
    Type(w, c.keys);
    EXPECT_EQ(MathModule.StudentScore, c.points) << c.level << " / " << c.keys;
    EXPECT_EQ(w->LabelScore->Text(), "Score: " + QString::number(c.points));
    EXPECT_EQ(w->LabelN3->Text(), c.shown);
    EXPECT_EQ(MathModule.KBoard, 0);
    // The next time is posed 100 ms after a right answer, so its draw is scripted before the clock
    // moves on.
    fw::testing::ScriptRandom({c.index == 1 ? 2 : 1});
    Advance(100);
    EXPECT_EQ(w->LabelN3->Text(), "");
    EXPECT_EQ(MathModule.KBoard, 1);
    w->Close();
  }
}

TEST_F(TimeRace, AWrongAnswerShowsTheRightOneForThreeSeconds) {
  for (const int level : {1, 2}) {
    MathModule.OldN1 = 0;
    TellTimeWindow* w = OpenTime(level);
    ToFirstTime(7);
    // 1 has as many digits as the answer 7, so it is judged wrong at once and does not wait for a
    // second digit.
    Type(w, "1");
    EXPECT_EQ(w->LabelN3->Text(), level == 1 ? "Try Seven O'Clock" : "Try 7");
    EXPECT_EQ(w->LabelN3->TextColor(), kYellow);
    EXPECT_EQ(w->BackColor(), kBlack);
    EXPECT_FALSE(w->CanvasClock->Visible());
    EXPECT_EQ(Sounds().last(), "Oops");
    EXPECT_EQ(MathModule.StudentScore, 0);
    Type(w, "7");  // the pause takes no answer
    EXPECT_EQ(MathModule.StudentScore, 0);
    Advance(3000);
    EXPECT_EQ(w->BackColor(), kRaceRed);
    EXPECT_TRUE(w->CanvasClock->Visible());
    EXPECT_EQ(w->LabelN3->Text(), "");
    EXPECT_EQ(w->LabelN3->TextColor(), kBlack);
    EXPECT_FALSE(w->LabelReset->Visible());
    EXPECT_EQ(MathModule.KBoard, 1);
    // The same question stands after the pause: no reset prompt follows from the wrong answer, and
    // 7 still earns its points.
    Advance(500);
    EXPECT_FALSE(w->LabelReset->Visible());
    Type(w, "7");
    EXPECT_EQ(MathModule.StudentScore, 7);
    w->Close();
  }
}

TEST_F(TimeRace, HintCostsTheAnswerEachTime) {
  MathModule.OldN1 = 0;
  TellTimeWindow* w = OpenTime(3);
  ToFirstTime(48);
  // A hint costs the answer's number: 1300 - 1245 leaves 55. The second would go below zero, so
  // the score stops at 0.
  MathModule.StudentScore = 1300;
  Key(w, K::H, "h");
  EXPECT_TRUE(w->LabelHint->Visible());
  EXPECT_EQ(w->LabelHint->Text(), "Try twelve forty-five");
  EXPECT_EQ(MathModule.StudentScore, 55);
  Key(w, K::H, "H");
  EXPECT_EQ(MathModule.StudentScore, 0);
  w->Close();

  w = OpenTime(1);
  ToFirstTime(5);
  Key(w, K::H, "h");
  EXPECT_EQ(w->LabelHint->Text(), "Five O'Clock");
}

// The score label follows the hint at once; between a right answer and the next time H
// takes nothing.
TEST_F(TimeRace, TheScoreLabelFollowsTheHint) {
  MathModule.OldN1 = 0;
  TellTimeWindow* w = OpenTime(1);
  ToFirstTime(10);
  Type(w, "10");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 10");
  // The right answer has closed the question and the next one comes 100 ms later, so this H must
  // neither show a hint nor cost points.
  Key(w, K::H, "h");
  EXPECT_FALSE(w->LabelHint->Visible());
  EXPECT_EQ(MathModule.StudentScore, 10);
  fw::testing::ScriptRandom({2});
  Advance(100);
  Key(w, K::H, "h");
  EXPECT_EQ(w->LabelHint->Text(), "Two O'Clock");
  // The new time is 2:00, so the hint takes 2 from the 10 points.
  EXPECT_EQ(MathModule.StudentScore, 8);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 8");
}

TEST_F(TimeRace, AnAnswerThatCannotBecomeRightBringsThePrompt) {
  MathModule.OldN1 = 0;
  TellTimeWindow* w = OpenTime(3);
  ToFirstTime(48);  // 1245
  // 130 begins no spelling of 1245 but is a digit short of it, so it is not judged wrong. The
  // question stays open and the prompt comes after three seconds. The further 0 is dropped,
  // because no time begins with 1300.
  Type(w, "130");
  EXPECT_EQ(w->LabelN3->Text(), "130");
  EXPECT_EQ(MathModule.KBoard, 1);
  Type(w, "0");
  EXPECT_EQ(w->LabelN3->Text(), "130");
  Advance(2999);
  EXPECT_FALSE(w->LabelReset->Visible());
  Advance(1);
  EXPECT_TRUE(w->LabelReset->Visible());
  ClickOn(w->LabelReset);  // does nothing
  EXPECT_FALSE(fw::Application::QuitRequested());
  Key(w, K::Space, " ");
  EXPECT_EQ(w->LabelN3->Text(), "");
  EXPECT_FALSE(w->LabelReset->Visible());
  Type(w, "1245");
  EXPECT_EQ(MathModule.StudentScore, 249);
}

TEST_F(TimeRace, TheEndsHandOverAfterTwoSeconds) {
  // The three ends leave different labels: running out of time keeps Time: 0 and the end label,
  // while the end label and Escape hide both. The score turns yellow for those two, the name for
  // Escape alone.
  const struct {
    const char* how;
    bool timeShown, nameYellow, scoreYellow;
  } cases[] = {{"clock", true, false, false}, {"label", false, false, true}, {"escape", false, true, true}};
  for (const auto& c : cases) {
    MathModule.OldN1 = 0;
    TellTimeWindow* w = OpenTime(1);
    ToFirstTime(4);
    Type(w, "4");
    const QString how = c.how;
    // 900 ms bring the countdown from the first time to tick 65, where the sixty seconds begin.
    if (how == "clock") Advance(900 + 60 * 1000);
    if (how == "label") ClickOn(w->LabelEnd);
    if (how == "escape") Key(w, K::Escape);
    EXPECT_EQ(MathModule.KBoard, 0) << c.how;
    EXPECT_FALSE(w->LabelN3->Visible()) << c.how;
    EXPECT_EQ(w->LabelTime->Visible(), c.timeShown) << c.how;
    if (how == "clock") {
      EXPECT_EQ(w->LabelTime->Text(), "Time: 0");
    }
    EXPECT_EQ(w->LabelName->TextColor(), c.nameYellow ? kYellow : kBlack) << c.how;
    EXPECT_EQ(w->LabelScore->TextColor(), c.scoreYellow ? kYellow : kBlack) << c.how;
    EXPECT_EQ(w->LabelEnd->Visible(), how == "clock") << c.how;
    EXPECT_EQ(MathModule.StudentScore, 4);
    // The score window must open at exactly 2000 ms. The race window closes after it, within the
    // next 100 ms.
    Advance(1999);
    EXPECT_EQ(ScoreWindow::Current(), nullptr) << c.how;
    Advance(1);
    ASSERT_NE(ScoreWindow::Current(), nullptr) << c.how;
    EXPECT_EQ(MathModule.MathPage, 20);
    Advance(100);
    EXPECT_EQ(TellTimeWindow::Current(), nullptr) << c.how;
    ScoreWindow::Current()->Close();
  }
}

// A right answer just before the end asks for no further time after it, and keys in the
// two seconds before the score window take nothing.
TEST_F(TimeRace, NothingCountsAfterTheEnd) {
  MathModule.OldN1 = 0;
  TellTimeWindow* w = OpenTime(1);
  ToFirstTime(4);
  Type(w, "4");
  // No time passes between the answer and Escape, so the next time is still due when the race
  // ends. N1 staying 4 after 500 ms shows it was not posed.
  Key(w, K::Escape);
  Advance(500);
  EXPECT_EQ(MathModule.N1, 4);
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_FALSE(w->LabelEnd->Visible());
  Key(w, K::H, "h");
  Type(w, "5");
  EXPECT_EQ(MathModule.StudentScore, 4);
  // The 5 typed after the end must not start the wait for the reset prompt either.
  EXPECT_EQ(w->ResetTimer->Mode(), fw::Timer::Off);
  Advance(1500);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.KBoard, 0);
}

TEST_F(TimeRace, TitleLabelsQuit) {
  TellTimeWindow* w = OpenTime(1);
  // The clock is clicked first, since a quit asked for by the title label would hide one asked for
  // by the clock.
  ClickOn(w->CanvasClock);
  EXPECT_FALSE(fw::Application::QuitRequested());
  ClickOn(w->LabelMath);
  EXPECT_TRUE(fw::Application::QuitRequested());
}

// A hint is read by a child: the time in words with spaces, never a joined-up resource name.
TEST_F(TimeRace, HintsWriteTheTimeInWords) {
  // Level 1 hints give the hour with O'Clock and no Try. The higher levels put Try before the
  // time's name, which for a whole hour is the bare number word, as in Try Seven.
  const struct {
    int level, draw;
    const char* hint;
  } cases[] = {
      {2, 15, "Try three thirty"},     {2, 24, "Try twelve thirty"}, {3, 25, "Try one fifteen"},
      {3, 38, "Try seven forty-five"}, {3, 7, "Try Seven"},          {1, 11, "Eleven O'Clock"},
  };
  for (const auto& c : cases) {
    MathModule.OldN1 = 0;
    TellTimeWindow* w = OpenTime(c.level);
    ToFirstTime(c.draw);
    Key(w, K::H, "h");
    EXPECT_EQ(w->LabelHint->Text(), c.hint) << c.level << "/" << c.draw;
    w->Close();
  }
}
