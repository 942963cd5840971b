// The sixteen-word lessons as a child plays them: quiz, scrambler and drill of sixteen
// words, the bonus for no mistakes, wrong answers below zero, the bees' flight and the
// stored score with the edition's grade.
#include "EditionTest.h"

// Plays all three activities without a mistake and follows the running score: 16 * 100 + 100 =
// 1700 after the quiz, another 1700 makes 3400 after the scrambler, and 1600 for the drill, which
// adds no bonus, gives 5000.
TEST_F(SecondGradeTest, APerfectLessonEarnsBothBonusesAndStoresTheSecondGrade) {
  VocabWindow* v = QuizAtFirstWord(3);
  ASSERT_NE(v, nullptr);
  AnswerAll16(v);
  EXPECT_EQ(QuillModule.StudentScore, 1700);
  EXPECT_TRUE(v->TextBonus->Visible());
  EXPECT_EQ(v->TextBonus->Text(), "No mistakes... 100 point bonus!");
  // The second grade's quiz title already counts the bonus, unlike its scrambler title further
  // down and the third grade's quiz title.
  EXPECT_EQ(v->TextGNS->Text(), "Second Grade Vocabulary - Ada  1700 points");
  EXPECT_TRUE(Sounds().contains("Tada2"));
  EXPECT_EQ(ScrambleWindow::Current(), nullptr) << "the scrambler follows two seconds later";
  Advance(2000);
  ScrambleWindow* s = ScrambleWindow::Current();
  ASSERT_NE(s, nullptr);
  // The quiz stays open for a while beneath the scrambler, so both windows exist at once during
  // the change.
  Advance(1000);
  EXPECT_EQ(VocabWindow::Current(), nullptr);

  // The opening script runs 70 ticks of 75 ms, then the first word two seconds later.
  Advance(70 * 75 - 1000 - 1);
  // 5249 ms after the scrambler opened, one short of the script's 70 * 75 = 5250. The next step
  // adds that millisecond and the two seconds before the first word.
  EXPECT_FALSE(s->WordOnButtons());
  Advance(1 + 2000);
  ASSERT_TRUE(s->WordOnButtons());
  EXPECT_EQ(s->ScrambleText->Text(), "2Quill Scrambler");
  TypeAll16(s);
  EXPECT_EQ(QuillModule.StudentScore, 3400);
  EXPECT_TRUE(s->TextBonus->Visible());
  EXPECT_EQ(s->TextGNS->Text(), "Second Grade Scrambler - Ada  3300 points") << "written before the bonus";
  // The window's labels count from 1 and the week's list from 0, so label 16 shows entry 15.
  EXPECT_EQ(s->List.Text[16]->Text(), EditionWeek(3)[15]);
  EXPECT_EQ(s->List.Title->Text(), "Spelling - Week 3");

  EXPECT_EQ(SpellingWindow::Current(), nullptr) << "the notice is in view first";
  Advance(500);
  SpellingWindow* d = SpellingWindow::Current();
  ASSERT_NE(d, nullptr) << "the lesson goes on to the drill";
  Advance(500);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  // The drill needs 3000 ms from its opening to the first word, and 500 of them were used up by
  // the check that the scrambler has closed.
  Advance(1000 + 2000 - 500);
  const QString firstHeading = d->List.Title->Text();
  for (int n = 1; n <= 16; ++n) {
    ASSERT_TRUE(d->Asking()) << "word " << n;
    // The heading names the word being asked (the first word keeps the heading it came with).
    EXPECT_EQ(d->List.Title->Text(), n == 1 ? firstHeading : "Week 3  Word " + QString::number(n));
    // The word is finished with its last letter, without Return; two seconds later the next one is
    // asked.
    fw::testing::TypeText(d, QuillModule.CurrentWord);
    Advance(2000);
  }
  EXPECT_EQ(QuillModule.StudentScore, 5000);
  EXPECT_EQ(d->List.Title->Text(), "Week 3  Word 16");
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(200);
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(StoredColumn("GradeLevel").toString(), "Second grade");
  EXPECT_EQ(StoredColumn("ModuleName").toString(), "Week 3");
  EXPECT_EQ(StoredColumn("StudentScore").toInt(), 5000);
  // Checked at the end so that it covers the whole lesson: no message box came up and no picture
  // or sound was missing in any of the three activities.
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

// Uses week 22 because it holds "don't", whose quiz answer must be the full "the contraction of do
// not" and not the "do not" of the week's list.
TEST_F(SecondGradeTest, QuizAnswersAreBareDefinitionsAndNeverTheWordAsked) {
  VocabWindow* v = QuizAtFirstWord(22);
  for (int n = 1; n <= 16; ++n) {
    ASSERT_TRUE(v->Asking());
    // The quiz asks the words in list order, so question n is about Word[n].
    const QString asked = QuillModule.Word[n];
    EXPECT_EQ(v->TextWord->Text(), asked);
    for (int place = 1; place <= 4; ++place) {
      const QString text = v->AtPlace(place)->Text();
      EXPECT_FALSE(text.startsWith(QString::number(place) + ".")) << text.toStdString();
    }
    // The right answer is one fixed label, TextCorrect, that is moved about; sh holds the place
    // from 1 to 4 where it now stands.
    EXPECT_EQ(v->AtPlace(QuillModule.sh), v->TextCorrect);
    if (asked == "don't") {
      EXPECT_EQ(v->TextCorrect->Text(), "the contraction of do not");
    }
    Digit(v, QuillModule.sh);
    // No time passes after the last answer, so the test ends before the quiz goes on to the
    // scrambler.
    if (n < 16) Advance(2500);
  }
}

TEST_F(SecondGradeTest, WrongAnswersGoBelowZeroAndTheThirdSendsTheTwoBeesOff) {
  // The scripted draw fixes where the right answer stands. The test relies on places 2, 3 and 4
  // all being wrong; with a free draw one of them could be right.
  fw::testing::ScriptRandom({1});
  VocabWindow* v = QuizAtFirstWord(1);
  Digit(v, 2);
  // Each wrong answer costs 30 points with no floor at zero, so three of them make -90.
  EXPECT_EQ(QuillModule.StudentScore, -30);
  EXPECT_EQ(v->TextGNS->Text(), "Second Grade Vocabulary - Ada  -30 points");
  EXPECT_FALSE(v->AtPlace(2)->Visible());
  EXPECT_TRUE(Sounds().contains("ZzZo"));
  EXPECT_FALSE(Sounds().contains("Click")) << "the second grade's keys make no sound";
  Digit(v, 3);
  Digit(v, 4);
  EXPECT_EQ(QuillModule.StudentScore, -90);
  fw::testing::SoundLog().clear();
  // The bees' flight is counted in steps of 20 ms. After 19 of them both bees are gone, and one
  // Ding is heard for the pair, not one for each bee.
  Advance(19 * 20);
  EXPECT_FALSE(v->Bees.Bee(1)->Visible());
  EXPECT_FALSE(v->Bees.Bee(2)->Visible());
  EXPECT_EQ(Sounds().count("Ding"), 1) << "when the last of the two bees vanishes";
  // 19 + 81 steps make 100, or 2000 ms in all, after which the scores open.
  Advance(81 * 20);
  EXPECT_NE(scores::ScoreWindow::Current(), nullptr);
  // No time goes by; this only lets work that is already due run, and the quiz must be closed by
  // then.
  Advance(0);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
}

// The third grade's ending differs from the second's: Ding instead of Tada2, a title written
// before the bonus (1600 while the score is 1700), and one second of notice instead of two.
TEST_F(ThirdGradeTest, AQuizEndsWithDingAndGoesOnToTheScrambler) {
  VocabWindow* v = QuizAtFirstWord(28);
  AnswerAll16(v);
  EXPECT_EQ(QuillModule.StudentScore, 1700);
  EXPECT_EQ(v->TextGNS->Text(), "Third Grade Vocabulary - Ada  1600 points");
  EXPECT_TRUE(v->TextBonus->Visible());
  EXPECT_FALSE(Sounds().contains("Tada2"));
  EXPECT_EQ(Sounds().last(), "Ding");
  EXPECT_EQ(ScrambleWindow::Current(), nullptr) << "the notice is in view first";
  Advance(1000);
  EXPECT_NE(ScrambleWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
}

TEST_F(ThirdGradeTest, EveryKeyClicksAndTheFourthWrongAnswerSendsTheBeesOff) {
  fw::testing::ScriptRandom({1});
  VocabWindow* v = QuizAtFirstWord(2);
  fw::testing::SoundLog().clear();
  // Space chooses no answer, yet it clicks in this edition.
  Key(v, fw::Keys::Space, " ");
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  for (int place : {2, 3, 4}) Digit(v, place);
  EXPECT_EQ(QuillModule.BeeStatus, 3);
  fw::testing::Click(v->TextCorrect);  // the right answer is still there
  // Three wrong answers do not end the third grade's quiz: the right one still earns its full 100,
  // which leaves 10 points.
  EXPECT_EQ(QuillModule.StudentScore, -90 + 100);
}

// Skipping opens the scrambler at once but closes the quiz only later. Escape pressed in between
// must not open the scores as well, or two activities would follow one quiz.
TEST_F(SecondGradeTest, EscapeAndSkipLeaveTheQuizOneWayOnly) {
  VocabWindow* v = QuizAtFirstWord(4);
  fw::testing::Click(v->PushScores);
  EXPECT_NE(ScrambleWindow::Current(), nullptr);
  Key(v, fw::Keys::Escape);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr) << "already on its way to the scrambler";
  Advance(1000);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
}

TEST_F(ThirdGradeTest, AWrongLetterStingsTheThreeBeesAndLowersTheTitle) {
  QuillModule.LoadWeek(2);
  ScrambleWindow* s = ScrambleWindow::Show();
  // 5250 ms of opening script and two seconds more; letters typed earlier would meet no word.
  Advance(70 * 75 + 2000);
  ASSERT_TRUE(s->WordOnButtons());
  fw::testing::TypeText(s, "q");
  EXPECT_EQ(QuillModule.StudentScore, -10);
  // The times add up: 40, 120 and 160 ms after the wrong letter. The score falls at once, but the
  // title shows it only at 160 ms, when the third bee is back at 450, 15.
  Advance(40);
  EXPECT_EQ(s->Bees.Bee(3)->Top(), 15);
  Advance(80);
  EXPECT_EQ(s->Bees.Bee(3)->Left(), 340);
  EXPECT_NE(s->TextGNS->Text(), "Third Grade Scrambler - Ada  -10 points");
  Advance(40);
  EXPECT_EQ(s->TextGNS->Text(), "Third Grade Scrambler - Ada  -10 points");
  EXPECT_EQ(s->Bees.Bee(3)->Left(), 450);
  EXPECT_EQ(s->Bees.Bee(3)->Top(), 15);
}

TEST_F(SecondGradeTest, SkipToTheScoresOnlyClicks) {
  SpellingWindow* d = DrillAtFirstWord(5);
  fw::testing::SoundLog().clear();
  fw::testing::Click(d->PushScores);
  // The whole log is compared, so leaving the drill this way may play no other sound beside the
  // click.
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(200);
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
}

TEST_F(ThirdGradeTest, OneWrongLetterCostsTheScramblersBonus) {
  QuillModule.LoadWeek(5);
  // Stands for a quiz without mistakes, so that the scrambler starts from the score it would have
  // in a real lesson.
  QuillModule.StudentScore = 1700;
  ScrambleWindow* s = ScrambleWindow::Show();
  Advance(70 * 75 + 2000);
  fw::testing::TypeText(s, "#");
  TypeAll16(s);
  // The wrong sign costs 10 and each of the sixteen words still earns 100: 1700 - 10 + 1600 =
  // 3290, without the bonus of 100.
  EXPECT_EQ(QuillModule.StudentScore, 1700 - 10 + 1600);
  EXPECT_FALSE(s->TextBonus->Visible());
  // The drill opens after the same half second even when there is no notice to show.
  Advance(500);
  EXPECT_NE(SpellingWindow::Current(), nullptr);
}

// A bonus notice is seen: no next activity covers it before its time is up, in the quiz
// (two seconds in the second grade, one in the third) and in the scrambler (half a second).
class BonusNoticeTest : public EditionTest, public testing::WithParamInterface<const QuillEdition*> {
 protected:
  BonusNoticeTest() : EditionTest(*GetParam()) {}
};

// Checks both sides of each limit: one millisecond before the time is up the notice is visible and
// no new window exists; one millisecond later the next activity is open.
TEST_P(BonusNoticeTest, TheNoticeStaysInViewUntilTheNextActivityOpens) {
  VocabWindow* v = QuizAtFirstWord(6);
  AnswerAll16(v);
  const int quizNotice = E().Digit() == 2 ? 2000 : 1000;
  Advance(quizNotice - 1);
  EXPECT_TRUE(v->TextBonus->Visible());
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  Advance(1);
  ScrambleWindow* s = ScrambleWindow::Current();
  ASSERT_NE(s, nullptr);
  Advance(70 * 75 + 2000);
  TypeAll16(s);
  EXPECT_EQ(QuillModule.StudentScore, 3400);
  Advance(499);
  EXPECT_TRUE(s->TextBonus->Visible());
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(ScrambleWindow::Current(), s);
  Advance(1);
  EXPECT_NE(SpellingWindow::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Editions, BonusNoticeTest, testing::Values(&Editions::Second(), &Editions::Third()),
                         [](const testing::TestParamInfo<const QuillEdition*>& info) {
                           // Takes the digit the program name starts with, so "2Quill" gives
                           // "Grade2".
                           return "Grade" + info.param->program.left(1).toStdString();
                         });
