// The built question bank: every quiz of the menu has its twenty rows, each a question with
// one right answer among four different choices, a hint, and pictures that decode.
#include <QSet>

#include "SumquestTest.h"

namespace {
class BankTest : public SumquestTest {};
}  // namespace

TEST_F(BankTest, EveryQuizOfTheMenuHasItsTwentyPlayableRows) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto all = db.SQLSelect("SELECT count(*) FROM Basic");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->IdxField(1).IntegerValue(), sumquest::kLastKey);

  // The menu's buttons name the quizzes; each name must find its rows.
  BasicQuizMenu* menu = BasicQuizMenu::Show();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->QuizButtons.size(), 18u);
  QSet<int> offsets;
  for (fw::Canvas* button : menu->QuizButtons) {
    fw::testing::Click(button);
    const QString quiz = SQ1.CurrentModule;
    const int offset = sumquest::RowOffset(quiz);
    ASSERT_GE(offset, 0) << quiz.toStdString();
    offsets.insert(offset);
    for (int key = offset + 1; key <= offset + sumquest::kRowsPerQuiz; ++key) {
      SCOPED_TRACE(QString("%1, key %2").arg(quiz).arg(key).toStdString());
      auto rs = db.SQLSelect("SELECT * FROM Basic WHERE MNumber = ?", {QString::number(key)});
      ASSERT_TRUE(rs);
      ASSERT_EQ(rs->RecordCount(), 1);
      EXPECT_FALSE(rs->Column("MName").StringValue().trimmed().isEmpty());
      EXPECT_FALSE(rs->Column("Hint").StringValue().trimmed().isEmpty());
      QSet<QString> choices;
      for (const char* c : {"Answer", "Wrong1", "Wrong2", "Wrong3"}) {
        const QString choice = rs->Column(c).StringValue();
        EXPECT_FALSE(choice.trimmed().isEmpty()) << c;
        choices.insert(choice.toLower());
      }
      EXPECT_EQ(choices.size(), 4) << "the right answer and three different wrong ones";
      const fw::Picture question = fw::Picture::FromBase64(rs->Column("Image1").StringValue());
      const fw::Picture answer = fw::Picture::FromBase64(rs->Column("Image2").StringValue());
      ASSERT_FALSE(question.IsNull());
      ASSERT_FALSE(answer.IsNull());
      EXPECT_EQ(question.Width(), 725);
      EXPECT_EQ(question.Height(), 250);
      EXPECT_EQ(answer.Width(), 160);
      EXPECT_EQ(answer.Height(), 120);
    }
  }
  EXPECT_EQ(offsets.size(), 18) << "every button leads to a quiz of its own";
}
