// The quiz's four answers are four different texts, also where a week holds a word twice:
// the right definition never appears a second time among the wrong ones.
#include <QRegularExpression>
#include <QSet>

#include "EditionTest.h"

namespace {

struct TwiceInAWeek {
  const QuillEdition* edition;
  int week, number;  // the word asked, which the week holds twice
};

class VocabOptionsTest : public EditionTest, public testing::WithParamInterface<TwiceInAWeek> {
 protected:
  VocabOptionsTest() : EditionTest(*GetParam().edition) {}
};

TEST_P(VocabOptionsTest, TheFourAnswersAreFourDifferentTexts) {
  const TwiceInAWeek& c = GetParam();
  for (int sh = 1; sh <= 4; ++sh) {
    VocabWindow* v = QuizAtFirstWord(c.week);
    ASSERT_NE(v, nullptr);
    for (int n = 1; n < c.number; ++n) {
      Digit(v, QuillModule.sh);
      if (n == c.number - 1) fw::testing::ScriptRandom({sh});
      Advance(2500);
    }
    ASSERT_TRUE(v->Asking());
    ASSERT_EQ(QuillModule.sh, sh);
    QSet<QString> answers;
    for (int place = 1; place <= 4; ++place)
      answers << v->AtPlace(place)->Text().remove(QRegularExpression("^\\d\\. "));
    EXPECT_EQ(answers.size(), 4) << QStringList(answers.values()).join(" | ").toStdString();
    // Only the right place is right: every other one costs, and the right one still scores.
    const int before = QuillModule.StudentScore;
    Digit(v, sh % 4 + 1);
    EXPECT_EQ(QuillModule.StudentScore, before - 30);
    Digit(v, sh);
    EXPECT_EQ(QuillModule.StudentScore, before - 30 + 100);
    v->Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Weeks, VocabOptionsTest,
                         testing::Values(TwiceInAWeek{&Editions::Second(), 9, 6},
                                         TwiceInAWeek{&Editions::Fifth(), 1, 4},
                                         TwiceInAWeek{&Editions::Fifth(), 1, 11}),
                         [](const testing::TestParamInfo<TwiceInAWeek>& info) {
                           const TwiceInAWeek& c = info.param;
                           return QString("Grade%1Week%2Word%3")
                               .arg(c.edition->program.left(1))
                               .arg(c.week)
                               .arg(c.number)
                               .toStdString();
                         });

}  // namespace
