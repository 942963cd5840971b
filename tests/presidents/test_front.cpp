// Start-up, the intro, the name window and the menu of the presidents program.
#include <QFile>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "VarnelTest.h"
#include "common/Placement.h"
#include "presidents/MatchWindow.h"
#include "presidents/NamesWindow.h"
#include "presidents/VarnelIntro.h"
#include "presidents/VarnelMenu.h"
#include "common/NameEntry.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {
class StartTest : public VarnelTest {};
}  // namespace

// The quit is played by calling the close handler directly, so the process goes on and the
// database object can still be asked whether it is connected.
TEST_F(StartTest, OpensTheSuiteDatabaseAndHoldsItUntilQuit) {
  VarnelAppOpen();
  VarnelIntro* intro = VarnelIntro::Show();
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(Messages().isEmpty());
  ASSERT_NE(VarnelModule.db, nullptr);
  EXPECT_TRUE(VarnelModule.db->IsConnected());
  EXPECT_EQ(VarnelModule.db->Path(), File("OVDB7.rsd"));
  // The menu bar: File with Quit, Edit with its six items and two separators.
  QStringList menus;
  for (QAction* a : intro->MenuBarWidget()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit"}));
  EXPECT_EQ(intro->MenuBarWidget()->objectName(), "MenuBar1");
  // This must be an ASSERT, as the next line calls the handler and an empty one cannot be called.
  ASSERT_TRUE(fw::Application::OnClose());
  fw::Application::OnClose()();
  EXPECT_FALSE(VarnelModule.db->IsConnected()) << "closed at quit";
  EXPECT_TRUE(Messages().isEmpty());
}

// The file is removed before anything opens it, and the intro is shown before VarnelAppOpen, the
// reverse of the test above, so the message has to come with the intro already up.
TEST_F(StartTest, AMissingSuiteDatabaseIsReportedOnceAndNeverCreated) {
  QFile::remove(File("OVDB7.rsd"));
  VarnelIntro::Show();
  VarnelAppOpen();
  EXPECT_TRUE(OneMessage("Did not connect to database OVDB7", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("is not in the programs' folder")) << "with its cause";
  // An open that left an empty file in place of the missing one would hide the loss, since at the
  // next start a file would be there.
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd")));
  // The intro starts its theme 100 ms after it is shown, so this is the shortest wait that proves
  // it runs.
  Advance(100);
  EXPECT_EQ(Sounds(), QStringList{"HailChief"}) << "the intro runs as usual";
  // The handler now runs for a database that never connected. The message count below must still
  // be 1, the one from the start.
  fw::Application::OnClose()();
  EXPECT_EQ(Messages().size(), 1) << "quitting says nothing more";
}

// A suite database that connects but is empty or without its tables is told once at the
// start, with its cause, and the program goes on; it never writes the file, so a read-only
// one needs no message.
TEST_F(StartTest, AnEmptyOrIncompleteSuiteDatabaseIsToldOnceAndTheProgramGoesOn) {
  // The whole start and quit runs inside the lambda. The exact sound list holds on each pass only
  // if the sound log begins empty, so a second theme or one left from an earlier pass fails the
  // check.
  ForEachIncompleteSuiteDatabase([&] {
    VarnelIntro::Show();
    VarnelAppOpen();
    Advance(100);
    EXPECT_EQ(Sounds(), QStringList{"HailChief"}) << "the intro runs as usual";
    fw::Application::OnClose()();
  });
}

TEST_F(StartTest, AReadOnlySuiteDatabaseNeedsNoMessage) {
  // The superuser can write to a file whatever its permission bits say, so under such an account
  // the test would prove nothing and ends early without failing.
  if (!RunsAsOrdinaryUser()) return;
  ASSERT_TRUE(QFile::setPermissions(File("OVDB7.rsd"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  VarnelAppOpen();
  EXPECT_TRUE(VarnelModule.db->IsConnected());
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

TEST_F(StartTest, EveryWindowIsPlacedAsLargeAsTheScreen) {
  // The screen size is set before the windows are shown, because the expected sizes are worked out
  // from it: 1280 - 4 = 1276 wide, and 800 - 40 = 760 high less the window's own menu bar.
  fw::testing::SetScreenSize(1280, 800);
  fw::Window* windows[] = {VarnelIntro::Show(), NameEntry::Show(), VarnelMenu::Show(), MatchWindow::Show(),
                           NamesWindow::Show()};
  for (fw::Window* w : windows) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Left(), 4) << w->Title().toStdString();
    EXPECT_EQ(w->Top(), 40);
    // As large as the screen lets the whole content area be, below the menu bar.
    EXPECT_EQ(w->Width(), 1280 - 4);
    EXPECT_EQ(w->Height(), 800 - 40 - w->MenuBarHeight());
  }
  // The score window is checked apart from the loop because it has its own corner, 3 and 45, in
  // place of the shared 4 and 40.
  fw::Window* score = scores::ScoreWindow::Show();
  EXPECT_EQ(score->Left(), 3);
  EXPECT_EQ(score->Top(), 45);
  EXPECT_EQ(score->Title(), "Varnelby Scores");
}

TEST(VarnelPlacement, ModeOneUsesAQuarterAndAHalfOfTheCentringOffset) {
  // Centring 1088 by 793 on 1280 by 800 gives offsets of 96 and 3.5. A quarter of 96 is 24, and
  // half of 3.5 is 1.75, which must come out as 2, so cutting off the fraction would fail. The
  // resulting size is 800 by 600, not the 1088 by 793 passed in.
  const auto r = Placement::Compute(1, Placement::Varnelby, 1088, 793, 1280, 800);
  EXPECT_EQ(r.left, 24);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.width, 800);
  EXPECT_EQ(r.height, 600);
}

namespace {
class IntroTest : public VarnelTest {};
}  // namespace

// Each event is checked one millisecond early and again when due: the theme at 100 ms, the name
// window at 17100 ms, which is 17 seconds after the theme and not after the window opened, and the
// closing of the intro at 18100 ms. Changing one delay moves all the later steps.
TEST_F(IntroTest, WithoutInputTheThemeEndsAfter17SecondsAndTheNameWindowTakesOver) {
  VarnelIntro* intro = VarnelIntro::Show();
  EXPECT_EQ(LabelText(intro, "LabelVarnel"), "Varnelby");
  EXPECT_EQ(LabelText(intro, "LabelVersion"), "version 9.05");
  EXPECT_EQ(intro->PresidentialCanvas->BackdropName(), "Portrait360");
  Advance(99);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"HailChief"});
  Advance(16999);
  EXPECT_EQ(NameEntry::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(SoundEvents("stop"), QStringList{"HailChief"});
  ASSERT_NE(NameEntry::Current(), nullptr);
  EXPECT_TRUE(NameEntry::Current()->Visible());
  // The intro stays open for 1000 ms after handing over, so for that time both windows exist.
  Advance(999);
  EXPECT_NE(VarnelIntro::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(VarnelIntro::Current(), nullptr);
  EXPECT_FALSE(Quit());
}

TEST_F(IntroTest, SpaceReturnEnterAndEscapeEndTheIntroOtherKeysDoNothing) {
  const struct {
    int key;
    bool ends;
  } cases[] = {{K::Space, true},  {K::Return, true}, {K::KeypadEnter, true},
               {K::Escape, true}, {K::A, false},     {K::N1, false}};
  for (const auto& c : cases) {
    // Without a reset, the name window opened by one ending key would still be current for the
    // next case, and the keys that should do nothing would seem to open it.
    fw::testing::Reset();
    VarnelIntro* intro = VarnelIntro::Show();
    // Half a second is past the theme's start at 100 ms, so the log must hold HailChief first and
    // the key's Click after it.
    Advance(500);
    fw::testing::PressKey(intro, c.key);
    EXPECT_EQ(NameEntry::Current() != nullptr, c.ends) << c.key;
    if (c.ends) {
      EXPECT_EQ(Sounds(), (QStringList{"HailChief", "Click"})) << c.key;
      EXPECT_EQ(SoundEvents("stop"), QStringList{"HailChief"});
      Advance(1000);
      EXPECT_EQ(VarnelIntro::Current(), nullptr);
    } else {
      EXPECT_EQ(Sounds(), QStringList{"HailChief"}) << c.key;
    }
  }
}

// No time passes before the key, so the theme's 100 ms timer is still pending when the name window
// opens. The 20 seconds then cover that timer, the 17-second one and the closing of the intro, and
// none of them may start the theme.
TEST_F(IntroTest, AKeyBeforeTheThemeKeepsItFromStartingOverTheNameWindow) {
  VarnelIntro* intro = VarnelIntro::Show();
  fw::testing::PressKey(intro, K::Return);
  ASSERT_NE(NameEntry::Current(), nullptr);
  Advance(20000);
  EXPECT_FALSE(Sounds().contains("HailChief"));
  EXPECT_EQ(VarnelIntro::Current(), nullptr);
}

// The key at 16500 ms sets the closing for 17500 ms. The theme's own end at 17100 ms falls
// between, so it may neither open a second name window, nor stop the sound again, nor put off the
// closing. 16500 + 700 + 300 lands exactly on 17500.
TEST_F(IntroTest, AKeyInTheLastSecondLeavesOneNameWindowAndTheIntroStillCloses) {
  VarnelIntro* intro = VarnelIntro::Show();
  Advance(16500);
  fw::testing::PressKey(intro, K::Space);
  NameEntry* name = NameEntry::Current();
  ASSERT_NE(name, nullptr);
  Advance(700);  // the 17-second timer falls due here
  EXPECT_EQ(NameEntry::Current(), name);
  Advance(300);
  EXPECT_EQ(VarnelIntro::Current(), nullptr);
  EXPECT_EQ(SoundEvents("stop"), QStringList{"HailChief"});
}

TEST_F(IntroTest, TheTitleQuitsThePortraitDoesNothing) {
  VarnelIntro* intro = VarnelIntro::Show();
  fw::testing::Click(intro->PresidentialCanvas);
  EXPECT_FALSE(Quit());
  fw::testing::Click(intro->LabelVarnel);
  EXPECT_TRUE(Quit());
  // One Click for two clicks: the portrait makes no sound. HailChief is absent because no time was
  // advanced.
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}

namespace {
class NameTest : public VarnelTest {};
}  // namespace

TEST_F(NameTest, TypedNameIsKeptExactlyAndReturnOpensTheMenu) {
  NameEntry* n = NameEntry::Show();
  EXPECT_EQ(LabelText(n, "LabelPres1"), "1. Washington");
  EXPECT_EQ(n->Control<fw::Canvas>("CanvasPres8")->BackdropName(), "Thumb8");
  EXPECT_EQ(n->Control<fw::Canvas>("CanvasPres8")->Left(), 720);
  Advance(100);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  fw::testing::TypeText(n, " Al ");
  EXPECT_EQ(SoundEvents("stop").first(), "TypeInName");
  // The key carries the text "\r" as a real Return does. It must not end up in the name, which
  // keeps both its spaces and nothing more.
  fw::testing::PressKey(n, K::Return, "\r");
  EXPECT_EQ(VarnelModule.StudentName, " Al ");
  ASSERT_NE(VarnelMenu::Current(), nullptr);
  EXPECT_TRUE(VarnelMenu::Current()->Visible());
  Advance(999);
  EXPECT_NE(NameEntry::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(NameEntry::Current(), nullptr);
}

TEST_F(NameTest, EnterPictureKeypadEnterAndEscapeAcceptEvenAnEmptyName) {
  for (int way = 0; way < 3; ++way) {
    fw::testing::Reset();
    // An old name is planted so that the empty result proves that accepting wrote the field. With
    // an empty start, a way that stored nothing would pass too.
    VarnelModule.StudentName = "old";
    NameEntry* n = NameEntry::Show();
    Advance(100);
    if (way == 0) fw::testing::Click(Named<fw::Canvas>(n, "CanvasEnter"));
    else fw::testing::PressKey(n, way == 1 ? K::KeypadEnter : K::Escape);
    EXPECT_EQ(VarnelModule.StudentName, "") << way;
    EXPECT_NE(VarnelMenu::Current(), nullptr) << way;
  }
}

// Typing is what stops the prompt, not accepting: here no key is typed, so no stop is logged even
// though the name window has been left.
TEST_F(NameTest, EnterBeforeTypingLeavesThePromptPlaying) {
  NameEntry* n = NameEntry::Show();
  Advance(100);
  fw::testing::Click(Named<fw::Canvas>(n, "CanvasEnter"));
  EXPECT_TRUE(SoundEvents("stop").isEmpty());
  EXPECT_EQ(Sounds(), (QStringList{"TypeInName", "Click"}));
}

TEST_F(NameTest, VersionShowsTheBuildOnMouseUpAndCaptionsQuit) {
  NameEntry* n = NameEntry::Show();
  fw::testing::Click(Named<fw::Label>(n, "LabelVersion"));
  EXPECT_EQ(LabelText(n, "LabelVersion"), "\"9.05 f4\"");
  // The portrait is tried before its caption, because once the caption has requested the quit the
  // check could no longer tell which of them did it.
  fw::testing::Click(n->Control<fw::Canvas>("CanvasPres3"));
  EXPECT_FALSE(Quit());
  fw::testing::Click(n->Control<fw::Label>("LabelPres3"));
  EXPECT_TRUE(Quit());
}

namespace {
class MenuTest : public VarnelTest {
 protected:
  // The name is stored before the menu is shown, because the animation later brings it in as the
  // text of LabelName.
  VarnelMenu* Open(const QString& name = "Ann") {
    VarnelModule.StudentName = name;
    VarnelMenu* m = VarnelMenu::Show();
    EXPECT_NE(m, nullptr);
    return m;
  }
};
}  // namespace

// Tick n of the animation has run by 100 + 80 * n ms: tick 8 by 740, tick 20 by 1700, tick 22 by
// 1860 and tick 37 by 3060. The waits below add up in these steps, so a changed tick length or
// script row shifts every later check.
TEST_F(MenuTest, TheAnimationBringsInTheRowAndFliesTheNameIntoPlace) {
  VarnelMenu* m = Open("Ann");
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(m->Row.canvases[i]->Visible());
  EXPECT_FALSE(m->LabelName->Visible());
  Advance(100 + 80 * 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(m->Row.canvases[i]->Visible());
    EXPECT_TRUE(m->Row.captions[i]->Visible());
  }
  // One Click for each of the eight portraits brought in, and nothing else so far.
  EXPECT_EQ(Sounds(), QStringList(8, "Click"));
  Advance(80 * 12);  // tick 20
  EXPECT_EQ(Sounds().last(), "Popp");
  EXPECT_EQ(m->Row.canvases[7]->Top(), 300);
  Advance(80 * 2);  // tick 22
  EXPECT_TRUE(m->LabelName->Visible());
  EXPECT_EQ(m->LabelName->Text(), "Ann");
  EXPECT_EQ(m->LabelName->Left(), 690);
  Advance(80 * 15);  // tick 37
  // Between ticks 22 and 37 the name travels 350 pixels to the left, from 690 to 340, while the
  // last portrait drops from 300 to 400.
  EXPECT_EQ(m->LabelName->Left(), 340);
  EXPECT_EQ(m->LabelName->Top(), 60);
  EXPECT_EQ(m->Row.canvases[7]->Top(), 400);
  // The timer has to turn itself off at tick 37. Left running, it would go on counting past the
  // end of the script.
  EXPECT_EQ(m->VSPTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(m->VSPNumber, 37);
}

TEST_F(MenuTest, TheAnimationNamesTheMenusOwnControlsAndEndsByStoppingItsTimer) {
  ExpectScriptFitsWindow(Open("Ann"), VarnelMenu::PortraitScript(), "portraits");
  ExpectScriptEnds(VarnelMenu::PortraitScript(), "VSPTimer", "portraits");
}

TEST_F(MenuTest, KeysNOneAndKeypadOneOpenTheNamesGameOthersOnlyClickOrNothing) {
  const struct {
    int key;
    bool opens;
    int clicks;
  } cases[] = {{K::N, true, 1},       {K::N1, true, 1},           {K::Keypad1, true, 1},
               {K::Return, false, 1}, {K::KeypadEnter, false, 1}, {K::Escape, false, 1},
               {K::N2, false, 0},     {K::Keypad2, false, 0},     {K::M, false, 0}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    VarnelMenu* m = Open();
    fw::testing::PressKey(m, c.key);
    EXPECT_EQ(NamesWindow::Current() != nullptr, c.opens) << c.key;
    // The clicks are counted before any time is advanced, because the animation plays a Click for
    // each portrait and would spoil the count.
    EXPECT_EQ(Sounds().count("Click"), c.clicks) << c.key;
    EXPECT_TRUE(m->CanvasNames->Visible()) << "keys hide no button";
    // A menu that opened a game closes itself within 1000 ms, while one whose key opened nothing
    // must still be there.
    Advance(1000);
    EXPECT_EQ(VarnelMenu::Current() == nullptr, c.opens) << c.key;
  }
}

TEST_F(MenuTest, TriviaShowsTheNoteAndAGameButtonHidesIt) {
  VarnelMenu* m = Open();
  fw::testing::Click(m->CanvasTrivia);
  // The second click shows that the button does not toggle: the note stays visible.
  fw::testing::Click(m->CanvasTrivia);
  EXPECT_TRUE(m->LabelSoon->Visible());
  EXPECT_EQ(m->LabelSoon->Text(), "Presidential Trivia will be added soon...");
  fw::testing::Click(m->CanvasNames);
  EXPECT_FALSE(m->LabelSoon->Visible());
  EXPECT_FALSE(m->CanvasNames->Visible());
  EXPECT_NE(NamesWindow::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList(3, "Click"));
}

TEST_F(MenuTest, OnlyOneGameStartsFromAMenu) {
  VarnelMenu* m = Open();
  fw::testing::Click(m->CanvasMatch);
  ASSERT_NE(MatchWindow::Current(), nullptr);
  // The menu is still open for up to a second after starting the match game. Both ways to the
  // names game, mouse and key, are tried in that gap.
  fw::testing::Click(m->CanvasNames);
  fw::testing::PressKey(m, K::N);
  EXPECT_EQ(NamesWindow::Current(), nullptr) << "a second game would share the round and score";
  Advance(1000);
  EXPECT_EQ(VarnelMenu::Current(), nullptr);
  EXPECT_TRUE(MatchWindow::Current()->Visible());
}

TEST_F(MenuTest, QuitAndTheTitleQuitThePortraitsDoNot) {
  VarnelMenu* m = Open();
  // The eight portraits are all in by 740 ms, so after this wait the third one is visible and can
  // be clicked.
  Advance(2000);
  fw::testing::Click(m->Row.canvases[2]);
  fw::testing::Click(m->PresidentialCanvas);
  EXPECT_FALSE(Quit());
  fw::testing::Click(m->CanvasQuit);
  EXPECT_TRUE(Quit());
}

TEST_F(MenuTest, ComingBackGivesAFreshMenu) {
  VarnelMenu* m = Open();
  fw::testing::Click(m->CanvasMatch);
  // The wait lets the first menu close, so that Show has to make a new one instead of returning
  // the menu already used.
  Advance(1000);
  VarnelMenu* again = VarnelMenu::Show();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->CanvasMatch->Visible());
  EXPECT_FALSE(again->LabelName->Visible());
  EXPECT_EQ(again->LabelVersion->Text(), "version 9.05 f6");
}

TEST_F(MenuTest, TheCloseBoxOfAGameBringsTheMenuBack) {
  const struct {
    const char* what;
    std::function<fw::Window*(VarnelMenu*)> open;
  } cases[] = {
      {"the names game",
       [](VarnelMenu* m) -> fw::Window* {
         fw::testing::Click(m->CanvasNames);
         return NamesWindow::Current();
       }},
      {"the match game",
       [](VarnelMenu* m) -> fw::Window* {
         fw::testing::Click(m->CanvasMatch);
         return MatchWindow::Current();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fw::testing::Reset();
    // ScoreRows gives -1 when the score file cannot be read, so the comparison also works without
    // a file: -1 before and -1 after means that the game stored nothing.
    const int rows = ScoreRows();
    fw::Window* game = c.open(Open());
    ASSERT_NE(game, nullptr);
    Advance(1000);
    // The old menu must be gone first, or the check after the close box could find it and pass
    // without a new menu having been opened.
    ASSERT_EQ(VarnelMenu::Current(), nullptr) << "the menu has closed behind the game";
    fw::testing::CloseBox(game);
    EXPECT_FALSE(Quit()) << "the program goes on";
    ASSERT_NE(VarnelMenu::Current(), nullptr);
    EXPECT_TRUE(VarnelMenu::Current()->Visible());
    EXPECT_TRUE(game->IsClosed());
    // Five more seconds let timers left over from the closed game fall due, so a late quit or a
    // late score would show.
    Advance(5000);
    EXPECT_FALSE(Quit());
    EXPECT_EQ(ScoreRows(), rows) << "nothing stored";
  }
}

namespace {
class VarnelScoreTest : public VarnelTest {};
}  // namespace

// A child leaves the score window 1.5 s after it opened, while another program holds the
// score file for 8 s: the score is the program's to store after the window has gone, once
// the lock clears, once and without a word.
TEST_F(VarnelScoreTest, AScoreLeftWhileAnotherProgramHoldsTheFileIsStoredAfterTheWindowHasGone) {
  const QString file = File("VarnelScores.rsd");
  {
    // The table is made in a block of its own, so that this Database object is gone before the
    // score window and the other program use the file.
    fw::Database db(file);
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(
        db.SQLExecute("create table scores(StudentName VarChar ,StudentScore Integer,"
                      "ScoreDate Date, GradeLevel VarChar, ModuleName VarChar)"));
  }
  // Both ways of leaving the score window are tried. The button's name serves as the student's
  // name, which keeps the two stored rows apart.
  for (const char* button : {"PushMenu", "PushNew"}) {
    ExpectScoreStoredAfterLeaving(
        file, button,
        [button] {
          // The score window is given no arguments, so the name, score and game are put into
          // VarnelModule before it is shown.
          VarnelModule.StudentName = button;
          VarnelModule.StudentScore = 500;
          VarnelModule.CurrentModule = "Presidential Match";
          return scores::ScoreWindow::Show();
        },
        [button](fw::Window* w) { w->Control<fw::PushButton>(button)->Push(); });
  }
}
