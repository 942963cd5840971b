// The control panel: run counts and date, the stored display-mode switch, its hand-overs and
// keys, and the launcher's ways to it.
#include <QFile>
#include <QFileInfo>

#include "NumbrookTest.h"
#include "common/ControlPanel.h"
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/awards/AwardWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "numbrook/launcher/ShellWindow.h"

namespace K = fw::Keys;

namespace {
// The display mode lives in two places, ScreenSize in OVDB7.rsd and F7Module.ScreenStatus in
// memory, and the tests check both to tell a stored switch from one made only in memory. Mode 1 is
// 800 by 600, mode 2 is full screen, and 3 stands in these tests for a mode that neither button
// serves.
class ControlPanelTest : public NumbrookTest {
 protected:
  // The date is set after the base set-up because ResetModules replaces MathModule as a whole, and
  // a date set before that would be lost.
  void SetUp() override {
    NumbrookTest::SetUp();
    MathModule.d = fw::Date(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
  }
  // Reads the file itself, not the module's copy, so it shows what a later start would find.
  int StoredMode() const {
    return QueryValue(File("OVDB7.rsd"), "SELECT ScreenSize FROM OVK WHERE RandomPC = 1").toInt();
  }
  // A failed ASSERT_TRUE leaves just this helper; Open and the calling test carry on, with the
  // failure recorded.
  void StoreMode(int mode) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET ScreenSize = ? WHERE RandomPC = 1", {mode}));
  }
  // Puts the same mode in memory and in the file before the panel is shown, so neither contradicts
  // the other. The sound log is emptied last, so a test that follows sees the sounds of its own
  // clicks and none from the opening.
  ControlPanel* Open(int mode) {
    F7Module.ScreenStatus = mode;
    StoreMode(mode);
    ControlPanel* w = ControlPanel::Show();
    fw::testing::SoundLog().clear();
    return w;
  }
  // The two mode buttons.
  static fw::RadioButton* Radio800(const ControlPanel* w) { return Named<fw::RadioButton>(w, "Radio800"); }
  static fw::RadioButton* RadioFull(const ControlPanel* w) { return Named<fw::RadioButton>(w, "RadioFull"); }
  // Uses EXPECT rather than ASSERT, so one wrong edge does not hide the other three.
  void ExpectPlace(fw::Window* w, int left, int top, int width, int height) {
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
  }
};
}  // namespace

// Three counts are set here. The others, Letterfen at 0 and 2Quill and 5Quill at 1, are what the
// fixture's reset and program start leave.
TEST_F(ControlPanelTest, ShowsTheRunCountsAndTheLastDate) {
  F7Module.NumbrookRT = 7;
  F7Module.ThreeQuillRT = 3;
  F7Module.FourQuillRT = 1;
  ControlPanel* w = ControlPanel::Show();
  EXPECT_EQ(w->Title(), "Control Panel");
  EXPECT_EQ(w->BackColor(), QColor(29, 29, 255));
  EXPECT_EQ(LabelText(w, "LabelLetterfen"), "Letterfen : 0 times");
  EXPECT_EQ(LabelText(w, "Label2Quill"), "2Quill Spelling has run 1 times");
  EXPECT_EQ(LabelText(w, "Label3Quill"), "3Quill Spelling has run 3 times");
  EXPECT_EQ(LabelText(w, "Label4Quill"), "4Quill Spelling has run 1 times");
  EXPECT_EQ(LabelText(w, "Label5Quill"), "5Quill Spelling has run 1 times");
  EXPECT_EQ(LabelText(w, "LabelNumbrook"), "Numbrook : 7 times");
  EXPECT_EQ(LabelText(w, "LabelDate"), "Wednesday, March 4, 2026");
  EXPECT_EQ(LabelText(w, "LabelControl"), "Orvanta Control Panel");
  EXPECT_FALSE(LabelText(w, "LabelTechSupport").isEmpty());
  EXPECT_TRUE(LabelText(w, "LabelRep1").contains('\n')) << "name and title on two lines";
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(ControlPanelTest, OpensInTheModeInForceWithoutWritingTheDatabase) {
  // In mode 2 the window starts 5 below the top and the menu bar takes 19 more, so 768 - 5 - 19
  // leaves a height of 744. Mode 1 keeps its full 600. A left of -1 means that the position is not
  // checked for that row.
  const struct {
    int mode;
    int left, top, width, height;  // height below the 19-pixel menu bar
    bool fullSelected, selected800;
  } cases[] = {{1, 14, 21, 800, 600, false, true},
               {2, 0, 5, 1024, 768 - 5 - 19, true, false},
               {3, -1, -1, 800, 600, false, false}};  // an odd mode: neither is in force
  for (const auto& c : cases) {
    ControlPanel* w = Open(c.mode);
    // The odd mode skips the position, but its width of 800 is still checked on the next line.
    if (c.left >= 0) ExpectPlace(w, c.left, c.top, c.width, c.height);
    EXPECT_EQ(w->Width(), c.width);
    EXPECT_EQ(RadioFull(w)->Value(), c.fullSelected) << c.mode;
    EXPECT_EQ(Radio800(w)->Value(), c.selected800) << c.mode;
    // Selecting the button of the mode in force while the panel opens must not count as a choice:
    // nothing is written and no message appears.
    EXPECT_EQ(StoredMode(), c.mode);
    EXPECT_EQ(F7Module.ScreenStatus, c.mode);
    EXPECT_TRUE(Messages().isEmpty());
    w->Close();
  }
}

TEST_F(ControlPanelTest, SwitchingTo800x600StoresTheModeAndPlacesThePanel) {
  ControlPanel* w = Open(2);
  fw::testing::Click(Radio800(w));
  // The click sounds at once and the chimes follow a switch that succeeded, so the pair in this
  // order marks a completed change.
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Chimes"}));
  EXPECT_EQ(StoredMode(), 1);
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  ExpectPlace(w, 14, 21, 800, 600);
  EXPECT_EQ(ControlPanel::Current(), w) << "the panel stays open";
  // The connection used for the write must not stay open after the switch.
  EXPECT_FALSE(MathModule.db->IsConnected());
  // The next window opens by the new mode, which the launcher reloads from the database.
  F7Module.ScreenStatus = 2;
  // Memory now says 2 and the file says 1. A launcher that trusted memory would open at 0, 5 and
  // 1024 wide, so 14, 21 and 800 by 600 prove that it read the file.
  ShellWindow* shell = ShellWindow::Show();
  ExpectPlace(shell, 14, 21, 800, 600);
}

// A switch to full screen places the open panel differently from a fresh opening in mode 2: at 3,
// 3 with a width of 1021, and with a 19-pixel menu bar a height of 746.
TEST_F(ControlPanelTest, SwitchingToFullScreenPutsThePanelAtThreeThree) {
  ControlPanel* w = Open(1);
  fw::testing::Click(RadioFull(w));
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Chimes"}));
  EXPECT_EQ(StoredMode(), 2);
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  // The whole content area on the screen, below the menu bar.
  ExpectPlace(w, 3, 3, 1024 - 3, 768 - 3 - w->MenuBarHeight());
  // A window opened after the switch takes the usual full-screen place at 0, 5, not the panel's 3,
  // 3.
  ShellWindow* shell = ShellWindow::Show();
  ExpectPlace(shell, 0, 5, 1024, 768 - 5 - shell->MenuBarHeight());
}

TEST_F(ControlPanelTest, TheModeInForceOrAnOddModeOnlyClicks) {
  // An odd mode: neither button changes anything.
  ControlPanel* w = Open(3);
  fw::testing::Click(Radio800(w));
  fw::testing::Click(RadioFull(w));
  // Each click is heard, but without chimes, since no switch took place.
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  EXPECT_EQ(StoredMode(), 3);
  EXPECT_EQ(F7Module.ScreenStatus, 3);
  EXPECT_EQ(w->Width(), 800);
  w->Close();
  // The button of the mode in force, selected again after another one.
  w = Open(1);
  // Selects the other button from code. Whatever this does to the sounds, the file and memory is
  // put right by the next three statements, which leaves mode 1 in force while the button of mode
  // 2 is selected.
  RadioFull(w)->SetValue(true);
  fw::testing::SoundLog().clear();
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET ScreenSize = 1"));
  F7Module.ScreenStatus = 1;
  // This click does change the selection, yet mode 1 is already in force, so the panel must
  // compare modes and not just notice a newly selected button.
  fw::testing::Click(Radio800(w));
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_EQ(StoredMode(), 1);
}

TEST_F(ControlPanelTest, ARefusedWriteIsToldAndChangesNothing) {
  ControlPanel* w = Open(2);
  // The trigger aborts each UPDATE of a row in OVK while reads still work, so the switch fails at
  // the write itself. It is created after Open, whose own UPDATE it would otherwise refuse.
  ASSERT_TRUE(
      ExecSql(File("OVDB7.rsd"),
              "CREATE TRIGGER refuse BEFORE UPDATE ON OVK BEGIN SELECT RAISE(ABORT, 'read only'); END"));
  fw::testing::Click(Radio800(w));
  // The file, the cause and what to do, as every fault of a database file is told.
  ASSERT_TRUE(OneMessage("Window size not changed...", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("could not be used")) << Messages()[0].toStdString();
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "no chime";
  EXPECT_EQ(StoredMode(), 2);
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  // The panel keeps its opening place, so moving the window has to wait until the write has
  // succeeded.
  ExpectPlace(w, 0, 5, 1024, 768 - 5 - w->MenuBarHeight());
  EXPECT_FALSE(Radio800(w)->Value()) << "the refused choice does not stay selected";
  EXPECT_TRUE(RadioFull(w)->Value()) << "the mode in force is shown";
  EXPECT_FALSE(MathModule.db->IsConnected()) << "the failed write is rolled back and closed";
  // The database is not left locked: another connection can write.
  EXPECT_TRUE(ExecSql(File("OVDB7.rsd"), "DROP TRIGGER refuse"));
  // Possible only once the trigger is gone, as it would abort this UPDATE too.
  EXPECT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET NumbrookRT = 5"));
}

// A suite database without its settings table: one message, with the file and what to do.
TEST_F(ControlPanelTest, AMissingSettingsTableIsToldWithItsCause) {
  // Open comes before the table is dropped because it stores the mode in that table.
  ControlPanel* w = Open(2);
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DROP TABLE OVK"));
  fw::testing::Click(Radio800(w));
  ASSERT_TRUE(OneMessage("Window size not changed...", "OVDB7.rsd"));
  // The wording differs from that of a refused write, which says "could not be used", so the two
  // causes have to be told apart.
  EXPECT_TRUE(Messages()[0].contains("damaged, incomplete")) << Messages()[0].toStdString();
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_TRUE(RadioFull(w)->Value()) << "the mode in force is shown";
}

// Another program holding the suite database: the switch waits on the panel's timer and the
// panel stays alive. The chosen button stays chosen meanwhile, so a second click on it does
// nothing at all.
TEST_F(ControlPanelTest, ASwitchWaitsOutALockAndASecondClickStartsNothing) {
  ControlPanel* w = Open(2);
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  // Without a lock really held the switch would be stored at once, and the test would pass without
  // any waiting.
  ASSERT_TRUE(lock->Holding());
  fw::testing::Click(Radio800(w));
  Advance(1000);
  EXPECT_EQ(F7Module.ScreenStatus, 2) << "not switched before it is stored";
  EXPECT_TRUE(Radio800(w)->Value()) << "the choice shows while it waits";
  // By now 1000 has passed. The lock goes at 2000, and the last 500 gives the panel's timer the
  // chance to try again.
  fw::testing::Click(Radio800(w));
  Advance(1000);
  lock.reset();
  Advance(500);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_EQ(StoredMode(), 1);
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  // The second click leaves no sound of its own: one Click and one Chimes cover the whole test.
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Chimes"})) << "switched once";
  EXPECT_EQ(w->Width(), 800);
  EXPECT_TRUE(Radio800(w)->Value());
  EXPECT_FALSE(MathModule.db->IsConnected());
}

// The wait counts from the first click. By the check 5000 has passed since then, whereas a wait
// begun anew by the clicks at 2000 would have run for only 3000.
TEST_F(ControlPanelTest, ALockThatOutlastsTheWaitIsToldOnceWhateverTheClicks) {
  ControlPanel* w = Open(2);
  HeldLock lock(File("OVDB7.rsd"));
  fw::testing::Click(Radio800(w));
  Advance(2000);
  // The other button, then this one again: neither starts the wait over.
  fw::testing::Click(RadioFull(w));
  fw::testing::Click(Radio800(w));
  Advance(3000);
  ASSERT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
  EXPECT_TRUE(OneMessage("Window size not changed...", "OVDB7.rsd"));
  // A long further stretch shows that the two extra clicks left no second attempt behind that
  // would report later.
  Advance(10000);
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_TRUE(RadioFull(w)->Value()) << "the mode in force is shown";
  EXPECT_FALSE(Radio800(w)->Value());
  // Released before the file is read, so the test's own lock cannot get in the way of the query.
  lock.Release();
  EXPECT_EQ(StoredMode(), 2);
}

// An UPDATE that matches no row is no error in SQL, so a missing row has to be noticed separately
// from a failed statement. The panel is shown directly here, as Open would try to store a mode in
// the deleted row.
TEST_F(ControlPanelTest, AMissingSettingsRowOrDatabaseLeavesTheModeAlone) {
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  F7Module.ScreenStatus = 2;
  ControlPanel* w = ControlPanel::Show();
  fw::testing::Click(Radio800(w));
  ASSERT_TRUE(OneMessage("Window size not changed...", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("damaged, incomplete")) << "no settings row";
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(w->Width(), 1024);
  w->Close();

  QFile::remove(File("OVDB7.rsd"));
  // Clears the message about the missing row, so that OneMessage judges the missing file alone.
  fw::testing::MessageLog().clear();
  w = ControlPanel::Show();
  fw::testing::Click(Radio800(w));
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  // SQLite by default creates a file that it is asked to open, so a careless attempt would leave
  // an empty database behind.
  EXPECT_FALSE(QFileInfo::exists(File("OVDB7.rsd")));
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(w->Width(), 1024);
  EXPECT_EQ(ControlPanel::Current(), w);
}

// The launcher appears at once and the panel closes 100 later: it is still there at 99 and gone
// one step after. For that time both windows exist.
TEST_F(ControlPanelTest, F7EscapeAndMGoBackToTheLauncher) {
  for (int key : {K::F7, K::Escape, K::M}) {
    ControlPanel* w = Open(2);
    fw::testing::PressKey(w, key, key == K::M ? "m" : "");
    EXPECT_EQ(Sounds().first(), "Click");
    EXPECT_NE(ShellWindow::Current(), nullptr) << key;
    Advance(99);
    EXPECT_EQ(ControlPanel::Current(), w);
    Advance(1);
    EXPECT_EQ(ControlPanel::Current(), nullptr);
    // Clears the windows and sounds of this round, then sets the screen size again, since the
    // full-screen places are worked out from 1024 by 768.
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
  }
  // These keys still make the click sound but open no launcher.
  for (int key : {K::Return, K::Space, K::Q, K::C}) {
    ControlPanel* w = Open(2);
    fw::testing::PressKey(w, key);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << key;
    EXPECT_EQ(ShellWindow::Current(), nullptr) << key;
    w->Close();
  }
}

TEST_F(ControlPanelTest, ClicksOnTheLabelsAndPictures) {
  // Quit: the title, date, support and credit labels and the quit picture.
  for (const char* name : {"LabelControl", "LabelDate", "LabelTechSupport", "LabelRep1", "QuitButton"}) {
    ControlPanel* w = Open(2);
    fw::testing::Click(w->Control<QWidget>(name));
    EXPECT_TRUE(fw::Application::QuitRequested()) << name;
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << name;
    // Also takes back the quit request; otherwise the next name would pass without having done
    // anything.
    fw::testing::Reset();
  }
  // Nothing more: the run counts and the author's photo.
  ControlPanel* w = Open(2);
  for (const char* name :
       {"LabelLetterfen", "Label2Quill", "Label3Quill", "Label4Quill", "Label5Quill", "LabelNumbrook"}) {
    fw::testing::SoundLog().clear();
    fw::testing::Click(w->Control<QWidget>(name));
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << name;
  }
  fw::testing::SoundLog().clear();
  fw::testing::Click(Named<fw::Canvas>(w, "CanvasAuthor"));
  EXPECT_TRUE(Sounds().isEmpty());
  // Five times the 100 after which a hand-over closes the panel, so a close wrongly started by one
  // of these clicks would have shown by now.
  Advance(500);
  EXPECT_EQ(ControlPanel::Current(), w);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(ControlPanelTest, AwardPicturesChooseTheAwardSilently) {
  // The pictures themselves play nothing: the one click is the award window's opening.
  for (auto [picture, award] : {std::pair{"CanvasTalvesh", 2}, {"CanvasQuorvin", 1}}) {
    ControlPanel* w = Open(2);
    fw::testing::SoundLog().clear();
    fw::testing::Click(w->Control<fw::Canvas>(picture));
    // The picture passes its choice through the shared AwardModule, with 2 for CanvasTalvesh and 1
    // for CanvasQuorvin.
    EXPECT_EQ(AwardModule.WhichAward, award);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << picture;
    ASSERT_NE(AwardWindow::Current(), nullptr);
    Advance(100);
    EXPECT_EQ(ControlPanel::Current(), nullptr) << "the panel hands over to the award window";
    AwardWindow::Current()->Close();
  }
  ControlPanel* w = Open(2);
  fw::testing::SoundLog().clear();
  // This picture leads to the SScoresWindow instead, with the same single click and the same close
  // after 100.
  fw::testing::Click(Named<fw::Canvas>(w, "CanvasCheckScores"));
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  ASSERT_NE(SScoresWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(ControlPanel::Current(), nullptr);
}

TEST_F(ControlPanelTest, TheMenuPictureLeadsBackToTheLauncher) {
  ControlPanel* w = Open(1);
  fw::testing::Click(Named<fw::Canvas>(w, "CanvasMenu"));
  EXPECT_EQ(Sounds().first(), "Click");
  ASSERT_NE(ShellWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(ControlPanel::Current(), nullptr);
}

TEST_F(ControlPanelTest, TheLauncherOpensThePanelByKeysAndTheEmailLabel) {
  // -1 is no key but stands for a click on the label. The casts give the list one type, since key
  // constants and a plain int would not mix.
  for (int key : {int(K::Escape), int(K::F7), int(K::C), -1}) {
    ShellWindow* shell = ShellWindow::Show();
    fw::testing::SoundLog().clear();
    if (key < 0) fw::testing::Click(shell->LabelEmail);
    else fw::testing::PressKey(shell, key, key == K::C ? "c" : "");
    ASSERT_NE(ControlPanel::Current(), nullptr) << key;
    // Opening by key is silent, while the label makes its click.
    EXPECT_EQ(Sounds(), key < 0 ? QStringList{"Click"} : QStringList{}) << key;
    // The launcher stays for 200 after opening the panel, twice as long as the panel stays in the
    // other direction.
    Advance(199);
    EXPECT_EQ(ShellWindow::Current(), shell);
    Advance(1);
    EXPECT_EQ(ShellWindow::Current(), nullptr);
    EXPECT_NE(ControlPanel::Current(), nullptr);
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
  }
}

TEST_F(ControlPanelTest, ThePanelShowsTheCountTheLauncherLoaded) {
  // The counts are written to the file and not to F7Module, so 31 and 8 can reach the labels only
  // if the launcher loads them before the panel opens.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET NumbrookRT = 31, ThreeQuillRT = 8"));
  ShellWindow* shell = ShellWindow::Show();
  fw::testing::PressKey(shell, K::F7);
  ControlPanel* w = ControlPanel::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelText(w, "LabelNumbrook"), "Numbrook : 31 times");
  EXPECT_EQ(LabelText(w, "Label3Quill"), "3Quill Spelling has run 8 times");
  // Compared with the module's date rather than a fixed text, so it holds whichever date is in
  // force after the launcher has opened.
  EXPECT_EQ(LabelText(w, "LabelDate"), MathModule.d->LongDate());
}

TEST_F(ControlPanelTest, TheButtonsAlwaysShowTheModeInForce) {
  // The damage in "before" is done after Open, which needs the table and the file to store the
  // mode. The case that removes the file comes last for the same reason.
  const struct {
    const char* what;
    int mode;
    std::function<void()> before;
  } cases[] = {
      {"in an odd mode", 3, [] {}},
      {"without the settings row", 1, [this] { ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK")); }},
      {"without the database", 2, [this] { QFile::remove(File("OVDB7.rsd")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fw::testing::Reset();
    ControlPanel* w = Open(c.mode);
    c.before();
    EXPECT_EQ(Radio800(w)->Value(), c.mode == 1);
    EXPECT_EQ(RadioFull(w)->Value(), c.mode == 2);
    // One click meets the mode in force and the other a switch that cannot happen. With mode 1 and
    // no row, a click on RadioFull cannot be stored, so Radio800 must be selected again; in mode 3
    // both must end up unselected.
    for (fw::RadioButton* r : {Radio800(w), RadioFull(w)}) {
      fw::testing::Click(r);
      EXPECT_EQ(F7Module.ScreenStatus, c.mode);
      EXPECT_EQ(Radio800(w)->Value(), c.mode == 1) << r->Caption().toStdString();
      EXPECT_EQ(RadioFull(w)->Value(), c.mode == 2) << r->Caption().toStdString();
    }
  }
}
