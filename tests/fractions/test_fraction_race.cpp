// The fraction-addition race: opening, countdown, problems by level, typing the numerator and
// the denominator, hints, Space, the pause after a wrong numerator, the slide-out of a right
// answer, the ways a race ends and the hand-over to the score window.
#include "common/Colours.h"
#include "numbrook/arithmetic/FractionAddWindow.h"
#include "numbrook/arithmetic/FractionsMenu.h"
#include "numbrook/arithmetic/Leaderboards.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {

// Countdown ticks are 90 ms: tick 60 (the first problem 100 ms later) and tick 70 (the clock).
constexpr int kFirstProblemMs = 60 * 90 + 100;
constexpr int kClockStartMs = 70 * 90;
// From a right answer: slide-out tick 4 (120 ms), then the next problem 100 ms later.
constexpr int kNextProblemMs = 4 * 30 + 100;
}  // namespace

class FractionRace : public NumbrookTest {
 protected:
  // Opens the race as the fractions menu leaves things: activity 6, score 0.
  FractionAddWindow* Open(int level = 1, const QString& student = "Ada") {
    MathModule.StudentName = student;
    MathModule.StudentScore = 0;
    MathModule.MathPage = 6;
    MathModule.FALevel = level;
    return FractionAddWindow::Show();
  }
  // Runs the countdown to the first problem, drawn from these values in the level's order.
  void ToFirstProblem(std::vector<int> draws) {
    Advance(kFirstProblemMs - 1);
    fw::testing::ScriptRandom(draws);
    Advance(1);
  }
  // After a right answer: lets the slide-out ask for the next problem, drawn from these.
  void ToNextProblem(std::vector<int> draws) {
    fw::testing::ScriptRandom(draws);
    Advance(kNextProblemMs);
  }
  void Type(fw::Window* w, const QString& text) { fw::testing::TypeText(w, text); }
  void Key(fw::Window* w, int code, const QString& text = {}) { fw::testing::PressKey(w, code, text); }
  QString Shown(fw::Label* l) { return l->Visible() ? l->Text() : QString("<hidden>"); }
};

// ---- Opening and countdown --------------------------------------------------------------

TEST_F(FractionRace, OpensFromItsDesignWithTheSumHidden) {
  MathModule.KBoard = 0;
  FractionAddWindow* w = Open(1, "Mia");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Add Fractions");
  EXPECT_EQ(w->BackColor(), kFractionRed);
  EXPECT_EQ(MathModule.CurrentModule, "Add Fractions");
  EXPECT_EQ(w->LabelModule->Text(), "Adding Fractions");
  EXPECT_EQ(w->LabelName->Text(), "Mia");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 0");
  EXPECT_EQ(w->LabelTime->Text(), "");
  EXPECT_EQ(w->LabelLevel->Text(), "");
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end session");
  EXPECT_EQ(MathModule.TimeRemaining, 60);
  EXPECT_EQ(MathModule.IntroQ, 0);
  for (const char* hidden : {"LabelN1", "LabelD1", "LabelN2", "LabelD2", "LabelN3", "LabelD3", "LabelPlus",
                             "LabelEquals", "LabelGo", "LabelA1", "LabelA2"})
    EXPECT_FALSE(w->Control<fw::Label>(hidden)->Visible()) << hidden;
  for (fw::Line* l : {w->Line1, w->Line2, w->Line3, w->LineA}) EXPECT_FALSE(l->Visible());
  for (const char* shown : {"LabelModule", "LabelName", "LabelScore", "LabelTime", "LabelLevel", "LabelEnd"})
    EXPECT_TRUE(w->Control<fw::Label>(shown)->Visible()) << shown;
  EXPECT_FALSE(w->LabelMath->BackdropPicture().IsNull());
  // The countdown is the only timer running.
  for (const char* t : {"TimeTimer", "NextTimer", "OopsTimer", "ScoreTimer", "PageTimer", "PrepTimer"})
    EXPECT_EQ(w->TimerNamed(t)->Mode(), fw::Timer::Off) << t;
  EXPECT_EQ(w->StartTimer->Mode(), fw::Timer::Multiple);
  // The sum lines up in four columns of 60 pixels.
  EXPECT_EQ(w->LabelN3->Left(), 525);
  EXPECT_EQ(w->LabelA1->Left(), 600);
  EXPECT_EQ(w->LabelA1->TextColor(), QColor(255, 227, 0));
  EXPECT_EQ(w->LineA->Color(), QColor(255, 241, 2));
  EXPECT_EQ(fw::testing::MissingResources(), QStringList{});
}

// The level rises by at most one step, only above its bound, from the race just played.
TEST_F(FractionRace, TheLevelRisesFromTheScoreOfTheRaceBefore) {
  struct Case {
    int level, previous, next;
  } cases[] = {{1, 100, 1}, {1, 101, 2}, {2, 200, 2},  {2, 201, 3}, {3, 301, 4},
               {4, 400, 4}, {4, 401, 5}, {5, 9000, 5}, {1, 900, 2}};
  for (const Case& c : cases) {
    MathModule.FALevel = c.level;
    MathModule.StudentScore = c.previous;
    FractionAddWindow* w = FractionAddWindow::Show();
    EXPECT_EQ(MathModule.FALevel, c.next) << c.level << " / " << c.previous;
    EXPECT_EQ(MathModule.StudentScore, 0);
    w->Close();
  }
}

TEST_F(FractionRace, DisplayModeOnePlacesTheWindow) {
  F7Module.ScreenStatus = 1;
  fw::testing::SetScreenSize(1440, 900);
  FractionAddWindow* w = Open();
  EXPECT_EQ(w->Left(), 40);
  EXPECT_EQ(w->Top(), 37);
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 600);
}

TEST_F(FractionRace, TheCountdownAnnouncesTheLevelThenPosesAndStartsTheClock) {
  MathModule.RaceCount = 2;
  FractionAddWindow* w = Open(3);
  Advance(5 * 90);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  ");
  EXPECT_EQ(w->LabelLevel->TextColor(), kYellow);
  Advance(10 * 90);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  3");
  Advance(25 * 90);
  EXPECT_EQ(Shown(w->LabelGo), "Ready...");
  Advance(10 * 90);
  EXPECT_EQ(Shown(w->LabelGo), "Set...");
  Advance(9 * 90);
  EXPECT_EQ(Shown(w->LabelGo), "Go...");
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end session");
  EXPECT_EQ(Sounds(), (QStringList{"Level", "Three", "Ready", "Set"}));
  Advance(90);  // tick 60
  EXPECT_EQ(Sounds().last(), "Go");
  EXPECT_EQ(w->LabelLevel->TextColor(), kBlack);
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end race 3");
  EXPECT_FALSE(w->LabelN1->Visible());
  fw::testing::ScriptRandom({7, 2, 4});
  Advance(100);
  EXPECT_EQ(Sounds().last(), "Click");
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelN1->Text(), "2");
  EXPECT_EQ(w->LabelN2->Text(), "4");
  EXPECT_EQ(w->LabelD1->Text(), "7");
  EXPECT_EQ(w->LabelD2->Text(), "7");
  for (fw::Label* l :
       {w->LabelN1, w->LabelN2, w->LabelN3, w->LabelD1, w->LabelD2, w->LabelD3, w->LabelPlus, w->LabelEquals})
    EXPECT_TRUE(l->Visible()) << l->Name().toStdString();
  for (fw::Line* l : {w->Line1, w->Line2, w->Line3}) EXPECT_TRUE(l->Visible());
  EXPECT_EQ(w->LabelN3->Text(), "?");
  EXPECT_EQ(w->LabelD3->Text(), "?");
  // Tick 70 starts the clock; its first tick shows 59.
  Advance(kClockStartMs - kFirstProblemMs);
  EXPECT_EQ(w->LabelGo->Text(), "");
  EXPECT_EQ(w->StartTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(w->LabelTime->Text(), "");
  Advance(1000);
  EXPECT_EQ(w->LabelTime->Text(), "Time: 59");
}

// ---- Problems ---------------------------------------------------------------------------

TEST_F(FractionRace, ProblemsAreDrawnByLevel) {
  struct Case {
    int level;
    std::vector<int> draws;  // in the order the level draws them
    int n1, n2, d;
  } cases[] = {
      {1, {2, 2, 5}, 2, 2, 5},   {1, {2, 2, 2}, 1, 1, 2},        // a half always gives 1/2 + 1/2
      {1, {9, 9, 99}, 2, 2, 8},                                  // the ranges bound every draw
      {2, {3, 3, 12}, 3, 3, 12}, {2, {3, 3, 3, 2, 1}, 2, 1, 3},  // thirds draw their numerators again, 1 or 2
      {3, {3, 3, 5}, 3, 5, 3},                                   // denominator first: 3/3 + 5/3
      {4, {20, 5, 8}, 5, 8, 20}, {5, {1, 1, 1}, 1, 1, 4},       {5, {30, 8, 10}, 8, 10, 30},
  };
  for (const Case& c : cases) {
    MathModule.FALevel = c.level;
    fw::testing::ScriptRandom(c.draws);
    DrawFractionProblem();
    EXPECT_EQ(MathModule.N1, c.n1) << c.level;
    EXPECT_EQ(MathModule.N2, c.n2) << c.level;
    EXPECT_EQ(MathModule.D1, c.d) << c.level;
    EXPECT_EQ(MathModule.D2, c.d);
    EXPECT_EQ(MathModule.D3, c.d);
    EXPECT_EQ(MathModule.N3, c.n1 + c.n2) << "never reduced";
  }
}

// ---- Typing and judging -----------------------------------------------------------------

TEST_F(FractionRace, AnswersAreJudgedByNumeratorThenDenominator) {
  struct Case {
    std::vector<int> draws;  // level 3: denominator, first and second numerator
    const char* typed;
    int score;   // after the keys
    bool wrong;  // a wrong numerator paused the race
    int kboard;
  } cases[] = {
      {{4, 1, 2}, "34", 7, false, 0},  // 1/4 + 2/4 = 3/4 scores 7
      {{4, 1, 1}, "1", 0, true, 0},    // the sum is not reduced: 1/4 is wrong
      {{4, 1, 1}, "24", 6, false, 0},
      {{8, 3, 5}, "808", 16, false, 0},  // the denominator counts by value: 08 is 8
      {{9, 3, 5}, "0", 0, true, 0},      // a first 0 is a digit like any other
      {{7, 3, 5}, "8", 0, false, 2},     // a right numerator opens the denominator
      {{10, 3, 5}, "x\r", 0, false, 1},  // no key but a digit is judged
  };
  for (const Case& c : cases) {
    FractionAddWindow* w = Open(3);
    ToFirstProblem(c.draws);
    Type(w, c.typed);
    EXPECT_EQ(MathModule.StudentScore, c.score) << c.typed;
    EXPECT_EQ(w->OopsTimer->Mode() == fw::Timer::Single, c.wrong) << c.typed;
    EXPECT_EQ(MathModule.KBoard, c.kboard) << c.typed;
    w->Close();
  }
}

TEST_F(FractionRace, ATwoDigitNumeratorWaitsForItsSecondDigit) {
  FractionAddWindow* w = Open(5);
  ToFirstProblem({20, 8, 4});  // 8/20 + 4/20 = 12/20
  Type(w, "1");
  EXPECT_EQ(MathModule.KBoard, 1);
  Type(w, "3");
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(Sounds().last(), "Oops");
}

TEST_F(FractionRace, ARightAnswerScoresAndSlidesOutBeforeTheNextProblem) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 2, 5});  // 1/5 + 2/5
  Type(w, "3");
  EXPECT_EQ(MathModule.KBoard, 2);
  EXPECT_EQ(w->LabelN3->Text(), "3");
  Type(w, "5");
  EXPECT_EQ(MathModule.StudentScore, 8);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 8");
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(Sounds().mid(Sounds().size() - 2), (QStringList{"Click", "Click"}));
  EXPECT_EQ(w->LabelN3->TextColor(), kYellow);
  EXPECT_EQ(w->Line3->Color(), kYellow);
  EXPECT_EQ(w->LabelD3->TextColor(), kYellow);
  // Tick 1 draws the sum a little to the left and the answer black.
  Advance(30);
  EXPECT_EQ(w->PrepQ, 1);
  EXPECT_EQ(w->LabelPlus->Left(), 345);
  EXPECT_EQ(w->LabelN2->Left(), 390);
  EXPECT_EQ(w->Line2->X2(), 450);
  EXPECT_EQ(w->LabelEquals->Left(), 460);
  EXPECT_EQ(w->LabelN3->Left(), 505);
  EXPECT_EQ(w->Line3->X2(), 565);
  EXPECT_EQ(w->LabelN3->TextColor(), kBlack);
  // Keys between the answer and the next problem change nothing.
  Type(w, "35h");
  EXPECT_EQ(MathModule.StudentScore, 8);
  // Tick 4: everything back, fresh fields, the solved fraction beside them.
  Advance(90);
  EXPECT_EQ(Sounds().last(), "Popp");
  EXPECT_EQ(w->LabelPlus->Left(), 350);
  EXPECT_EQ(w->LabelD2->Left(), 400);
  EXPECT_EQ(w->Line2->X2(), 460);
  EXPECT_EQ(w->LabelEquals->Left(), 475);
  EXPECT_EQ(w->LabelN3->Left(), 525);
  EXPECT_EQ(w->Line3->X2(), 585);
  EXPECT_EQ(w->LabelN3->Text(), "?");
  EXPECT_EQ(w->LabelD3->Text(), "?");
  EXPECT_EQ(Shown(w->LabelA1), "3");
  EXPECT_EQ(Shown(w->LabelA2), "5");
  ToNextProblem({2, 2, 7});
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelD1->Text(), "7");
  EXPECT_FALSE(w->LabelA1->Visible());
  // The column moves on hidden and rests at its form place.
  Advance(16 * 30);
  EXPECT_EQ(w->PrepQ, 0);
  EXPECT_EQ(w->PrepTimer->Mode(), fw::Timer::Off);
  EXPECT_FALSE(w->LineA->Visible());
  EXPECT_EQ(w->LabelA1->Left(), 600);
  EXPECT_EQ(w->LineA->X1(), 600);
  EXPECT_EQ(w->LineA->X2(), 660);
  Type(w, "47");
  EXPECT_EQ(MathModule.StudentScore, 19);
}

// The solved fraction slides off tick by tick as one column (digits and bar together; hidden
// once the next problem is up), and its script names only what the window has and ends on its
// own timer.
TEST_F(FractionRace, TheSolvedFractionSlidesOffAsOneColumn) {
  FractionAddWindow* w = Open(1);
  ExpectScriptFitsWindow(w, FractionAddWindow::SlideOut(), "slide-out");
  ExpectScriptEnds(FractionAddWindow::SlideOut(), "PrepTimer", "slide-out");
  ToFirstProblem({1, 2, 5});
  Type(w, "35");
  ToNextProblem({1, 1, 3});
  ASSERT_EQ(w->PrepQ, 7);
  // Ticks 8 to 19: the column's left edge; then back at its place.
  const int lefts[] = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2200};
  for (int left : lefts) {
    Advance(30);
    EXPECT_FALSE(w->LabelA1->Visible()) << "tick " << w->PrepQ;
    EXPECT_EQ(w->LabelA1->Left(), left) << "tick " << w->PrepQ;
    EXPECT_EQ(w->LabelA2->Left(), left) << "tick " << w->PrepQ;
    EXPECT_EQ(w->LineA->X1(), left) << "tick " << w->PrepQ;
    EXPECT_EQ(w->LineA->X2(), left + 60) << "tick " << w->PrepQ;
    EXPECT_EQ(w->LabelA1->Text(), "3");
  }
  Advance(30);
  EXPECT_EQ(w->PrepQ, 0);
  for (fw::Label* l : {w->LabelA1, w->LabelA2}) {
    EXPECT_FALSE(l->Visible());
    EXPECT_EQ(l->Left(), 600);
  }
  EXPECT_FALSE(w->LineA->Visible());
  EXPECT_EQ(w->PrepTimer->Mode(), fw::Timer::Off);
}

// A quick right answer while the last one still slides away gets its own slide-out and the
// next problem too.
TEST_F(FractionRace, AQuickSecondAnswerStillGetsTheNextProblem) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 1, 3});
  Type(w, "23");
  ToNextProblem({1, 1, 5});
  EXPECT_EQ(w->PrepQ, 7);
  Type(w, "25");
  EXPECT_EQ(MathModule.StudentScore, 12);
  ToNextProblem({2, 2, 7});
  EXPECT_EQ(w->LabelD1->Text(), "7");
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelN3->Text(), "?");
}

// A hint bought while the last answer still slides away stays where it is shown.
TEST_F(FractionRace, AHintDuringTheSlideOutStaysInPlace) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 1, 3});
  Type(w, "23");
  ToNextProblem({1, 2, 5});
  ASSERT_GT(w->PrepQ, 4);
  Type(w, "h");
  Advance(600);
  EXPECT_EQ(Shown(w->LabelA1), "3");
  EXPECT_EQ(Shown(w->LabelA2), "5");
  EXPECT_EQ(w->LabelA1->Left(), 600);
  EXPECT_EQ(w->LineA->X1(), 600);
  EXPECT_EQ(w->PrepQ, 0);
  Type(w, "35");
  EXPECT_EQ(MathModule.StudentScore, 8);
}

TEST_F(FractionRace, AWrongNumeratorShowsTheAnswerThenGivesTheProblemBack) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 2, 5});
  MathModule.StudentScore = 20;
  Type(w, "4");
  EXPECT_EQ(MathModule.StudentScore, 20) << "a wrong numerator costs nothing";
  EXPECT_EQ(Sounds().last(), "Oops");
  EXPECT_EQ(w->BackColor(), kBlack);
  EXPECT_EQ(Shown(w->LabelA1), "3");
  EXPECT_EQ(Shown(w->LabelA2), "5");
  EXPECT_EQ(w->LabelA1->Left(), 525);
  EXPECT_EQ(w->LineA->X1(), 525);
  EXPECT_EQ(w->LineA->X2(), 585);
  for (fw::Label* l : {w->LabelN1, w->LabelD1, w->LabelPlus, w->LabelN2, w->LabelD2, w->LabelEquals})
    EXPECT_EQ(l->TextColor(), kYellow) << l->Name().toStdString();
  EXPECT_EQ(w->Line1->Color(), kYellow);
  EXPECT_EQ(w->Line2->Color(), kYellow);
  // The pause takes no digit, hint or second judgement.
  Type(w, "3h4");
  EXPECT_EQ(Sounds().count("Oops"), 1);
  EXPECT_EQ(MathModule.StudentScore, 20);
  Advance(2999);
  EXPECT_EQ(MathModule.KBoard, 0);
  Advance(1);
  EXPECT_EQ(w->BackColor(), kRed);
  EXPECT_EQ(w->LabelN1->TextColor(), kBlack);
  EXPECT_EQ(w->Line2->Color(), kBlack);
  EXPECT_EQ(w->LabelN3->Text(), "?");
  EXPECT_FALSE(w->LabelA1->Visible());
  EXPECT_EQ(w->LabelA1->Left(), 600);
  EXPECT_EQ(w->LineA->X1(), 600);
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelN1->Text(), "1") << "the same problem";
  Type(w, "35");
  EXPECT_EQ(MathModule.StudentScore, 28);
  EXPECT_EQ(w->BackColor(), kRed) << "the race goes on on the brighter red";
}

TEST_F(FractionRace, AWrongDenominatorIsClearedForAnotherTry) {
  FractionAddWindow* w = Open(3);
  ToFirstProblem({12, 3, 4});  // 7/12
  Type(w, "71");
  EXPECT_EQ(w->LabelD3->Text(), "1") << "waits for the second digit";
  Type(w, "3");
  EXPECT_EQ(Sounds().last(), "Oops");
  EXPECT_EQ(w->LabelD3->Text(), "?");
  EXPECT_EQ(w->LabelN3->Text(), "7");
  EXPECT_EQ(MathModule.KBoard, 2);
  EXPECT_EQ(w->OopsTimer->Mode(), fw::Timer::Off);
  Type(w, "012");
  EXPECT_EQ(MathModule.StudentScore, 19);
}

TEST_F(FractionRace, HintsShowTheAnswerAtItsCostDownToZero) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 2, 4});  // 3/4: a hint costs 7
  MathModule.StudentScore = 10;
  Type(w, "h");
  EXPECT_EQ(MathModule.StudentScore, 3);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 3");
  EXPECT_EQ(Shown(w->LabelA1), "3");
  EXPECT_EQ(Shown(w->LabelA2), "4");
  EXPECT_TRUE(w->LineA->Visible());
  EXPECT_EQ(w->LabelA1->Left(), 600);
  EXPECT_EQ(MathModule.KBoard, 1);
  Type(w, "3H");  // the same cost in the denominator stage, never below 0
  EXPECT_EQ(MathModule.KBoard, 2);
  EXPECT_EQ(MathModule.StudentScore, 0);
  Type(w, "4");
  EXPECT_EQ(MathModule.StudentScore, 7);
}

TEST_F(FractionRace, SpaceStartsTheAnswerOverWhileAProblemWaits) {
  FractionAddWindow* w = Open(3);
  // Before the first problem Space opens nothing to type into.
  Advance(50 * 90);
  Key(w, K::Space, " ");
  Type(w, "00");
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(MathModule.StudentScore, 0);
  fw::testing::ScriptRandom({12, 3, 4});  // 7/12
  Advance(kFirstProblemMs - 50 * 90);
  ASSERT_EQ(MathModule.KBoard, 1);
  // In the denominator stage both fields clear and the numerator must be typed again.
  Type(w, "71");
  ASSERT_EQ(MathModule.KBoard, 2);
  Key(w, K::Space, " ");
  EXPECT_EQ(w->LabelN3->Text(), "?");
  EXPECT_EQ(w->LabelD3->Text(), "?");
  EXPECT_EQ(MathModule.KBoard, 1);
  Type(w, "712");
  EXPECT_EQ(MathModule.StudentScore, 19);
  w->Close();

  // Space during the pause after a wrong numerator ends the pause at once.
  w = Open(1);
  ToFirstProblem({1, 2, 5});
  Type(w, "9");
  ASSERT_EQ(w->OopsTimer->Mode(), fw::Timer::Single);
  Key(w, K::Space, " ");
  EXPECT_EQ(w->OopsTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(w->BackColor(), kRed);
  EXPECT_FALSE(w->LabelA1->Visible());
  EXPECT_EQ(MathModule.KBoard, 1);
  Type(w, "35");
  EXPECT_EQ(MathModule.StudentScore, 8);
  // Between a right answer and the next problem Space does not reopen the old one.
  Key(w, K::Space, " ");
  Type(w, "35");
  EXPECT_EQ(MathModule.StudentScore, 8);
  EXPECT_EQ(MathModule.KBoard, 0);
}

// ---- The end of the race ----------------------------------------------------------------

TEST_F(FractionRace, TheClockRunsSixtyTicksThenHandsOverToTheScoreWindow) {
  SeedLeaderboard(boards::kFractions);
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 1, 3});
  Type(w, "h");  // the bought answer stays up to the end
  Advance(kClockStartMs - kFirstProblemMs + 59 * 1000);
  EXPECT_EQ(w->LabelTime->Text(), "Time: 1");
  MathModule.StudentScore = 150;
  Advance(1000);
  EXPECT_TRUE(w->Ended());
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_FALSE(w->LabelTime->Visible());
  EXPECT_EQ(w->LabelName->TextColor(), kYellow);
  EXPECT_EQ(w->LabelScore->TextColor(), kYellow);
  for (fw::Label* l :
       {w->LabelN1, w->LabelN2, w->LabelN3, w->LabelD1, w->LabelD2, w->LabelD3, w->LabelPlus, w->LabelEquals})
    EXPECT_FALSE(l->Visible());
  for (fw::Line* l : {w->Line1, w->Line2, w->Line3}) EXPECT_FALSE(l->Visible());
  EXPECT_TRUE(w->LabelA1->Visible());
  EXPECT_TRUE(w->LabelEnd->Visible());
  Advance(1999);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
  Advance(1);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.MathPage, 6);
  Advance(499);
  EXPECT_EQ(FractionAddWindow::Current(), w);
  Advance(1);
  EXPECT_EQ(FractionAddWindow::Current(), nullptr);
  // The score window took the race as it ended: its score, stored under its activity.
  EXPECT_EQ(LabelText(ScoreWindow::Current(), "TextNumbrookScores"), "Numbrook Scores - Add Fractions");
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"),
                       "SELECT group_concat(StudentScore || ' ' || ModuleName) "
                       "FROM Scores")
                .toString(),
            "150 Add Fractions");
}

TEST_F(FractionRace, TheEndLabelAndEscapeEndTheRace) {
  struct Case {
    bool escape;
    bool timeShown, yellow;
  } cases[] = {{false, true, false}, {true, false, true}};
  for (const Case& c : cases) {
    FractionAddWindow* w = Open(1);
    ToFirstProblem({1, 1, 3});
    Advance(kClockStartMs - kFirstProblemMs + 5000);
    if (c.escape) Key(w, K::Escape);
    else fw::testing::Click(w->LabelEnd);
    EXPECT_EQ(Sounds().last(), "Click");
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(w->LabelTime->Visible(), c.timeShown) << c.escape;
    EXPECT_EQ(w->LabelTime->Text(), "Time: 55");
    EXPECT_EQ(MathModule.TimeRemaining, 55);
    EXPECT_EQ(w->LabelName->TextColor(), c.yellow ? kYellow : kBlack);
    EXPECT_FALSE(w->LabelN1->Visible());
    Advance(2000);
    EXPECT_NE(ScoreWindow::Current(), nullptr);
    Advance(500);
    EXPECT_EQ(FractionAddWindow::Current(), nullptr);
    ScoreWindow::Current()->Close();
  }
}

// Once the race has ended nothing more is posed, reopened or scored, whatever was running.
TEST_F(FractionRace, TheEndLatchesTheRace) {
  // Ending during the countdown: no first problem, no clock.
  FractionAddWindow* w = Open(1);
  Advance(45 * 90);
  Key(w, K::Escape);
  Advance(1999);
  EXPECT_FALSE(w->LabelN1->Visible());
  EXPECT_EQ(w->TimeTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(MathModule.KBoard, 0);
  Advance(501);
  EXPECT_EQ(FractionAddWindow::Current(), nullptr);
  ScoreWindow::Current()->Close();

  // Ending during a slide-out: no next problem; Space and digits take nothing.
  w = Open(1);
  ToFirstProblem({1, 1, 3});
  Type(w, "23");
  Advance(5 * 30);  // the solved answer is sliding away
  ASSERT_TRUE(w->LabelA1->Visible());
  fw::testing::Click(w->LabelEnd);
  EXPECT_FALSE(w->LabelA1->Visible());
  EXPECT_EQ(w->PrepQ, 0);
  Advance(500);
  EXPECT_FALSE(w->LabelN1->Visible());
  Key(w, K::Space, " ");
  Type(w, "23h");
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(MathModule.StudentScore, 5);

  // A second end does not put the hand-over off.
  Key(w, K::Escape);
  fw::testing::Click(w->LabelEnd);
  Advance(1500);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
}

TEST_F(FractionRace, APauseRunningAtTheEndDoesNotReopenTheProblem) {
  FractionAddWindow* w = Open(1);
  ToFirstProblem({1, 2, 5});
  Type(w, "9");
  Key(w, K::Escape);
  Advance(1999);
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(w->BackColor(), kBlack);
}

TEST_F(FractionRace, ClicksOnTheTitleStatusCountdownAndLogoQuit) {
  for (const char* name : {"LabelModule", "LabelName", "LabelScore", "LabelTime", "LabelLevel", "LabelGo"}) {
    FractionAddWindow* w = Open();
    fw::testing::QuitRequestedFlag() = false;
    fw::testing::Click(w->Control<fw::Label>(name));
    EXPECT_TRUE(fw::testing::QuitRequestedFlag()) << name;
    EXPECT_EQ(Sounds().last(), "Click") << name;
    w->Close();
  }
  FractionAddWindow* w = Open();
  fw::testing::QuitRequestedFlag() = false;
  fw::testing::Click(w->LabelMath);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
  // The sum and the answer column take no clicks.
  fw::testing::QuitRequestedFlag() = false;
  ToFirstProblem({1, 1, 3});
  fw::testing::Click(w->LabelN1);
  fw::testing::Click(w->LabelA1);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_FALSE(w->Ended());
}

// ---- The road through the menus ---------------------------------------------------------

// The fractions menu opens the race at level 1; the race is stored as fraction addition, and
// "Play Again" opens the next race a level up.
TEST_F(FractionRace, FromTheMenuThroughTheScoreWindowAndAgain) {
  MathModule.StudentName = "Ada";
  MathModule.FALevel = 4;
  MathModule.StudentScore = 500;
  FractionsMenu* menu = FractionsMenu::Show();
  Key(menu, K::A, "a");
  FractionAddWindow* w = FractionAddWindow::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(MathModule.FALevel, 1);
  fw::testing::ScriptRandom({1, 1, 3});
  Advance(50);
  EXPECT_EQ(FractionsMenu::Current(), nullptr);
  Advance(kFirstProblemMs - 50);
  ASSERT_EQ(MathModule.D3, 3);
  for (int i = 0; MathModule.StudentScore <= 100; ++i) {
    ASSERT_LT(i, 30);
    Type(w, "23");
    ToNextProblem({1, 1, 3});
  }
  const int score = MathModule.StudentScore;
  Key(w, K::Escape);
  Advance(2000);
  ScoreWindow* s = ScoreWindow::Current();
  ASSERT_NE(s, nullptr);
  Advance(300);
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"), QString("SELECT COUNT(*) FROM Scores WHERE StudentScore = %1 AND "
                                                  "ModuleName = 'Add Fractions'")
                                              .arg(score))
                .toInt(),
            1);
  RaceScore(s).PushAgain->Push();
  w = FractionAddWindow::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(MathModule.FALevel, 2);
  EXPECT_EQ(MathModule.StudentScore, 0);
  Advance(kFirstProblemMs - 100);
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end race 2");
}
