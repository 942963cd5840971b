// The vocabulary quiz: its start, the rounds and their answers, judging and scoring, the
// abbreviation week, the week list, the say button, the bees' flight and every way out.
#include <QFile>

#include "LessonTest.h"

namespace K = fw::Keys;

namespace {
// Quizzes run on the virtual clock with scripted draws, so each test knows which word is asked and
// at which place the right answer stands.
class VocabTest : public LessonTest {
 protected:
  // The definition the suite database holds for a word.
  QString Def(const QString& word) const {
    // A bound parameter, so possessives need no quoting.
    return QueryValue(File("OVDB7.rsd"), "SELECT Sdef FROM Sounds WHERE SName = ?", {word}).toString();
  }
  // The quiz of week `week` at word `n`, with the right answer drawn at place `sh`.
  VocabWindow* AtWord(int week, int n, int sh) {
    QuillModule.LoadWeek(week);
    VocabWindow* v = VocabWindow::Show();
    // The start, 100 ms after opening, resets the word number; the number set below has to come
    // after it or it would be lost.
    Advance(100);
    QuillModule.WordNumber = n - 1;  // as if the earlier words were answered
    // Scripted just before the round that uses it; the 2500 ms below then add one to the word
    // number and make the draw.
    fw::testing::ScriptRandom({sh});
    Advance(2500);
    return v;
  }
  // The answers from top to bottom.
  QStringList Shown(VocabWindow* v) const {
    QStringList out;
    for (int place = 1; place <= 4; ++place) {
      fw::Label* l = v->AtPlace(place);
      // The places are 30 apart from 135: 135, 165, 195 and 225. Checking here ties the order that
      // AtPlace reports to what is seen on screen.
      EXPECT_EQ(l->Top(), 135 + 30 * (place - 1));
      // A hidden answer is given as a marker, so a comparison with the expected texts fails even
      // if the label still holds the right one.
      out << (l->Visible() ? l->Text() : "<hidden>");
    }
    return out;
  }
  int Reds(VocabWindow* v) const {
    int n = 0;
    // Each comparison adds 1 for a bee with the red backdrop.
    for (int b = 1; b <= 4; ++b) n += v->Bees.Bee(b)->BackdropName() == "Bee62R";
    return n;
  }
  // A pick that is not the right one at word 1 (sh scripted to 2).
  static constexpr int kRight = 2;
};
}  // namespace

TEST_F(VocabTest, OpensAsDesignedThenStartsTheQuiz) {
  QuillModule.StudentScore = 250;
  QuillModule.LoadWeek(5);
  VocabWindow* v = VocabWindow::Show();
  EXPECT_EQ(v->Title(), "4Quill Vocabulary");
  EXPECT_EQ(v->TextWord->Text(), "Word Definition");
  EXPECT_EQ(v->List.Text[20]->Top(), 499);
  EXPECT_EQ(v->Bees.Bee(4)->Left(), 525);
  EXPECT_EQ(v->PushSay->Caption(), "Say The Word ");
  EXPECT_EQ(v->PushScores->Caption(), "Skip to the Scrambler");
  // What was checked so far is the form's design text; the start at 100 ms replaces or clears it.
  Advance(100);
  EXPECT_EQ(v->TextGNS->Text(), "Fourth Grade Vocabulary - Ada");
  EXPECT_EQ(v->TextWord->Text(), "");
  EXPECT_EQ(v->List.Title->Text(), "");
  EXPECT_EQ(v->List.Text[1]->Text(), "");
  EXPECT_EQ(Sounds(), QStringList{"ClickCorrectDef"});
  // The first word comes 2500 ms after the start, and until then no answer is accepted.
  Advance(2499);
  EXPECT_FALSE(v->Asking());
  Advance(1);
  EXPECT_EQ(v->List.Title->Text(), "Week 5   Word 1");
  EXPECT_EQ(v->TextWord->Text(), "afternoon");
  EXPECT_TRUE(Sounds().contains(Said("afternoon")));
  EXPECT_EQ(QuillModule.StudentScore, 250) << "the score brought from the menu goes on";
}

// The place sh picks a base set of word numbers: 2, 4, 6 for place 1, then 3, 5, 7, then 8, 10, 12
// and 9, 11, 13. For some words the set moves up by one. Word 8 at place 3 gets 9, 11, 13, since
// the base set would offer its own definition as a wrong answer; word 14 gets the same set, while
// word 18 keeps the base.
TEST_F(VocabTest, WrongAnswersComeFromFixedWordsByPlaceAndNumber) {
  const struct {
    int n, sh;
    int wrong[3];  // word numbers of TW1, TW2, TW3
  } cases[] = {
      {1, 1, {2, 4, 6}},     {1, 2, {3, 5, 7}},    {1, 3, {8, 10, 12}},  {1, 4, {9, 11, 13}},
      {2, 1, {3, 5, 7}},     {3, 2, {4, 6, 8}},    {8, 3, {9, 11, 13}},  {14, 3, {9, 11, 13}},
      {15, 4, {10, 12, 14}}, {20, 4, {9, 11, 13}}, {18, 3, {8, 10, 12}},
  };
  for (const auto& c : cases) {
    VocabWindow* v = AtWord(5, c.n, c.sh);
    const QStringList w = Week(5);
    const QString right = Def(w[c.n - 1]);
    // The table counts words from 1 and the list from 0, hence the - 1.
    const QString tw[3] = {Def(w[c.wrong[0] - 1]), Def(w[c.wrong[1] - 1]), Def(w[c.wrong[2] - 1])};
    QStringList expected;
    // The wrong answers do not simply fill the free places in order: with the right one at 3, TW2
    // stands above TW1, and with it at 4, TW3 comes first.
    switch (c.sh) {
      case 1:
        expected = {right, tw[0], tw[1], tw[2]};
        break;
      case 2:
        expected = {tw[0], right, tw[1], tw[2]};
        break;
      case 3:
        expected = {tw[1], tw[0], right, tw[2]};
        break;
      default:
        expected = {tw[2], tw[0], tw[1], right};
        break;
    }
    // The number in front belongs to the place, not to the answer, so it is added after the
    // ordering.
    for (int i = 0; i < 4; ++i) expected[i] = QString("%1. ").arg(i + 1) + expected[i];
    EXPECT_EQ(Shown(v), expected) << "word " << c.n << " sh " << c.sh;
    // With missing rows both sides would hold bare numbers and still match; this makes sure that
    // there was a definition to compare.
    EXPECT_FALSE(right.isEmpty());
    EXPECT_EQ(v->AtPlace(c.sh), v->TextCorrect);
    v->Close();
  }
}

TEST_F(VocabTest, PossessivesAskedUseTheStoredDefinitionAndAsWrongOnesTheBuiltIn) {
  VocabWindow* v = AtWord(13, 1, 1);
  // aunts' is asked: its right answer is the row its recording is stored under.
  EXPECT_EQ(QuillModule.TC, Def("aunts"));
  // The recording is looked up for the possessive as it is written, although the definition comes
  // from the row without its apostrophe.
  EXPECT_TRUE(Sounds().contains(Said("aunts'")));
  // Place 2 holds TW1, which for word 1 at sh 1 is word 2 of the week. The pointer is read
  // unchecked, so the built-in table must have an entry for bird's.
  EXPECT_EQ(v->AtPlace(2)->Text(), "2. " + *QuillBuiltInDefinition("bird's"));
}

TEST_F(VocabTest, RightAndWrongPicksAreScored) {
  VocabWindow* v = AtWord(7, 1, kRight);
  // Less than the 30 a wrong pick costs, so the first one reaches the floor at 0.
  QuillModule.StudentScore = 20;
  ClearSounds();
  Digit(v, 1);
  EXPECT_EQ(QuillModule.StudentScore, 0) << "never below 0";
  EXPECT_EQ(v->TextGNS->Text(), "Fourth Grade Vocabulary - Ada  0 points");
  EXPECT_EQ(Sounds(), (QStringList{"Click", "ZzZo"}));
  EXPECT_EQ(Reds(v), 1);
  // With the right answer at 2 the order is TW1, right, TW2, TW3, so this click is a pick at place
  // 4.
  fw::testing::Click(v->TextWrong[3]);
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_EQ(Reds(v), 2);
  // Bees turn red in the order of the mistakes, not by place: the second wrong pick was at place 4
  // and marks bee 2.
  EXPECT_EQ(v->Bees.Bee(2)->BackdropName(), "Bee62R");
  Digit(v, kRight);
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_EQ(v->TextGNS->Text(), "Fourth Grade Vocabulary - Ada  100 points");
  EXPECT_TRUE(Sounds().contains("Chimes"));
  EXPECT_EQ(v->TextWord->Text(), "anymore - " + QuillModule.TC);
  // The answers are hidden for the pause, when the word's line shows the definition.
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(v->AtPlace(p)->Visible());
  // The week list shows the word answered, under the week's title.
  EXPECT_EQ(v->List.Title->Text(), "Spelling Week 7");
  EXPECT_EQ(v->List.Text[1]->Text(), "anymore");
  EXPECT_EQ(v->List.Text[2]->Text(), "");
  // The next word 2500 ms later, with all four answers back.
  Advance(2499);
  EXPECT_EQ(QuillModule.WordNumber, 1);
  Advance(1);
  EXPECT_EQ(QuillModule.WordNumber, 2);
  EXPECT_EQ(v->List.Title->Text(), "Week 7   Word 2");
  // The two answers hidden by wrong picks come back too: hiding lasts for one word, the red bees
  // for the whole quiz.
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(v->AtPlace(p)->Visible());
  EXPECT_EQ(Reds(v), 2) << "the marks stay for the quiz";
}

TEST_F(VocabTest, AWrongPickHidesTheAnswerPickedAndNoOther) {
  // By a typed digit: the answer standing at that place, in the ordinary layout ...
  VocabWindow* v = AtWord(5, 1, 3);
  Digit(v, 1);
  EXPECT_FALSE(v->TextWrong[2]->Visible()) << "place 1 holds TW2 when the right answer is at 3";
  EXPECT_TRUE(v->TextWrong[1]->Visible());
  // ... and by a click, whatever digit was typed last.
  fw::testing::Click(v->TextWrong[3]);
  // TW3 stands at place 4 while the last digit typed was 1, so the click has to be judged by the
  // label itself.
  EXPECT_FALSE(v->TextWrong[3]->Visible());
  EXPECT_TRUE(v->TextWrong[1]->Visible());
  EXPECT_TRUE(v->TextCorrect->Visible());
  v->Close();
  // ... and in the abbreviation week's own layout.
  v = AtWord(14, 1, 3);
  // With the same draw, place 1 holds TW1 here but TW2 in other weeks. A typed digit must go
  // through the layout in use, or it would hide the wrong label.
  EXPECT_EQ(v->AtPlace(1), v->TextWrong[1]);
  Digit(v, 1);
  EXPECT_FALSE(v->TextWrong[1]->Visible());
  EXPECT_TRUE(v->TextWrong[2]->Visible());
}

TEST_F(VocabTest, EachWordTakesOneRightAnswer) {
  QuillModule.LoadWeek(5);
  VocabWindow* v = VocabWindow::Show();
  Advance(100);
  // Makes digit 1 look right and digit 2 wrong, so either would score or buzz if digits were
  // judged before a word is asked.
  QuillModule.sh = 1;
  Digit(v, 1);  // before the first word
  Digit(v, 2);
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_EQ(QuillModule.BeeStatus, 0);
  EXPECT_FALSE(Sounds().contains("Chimes") || Sounds().contains("ZzZo"));
  fw::testing::ScriptRandom({kRight});
  Advance(2500);
  Digit(v, kRight);
  Digit(v, kRight);  // the right digit again
  fw::testing::Click(v->TextCorrect);
  Digit(v, 4);  // a wrong digit after the answer
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_EQ(QuillModule.BeeStatus, 0);
  EXPECT_EQ(v->TextWord->Text(), "afternoon - " + QuillModule.TC) << "the definition once";
  // Four picks came after the first right one was possible, but only one step to the next word may
  // be waiting; a second would show as word 3 here or after the further 2500 ms.
  Advance(2500);
  EXPECT_EQ(QuillModule.WordNumber, 2) << "one next word";
  Advance(2500);
  EXPECT_EQ(QuillModule.WordNumber, 2);
}

TEST_F(VocabTest, AHiddenAnswerCannotBePickedAgain) {
  VocabWindow* v = AtWord(5, 1, kRight);
  Digit(v, 3);
  Digit(v, 3);
  fw::testing::Click(v->AtPlace(3));
  // BeeStatus counts the wrong picks; neither the repeated digit nor the click on the hidden label
  // adds to it.
  EXPECT_EQ(QuillModule.BeeStatus, 1);
  EXPECT_EQ(Reds(v), 1);
}

TEST_F(VocabTest, TheFourthWrongPickSendsTheBeesOffAndEndsInTheScoreWindow) {
  QuillModule.StudentScore = 500;
  VocabWindow* v = AtWord(5, 1, kRight);
  Digit(v, 1);
  Digit(v, 3);
  Advance(2500);
  EXPECT_EQ(QuillModule.WordNumber, 1) << "wrong picks do not move on";
  Digit(v, kRight);
  // Word 2 makes its own draw, so it needs a script of its own.
  fw::testing::ScriptRandom({kRight});
  Advance(2500);
  Digit(v, 4);
  EXPECT_EQ(Reds(v), 3);
  ClearSounds();
  // The fourth wrong pick of the quiz, two at each word: the right answer in between does not
  // reset the count.
  fw::testing::Click(v->AtPlace(1));
  EXPECT_EQ(QuillModule.BeeStatus, 4);
  // 500 - 60 + 100 - 60 = 480, so the last pick is charged as well, although it ends the quiz.
  EXPECT_EQ(QuillModule.StudentScore, 500 - 30 - 30 + 100 - 30 - 30);
  // Set at once, before the first bee moves; this is what shuts out picks and keys during the
  // flight.
  EXPECT_TRUE(v->Leaving());

  fw::Canvas* b1 = v->Bees.Bee(1);
  fw::Canvas* b2 = v->Bees.Bee(2);
  fw::Canvas* b3 = v->Bees.Bee(3);
  // Samples of the flight, one tick being 20 ms. The bees leave one after another: bee 1 has moved
  // by tick 3, bee 2 by tick 8 and bee 3 by tick 12. They vanish in the same order, by ticks 17,
  // 19 and 20.
  const struct {
    int tick;
    QPoint bee1, bee2, bee3;  // Left, Top; (-1, -1): hidden
  } path[] = {
      {2, {300, 15}, {375, 15}, {450, 15}},    {3, {290, 30}, {375, 15}, {450, 15}},
      {8, {330, 80}, {390, 30}, {450, 15}},    {12, {240, 120}, {260, 70}, {460, 40}},
      {15, {100, 140}, {140, 90}, {410, 100}}, {16, {50, 140}, {100, 90}, {350, 110}},
      {17, {-1, -1}, {60, 90}, {270, 120}},    {19, {-1, -1}, {-1, -1}, {80, 125}},
      {20, {-1, -1}, {-1, -1}, {-1, -1}},      {99, {-1, -1}, {-1, -1}, {-1, -1}},
  };
  // Folds position and visibility into one value, so one comparison per bee covers both.
  auto at = [](fw::Canvas* c) { return c->Visible() ? QPoint(c->Left(), c->Top()) : QPoint(-1, -1); };
  int now = 0;
  for (const auto& p : path) {
    // Ticks count from the start of the flight, so only the difference is waited: 80 ms from tick
    // 8 to tick 12.
    Advance(20 * (p.tick - now));
    now = p.tick;
    EXPECT_EQ(at(b1), p.bee1) << "tick " << p.tick;
    EXPECT_EQ(at(b2), p.bee2) << "tick " << p.tick;
    EXPECT_EQ(at(b3), p.bee3) << "tick " << p.tick;
    // Bee 4 neither flies nor turns red, though there were four wrong picks.
    EXPECT_EQ(at(v->Bees.Bee(4)), QPoint(525, 15));
    EXPECT_EQ(v->Bees.Bee(4)->BackdropName(), "Bee60");
  }
  EXPECT_EQ(Sounds(), (QStringList{"ZzZo", "Zzt", "Zzt", "Zzt", "Ding"}));
  // During the flight picks, keys and exits change nothing.
  Digit(v, kRight);
  fw::testing::Click(v->TextCorrect);
  Key(v, K::Escape);
  Key(v, K::S, "s");
  fw::testing::Click(v->PushScores);
  EXPECT_EQ(QuillModule.StudentScore, 480);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  // From tick 99 to tick 100: the score window comes 2000 ms after the last pick, and the quiz
  // closes with it.
  Advance(20);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
  // Time enough for a scrambler to open if the flight had also started the ordinary way on.
  Advance(3000);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(VocabTest, TheAbbreviationWeekAsksForAbbreviations) {
  VocabWindow* v = AtWord(14, 1, 1);
  EXPECT_EQ(v->TextWord->Text(), "The abbreviation for avenue");
  // Answers in this week have two spaces after the number, where definitions have one.
  EXPECT_EQ(Shown(v), (QStringList{"1.  Ave.", "2.  Hwy.", "3.  Gov.", "4.  Rd."}));
  EXPECT_TRUE(Sounds().contains(Said("Ave.")));
  v->Close();
  v = AtWord(14, 18, 4);
  EXPECT_EQ(v->TextWord->Text(), "The abbreviation for teaspoon");
  EXPECT_EQ(Shown(v), (QStringList{"1.  tbs.", "2.  oz.", "3.  ml.", "4.  tsp."}));
  Digit(v, 4);
  EXPECT_EQ(v->TextWord->Text(), "The abbreviation for teaspoon - tsp.");
  // The list shows the week's own spelling, Tsp., while the answer reads tsp.; the row check below
  // ignores case for this reason.
  EXPECT_EQ(v->List.Text[18]->Text(), "Tsp.");
  // Each row belongs to the week's word of its number, asked by name in the question.
  const QStringList words = Week(14);
  for (int n = 1; n <= 20; ++n) {
    const AbbrRow* row = AbbreviationRow(n);
    // Must be an ASSERT: the lines below read through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(QString(row->right).compare(words[n - 1], Qt::CaseInsensitive), 0) << n;
    EXPECT_TRUE(QString(row->question).startsWith("The abbreviation for ")) << n;
  }
  // Rows are numbered from 1 to 20, and a number past the end gives a null pointer.
  EXPECT_EQ(AbbreviationRow(21), nullptr);
}

TEST_F(VocabTest, SayTheWordAndTheBeesSayTheWordAsked) {
  QuillModule.LoadWeek(14);
  // Would be said by the button if it took the last sound's name instead of the word asked.
  QuillModule.SndName = "Dr.";  // left over from elsewhere: not the word asked
  VocabWindow* v = VocabWindow::Show();
  Advance(100);
  ClearSounds();
  fw::testing::Click(v->PushSay);
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "no word asked yet";
  fw::testing::ScriptRandom({1});
  Advance(2500);
  ClearSounds();
  fw::testing::Click(v->PushSay);
  fw::testing::Click(v->Bees.Bee(4));
  // The right answer; the bee clicked next must still say the word during the pause before word 2.
  Digit(v, 1);
  fw::testing::Click(v->Bees.Bee(1));
  EXPECT_EQ(SoundEvents("play").filter("bytes:"), (QStringList{Said("Ave."), Said("Ave."), Said("Ave.")}))
      << "the abbreviation, not the question or the last wrong answer";
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(VocabTest, TheLastFourListWordsSayThemselvesOnTheirOwnConnection) {
  VocabWindow* v = AtWord(5, 17, kRight);
  ClearSounds();
  fw::testing::Click(v->List.Text[17]);
  EXPECT_EQ(Sounds(), (QStringList{"Click"})) << "an empty label";
  // Answering word 17 fills its label, so the same click that only made a sound before now says
  // the word.
  Digit(v, kRight);
  ClearSounds();
  fw::testing::Click(v->List.Text[17]);
  fw::testing::Click(v->List.Text[5]);
  // Index 16 is word 17. Text[5] adds nothing, not even a click.
  EXPECT_EQ(Sounds(), QStringList{Said(Week(5)[16])});
  EXPECT_EQ(SoundEvents("stop"), QStringList{"Bumblebee"});
}

TEST_F(VocabTest, EscapeLeadsToTheScoreWindowOnce) {
  QuillModule.StudentScore = 300;
  QuillModule.CurrentModule = "Week 5";
  VocabWindow* v = AtWord(5, 1, kRight);
  ClearSounds();
  Key(v, K::Escape);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Ding"}));
  EXPECT_EQ(SoundEvents("stop"), QStringList{"ClickCorrectDef"});
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  // Leaving: the S key, the skip button, picks and Escape again do nothing.
  Key(v, K::S, "s");
  fw::testing::Click(v->PushScores);
  Digit(v, kRight);
  Key(v, K::Escape);
  // After Escape the quiz stays for 1500 ms, shorter than the 2000 ms before the scrambler on a
  // skip.
  Advance(1499);
  EXPECT_NE(VocabWindow::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
  Advance(3000);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_EQ(QuillModule.StudentScore, 300);
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(VocabTest, SkippingLeadsToTheScramblerOnly) {
  // 50 ms is before the quiz has started, 5000 ms is well into word 1. The 9 set as the word
  // number survives only in the first situation, and so shows whether the start has run.
  const struct {
    const char* how;
    int afterMs;  // when the skip comes after the opening
    bool started;
  } cases[] = {{"S", 5000, true}, {"button", 50, false}, {"button", 5000, true}};
  for (const auto& c : cases) {
    QuillModule.LoadWeek(5);
    QuillModule.StudentScore = 120;
    QuillModule.WordNumber = 9;
    VocabWindow* v = VocabWindow::Show();
    Advance(c.afterMs);
    ClearSounds();
    if (QString(c.how) == "S") Key(v, K::S, "s");
    else fw::testing::Click(v->PushScores);
    // Both ways skip, but only the key rings the Ding.
    EXPECT_EQ(Sounds().contains("Ding"), QString(c.how) == "S");
    EXPECT_EQ(QuillModule.WordNumber, c.started ? 1 : 9);
    Key(v, K::Escape);  // ignored: already leaving
    EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
    Advance(1999);  // no further word meanwhile
    EXPECT_EQ(QuillModule.WordNumber, c.started ? 1 : 9);
    EXPECT_EQ(ScrambleWindow::Current(), nullptr);
    // 2050 ms in all: the scrambler opens at some point after 1999, and the quiz is gone by the
    // end of this wait.
    Advance(51);
    EXPECT_NE(ScrambleWindow::Current(), nullptr);
    EXPECT_EQ(VocabWindow::Current(), nullptr);
    EXPECT_EQ(QuillModule.StudentScore, 120);
    // Closed here because the next case expects no scrambler before its own has had time to open.
    ScrambleWindow::Current()->Close();
  }
}

TEST_F(VocabTest, AfterTheLastWordOnlyTheScramblerFollows) {
  VocabWindow* v = AtWord(5, 20, kRight);
  ClearSounds();
  Digit(v, kRight);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Chimes", "Ding"}));
  // The way to the scrambler is already chosen, so Escape must not open the score window as well.
  Key(v, K::Escape);
  Advance(1999);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  EXPECT_EQ(QuillModule.WordNumber, 20) << "no twenty-first word";
  Advance(1);
  EXPECT_NE(ScrambleWindow::Current(), nullptr);
  // The quiz closes a little after the scrambler has opened, within these 50 ms.
  Advance(50);
  EXPECT_EQ(VocabWindow::Current(), nullptr);
}

TEST_F(VocabTest, OtherKeysOnlyClick) {
  VocabWindow* v = AtWord(5, 1, kRight);
  ClearSounds();
  // The keys are sent by their text alone, with -1 as the code. 5 and 0 are digits, but no place
  // has those numbers.
  for (const char* t : {"a", "5", "0", " "}) Key(v, -1, t);
  EXPECT_EQ(Sounds(), QStringList(4, "Click"));
  // KeyNum keeps the text of the last key, even one that does nothing.
  EXPECT_EQ(QuillModule.KeyNum, " ");
  EXPECT_EQ(QuillModule.BeeStatus, 0);
  EXPECT_TRUE(v->Asking());
}

TEST_F(VocabTest, WithoutTheSuiteDatabaseTheQuizSaysSoAndGoesOn) {
  ASSERT_TRUE(QFile::remove(File("OVDB7.rsd")));
  VocabWindow* v = AtWord(5, 1, kRight);
  EXPECT_TRUE(MessagesStartingWith("Could not find the database OVDB7") > 0);
  EXPECT_EQ(v->TextWord->Text(), "afternoon");
  EXPECT_TRUE(Sounds().contains("Click")) << "no recording: a click instead";
  Digit(v, kRight);
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd"))) << "never created by opening";
}

TEST_F(VocabTest, ADamagedSuiteDatabaseLeavesTheQuizPlayable) {
  // Here the file is present and opens, but each lookup in it fails, a different path from the
  // missing file above.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DROP TABLE Sounds"));
  VocabWindow* v = AtWord(5, 1, kRight);
  EXPECT_EQ(v->TextWord->Text(), "afternoon");
  EXPECT_EQ(Shown(v), (QStringList{"1. ", "2. ", "3. ", "4. "})) << "no definitions to show";
  EXPECT_TRUE(Sounds().contains("Click"));
  // All four answers are blank, yet 2 is still the right one: a pick is judged by its place, not
  // by its text.
  Digit(v, kRight);
  EXPECT_EQ(QuillModule.StudentScore, 100);
  fw::testing::Click(v->PushSay);
  Advance(2500);
  EXPECT_EQ(QuillModule.WordNumber, 2);
}

TEST_F(VocabTest, EveryWeeksQuizShowsItsDefinitionsWhole) {
  for (int week = 1; week <= 30; ++week) {
    QuillModule.LoadWeek(week);
    VocabWindow* v = VocabWindow::Show();
    // Plays the week through; a failure inside it is noticed by HasFailure() below.
    PlayQuiz(v);
    if (ScrambleWindow* s = ScrambleWindow::Current()) s->Close();
    // Stops at the first week that fails and names it, since the failure itself need not say which
    // week was playing.
    if (HasFailure()) FAIL() << "week " << week;
  }
}

TEST_F(VocabTest, TheFourAnswersShareOneSize) {
  VocabWindow* v = AtWord(1, 10, 3);  // holiday: a long definition
  // The right answer's size is the reference: if each label were fitted alone, the long definition
  // would stand out in smaller type.
  const int px = fw::testing::WidgetOf(v->TextCorrect)->font().pixelSize();
  EXPECT_LT(px, 20) << "shrunk to fit";
  for (int place = 1; place <= 4; ++place)
    EXPECT_EQ(fw::testing::WidgetOf(v->AtPlace(place))->font().pixelSize(), px);
  v->Close();
  // The size is worked out anew for each round: after the shrunk definitions, the abbreviations
  // are back at 20.
  v = AtWord(14, 1, 2);
  for (int place = 1; place <= 4; ++place)
    EXPECT_EQ(fw::testing::WidgetOf(v->AtPlace(place))->font().pixelSize(), 20)
        << "short answers keep the design size";
}
