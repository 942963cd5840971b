// The fifth grade: the fourth grade's lesson with its own week 1, five bees and the
// activity name "5Quill" + week stored with every score.
#include "EditionTest.h"

// Answers one word correctly and leaves with Escape: an unfinished lesson is stored too, as a
// single row. The activity name is the program name with the week straight after it, "5Quill12".
TEST_F(FifthGradeTest, ALessonStoresItsOwnActivityNameAndGrade) {
  VocabWindow* v = StartFromMenu(12);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(QuillModule.CurrentModule, "5Quill12");
  Advance(100 + 2500);
  Digit(v, QuillModule.sh);
  Advance(2500);
  EXPECT_EQ(QuillModule.StudentScore, 100);
  Key(v, fw::Keys::Escape);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(2000);
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(StoredColumn("ModuleName").toString(), "5Quill12");
  EXPECT_EQ(StoredColumn("GradeLevel").toString(), "Fifth grade");
}

TEST_F(FifthGradeTest, WeekOneIsTheFifthGradesOwnList) {
  MenuWindow* m = MenuWindow::Show();
  Advance(300);
  // Pointing at a week's button is enough to show its words; no click is needed.
  fw::testing::Hover(m->Push[1]);
  EXPECT_EQ(m->Text[1]->Text(), "tide");
  EXPECT_EQ(m->Text[20]->Text(), "thump");
  EXPECT_EQ(m->TextVersion->Text(), "v 5.50");
}

TEST_F(FifthGradeTest, TheFifthBeeSaysTheWordAndTakesNoPartInTheColouring) {
  SpellingWindow* d = DrillAtFirstWord(2);
  ASSERT_NE(d, nullptr);
  EXPECT_NE(d->Control<fw::Canvas>("Bee41"), nullptr);
  EXPECT_EQ(d->Control<fw::Canvas>("Bee41")->Left(), 660);
  fw::testing::SoundLog().clear();
  fw::testing::Click(d->Control<fw::Canvas>("Bee41"));
  // The whole log is compared, so the bee may say the word and make no other sound.
  EXPECT_EQ(Sounds(), QStringList{Said(QuillModule.CurrentWord)});
  fw::testing::TypeText(d, "zz");
  // The first 24 characters end with the first letter of the student's name, so the score that
  // follows does not matter here.
  EXPECT_EQ(d->TextGNS->Text().left(24), "Fifth Grade Spelling - A");

  ScrambleWindow* s = ScramblerAtFirstWord(2);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ScrambleText->Text(), "5Quill Scrambler");
  EXPECT_EQ(s->Bees.Bee(5)->Top(), 15) << "dropped in at the end of the opening";
  EXPECT_EQ(s->Bees.Bee(5)->Left(), 600);
}
