// The name window and the quiz menu: opening, the prompt, taking the name, the quiz buttons,
// hiding and coming back, quitting.
#include <QFile>
#include <functional>
#include <vector>

#include "SumquestTest.h"

namespace K = fw::Keys;

namespace {
// Follows a student from the name window to the quiz menu and on into a quiz, or back for a new
// student. The windows share SQ1: the name window resets the counters on opening and stores the
// name when it is taken, and a menu button stores the quiz before the quiz window opens. A window
// that hands over goes away only after a delay, so the tests step the clock to just before and
// just at that moment.
class NameMenuTest : public SumquestTest {};
}  // namespace

TEST_F(NameMenuTest, OpeningResetsTheCountersAndTakesTheScreenWhateverTheSettingsSay) {
  // The stored setting becomes 1, so the 2 expected in ScreenStatus below cannot have come from
  // it.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET ScreenSize = 1 WHERE RandomPC = 1"));
  // The counters start away from zero, otherwise the reset on opening would not show.
  SQ1.GoodGuesses = 4;
  SQ1.StudentScore = 40;
  SQ1.QNTotal = 5;
  NameEntry* w = NameEntry::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  EXPECT_EQ(LabelText(w, "LabelVersion"), "version 9.05 f18");
  EXPECT_EQ(SQ1.GoodGuesses + SQ1.StudentScore + SQ1.QNTotal, 0);
  EXPECT_EQ(SQ1.ScreenStatus, 2);
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 10);
  EXPECT_EQ(w->Width(), 1024);
  // The whole content area is on the screen, below the menu bar.
  EXPECT_EQ(w->Top() + w->MenuBarHeight() + w->Height(), 768);
  EXPECT_FALSE(SQ1.db->IsConnected()) << "the suite database is closed again";
  // The two steps pin the spoken prompt to exactly 1000 ms after opening.
  Advance(999);
  EXPECT_FALSE(Sounds().contains("TypeInName"));
  Advance(1);
  EXPECT_TRUE(Sounds().contains("TypeInName"));
}

TEST_F(NameMenuTest, AMissingSuiteDatabaseIsReportedAndTheWindowStillOpens) {
  QFile::remove(File("OVDB7.rsd"));
  NameEntry* w = NameEntry::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Top(), 10);
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd"))) << "never created by opening it";
}

// A suite database that connects but is empty or without its tables is told once, with its
// cause, and the window opens all the same; this program never writes the file, so a
// read-only one needs no message.
TEST_F(NameMenuTest, AnEmptyOrIncompleteSuiteDatabaseIsToldOnceAndTheWindowStillOpens) {
  ForEachIncompleteSuiteDatabase([&] {
    NameEntry* w = NameEntry::Show();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(SQ1.ScreenStatus, 2);
    // Closed first, so that the second Show opens a name window anew on the same faulty file.
    w->Close();
    ASSERT_NE(NameEntry::Show(), nullptr) << "a new student's name window says nothing more";
  });
}

TEST_F(NameMenuTest, AReadOnlySuiteDatabaseNeedsNoMessage) {
  // File permissions do not bind a privileged user, who could still write the file, so the test
  // ends here for one.
  if (!RunsAsOrdinaryUser()) return;
  ASSERT_TRUE(QFile::setPermissions(File("OVDB7.rsd"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
  ASSERT_NE(NameEntry::Show(), nullptr);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

TEST_F(NameMenuTest, ThePromptGoesAtTheSecondKeyAndReturnTakesTheNameAsTyped) {
  NameEntry* w = NameEntry::Show();
  Press(w, K::Return);
  EXPECT_EQ(BasicQuizMenu::Current(), nullptr) << "an empty name does nothing";
  fw::testing::TypeText(w, " ");
  EXPECT_TRUE(Named<fw::Label>(w, "LabelType")->Visible());
  fw::testing::TypeText(w, "sAm");
  EXPECT_FALSE(Named<fw::Label>(w, "LabelType")->Visible());
  // Emptying the field in code tells two rules apart: the prompt follows the keys typed so far,
  // not whether the field is empty.
  w->NameField->SetText(QString());
  fw::testing::TypeText(w, " sAm ");
  EXPECT_FALSE(Named<fw::Label>(w, "LabelType")->Visible())
      << "an emptied field does not bring the prompt back";
  w->NameField->SetText(QString());
  fw::testing::TypeText(w, " sAm ");
  // The keypad's Enter takes the name just as Return does, and the spaces and capitals stay as
  // typed.
  Press(w, K::KeypadEnter);
  EXPECT_EQ(SQ1.StudentName, " sAm ");
  ASSERT_NE(BasicQuizMenu::Current(), nullptr);
  EXPECT_TRUE(BasicQuizMenu::Current()->Visible());
  // The name window stays behind the menu for 1500 ms before it closes.
  Advance(1499);
  EXPECT_EQ(NameEntry::Current(), w);
  Advance(1);
  EXPECT_EQ(NameEntry::Current(), nullptr);
}

TEST_F(NameMenuTest, EscapeQuitsFromTheNameFieldAndTheMenu) {
  NameEntry* w = NameEntry::Show();
  fw::testing::TypeText(w, "Sam");
  Press(w, K::Escape);
  EXPECT_TRUE(Quit());
  // Clears the quit request of the first half, so that the menu's Escape has to raise its own.
  fw::testing::Reset();
  BasicQuizMenu* m = BasicQuizMenu::Show();
  Press(m, K::Space);
  EXPECT_FALSE(Quit());
  Press(m, K::Escape);
  EXPECT_TRUE(Quit());
}

TEST_F(NameMenuTest, AQuizButtonRecordsItsQuizOpensTheQuizAndHidesTheMenuASecondLater) {
  // A button's control name and its quiz name can differ, as TwoD and "2D Geometry" do. The second
  // is what CurrentModule must hold, because the row offset is looked up by it.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Inches", "Inches and Feet"}, {"ClockTime", "Clock Time"},
      {"TwoD", "2D Geometry"},       {"Money", "Money"},
      {"Celsius", "Celsius"},        {"Lines", "Lines and Angles"}};
  BasicQuizMenu* m = BasicQuizMenu::Show();
  for (const auto& [button, quiz] : cases) {
    SCOPED_TRACE(button);
    // The round before left the menu hidden, and a menu on its way to a quiz takes no click.
    BasicQuizMenu::ShowMenu();
    ClearSounds();
    fw::testing::Click(m->Control<fw::Canvas>(button));
    EXPECT_EQ(SQ1.CurrentModule, quiz);
    EXPECT_EQ(SQ1.ModDescription, " ");
    ASSERT_NE(BasicWindow::Current(), nullptr);
    EXPECT_TRUE(BasicWindow::Current()->Visible());
    EXPECT_EQ(LabelText(BasicWindow::Current(), "LabelGrade"), QString("  ") + quiz);
    Advance(1000);
    EXPECT_EQ(BasicQuizMenu::Current(), m) << "hidden, not closed";
    EXPECT_FALSE(m->Visible());
    // Closed so that BasicWindow::Current() in the next round can only be the window that round
    // opened.
    BasicWindow::Current()->Close();
  }
}

TEST_F(NameMenuTest, TheMenuShownAgainKeepsItsStateAndStaysWhenBroughtBackWithinItsSecond) {
  BasicQuizMenu* m = BasicQuizMenu::Show();
  fw::testing::Click(m->Control<fw::Canvas>("Money"));
  BasicWindow* quiz = BasicWindow::Current();
  ASSERT_NE(quiz, nullptr);
  // The child goes straight back to the menu, before the menu's hide has run.
  Advance(300);
  // A marker value: it must still be there once the menu is back.
  SQ1.StudentScore = 30;
  ClearSounds();
  fw::testing::Click(quiz->SQMenu);
  EXPECT_FALSE(Sounds().contains("Chimes")) << "the opening steps do not run again";
  EXPECT_EQ(SQ1.StudentScore, 30);
  // Long enough for the menu's own hide, due 1000 ms after the button, to have run. If coming back
  // did not cancel it, the menu would vanish just as the quiz closes, leaving nothing on the
  // screen.
  Advance(5000);
  EXPECT_EQ(BasicWindow::Current(), nullptr);
  ASSERT_EQ(BasicQuizMenu::Current(), m);
  EXPECT_TRUE(m->Visible()) << "the program keeps a visible window";
}

TEST_F(NameMenuTest, NewStudentFromTheMenuOpensAFreshNameWindow) {
  BasicQuizMenu* m = BasicQuizMenu::Show();
  SQ1.StudentName = "Sam";
  SQ1.GoodGuesses = 3;
  fw::testing::Click(m->NewStudent);
  NameEntry* w = NameEntry::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->NameField->Text(), "");
  // The fresh name window has already reset the counters, while the name waits for its
  // replacement.
  EXPECT_EQ(SQ1.GoodGuesses, 0);
  EXPECT_EQ(SQ1.StudentName, "Sam") << "kept until a new name is taken";
  Advance(1000);
  EXPECT_FALSE(m->Visible());
  EXPECT_TRUE(w->Visible());
}
