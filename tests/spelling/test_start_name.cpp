// The start window (seller file, settings row, placement, hand-over) and the name window.
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "QuillTest.h"
#include "common/NameEntry.h"
#include "spelling/StartWindow.h"

namespace K = fw::Keys;

namespace {
class StartTest : public QuillTest {
 protected:
  // Writes the bytes just as given, without adding a line end, because one of the cases depends on
  // a line end being kept.
  void WriteSeller(const QByteArray& text) {
    QFile f(File("Rif3.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
};
}  // namespace

TEST_F(StartTest, ReadsTheSettingsRowAndHandsOverToTheNameWindow) {
  // Each setting gets a different number, so two columns read into each other's fields would be
  // noticed.
  SetSettings("NumbrookRT = 12, ThreeQuillRT = 3, FourQuillRT = 4, ScreenSize = 2");
  EXPECT_EQ(StartWindow::Show(), nullptr) << "the start window closes within its opening";
  EXPECT_EQ(StartWindow::Current(), nullptr);
  NameEntry* n = NameEntry::Current();
  ASSERT_NE(n, nullptr);
  EXPECT_TRUE(n->Visible());
  EXPECT_EQ(F7Module.NumbrookRT, 12);
  EXPECT_EQ(F7Module.ThreeQuillRT, 3);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_FALSE(fw::Application::QuitRequested());
  EXPECT_EQ(F7Module.RName, "Orvanta") << "no seller file: the maker";
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(StartTest, DisplayModePlacesTheNameWindow) {
  const struct {
    // A left of -1 means that the position is not checked. In mode 2 the window fills a 1024 by
    // 768 screen from (3, 45): 1024 - 3 = 1021 wide and 768 - 45 - 19 = 704 high.
    int mode, left, top, width, height;  // height below the 19-pixel menu bar
  } cases[] = {{1, 14, 21, 800, 600},
               {2, 3, 45, 1024 - 3, 768 - 45 - 19},
               {0, -1, -1, 800, 600},
               {3, -1, -1, 800, 600}};
  for (const auto& c : cases) {
    SetSettings(QString("ScreenSize = %1").arg(c.mode));
    StartWindow::Show();
    NameEntry* n = NameEntry::Current();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(F7Module.ScreenStatus, c.mode);
    if (c.left >= 0) {
      EXPECT_EQ(n->Left(), c.left) << c.mode;
      EXPECT_EQ(n->Top(), c.top) << c.mode;
    }
    EXPECT_EQ(n->Width(), c.width) << c.mode;
    EXPECT_EQ(n->Height(), c.height) << c.mode;
    // The window has to be gone before the next mode is tried, or the checks could read the
    // placement of the old one.
    n->Close();
    fw::testing::ProcessEvents();
  }
}

TEST_F(StartTest, SellerFileFields) {
  // Fields are split at commas and taken by position: the third is the mail, the fourth the site
  // and the fifth the name. A sixth is ignored, and a line end after the fifth stays part of the
  // name.
  const struct {
    QByteArray file;
    QString name, email, url;
  } cases[] = {
      {"a,b,mail,site,name", "name", "mail", "site"},
      {"a,b,mail,site,name,sixth", "name", "mail", "site"},
      {"a,b,mail,site,name\n", "name\n", "mail", "site"},
  };
  for (const auto& c : cases) {
    WriteSeller(c.file);
    StartWindow::Show();
    EXPECT_EQ(F7Module.RName, c.name);
    EXPECT_EQ(F7Module.Email, c.email);
    EXPECT_EQ(F7Module.URL, c.url);
    fw::testing::Reset();
  }
}

TEST_F(StartTest, AMissingDatabaseIsReportedAndTheNameWindowStillOpens) {
  QFile::remove(File("OVDB7.rsd"));
  StartWindow::Show();
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  ASSERT_NE(NameEntry::Current(), nullptr);
  // With no row to read, the screen mode keeps its starting value of 2.
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  // Opening a missing file with SQLite normally creates an empty one, which would hide the loss at
  // the next start.
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd"))) << "never created by opening it";
}

// A suite database the students' accounts cannot write: said once, at the start; the
// settings are read all the same and a lesson's score still goes into its own file.
TEST_F(StartTest, AWriteProtectedSuiteDatabaseIsToldOnceAtStartAndLosesNoScore) {
  if (!RunsAsOrdinaryUser()) return;
  // Both values differ from the starting ones, 2 and 0, so finding them later proves that the row
  // was read in spite of the protection.
  SetSettings("ScreenSize = 1, FourQuillRT = 4");
  const auto bytes = [this] {
    QFile f(File("OVDB7.rsd"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // Taken after the settings are written, so any later difference comes from the start or from the
  // lesson.
  const QByteArray before = bytes();
  ASSERT_TRUE(QFile::setPermissions(
      File("OVDB7.rsd"), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  StartWindow::Show();
  EXPECT_TRUE(OneMessage("The suite database OVDB7 cannot be written", "OVDB7.rsd"));
  // What is lost is said as it is for this program: its scores have a file of their own.
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_FALSE(Messages()[0].contains("scores cannot be stored")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains("window size") && Messages()[0].contains("Scores are stored as usual"))
      << Messages()[0].toStdString();
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
  ASSERT_NE(NameEntry::Current(), nullptr);

  QuillModule.StudentName = "Ann";
  QuillModule.StudentScore = 900;
  QuillModule.CurrentModule = "Week 3";
  // Carries on into a lesson's end in the same run, because the promise made in the message, that
  // scores are stored as usual, has to hold.
  ASSERT_NE(scores::ScoreWindow::Show(), nullptr);
  Advance(1000);
  EXPECT_EQ(QueryValue(File("SpellingScores.rsd"),
                       "SELECT count(*) FROM Scores WHERE StudentName = 'Ann' AND StudentScore = 900")
                .toInt(),
            1);
  // Still the one message from the start: storing the score must not repeat it.
  EXPECT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
  EXPECT_EQ(bytes(), before);
}

// Another program holding the suite database through the start: the window is not held
// back, the defaults stay in force while the lock lasts, and a long lock is told once as busy.
TEST_F(StartTest, ASettingsRowLockedThroughTheStartIsToldAndTheDefaultsAreUsed) {
  SetSettings("ScreenSize = 1, FourQuillRT = 4");
  // Held by pointer so that the lock can be dropped partway through the test, and is still
  // released if an assertion returns early.
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  StartWindow::Show();
  EXPECT_TRUE(Messages().isEmpty()) << "not told before it lasts";
  // Goes one second beyond the waiting time after which the lock is reported, using the module's
  // own constant so that the test follows a change to it.
  Advance(F7ModuleState::kSettingsBusyTellMs + 1000);
  ASSERT_TRUE(OneMessage("The settings (the window size", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("default settings")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains("busy")) << Messages()[0].toStdString();
  // The stored row says 1, so a value of 2 shows that the default is in force.
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  ASSERT_NE(NameEntry::Current(), nullptr);
  lock.reset();
  // Without the lock the same start reads the row and says nothing.
  fw::testing::Reset();
  ResetModules();
  StartWindow::Show();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
}

TEST_F(StartTest, AMissingSettingsRowKeepsTheStartValues) {
  // Only the row goes and the table stays, so the query succeeds with no result. That counts as a
  // normal state and not as an error to report.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  StartWindow::Show();
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(F7Module.FourQuillRT, 0);
  ASSERT_NE(NameEntry::Current(), nullptr);
  EXPECT_EQ(NameEntry::Current()->Width(), 1024 - 3);
}

namespace {
class NameTest : public QuillTest {
 protected:
  NameEntry* Open() {
    NameEntry* n = NameEntry::Show();
    EXPECT_NE(n, nullptr);
    return n;
  }
};
}  // namespace

TEST_F(NameTest, LooksAsDesigned) {
  NameEntry* n = Open();
  EXPECT_EQ(n->Title(), "4Quill Spelling and Vocabulary");
  EXPECT_EQ(LabelText(n, "StaticText1"), "4Quill Spelling");
  EXPECT_EQ(LabelText(n, "StaticText2"), "Fourth Grade Spelling and  Vocabulary");
  for (int i = 1; i <= 4; ++i) {
    auto* bee = n->Control<fw::Canvas>(QString("Bee%1").arg(i));
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->BackdropName(), "Bee60");
  }
  EXPECT_EQ(n->Control<fw::Canvas>("Bee4")->Left(), 530);
  // Asking for a control that the window lacks gives null. The fifth bee belongs to the score
  // window's design and not to this one.
  EXPECT_EQ(n->Control<fw::Canvas>("Bee5"), nullptr);
  // The print menu bar: File, Edit and the week items, which print nothing themselves.
  ASSERT_NE(n->MenuBarWidget(), nullptr);
  QStringList menus;
  for (QAction* a : n->MenuBarWidget()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Print List"}));
  QMenu* print = n->MenuBarWidget()->actions().last()->menu();
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->actions().size(), 10);
  // Choosing a week here must do nothing that can be seen: no print dialog and no quitting.
  print->actions().at(1)->trigger();
  EXPECT_EQ(fw::testing::PrintDialogsOpened(), 0);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(NameTest, PromptsAfter900MsAndTheNextKeyStopsIt) {
  NameEntry* n = Open();
  // One millisecond short of the prompt and then exactly on it, so a change of the delay in either
  // direction fails.
  Advance(899);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  fw::testing::TypeText(n, "J");
  EXPECT_EQ(SoundEvents("stop"), QStringList{"TypeInName"});
  EXPECT_EQ(Sounds(), (QStringList{"TypeInName", "Click"}));
  EXPECT_EQ(n->NameField->Text(), "J");
  // Long enough for several more prompts if the timer repeated or the key had started it again.
  Advance(5000);
  EXPECT_EQ(Sounds().count("TypeInName"), 1) << "once per opening";
}

TEST_F(NameTest, ReturnSubmitsTheNameAsTypedAndTheMenuTakesOver) {
  // A score and a loaded week are left over from an earlier student. The entry must clear the
  // score but keep the week.
  QuillModule.StudentScore = 70;
  QuillModule.LoadWeek(9);
  NameEntry* n = Open();
  // The spaces at both ends are there to show that the name is not trimmed.
  fw::testing::TypeText(n, " Ann Lee ");
  fw::testing::PressKey(n, K::Return, "\r");
  EXPECT_EQ(QuillModule.StudentName, " Ann Lee ");
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_EQ(QuillModule.Word[1], "burning") << "the week stays loaded";
  ASSERT_NE(MenuWindow::Current(), nullptr);
  EXPECT_TRUE(MenuWindow::Current()->Visible());
  Advance(499);
  EXPECT_NE(NameEntry::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(NameEntry::Current(), nullptr) << "closed 500 ms after the entry";
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(NameTest, KeypadEnterOnlyClicksAndAnEmptyNameIsAccepted) {
  NameEntry* n = Open();
  // This key carries the same text as Return, so the window has to tell the two apart by key code
  // and not by character.
  fw::testing::PressKey(n, K::KeypadEnter, "\r");
  EXPECT_EQ(MenuWindow::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  // An old name is put in first, so that an empty entry is seen to replace it and not to be
  // skipped.
  QuillModule.StudentName = "old";
  Named<fw::PushButton>(n, "PushEnter")->Push();
  EXPECT_EQ(QuillModule.StudentName, "");
  EXPECT_NE(MenuWindow::Current(), nullptr);
}

TEST_F(NameTest, ANewStudentRightAfterAnEntryGetsAnEmptyWindow) {
  NameEntry* n = Open();
  fw::testing::TypeText(n, "Ann");
  Named<fw::PushButton>(n, "PushEnter")->Push();
  // The first window is now 100 ms into its 500 ms closing delay. The new student arrives while
  // that close is still pending, and the later second runs well past it.
  Advance(100);
  MenuWindow::Current()->PushNew->Push();
  NameEntry* again = NameEntry::Current();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->NameField->Text(), "");
  Advance(1000);
  EXPECT_NE(NameEntry::Current(), nullptr) << "the new window does not close with the old one";
  EXPECT_TRUE(NameEntry::Current()->Visible());
}

TEST_F(NameTest, TheTitleQuitsTheGradeLineDoesNothing) {
  NameEntry* n = Open();
  // The line that does nothing is clicked first, since the quit request made by the title would
  // stay set. The single click sound at the end shows that this line is silent too.
  fw::testing::Click(Named<fw::Label>(n, "StaticText2"));
  EXPECT_FALSE(fw::Application::QuitRequested());
  fw::testing::Click(Named<fw::Label>(n, "StaticText1"));
  EXPECT_TRUE(fw::Application::QuitRequested());
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}
