// What the subtraction, division and multiplication races do differently from the addition
// race, and what the four share: the three ways a race ends, the hand-over and the pictures.
#include "numbrook/arithmetic/HandOvers.h"
#include "tests/support/TextFit.h"
#include "tests/races/RaceTest.h"

namespace K = fw::Keys;

// Plays the four arithmetic races on a virtual clock and checks where their rules differ: how each
// ends, how it scores and words its problems, and how its level moves. Most tests open a window,
// run the countdown to a problem made from scripted draws, then press keys and read the labels.
// The level, score and operands live in the shared MathModule, so a test can overwrite them in
// mid-race, and the opening rules read what was left there. Draws must be scripted before the
// timer step that uses them, and a wrong answer's pause must run out before the next key counts.
class RaceRules : public RaceTest {
 protected:
  // Puts a race at a level after its opening (whose rule may move the level it was given).
  void Relevel(RaceWindow* w, int level) {
    // Setting the level does not move the range the operands are drawn from; the race's highLow
    // member has to run after it, or the next problem would still be drawn for the opening level.
    w->Level() = level;
    (MathModule.*(RulesOf(w).highLow))();
  }
};

// ---- The three ways a race ends, per race ----------------------------------------------

namespace {
// Clock lets the time run out, Escape presses the key, and EndLabel clicks the label offered for
// ending the race.
enum class How { Clock, Escape, EndLabel };
// One row holds a race, a way to end it, and what its window must then show. The text in time is
// compared only when timeShown is true, and a false colour flag means any colour but yellow.
struct EndCase {
  int race;  // 0 add, 1 subtract, 2 divide, 3 multiply
  How how;
  bool timeShown;
  QString time;  // text of LabelTime when shown
  bool nameYellow, scoreYellow, endShown;
};
}  // namespace

// Each race's heading is read whole: the logo is not cut by its canvas, and the race's title
// keeps clear of the logo and of the level beside it.
TEST_F(RaceRules, LogoAndTitlesKeepClearOfEachOther) {
  for (int race = 0; race < 4; ++race) {
    RaceWindow* w = nullptr;
    switch (race) {
      case 0:
        w = OpenRace<AddWindow>();
        break;
      case 1:
        w = OpenRace<SubtractWindow>();
        break;
      case 2:
        w = OpenRace<DivideWindow>();
        break;
      default:
        w = OpenRace<TimesWindow>();
        break;
    }
    const std::string what = w->Title().toStdString();
    // The logo's natural picture size is the measure here: a canvas smaller than that in either
    // direction would cut it.
    const QSize logo = w->LabelMath->BackdropPicture().Image().size();
    EXPECT_GE(w->LabelMath->Width(), logo.width()) << what;
    EXPECT_GE(w->LabelMath->Height(), logo.height()) << what;
    const QRect logoBox = textfit::InWindow(w->LabelMath);
    const QRect title = textfit::DrawnText(w->LabelModule);
    EXPECT_TRUE(textfit::ShowsWhole(w->LabelModule)) << what;
    // The logo's box is widened by 6 pixels on its right side only, so a title starting inside
    // that gap fails as well as one that overlaps the logo.
    EXPECT_FALSE(title.intersects(logoBox.adjusted(0, 0, 6, 0))) << what << ": the title touches the logo";
    // The addition race opens with an empty level label, which would overlap nothing, so a
    // two-digit level is written in to give the check a real width.
    w->LabelLevel->SetText("Level 16");
    EXPECT_FALSE(title.intersects(textfit::DrawnText(w->LabelLevel))) << what;
    w->Close();
  }
}

TEST_F(RaceRules, EachRaceEndsItsOwnWay) {
  const EndCase cases[] = {
      {0, How::Clock, false, "", true, true, true},
      {0, How::Escape, false, "", true, true, true},
      {0, How::EndLabel, true, "Score: 4", false, false, true},
      {1, How::Clock, true, "Time: 0", false, false, false},
      {1, How::Escape, true, "Score: 4", false, false, true},
      {1, How::EndLabel, true, "Score: 4", false, false, false},
      {2, How::Clock, true, "Score: 4", false, false, true},
      {2, How::Escape, true, "Score: 4", false, false, true},
      {2, How::EndLabel, true, "Score: 4", false, false, false},
      {3, How::Clock, true, "Time: 0", false, false, true},
      {3, How::Escape, false, "", true, true, false},
      {3, How::EndLabel, false, "", false, true, false},
  };
  // Indexed by the race number of EndCase. Division is race 2 but page 4, and multiplication is
  // race 3 but page 3, so the last two are not in rising order.
  const int pages[] = {1, 2, 4, 3};
  for (const EndCase& c : cases) {
    RaceWindow* w = nullptr;
    switch (c.race) {
      case 0:
        w = OpenRace<AddWindow>();
        break;
      case 1:
        w = OpenRace<SubtractWindow>();
        break;
      case 2:
        w = OpenRace<DivideWindow>();
        break;
      default:
        w = OpenRace<TimesWindow>();
        break;
    }
    const QString what = QString("race %1 way %2").arg(c.race).arg(int(c.how));
    // An answer of 0 would matter because a non-digit key is judged as 0: Escape itself could then
    // earn a point and spoil the expected score of 4.
    ToFirstProblem(w, {2, 1});  // no race's answer is 0
    MathModule.StudentScore = 4;
    // The clock starts some ticks after the first problem, 810 ms in the addition race, and the
    // extra 2000 ms covers that. There the race ends about 1190 ms before this step finishes,
    // still within the 2000 ms it waits before handing over.
    if (c.how == How::Clock) Advance(60 * w->TimeTimer->Period() + 2000);
    if (c.how == How::Escape) Key(w, K::Escape);
    if (c.how == How::EndLabel) ClickOn(w->LabelEnd);
    ASSERT_TRUE(w->Ended()) << what.toStdString();
    EXPECT_EQ(w->LabelTime->Visible(), c.timeShown) << what.toStdString();
    if (c.timeShown) {
      EXPECT_EQ(w->LabelTime->Text(), c.time) << what.toStdString();
    }
    EXPECT_EQ(w->LabelName->TextColor() == kYellow, c.nameYellow) << what.toStdString();
    EXPECT_EQ(w->LabelScore->TextColor() == kYellow, c.scoreYellow) << what.toStdString();
    EXPECT_EQ(w->LabelEnd->Visible(), c.endShown) << what.toStdString();
    for (fw::Label* l : {w->LabelN1, w->LabelN2, w->LabelN3, w->LabelX})
      EXPECT_FALSE(l->Visible()) << what.toStdString();
    // A timer left running could pose a problem, reopen one after a pause or tick the clock in a
    // race that is over.
    for (fw::Timer* t : {w->StartTimer, w->NextTimer, w->OopsTimer, w->TimeTimer})
      EXPECT_EQ(t->Mode(), fw::Timer::Off) << what.toStdString();
    // The score only changes by keys; none is taken now.
    Type(w, "123h");
    EXPECT_EQ(MathModule.StudentScore, 4) << what.toStdString();
    Advance(2000);
    ASSERT_NE(ScoreWindow::Current(), nullptr) << what.toStdString();
    EXPECT_EQ(MathModule.MathPage, pages[c.race]) << what.toStdString();
    // Gives the score window time for its start step and its store before it is closed and the
    // next row opens a race.
    Advance(200);
    ScoreWindow::Current()->Close();
    Advance(1);
  }
}

// ---- Subtraction -----------------------------------------------------------------------

TEST_F(RaceRules, SubtractionPosesMinuendOverSubtrahend) {
  SubtractWindow* w = OpenRace<SubtractWindow>(4);  // 3 to 8
  EXPECT_EQ(w->Title(), "Subtraction");
  EXPECT_EQ(MathModule.CurrentModule, "Subtraction");
  EXPECT_EQ(w->LabelScore->Text(), "Current Score: 0");
  // At level 4 the clock still ticks once a second; the addition race would already be slower, as
  // it gains 20 ms a level.
  EXPECT_EQ(w->TimeTimer->Period(), 1000);
  ToFirstProblem(w, {3, 7});  // the smaller first: the minuend is the second plus 3
  EXPECT_EQ(w->LabelN3->Text(), "10");
  EXPECT_EQ(w->LabelN2->Text(), "7");
  EXPECT_EQ(w->LabelX->Text(), "-");
  // N1 holds the answer, not an operand on show: 3 + 7 = 10 is posed as 10 - 7, so 3 is what must
  // be typed.
  EXPECT_EQ(MathModule.N1, 3);
  EXPECT_EQ(w->LabelN3->Top(), 165);  // the minuend sits on top
  EXPECT_EQ(w->LabelN1->Top(), 275);  // the answer under the bar
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end race 1");
}

// A right answer to 12 - 7 earns the minuend 12, not the difference 5, and the wrong 4 then takes
// one point, leaving 11. The addition race charges the sum plus 2 instead.
TEST_F(RaceRules, SubtractionScoresTheMinuendAndChargesOnePointForAMistake) {
  SubtractWindow* w = OpenRace<SubtractWindow>(7);  // 4 to 12
  ToFirstProblem(w, {12, 7});
  Type(w, "5");
  EXPECT_EQ(MathModule.StudentScore, 12);
  NextProblem(w, {12, 7});
  Type(w, "4");
  EXPECT_EQ(MathModule.StudentScore, 11);
  EXPECT_EQ(w->LabelN1->Text(), "12 - 7 = 5");
  // Keys are ignored during the pause after a mistake, so the hint is asked for only once its 3500
  // ms have passed.
  Advance(3500);
  MathModule.StudentScore = 5;
  Type(w, "h");
  EXPECT_EQ(w->LabelHint->Text(), "12 - 7 = 5");
  EXPECT_EQ(MathModule.StudentScore, 0);
  // Equal draws: the answer 0 is right at any non-digit key.
  Type(w, "5");  // right
  // The right 5 has lifted the score from 0 to 12. Here 6 - 6 = 0 earns a single point rather than
  // the minuend 6, which gives 13.
  NextProblem(w, {6, 6});
  Type(w, "q");
  EXPECT_EQ(w->LabelN1->Text(), "0");
  EXPECT_EQ(MathModule.StudentScore, 13);
}

// In the addition race the same keys jump straight to level 10. Here 8 goes to 9, then 10, and the
// third press changes nothing.
TEST_F(RaceRules, SubtractionPlusKeysClimbOneLevelAtATimeToTen) {
  SubtractWindow* w = OpenRace<SubtractWindow>(8);
  Key(w, K::Equal);
  EXPECT_EQ(MathModule.SLevel, 9);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 9");
  Key(w, K::KeypadPlus);
  Key(w, K::KeypadPlus);
  EXPECT_EQ(MathModule.SLevel, 10);
  ToFirstProblem(w, {9, 9});
  MathModule.StudentScore = 30;
  // Level 15 is beyond what the plus keys reach, so this shows that j also brings a level down.
  // The range must follow it at once, to 5 to 18.
  MathModule.SLevel = 15;
  Type(w, "j");
  EXPECT_EQ(MathModule.SLevel, 10);
  EXPECT_EQ(MathModule.LowNumber, 5);
  EXPECT_EQ(MathModule.HighNumber, 18);
}

TEST_F(RaceRules, SubtractionLogoTakesNoClick) {
  SubtractWindow* w = OpenRace<SubtractWindow>();
  // The flag is cleared first so that only this click can set it. In the addition race a click on
  // the logo does quit.
  fw::testing::QuitRequestedFlag() = false;
  ClickOn(w->LabelMath);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
}

// ---- Division --------------------------------------------------------------------------

TEST_F(RaceRules, DivisionPosesExactDivisions) {
  DivideWindow* w = OpenRace<DivideWindow>();
  Relevel(w, 10);  // divisor 3 to 12
  EXPECT_EQ(w->Title(), "Division");
  ToFirstProblem(w, {11, 12});  // quotient 12, divisor 12
  EXPECT_EQ(w->LabelN3->Text(), "144");
  EXPECT_EQ(w->LabelN2->Text(), "12");
  EXPECT_EQ(w->LabelX->Text(), QString::fromUtf8("÷"));
  EXPECT_EQ(w->LabelX->Left(), 240);
  // The first digit of a two-digit answer only waits, so the score must stay 0 until the 2
  // completes 12. The reward is then the dividend, 144.
  Type(w, "1");
  EXPECT_EQ(MathModule.StudentScore, 0);
  Type(w, "2");
  EXPECT_EQ(MathModule.StudentScore, 144);
  NextProblem(w, {11, 12});
  // A mistake costs the dividend plus 2: 144 - 146 = -2, so the score may fall below zero. A hint,
  // further down, stops at 0.
  Type(w, "13");
  EXPECT_EQ(MathModule.StudentScore, -2);
  EXPECT_EQ(w->LabelN1->Text(), QString::fromUtf8("144 ÷ 12 = 12"));
  Advance(3500);
  MathModule.StudentScore = 100;
  Type(w, "h");
  EXPECT_EQ(w->LabelHint->Text(), QString::fromUtf8("144 ÷ 12 = 12"));
  EXPECT_EQ(MathModule.StudentScore, 0);
}

TEST_F(RaceRules, DivisionLevelOneAsksSmallQuotientsOfSmallDivisors) {
  DivideWindow* w = OpenRace<DivideWindow>(1);
  ToFirstProblem(w, {0, 0});
  // The two scripted zeros end up as quotient 2 and divisor 1, so the dividend shown is 2 x 1 = 2.
  EXPECT_EQ(MathModule.N1, 2);  // the quotient's range is moved up by one
  EXPECT_EQ(MathModule.N2, 1);  // never a divisor of 0
  EXPECT_EQ(w->LabelN3->Text(), "2");
  // Division shows no end label with its problems: only the design's.
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end race 1");
}

TEST_F(RaceRules, DivisionZeroKeyNeedsAJudgedZeroOnAnEmptyLine) {
  DivideWindow* w = OpenRace<DivideWindow>(10);
  ToFirstProblem(w, {9, 5});  // 50 / 5 = 10
  Type(w, "10");
  EXPECT_EQ(MathModule.StudentScore, 50);
  NextProblem(w, {9, 5});
  Type(w, "0");  // after a right answer the last judged value is 10: the key adds nothing
  EXPECT_EQ(w->LabelN1->Text(), "");
  Type(w, "x0");  // a judged empty line reads 0: now "0" is taken
  EXPECT_EQ(w->LabelN1->Text(), "0");
  Type(w, "1");
  EXPECT_EQ(w->LabelN1->Text(), QString::fromUtf8("50 ÷ 5 = 10"));
}

// The two minus keys stop at different levels, the keypad's at 4 and the main one at 3. The plus
// key stops at 16, and J goes to level 7 where the other races go to 10.
TEST_F(RaceRules, DivisionKeysHaveTheirOwnFloorsAndJumpToSeven) {
  DivideWindow* w = OpenRace<DivideWindow>();
  Relevel(w, 4);
  Key(w, K::KeypadMinus);
  EXPECT_EQ(MathModule.DLevel, 4);
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.DLevel, 3);
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.DLevel, 3);
  MathModule.DLevel = 15;
  Key(w, K::Equal);
  Key(w, K::Equal);
  EXPECT_EQ(MathModule.DLevel, 16);
  ToFirstProblem(w, {5, 5});
  MathModule.StudentScore = 12;
  Type(w, "J");
  EXPECT_EQ(MathModule.DLevel, 7);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 7");
  EXPECT_EQ(MathModule.LowNumber, 3);
  EXPECT_EQ(MathModule.HighNumber, 9);
}

TEST_F(RaceRules, DivisionLevelMovesBothWaysFromThePreviousRace) {
  // The window is shown directly because OpenRace would set the score to 0, and the opening rule
  // reads the score left by the race before. With 1700 points, level 14 drops to 12.
  MathModule.DLevel = 14;
  MathModule.StudentScore = 1700;
  DivideWindow* w = DivideWindow::Show();
  EXPECT_EQ(MathModule.DLevel, 12);
  EXPECT_EQ(w->TimeTimer->Period(), 1000);
}

// ---- Multiplication --------------------------------------------------------------------

TEST_F(RaceRules, MultiplicationLevelRuleAndClock) {
  // Rows that start below level 4 move by the previous score: level 1 with 100 goes to 2, level 2
  // with 300 to 4. The others move one step at most, by the sign of the improvement, so 11 with 3
  // gives 12. From new level 4 to 12 the rows fit a period of 970 + 5 x level, as 9 gives 1015;
  // level 3 and below keep 990, and level 31 keeps 1030.
  struct Case {
    int level, previous, improvement;
    int newLevel, period;
    QString periodText;
  } cases[] = {
      {1, 0, 0, 1, 990, "Period"},   {1, 99, 0, 1, 990, "Period"},  {1, 100, 0, 2, 990, "Period"},
      {3, 299, 0, 3, 990, "Period"}, {2, 300, 0, 4, 990, "Period"}, {4, 0, 0, 4, 990, "990"},
      {4, 0, -5, 3, 990, "990"},     {7, 0, 1, 8, 1010, "1010"},    {8, 0, 1, 9, 1015, "1015"},
      {10, 0, 1, 11, 1025, "1025"},  {11, 0, 3, 12, 1030, "1030"},  {30, 0, 9, 31, 1030, "1030"},
  };
  for (const Case& c : cases) {
    MathModule.MLevel = c.level;
    MathModule.PreviousScore = c.previous;
    MathModule.Improvement = c.improvement;
    MathModule.StudentScore = 777;  // not read by this rule
    TimesWindow* w = TimesWindow::Show();
    const QString what = QString("%1/%2/%3").arg(c.level).arg(c.previous).arg(c.improvement);
    EXPECT_EQ(MathModule.MLevel, c.newLevel) << what.toStdString();
    EXPECT_EQ(w->TimeTimer->Period(), c.period) << what.toStdString();
    // The text depends on the level before the move: 2 rising to 4 still reads "Period", while 4
    // falling to 3 reads "990".
    EXPECT_EQ(w->LabelPeriod->Text(), c.periodText) << what.toStdString();
    EXPECT_EQ(MathModule.StudentScore, 0);
    EXPECT_EQ(MathModule.CurrentModule, "Multipilcation");
    w->Close();
  }
}

TEST_F(RaceRules, MultiplicationCountsDownSlowerAndAvoidsRepeats) {
  TimesWindow* w = OpenRace<TimesWindow>(1);  // 0 to 3
  EXPECT_EQ(w->Title(), "Multiplication");
  EXPECT_EQ(w->BackColor(), QColor(218, 0, 5));
  Advance(3 * 125);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  ");
  Advance(7 * 125);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  1");
  Advance(43 * 125);  // tick 53
  EXPECT_FALSE(w->LabelBig->Visible());
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end race 1");
  // Scripted just before the tick that draws. The first value is raised by one, so 2 becomes the
  // operand 3.
  fw::testing::ScriptRandom({2, 0});  // more than 30 ticks left: a 0 becomes 3
  Advance(125);
  EXPECT_EQ(MathModule.N1, 3);
  EXPECT_EQ(MathModule.N2, 3);
  EXPECT_EQ(w->LabelX->Left(), 260);
  Type(w, "9");
  // The draw 1 gives the upper operand 2. The drawn 3 equals the last problem's lower operand, so
  // it becomes 4 and the product is 8.
  NextProblem(w, {1, 3});  // the same lower operand is raised by one
  EXPECT_EQ(MathModule.N2, 4);
  EXPECT_EQ(MathModule.N3, 8);
  EXPECT_EQ(w->LabelN2->Text(), "4");
}

TEST_F(RaceRules, MultiplicationHintsGrowDearAboveLevelSix) {
  struct Case {
    int level, score, left;
  } cases[] = {{6, 100, 57}, {7, 100, 7}, {7, 30, 0}};
  for (const Case& c : cases) {
    TimesWindow* w = OpenRace<TimesWindow>(6);  // 3 to 8
    ToFirstProblem(w, {5, 7});                  // 6 above 7
    // The level changes only after the problem is posed, so the rows compare prices for the same
    // product, 42: the hint costs 43 points at level 6 and 93 at level 7. With only 30 points the
    // score stops at 0.
    MathModule.MLevel = c.level;
    MathModule.StudentScore = c.score;
    Type(w, "h");
    EXPECT_EQ(w->LabelHint->Text(), "7 x 6 = 42");
    EXPECT_EQ(MathModule.StudentScore, c.left) << c.level << "/" << c.score;
    w->Close();
  }
}

TEST_F(RaceRules, MultiplicationWrongAnswersAndTheZeroKey) {
  TimesWindow* w = OpenRace<TimesWindow>(6);
  // Answer keeps the last value judged, and the zero key on an empty line depends on it. A value
  // other than 0 has to be there before the 0 is typed.
  MathModule.Answer = 12;
  ToFirstProblem(w, {5, 7});  // 6 x 7
  MathModule.StudentScore = 10;
  Type(w, "0");  // the last judged value was 12: a leading 0 is not taken
  EXPECT_EQ(w->LabelN3->Text(), "");
  Type(w, "41");
  // The 4 waits as a first digit, then 41 is wrong and costs the product plus 2: 10 - 44 = -34.
  EXPECT_EQ(MathModule.StudentScore, -34);
  EXPECT_EQ(w->LabelN3->Text(), "7 x 6 = 42");
}

TEST_F(RaceRules, MultiplicationSpaceClicksTwiceAndEmptiesAfterTheJudging) {
  TimesWindow* w = OpenRace<TimesWindow>(4);
  ToFirstProblem(w, {3, 5});  // 4 x 5 = 20
  Type(w, "2");
  // Clears the sounds made so far, so that the two clicks can only come from Space.
  fw::testing::SoundLog().clear();
  Key(w, K::Space, " ");
  EXPECT_EQ(Sounds(), QStringList({"Click", "Click"}));
  EXPECT_EQ(w->LabelN3->Text(), "");
  // Had the earlier 2 stayed on the line, this would not read as 20. The score of exactly 20 also
  // shows that Space cost no points.
  Type(w, "20");
  EXPECT_EQ(MathModule.StudentScore, 20);
}

TEST_F(RaceRules, MultiplicationLevelKeysStepBetweenFourAndSixteen) {
  TimesWindow* w = OpenRace<TimesWindow>(4);
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.MLevel, 4);
  Key(w, K::Equal);
  EXPECT_EQ(MathModule.MLevel, 5);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 5");
  MathModule.MLevel = 16;
  Key(w, K::KeypadPlus);
  EXPECT_EQ(MathModule.MLevel, 16);
  ToFirstProblem(w, {5, 5});
  // The score is not 0 here, yet j still acts, and it moves the level up from 4's neighbour
  // range's limit of 16 down to 10.
  MathModule.StudentScore = 9;
  Type(w, "j");
  EXPECT_EQ(MathModule.MLevel, 10);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  10");
}

TEST_F(RaceRules, MultiplicationLabelClicks) {
  TimesWindow* w = OpenRace<TimesWindow>();
  fw::testing::QuitRequestedFlag() = false;
  ClickOn(w->LabelModule);
  ClickOn(w->LabelLevel);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_FALSE(w->LabelPeriod->Visible());
  // The period label is hidden until the time label is clicked, so this click must come before the
  // one on the period. In the addition race the title, level and time labels quit instead.
  ClickOn(w->LabelTime);
  EXPECT_TRUE(w->LabelPeriod->Visible());
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  ClickOn(w->LabelPeriod);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

// ---- What the races share --------------------------------------------------------------

TEST_F(RaceRules, EveryPictureTheTablesNameIsEmbedded) {
  for (const races::RaceRules* r :
       {&races::kAddition, &races::kSubtraction, &races::kDivision, &races::kMultiplication})
    EXPECT_TRUE(fw::Picture::Exists(QString::fromUtf8(r->logo.Text()))) << r->logo.Text();
  for (int score : {100, 200, 400, 600, 800, 1200, 1600}) {
    // MoneyBadge turns a score into a picture name. A missing picture would show only when a race
    // reached that score, so each listed score is looked up here and its size held to 240 by 100.
    const fw::PicName badge = MoneyBadge(score);
    EXPECT_TRUE(fw::Picture::Exists(QString::fromUtf8(badge.Text()))) << badge.Text();
    EXPECT_EQ(fw::Picture::Named(badge).Width(), 240);
    EXPECT_EQ(fw::Picture::Named(badge).Height(), 100);
  }
}

TEST_F(RaceRules, TheMenuButtonsOpenTheirRaces) {
  struct Case {
    bool (*show)();
    const char* title;
  } cases[] = {{ShowAddWindow, "Addition"},
               {ShowSubtractWindow, "Subtraction"},
               {ShowDivideWindow, "Division"},
               {ShowTimesWindow, "Multiplication"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.show()) << c.title;
    bool found = false;
    // The show functions return only a bool, so the window is looked up by its title. Windows from
    // earlier rows are not closed here, and the distinct titles keep them apart.
    for (fw::Window* w : fw::Window::OpenWindows())
      if (w->Title() == c.title && w->Visible()) found = true;
    EXPECT_TRUE(found) << c.title;
  }
}
