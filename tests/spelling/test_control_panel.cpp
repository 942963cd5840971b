// The spelling control panel: what it shows, the two display buttons that store the mode,
// the way back to the week menu and its quit clicks.
#include <QFile>
#include <QImage>

#include "QuillTest.h"
#include "common/ControlPanel.h"

namespace {
// Presses the control panel's named controls and compares the three places where the display mode
// appears: F7Module.ScreenStatus in memory, the ScreenSize column in OVDB7.rsd, and the window's
// own position and size. Mode 2 is screen-sized and mode 1 is 800 wide. A test puts its values in
// the modules or files first and then calls Open(). StoredMode() reads the file itself, so a mode
// changed in memory alone does not pass for a stored one.
class PanelTest : public QuillTest {
 protected:
  ControlPanel* Open() {
    ControlPanel* w = ControlPanel::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  int StoredMode() {
    return QueryValue(File("OVDB7.rsd"), "SELECT ScreenSize FROM OVK WHERE RandomPC = 1").toInt();
  }
};
}  // namespace

TEST_F(PanelTest, ShowsTheCountsTheDateAndTheMakerWithoutASellerPhoto) {
  F7Module.NumbrookRT = 7;
  F7Module.ThreeQuillRT = 2;
  F7Module.FourQuillRT = 31;
  F7Module.RName = "Shop";
  ControlPanel* w = Open();
  EXPECT_EQ(w->Title(), "Control Panel");
  EXPECT_EQ(Named<fw::Label>(w, "LabelNumbrook")->Text(), "Numbrook  has  run     7 times");
  EXPECT_EQ(Named<fw::Label>(w, "Label3Quill")->Text(), "3Quill has run    2 times");
  EXPECT_EQ(Named<fw::Label>(w, "Label4Quill")->Text(), "4Quill has run    31 times");
  EXPECT_EQ(Named<fw::Label>(w, "LabelDate")->Text(), "") << "no score window yet in this run";
  // RName was set to "Shop" above, yet the label keeps its placeholder: the seller's name does not
  // appear without Rep.jpg.
  EXPECT_EQ(Named<fw::Label>(w, "LabelRep")->Text(), "Rep Name");
  EXPECT_EQ(Named<fw::Label>(w, "LabelEmail")->Text(), "Email");
  EXPECT_TRUE(Named<fw::Canvas>(w, "CanvasRep")->BackdropPicture().IsNull());
  EXPECT_EQ(Named<fw::Canvas>(w, "CanvasRep1")->BackdropName(), "AuthorPhoto175");
  EXPECT_TRUE(Named<fw::Label>(w, "LabelTechSupport")->Text().startsWith("Tech support phone number is "));
  EXPECT_EQ(w->Left(), 3);
  EXPECT_EQ(w->Height(), 768 - 45 - w->MenuBarHeight()) << "wholly on the screen";

  w->Close();
  // The date is set before a new panel opens. A one-digit day shows that no leading zero is
  // printed.
  QuillModule.d = fw::Date(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
  EXPECT_EQ(Named<fw::Label>(Open(), "LabelDate")->Text(), "Monday, March 2, 2026");
}

TEST_F(PanelTest, TheSellerPhotoBringsTheSellersDetails) {
  QImage img(175, 175, QImage::Format_RGB32);
  img.fill(Qt::red);
  // The photo has to be in place before Open(). In the test above it was absent, and the labels
  // kept their placeholders.
  ASSERT_TRUE(img.save(File("Rep.jpg"), "JPEG"));
  ControlPanel* w = Open();
  EXPECT_FALSE(Named<fw::Canvas>(w, "CanvasRep")->BackdropPicture().IsNull());
  EXPECT_EQ(Named<fw::Label>(w, "LabelRep")->Text(), "Orvanta") << "no seller file: the maker";
  EXPECT_EQ(Named<fw::Label>(w, "LabelEmail")->Text(), F7Module.Email);
  EXPECT_EQ(Named<fw::Label>(w, "LabelURL")->Text(), F7Module.URL);
}

TEST_F(PanelTest, DisplayButtonsStoreAndApplyTheMode) {
  F7Module.ScreenStatus = 2;
  ControlPanel* w = Open();
  Named<fw::PushButton>(w, "PushFull")->Push();
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "already full screen: only the click";
  EXPECT_EQ(StoredMode(), 2);

  Named<fw::PushButton>(w, "Push600")->Push();
  // The log still holds the Click of the first press, so the switch itself added one Click and the
  // Chimes.
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click", "Chimes"}));
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(StoredMode(), 1);
  // On the 1024 by 768 screen, half the width less half the window is 512 - 400 = 112, and an
  // eighth of that gives 14. For the top, (384 - 300) / 4 gives 21.
  EXPECT_EQ(w->Left(), 14);
  EXPECT_EQ(w->Top(), 21);
  EXPECT_EQ(w->Width(), 800);

  Named<fw::PushButton>(w, "PushFull")->Push();
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(StoredMode(), 2);
  EXPECT_EQ(w->Width(), 1024 - 3);
  EXPECT_TRUE(Messages().isEmpty());
  ASSERT_TRUE(QuillModule.db);
  EXPECT_FALSE(QuillModule.db->IsConnected());
}

// A press while the switch waits for another program's lock starts nothing more.
TEST_F(PanelTest, ASwitchWaitsOutALockAndASecondPressStartsNothing) {
  F7Module.ScreenStatus = 2;
  ControlPanel* w = Open();
  fw::testing::SoundLog().clear();
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  fw::testing::Click(Named<fw::PushButton>(w, "Push600"));
  // The lock outlasts both presses: 700 and 1000 ms pass before it is released, and the waiting
  // switch then has 500 ms to finish.
  Advance(700);
  fw::testing::Click(Named<fw::PushButton>(w, "Push600"));
  Advance(1000);
  EXPECT_EQ(w->Width(), 1024 - 3) << "nothing applied before it is stored";
  lock.reset();
  Advance(500);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_EQ(StoredMode(), 1);
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click", "Chimes"}));
  EXPECT_EQ(w->Width(), 800);
}

TEST_F(PanelTest, ARefusedOrImpossibleSwitchChangesNothing) {
  F7Module.ScreenStatus = 2;
  // Without the settings row the database still opens, but there is no row to take the new mode.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  ControlPanel* w = Open();
  Named<fw::PushButton>(w, "Push600")->Push();
  EXPECT_TRUE(OneMessage("Window size not changed...", "OVDB7.rsd"));
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(w->Width(), 1024 - 3);
  EXPECT_FALSE(Sounds().contains("Chimes"));

  fw::testing::MessageLog().clear();
  QFile::remove(File("OVDB7.rsd"));
  Named<fw::PushButton>(w, "Push600")->Push();
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  // Trying to store the mode must not create an empty database in place of the absent one.
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd")));
}

TEST_F(PanelTest, AnOddModeLeavesThePanelAndTheButtonsAlone) {
  // 3 is neither of the two modes: the panel takes the 800 wide size, and both buttons leave 3 in
  // memory and 2 in the file.
  F7Module.ScreenStatus = 3;
  ControlPanel* w = Open();
  EXPECT_EQ(w->Width(), 800);
  Named<fw::PushButton>(w, "PushFull")->Push();
  Named<fw::PushButton>(w, "Push600")->Push();
  EXPECT_EQ(F7Module.ScreenStatus, 3);
  EXPECT_EQ(StoredMode(), 2);
}

TEST_F(PanelTest, MenuReturnsToANewWeekMenuInTheNewMode) {
  F7Module.ScreenStatus = 2;
  ControlPanel* w = Open();
  Named<fw::PushButton>(w, "Push600")->Push();
  Named<fw::PushButton>(w, "PushMenu")->Push();
  MenuWindow* m = MenuWindow::Current();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Width(), 800);
  EXPECT_EQ(m->Left(), 14);
  // The new menu is already open while the panel stays for 500 ms: at 499 it still exists, and the
  // next millisecond closes it.
  Advance(499);
  EXPECT_NE(ControlPanel::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(ControlPanel::Current(), nullptr);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(PanelTest, LabelsQuitPicturesAndKeysDoNothing) {
  ControlPanel* w = Open();
  fw::testing::Click(Named<fw::Canvas>(w, "CanvasRep1"));
  fw::testing::Click(Named<fw::Canvas>(w, "CanvasRep"));
  fw::testing::PressKey(w, fw::Keys::Escape);
  fw::testing::PressKey(w, fw::Keys::F7);
  EXPECT_FALSE(fw::Application::QuitRequested());
  EXPECT_TRUE(Sounds().isEmpty());
  for (const char* name : {"LabelControl", "LabelDate", "LabelNumbrook", "Label3Quill", "Label4Quill",
                           "LabelTechSupport", "LabelRep1", "LabelRep", "LabelEmail", "LabelURL"}) {
    fw::Label* l = Named<fw::Label>(w, name);
    // The flag stays set once a click asks to quit, so it is lowered before each label; otherwise
    // the first label would let the others pass.
    fw::testing::QuitRequestedFlag() = false;
    fw::testing::Click(l);
    EXPECT_TRUE(fw::Application::QuitRequested()) << l->Name().toStdString();
  }
  fw::testing::QuitRequestedFlag() = false;
  Named<fw::PushButton>(w, "PushQuit")->Push();
  EXPECT_TRUE(fw::Application::QuitRequested());
}
