// Every word of every list can be played, whatever its length: the scrambler puts the
// shortest and the longest word of each edition on its buttons and takes it typed, and the
// drill's help spells each of them out with its own letters only.
#include "EditionTest.h"

namespace {

struct Found {
  int week = 0, number = 0;  // where the word first stands: week 1..30, word 1..
  QString word;
};

// The first shortest and the first longest word of an edition's lists.
std::pair<Found, Found> ShortestAndLongest(const QuillEdition& e) {
  Found shortest, longest;
  for (int w = 1; w <= static_cast<int>(e.weeks.size()); ++w) {
    for (int n = 1; n <= e.weeks[w - 1].size(); ++n) {
      const QString& word = e.weeks[w - 1][n - 1];
      if (shortest.word.isEmpty() || word.size() < shortest.word.size()) shortest = {w, n, word};
      if (word.size() > longest.word.size()) longest = {w, n, word};
    }
  }
  return {shortest, longest};
}

class WordLengthTest : public EditionTest, public testing::WithParamInterface<const QuillEdition*> {
 protected:
  WordLengthTest() : EditionTest(*GetParam()) {}

  // The scrambler on `f`'s week, the words before it typed, up to `f`'s word on the buttons.
  ScrambleWindow* ScramblerAt(const Found& f) {
    QuillModule.LoadWeek(f.week);
    ScrambleWindow* s = ScrambleWindow::Show();
    Advance(70 * E().scrambleStartMs + 2000);
    for (int n = 1; n < f.number; ++n) {
      fw::testing::TypeText(s, QuillModule.CurrentWord);
      Advance(2000);
    }
    return s;
  }
  // The drill on `f`'s week, the words before it typed, up to `f`'s word asked.
  SpellingWindow* DrillAt(const Found& f) {
    QuillModule.LoadWeek(f.week);
    SpellingWindow* d = SpellingWindow::Show();
    Advance(1000 + 2000);
    for (int n = 1; n < f.number; ++n) {
      fw::testing::TypeText(d, QuillModule.CurrentWord);
      Advance(2000);
    }
    return d;
  }
};

TEST_P(WordLengthTest, TheShortestAndTheLongestWordsAreScrambledTypedAndSpelledOut) {
  const auto [shortest, longest] = ShortestAndLongest(E());
  EXPECT_LE(longest.word.size(), QuillModuleState::kMaxLetters) << longest.word.toStdString();
  for (const Found& f : {shortest, longest}) {
    const std::string what = f.word.toStdString();
    ScrambleWindow* s = ScramblerAt(f);
    ASSERT_EQ(QuillModule.CurrentWord, f.word) << what;
    ASSERT_TRUE(s->WordOnButtons()) << what;
    QString letters;
    for (int k = 1; k <= 12; ++k)
      if (s->Push[k]->Visible()) letters += s->Push[k]->Caption();
    std::sort(letters.begin(), letters.end());
    QString expected = f.word;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(letters, expected) << what;
    const int before = QuillModule.StudentScore;
    fw::testing::TypeText(s, f.word);
    EXPECT_EQ(QuillModule.StudentScore, before + 100) << what;
    EXPECT_FALSE(s->WordOnButtons()) << what;
    s->Close();

    SpellingWindow* d = DrillAt(f);
    ASSERT_EQ(QuillModule.CurrentWord, f.word) << what;
    ClearSounds();
    fw::testing::Click(d->PushSpell);
    QStringList shown{d->WordField->Text()};
    while (d->SpellTimer->Mode() != fw::Timer::Off && shown.size() < 20) {
      Advance(700);
      shown << d->WordField->Text();
    }
    QStringList prefixes, said;
    for (int k = 1; k <= f.word.size(); ++k) {
      prefixes << f.word.left(k);
      said << Said(f.word.mid(k - 1, 1));
    }
    prefixes << "";
    EXPECT_EQ(shown, prefixes) << what;
    EXPECT_EQ(SoundEvents("play").filter("bytes:"), said) << what;
    d->Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, WordLengthTest,
                         testing::Values(&Editions::Second(), &Editions::Third(), &Editions::Fourth(),
                                         &Editions::Fifth()),
                         [](const testing::TestParamInfo<const QuillEdition*>& info) {
                           return "Grade" + info.param->program.left(1).toStdString();
                         });

}  // namespace
