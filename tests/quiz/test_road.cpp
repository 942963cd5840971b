// Sumquest from its first window to a stored quiz, as a child goes: the name typed, a quiz
// picked from the menu, each question answered by clicking the line that holds its answer
// (the child knows the answers: the bank's), and the quiz's score row in the score file.
#include "SumquestTest.h"
#include "common/MenuBars.h"
#include "tests/support/Road.h"

namespace K = fw::Keys;

namespace {
class SumquestRoad : public SumquestTest {
 protected:
  // The right answers the bank holds for a question's text.
  QStringList AnswersTo(const QString& question) {
    fw::Database db(File("SQDB7.rsd"));
    QStringList out;
    if (!db.Connect()) return out;
    auto rs = db.SQLSelect("SELECT Answer FROM Basic WHERE MName = ?", {question});
    for (; rs && !rs->EOF_(); rs->MoveNext()) out << rs->Column("Answer").StringValue();
    return out;
  }
};
}  // namespace

TEST_F(SumquestRoad, FromTheNameWindowThroughAQuizToItsStoredScore) {
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0)));
  fw::Application::SetMenuBar(MenuBar1());
  NameEntry::Show();

  ASSERT_TRUE(road::TypeName("Ada")) << road::OnScreen();
  ASSERT_TRUE(road::ClickWhenShown("Grams")) << "the menu's grams quiz";

  for (int q = 1; q <= 10; ++q) {
    QWidget* right = nullptr;
    ASSERT_TRUE(road::WaitUntil(
        [&] {
          if (road::TextOf("LabelQN") != QString::number(q)) return false;
          const QStringList answers = AnswersTo(road::TextOf("LabelQ"));
          for (int k = 1; k <= 4 && !right; ++k) {
            const QString line = QString("Answer%1").arg(k);
            if (road::Shown(line) && answers.contains(road::TextOf(line).mid(5))) right = road::Shown(line);
          }
          return right != nullptr;
        },
        20000))
        << "question " << q << ": " << road::TextOf("LabelQ").toStdString();
    fw::testing::Click(right);
  }

  ASSERT_TRUE(road::WaitUntil(
      [&] {
        return QFile::exists(File("SQScores.rsd")) &&
               QueryValue(File("SQScores.rsd"), "SELECT COUNT(*) FROM Scores").toInt() > 0;
      },
      10000));
  EXPECT_EQ(QueryValue(File("SQScores.rsd"), "SELECT COUNT(*) FROM Scores").toInt(), 1);
  EXPECT_EQ(QueryValue(File("SQScores.rsd"), "SELECT StudentName FROM Scores").toString(), "Ada");
  EXPECT_EQ(QueryValue(File("SQScores.rsd"), "SELECT StudentScore FROM Scores").toInt(), 100);
  EXPECT_EQ(QueryValue(File("SQScores.rsd"), "SELECT ModuleName FROM Scores").toString(),
            "Grams and Kilograms");
  EXPECT_EQ(QueryValue(File("SQScores.rsd"), "SELECT ScoreDate FROM Scores").toString(),
            "2026-12-17 09:30:00");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_FALSE(Quit());
}
