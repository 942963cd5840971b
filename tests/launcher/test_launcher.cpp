// The launcher: opening steps, seller file, settings row, tiles, keys, hints page.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QStyleHints>
#include <functional>

#include "NumbrookTest.h"
#include "numbrook/awards/AwardWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "common/ControlPanel.h"
#include "numbrook/launcher/InstructionsWindow.h"
#include "numbrook/launcher/ShellWindow.h"
#include "numbrook/arithmetic/MathIntro.h"
#include "numbrook/arithmetic/FractionsMenu.h"
#include "numbrook/arithmetic/MathMenu.h"

namespace K = fw::Keys;

namespace {
// Drives the launcher window the way a child or teacher does, on a simulated screen and clock, and
// reads back what it did from the logs of messages, sounds and started programs. Opening the
// launcher reads the seller file and the settings row, so a test prepares those files first and
// calls ShellWindow::Show() afterwards. What was read ends up in the shared F7Module and
// MathModule states, which the tests compare with their start values. Advance() moves the clock
// on, so delayed closes, retries and double-click limits run without real waiting. The last tests
// follow the chain of windows from launcher to menus and back through their close boxes.
class LauncherTest : public NumbrookTest {
 protected:
  // Call it before the launcher opens. The QFile closes as it leaves scope, so the text is in the
  // file by the time the helper returns. A failed ASSERT ends only this helper, not the test that
  // called it.
  void WriteSeller(const QByteArray& text) {
    QFile f(File("Rif3.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // The assignments go into the statement as they stand, so one call can set several columns:
  // "ScreenSize = 1, NumbrookRT = 5". Only the row with RandomPC = 1 is changed.
  void SetSettings(const QString& assignments) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET " + assignments + " WHERE RandomPC = 1"));
  }
};
}  // namespace

TEST_F(LauncherTest, OpensWithChimeDateSettingsAndScreenSizedPlacement) {
  // The clock is set before the launcher opens because opening stamps MathModule.d with the
  // current time, which is compared to the second below.
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(8, 0)));
  SetSettings("NumbrookRT = 12, ThreeQuillRT = 3, FourQuillRT = 4, SixQuillRT = 6");
  ShellWindow* w = ShellWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Title(), "Orvanta version 10.2a");
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  ASSERT_TRUE(MathModule.d.has_value());
  EXPECT_EQ(MathModule.d->SQLDateTime(), "2026-12-16 08:00:00");
  EXPECT_EQ(F7Module.NumbrookRT, 12);
  EXPECT_EQ(F7Module.ThreeQuillRT, 3);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
  EXPECT_EQ(F7Module.SixQuillRT, 6);
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 5);
  EXPECT_EQ(w->Width(), 1024);
  // The height is what remains under the top offset and the menu bar: with a bar of 19 pixels, 768
  // - 5 - 19 = 744. A full 768 would push the bottom of the content off the screen.
  EXPECT_EQ(w->Height(), 768 - 5 - w->MenuBarHeight()) << "the whole content area is on the screen";
  EXPECT_EQ(w->Control<fw::Canvas>("Math")->Left(), 20) << "tiles keep their design places";
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
  EXPECT_EQ(fw::testing::SoundLog().size(), 1u);
}

TEST_F(LauncherTest, DisplayModeFromTheSettingsRow) {
  // In mode 1 the window keeps 800 by 600 and is offset by a share of the free space on the 1024
  // by 768 screen: 224 / 16 = 14 across and 168 / 8 = 21 down.
  SetSettings("ScreenSize = 1");
  ShellWindow* w = ShellWindow::Show();
  EXPECT_EQ(w->Left(), 14);
  EXPECT_EQ(w->Top(), 21);
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 600);
}

TEST_F(LauncherTest, AnOddModeKeepsTheDesignSize) {
  // The odd value is still taken into ScreenStatus, but the placement rule changes nothing for a
  // mode other than 1 or 2, so the window stays 800 by 600.
  SetSettings("ScreenSize = 3");
  ShellWindow* w = ShellWindow::Show();
  EXPECT_EQ(F7Module.ScreenStatus, 3);
  EXPECT_EQ(w->Width(), 800);
  EXPECT_EQ(w->Height(), 600);
}

TEST_F(LauncherTest, SellerLabels) {
  // The file is one comma-separated line: the third field becomes the email label and the fifth
  // the name, while the other fields are not shown. Spaces and a final line break are kept as they
  // are, a missing field gives an empty text after the prefix, and markup appears as plain
  // characters instead of being rendered.
  const struct {
    QByteArray file;
    QString rep, email;
  } cases[] = {
      {"a,b,sales@shop.example,www.shop.example,Pat Seller", "CD Source: Pat Seller",
       "Email: sales@shop.example"},
      {"a,b, spaced@x.example,u, Lee\n", "CD Source:  Lee\n", "Email:  spaced@x.example"},
      {"a,b,only@three.example", "CD Source: ", "Email: only@three.example"},
      {"", "CD Source: ", "Email: "},
      {"0,1,<b>mail</b>,u,<i>Name</i>", "CD Source: <i>Name</i>", "Email: <b>mail</b>"},
  };
  for (const auto& c : cases) {
    WriteSeller(c.file);
    ShellWindow* w = ShellWindow::Show();
    EXPECT_EQ(LabelText(w, "LabelRep"), c.rep) << c.file.constData();
    EXPECT_EQ(LabelText(w, "LabelEmail"), c.email) << c.file.constData();
    // Closing here makes the next round open a launcher that reads the next case's file.
    w->Close();
  }
}

TEST_F(LauncherTest, NoSellerFileKeepsTheDesignTexts) {
  ShellWindow* w = ShellWindow::Show();
  EXPECT_EQ(LabelText(w, "LabelRep"), "Source: Rep Name");
  EXPECT_TRUE(LabelText(w, "LabelEmail").startsWith("Email: "));
  // An empty seller file would give exactly "Email: ", as in the table above. A longer text shows
  // that the design label was left alone and not overwritten with an empty field.
  EXPECT_GT(LabelText(w, "LabelEmail").size(), QString("Email: ").size());
}

TEST_F(LauncherTest, AHugeSellerFileIsHandled) {
  // The first field alone is 102400 characters long. The name must still be found, since fields
  // are counted by commas and not by their position in the file.
  WriteSeller(QByteArray(100 * 1024, 'x') + ",b,mail@x.example,u,Name");
  ShellWindow* w = ShellWindow::Show();
  EXPECT_EQ(LabelText(w, "LabelRep"), "CD Source: Name");
}

TEST_F(LauncherTest, MissingSuiteDatabaseIsToldAndNeverCreated) {
  QFile::remove(File("OVDB7.rsd"));
  // A value other than the start value 0 tells "left untouched" apart from "reset to the default"
  // when the settings cannot be read.
  F7Module.NumbrookRT = 9;
  ShellWindow* w = ShellWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  EXPECT_FALSE(QFileInfo::exists(File("OVDB7.rsd")));
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(F7Module.NumbrookRT, 9);
  EXPECT_EQ(w->Width(), 1024) << "still placed by the mode in force";
  EXPECT_TRUE(w->isVisible());
}

TEST_F(LauncherTest, AFileThatIsNotADatabaseGetsTheConnectMessageOnly) {
  QFile f(File("OVDB7.rsd"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray(4096, 'z'));
  // Closed before the launcher opens, so that all 4096 bytes are in the file when the program
  // tries to connect.
  f.close();
  ShellWindow::Show();
  EXPECT_TRUE(OneMessage("Could not connect to OVDB7", "OVDB7.rsd"));
  // The unchanged size shows that the unreadable file was not replaced by a new database.
  EXPECT_EQ(QFileInfo(File("OVDB7.rsd")).size(), 4096);
}

TEST_F(LauncherTest, MissingOrNullSettingsRowKeepsTheDefaults) {
  // A hand-made settings table whose columns allow NULLs.
  const QString db = File("OVDB7.rsd");
  ASSERT_TRUE(ExecSql(db, "DROP TABLE OVK"));
  // The table also lacks the other counters' columns, such as ThreeQuillRT, so the test covers
  // absent columns as well as NULL values. Neither may lead to a message.
  ASSERT_TRUE(ExecSql(db, "CREATE TABLE OVK (RandomPC INTEGER, ScreenSize INTEGER, NumbrookRT INTEGER)"));
  ASSERT_TRUE(ExecSql(db, "INSERT INTO OVK VALUES (1, NULL, NULL)"));
  ShellWindow* w = ShellWindow::Show();
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(F7Module.NumbrookRT, 0);
  EXPECT_EQ(w->Width(), 1024);
  w->Close();
  // The second half removes the row itself. The message check at the end covers both openings.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  w = ShellWindow::Show();
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LauncherTest, ASuiteDatabaseLockedByAnotherProgramIsNoFault) {
  SetSettings("ScreenSize = 1, NumbrookRT = 5");
  // Held by pointer so that the test can end the lock in the middle, while the launcher stays
  // open.
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  ShellWindow* w = ShellWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(F7Module.NumbrookRT, 0) << "the defaults while the lock lasts";
  // The lock ends a few seconds later: the settings are read then, and nothing is said.
  Advance(3000);
  lock.reset();
  // The settings are not read at the moment the lock ends but at a later retry, which has to come
  // within these 600 ms.
  Advance(600);
  EXPECT_EQ(F7Module.NumbrookRT, 5);
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

TEST_F(LauncherTest, ASuiteDatabaseLockedForLongIsToldBusyOnceAndReadWhenFree) {
  SetSettings("ScreenSize = 1, NumbrookRT = 5");
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  ShellWindow::Show();
  // One second past the time after which the launcher speaks up. The test before this one frees
  // the file after 3000 ms and expects silence, so the two together hold both sides of that limit.
  Advance(F7ModuleState::kSettingsBusyTellMs + 1000);
  // Said plainly: the file is busy, not unreadable.
  ASSERT_TRUE(OneMessage("The settings (the window size", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("busy")) << Messages()[0].toStdString();
  EXPECT_FALSE(Messages()[0].contains("could not be read")) << Messages()[0].toStdString();
  EXPECT_EQ(F7Module.NumbrookRT, 0);
  // Five more seconds under the lock give a repeated message the chance to appear; the count at
  // the end must still be 1.
  Advance(5000);
  lock.reset();
  Advance(600);
  EXPECT_EQ(F7Module.NumbrookRT, 5);
  EXPECT_EQ(Messages().size(), 1) << "told once";
}

TEST_F(LauncherTest, AnEmptyOrTablelessSuiteDatabaseIsToldAtStartOnce) {
  const struct {
    const char* what;
    const char* sql;  // run on an emptied file
  } cases[] = {{"an empty file", nullptr}, {"a file without the suite's tables", "CREATE TABLE t(x)"}};
  for (const auto& c : cases) {
    fw::testing::MessageLog().clear();
    F7Module = F7ModuleState{};
    // Faults already told are remembered across launchers. Without clearing them, the second case
    // would be silent because the first had told its fault.
    DatabaseFaultsTold().clear();
    {
      // The inner scope closes the emptied file before ExecSql opens it. With no statement to run,
      // the file stays at zero bytes.
      QFile f(File("OVDB7.rsd"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    if (c.sql) {
      ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), c.sql));
    }
    ShellWindow* w = ShellWindow::Show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Messages().size(), 1) << c.what << ": " << Messages().join(" | ").toStdString();
    EXPECT_TRUE(Messages().value(0).contains("OVDB7.rsd")) << c.what;
    EXPECT_EQ(F7Module.ScreenStatus, 2) << "the defaults stay";
    w->Close();
    // Nothing is cleared before this second opening, so the fault is met again and must not be
    // told again.
    ShellWindow::Show()->Close();
    EXPECT_EQ(Messages().size(), 1) << c.what << ": told once";
  }
}

// A child double-clicks a tile, or clicks it again while the program is still coming up: the
// program starts once. Once it has had time to start, a click starts another.
TEST_F(LauncherTest, ADoubleClickOnATileStartsItsProgramOnce) {
  ShellWindow* w = ShellWindow::Show();
  fw::Canvas* tile = w->Control<fw::Canvas>("Alpha");
  fw::testing::Click(tile);
  Advance(120);
  fw::testing::Click(tile);
  Advance(1500);
  // The clicks on this tile come at 0, 120 and 1620 ms, and all three together give one start.
  fw::testing::Click(tile);
  EXPECT_EQ(fw::testing::LaunchLog(), QStringList{File("Letterfen")});
  // Another tile is another program.
  fw::testing::Click(w->Control<fw::Canvas>("Varnel"));
  EXPECT_EQ(fw::testing::LaunchLog(), (QStringList{File("Letterfen"), File("Varnelby")}));
  // A whole settling time after the last click on the first tile, so its next click counts as a
  // new start.
  Advance(fw::kLaunchSettleMs);
  fw::testing::Click(tile);
  EXPECT_EQ(fw::testing::LaunchLog(), (QStringList{File("Letterfen"), File("Varnelby"), File("Letterfen")}));
}

TEST_F(LauncherTest, LaunchTilesStartTheirProgramAndTheLauncherStays) {
  ShellWindow* w = ShellWindow::Show();
  const struct {
    const char* tile;
    const char* program;
  } cases[] = {
      {"TwoQ", "2Quill"},     {"ThreeQ", "3Quill"},   {"FourQ", "4Quill"},      {"FiveQ", "5Quill"},
      {"Alpha", "Letterfen"}, {"Varnel", "Varnelby"}, {"Sumquest", "Sumquest"},
  };
  for (const auto& c : cases) {
    // Cleared for each tile so that the comparison also catches a click that starts a second
    // program. The tiles need no wait between them because each starts a different program.
    fw::testing::LaunchLog().clear();
    fw::testing::Click(w->Control<fw::Canvas>(c.tile));
    EXPECT_EQ(fw::testing::LaunchLog(), QStringList{File(c.program)}) << c.tile;
  }
  // Gives a delayed close time to happen before the launcher is checked to be still there.
  Advance(1000);
  EXPECT_EQ(ShellWindow::Current(), w);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(LauncherTest, MessageTilesTellTheProgramIsComing) {
  ShellWindow* w = ShellWindow::Show();
  const struct {
    const char* tile;
    const char* program;
  } cases[] = {
      {"Pipw", "Pipwick"},     {"States", "Statlin"}, {"World", "Globrin"},
      {"FourWH", "Wordhatch"}, {"Bird", "Chirrow"},   {"Palab", "Palabrix"},
  };
  for (const auto& c : cases) {
    fw::testing::MessageLog().clear();
    fw::testing::Click(w->Control<fw::Canvas>(c.tile));
    EXPECT_EQ(Messages(), QStringList{QString(c.program) +
                                      " is being converted to Mac OS X... check for free upgrade soon..."});
  }
  EXPECT_EQ(ShellWindow::Current(), w);
  // The sound log is not cleared in the loop, so it holds one click for each of the six tiles.
  // Counting by name leaves out the opening chime.
  EXPECT_EQ(Sounds().count("Click"), 6);
}

// The arithmetic tile starts a new series of races; the M key goes on with the one run so
// far. Either way the arithmetic program opens and the launcher gives way to it.
TEST_F(LauncherTest, ArithmeticTileResetsTheSeriesCountersAndTheMKeyKeepsThem) {
  // The expected numbers are 0 for the tile and, for the key, the very values set at the start of
  // each round: 40, 1, 55 and 11.
  const struct {
    const char* how;
    bool tile;
    int previous, maxOut, maxScore, raceCount;
  } cases[] = {{"the tile", true, 0, 0, 0, 0}, {"the M key", false, 40, 1, 55, 11}};
  for (const auto& c : cases) {
    MathModule.PreviousScore = 40;
    MathModule.MaxOut = 1;
    MathModule.MaxScore = 55;
    MathModule.RaceCount = 11;
    // The launcher may be deleted while the clock moves on. QPointer turns null then, so the check
    // below can accept both a deleted and a closed window without touching freed memory.
    QPointer<ShellWindow> w = ShellWindow::Show();
    if (c.tile) fw::testing::Click(w->Control<fw::Canvas>("Math"));
    else fw::testing::PressKey(w, K::M, "m");
    EXPECT_EQ(MathModule.PreviousScore, c.previous) << c.how;
    EXPECT_EQ(MathModule.MaxOut, c.maxOut) << c.how;
    EXPECT_EQ(MathModule.MaxScore, c.maxScore) << c.how;
    EXPECT_EQ(MathModule.RaceCount, c.raceCount) << c.how;
    MathIntro* intro = MathIntro::Current();
    EXPECT_TRUE(intro && intro->Visible()) << c.how;
    Advance(1000);
    EXPECT_TRUE(!w || w->IsClosed()) << c.how << ": the launcher gives way";
    // Back to a launcher of its own for the next case.
    if (MathIntro::Current()) MathIntro::Current()->Close();
    Advance(100);
  }
}

TEST_F(LauncherTest, QuitTileQuits) {
  ShellWindow* w = ShellWindow::Show();
  fw::testing::Click(w->QuitButton);
  // Quitting is seen as a request that can be read back, so the test goes on after it.
  EXPECT_TRUE(fw::Application::QuitRequested());
  EXPECT_EQ(Sounds().last(), "Click");
}

TEST_F(LauncherTest, HintsPageOpensOverTheLauncherAndAnyKeyClosesIt) {
  // Escape and Q are among the keys because they must only close the page; the last check of the
  // loop makes sure no quit was requested.
  for (int key : {K::Space, K::Escape, K::Return, K::Left, K::Q}) {
    ShellWindow* w = ShellWindow::Show();
    fw::testing::PressKey(w, K::I, "i");
    InstructionsWindow* hints = InstructionsWindow::Current();
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->Title(), "Orvanta Hints, Secrets and Instructions");
    // Cleared once the page is open, so that the single "Click" checked below can only come from
    // closing it.
    fw::testing::MessageLog().clear();
    fw::testing::SoundLog().clear();
    fw::testing::PressKey(hints, key);
    EXPECT_EQ(InstructionsWindow::Current(), nullptr) << key;
    EXPECT_EQ(Sounds(), QStringList{"Click"});
    Advance(1000);
    EXPECT_EQ(ShellWindow::Current(), w) << "the launcher stayed open";
    EXPECT_FALSE(fw::Application::QuitRequested());
  }
}

TEST_F(LauncherTest, HintsPageClosesOnAMousePressAnywhere) {
  ShellWindow* w = ShellWindow::Show();
  fw::testing::Click(w->InstructionsButton);
  InstructionsWindow* hints = InstructionsWindow::Current();
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(LabelText(hints, "Label4111111"), "Press any key to return to the Orvanda Menu");
  fw::testing::ClickWindow(hints, 400, 360);  // on a hint line
  EXPECT_EQ(InstructionsWindow::Current(), nullptr);
  InstructionsWindow::Show();
  fw::testing::ClickWindow(InstructionsWindow::Current(), 700, 580);  // blue background
  EXPECT_EQ(InstructionsWindow::Current(), nullptr);
}

TEST_F(LauncherTest, MenuBarHasFileThenEdit) {
  ShellWindow* w = ShellWindow::Show();
  QMenuBar* mb = w->MenuBarWidget();
  ASSERT_NE(mb, nullptr);
  QStringList menus, edit;
  for (QAction* a : mb->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit"}));
  // Each entry is written as "text|shortcut" and a separator as "-", so one list comparison covers
  // order, wording and shortcuts. "&Delete|" is an entry without a shortcut.
  for (QAction* a : mb->actions()[1]->menu()->actions())
    edit << (a->isSeparator() ? "-" : a->text() + "|" + a->shortcut().toString());
  EXPECT_EQ(edit, (QStringList{"&Undo|Ctrl+Z", "-", "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V",
                               "&Delete|", "-", "Select &All|Ctrl+A"}));
  // value(0) gives a null pointer for an empty menu, which the next check reports, where indexing
  // would read out of range.
  QAction* quit = mb->actions()[0]->menu()->actions().value(0);
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut().toString(), "Ctrl+Q");
  quit->trigger();
  EXPECT_TRUE(fw::Application::QuitRequested());
}

// The launcher is the program's first window, also when the arithmetic menu hands back to it:
// its close box ends the program, and the close boxes of the teacher's windows opened from it
// bring the launcher back (never the arithmetic menu left behind earlier), as their own
// buttons back do.
TEST_F(LauncherTest, CloseBoxesFromALauncherReachedFromTheArithmeticMenuGoBackToTheLauncher) {
  // One millisecond past the platform's double-click interval, so that the press which opened a
  // window and the one which closes it cannot count as a double click: 401 ms for an interval of
  // 400.
  const int afterDoubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
  const struct {
    const char* name;
    // Returns the window whose close box is pressed, which is the launcher itself in the first
    // case. The score browser and the award form are reached through the control panel, so that
    // panel has to be gone at the end too.
    std::function<fw::Window*(ShellWindow*)> open;  // from the launcher to the window closed
  } cases[] = {
      {"the launcher", [](ShellWindow* s) -> fw::Window* { return s; }},
      {"the control panel",
       [](ShellWindow* s) -> fw::Window* {
         fw::testing::PressKey(s, K::C, "c");
         return ControlPanel::Current();
       }},
      {"the score browser",
       [](ShellWindow* s) -> fw::Window* {
         fw::testing::PressKey(s, K::C, "c");
         fw::testing::Click(Named<fw::Canvas>(ControlPanel::Current(), "CanvasCheckScores"));
         return SScoresWindow::Current();
       }},
      {"the award form",
       [](ShellWindow* s) -> fw::Window* {
         fw::testing::PressKey(s, K::C, "c");
         fw::testing::Click(Named<fw::Canvas>(ControlPanel::Current(), "CanvasTalvesh"));
         return AwardWindow::Current();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The launcher's own case ends with a quit requested; without a reset the later cases would
    // still see that request.
    fw::testing::Reset();
    MathMenu* menu = MathMenu::Show();
    // Lets the arithmetic menu run through its opening ticks, at 120 ms each, before its button is
    // pressed.
    Advance(MathMenu::kLastTick * 120);
    fw::testing::Click(menu->Control<fw::PushButton>("PushQuit"));
    Advance(1000);
    ShellWindow* shell = ShellWindow::Current();
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(MathMenu::Current(), nullptr);
    fw::Window* w = c.open(shell);
    ASSERT_NE(w, nullptr);
    Advance(1000);
    ASSERT_FALSE(w->IsClosed());
    Advance(afterDoubleClick);
    // Decided before the close, because the window may be destroyed by it and its pointer is then
    // no longer fit for use.
    const bool launcher = w == shell;
    fw::testing::CloseBox(w);
    Advance(1000);
    EXPECT_EQ(MathMenu::Current(), nullptr);
    if (launcher) {
      EXPECT_TRUE(fw::Window::OpenWindows().empty()) << "no window opens";
      EXPECT_TRUE(fw::Application::QuitRequested()) << "the program ends with its last window";
    } else {
      ShellWindow* back = ShellWindow::Current();
      EXPECT_TRUE(back && back->Visible() && !back->IsClosed()) << "the launcher comes back";
      EXPECT_EQ(fw::Window::OpenWindows().size(), 1u) << "and no other window stays";
      EXPECT_FALSE(fw::Application::QuitRequested());
    }
  }
}

// The fractions menu, opened from the arithmetic menu that the launcher led to: its close box
// brings the arithmetic menu back, whose close box brings the launcher back; the program goes
// on until the launcher's own close box.
TEST_F(LauncherTest, TheFractionsMenusCloseBoxGoesBackToTheArithmeticMenuAndOnToTheLauncher) {
  const int afterDoubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
  ShellWindow* shell = ShellWindow::Show();
  ASSERT_NE(shell, nullptr);
  Advance(1000);
  // The menu opens before the launcher closes, so there is no moment without a window: the program
  // ends with its last one.
  MathMenu* menu = MathMenu::Show();
  shell->Close();
  Advance(MathMenu::kLastTick * 120);
  fw::testing::Click(menu->Control<fw::PushButton>("PushFractions"));
  Advance(1000);
  FractionsMenu* fractions = FractionsMenu::Current();
  ASSERT_NE(fractions, nullptr);
  ASSERT_EQ(MathMenu::Current(), nullptr);
  Advance(afterDoubleClick);
  fw::testing::CloseBox(fractions);
  Advance(1000);
  EXPECT_EQ(FractionsMenu::Current(), nullptr);
  ASSERT_NE(MathMenu::Current(), nullptr) << "the arithmetic menu comes back";
  EXPECT_FALSE(fw::Application::QuitRequested());
  Advance(afterDoubleClick);
  // Asked for afresh, because the menu opened at the start has gone and this is another one, made
  // when the fractions menu closed.
  fw::testing::CloseBox(MathMenu::Current());
  Advance(1000);
  EXPECT_EQ(MathMenu::Current(), nullptr);
  ASSERT_NE(ShellWindow::Current(), nullptr) << "the launcher comes back";
  EXPECT_FALSE(fw::Application::QuitRequested());
  Advance(afterDoubleClick);
  fw::testing::CloseBox(ShellWindow::Current());
  EXPECT_TRUE(fw::Application::QuitRequested());
}
