// The spelling module: the fourth-grade week lists, the loaders and the week stepper, the
// sound keys and built-in definitions, and saying a word from the suite database.
#include <QDir>
#include <set>

#include "QuillTest.h"

namespace {
class QuillModuleTest : public QuillTest {};

const QuillEdition& fourth() { return Editions::Fourth(); }
}  // namespace

TEST_F(QuillModuleTest, ThirtyWeeksOfTwentyWordsAsStored) {
  ASSERT_EQ(fourth().weeks.size(), 30u);
  // Counts over all thirty weeks together, so a word repeated in another week is caught as well as
  // one repeated within its own. Only "country" may reach 2, once in week 10 and once in week 16.
  std::map<QString, int> seen;
  int longest = 0;
  for (size_t w = 0; w < 30; ++w) {
    const QStringList& words = fourth().weeks[w];
    ASSERT_EQ(words.size(), 20) << "week " << w + 1;
    for (const QString& word : words) {
      ++seen[word];
      longest = std::max(longest, static_cast<int>(word.size()));
      EXPECT_EQ(word, word.trimmed());
      // Only the typewriter apostrophe, and only in the possessives and contractions.
      EXPECT_FALSE(word.contains(QChar(0x2019)));
      // Comparing two truth values checks both directions: a word of week 13 without an apostrophe
      // fails, and so does a word of week 5 with one. The index w starts at 0, hence w + 1 for the
      // week.
      EXPECT_EQ(word.contains('\''), w + 1 == 13 || w + 1 == 26) << word.toStdString();
      EXPECT_EQ(word.endsWith('.'), w + 1 == 14) << word.toStdString();
    }
  }
  EXPECT_EQ(longest, 12);
  for (const auto& [word, n] : seen) EXPECT_EQ(n, word == "country" ? 2 : 1) << word.toStdString();
  // Every word of weeks 13 and 26 has a built-in definition.
  for (int w : {13, 26})
    for (const QString& word : fourth().weeks[w - 1])
      EXPECT_TRUE(QuillBuiltInDefinition(word).has_value()) << word.toStdString();
}

TEST_F(QuillModuleTest, LoadersSetWeekModuleAndWordsOnly) {
  // These values stand for a lesson under way. LoadWeek must leave them alone, so each is given
  // something that a reset or a reload would visibly change.
  QuillModule.StudentScore = 40;
  QuillModule.CurrentWord = "keep";
  QuillModule.CurrentDef = "kept";
  QuillModule.L[3] = "e";
  QuillModule.LoadWeek(13);
  EXPECT_EQ(QuillModule.WeekNumber, 13);
  EXPECT_EQ(QuillModule.CurrentModule, "Week 13");
  // Word is read from 1 to 20 while the stored lists start at 0, so Word[1] here is weeks[12][0].
  EXPECT_EQ(QuillModule.Word[1], "aunts'");
  EXPECT_EQ(QuillModule.Word[7], "class's");
  EXPECT_EQ(QuillModule.Word[20], "wolf's");
  EXPECT_EQ(QuillModule.StudentScore, 40);
  EXPECT_EQ(QuillModule.CurrentWord, "keep");
  EXPECT_EQ(QuillModule.CurrentDef, "kept");
  EXPECT_EQ(QuillModule.L[3], "e");

  QuillModule.LoadWeek(14);
  EXPECT_EQ(QuillModule.Word[8], "lb.");
  EXPECT_EQ(QuillModule.Word[9], "Feb.");
  QuillModule.LoadWeek(18);
  // The tail of the list is compared because a loader that stopped short would leave the last
  // words of the week loaded before, which a check of Word[1] would not show.
  EXPECT_EQ(
      (QStringList{QuillModule.Word[17], QuillModule.Word[18], QuillModule.Word[19], QuillModule.Word[20]}),
      (QStringList{"review", "reverse", "reveal", "return"}));
  QuillModule.LoadWeek(10);
  EXPECT_EQ(QuillModule.Word[10], "country");
  QuillModule.LoadWeek(16);
  EXPECT_EQ(QuillModule.Word[5], "country");
}

TEST_F(QuillModuleTest, LoadNewListWrapsAtBothEndsAndIgnoresOtherNumbers) {
  // Zero and 31 are one step past either end and wrap to 30 and 1. Numbers further out, such as 32
  // and -1, load nothing: the number stays as it was, and the words and module name remain those
  // of week 2.
  const struct {
    int before, after;
    const char* first;
    const char* module;
  } cases[] = {
      {0, 30, "another", "Week 30"}, {31, 1, "address", "Week 1"}, {5, 5, "afternoon", "Week 5"},
      {32, 32, "agree", "Week 2"},   {-1, -1, "agree", "Week 2"},
  };
  for (const auto& c : cases) {
    QuillModule.LoadWeek(2);
    // The number is set directly, so it disagrees with the loaded words until LoadNewList acts on
    // it. Starting from week 2 makes an ignored number recognisable by its first word, "agree".
    QuillModule.WeekNumber = c.before;
    QuillModule.LoadNewList();
    EXPECT_EQ(QuillModule.WeekNumber, c.after) << c.before;
    EXPECT_EQ(QuillModule.Word[1], c.first) << c.before;
    EXPECT_EQ(QuillModule.CurrentModule, c.module) << c.before;
  }
}

TEST_F(QuillModuleTest, StepsWrapAndNeverLeaveTheWeeks) {
  const struct {
    // Unlike LoadNewList, a step accepts a starting number far outside the range: -4 stepped back
    // gives 30 and 40 stepped forward gives 1. From 0, which is no week yet, forward gives 1 and
    // back gives 30.
    int from, by, to;
  } cases[] = {{1, -1, 30}, {30, +1, 1}, {0, -1, 30}, {0, +1, 1}, {12, +1, 13}, {-4, -1, 30}, {40, +1, 1}};
  for (const auto& c : cases) {
    QuillModule.WeekNumber = c.from;
    QuillModule.StepWeek(c.by);
    EXPECT_EQ(QuillModule.WeekNumber, c.to) << c.from << " " << c.by;
    EXPECT_EQ(QuillModule.Word[1], Editions::Fourth().weeks[c.to - 1][0]);
  }
}

TEST_F(QuillModuleTest, SoundKeysAndBuiltInDefinitions) {
  const struct {
    const char* name;
    const char* key;
    const char* def;  // nullptr: read from the database
  } cases[] = {
      {"bird's", "birds", "belonging to an animal with wings and feathers"},
      {"I'd", "Id", "the contraction of I would"},
      {"i'd", "Id", "the contraction of I would"},
      {"I'D", "Id", "the contraction of I would"},
      {"we'll", "wheel", "the contraction of we will"},
      {"there's", "theirs", "the contraction of there is"},
      {"'", "apostrophy", nullptr},
      {".", "period", nullptr},
      {"aunt's", "aunts", nullptr},
      {"Ave.", "Ave.", nullptr},
      {"spelling", "spelling", nullptr},
      {"q", "q", nullptr},
      // Two words of one week that would share a key, and a plain plural whose spelling is a
      // possessive's key, each get a key of their own.
      {"class's", "classes", "belonging to a group of students"},
      {"classes'", "classes-many", "belonging to two or more groups of students"},
      {"country's", "countries", "belonging to a nation"},
      {"countries", "countries-many", "nations, each with its own land and leaders"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuillSoundKey(c.name), c.key) << c.name;
    const auto def = QuillBuiltInDefinition(c.name);
    EXPECT_EQ(def.has_value(), c.def != nullptr) << c.name;
    if (c.def) {
      EXPECT_EQ(*def, c.def) << c.name;
    }
  }
  int builtIn = 0;
  for (const QString& n : QuillKeyTableNames()) {
    // The names hold apostrophes but the keys must not: "bird's" is filed under "birds". The
    // built-in count below adds 0 or 1 for each name, so adding or dropping a definition changes
    // the total.
    EXPECT_FALSE(QuillSoundKey(n).contains('\'')) << n.toStdString();
    builtIn += QuillBuiltInDefinition(n).has_value();
  }
  EXPECT_EQ(builtIn, 58) << "57 possessives and contractions and one plain plural";
}

TEST_F(QuillModuleTest, PlaySoundSaysTheKeysRecordingFromMemory) {
  // The folder's state is taken before anything is played, so a file of this name that was already
  // there does not fail the comparison at the end.
  const QStringList before = QDir::temp().entryList({"output.wav"});
  QuillModule.db.OpenOVDB7();
  QuillModule.SndName = "bird's";
  QuillModule.PlaySound();
  ASSERT_TRUE(QuillModule.rs);
  EXPECT_EQ(QuillModule.rs->Column("SName").StringValue(), "birds");
  // RIFF is the opening mark of a WAV file, so this shows that the module holds the recording's
  // bytes and not just a key or a path.
  EXPECT_TRUE(QuillModule.sounddata.startsWith("RIFF"));
  // The built-in definition does not read the result.
  QuillModule.GetCurrentDef();
  EXPECT_EQ(QuillModule.CurrentDef, "belonging to an animal with wings and feathers");

  // A word without a built-in definition: its definition comes from the same row.
  QuillModule.SndName = "aunt's";
  QuillModule.PlaySound();
  QuillModule.GetCurrentDef();
  EXPECT_FALSE(QuillModule.CurrentDef.isEmpty());
  EXPECT_EQ(QuillModule.rs->Column("SName").StringValue(), "aunts");

  // No row matches this word. The result must then be an empty record set rather than null, and
  // the definition must become empty instead of keeping the one left from "aunt's".
  QuillModule.SndName = "zyzzyva";
  QuillModule.PlaySound();
  ASSERT_TRUE(QuillModule.rs);
  EXPECT_EQ(QuillModule.rs->RecordCount(), 0);
  QuillModule.GetCurrentDef();
  EXPECT_EQ(QuillModule.CurrentDef, "");
  QuillModule.CloseDb();

  // The two recordings are logged under their keys, and the click stands where the third recording
  // would have been. GetCurrentDef adds no sound of its own.
  EXPECT_EQ(Sounds(), (QStringList{"bytes:birds", "bytes:aunts", "Click"}));
  EXPECT_EQ(QDir::temp().entryList({"output.wav"}), before) << "no shared temporary file";
}

TEST_F(QuillModuleTest, PlaySoundWithoutAnOpenDatabaseClicks) {
  QuillModule.SndName = "after";
  QuillModule.PlaySound();  // no connection at all
  QuillModule.db.OpenOVDB7();
  // Opening and closing leaves a database object that has been used, a different state from one
  // never opened. Both must end in a click without a message.
  QuillModule.CloseDb();
  QuillModule.PlaySound();  // a closed one
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(QuillModuleTest, AWordWithAnApostropheIsLookedUpSafely) {
  // The lookup takes the word as a bound parameter: a quote cannot end the statement.
  QuillModule.db.OpenOVDB7();
  // Pasted into the statement's text, this would make the condition true for every row. A count of
  // zero shows that the whole string was compared as one name.
  QuillModule.SndName = "x' OR '1'='1";
  QuillModule.SelectSndName();
  ASSERT_TRUE(QuillModule.rs);
  EXPECT_EQ(QuillModule.rs->RecordCount(), 0);
  QuillModule.SndName = "Ave.";
  // SelectSndName fetches the row without playing it, which is all GetCurrentDef needs for a word
  // that has no built-in definition.
  QuillModule.SelectSndName();
  QuillModule.GetCurrentDef();
  EXPECT_EQ(QuillModule.CurrentDef, "short for avenue, a wide city street");
  QuillModule.CloseDb();
}
