// Whole lessons as a child plays them: a week button of the menu, the quiz, the scrambler and
// the drill, every word answered, the words heard, and the lesson's score stored once.
#include <QFile>
#include "LessonTest.h"

#include <QFile>

#include "spelling/StartWindow.h"

namespace {
class LessonRoadTest : public LessonTest, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(LessonRoadTest, AWholeWeekFromTheMenuToTheStoredScore) {
  const int week = GetParam();
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0)));
  VocabWindow* v = StartFromMenu(week);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(MenuWindow::Current()->Visible()) << "the menu hides while the lesson runs";

  PlayQuiz(v);
  EXPECT_EQ(QuillModule.StudentScore, 2000);
  ScrambleWindow* s = ScrambleWindow::Current();
  ASSERT_NE(s, nullptr);
  Advance(50);
  EXPECT_EQ(VocabWindow::Current(), nullptr) << "the quiz closes 50 ms after the scrambler opens";

  PlayScrambler(s);
  EXPECT_EQ(QuillModule.StudentScore, 4000);
  SpellingWindow* d = SpellingWindow::Current();
  ASSERT_NE(d, nullptr);
  Advance(1000);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);

  PlayDrill(d);
  EXPECT_EQ(QuillModule.StudentScore, 6000);
  auto* score = scores::ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(LabelText(score, "LabelScore"), "Ada scored 6000 points.");
  Advance(3000);
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentScore FROM scores").toInt(), 6000);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentName FROM scores").toString(), "Ada");
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT ModuleName FROM scores").toString(),
            QString("Week %1").arg(week));

  // Every word was heard from its recording, in each of the three activities.
  const QStringList heard = Sounds();
  for (const QString& word : Week(week)) EXPECT_GE(heard.count(Said(word)), 3) << word.toStdString();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();

  // The score window leads back to the menu for the next lesson.
  fw::testing::Click(score->Control<fw::PushButton>("PushButton1"));
  EXPECT_TRUE(MenuWindow::Current()->Visible());
}

INSTANTIATE_TEST_SUITE_P(Weeks, LessonRoadTest, ::testing::Values(1, 14, 26, 13, 30));

TEST_F(LessonTest, EveryActivityPlacesItselfByTheDisplayMode) {
  fw::testing::SetScreenSize(1024, 768);
  const struct {
    int mode;
    QRect rect;
  } cases[] = {
      // Screen-sized: the whole content area on the screen below the 19-pixel menu bar.
      {1, {14, 21, 800, 600}},
      {2, {3, 45, 1024 - 3, 768 - 45 - 19}},
  };
  QuillModule.LoadWeek(2);
  for (const auto& c : cases) {
    F7Module.ScreenStatus = c.mode;
    std::vector<fw::Window*> shown = {VocabWindow::Show(), ScrambleWindow::Show(), SpellingWindow::Show()};
    for (fw::Window* w : shown) {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(QRect(w->Left(), w->Top(), w->Width(), w->Height()), c.rect)
          << w->Title().toStdString() << " mode " << c.mode;
      w->Close();
    }
  }
}

TEST_F(LessonTest, TheRedBeeIsTheBeeInRed) {
  const fw::Picture plain = fw::Picture::Named(PIC("Bee60"));
  const fw::Picture red = fw::Picture::Named(PIC("Bee62R"));
  ASSERT_FALSE(plain.IsNull());
  ASSERT_EQ(red.Width(), 60);
  ASSERT_EQ(red.Height(), 45);
  const QImage a = plain.Image().convertToFormat(QImage::Format_ARGB32);
  const QImage b = red.Image().convertToFormat(QImage::Format_ARGB32);
  long aRed = 0, aGreen = 0, bRed = 0, bGreen = 0;
  for (int y = 0; y < 45; ++y)
    for (int x = 0; x < 60; ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      EXPECT_EQ(p.alpha(), q.alpha()) << "the same insect's shape at " << x << "," << y;
      aRed += p.red() * p.alpha();
      aGreen += p.green() * p.alpha();
      bRed += q.red() * q.alpha();
      bGreen += q.green() * q.alpha();
    }
  // The yellow bee turns red: its green falls well below its red.
  EXPECT_GT(bRed - bGreen, 2 * (aRed - aGreen));
}

// The close box of each lesson window leaves it as its Escape does: on to the score window,
// with the score earned so far, and the program goes on.
TEST_F(LessonTest, TheCloseBoxOfALessonWindowLeavesAsItsEscapeDoes) {
  const struct {
    const char* what;
    int played;  // activities played through before the close box
  } cases[] = {{"the quiz", 0}, {"the scrambler", 1}, {"the drill", 2}};
  struct Outcome {
    bool scoreWindow = false;
    int rows = 0;
    bool menu = false;
    bool quit = false;
    bool operator==(const Outcome&) const = default;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto leave = [&](bool byCloseBox) {
      fw::testing::Reset();
      QFile::remove(File("SpellingScores.rsd"));
      VocabWindow* v = StartFromMenu(1);
      EXPECT_NE(v, nullptr);
      if (!v) return Outcome{};
      fw::Window* w = v;
      if (c.played >= 1) {
        PlayQuiz(v);
        w = ScrambleWindow::Current();
      }
      if (c.played >= 2) {
        PlayScrambler(ScrambleWindow::Current());
        w = SpellingWindow::Current();
      }
      EXPECT_NE(w, nullptr);
      if (!w) return Outcome{};
      Advance(1000);
      if (byCloseBox) fw::testing::CloseBox(w);
      else fw::testing::PressKey(w, fw::Keys::Escape);
      Advance(10000);
      Outcome o;
      o.scoreWindow = scores::ScoreWindow::Current() && scores::ScoreWindow::Current()->Visible();
      o.rows = QFile::exists(File("SpellingScores.rsd")) ? StoredRows() : 0;
      o.menu = MenuWindow::Current() && MenuWindow::Current()->Visible();
      o.quit = fw::testing::QuitRequestedFlag();
      return o;
    };
    const Outcome escape = leave(false);
    EXPECT_TRUE(escape.scoreWindow);
    EXPECT_FALSE(escape.quit);
    const Outcome closeBox = leave(true);
    EXPECT_TRUE(closeBox == escape) << "score window " << closeBox.scoreWindow << ", rows " << closeBox.rows
                                    << ", menu " << closeBox.menu << ", quit " << closeBox.quit;
  }
}

// The score window's Escape ends the program before the score is stored; its close box takes the
// "menu" button instead, so the score is kept and a close box never ends the program.
TEST_F(LessonTest, TheCloseBoxOfTheScoreWindowKeepsTheScoreAndLeadsToTheMenu) {
  VocabWindow* v = StartFromMenu(1);
  ASSERT_NE(v, nullptr);
  PlayQuiz(v);  // a score to keep
  ASSERT_NE(ScrambleWindow::Current(), nullptr);
  Advance(1000);
  fw::testing::PressKey(ScrambleWindow::Current(), fw::Keys::Escape);
  Advance(1000);
  scores::ScoreWindow* s = scores::ScoreWindow::Current();
  ASSERT_TRUE(s && s->Visible());
  fw::testing::CloseBox(s);
  Advance(10000);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  EXPECT_TRUE(MenuWindow::Current() && MenuWindow::Current()->Visible());
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(LessonTest, EscapeHeldInALessonLeadsToTheScoresAndNoFurther) {
  VocabWindow* v = StartFromMenu(1);
  ASSERT_NE(v, nullptr);
  Advance(100 + 2500);
  fw::testing::HoldKey(v, fw::Keys::Escape, 4000);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag()) << "the scores' Escape is not reached by repeats";
  EXPECT_NE(scores::ScoreWindow::Current(), nullptr);
}

// A missing or damaged suite database is told once as the program starts; the lesson after
// it (every word said, defined and spelled from that file) tells it no more.
TEST_F(LessonTest, ASuiteDatabaseFaultIsToldOnceInAWholeLesson) {
  const struct {
    const char* what;
    QByteArray bytes;  // empty: the file is removed
  } cases[] = {
      {"missing", {}},
      {"random bytes", QByteArray(8192, '\x3c')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fw::testing::Reset();
    ResetModules();
    if (c.bytes.isEmpty()) {
      QFile::remove(File("OVDB7.rsd"));
    } else {
      QFile f(File("OVDB7.rsd"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.bytes);
    }
    StartWindow::Show();
    ASSERT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
    VocabWindow* v = StartFromMenu(1);
    ASSERT_NE(v, nullptr);
    PlayQuiz(v);
    ASSERT_NE(ScrambleWindow::Current(), nullptr);
    PlayScrambler(ScrambleWindow::Current());
    SpellingWindow* d = SpellingWindow::Current();
    ASSERT_NE(d, nullptr);
    Advance(3000);
    for (int n = 0; n < 3; ++n) {
      fw::testing::TypeText(d, QuillModule.CurrentWord);
      Advance(2500);
    }
    EXPECT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
    EXPECT_TRUE(Messages()[0].contains("OVDB7.rsd"));
  }
}
