// The addition race, the model of the race mechanism: opening, countdown, problems, judging,
// scoring, hints, level keys, the ways a race ends and the hand-over.
#include "numbrook/arithmetic/FractionAddWindow.h"
#include "numbrook/arithmetic/FractionsMenu.h"
#include "numbrook/arithmetic/MathIntro.h"
#include "numbrook/arithmetic/MathMenu.h"
#include "common/NameEntry.h"
#include "numbrook/arithmetic/MoneyWindow.h"
#include "numbrook/arithmetic/TellTimeWindow.h"
#include "tests/races/RaceTest.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

class AddRace : public RaceTest {};

TEST_F(AddRace, OpensFromItsDesignWithTheStudentAndAnEmptyClock) {
  MathModule.StudentScore = 0;
  AddWindow* w = OpenRace<AddWindow>(1, "Mia");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Addition");
  EXPECT_EQ(w->BackColor(), QColor(188, 2, 6));
  EXPECT_EQ(w->LabelName->Text(), "Mia");
  EXPECT_EQ(MathModule.CurrentModule, "Addition");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 0");
  EXPECT_EQ(w->LabelTime->Text(), "");
  EXPECT_EQ(w->LabelLevel->Text(), "");
  for (const char* hidden : {"LabelN1", "LabelN2", "LabelN3", "LabelX", "LabelGo", "LabelHint"})
    EXPECT_FALSE(w->Control<fw::Label>(hidden)->Visible()) << hidden;
  EXPECT_FALSE(w->Line1->Visible());
  EXPECT_FALSE(w->CanvasQuorvin1->Visible());
  EXPECT_FALSE(w->CanvasQuorvin2->Visible());
  for (const char* shown :
       {"LabelModule", "LabelName", "LabelScore", "LabelTime", "LabelLevel", "LabelEnd", "LabelBigPlus"})
    EXPECT_TRUE(w->Control<fw::Label>(shown)->Visible()) << shown;
  EXPECT_TRUE(w->LabelMath->Visible());
  EXPECT_FALSE(w->LabelMath->BackdropPicture().IsNull());
}

// The level rule runs on the score of the race before, and the clock follows the level.
TEST_F(AddRace, LevelAndClockFollowThePreviousRace) {
  struct Case {
    int level, previous, newLevel, period;
  } cases[] = {
      {1, 0, 1, 1000},     {1, 49, 1, 1000},     {1, 50, 2, 1020},
      {5, 250, 6, 1100},   {15, 749, 15, 1280},  {15, 750, 16, 1300},
      {19, 999, 19, 1300}, {19, 1000, 20, 1300}, {20, 5000, 20, 1300},
  };
  for (const Case& c : cases) {
    MathModule.ALevel = c.level;
    MathModule.StudentScore = c.previous;
    AddWindow* w = AddWindow::Show();
    EXPECT_EQ(MathModule.ALevel, c.newLevel) << c.level << " / " << c.previous;
    EXPECT_EQ(w->TimeTimer->Period(), c.period) << c.level << " / " << c.previous;
    EXPECT_EQ(MathModule.StudentScore, 0);
    w->Close();
  }
}

TEST_F(AddRace, DisplayModeOnePlacesTheWindowByTruncatedOffsets) {
  F7Module.ScreenStatus = 1;
  fw::testing::SetScreenSize(1440, 900);
  AddWindow* w = OpenRace<AddWindow>();
  EXPECT_EQ(w->Left(), 40);
  EXPECT_EQ(w->Top(), 37);
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 600);
}

TEST_F(AddRace, CountdownAnnouncesTheLevelAndPosesTheFirstProblem) {
  MathModule.RaceCount = 9;
  AddWindow* w = OpenRace<AddWindow>(3);
  Advance(5 * 90);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  ");
  EXPECT_EQ(w->LabelLevel->TextColor(), kYellow);
  Advance(10 * 90);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  3");
  EXPECT_EQ(w->LabelLevel->TextColor(), kYellow);
  Advance(25 * 90);
  EXPECT_TRUE(w->LabelGo->Visible());
  EXPECT_EQ(w->LabelGo->Text(), "Ready...");
  Advance(10 * 90);
  EXPECT_EQ(w->LabelGo->Text(), "Set...");
  Advance(9 * 90);
  EXPECT_EQ(w->LabelGo->Text(), "Go...");
  EXPECT_TRUE(w->LabelBig->Visible());
  Advance(90);  // tick 60
  EXPECT_FALSE(w->LabelBig->Visible());
  EXPECT_EQ(w->LabelLevel->TextColor(), kBlack);
  EXPECT_EQ(w->LabelEnd->Text(), "Click here to end Race 10");
  EXPECT_FALSE(w->LabelN1->Visible());
  fw::testing::ScriptRandom({4, 5});
  Advance(90);  // the first problem
  EXPECT_TRUE(w->LabelN1->Visible());
  EXPECT_EQ(w->LabelN1->Text(), "4");
  EXPECT_EQ(w->LabelN2->Text(), "5");
  EXPECT_EQ(MathModule.N3, 9);
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelX->Left(), 250);
  EXPECT_EQ(w->TimeTimer->Mode(), fw::Timer::Off);
  Advance(9 * 90);  // tick 70: the clock starts
  EXPECT_EQ(w->TimeTimer->Mode(), fw::Timer::Multiple);
  EXPECT_EQ(w->StartTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(w->LabelGo->Text(), "");
  Advance(1040);  // level 3 ticks every 1040 ms
  EXPECT_EQ(w->LabelTime->Text(), "Time: 59");

  const QStringList sounds = Sounds();
  const QStringList script{"Level", "Three", "Ready", "Set", "Go"};
  int at = 0;
  for (const QString& s : sounds)
    if (at < script.size() && s == script[at]) ++at;
  EXPECT_EQ(at, script.size()) << sounds.join(",").toStdString();
}

TEST_F(AddRace, ATwoDigitLowerOperandMovesTheSign) {
  AddWindow* w = OpenRace<AddWindow>(9);  // 4 to 12
  ToFirstProblem(w, {7, 12});
  EXPECT_EQ(w->LabelX->Left(), 240);
}

// Judging and scoring, one row per problem and typed keys.
TEST_F(AddRace, JudgesTheTypedAnswerDigitByDigit) {
  struct Case {
    int level, n1, n2;
    QString keys;
    int score;       // after the keys, from a score of 10
    QString answer;  // LabelN3 afterwards
    bool oops;
  } cases[] = {
      {1, 0, 0, "0", 11, "0", false},        // answer 0 earns one point
      {1, 0, 0, " ", 11, "0", false},        // an empty field reads as 0
      {1, 0, 0, "x", 11, "0", false},        // so does any other key
      {1, 0, 0, "2", 8, "0 + 0 = 0", true},  // wrong: S + 2
      {1, 3, 3, "6", 16, "6", false},
      {1, 3, 3, "1", 2, "3 + 3 = 6", true},   // judged at the first digit
      {1, 3, 3, "06", 2, "3 + 3 = 6", true},  // a leading 0 is wrong
      {9, 12, 7, "1", 10, "1", false},        // a two-digit answer waits
      {9, 12, 7, "19", 29, "19", false},
      {9, 12, 7, "18", -11, "7 + 12 = 19", true},
  };
  for (const Case& c : cases) {
    AddWindow* w = OpenRace<AddWindow>(c.level);
    ToFirstProblem(w, {c.n1, c.n2});
    MathModule.StudentScore = 10;
    Type(w, c.keys);
    const QString what = QString("%1+%2 '%3'").arg(c.n1).arg(c.n2).arg(c.keys);
    EXPECT_EQ(MathModule.StudentScore, c.score) << what.toStdString();
    EXPECT_EQ(w->LabelN3->Text(), c.answer) << what.toStdString();
    EXPECT_EQ(w->LabelScore->Text(), "Score: " + QString::number(c.score)) << what.toStdString();
    EXPECT_EQ(Sounds().contains("Oops"), c.oops) << what.toStdString();
    EXPECT_EQ(w->BackColor() == kBlack, c.oops) << what.toStdString();
    w->Close();
    fw::testing::SoundLog().clear();
  }
}

TEST_F(AddRace, ARightAnswerPosesTheNextProblem) {
  AddWindow* w = OpenRace<AddWindow>();
  ToFirstProblem(w, {1, 2});
  Type(w, "3");
  EXPECT_EQ(MathModule.KBoard, 0);
  Type(w, "3");  // not judged while no problem waits
  EXPECT_EQ(MathModule.StudentScore, 3);
  NextProblem(w, {2, 2});
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelN3->Text(), "");
  EXPECT_EQ(w->LabelN1->Text(), "2");
  Type(w, "4");
  EXPECT_EQ(MathModule.StudentScore, 7);
}

TEST_F(AddRace, AWrongAnswerPausesThenAsksTheSameProblemAgain) {
  AddWindow* w = OpenRace<AddWindow>();
  ToFirstProblem(w, {2, 3});
  Type(w, "4");
  EXPECT_EQ(w->LabelN3->Text(), "3 + 2 = 5");
  EXPECT_EQ(w->LabelN3->TextColor(), kYellow);
  Type(w, "5");  // ignored during the pause
  EXPECT_EQ(MathModule.StudentScore, -7);
  Advance(3499);
  EXPECT_EQ(w->BackColor(), kBlack);
  Advance(1);
  EXPECT_EQ(w->BackColor(), QColor(255, 0, 0));
  EXPECT_EQ(w->LabelN3->Text(), "");
  EXPECT_EQ(w->LabelN3->TextColor(), kBlack);
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->LabelN1->Text(), "2");
  Type(w, "5");
  EXPECT_EQ(MathModule.StudentScore, -2);
}

TEST_F(AddRace, SpaceEmptiesTheFieldEvenDuringThePause) {
  AddWindow* w = OpenRace<AddWindow>(9);
  ToFirstProblem(w, {12, 7});
  Type(w, "1");
  Key(w, K::Space, " ");
  EXPECT_EQ(w->LabelN3->Text(), "");
  Type(w, "17");  // wrong
  Key(w, K::Space, " ");
  EXPECT_EQ(w->LabelN3->Text(), "");
}

TEST_F(AddRace, HintsShowTheWorkedProblemAtACostWithAFloorOfZero) {
  AddWindow* w = OpenRace<AddWindow>(9);
  ToFirstProblem(w, {12, 7});
  MathModule.StudentScore = 50;
  Type(w, "h");
  EXPECT_TRUE(w->LabelHint->Visible());
  EXPECT_EQ(w->LabelHint->Text(), "7 + 12 = 19");
  EXPECT_EQ(MathModule.StudentScore, 30);
  Type(w, "H");
  EXPECT_EQ(MathModule.StudentScore, 10);
  Type(w, "h");
  EXPECT_EQ(MathModule.StudentScore, 0);
  // The problem stays open and still earns its reward.
  Type(w, "19");
  EXPECT_EQ(MathModule.StudentScore, 19);
  NextProblem(w, {4, 4});
  EXPECT_FALSE(w->LabelHint->Visible());
  // A hint taken below zero lifts the score to zero; a wrong answer has no floor.
  MathModule.StudentScore = 3;
  Type(w, "10");
  EXPECT_EQ(MathModule.StudentScore, -7);
  Advance(3500);
  Type(w, "h");
  EXPECT_EQ(MathModule.StudentScore, 0);
}

TEST_F(AddRace, LevelKeysActOnlyAtAScoreOfExactlyZero) {
  AddWindow* w = OpenRace<AddWindow>(5);
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.ALevel, 4);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 4");
  EXPECT_EQ(MathModule.LowNumber, 3);
  EXPECT_EQ(MathModule.HighNumber, 6);
  Key(w, K::KeypadMinus);
  Key(w, K::KeypadMinus);  // stops at 3
  EXPECT_EQ(MathModule.ALevel, 3);
  Key(w, K::Equal);
  EXPECT_EQ(MathModule.ALevel, 10);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 10");
  Key(w, K::KeypadPlus);
  EXPECT_EQ(MathModule.ALevel, 10);
  // The clock keeps the period of the level the race opened at.
  EXPECT_EQ(w->TimeTimer->Period(), 1080);

  MathModule.StudentScore = 1;
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.ALevel, 10);
  MathModule.StudentScore = -1;
  Key(w, K::Minus);
  EXPECT_EQ(MathModule.ALevel, 10);
}

TEST_F(AddRace, JJumpsToLevelTenWhileAProblemWaits) {
  AddWindow* w = OpenRace<AddWindow>(14);
  Type(w, "j");  // no problem yet: not taken
  EXPECT_EQ(MathModule.ALevel, 14);
  ToFirstProblem(w, {5, 5});
  MathModule.StudentScore = 40;
  Type(w, "j");
  EXPECT_EQ(MathModule.ALevel, 10);
  EXPECT_EQ(w->LabelLevel->Text(), "Level 10");
  EXPECT_EQ(MathModule.HighNumber, 14);
  EXPECT_EQ(w->LabelN1->Text(), "5");  // the problem on the screen stays
}

TEST_F(AddRace, ClicksOnTheTitleAndStatusLabelsQuit) {
  for (const char* name :
       {"LabelModule", "LabelName", "LabelScore", "LabelTime", "LabelLevel", "LabelGo", "LabelHint"}) {
    AddWindow* w = OpenRace<AddWindow>();
    fw::testing::QuitRequestedFlag() = false;
    ClickOn(w->Control<fw::Label>(name));
    EXPECT_TRUE(fw::testing::QuitRequestedFlag()) << name;
    EXPECT_EQ(Sounds().last(), "Click") << name;
    w->Close();
  }
  AddWindow* w = OpenRace<AddWindow>();
  fw::testing::QuitRequestedFlag() = false;
  ClickOn(w->LabelMath);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

// ---- The end of a race -----------------------------------------------------------------

TEST_F(AddRace, TheClockRunsSixtyTicksThenHandsOverWithBadges) {
  struct Case {
    int score;
    bool badge1, badge2;
  } cases[] = {{300, false, false}, {301, true, false}, {600, true, false}, {601, true, true}};
  for (const Case& c : cases) {
    AddWindow* w = OpenRace<AddWindow>();
    ToFirstProblem(w, {1, 1});
    Advance(810 + 59 * 1000);
    EXPECT_EQ(w->LabelTime->Text(), "Time: 1");
    MathModule.StudentScore = c.score;
    Advance(1000);
    EXPECT_TRUE(w->Ended());
    EXPECT_EQ(MathModule.KBoard, 0);
    EXPECT_FALSE(w->LabelTime->Visible());
    EXPECT_EQ(w->LabelName->TextColor(), kYellow);
    EXPECT_EQ(w->LabelScore->TextColor(), kYellow);
    EXPECT_FALSE(w->LabelN1->Visible());
    EXPECT_FALSE(w->Line1->Visible());
    EXPECT_EQ(w->CanvasQuorvin1->Visible(), c.badge1) << c.score;
    EXPECT_EQ(w->CanvasQuorvin2->Visible(), c.badge2) << c.score;
    EXPECT_EQ(ScoreWindow::Current(), nullptr);
    Advance(2000);
    ASSERT_NE(ScoreWindow::Current(), nullptr);
    EXPECT_EQ(MathModule.MathPage, 1);
    EXPECT_EQ(AddWindow::Current(), w);
    Advance(100);
    EXPECT_EQ(AddWindow::Current(), nullptr);
    ScoreWindow::Current()->Close();
    MathModule.RaceCount = 0;
  }
}

TEST_F(AddRace, TheEndLabelEndsTheRaceShowingTheScore) {
  AddWindow* w = OpenRace<AddWindow>();
  ToFirstProblem(w, {1, 1});
  Type(w, "2");
  ClickOn(w->LabelEnd);
  EXPECT_EQ(Sounds().last(), "Click");
  EXPECT_TRUE(w->LabelTime->Visible());
  EXPECT_EQ(w->LabelTime->Text(), "Score: 2");
  EXPECT_EQ(w->LabelName->TextColor(), kBlack);
  EXPECT_FALSE(w->LabelN3->Visible());
  EXPECT_TRUE(w->LabelEnd->Visible());
  Advance(2000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
}

TEST_F(AddRace, EscapeDuringTheCountdownEndsTheRaceBeforeItsFirstProblem) {
  AddWindow* w = OpenRace<AddWindow>();
  Advance(40 * 90);
  Key(w, K::Escape);
  EXPECT_TRUE(w->Ended());
  // Nothing of the race acts any more: no first problem, no clock.
  Advance(1999);
  EXPECT_FALSE(w->LabelN1->Visible());
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(w->TimeTimer->Mode(), fw::Timer::Off);
  Advance(1);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.StudentScore, 0);
}

// Once a race has ended nothing more is scored: not a pending next problem, not the end of a
// pause, not a typed answer, hint or level key, and a second end does not delay the hand-over.
TEST_F(AddRace, TheEndLatchesTheRace) {
  AddWindow* w = OpenRace<AddWindow>(5);
  ToFirstProblem(w, {3, 3});
  Type(w, "6");  // right: the next problem is 90 ms away
  Key(w, K::Escape);
  Advance(90);
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_FALSE(w->LabelN1->Visible());
  Type(w, "h6");
  EXPECT_EQ(MathModule.StudentScore, 6);
  Advance(1000);
  Key(w, K::Escape);
  ClickOn(w->LabelEnd);
  Advance(1000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
}

TEST_F(AddRace, APauseRunningAtTheEndDoesNotReopenTheProblem) {
  AddWindow* w = OpenRace<AddWindow>();
  ToFirstProblem(w, {3, 3});
  Type(w, "1");  // wrong: the pause runs 3500 ms
  ClickOn(w->LabelEnd);
  EXPECT_EQ(w->OopsTimer->Mode(), fw::Timer::Off);
  Advance(1999);  // until the hand-over
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(MathModule.StudentScore, -8);
  EXPECT_EQ(w->BackColor(), kBlack);
}

TEST_F(AddRace, LevelKeysAreNotTakenAfterTheEnd) {
  AddWindow* w = OpenRace<AddWindow>(5);
  Key(w, K::Escape);
  Key(w, K::Equal);
  EXPECT_EQ(MathModule.ALevel, 5);
}

// The level climbs over a series of races through the score window's "Play Again".
TEST_F(AddRace, LevelProgressionAcrossRepeatedRaces) {
  SeedLeaderboard(boards::kAddSubtract);
  MathModule.MathPage = 1;
  AddWindow* w = OpenRace<AddWindow>();
  for (int race = 1; race <= 3; ++race) {
    ToFirstProblem(w, {3, 3});
    // Enough right answers for the next level (50 points a level at the start).
    for (int i = 0; MathModule.StudentScore < 50 * race; ++i) {
      Type(w, "6");
      NextProblem(w, {3, 3});
    }
    const int score = MathModule.StudentScore;
    Key(w, K::Escape);
    Advance(2000);
    ScoreWindow* s = ScoreWindow::Current();
    ASSERT_NE(s, nullptr);
    Advance(300);
    EXPECT_EQ(Rows(QString("StudentScore = %1 AND ModuleName = 'Addition'").arg(score)), 1);
    RaceScore(s).PushAgain->Push();
    w = AddWindow::Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(MathModule.ALevel, race + 1);
    EXPECT_EQ(w->TimeTimer->Period(), 1000 + 20 * race);
    EXPECT_EQ(MathModule.PreviousScore, score);
  }
  // The last score window closed itself after handing over.
  Advance(300);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.RaceCount, 3);
}

namespace {
// The road a child takes to the arithmetic menu: the intro left with Space, a name typed, the
// menu revealed.
MathMenu* MenuFromTheIntro() {
  MathIntro* intro = MathIntro::Show();
  fw::testing::Advance(500);
  fw::testing::PressKey(intro, K::Space, " ");
  NameEntry* name = NameEntry::Current();
  if (!name) return nullptr;
  fw::testing::Advance(1500);
  fw::testing::TypeText(name, "Kim");
  fw::testing::PressKey(name, K::Return, "\r");
  fw::testing::Advance(50);
  MathMenu* menu = MathMenu::Current();
  if (!menu) return nullptr;
  fw::testing::Advance(MathMenu::kLastTick * 120);
  return menu;
}

// ... and on into an addition race with the menu's A key.
AddWindow* RaceFromTheIntro() {
  MathMenu* menu = MenuFromTheIntro();
  if (!menu) return nullptr;
  fw::testing::PressKey(menu, K::A, "a");
  fw::testing::Advance(50);
  return AddWindow::Current();
}
}  // namespace

TEST_F(AddRace, SpaceThatLeftTheIntroIsNotStillDownInTheRace) {
  AddWindow* w = RaceFromTheIntro();
  ASSERT_NE(w, nullptr);
  Key(w, K::Equal);  // level 10: answers of two digits
  ToFirstProblem(w, {12, 7});
  Type(w, "19");
  EXPECT_EQ(w->LabelN3->Text(), "19");
  EXPECT_FALSE(Sounds().contains("Oops"));
  EXPECT_EQ(MathModule.StudentScore, 19);
}

// The close box of a race ends it as its Escape does: the race's score is stored and the score
// window follows, whatever kind of race it is.
TEST_F(AddRace, TheCloseBoxEndsARaceAsEscapeDoes) {
  const struct {
    const char* race;
    std::function<void(MathMenu*)> open;  // from the menu, as a click does
  } races[] = {
      {"addition", [](MathMenu* m) { m->PushAdd->Push(); }},
      {"money", [](MathMenu* m) { m->PushMoney->Push(); }},
      {"time", [](MathMenu* m) { m->PushTime->Push(); }},
      {"fractions",
       [](MathMenu* m) {
         m->PushFractions->Push();
         fw::testing::Advance(4000);  // the fractions menu's reveal
         if (FractionsMenu* f = FractionsMenu::Current()) f->PushFAdd->Push();
       }},
  };
  struct Outcome {
    bool scoreWindow = false;
    int rowsStored = 0;
    bool quit = false;
    bool operator==(const Outcome&) const = default;
  };
  for (const auto& r : races) {
    SCOPED_TRACE(r.race);
    auto leave = [&](bool byCloseBox) {
      fw::testing::Reset();
      MathModule = MathModuleState{};
      MathMenu* menu = MenuFromTheIntro();
      EXPECT_NE(menu, nullptr);
      if (!menu) return Outcome{};
      // Every problem drawn is 3 and 3 (clamped into range): a key judges the empty answer as
      // 0, so a drawn 0 + 0 would score Escape a point that the close box never presses for.
      fw::testing::ScriptRandom(std::vector<int>(64, 3));
      r.open(menu);
      Advance(300);
      auto* race = dynamic_cast<RaceBase*>(fw::testing::KeyboardWindow());
      EXPECT_NE(race, nullptr) << "the race is on screen";
      if (!race) return Outcome{};
      Advance(9000);  // the clock runs
      EXPECT_FALSE(race->Ended());
      const int before = Rows("StudentName = 'Kim'");
      if (byCloseBox) fw::testing::CloseBox(race);
      else Key(race, K::Escape);
      Advance(3000);
      Outcome o;
      o.scoreWindow = ScoreWindow::Current() && ScoreWindow::Current()->Visible();
      o.rowsStored = Rows("StudentName = 'Kim'") - before;
      o.quit = fw::testing::QuitRequestedFlag();
      return o;
    };
    const Outcome escape = leave(false);
    EXPECT_TRUE(escape.scoreWindow);
    EXPECT_FALSE(escape.quit);
    const Outcome closeBox = leave(true);
    EXPECT_TRUE(closeBox == escape) << "score window " << closeBox.scoreWindow << ", rows "
                                    << closeBox.rowsStored << " (Escape: " << escape.scoreWindow << ", "
                                    << escape.rowsStored << ")";
  }
}

// A race that has ended shows its score window by itself: its close box meanwhile neither drops
// that score nor brings the menu back in its place.
TEST_F(AddRace, TheCloseBoxOfAnEndedRaceWaitsForItsScore) {
  AddWindow* w = RaceFromTheIntro();
  ASSERT_NE(w, nullptr);
  ToFirstProblem(w, {3, 3});
  Type(w, "6");
  Advance(1000);
  Key(w, K::Escape);
  ASSERT_TRUE(w->Ended());
  fw::testing::CloseBox(w);
  Advance(3000);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_TRUE(ScoreWindow::Current()->Visible());
  EXPECT_EQ(Rows("StudentName = 'Kim'"), 1) << "the race's score is stored";
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
}

TEST_F(AddRace, EveryRacesCountdownNamesItsOwnControlsAndEndsWhenTheClockStarts) {
  const struct {
    const char* race;
    RaceBase* (*open)();
  } races[] = {{"addition", []() -> RaceBase* { return AddWindow::Show(); }},
               {"subtraction", []() -> RaceBase* { return SubtractWindow::Show(); }},
               {"multiplication", []() -> RaceBase* { return TimesWindow::Show(); }},
               {"division", []() -> RaceBase* { return DivideWindow::Show(); }},
               {"money", []() -> RaceBase* { return MoneyWindow::Show(); }},
               {"time", []() -> RaceBase* { return TellTimeWindow::Show(); }},
               {"fractions", []() -> RaceBase* { return FractionAddWindow::Show(); }}};
  for (const auto& r : races) {
    RaceBase* w = r.open();
    ASSERT_NE(w, nullptr) << r.race;
    ExpectScriptFitsWindow(w, w->Countdown(), r.race);
    ExpectScriptEnds(w->Countdown(), "StartTimer", r.race);
    fw::testing::Reset();
  }
}
