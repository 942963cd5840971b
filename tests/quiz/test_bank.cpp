// The built question bank: every quiz of the menu has its twenty rows, each a question with
// one right answer among four different choices, a hint, and pictures that decode.
#include <QHash>
#include <QRegularExpression>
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

namespace {
// Whether `hint` holds `answer` as words of its own, ignoring case.
bool HintGivesAway(const QString& hint, const QString& answer) {
  const QRegularExpression re("(^|\\W)" + QRegularExpression::escape(answer.trimmed()) + "($|\\W)",
                              QRegularExpression::CaseInsensitiveOption);
  return re.match(hint).hasMatch();
}
}  // namespace

// Over the whole bank: no question is asked twice (same text, same right answer), and no hint
// holds the right answer's text.
TEST_F(BankTest, NoQuestionTwiceAndNoHintGivesTheAnswerAway) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT MNumber, MName, Answer, Hint FROM Basic");
  ASSERT_TRUE(rs);
  QHash<QString, QString> seen;
  int rows = 0;
  for (; !rs->AtEnd(); rs->MoveNext(), ++rows) {
    const QString key = rs->Column("MNumber").StringValue();
    const QString answer = rs->Column("Answer").StringValue();
    const QString hint = rs->Column("Hint").StringValue();
    const QString id = rs->Column("MName").StringValue().simplified().toLower() + "\n" +
                       answer.simplified().toLower();
    EXPECT_FALSE(seen.contains(id)) << "key " << key.toStdString() << " repeats key "
                                    << seen.value(id).toStdString();
    seen.insert(id, key);
    EXPECT_FALSE(HintGivesAway(hint, answer))
        << "key " << key.toStdString() << ": " << hint.toStdString();
  }
  EXPECT_EQ(rows, sumquest::kLastKey);
  // The rule itself: whole words only, any case.
  EXPECT_TRUE(HintGivesAway("An ice cream Cone has this shape.", "cone"));
  EXPECT_TRUE(HintGivesAway("A pound is 16 ounces.", "16 ounces"));
  EXPECT_FALSE(HintGivesAway("Count by fives up to 25.", "5"));
}
