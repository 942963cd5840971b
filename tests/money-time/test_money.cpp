// The counting-money race: opening, level, countdown, amounts, typed entry, judging, hint,
// reset prompt, the three ends and the hand-over to the score window.
#include "numbrook/arithmetic/MathMenu.h"
#include "tests/money-time/MoneyTimeTest.h"

class MoneyRace : public MoneyTimeTest {};

TEST_F(MoneyRace, OpensFromItsDesign) {
  MoneyWindow* w = OpenMoney(1, "Mia");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Counting Money Module");
  EXPECT_EQ(w->BackColor(), kRaceRed);
  EXPECT_EQ(w->LabelName->Text(), "Mia");
  EXPECT_EQ(MathModule.CurrentModule, "Money");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 0");
  EXPECT_EQ(w->LabelTime->Text(), "");
  EXPECT_EQ(w->LabelLevel->Text(), "");
  EXPECT_EQ(MathModule.TimeRemaining, 60);
  for (const char* shown : {"LabelModule", "LabelName", "LabelScore", "LabelTime", "LabelLevel", "LabelEnd"})
    EXPECT_TRUE(w->Control<fw::Label>(shown)->Visible()) << shown;
  for (const char* hidden : {"LabelN3", "LabelHint", "LabelN1", "LabelReset", "LabelN4", "LabelGo"})
    EXPECT_FALSE(w->Control<fw::Label>(hidden)->Visible()) << hidden;
  EXPECT_TRUE(w->Canvas1->Visible());
  EXPECT_EQ(w->Canvas1->BackdropName(), "");
  EXPECT_EQ(w->Canvas2->BackdropName(), "Red250x200");
  EXPECT_EQ(w->LabelMath->BackdropName(), "Numbrook240");
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

// The level rises by one step at most, from the score that the opener left.
TEST_F(MoneyRace, LevelRisesFromTheRaceJustPlayed) {
  const struct {
    int level, previous, newLevel;
  } cases[] = {{1, 99, 1},  {1, 100, 2}, {1, 1300, 2}, {2, 200, 3},  {3, 399, 3},
               {4, 600, 5}, {5, 800, 6}, {6, 1199, 6}, {6, 1200, 7}, {7, 9000, 7}};
  for (const auto& c : cases) {
    MathModule.MoneyLevel = c.level;
    MathModule.StudentScore = c.previous;
    MoneyWindow* w = MoneyWindow::Show();
    EXPECT_EQ(MathModule.MoneyLevel, c.newLevel) << c.level << " / " << c.previous;
    EXPECT_EQ(MathModule.StudentScore, 0);
    w->Close();
  }
}

// The menu's Money button has set the score to 0, so a race from the menu keeps the level;
// the score window's again button keeps the score and so promotes.
TEST_F(MoneyRace, MenuKeepsTheLevelAndPlayAgainPromotes) {
  MathModule.MoneyLevel = 1;
  MathModule.StudentScore = 150;
  MathMenu* menu = MathMenu::Show();
  Advance(8 * 120);  // the buttons come in one by one
  ClickOn(menu->PushMoney);
  ASSERT_NE(MoneyWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.MoneyLevel, 1);
  MoneyWindow::Current()->Close();

  MathModule.StudentScore = 150;
  ScoreWindow* score = ScoreWindow::Show();
  MathModule.MathPage = 13;
  Advance(200);
  RaceScore(score).PushAgain->Push();
  ASSERT_NE(MoneyWindow::Current(), nullptr);
  EXPECT_TRUE(MoneyWindow::Current()->Visible());
  EXPECT_EQ(MathModule.MoneyLevel, 2);
}

TEST_F(MoneyRace, CountdownAnnouncesTheLevelAndPosesTheFirstAmount) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(2);
  Advance(500);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  ");
  EXPECT_EQ(w->LabelLevel->TextColor(), kYellow);
  Advance(700);
  EXPECT_EQ(w->LabelLevel->Text(), "Level  2");
  Advance(2300);
  EXPECT_TRUE(w->LabelGo->Visible());
  EXPECT_EQ(w->LabelGo->Text(), "Ready...");
  Advance(1000);
  EXPECT_EQ(w->LabelGo->Text(), "Set...");
  Advance(900);
  EXPECT_EQ(w->LabelGo->Text(), "Go...");
  EXPECT_EQ(MathModule.KBoard, 0);
  Advance(100);  // tick 55
  EXPECT_EQ(w->LabelLevel->TextColor(), kBlack);
  EXPECT_TRUE(w->LabelHint->Visible());
  EXPECT_EQ(w->LabelHint->Text(), "How much money is shown above?");
  EXPECT_EQ(w->Canvas2->BackdropName(), "Red250x200");
  EXPECT_EQ(MathModule.IntroQ, 0);
  fw::testing::ScriptRandom({17});
  Advance(200);
  EXPECT_EQ(MathModule.N1, 17);
  EXPECT_EQ(MathModule.KBoard, 1);
  EXPECT_EQ(w->Canvas1->BackdropName(), "ThreeNickel");
  EXPECT_EQ(w->Canvas2->BackdropName(), "TwoPenny");
  EXPECT_TRUE(w->LabelN3->Visible());
  EXPECT_EQ(w->LabelN3->Text(), "");
  EXPECT_EQ(w->LabelN1->Text(), "17");
  EXPECT_FALSE(w->LabelN1->Visible());
  EXPECT_EQ(Sounds(), (QStringList{"Level", "Two", "Ready", "Set", "Go", "Click"}));
}

// A draw equal to the amount just asked gives the level's fixed amount instead.
TEST_F(MoneyRace, ARepeatedAmountIsReplaced) {
  const struct {
    int level, before, draw, amount;
  } cases[] = {{1, 7, 7, 1},     {1, 1, 1, 1},      {2, 9, 9, 5},      {5, 60, 60, 50},
               {6, 60, 60, 100}, {7, 150, 30, 100}, {7, 100, 20, 100}, {7, 100, 40, 200}};
  for (const auto& c : cases) {
    MathModule.N1 = c.before;
    MoneyWindow* w = OpenMoney(c.level);
    ToFirstAmount(c.draw);
    EXPECT_EQ(MathModule.OldN1, c.before);
    EXPECT_EQ(MathModule.N1, c.amount) << c.level << " / " << c.before << " / " << c.draw;
    w->Close();
  }
}

// Digits build the entry; only amounts the race can ask are taken.
TEST_F(MoneyRace, DigitsBuildOnlyAmountsTheRaceCanAsk) {
  const struct {
    const char* keys;
    const char* entry;
  } cases[] = {{"0", ""},           {"1", "1 cent"},     {"100", "100 cents"},  {"101", "10 cents"},
               {"205", "20 cents"}, {"219", "21 cents"}, {"2000", "200 cents"}, {"195", "195 cents"},
               {"7x", "7 cents"}};
  MoneyWindow* w = OpenMoney(7);
  ToFirstAmount(10);
  for (const auto& c : cases) {
    MathModule.N1 = 199;  // never typed, so nothing is judged right
    Key(w, K::Space, " ");
    Type(w, c.keys);
    EXPECT_EQ(w->LabelN3->Text(), c.entry) << c.keys;
  }
}

TEST_F(MoneyRace, ARightAmountScoresShowsDollarsAndAsksTheNext) {
  const struct {
    int level, draw;
    const char* keys;
    const char* dollars;  // nullptr: LabelN4 stays hidden
  } cases[] = {{7, 27, "135", "= $1.35"},
               {7, 21, "105", "= $1.05"},
               {7, 40, "200", "= $2.00"},
               {2, 12, "12", nullptr}};
  for (const auto& c : cases) {
    MathModule.N1 = 0;
    MoneyWindow* w = OpenMoney(c.level);
    ToFirstAmount(c.draw);
    const int amount = MathModule.N1;
    Type(w, c.keys);
    EXPECT_EQ(MathModule.StudentScore, amount);
    EXPECT_EQ(w->LabelScore->Text(), "Score: " + QString::number(amount));
    EXPECT_EQ(MathModule.KBoard, 0);
    EXPECT_EQ(w->LabelN3->Text(), QString::number(amount) + " cents");
    EXPECT_EQ(w->LabelN4->Visible(), c.dollars != nullptr);
    if (c.dollars) {
      EXPECT_EQ(w->LabelN4->Text(), c.dollars);
    }
    Type(w, "5");  // entry closed until the next amount
    EXPECT_EQ(MathModule.StudentScore, amount);
    NextAmount(c.draw + 1);
    EXPECT_EQ(MathModule.KBoard, 1);
    EXPECT_EQ(w->LabelN3->Text(), "");
    EXPECT_FALSE(w->LabelN4->Visible());
    w->Close();
  }
}

TEST_F(MoneyRace, KeypadDigitsTypeLikeTheMainRow) {
  MoneyWindow* w = OpenMoney(3);
  ToFirstAmount(23);
  Key(w, K::Keypad2, "2");
  Key(w, K::Keypad3, "3");
  EXPECT_EQ(MathModule.StudentScore, 23);
}

TEST_F(MoneyRace, OneCentIsSingular) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(1);
  ToFirstAmount(1);
  Key(w, K::H, "h");
  EXPECT_EQ(w->LabelHint->Text(), "One cent");
  Type(w, "1");
  EXPECT_EQ(w->LabelN3->Text(), "1 cent");
  EXPECT_EQ(MathModule.StudentScore, 1);
}

// The hint costs the amount, never below 0, and the score label shows the new score at once.
TEST_F(MoneyRace, HintCostsTheAmount) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(2);
  ToFirstAmount(3 + 5);  // 8 cents
  Type(w, "8");
  NextAmount(25);
  EXPECT_EQ(MathModule.StudentScore, 8);
  Key(w, K::H, "h");
  EXPECT_TRUE(w->LabelHint->Visible());
  EXPECT_EQ(w->LabelHint->Text(), "25 cents");
  EXPECT_EQ(MathModule.StudentScore, 0);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 0");
  Type(w, "2");  // any other key hides the hint
  EXPECT_FALSE(w->LabelHint->Visible());
  Type(w, "5");
  EXPECT_EQ(w->LabelScore->Text(), "Score: 25");
}

// H hints only while an amount waits for its answer: not in the countdown (where the amount
// an earlier race left would show), nor between a right amount and the next.
TEST_F(MoneyRace, HintIsTakenOnlyWhileAnAmountWaits) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(1);
  ToFirstAmount(9);
  Key(w, K::Escape);
  Advance(1100);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  ScoreWindow::Current()->Close();

  w = OpenMoney(1);
  Advance(3000);
  Key(w, K::H, "h");
  EXPECT_FALSE(w->LabelHint->Visible());
  Advance(55 * 100 - 3000);  // the question comes up
  Key(w, K::H, "h");
  EXPECT_TRUE(w->LabelHint->Visible());
  EXPECT_EQ(w->LabelHint->Text(), "How much money is shown above?");
  fw::testing::ScriptRandom({4});
  Advance(200);
  Type(w, "4");
  Key(w, K::H, "h");  // the next amount is not posed yet
  EXPECT_FALSE(w->LabelHint->Visible());
  EXPECT_EQ(MathModule.StudentScore, 4);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 4");
  NextAmount(3);
  Key(w, K::H, "h");
  EXPECT_EQ(w->LabelHint->Text(), "3 cents");
  EXPECT_EQ(MathModule.StudentScore, 1);
  EXPECT_EQ(w->LabelScore->Text(), "Score: 1");
}

TEST_F(MoneyRace, AWrongEntryBringsTheResetPrompt) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(4);
  ToFirstAmount(35);
  Type(w, "4");  // first digit differs
  Advance(1000);
  Key(w, K::Return);  // judged again: the prompt is not put off
  Advance(999);
  EXPECT_FALSE(w->LabelReset->Visible());
  Advance(1);
  EXPECT_TRUE(w->LabelReset->Visible());
  EXPECT_EQ(MathModule.StudentScore, 0);
  Key(w, K::Space, " ");
  EXPECT_EQ(w->LabelN3->Text(), "");
  EXPECT_FALSE(w->LabelReset->Visible());
  Type(w, "34");  // as long as the right text
  Advance(2000);
  EXPECT_TRUE(w->LabelReset->Visible());
  // The prompt's click shows the right amount at the lower left.
  ClickOn(w->LabelReset);
  EXPECT_TRUE(w->LabelN1->Visible());
  EXPECT_EQ(w->LabelN1->Text(), "35");
  Key(w, K::Delete);
  Type(w, "35");
  EXPECT_EQ(MathModule.StudentScore, 35);
  NextAmount(40);
  EXPECT_FALSE(w->LabelN1->Visible());
  EXPECT_FALSE(w->LabelReset->Visible());
}

// The reset prompt is about an answer being typed: however the race ends, it goes with it.
TEST_F(MoneyRace, TheResetPromptGoesWhenTheRaceEnds) {
  MathModule.N1 = 0;
  const struct {
    const char* end;
    std::function<void(MoneyWindow*)> endIt;
  } ends[] = {
      {"the clock",
       [](MoneyWindow* w) {
         for (int n = 0; n < 700 && !w->Ended(); ++n) fw::testing::Advance(100);
       }},
      {"the end label", [](MoneyWindow* w) { fw::testing::Click(w->LabelEnd); }},
      {"Escape", [](MoneyWindow* w) { fw::testing::PressKey(w, K::Escape); }},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.end);
    MoneyWindow* w = OpenMoney(4);
    ToFirstAmount(35);
    Type(w, "4");  // wrong from its first digit
    Advance(2000);
    ASSERT_TRUE(w->LabelReset->Visible());
    e.endIt(w);
    ASSERT_TRUE(w->Ended());
    EXPECT_FALSE(w->LabelReset->Visible()) << "still asks to reset an answer of a race that is over";
    Advance(1100);
    if (ScoreWindow::Current()) ScoreWindow::Current()->Close();
    fw::testing::ProcessEvents();
  }
}

TEST_F(MoneyRace, DigitsDuringTheCountdownAreIgnored) {
  MathModule.KBoard = 1;  // as a window of an earlier race might have left it
  MoneyWindow* w = OpenMoney(1);
  Advance(3000);
  Type(w, "1");
  EXPECT_EQ(MathModule.StudentScore, 0);
  EXPECT_EQ(w->LabelN3->Text(), "1 cent");  // the form's text, never shown
  EXPECT_FALSE(w->LabelN3->Visible());
}

TEST_F(MoneyRace, TheClockRunsSixtyTicksThenHandsOver) {
  MoneyWindow* w = OpenMoney(1);
  ToFirstAmount(4);
  Type(w, "4");
  EXPECT_EQ(w->LabelTime->Text(), "");
  Advance(1050 - 200);
  EXPECT_EQ(w->LabelTime->Text(), "Time: 59");
  EXPECT_EQ(w->LabelTime->TextColor(), kBlack);
  Advance(59 * 1050);
  EXPECT_EQ(w->LabelTime->Text(), "Time: 0");
  for (fw::Label* l : {w->LabelName, w->LabelScore, w->LabelTime}) EXPECT_EQ(l->TextColor(), kYellow);
  EXPECT_TRUE(w->LabelTime->Visible());
  EXPECT_FALSE(w->Canvas1->Visible());
  EXPECT_FALSE(w->Canvas2->Visible());
  EXPECT_FALSE(w->LabelN3->Visible());
  EXPECT_FALSE(w->LabelEnd->Visible());
  EXPECT_EQ(MathModule.KBoard, 0);
  Advance(999);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
  Advance(1);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.MathPage, 13);
  Advance(100);
  EXPECT_EQ(MoneyWindow::Current(), nullptr);
  EXPECT_TRUE(ScoreWindow::Current()->Visible());
}

// The three ends differ in what they leave on screen; each keeps the score.
TEST_F(MoneyRace, TheEndLabelAndEscapeEndTheRace) {
  MathModule.N1 = 0;
  for (const bool escape : {false, true}) {
    MoneyWindow* w = OpenMoney(1);
    ToFirstAmount(6);
    Type(w, "6");
    NextAmount(3);
    if (escape) Key(w, K::Escape);
    else ClickOn(w->LabelEnd);
    EXPECT_EQ(MathModule.KBoard, 0);
    EXPECT_FALSE(w->LabelTime->Visible());
    EXPECT_EQ(w->Canvas1->Visible(), !escape);
    EXPECT_EQ(w->LabelName->TextColor(), escape ? kYellow : kBlack);
    EXPECT_EQ(w->LabelScore->TextColor(), kYellow);
    EXPECT_FALSE(w->LabelN3->Visible());
    EXPECT_FALSE(w->LabelEnd->Visible());
    EXPECT_EQ(MathModule.StudentScore, 6);
    Advance(1100);
    ASSERT_NE(ScoreWindow::Current(), nullptr);
    EXPECT_EQ(MoneyWindow::Current(), nullptr);
    ScoreWindow::Current()->Close();
  }
}

// Once the race is over nothing more is posed, scored or charged: not by the amount that a
// right answer had asked for, nor by keys in the second before the score window.
TEST_F(MoneyRace, NothingCountsAfterTheEnd) {
  MathModule.N1 = 0;
  MoneyWindow* w = OpenMoney(1);
  ToFirstAmount(5);
  Type(w, "5");
  Key(w, K::Escape);  // within the 200 ms before the next amount
  Advance(500);
  EXPECT_EQ(MathModule.N1, 5);
  EXPECT_EQ(MathModule.KBoard, 0);
  Type(w, "2");
  Key(w, K::H, "h");
  EXPECT_EQ(MathModule.StudentScore, 5);
  Key(w, K::Escape);  // a second end changes nothing
  Advance(500);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(MoneyWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.KBoard, 0);
  EXPECT_EQ(MathModule.StudentScore, 5);
}

TEST_F(MoneyRace, EscapeDuringTheCountdownStopsIt) {
  MoneyWindow* w = OpenMoney(1);
  Advance(2000);
  Key(w, K::Escape);
  Advance(1000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_FALSE(Sounds().contains("Ready"));
  EXPECT_FALSE(Sounds().contains("Go"));
}

TEST_F(MoneyRace, ClicksOnTheTitleLabelsQuitOthersDoNothing) {
  MoneyWindow* w = OpenMoney(1);
  ClickOn(w->LabelN3);
  ClickOn(w->Canvas1);
  EXPECT_FALSE(fw::Application::QuitRequested());
  ClickOn(w->LabelScore);
  EXPECT_TRUE(fw::Application::QuitRequested());
}
