// The words' definitions and recordings as every edition uses them: the vocabulary quiz's
// right answer is the definition the lists show, no definition gives its word away, each
// word with two pronunciations is recorded the way its list means it, and the second grade
// spells the full stop out loud.
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

#include "EditionTest.h"

namespace {
struct EditionCase {
  const QuillEdition& (*edition)();
};
class DefinitionsTest : public EditionTest, public ::testing::WithParamInterface<EditionCase> {
 protected:
  DefinitionsTest() : EditionTest(GetParam().edition()) {}
  // The definition the week lists and the printed list show: the built-in text, else the
  // word's own row.
  QString Listed(const QString& word) {
    QuillModule.db.OpenOVDB7();
    QuillModule.SndName = word;
    QuillModule.SelectSndName();
    QuillModule.GetCurrentDef();
    QuillModule.CloseDb();
    return QuillModule.CurrentDef;
  }
  // Weeks whose quiz asks definitions (the fourth and fifth grade's week 14 asks
  // abbreviations from a table of its own).
  bool AsksDefinitions(int week) const { return E().Sixteen() || week != 14; }
};

// The word itself and what is left of it without its endings: "funnier" gives "funn",
// "handful" "hand", "wooden" "wood", "writer" "writ", "city's" "city".
QStringList Roots(const QString& word) {
  static const char* const kEndings[] = {"iest", "ier",  "ies", "ied", "est", "er", "ed",   "ing",  "ly",
                                         "ful",  "ness", "en",  "es",  "s",   "y",  "able", "less", "ment"};
  QString w = word.toLower();
  w.remove("'s").remove('\'');
  QStringList out{w};
  for (int round = 0; round < 2; ++round) {
    for (const char* e : kEndings) {
      const QString end = QString::fromLatin1(e);
      if (w.endsWith(end) && w.size() - end.size() >= 3) {
        w.chop(end.size());
        out << w;
        break;
      }
    }
  }
  out.erase(std::remove_if(out.begin(), out.end(), [](const QString& r) { return r.size() < 3; }), out.end());
  return out;
}
// A word of the definition that starts with the word or its root; empty when none does.
QString GivesAway(const QString& word, const QString& definition) {
  const QStringList roots = Roots(word);
  for (const QString& token : definition.toLower().split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts))
    for (const QString& r : roots)
      if (token.startsWith(r)) return token;
  return {};
}
// Contractions ("the contraction of do not") and abbreviations ("short for Monday") are
// defined by the words they stand for.
bool DefinedByItsWords(const QString& word, const QString& definition) {
  return definition.startsWith("the contraction of") || word.endsWith('.');
}
}  // namespace

TEST(DefinitionRootsTest, FindsTheWordOrItsRoot) {
  const struct {
    const char* word;
    const char* definition;
    const char* found;
  } cases[] = {
      {"funnier", "more funny", "funny"},        {"handful", "as much as a hand can hold", "hand"},
      {"booth", "like a ticket booth", "booth"}, {"wooden", "made of wood", "wood"},
      {"city's", "more than one city", "city"},  {"writer", "a person who writes", "writes"},
      {"kindest", "the most gentle of all", ""}, {"sheep", "farm animals with wool", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GivesAway(c.word, c.definition), c.found) << c.word;
}

// Every word of every week: the quiz, asking it, offers as the right answer the definition
// the week's lists show for it.
TEST_P(DefinitionsTest, TheQuizsRightAnswerIsTheListedDefinition) {
  for (int week = 1; week <= static_cast<int>(E().weeks.size()); ++week) {
    if (!AsksDefinitions(week)) continue;
    const QStringList words = EditionWeek(week);
    QStringList listed;
    for (const QString& w : words) listed << Listed(w);
    VocabWindow* v = QuizAtFirstWord(week);
    for (int n = 1; n <= words.size(); ++n) {
      SCOPED_TRACE(QString("week %1, \"%2\"").arg(week).arg(words[n - 1]).toStdString());
      ASSERT_TRUE(v->Asking());
      EXPECT_FALSE(listed[n - 1].isEmpty());
      EXPECT_EQ(QuillModule.TC, listed[n - 1]);
      if (n == words.size()) break;
      Digit(v, QuillModule.sh);
      Advance(2500);
    }
    v->Close();
    Advance(100);
  }
}

// No definition holds its word or the word's root: it would give the answer away.
TEST_P(DefinitionsTest, NoDefinitionGivesItsWordAway) {
  QStringList faults;
  for (const QStringList& week : E().weeks)
    for (const QString& w : week) {
      const QString def = Listed(w);
      if (DefinedByItsWords(w, def)) continue;
      const QString found = GivesAway(w, def);
      if (!found.isEmpty()) faults << w + ": " + def + " (" + found + ")";
    }
  for (const QString& w : QuillKeyTableNames()) {
    const auto def = QuillBuiltInDefinition(w);
    if (!def || DefinedByItsWords(w, *def)) continue;
    const QString found = GivesAway(w, *def);
    if (!found.isEmpty()) faults << w + ": " + *def + " (" + found + ")";
  }
  faults.removeDuplicates();
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// The third grade's week 26 once offered "just right" and "just right for something" side by
// side: no definition of a week's word stands inside another of the same week.
TEST_P(DefinitionsTest, NoDefinitionOfAWeekHoldsAnother) {
  for (int week = 1; week <= static_cast<int>(E().weeks.size()); ++week) {
    const QStringList words = EditionWeek(week);
    QStringList defs;
    for (const QString& w : words) defs << Listed(w);
    for (int i = 0; i < defs.size(); ++i)
      for (int j = 0; j < defs.size(); ++j)
        if (i != j && words[i] != words[j] && !defs[i].isEmpty()) {
          EXPECT_FALSE(defs[j].contains(defs[i])) << "week " << week << ": \"" << defs[j].toStdString()
                                                  << "\" holds \"" << defs[i].toStdString() << "\"";
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, DefinitionsTest,
                         ::testing::Values(EditionCase{&Editions::Second}, EditionCase{&Editions::Third},
                                           EditionCase{&Editions::Fourth}, EditionCase{&Editions::Fifth}),
                         [](const ::testing::TestParamInfo<EditionCase>& i) {
                           return "Q" + i.param.edition().program.toStdString();
                         });

namespace {
// The spoken text of each entry of the word lists, by word.
QHash<QString, QString> SpokenTexts() {
  QHash<QString, QString> out;
  for (const char* file :
       {"words-editions.tsv", "words-w01-10.tsv", "words-w11-20.tsv", "words-w21-30.tsv"}) {
    QFile f(QString(QUILL_DATA_DIR) + "/" + file);
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
      const QStringList cols = line.split('\t');
      if (cols.size() == 3 && !line.startsWith('#')) out[cols[0]] = cols[1].isEmpty() ? cols[0] : cols[1];
    }
  }
  return out;
}
// The sounds the speech synthesiser makes of a text.
QString Phones(const QString& text) {
  QProcess flite;
  flite.start("flite", {"-voice", "slt", "-t", text, "-ps", "-o", "none"});
  if (!flite.waitForFinished(20000)) return {};
  return QString::fromUtf8(flite.readAllStandardOutput()).simplified().remove("pau").simplified();
}
}  // namespace

// Words spelled alike but said two ways are recorded the way their list and definition mean
// them: the synthesiser gets a spelling that can only be said that way.
TEST(HomographTest, EachIsRecordedAsItsListMeansIt) {
  if (QStandardPaths::findExecutable("flite").isEmpty()) GTEST_SKIP() << "no flite here";
  const QHash<QString, QString> spoken = SpokenTexts();
  ASSERT_FALSE(spoken.isEmpty());
  const struct {
    const char* word;
    const char* phones;
  } cases[] = {
      {"sow", "s ow"},               // to plant seeds, not the pig
      {"wound", "w uw n d"},         // a cut, in the week of the "oo" sound
      {"close", "k l ow z"},         // to shut, beside "clothes"
      {"tear", "t eh r"},            // to rip, in the week of the "air" sound
      {"object", "aa b jh ih k t"},  // a thing
      {"address", "ae d r eh s"},    // where a house is found
      {"lives", "l ay v z"},         // more than one life
      {"used", "y uw z d"},          // owned before
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(spoken.contains(c.word)) << c.word;
    EXPECT_EQ(Phones(spoken[c.word]), c.phones)
        << c.word << " said from \"" << spoken[c.word].toStdString() << "\"";
  }
}

// The second grade's spell-out of an abbreviation says the full stop, as it says the letters.
TEST_F(SecondGradeTest, TheSpellOutSaysTheFullStop) {
  SpellingWindow* d = DrillAtFirstWord(8);
  ASSERT_EQ(QuillModule.CurrentWord, "Aug.");
  ClearSounds();
  fw::testing::Click(d->PushSpell);
  Advance(700 * 3);
  EXPECT_EQ(d->WordField->Text(), "Aug.");
  EXPECT_EQ(Sounds().filter("bytes:"), (QStringList{Said("A"), Said("u"), Said("g"), "bytes:."}))
      << "the full stop is said, not clicked";
}
