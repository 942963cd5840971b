// The main menu and the fractions menu: reveal scripts, race-state writes, leaderboard seeds
// and keys.
#include "numbrook/arithmetic/FractionsMenu.h"
#include "numbrook/arithmetic/Leaderboards.h"
#include "numbrook/arithmetic/MathMenu.h"
#include "common/ControlPanel.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {

// One board row. It has no stream output, so failed board comparisons print through Describe().
struct Place {
  QString name;
  int score;
};
using Seeds = std::vector<Place>;

// Every test here works on the shared MathModule state and moves the clock by hand with Advance(),
// in milliseconds. The order of opening, Dirty() and pressing matters, because opening a menu
// already resets some of that state.
class MenuTest : public NumbrookTest {
 protected:
  // Race state and board left by earlier races, so that every write shows.
  void Dirty() {
    // The values differ from what the menus write (levels of 1, scores of 0, pages 1 to 4 and 6).
    // A field that still holds its value here was left alone, and one that changed was written.
    MathModule.MathPage = 99;
    MathModule.ALevel = MathModule.SLevel = MathModule.MLevel = MathModule.DLevel = 9;
    MathModule.TimeLevel = 3;
    MathModule.MoneyLevel = 5;
    MathModule.FALevel = 4;
    MathModule.MaxScore = 777;
    MathModule.StudentScore = 555;
    MathModule.RaceCount = 12;
    // Places 0 and 9 are filled too, although Board() does not read them, so a test can show that
    // seeding stays inside 1 to 8.
    for (int i = 0; i <= 9; ++i) {
      MathModule.MathNames[i] = QString("old%1").arg(i);
      MathModule.MathScores[i] = 1000 + i;
    }
  }
  Seeds Board() const {
    Seeds out;
    // Places 1 to 8 make up the board, so each seed list below needs exactly eight rows, with
    // blank ones at the end where names run out.
    for (int i = 1; i <= 8; ++i) out.push_back({MathModule.MathNames[i], MathModule.MathScores[i]});
    return out;
  }
  static std::string Describe(const Seeds& s) {
    std::string out;
    for (const Place& p : s) out += "[" + p.name.toStdString() + ":" + std::to_string(p.score) + "]";
    return out;
  }
  MathMenu* RevealedMenu() {
    MathMenu* m = MathMenu::Show();
    // The reveal ticks every 120 ms, so this runs it to its last tick. The log is then cleared,
    // which lets a test expect exactly the sounds of its own press.
    Advance(MathMenu::kLastTick * 120);
    fw::testing::SoundLog().clear();
    return m;
  }
  FractionsMenu* ReadyFractions() {
    FractionsMenu* m = FractionsMenu::Show();
    // The fractions script ends 2860 ms after opening, so 3000 ms leaves its timer off and both
    // fraction buttons shown.
    Advance(3000);
    fw::testing::SoundLog().clear();
    return m;
  }
};

// Addition and subtraction share this board.
const Seeds kAddSeeds = {{"Dr. Alden Quorvin", 599},
                         {"Alden Quorvin", 299},
                         {"Euclid of Alexandria", 187},
                         {"Archimedes of Syracuse", 122},
                         {"Pythagoras of Samos", 65},
                         {"", 0},
                         {"", 0},
                         {"", 0}};
const Seeds kMultiplySeeds = {{"Mira Talvesh", 1999},
                              {"Carl Friedrich Gauss", 1006},
                              {"Euclid of Alexandria", 497},
                              {"Pythagoras of Samos", 99},
                              {"", 0},
                              {"", 0},
                              {"", 0},
                              {"", 0}};
// Differs from the multiplication board in places 2 and 3: 994 and 501 here, 1006 and 497 there.
// Mixing up the two lists therefore fails the comparison.
const Seeds kDivideSeeds = {{"Mira Talvesh", 1999},
                            {"Archimedes of Syracuse", 994},
                            {"Euclid of Alexandria", 501},
                            {"Pythagoras of Samos", 99},
                            {"", 0},
                            {"", 0},
                            {"", 0},
                            {"", 0}};
const Seeds kMoneySeeds = {{"Benjamin Franklin", 1599}, {"Ulysses S. Grant", 1199},
                           {"Andrew Jackson", 799},     {"Alexander Hamilton", 599},
                           {"Abraham Lincoln", 399},    {"Thomas Jefferson", 199},
                           {"George Washington", 99},   {"", 0}};
// Telling time starts with a blank board. Eight blank rows still have to be written, or the names
// of an earlier race would stay.
const Seeds kEmptySeeds(8, Place{"", 0});
// The sixth row has a name with a score of 0, so a zero score alone does not mean an empty place.
const Seeds kFractionSeeds = {{"Emily", 999}, {"Jacob", 747}, {"Olivia", 555}, {"Michael", 391},
                              {"Sophia", 99}, {"Daniel", 0},  {"", 0},         {"", 0}};

// The comparison of two Seeds vectors relies on this, row by row and in order. A board with the
// right rows in the wrong places is not equal.
bool operator==(const Place& a, const Place& b) { return a.name == b.name && a.score == b.score; }

}  // namespace

// ---- Main menu ------------------------------------------------------------------------

TEST_F(MenuTest, OpeningResetsOnlyTheFourOperationsLevels) {
  // Dirty() runs before opening here, because the opening itself is under test: the four operation
  // levels go from 9 to 1 while the rest must keep the dirty values.
  Dirty();
  MathModule.StudentName = "Lee";
  MathMenu* m = MathMenu::Show();
  EXPECT_EQ(m->Title(), "Numbrook ");
  EXPECT_EQ(MathModule.ALevel, 1);
  EXPECT_EQ(MathModule.SLevel, 1);
  EXPECT_EQ(MathModule.MLevel, 1);
  EXPECT_EQ(MathModule.DLevel, 1);
  EXPECT_EQ(MathModule.FALevel, 4);
  EXPECT_EQ(MathModule.TimeLevel, 3);
  EXPECT_EQ(MathModule.MoneyLevel, 5);
  // The page of the last race survives the opening; it changes when an activity is picked.
  EXPECT_EQ(MathModule.MathPage, 99);
  EXPECT_EQ(m->LabelName->Text(), "Lee");
  EXPECT_FALSE(m->LabelName->Visible());
  for (auto* b : {m->PushAdd, m->PushSubtract, m->PushMultiply, m->PushDivide, m->PushTime, m->PushMoney,
                  m->PushFractions, m->PushQuit})
    EXPECT_FALSE(b->Visible()) << b->Name().toStdString();
  EXPECT_TRUE(m->CanvasEqual->Visible());
}

TEST_F(MenuTest, TheRevealShowsTheStaircaseSlidesTheLogoAndBringsTheNameIn) {
  MathModule.StudentName = "Ana";
  MathMenu* m = MathMenu::Show();
  // Listed in the order of appearance, one button per tick, so order[0] appears at 120 ms and
  // order[7] at 960 ms.
  fw::PushButton* order[] = {m->PushAdd,  m->PushSubtract, m->PushMultiply,  m->PushDivide,
                             m->PushTime, m->PushMoney,    m->PushFractions, m->PushQuit};
  for (int tick = 1; tick <= 8; ++tick) {
    // Stopping 1 ms short and then adding 1 ms fixes the moment exactly: a button that came a tick
    // early or late would fail one of the two checks.
    Advance(119);
    EXPECT_FALSE(order[tick - 1]->Visible()) << tick;
    Advance(1);
    EXPECT_TRUE(order[tick - 1]->Visible()) << tick;
    EXPECT_EQ(MathModule.MenuQ, tick);
  }
  EXPECT_EQ(Sounds(), QStringList(8, "SoftClick"));
  // Ticks 9 to 15 slide the logo left to 6. At tick 16 it jumps to 40 as the name appears, then
  // settles at 20. The name is moved by leading blanks, not by its position: 6, 10, 11 and at last
  // 13 of them.
  const struct {
    int tick;
    int logoLeft;
    bool nameShown;
    QString name;
  } steps[] = {
      {9, 25, false, "Ana"},
      {10, 20, false, "Ana"},
      {11, 15, false, "Ana"},
      {12, 10, false, "Ana"},
      {13, 8, false, "Ana"},
      {14, 6, false, "Ana"},
      {15, 6, false, "Ana"},
      {16, 40, true, "Ana"},
      {17, 30, true, "      Ana"},
      {18, 25, true, "          Ana"},
      {19, 20, true, "           Ana"},
      {20, 20, true, "             Ana"},
  };
  for (const auto& s : steps) {
    // Each row is one tick after the row before, so the rows must stay consecutive from tick 9.
    Advance(120);
    EXPECT_EQ(MathModule.MenuQ, s.tick);
    EXPECT_EQ(m->LabelMath->Left(), s.logoLeft) << s.tick;
    EXPECT_EQ(m->LabelName->Visible(), s.nameShown) << s.tick;
    EXPECT_EQ(m->LabelName->Text(), s.name) << s.tick;
  }
  EXPECT_EQ(Sounds().count("Popp"), 1);
  EXPECT_EQ(m->MenuTimer->Mode(), fw::Timer::Off);
  // A long wait after the last tick shows that the timer has really stopped: the count stays at 20
  // and the logo does not move again.
  Advance(5000);
  EXPECT_EQ(MathModule.MenuQ, 20);
  EXPECT_EQ(m->LabelMath->Left(), 20) << "the logo ends at its design place";
}

TEST_F(MenuTest, BothMenuScriptsNameTheirOwnControlsAndEndByStoppingTheirTimer) {
  ExpectScriptFitsWindow(MathMenu::Show(), MathMenu::Reveal(), "reveal");
  ExpectScriptEnds(MathMenu::Reveal(), "MenuTimer", "reveal");
  // RevealedMenu() computes its waiting time from kLastTick. If the script grew without the
  // constant, the other tests would start in the middle of the reveal.
  EXPECT_EQ(MathMenu::Reveal().LastTick(), MathMenu::kLastTick);
  ExpectScriptFitsWindow(FractionsMenu::Show(), FractionsMenu::Script(), "fractions");
  ExpectScriptEnds(FractionsMenu::Script(), "MenuTimer", "fractions");
  EXPECT_EQ(FractionsMenu::Script().LastTick(), FractionsMenu::kLastTick);
}

TEST_F(MenuTest, AnEmptyNameLeavesOnlyBlanks) {
  RevealedMenu();
  // The 13 blanks are the padding of the last tick, which is added even when there is no name to
  // follow it.
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), QString(13, ' '));
}

TEST_F(MenuTest, EachActivityWritesItsRaceStateAndSeedsTheBoard) {
  struct Case {
    const char* button;
    int mathPage;
    int MathModuleState::*level;  // set to 1
    int raceCount;
    Seeds board;
  };
  // A page of 99 or a race count of 12 is the value from Dirty(), meaning that the button does not
  // write the field. Multiplication alone sets the race count to 0. Money has no level pointer
  // because its level is kept.
  const Case cases[] = {
      {"PushAdd", 1, &MathModuleState::ALevel, 12, kAddSeeds},
      {"PushSubtract", 2, &MathModuleState::SLevel, 12, kAddSeeds},
      {"PushMultiply", 3, &MathModuleState::MLevel, 0, kMultiplySeeds},
      {"PushDivide", 4, &MathModuleState::DLevel, 12, kDivideSeeds},
      {"PushTime", 99, &MathModuleState::TimeLevel, 12, kEmptySeeds},
      {"PushMoney", 99, nullptr, 12, kMoneySeeds},
  };
  for (const Case& c : cases) {
    MathMenu* m = RevealedMenu();
    // Must come after the menu has opened: the opening sets the four operation levels to 1, and
    // without fresh values of 9 the level check would pass even if the button wrote nothing.
    Dirty();
    fw::testing::Click(m->Control<fw::PushButton>(c.button));
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << c.button;
    EXPECT_EQ(MathModule.MathPage, c.mathPage) << c.button;
    if (c.level) {
      EXPECT_EQ(MathModule.*(c.level), 1) << c.button;
    }
    EXPECT_EQ(MathModule.MoneyLevel, 5) << c.button << ": money keeps the level of the run";
    EXPECT_EQ(MathModule.FALevel, 4) << c.button;
    EXPECT_EQ(MathModule.MaxScore, 0) << c.button;
    EXPECT_EQ(MathModule.StudentScore, 0) << c.button;
    EXPECT_EQ(MathModule.RaceCount, c.raceCount) << c.button;
    EXPECT_EQ(Board(), c.board) << c.button << " " << Describe(Board());
    EXPECT_EQ(MathModule.MathNames[0], "old0") << "places 0 and 9 are never used";
    EXPECT_EQ(MathModule.MathNames[9], "old9");
    m->Close();
  }
}

TEST_F(MenuTest, TheOtherLevelsAreLeftAloneByEachButton) {
  MathMenu* m = RevealedMenu();
  // With every operation level back at 9, a button that reset more than its own level would show.
  Dirty();
  fw::testing::Click(m->PushAdd);
  EXPECT_EQ(MathModule.SLevel, 9);
  EXPECT_EQ(MathModule.MLevel, 9);
  EXPECT_EQ(MathModule.TimeLevel, 3);
}

TEST_F(MenuTest, KeysPickActivitiesOncePerPress) {
  struct Case {
    int code;
    const char* text;
    int mathPage;  // after the press, from 99
    Seeds board;
  };
  // An activity can be picked by letter or by digit, and the table tries some letters in both
  // cases and a keypad digit. Time and money have digits 5 and 6 and leave the page at 99.
  const Case cases[] = {
      {K::A, "a", 1, kAddSeeds},       {K::A, "A", 1, kAddSeeds},       {K::N1, "1", 1, kAddSeeds},
      {K::S, "s", 2, kAddSeeds},       {K::N2, "2", 2, kAddSeeds},      {K::M, "m", 3, kMultiplySeeds},
      {K::M, "M", 3, kMultiplySeeds},  {K::N3, "3", 3, kMultiplySeeds}, {K::D, "d", 4, kDivideSeeds},
      {K::N4, "4", 4, kDivideSeeds},   {K::N5, "5", 99, kEmptySeeds},   {K::N6, "6", 99, kMoneySeeds},
      {K::Keypad1, "1", 1, kAddSeeds},
  };
  for (const Case& c : cases) {
    MathMenu* m = RevealedMenu();
    Dirty();
    fw::testing::PressKey(m, c.code, c.text);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << c.text << ": one press, one action";
    EXPECT_EQ(MathModule.MathPage, c.mathPage) << c.text;
    EXPECT_EQ(Board(), c.board) << c.text;
    m->Close();
  }
}

TEST_F(MenuTest, TheMKeyDoesNotRepeatTheMultiplyWrites) {
  MathMenu* m = RevealedMenu();
  // Any value but 0 would do; it makes the reset by the multiply action visible.
  MathModule.RaceCount = 4;
  fw::testing::PressKey(m, K::M, "m");
  EXPECT_EQ(MathModule.RaceCount, 0);
  // The click sound is played once per action, so a count of 1 shows that the key did not run the
  // action a second time.
  EXPECT_EQ(Sounds().count("Click"), 1);
}

TEST_F(MenuTest, OtherKeysOnlyClick) {
  // Digits 8 and 0 lie outside the activities, and Q does not stand for the quit button.
  for (const auto& [code, text] : std::vector<std::pair<int, QString>>{{K::Return, "\r"},
                                                                       {K::Escape, "\x1b"},
                                                                       {K::Space, " "},
                                                                       {K::Q, "q"},
                                                                       {K::N8, "8"},
                                                                       {K::N0, "0"}}) {
    MathMenu* m = RevealedMenu();
    Dirty();
    fw::testing::PressKey(m, code, text);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << code;
    EXPECT_EQ(MathModule.MathPage, 99) << code;
    EXPECT_EQ(MathModule.MathNames[1], "old1") << code;
    // A menu that hands over closes 50 ms after the press. Waiting 100 ms would reveal such a
    // delayed close.
    Advance(100);
    EXPECT_EQ(MathMenu::Current(), m) << code;
    EXPECT_EQ(FractionsMenu::Current(), nullptr);
    m->Close();
  }
}

TEST_F(MenuTest, AKeyDuringTheRevealRunsTheHiddenButtonsAction) {
  MathMenu* m = MathMenu::Show();
  Advance(240);  // only Add and Subtract are shown
  Dirty();
  // Key 4 goes to the divide action whether or not its button is shown; at 240 ms the reveal has
  // reached tick 2 and PushDivide would appear at tick 4.
  fw::testing::PressKey(m, K::N4, "4");
  EXPECT_FALSE(m->PushDivide->Visible());
  EXPECT_EQ(MathModule.MathPage, 4);
  EXPECT_EQ(Board(), kDivideSeeds);
}

TEST_F(MenuTest, F7OpensTheControlPanelAndTheMenuClosesFiftyMsLater) {
  MathMenu* m = RevealedMenu();
  fw::testing::PressKey(m, K::F7);
  ASSERT_NE(ControlPanel::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "F7 types no letter of the chain";
  // Checked at 49 and at 50 ms, so the menu must stay for the whole delay while the control panel
  // is already open.
  Advance(49);
  EXPECT_EQ(MathMenu::Current(), m);
  Advance(1);
  EXPECT_EQ(MathMenu::Current(), nullptr);
  // The finished reveal left the count at 20. Closing the menu puts it back to 0 for whichever
  // menu runs next.
  EXPECT_EQ(MathModule.MenuQ, 0);
}

TEST_F(MenuTest, QuitLeadsBackToTheLauncher) {
  MathMenu* m = RevealedMenu();
  Dirty();
  fw::testing::Click(m->PushQuit);
  // The launcher is open before the menu goes away, so there is no moment without a window during
  // the 50 ms delay.
  EXPECT_NE(ShellWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.MathNames[1], "old1");
  EXPECT_EQ(MathModule.RaceCount, 12);
  Advance(50);
  EXPECT_EQ(MathMenu::Current(), nullptr);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(MenuTest, ClickingTheNameQuitsTheProgram) {
  MathMenu* m = RevealedMenu();
  fw::testing::Click(m->LabelName);
  // The name label ends the whole program, while PushQuit returns to the launcher without a quit
  // request.
  EXPECT_TRUE(fw::Application::QuitRequested());
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}

TEST_F(MenuTest, TheCloseBoxResetsTheCounterAndOpensNothing) {
  MathMenu* m = MathMenu::Show();
  // 600 ms is five ticks, so the window is closed in the middle of the reveal and the count must
  // be reset without the script having ended.
  Advance(600);
  EXPECT_EQ(MathModule.MenuQ, 5);
  m->close();
  EXPECT_EQ(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathModule.MenuQ, 0);
  EXPECT_TRUE(fw::Window::OpenWindows().empty());
}

TEST_F(MenuTest, MoneyAndTimeHandOverToTheirRacesAndTheMenuCloses) {
  const struct {
    const char* button;
    const char* title;
  } cases[] = {{"PushMoney", "Counting Money Module"}, {"PushTime", "Telling Time"}};
  for (const auto& c : cases) {
    MathMenu* m = RevealedMenu();
    fw::testing::Click(m->Control<fw::PushButton>(c.button));
    Advance(1000);
    EXPECT_EQ(MathMenu::Current(), nullptr) << c.button;
    bool shown = false;
    for (fw::Window* o : fw::Window::OpenWindows()) {
      // The title alone is not enough: a race window that exists but is still hidden does not
      // count as handed over.
      if (o->Title() == c.title && o->Visible()) shown = true;
      o->Close();
    }
    EXPECT_TRUE(shown) << c.button;
    Advance(1);
  }
}

// ---- Fractions menu -------------------------------------------------------------------

TEST_F(MenuTest, FractionsMenuOpensLookingLikeTheMainMenu) {
  Dirty();
  MathModule.StudentName = "Bo";
  // A leftover count would start the script at the wrong tick, so opening has to set it to 0.
  MathModule.MenuQ = 33;
  FractionsMenu* f = FractionsMenu::Show();
  EXPECT_EQ(f->Title(), "Numbrook ");
  EXPECT_EQ(MathModule.MenuQ, 0);
  // This menu resets the fraction level as well, which the main menu leaves as it was. Money and
  // time levels are kept by both.
  for (auto level : {&MathModuleState::ALevel, &MathModuleState::SLevel, &MathModuleState::MLevel,
                     &MathModuleState::DLevel, &MathModuleState::FALevel})
    EXPECT_EQ(MathModule.*level, 1);
  EXPECT_EQ(MathModule.MoneyLevel, 5);
  EXPECT_EQ(MathModule.TimeLevel, 3);
  // The padding is 11 blanks here, as at tick 19 of the main menu's reveal, not the 13 of its last
  // tick.
  EXPECT_EQ(f->LabelName->Text(), QString(11, ' ') + "Bo");
  for (const auto& b : {"PushAdd", "PushSubtract", "PushMultiply", "PushDivide", "PushTime", "PushMoney",
                        "PushFractions", "PushQuit"}) {
    auto* look = f->Control<fw::PushButton>(b);
    EXPECT_TRUE(look->Visible()) << b;
  }
  // This is the starting place of the slide that begins at tick 101.
  EXPECT_EQ(f->PushFractions->Left(), 300);
  EXPECT_EQ(f->PushFractions->Caption(), "Fractions");
  EXPECT_FALSE(f->PushFAdd->Visible());
  EXPECT_FALSE(f->PushFMultiply->Visible());
  EXPECT_FALSE(f->LabelBeta->Visible());
  EXPECT_FALSE(f->LabelNextUpgrade->Visible());
}

TEST_F(MenuTest, FractionsScriptTakesThePictureApartAndTypesTheVersion) {
  FractionsMenu* f = FractionsMenu::Show();
  // Ticks of 10 ms up to 124.
  const char* vanish[] = {"PushAdd",  "PushSubtract", "PushMultiply", "PushDivide",
                          "PushTime", "PushMoney",    "PushQuit"};
  // The seven buttons go at ticks 10, 20 and so on to 70, that is every 100 ms. PushFractions is
  // not among them because it is moved and widened next.
  for (int i = 0; i < 7; ++i) {
    Advance(99);
    EXPECT_TRUE(f->Control<fw::PushButton>(vanish[i])->Visible()) << vanish[i];
    Advance(1);
    EXPECT_FALSE(f->Control<fw::PushButton>(vanish[i])->Visible()) << vanish[i];
  }
  EXPECT_EQ(Sounds(), QStringList(7, "SoftClick"));
  Advance(300);  // tick 100
  EXPECT_EQ(f->PushFractions->Left(), 300);
  // Values for the odd ticks 101 to 119. The left edge moves by 20 each time, but the width grows
  // by 30 except for one step of 20, from 265 to 285, so a plain formula would not match.
  const int lefts[] = {290, 270, 250, 230, 210, 190, 170, 150, 130, 110};
  const int widths[] = {175, 205, 235, 265, 285, 315, 345, 375, 405, 435};
  for (int i = 0; i < 10; ++i) {
    Advance(10);  // odd tick
    EXPECT_EQ(f->PushFractions->Left(), lefts[i]);
    EXPECT_EQ(f->PushFractions->Width(), widths[i]);
    EXPECT_EQ(f->PushFractions->Top(), 320);
    Advance(10);  // even tick: no change
    EXPECT_EQ(f->PushFractions->Width(), widths[i]);
  }
  // Drops the seven soft clicks of the vanishing buttons, so that the count at the end covers the
  // typed characters alone.
  fw::testing::SoundLog().clear();
  Advance(10);  // tick 121
  EXPECT_EQ(Sounds(), QStringList{"Popp"});
  EXPECT_FALSE(f->PushFractions->Visible());
  EXPECT_TRUE(f->PushFAdd->Visible());
  EXPECT_TRUE(f->PushFMultiply->Visible());
  // Places for ticks 121 to 124. The two buttons move towards each other by equal amounts, so each
  // pair adds up to 400.
  const int settle[][2] = {{75, 325}, {80, 320}, {83, 317}, {84, 316}};
  for (int i = 0; i < 4; ++i) {
    // The first pair belongs to tick 121, which has already run, so time moves on from the second
    // pair.
    if (i) Advance(10);
    EXPECT_EQ(f->PushFAdd->Left(), settle[i][0]);
    EXPECT_EQ(f->PushFMultiply->Left(), settle[i][1]);
  }
  EXPECT_EQ(MathModule.MenuQ, 124);
  // The same timer slows from 10 to 30 ms at tick 124; from here on, tick numbers turn into time
  // at the new rate.
  EXPECT_EQ(f->MenuTimer->Period(), 30);
  // Typing: tick 140 is 16 ticks of 30 ms after tick 124 (1.72 s after opening).
  Advance(16 * 30 - 1);
  EXPECT_FALSE(f->LabelBeta->Visible());
  Advance(1);
  EXPECT_TRUE(f->LabelBeta->Visible());
  EXPECT_EQ(f->LabelBeta->Text(), "b");
  // Characters come two ticks apart, with longer pauses before the second letter of "test" (148 to
  // 160) and before the number (164 to 170). The rows spell out the version, so they change along
  // with it.
  const struct {
    int tick;
    const char* text;
  } typing[] = {
      {142, "be"},           {144, "bet"},           {146, "beta"},           {148, "beta t"},
      {160, "beta te"},      {162, "beta tes"},      {164, "beta test"},      {170, "beta test 1"},
      {172, "beta test 10"}, {174, "beta test 10."}, {176, "beta test 10.2"}, {178, "beta test 10.2a"}};
  int tick = 140;
  for (const auto& t : typing) {
    Advance((t.tick - tick) * 30 - 1);
    // One millisecond before the tick the new text must not be there yet, which fixes the time of
    // every character.
    EXPECT_NE(f->LabelBeta->Text(), t.text);
    Advance(1);
    EXPECT_EQ(f->LabelBeta->Text(), t.text) << t.tick;
    tick = t.tick;
  }
  EXPECT_EQ(f->MenuTimer->Mode(), fw::Timer::Off);
  // 1240 ms for the first 124 ticks plus 54 ticks of 30 ms, or 1620 ms, gives 2860.
  EXPECT_EQ(fw::testing::Now(), 2860) << "typing ends 2.86 s after opening";
  // One soft click for the first "b" and one for each of the twelve rows above; the two blanks
  // make no sound of their own.
  EXPECT_EQ(Sounds().count("SoftClick"), 13);
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST(FractionsVersionTyping, ABlankAppearsWithTheCharacterAfterIt) {
  const QString v = "beta test 10.2a";
  // Step k ends at the k-th character that is not a blank. Step 4 ends "beta", and step 5 adds the
  // blank together with the "t". This text has 13 such characters, so step 13 completes it.
  const std::pair<int, const char*> steps[] = {{1, "b"},
                                               {4, "beta"},
                                               {5, "beta t"},
                                               {8, "beta test"},
                                               {9, "beta test 1"},
                                               {12, "beta test 10.2"},
                                               {13, "beta test 10.2a"}};
  for (const auto& [k, text] : steps) EXPECT_EQ(FractionsMenu::TypedVersion(v, k), text) << k;
  // Other lengths: the last step always shows the whole text.
  EXPECT_EQ(FractionsMenu::TypedVersion("beta test 9.1b", 12), "beta test 9.1b");
  // This text has 12 characters without its blanks, so it is complete a step early and stays
  // unchanged at step 13.
  EXPECT_EQ(FractionsMenu::TypedVersion("beta test 9.1b", 13), "beta test 9.1b");
  EXPECT_EQ(FractionsMenu::TypedVersion("beta test 11.20b", 12), "beta test 11.2");
  // Here there are 14 characters besides the blanks. Step 12 stops at "11.2", and the last step
  // adds "0b" at once so that nothing is cut off.
  EXPECT_EQ(FractionsMenu::TypedVersion("beta test 11.20b", 13), "beta test 11.20b");
  EXPECT_EQ(FractionsMenu::VersionText(), QString("beta test ") + SUITE_VERSION_TEXT);
}

TEST_F(MenuTest, AddFractionsPreparesTheRaceAndSeedsTheFractionBoard) {
  for (bool viaKey : {false, true}) {
    FractionsMenu* f = ReadyFractions();
    // Needed after opening, since the opening has already set FALevel to 1 and would hide a
    // missing write by the action.
    Dirty();
    if (viaKey) fw::testing::PressKey(f, K::A, "a");
    else fw::testing::Click(f->PushFAdd);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << viaKey << ": one press, one action";
    EXPECT_EQ(MathModule.MathPage, 6);
    EXPECT_EQ(MathModule.FALevel, 1);
    EXPECT_EQ(MathModule.MaxScore, 0);
    EXPECT_EQ(MathModule.StudentScore, 0);
    EXPECT_EQ(MathModule.RaceCount, 12) << "the race count is left alone";
    EXPECT_EQ(MathModule.ALevel, 9);
    EXPECT_EQ(Board(), kFractionSeeds) << Describe(Board());
    f->Close();
  }
}

TEST_F(MenuTest, FractionKeysWorkBeforeTheButtonsAreShown) {
  FractionsMenu* f = FractionsMenu::Show();
  Advance(200);
  Dirty();
  // At 200 ms the script is at tick 20, and PushFMultiply does not appear until tick 121. The key
  // works regardless, as on the main menu.
  fw::testing::PressKey(f, K::M, "m");
  EXPECT_TRUE(f->LabelNextUpgrade->Visible());
  fw::testing::PressKey(f, K::A, "A");
  EXPECT_EQ(MathModule.MathPage, 6);
  EXPECT_EQ(Sounds().count("Click"), 2);
  // The menu has handed over to the race: a key that still reaches it does nothing.
  fw::testing::PressKey(f, K::M, "m");
  EXPECT_EQ(Sounds().count("Click"), 2);
}

TEST_F(MenuTest, MultiplyFractionsOnlyShowsTheNextUpgradeText) {
  FractionsMenu* f = ReadyFractions();
  Dirty();
  fw::testing::Click(f->PushFMultiply);
  // The click and the key run the same action, one click sound each, and running it twice changes
  // nothing further.
  fw::testing::PressKey(f, K::M, "M");
  EXPECT_TRUE(f->LabelNextUpgrade->Visible());
  EXPECT_EQ(f->LabelNextUpgrade->Text(), "Next upgrade... ");
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  EXPECT_EQ(MathModule.MathPage, 99);
  EXPECT_EQ(MathModule.MathNames[1], "old1");
  // Far longer than the 50 ms after which a menu closes when it hands over, so this menu is shown
  // to stay.
  Advance(1000);
  EXPECT_EQ(FractionsMenu::Current(), f);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(MenuTest, FractionsMenuOtherKeysAndLookAlikesOnlyClick) {
  FractionsMenu* f = FractionsMenu::Show();
  // No time passes in this test. The script therefore plays no soft clicks into the log, and the
  // copied buttons are all still visible when they are clicked.
  Dirty();
  for (const auto& [code, text] : std::vector<std::pair<int, QString>>{
           {K::Return, "\r"}, {K::Escape, "\x1b"}, {K::N1, "1"}, {K::N3, "3"}, {K::D, "d"}, {K::F, "f"}}) {
    fw::testing::SoundLog().clear();
    fw::testing::PressKey(f, code, text);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << code;
  }
  // These buttons only look like those of the main menu. Even PushQuit opens no launcher, and
  // PushFractions does not open the menu again.
  for (auto* b : {f->PushAdd, f->PushSubtract, f->PushMultiply, f->PushDivide, f->PushTime, f->PushMoney,
                  f->PushQuit, f->PushFractions}) {
    fw::testing::SoundLog().clear();
    fw::testing::Click(b);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << b->Name().toStdString();
  }
  EXPECT_EQ(MathModule.MathPage, 99);
  EXPECT_EQ(MathModule.MathNames[1], "old1");
  EXPECT_EQ(FractionsMenu::Current(), f);
  EXPECT_EQ(ShellWindow::Current(), nullptr);
}

TEST_F(MenuTest, FractionsMenuQuitClicks) {
  for (const char* label : {"LabelName", "LabelNextUpgrade", "LabelMath", "LabelBeta"}) {
    FractionsMenu* f = ReadyFractions();
    // LabelNextUpgrade stays hidden until this action runs, so it is called in each round to have
    // the label on show; its click sound is then cleared from the log.
    f->PushFMultiply_Action();
    fw::testing::SoundLog().clear();
    // Looked up as a plain QWidget because the names cover different kinds of control; LabelMath,
    // for one, is a canvas.
    QWidget* target = f->Control<QWidget>(label);
    fw::testing::Click(target);
    EXPECT_TRUE(fw::Application::QuitRequested()) << label;
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << label;
    // Each label has to raise its own quit request, so the state is reset before the next round.
    fw::testing::Reset();
  }
}

TEST_F(MenuTest, FractionsF7OpensTheControlPanelAndStopsTheScript) {
  FractionsMenu* f = FractionsMenu::Show();
  Advance(500);
  fw::testing::PressKey(f, K::F7);
  EXPECT_NE(ControlPanel::Current(), nullptr);
  // The script has added soft clicks by 500 ms, so the key's sound is looked for at the end of the
  // log.
  EXPECT_EQ(Sounds().last(), "Click");
  Advance(50);
  EXPECT_EQ(FractionsMenu::Current(), nullptr);
  EXPECT_EQ(MathModule.MenuQ, 0);
  // A timer still running would count on from 0. The count staying at 0 shows that the closed menu
  // no longer ticks.
  Advance(1000);
  EXPECT_EQ(MathModule.MenuQ, 0);
}

TEST_F(MenuTest, FromTheMainMenuTheFractionsScriptRestartsWhenTheMainMenuCloses) {
  MathMenu* m = RevealedMenu();
  fw::testing::Click(m->PushFractions);
  FractionsMenu* f = FractionsMenu::Current();
  ASSERT_NE(f, nullptr);
  // Both windows are open during the first 50 ms and share MenuQ; the fractions script has counted
  // four ticks of 10 ms.
  Advance(40);
  EXPECT_EQ(MathModule.MenuQ, 4);
  // At 50 ms the main menu closes and sets the shared count to 0; this menu's tick of the
  // same moment then counts 1.
  Advance(10);
  EXPECT_EQ(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathModule.MenuQ, 1);
  Advance(1199);  // 1249 ms after the click: tick 120 of the restarted count
  EXPECT_FALSE(f->PushFAdd->Visible());
  // Tick 1 of the restarted count fell at 50 ms, so tick 121 comes 1200 ms later, at 1250 ms.
  // Opened on its own, the menu gets there at 1210 ms.
  Advance(1);
  EXPECT_TRUE(f->PushFAdd->Visible());
}

TEST_F(MenuTest, ASecondVisitReplaysTheWholeScript) {
  FractionsMenu* f = ReadyFractions();
  f->Close();
  EXPECT_EQ(MathModule.MenuQ, 0);
  f = FractionsMenu::Show();
  EXPECT_TRUE(f->PushAdd->Visible());
  EXPECT_FALSE(f->PushFAdd->Visible());
  // The first visit ended with a period of 30 ms. Opening again must restore 10 ms, or the first
  // part would run three times too slowly.
  EXPECT_EQ(f->MenuTimer->Period(), 10);
  Advance(100);
  EXPECT_FALSE(f->PushAdd->Visible());
}

// The logo of every front window is shown whole: no canvas cuts its bottom or its side.
TEST_F(MenuTest, EveryMenuShowsTheWholeLogo) {
  // A new menu that shows the logo can be added here, provided that its canvas is also named
  // LabelMath.
  const std::function<fw::Window*()> opens[] = {[] { return MathMenu::Show(); },
                                                [] { return FractionsMenu::Show(); }};
  for (const auto& open : opens) {
    fw::Window* w = open();
    const fw::Canvas* logo = w->Control<fw::Canvas>("LabelMath");
    ASSERT_NE(logo, nullptr) << w->Title().toStdString();
    const QSize picture = logo->BackdropPicture().Image().size();
    // An empty picture has no size to exceed, so the two comparisons below would pass without a
    // logo being shown.
    ASSERT_FALSE(picture.isEmpty()) << w->Title().toStdString();
    EXPECT_GE(logo->Width(), picture.width()) << w->Title().toStdString();
    EXPECT_GE(logo->Height(), picture.height()) << w->Title().toStdString();
    w->Close();
  }
}
