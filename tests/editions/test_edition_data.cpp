// The edition tables as a person meets them: titles, grade words, version labels, the week
// lists, and the word sounds and definitions of the sixteen-word editions.
#include "EditionTest.h"
#include "tests/support/TextFit.h"
#include "common/NameEntry.h"
#include "common/ControlPanel.h"

namespace {
// One row per edition with the texts its windows must show. The edition is kept as a function to
// call, so the table holds no edition data itself; the fixture and the name generator below call
// it when they need it.
struct TextsCase {
  const QuillEdition& (*edition)();
  const char* nameTitle;
  const char* gradeLine;
  const char* version;
  const char* vocabTitle;
  // The menu's word list: the first label's Top, the step to the next, height, pixel size;
  // and whether the version label is bold.
  int wordTop, wordStep, wordHeight, wordPx;
  bool versionBold;
};
class EditionTextsTest : public EditionTest, public ::testing::WithParamInterface<TextsCase> {
 protected:
  // The test framework sets the parameter before it builds the fixture, so GetParam() can already
  // be used here to hand the edition to the base class.
  EditionTextsTest() : EditionTest(GetParam().edition()) {}
};
}  // namespace

// Opens name entry, menu, quiz and print window in turn. Titles that begin with the program name
// are built from E().program; wordings that follow no such rule come from the row, and the
// comparison is exact, so the double blank in "Spelling and  Vocabulary" counts.
TEST_P(EditionTextsTest, WindowsNameTheEditionAndItsGrade) {
  const TextsCase& c = GetParam();
  NameEntry* n = NameEntry::Show();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->windowTitle(), c.nameTitle);
  EXPECT_EQ(LabelText(n, "StaticText1"), E().program + " Spelling");
  EXPECT_EQ(LabelText(n, "StaticText2"), c.gradeLine);
  MenuWindow* m = MenuWindow::Show();
  EXPECT_EQ(m->windowTitle(), E().program + " Menu ");
  EXPECT_EQ(m->TextVersion->Text(), c.version);
  EXPECT_EQ(fw::testing::WidgetOf(m->TextVersion)->font().bold(), c.versionBold);
  // Word labels are numbered from 1, so label i stands at wordTop + wordStep * (i - 1). The second
  // grade's last label, 16, belongs at 95 + 28 * 15 = 515, the fifth grade's label 20 at 100 + 22
  // * 19 = 518.
  for (int i = 1; i <= E().wordsPerWeek; ++i) {
    EXPECT_EQ(m->Text[i]->Top(), c.wordTop + c.wordStep * (i - 1)) << i;
    EXPECT_EQ(m->Text[i]->Height(), c.wordHeight) << i;
    EXPECT_EQ(fw::testing::WidgetOf(m->Text[i])->font().pixelSize(), c.wordPx) << i;
  }
  // Every text of the menu is read whole: none is cut by its box or lies on another text or
  // on a bee.
  const QList<fw::Label*> labels = m->Content()->findChildren<fw::Label*>();
  for (const fw::Label* a : labels) {
    // Hidden and empty labels draw nothing, so they can neither be cut nor cover another text.
    if (!a->Visible() || a->Text().isEmpty()) continue;
    EXPECT_TRUE(textfit::ShowsWhole(a)) << a->Text().toStdString();
    // Comparing the pointers takes each pair of labels once and keeps a label from being tested
    // against itself.
    for (const fw::Label* b : labels)
      if (a < b && b->Visible() && !b->Text().isEmpty()) {
        EXPECT_FALSE(textfit::DrawnText(a).intersects(textfit::DrawnText(b)))
            << a->Text().toStdString() << " / " << b->Text().toStdString();
      }
    // Bees are picked out by the start of their name, so other canvases on the menu may lie behind
    // a text without failing the test.
    for (const fw::Canvas* bee : m->Content()->findChildren<fw::Canvas*>())
      if (bee->Name().startsWith("Bee")) {
        EXPECT_FALSE(textfit::DrawnText(a).intersects(textfit::InWindow(bee)))
            << a->Text().toStdString() << " / " << bee->Name().toStdString();
      }
  }
  VocabWindow* v = VocabWindow::Show();
  EXPECT_EQ(v->windowTitle(), E().program + " Vocabulary");
  EXPECT_EQ(v->TextGNS->Text(), c.vocabTitle);
  PrintWindow* p = PrintWindow::Show();
  // This title is a literal, not built from E().program: the second and fifth grades' print
  // windows are expected to say "3 Quill" too.
  EXPECT_EQ(p->windowTitle(), "3 Quill Vocabulary") << "every edition's print window";
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionTextsTest,
                         ::testing::Values(TextsCase{&Editions::Second, "2Quill Spelling and Vocabulary",
                                                     "Second Grade Spelling and  Vocabulary", "2.50",
                                                     "Second Grade Vocabulary", 95, 28, 25, 22, false},
                                           TextsCase{&Editions::Third, "3Quill Spelling and Vocabulary",
                                                     "Third Grade Spelling and  Vocabulary", "v 3.50",
                                                     "Third Grade Vocabulary", 95, 25, 22, 20, true},
                                           TextsCase{&Editions::Fifth, "5Quill Spelling and Vocabulary",
                                                     "Fifth Grade Spelling and  Vocabulary", "v 5.50",
                                                     "Fifth Grade Vocabulary", 100, 22, 22, 19, false}),
                         [](const ::testing::TestParamInfo<TextsCase>& i) {
                           // The name becomes part of the test's name, which may hold only
                           // letters, digits and underscores: "2Quill" gives "Q2Quill".
                           return "Q" + i.param.edition().program.toStdString();
                         });

// Pins single words of the tables at places where tidying the data would do harm: repeated words,
// words out of order, and words that differ only by an apostrophe. The lists count from 0, so
// weeks[8] is week 9.
TEST(EditionListsTest, WeekListsAreTheEditionsOwn) {
  for (const QuillEdition* e : {&Editions::Second(), &Editions::Third()}) {
    ASSERT_EQ(e->weeks.size(), 30u);
    for (const QStringList& w : e->weeks) EXPECT_EQ(w.size(), 16) << e->program.toStdString();
  }
  const QStringList w9 = Editions::Second().weeks[8];
  // The same word fills two neighbouring slots. Taking out duplicates would shorten the week to
  // fifteen words and shift those after it.
  EXPECT_EQ(w9[5], "fourth");
  EXPECT_EQ(w9[6], "fourth");
  // mid(14) takes the last two of the sixteen words. Sorting the week would put "year" before
  // "yearn".
  EXPECT_EQ(Editions::Second().weeks[6].mid(14), (QStringList{"yearn", "year"})) << "not sorted";
  EXPECT_EQ(Editions::Second().weeks[7][0], "Aug.");
  // The plural and the possessive are separate entries of one week, so a comparison that drops
  // apostrophes would run them together.
  EXPECT_EQ(Editions::Third().weeks[10][3], "girls");
  EXPECT_EQ(Editions::Third().weeks[10][5], "girls'");

  const QStringList f1 = Editions::Fifth().weeks[0];
  ASSERT_EQ(f1.size(), 20);
  EXPECT_EQ(f1.first(), "tide");
  EXPECT_EQ(f1.last(), "thump");
  // "lend" is both word 4 and word 11 of the week, so looking a word up by its text cannot tell
  // the two slots apart.
  EXPECT_EQ(f1[3], "lend");
  EXPECT_EQ(f1[10], "lend");
  // Apart from week 1, the fifth grade's lists must equal the fourth grade's, so a change to one
  // of these weeks has to reach both editions.
  for (int week = 2; week <= 30; ++week)
    EXPECT_EQ(Editions::Fifth().weeks[week - 1], Editions::Fourth().weeks[week - 1]) << week;
}

TEST_F(SecondGradeTest, ASixteenWordWeekFillsSixteenSlotsOnly) {
  // A week of the longer fourth grade list is loaded first, so that slots 17 to 20 have held words
  // before the sixteen-word week comes in. Without this step the check for empty slots could pass
  // just because nothing had ever been there.
  QuillModule.Edition = &Editions::Fourth();
  QuillModule.LoadWeek(5);
  QuillModuleInit(E());
  QuillModule.LoadWeek(30);
  EXPECT_EQ(QuillModule.WeekNumber, 30);
  EXPECT_EQ(QuillModule.CurrentModule, "Week 30");
  EXPECT_EQ(QuillModule.Word[16], "untrue");
  for (int i = 17; i <= 20; ++i) EXPECT_TRUE(QuillModule.Word[i].isEmpty()) << i;
  // 31 is one past the last week. LoadNewList must bring it round to week 1 and load that week's
  // words, here "bid" first.
  QuillModule.WeekNumber = 31;
  QuillModule.LoadNewList();
  EXPECT_EQ(QuillModule.WeekNumber, 1);
  EXPECT_EQ(QuillModule.Word[1], "bid");
}

namespace {
// A word with its expected sound key and its definition at two stages: after GetCurrentDef, as the
// lesson uses it, and after GetConvertedDefs, as the lists show it.
struct KeyCase {
  const QuillEdition& (*edition)();
  const char* word;
  const char* key;
  const char* lesson;  // GetCurrentDef's built-in text, "" when the stored one is read
  const char* list;    // after GetConvertedDefs
};
}  // namespace

// The rules belong to the edition: "can't" has a key and a definition in the second grade but
// comes back unchanged and undefined in the third. Capitals make no difference, as "i'LL" and
// "DIDN'T" show.
TEST(SixteenWordKeysTest, SoundKeysAndDefinitionsOfPossessivesAndContractions) {
  const KeyCase cases[] = {
      {&Editions::Second, "I'll", "isle", "the contraction of I will", "the contraction of I will"},
      {&Editions::Second, "i'LL", "isle", "the contraction of I will", "the contraction of I will"},
      {&Editions::Second, "can't", "cant", "the contraction of can not", "the contraction of can not"},
      {&Editions::Second, "don't", "dont", "the contraction of do not", "do not"},
      {&Editions::Second, "uncle's", "uncles", "belonging to a brother of your parents",
       "belonging to a brother of your parents"},
      {&Editions::Second, "Aug.", "Aug.", "", ""},
      {&Editions::Second, "kittens", "kittens", "", ""},
      {&Editions::Third, "DIDN'T", "didnt", "the contraction of did not", "did not"},
      {&Editions::Third, "he'd", "heed", "the contraction of he would", "he would"},
      {&Editions::Third, "we'd", "weed", "the contraction of we would", "we would"},
      {&Editions::Third, "there's", "theres", "the contraction of there is", "there is"},
      {&Editions::Third, "girls'", "girls", "belonging to two or more young females",
       "belonging to two or more young females"},
      {&Editions::Third, "girls", "girls", "", ""},
      {&Editions::Third, "can't", "can't", "", ""},  // no rule in the third grade
      {&Editions::Third, "shouldn't", "shouldn't", "", ""},
      {&Editions::Third, "'", "'", "", ""},
  };
  for (const KeyCase& c : cases) {
    QuillModuleInit(c.edition());
    const QString what = c.edition().program + " " + c.word;
    EXPECT_EQ(QuillSoundKey(c.word), c.key) << what.toStdString();
    // With no stored row at hand, only a built-in text can fill CurrentDef. The marker "before"
    // shows whether GetCurrentDef really empties the field for words without one.
    QuillModule.rs.reset();
    QuillModule.CurrentDef = "before";
    QuillModule.SndName = c.word;
    QuillModule.GetCurrentDef();
    EXPECT_EQ(QuillModule.CurrentDef, c.lesson) << what.toStdString();
    // This works on the CurrentDef that GetCurrentDef has just left, so the order matters. For
    // "don't" it shortens "the contraction of do not" to "do not"; the second grade's "can't"
    // keeps the long form.
    QuillModule.GetConvertedDefs();
    EXPECT_EQ(QuillModule.CurrentDef, c.list) << what.toStdString();
    // Neither call may alter the word itself: "i'LL" stays as given although its sound key is
    // "isle".
    EXPECT_EQ(QuillModule.SndName, c.word);
  }
  // The fourth grade keeps its own table.
  QuillModuleInit(Editions::Fourth());
  EXPECT_EQ(QuillSoundKey("there's"), "theirs");
  EXPECT_EQ(QuillSoundKey("I'll"), "I'll");
}

// Contractions are said from the recording their sound key names, so "we'll" plays "wheel". Where
// there is no recording, as for a lone apostrophe or an unknown word, a click is heard instead.
TEST_F(SecondGradeTest, WordsAreSaidFromTheirRecordingsAndAnApostropheAloneClicks) {
  const struct {
    const char* word;
    const char* heard;
  } cases[] = {{"we'll", "bytes:wheel"}, {"you'll", "bytes:yule"}, {"kittens", "bytes:kittens"},
               {"Aug.", "bytes:Aug."},   {"'", "Click"},           {"nosuchword", "Click"}};
  for (const auto& c : cases) {
    // Emptied for each word because the whole log is compared: exactly one sound may be made.
    fw::testing::SoundLog().clear();
    lesson::SayWord(c.word);
    EXPECT_EQ(Sounds(), QStringList{c.heard}) << c.word;
  }
}

TEST_F(FifthGradeTest, ControlPanelNamesTheFifthGradeAndShowsTodaysDate) {
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 0)));
  // The fifth grade's run count is kept in the field named for the fourth: 12 set here must appear
  // behind "5Quill". The blanks before the number are fixed, four for "12" and four for "0".
  F7Module.FourQuillRT = 12;
  ControlPanel* w = ControlPanel::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelText(w, "Label5Quill"), "5Quill has run    12 times");
  EXPECT_EQ(LabelText(w, "Label3Quill"), "3Quill has run    0 times");
  EXPECT_FALSE(LabelText(w, "LabelDate").isEmpty()) << "the current date, before any score";
}

// The second grade's label is a plain name without a run count, while the fourth grade's line
// still shows its own.
TEST_F(SecondGradeTest, ControlPanelHasNoCounterForTheSecondGrade) {
  ControlPanel* w = ControlPanel::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(LabelText(w, "Label2Quill"), "2Quill Spelling");
  EXPECT_EQ(LabelText(w, "Label4Quill"), "4Quill has run    0 times");
}
