// The quiz window: the question cycle, loading rows of the bank, answering by click and by
// key, scoring once per question, browsing, leaving early, and a damaged or missing bank.
#include <QFile>

#include "SumquestTest.h"

namespace K = fw::Keys;

namespace {
// Drives the quiz window with simulated clicks and keys and a stepped clock, and checks both what
// it shows and what it leaves in SQ1. The window poses a question 100 ms after opening, takes
// picks until the right one, poses the next 4000 ms later, and hands over to the score window
// after the tenth or when the child leaves early. The answer order comes from scripted random
// numbers, which must be set before a question is posed.
class QuizTest : public SumquestTest {
 protected:
  // Answers the current question right at once, by its letter, and moves on.
  void AnswerRight(BasicWindow* w) {
    // Order 2 shows the right answer on line C, order 1 on line A.
    Press(w, SQ1.MixRandom == 2 ? K::C : K::A);
    Advance(4000);
  }
  // The grams quiz opened from the menu, once the menu has hidden behind it.
  BasicWindow* QuizFromMenu(BasicQuizMenu* m) {
    fw::testing::Click(m->Control<fw::Canvas>("Grams"));
    // Past the 1000 ms after which the menu hides, and past the 100 ms after which the first
    // question is posed.
    Advance(1100);
    EXPECT_FALSE(m->Visible());
    return BasicWindow::Current();
  }
};
}  // namespace

TEST_F(QuizTest, OpeningPlacesTheWindowAndPosesTheFirstQuestion100msLater) {
  SQ1.StudentName = "Sam";
  SQ1.CurrentModule = "Feet and Yards";
  SQ1.ModDescription = " ";
  fw::testing::ScriptRandom({1});
  BasicWindow* w = BasicWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  EXPECT_EQ(w->Left(), 0);
  EXPECT_EQ(w->Top(), 10);
  EXPECT_EQ(w->Width(), 1024);
  EXPECT_EQ(LabelText(w, "LabelGrade"), "  Feet and Yards");
  EXPECT_EQ(w->Canvas1->BackdropName(), "Blank780M");
  Advance(99);
  EXPECT_EQ(SQ1.QNTotal, 0);
  Advance(1);
  EXPECT_EQ(SQ1.PN, 21) << "question 1, version 1 of the quiz at offset 20";
  EXPECT_EQ(LabelText(w, "LabelQ"), Row(21, "MName"));
  EXPECT_EQ(LabelText(w, "Answer1"), "A.   " + Row(21, "Answer"));
  EXPECT_EQ(LabelText(w, "Answer2"), "B.   " + Row(21, "Wrong1"));
  EXPECT_EQ(LabelText(w, "Answer4"), "D.   " + Row(21, "Wrong3"));
  EXPECT_EQ(w->Answer1->Top(), 380);
  EXPECT_FALSE(w->LabelHint->Visible());
  EXPECT_EQ(LabelText(w, "LabelHint"), Row(21, "Hint"));
  EXPECT_EQ(w->Canvas1->BackdropPicture().Width(), 725) << "the question picture";
  // The answer picture is loaded together with the question but kept on the second canvas until a
  // pick is made.
  EXPECT_EQ(w->Canvas2->BackdropPicture().Width(), 160) << "the answer picture waits";
  EXPECT_FALSE(SQ1.db->IsConnected()) << "the question database is closed after each load";
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(QuizTest, TheSecondOrderPutsTheRightAnswerOnLineC) {
  BasicWindow* w = StartQuiz("Celsius", {2});
  EXPECT_EQ(SQ1.PN, 342);
  // Answer1 holds the right answer in both orders; the control moves and its letter changes. Top
  // 380 is line A and 430 is line C.
  EXPECT_EQ(w->Answer1->Top(), 430);
  EXPECT_EQ(LabelText(w, "Answer1"), "C.   " + Row(342, "Answer"));
  EXPECT_EQ(w->Answer2->Top(), 380);
  EXPECT_EQ(LabelText(w, "Answer2"), "A.   " + Row(342, "Wrong1"));
  // A letter key picks whatever stands on that line, here the wrong answer in Answer2, and
  // GuessStatus drops from 1 to 0.
  Press(w, K::A);
  EXPECT_FALSE(w->Answer2->Visible()) << "A scores the wrong answer shown on line A";
  EXPECT_EQ(SQ1.GuessStatus, 0);
  Press(w, K::C);
  // ClickStatus tells that the right answer was found, whether or not it earned credit.
  EXPECT_EQ(SQ1.ClickStatus, 1);
  EXPECT_EQ(SQ1.GoodGuesses, 0) << "no credit after a wrong answer";
}

TEST_F(QuizTest, TenRightFirstAnswersScore100AndTheEleventhCountHandsOver) {
  // Alternating orders exercise both versions of the questions and both places of the right
  // answer.
  BasicWindow* w = StartQuiz("Money", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1});
  QStringList counts;
  for (int q = 1; q <= 10; ++q) {
    // Each question has two rows, one per order. Question 3 in order 1 is 60 + 2 * 2 + 1 = 65,
    // question 4 in order 2 is 60 + 2 * 3 + 2 = 68.
    EXPECT_EQ(SQ1.PN, 60 + 2 * (q - 1) + SQ1.MixRandom) << "question " << q;
    // The first five characters are the letter, the dot and three spaces.
    EXPECT_EQ(LabelText(w, "Answer1").mid(5), Row(SQ1.PN, "Answer"));
    // Read before answering, because AnswerRight moves on to the next question.
    counts << LabelText(w, "LabelQN");
    AnswerRight(w);
  }
  EXPECT_EQ(counts, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(LabelText(w, "LabelQN"), "11");
  EXPECT_EQ(SQ1.GoodGuesses, 10);
  ASSERT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_TRUE(ScoreWindow::Current()->Visible());
  EXPECT_EQ(LabelText(ScoreWindow::Current(), "LabelScore"), "You had 10/10 correct");
  EXPECT_TRUE(Sounds().contains("Tada"));
  Advance(1000);
  EXPECT_EQ(BasicWindow::Current(), nullptr);
}

TEST_F(QuizTest, AQuestionEarnsCreditOnlyAtItsFirstRightAnswer) {
  struct Case {
    const char* what;
    // Runs between the posing of the question and the right answer, to do what may cost the
    // credit.
    std::function<void(BasicWindow*)> before;
    int credit;
  };
  const std::vector<Case> cases = {
      {"right at once", [](BasicWindow*) {}, 1},
      {"after a wrong click", [](BasicWindow* w) { fw::testing::Click(w->Answer3); }, 0},
      {"after the hint key", [](BasicWindow* w) { fw::testing::PressKey(w, K::H); }, 0},
      {"after a click on the shown hint",
       [](BasicWindow* w) {
         // The key brings the hint up first, so that the click lands on a visible label. Neither
         // step gives the credit back.
         fw::testing::PressKey(w, K::H);
         fw::testing::Click(w->LabelHint);
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BasicWindow* w = StartQuiz("Clock Time", {1});
    c.before(w);
    fw::testing::Click(w->Answer1);
    EXPECT_EQ(SQ1.GoodGuesses, c.credit);
    EXPECT_EQ(SQ1.StudentScore, 10 * c.credit);
    EXPECT_EQ(w->Answer1->TextColor(), QColor(0, 255, 0));
    EXPECT_FALSE(w->Answer2->Visible());
    // The answer picture shows beside the question picture, on white.
    const QImage shown = w->Canvas1->BackdropPicture().Image();
    ASSERT_EQ(shown.size(), QSize(725, 250));
    EXPECT_EQ(QColor(shown.pixel(5, 5)), QColor(Qt::white));
    // 80 and 60 are half of the answer picture's 160 by 120, so this pixel is its middle.
    EXPECT_NE(QColor(shown.pixel(BasicWindow::kAnswerLeft + 80, BasicWindow::kAnswerTop + 60)),
              QColor(Qt::white));
    // Clicking the right answer again during the wait adds nothing and restarts nothing.
    Advance(3000);
    ClearSounds();
    // This click still sounds, but it must leave both the credit and the running wait alone.
    fw::testing::Click(w->LabelQ);
    EXPECT_EQ(Sounds(), (QStringList{"Chimes", "Chimes"}));
    EXPECT_EQ(SQ1.GoodGuesses, c.credit);
    // 3000 + 1000 makes the 4000 ms. Had the click restarted the wait, the count would still be 1
    // here.
    Advance(1000);
    EXPECT_EQ(LabelText(w, "LabelQN"), "2") << "the next question 4000 ms after the first right answer";
    w->Close();
  }
}

namespace {
// The mean difference of two pictures of one size, 0 to 255 per colour channel.
double MeanDifference(const QImage& a, const QImage& b) {
  // One common format makes the pixels of both pictures comparable. The loops run over the first
  // picture's size, so the second must be as large.
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int r = 0; r < x.height(); ++r)
    for (int c = 0; c < x.width(); ++c) {
      const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  // The average is over pixels and three channels: a single pixel that differs by 30 in red alone
  // gives 30 / 3 = 10. The pictures must not be empty, or this divides by zero.
  return sum / (3.0 * x.width() * x.height());
}
}  // namespace

// After a wrong pick the coins, clock or drawing the child needs stay in view, and the answer
// picture stands beside them at its own size, pixel for pixel (not enlarged, so not blurred).
TEST_F(QuizTest, AfterAnAnswerTheQuestionPictureStaysBesideTheSharpAnswer) {
  for (const char* quiz : {"Money", "Clock Time", "Fahrenheit"}) {
    SCOPED_TRACE(quiz);
    BasicWindow* w = StartQuiz(quiz, {1});
    // Both pictures are taken before the pick, which replaces the one on the first canvas.
    const QImage question = w->Canvas1->BackdropPicture().Image();
    const QImage answer = w->Canvas2->BackdropPicture().Image();
    ASSERT_EQ(question.size(), QSize(725, 250));
    fw::testing::Click(w->Answer2);
    const QImage shown = w->Canvas1->BackdropPicture().Image();
    ASSERT_EQ(shown.size(), QSize(725, 250));
    // QImage's comparison also takes the format into account, so both sides are converted before
    // the exact check.
    EXPECT_EQ(shown.copy(BasicWindow::kAnswerLeft, BasicWindow::kAnswerTop, answer.width(), answer.height())
                  .convertToFormat(QImage::Format_RGB32),
              answer.convertToFormat(QImage::Format_RGB32));
    // The question picture, a quarter smaller, fills the rest: it looks like the question.
    const QImage left =
        question.scaled(BasicWindow::kAnswerLeft - 6, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The smaller question picture is centred in the height of 250. If it were 186 high, it would
    // start at y 32.
    const QImage inPlace = shown.copy(0, (250 - left.height()) / 2, left.width(), left.height());
    // A small tolerance, since this copy is resampled and need not match to the last bit.
    EXPECT_LT(MeanDifference(inPlace, left), 2.0);
    QImage white(left.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // A mostly white question picture differs little from plain white, so the check above could
    // pass on an empty area without this one.
    EXPECT_GT(MeanDifference(inPlace, white), 2.0) << "not a blank area";
    // A second wrong pick shows the same, not the picture within itself.
    fw::testing::Click(w->Answer3);
    // A later pick must start again from the stored question picture, not from the combined one
    // now on the canvas.
    EXPECT_EQ(w->Canvas1->BackdropPicture().Image(), shown);
    fw::testing::Click(w->Answer1);
    EXPECT_EQ(w->Canvas1->BackdropPicture().Image(), shown);
    w->Close();
  }
}

TEST_F(QuizTest, LetterKeysLeaveHiddenAnswersAlone) {
  BasicWindow* w = StartQuiz("Days and Weeks", {1});
  Press(w, K::A);
  ASSERT_EQ(SQ1.ClickStatus, 1);
  EXPECT_FALSE(w->Answer2->Visible());
  // The right answer made its own sounds; after this, any sound would come from the keys below.
  ClearSounds();
  Press(w, K::B);
  Press(w, K::D);
  EXPECT_FALSE(w->LabelHint->Visible()) << "a hidden answer is not chosen by its key";
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_EQ(SQ1.GoodGuesses, 1);
}

TEST_F(QuizTest, BrowseKeysStayWithinTheTableAndLeaveTheCountAlone) {
  BasicWindow* w = StartQuiz("Inches and Feet", {2});
  EXPECT_EQ(SQ1.PN, 2);
  Press(w, K::Minus);
  EXPECT_EQ(SQ1.PN, 1);
  Press(w, K::Minus);
  EXPECT_EQ(SQ1.PN, 1) << "the first row stays";
  EXPECT_EQ(LabelText(w, "LabelQ"), Row(1, "MName"));
  // Two steps from row 1. The first row's limit must not have counted the extra press of Minus.
  Press(w, K::Equal);
  Press(w, K::Equal);
  EXPECT_EQ(SQ1.PN, 3);
  // Key 3 is the row for question 2 in order 1, yet browsing changes only the row, so the right
  // answer stays on line C.
  EXPECT_EQ(LabelText(w, "Answer1"), "C.   " + Row(3, "Answer")) << "the order stays the question's";
  // Browsing is not progress: both question counters stay where the first question put them.
  EXPECT_EQ(SQ1.QN, 1);
  EXPECT_EQ(SQ1.QNTotal, 1);

  w->Close();
  w = StartQuiz("Celsius", {2});
  EXPECT_EQ(SQ1.PN, 342);
  // 342 + 30 would be 372, so the last 12 presses must do nothing.
  for (int i = 0; i < 30; ++i) Press(w, K::Equal);
  EXPECT_EQ(SQ1.PN, 360) << "the last row of the table is as far as it goes";
  EXPECT_EQ(LabelText(w, "LabelQ"), Row(360, "MName"));
  // A step to key 361 would ask for a row the bank does not have, and that would be reported.
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(QuizTest, LeavingEarlyKeepsTheScoreSoFarAndDropsThePendingQuestion) {
  BasicWindow* w = StartQuiz("Money", {1, 1, 1, 1});
  AnswerRight(w);
  AnswerRight(w);
  Press(w, K::A);  // the third right answer; its next question is pending
  Press(w, K::Escape);
  ScoreWindow* s = ScoreWindow::Current();
  ASSERT_NE(s, nullptr);
  // The third answer counts at once, although its 4000 ms wait has not run out.
  EXPECT_EQ(LabelText(s, "LabelScore"), "You had 3/10 correct");
  EXPECT_EQ(SQ1.StudentScore, 30);
  ClearSounds();
  // The quiz window stays 1000 ms behind the score window, and during that time its count must not
  // move.
  Advance(999);
  EXPECT_EQ(LabelText(w, "LabelQN"), "3") << "the quiz does not go on behind the score window";
  Advance(1);
  EXPECT_EQ(BasicWindow::Current(), nullptr);
  EXPECT_EQ(ScoreWindow::Current(), s);
}

TEST_F(QuizTest, TheMenuButtonReturnsToTheMenuAndClosesTheQuiz) {
  BasicQuizMenu* m = BasicQuizMenu::Show();
  BasicWindow* w = QuizFromMenu(m);
  ASSERT_NE(w, nullptr);
  // Leaves a next question pending, so that the menu button has a running wait to deal with.
  Press(w, K::A);
  fw::testing::Click(w->SQMenu);
  EXPECT_TRUE(m->Visible());
  // Outlasts the 4000 ms wait, so a step of the quiz left behind would have shown itself by now.
  Advance(5000);
  EXPECT_EQ(BasicWindow::Current(), nullptr);
  EXPECT_EQ(ScoreWindow::Current(), nullptr) << "no score window pops up over the menu";
  EXPECT_TRUE(m->Visible());
}

TEST_F(QuizTest, AMissingQuestionBankIsReportedOnceAndTheQuizStillRuns) {
  QFile::remove(File("SQDB7.rsd"));
  BasicWindow* w = StartQuiz("Money", {1, 1});
  EXPECT_TRUE(OneMessage("Could not connect to SQDB7.rsd", "SQDB7.rsd"));
  EXPECT_FALSE(QFile::exists(File("SQDB7.rsd"))) << "never created by opening it";
  // No row was loaded, yet the answers still take clicks and the question cycle goes on.
  fw::testing::Click(w->Answer1);
  Advance(4000);
  EXPECT_EQ(LabelText(w, "LabelQN"), "2");
  // The second question's load fails in the same way, but a fault already told is not told again.
  EXPECT_EQ(Messages().size(), 1) << "not repeated for every question";
  EXPECT_TRUE(w->Visible());
}

// A question bank that another program holds while the quiz window reads its question is told
// as busy, never as a missing question, and the window stays.
TEST_F(QuizTest, AQuestionReadWhileAnotherProgramHoldsTheBankIsToldAsBusy) {
  // Taken before the window opens, so that its first read at 100 ms meets the lock. It lasts to
  // the end of the test.
  HeldLock lock(File("SQDB7.rsd"));
  ASSERT_TRUE(lock.Holding());
  SQ1.StudentName = "Sam";
  SQ1.CurrentModule = "3D Geometry";
  SQ1.ModDescription = " ";
  fw::testing::ScriptRandom({1});
  BasicWindow* w = BasicWindow::Show();
  ASSERT_NE(w, nullptr);
  Advance(200);
  ASSERT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
  EXPECT_FALSE(Messages()[0].contains("missing")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains("busy")) << Messages()[0].toStdString();
  EXPECT_TRUE(w->Visible());
}

TEST_F(QuizTest, AMissingRowOrAPictureThatDoesNotDecodeIsReportedOnce) {
  // Key 101 is the first question of the quiz at offset 100 in order 1, the very row StartQuiz
  // asks for below.
  ASSERT_TRUE(ExecSql(File("SQDB7.rsd"), "DELETE FROM Basic WHERE MNumber = '101'"));
  ASSERT_TRUE(
      ExecSql(File("SQDB7.rsd"), "UPDATE Basic SET Image1 = 'bm90IGEgcGljdHVyZQ==' WHERE MNumber = '82'"));
  BasicWindow* w = StartQuiz("3D Geometry", {1});
  EXPECT_EQ(Messages(), QStringList{"Question 101 of the quiz \"3D Geometry\" is missing from SQDB7.rsd."});
  EXPECT_TRUE(w->Visible());
  w->Close();
  // Emptied so that the second quiz's message is compared alone.
  fw::testing::MessageLog().clear();
  w = StartQuiz("2D Geometry", {2});
  EXPECT_EQ(Messages(), QStringList{"A picture of question 82 in SQDB7.rsd could not be read."});
  // The canvas must be left empty rather than keep an earlier picture.
  EXPECT_TRUE(w->Canvas1->BackdropPicture().IsNull());
  EXPECT_EQ(LabelText(w, "LabelQ"), Row(82, "MName")) << "the texts of the row still show";
}

TEST_F(QuizTest, LoadingWritesOnlyTheEntriesOfItsKey) {
  BasicWindow* w = StartQuiz("Inches and Feet", {1});
  const QString first = SQ1.QQ[1];
  w->Close();
  StartQuiz("Celsius", {2});
  // The texts live in SQ1, not in the window, so the first quiz's entry outlasts the window that
  // loaded it.
  EXPECT_EQ(SQ1.QQ[1], first);
  EXPECT_EQ(SQ1.QQ[342], Row(342, "MName"));
  // Key 2 is the same question in its other order, which was never posed.
  EXPECT_TRUE(SQ1.QQ[2].isEmpty());
  EXPECT_EQ(SQ1.QQ.size(), 601u);
}

// The quiz's close box leaves it as its Escape does: on to the score window.
TEST_F(QuizTest, TheCloseBoxLeavesTheQuizAsEscapeDoes) {
  BasicQuizMenu* m = BasicQuizMenu::Show();
  BasicWindow* w = QuizFromMenu(m);
  ASSERT_NE(w, nullptr);
  Advance(1000);
  fw::testing::CloseBox(w);
  EXPECT_FALSE(Quit()) << "the program goes on";
  Advance(5000);
  ASSERT_NE(ScoreWindow::Current(), nullptr) << "the score window follows, as after Escape";
  EXPECT_TRUE(ScoreWindow::Current()->Visible());
  EXPECT_EQ(BasicWindow::Current(), nullptr);
  EXPECT_FALSE(Quit());
}

TEST_F(QuizTest, WithNoQuestionBankAQuizButtonSaysTheQuizzesAreMissingAndStaysOnTheMenu) {
  // Each cause is told as what it is, with its own advice: a lock is no damage, and a missing
  // file is not a damaged one.
  const QByteArray bank = [this] {
    // The bytes are kept because each case below deletes the file, and the last one writes them
    // back.
    QFile f(File("SQDB7.rsd"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // Empty content means "no file" in the table, so an empty read would turn the locked case into
  // the first one.
  ASSERT_FALSE(bank.isEmpty());
  const struct {
    const char* what;
    QByteArray content;  // empty: no file at all
    bool locked;         // another program holds the file
    const char* cause;
    const char* lead;  // the message's first words
  } cases[] = {
      {"no file", {}, false, "is not in the programs' folder", "The quizzes are missing"},
      {"a file that is no database", QByteArray(2048, 'q'), false, "damaged", "The quizzes are missing"},
      {"a bank another program keeps locked", bank, true, "busy", "The quiz cannot start now"},
  };
  for (const auto& c : cases) {
    fw::testing::MessageLog().clear();
    QFile::remove(File("SQDB7.rsd"));
    if (!c.content.isEmpty()) {
      QFile f(File("SQDB7.rsd"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.content);
    }
    // Taken only in the marked case, after the file is written, and held to the end of the round
    // so that both clicks meet it.
    std::unique_ptr<HeldLock> lock;
    if (c.locked) {
      lock = std::make_unique<HeldLock>(File("SQDB7.rsd"));
      ASSERT_TRUE(lock->Holding());
    }
    BasicQuizMenu* m = BasicQuizMenu::ShowMenu();
    ASSERT_NE(m, nullptr);
    fw::testing::Click(m->QuizButtons.at(0));
    // Twice the 1000 ms after which the menu hides, so a quiz that did start would have taken the
    // menu away.
    Advance(2000);
    // A child tries another quiz: the same fault is not told again.
    fw::testing::Click(m->QuizButtons.at(1));
    Advance(2000);
    EXPECT_EQ(BasicWindow::Current(), nullptr) << c.what;
    EXPECT_TRUE(m->Visible()) << c.what;
    EXPECT_TRUE(OneMessage(c.lead, "SQDB7.rsd")) << c.what;
    // The check before does not stop the test, and an empty list has no first message to read.
    if (!Messages().isEmpty()) {
      EXPECT_TRUE(Messages()[0].contains(c.cause)) << c.what << ": " << Messages()[0].toStdString();
      if (c.locked) {
        EXPECT_FALSE(Messages()[0].contains("damaged")) << c.what;
      }
    }
    EXPECT_EQ(QFile::exists(File("SQDB7.rsd")), !c.content.isEmpty()) << "never created";
  }
}

// A lock ends: the quiz last chosen while another program kept the bank busy starts then,
// the busy bank told once, and the program goes on (never ends) with its quizzes.
TEST_F(QuizTest, AQuizChosenWhileTheBankIsBusyStartsOnceTheLockEnds) {
  // Held by pointer so that the lock can be ended in the middle of the test.
  auto lock = std::make_unique<HeldLock>(File("SQDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  BasicQuizMenu* m = BasicQuizMenu::ShowMenu();
  ASSERT_NE(m, nullptr);
  fw::testing::Click(m->QuizButtons.at(0));
  Advance(3000);
  // A second choice while the first still waits takes its place.
  fw::testing::Click(m->Control<fw::Canvas>("Grams"));
  Advance(3000);
  EXPECT_TRUE(OneMessage("The quiz cannot start now", "SQDB7.rsd"));
  EXPECT_EQ(BasicWindow::Current(), nullptr) << "no quiz while the bank is locked";
  EXPECT_TRUE(m->Visible());
  lock.reset();
  // Leaves room for the waiting quiz to find the bank free and for the menu to hide after it.
  Advance(2500);
  ASSERT_NE(BasicWindow::Current(), nullptr) << "the chosen quiz starts once the lock ends";
  EXPECT_EQ(SQ1.CurrentModule, "Grams and Kilograms") << "the quiz chosen last";
  EXPECT_FALSE(m->Visible());
  EXPECT_FALSE(Quit());
  EXPECT_EQ(Messages().size(), 1);
}

TEST_F(QuizTest, EscapeHeldLeadsToTheScoreWindowAndNoFurther) {
  // A held key's repeats can arrive marked as repeats or looking like fresh presses, and neither
  // may carry over to the next window.
  for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX}) {
    SCOPED_TRACE(repeats == fw::testing::Repeats::AsX ? "unmarked repeats" : "marked repeats");
    // Clears any quit request of the first pass, which would otherwise decide the second.
    fw::testing::Reset();
    BasicWindow* w = StartQuiz("Money", {1, 1});
    AnswerRight(w);
    // The quiz window closes 1000 ms after Escape, so a hold of 3000 ms keeps sending repeats
    // while the score window stands alone.
    fw::testing::HoldKey(w, K::Escape, 3000, {}, repeats);
    Advance(2000);
    EXPECT_FALSE(Quit()) << "the score window's Escape is not reached by repeats";
    EXPECT_EQ(BasicWindow::Current(), nullptr);
    ScoreWindow* s = ScoreWindow::Current();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Visible());
  }
}
