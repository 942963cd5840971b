// 4Quill from its first window to a stored lesson, as a child goes: the start window hands
// over to the name window, the name is typed, a week is picked from the menu, and the quiz,
// the scrambler and the drill are played through to the score row.
#include "LessonTest.h"
#include "spelling/StartWindow.h"
#include "tests/support/Road.h"

namespace K = fw::Keys;

namespace {
// The program as its main leaves it: no student named yet.
class QuillRoad : public LessonTest {
 protected:
  void ResetModules() override { QuillTest::ResetModules(); }
};
}  // namespace

TEST_F(QuillRoad, FromTheStartWindowThroughAWeekToItsStoredScore) {
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0)));
  StartWindow::Show();

  ASSERT_TRUE(road::TypeName("Ada")) << road::OnScreen();

  QWidget* week7 = road::WaitFor("Push7");
  ASSERT_NE(week7, nullptr) << "the menu's week buttons";
  ASSERT_TRUE(road::WaitUntil([&] { return week7->isEnabled(); }));
  fw::testing::Hover(week7);
  fw::testing::Click(week7);

  VocabWindow* v = VocabWindow::Current();
  ASSERT_NE(v, nullptr);
  PlayQuiz(v);
  ScrambleWindow* s = ScrambleWindow::Current();
  ASSERT_NE(s, nullptr);
  PlayScrambler(s);
  SpellingWindow* d = SpellingWindow::Current();
  ASSERT_NE(d, nullptr);
  PlayDrill(d);

  ASSERT_TRUE(road::WaitUntil([&] { return StoredRows() > 0; }, 10000));
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentName FROM scores").toString(), "Ada");
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentScore FROM scores").toInt(), 6000);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT ModuleName FROM scores").toString(), "Week 7");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_FALSE(fw::Application::QuitRequested());
}
