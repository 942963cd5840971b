// Level rules, operand ranges and spoken levels of MathModule.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <ostream>

#include "tests/launcher/NumbrookTest.h"

namespace {

struct RuleCase {
  int level, score, expected;
};

// Runs one level rule on a fresh module state holding `level` and `score`.
int Apply(int MathModuleState::*levelOf, void (MathModuleState::*rule)(), int level, int score) {
  MathModuleState m;
  m.*levelOf = level;
  m.StudentScore = score;
  (m.*rule)();
  EXPECT_EQ(m.StudentScore, score) << "a rule never changes the score";
  return m.*levelOf;
}

void CheckRule(int MathModuleState::*levelOf, void (MathModuleState::*rule)(),
               const std::vector<RuleCase>& cases, const char* what) {
  for (const RuleCase& c : cases)
    EXPECT_EQ(Apply(levelOf, rule, c.level, c.score), c.expected)
        << what << ": level " << c.level << ", score " << c.score;
}

// The threshold of each row of a "becomes level + 1 at/above N" table, checked on both sides
// of the bound and with a huge score (never more than one step).
struct StepRow {
  int level, bound;
};
void CheckSteps(int MathModuleState::*levelOf, void (MathModuleState::*rule)(),
                const std::vector<StepRow>& rows, bool inclusive, const char* what) {
  for (const StepRow& r : rows) {
    const int firstUp = inclusive ? r.bound : r.bound + 1;
    EXPECT_EQ(Apply(levelOf, rule, r.level, firstUp - 1), r.level) << what << " row " << r.level;
    EXPECT_EQ(Apply(levelOf, rule, r.level, firstUp), r.level + 1) << what << " row " << r.level;
    EXPECT_EQ(Apply(levelOf, rule, r.level, 100000), r.level + 1) << what << " row " << r.level;
    EXPECT_EQ(Apply(levelOf, rule, r.level, 0), r.level) << what << " row " << r.level;
  }
}

}  // namespace

TEST(LevelRules, AdditionClimbsOneLevelPerRace) {
  CheckSteps(&MathModuleState::ALevel, &MathModuleState::GetALevel,
             {{1, 50},
              {2, 100},
              {3, 150},
              {4, 200},
              {5, 250},
              {6, 300},
              {7, 350},
              {8, 400},
              {9, 450},
              {10, 500},
              {11, 550},
              {12, 600},
              {13, 650},
              {14, 700},
              {15, 750},
              {16, 800},
              {17, 850},
              {18, 900},
              {19, 1000}},
             true, "addition");
  CheckRule(&MathModuleState::ALevel, &MathModuleState::GetALevel,
            {{1, 49, 1},
             {1, 50, 2},
             {19, 950, 19},
             {19, 999, 19},
             {19, 1000, 20},
             {20, 5000, 20},
             {3, 900, 4},
             {21, 5000, 21},
             {0, 5000, 0},
             {-1, 5000, -1}},
            "addition");
}

TEST(LevelRules, SubtractionSkipsFromTheFirstTwoLevels) {
  CheckRule(&MathModuleState::SLevel, &MathModuleState::GetSLevel,
            {
                {1, -5, 1},     {1, 0, 1},      {1, 49, 1},   {1, 50, 2},   {1, 99, 2},    {1, 100, 3},
                {1, 5000, 3},   {2, 99, 2},     {2, 100, 3},  {2, 150, 3},  {2, 151, 4},   {2, 5000, 4},
                {3, 150, 3},    {3, 151, 3},    {3, 152, 4},  {3, 5000, 4}, {19, 999, 19}, {19, 1000, 20},
                {20, 5000, 20}, {25, 5000, 25}, {0, 5000, 0},
            },
            "subtraction");
  // Levels 4 to 18: above 50 times the level, one step.
  std::vector<StepRow> rows;
  for (int level = 4; level <= 18; ++level) rows.push_back({level, 50 * level});
  CheckSteps(&MathModuleState::SLevel, &MathModuleState::GetSLevel, rows, false, "subtraction");
  CheckRule(&MathModuleState::SLevel, &MathModuleState::GetSLevel,
            {{4, 200, 4}, {4, 201, 5}, {5, 250, 5}, {5, 251, 6}, {18, 900, 18}, {18, 901, 19}},
            "subtraction");
}

namespace {
// The level the division rule gives from `level` after a race of each score from 0 to
// `top`, in order of the score.
std::vector<int> DivisionSweep(int level, int top) {
  std::vector<int> out;
  for (int score = 0; score <= top; ++score)
    out.push_back(Apply(&MathModuleState::DLevel, &MathModuleState::GetDLevel, level, score));
  return out;
}
// The first score of a sweep whose level is above / not below `level` (the sweep's size when
// there is none).
int FirstScoreAbove(const std::vector<int>& sweep, int level) {
  return int(std::find_if(sweep.begin(), sweep.end(), [level](int l) { return l > level; }) - sweep.begin());
}
int FirstScoreNotBelow(const std::vector<int>& sweep, int level) {
  return int(std::find_if(sweep.begin(), sweep.end(), [level](int l) { return l >= level; }) - sweep.begin());
}
}  // namespace

// The division rule is a table of three score bands per level. Whatever its rows hold, a
// better race never gives a lower level, a poor one never raises it, a great one always does,
// and rising or keeping a level asks no less at a higher level than at a lower one.
TEST(LevelRules, DivisionRisesStaysOrFallsByItsThreeBands) {
  constexpr int kTop = 4000;
  int riseBefore = 0, keepBefore = 0;
  for (int level = 1; level <= 19; ++level) {
    const std::vector<int> sweep = DivisionSweep(level, kTop);
    EXPECT_TRUE(std::is_sorted(sweep.begin(), sweep.end())) << "level " << level;
    std::vector<int> bands = sweep;
    bands.erase(std::unique(bands.begin(), bands.end()), bands.end());
    EXPECT_LE(bands.size(), 3u) << "level " << level << " has more than three bands";
    EXPECT_GE(sweep.front(), 1) << "level " << level << ": no level below the first";
    EXPECT_LE(sweep.front(), level) << "level " << level << ": a race of 0 never raises";
    EXPECT_GT(sweep.back(), level) << "level " << level << ": a great race always raises";
    EXPECT_LE(sweep.back(), level + 2) << "level " << level;
    const int rise = FirstScoreAbove(sweep, level);
    const int keep = FirstScoreNotBelow(sweep, level);
    EXPECT_GE(rise, riseBefore) << "level " << level << " rises more easily than the one below";
    EXPECT_GE(keep, keepBefore) << "level " << level << " is kept more easily than the one below";
    EXPECT_LT(rise, kTop) << "level " << level;
    riseBefore = rise;
    keepBefore = keep;
  }
  // The ends of the table and its one-score bands.
  CheckRule(&MathModuleState::DLevel, &MathModuleState::GetDLevel,
            {{1, 0, 1},
             {1, 99, 1},
             {1, 100, 2},
             {1, 200, 2},
             {1, 201, 3},
             {4, 399, 3},
             {4, 400, 4},
             {4, 401, 5},
             {19, 2999, 12},
             {19, 3000, 19},
             {19, 3001, 20}},
            "division");
  // Off the table nothing moves.
  CheckRule(&MathModuleState::DLevel, &MathModuleState::GetDLevel,
            {{20, 0, 20}, {20, 9999, 20}, {21, 0, 21}, {0, 9999, 0}, {-1, 9999, -1}}, "division");
}

TEST(LevelRules, MoneyNeverLowersAndStopsAtSeven) {
  CheckSteps(&MathModuleState::MoneyLevel, &MathModuleState::GetMoneyLevel,
             {{1, 100}, {2, 200}, {3, 400}, {4, 600}, {5, 800}, {6, 1200}}, true, "money");
  CheckRule(&MathModuleState::MoneyLevel, &MathModuleState::GetMoneyLevel,
            {{6, 1199, 6}, {6, 1200, 7}, {7, 0, 7}, {7, 99999, 7}, {5, 0, 5}, {8, 99999, 8}}, "money");
}

TEST(LevelRules, TellingTimeReachesThreeOnlyFromLevelTwoOrAbove) {
  CheckRule(&MathModuleState::TimeLevel, &MathModuleState::GetTimeLevel,
            {{1, 0, 1},
             {1, 99, 1},
             {1, 100, 2},
             {1, 499, 2},
             {1, 500, 2},
             {1, 600, 2},
             {2, 0, 2},
             {2, 499, 2},
             {2, 500, 3},
             {3, 499, 3},
             {3, 500, 3},
             // every level but 1 is treated as level 2
             {0, 499, 0},
             {0, 500, 3},
             {7, 500, 3},
             {-2, 9999, 3}},
            "time");
}

TEST(LevelRules, FractionAdditionNeedsAScoreAboveTheBound) {
  CheckSteps(&MathModuleState::FALevel, &MathModuleState::GetFALevel,
             {{1, 100}, {2, 200}, {3, 300}, {4, 400}}, false, "fractions");
  CheckRule(&MathModuleState::FALevel, &MathModuleState::GetFALevel,
            {{1, 100, 1}, {1, 101, 2}, {5, 99999, 5}, {0, 99999, 0}, {6, 99999, 6}}, "fractions");
}

namespace {
struct Range {
  int low, high;
  bool operator==(const Range&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Range& r) { return o << r.low << ".." << r.high; }
// The range a drill's range function sets for `level`, run from a known previous range
// (-7..-7).
Range RangeAt(int MathModuleState::*levelOf, void (MathModuleState::*fn)(), int level) {
  MathModuleState m;
  m.LowNumber = -7;
  m.HighNumber = -7;
  m.*levelOf = level;
  (m.*fn)();
  return {m.LowNumber, m.HighNumber};
}
constexpr Range kKept{-7, -7};

struct Drill {
  const char* name;
  int MathModuleState::*level;
  void (MathModuleState::*range)();
  int lastLevel;  // the table's last level
  Range first, last;
  Range offTable;  // kKept: a level off the table leaves the previous range
  int lowest;      // the smallest operand any level may ask for
};
const Drill kDrills[] = {
    {"addition", &MathModuleState::ALevel, &MathModuleState::GetHighLowA, 25, {0, 3}, {6, 999}, {6, 100}, 0},
    {"subtraction",
     &MathModuleState::SLevel,
     &MathModuleState::GetHighLowS,
     20,
     {0, 5},
     {18, 100},
     {20, 100},
     0},
    {"multiplication",
     &MathModuleState::MLevel,
     &MathModuleState::GetHighLowM,
     30,
     {0, 3},
     {8, 35},
     kKept,
     0},
    // A divisor is never 0.
    {"division", &MathModuleState::DLevel, &MathModuleState::GetHighLowD, 30, {1, 3}, {7, 50}, kKept, 1},
};
}  // namespace

// Each drill's operand ranges, whatever the rows of its table: a level up never asks for
// smaller numbers or a narrower range, every level has a range of its own numbers, and the
// table runs from its first to its last level with nothing missing in between.
TEST(NumberRanges, EveryLevelAsksForNoLessThanTheOneBelow) {
  for (const Drill& d : kDrills) {
    Range before{d.lowest, d.lowest};
    for (int level = 1; level <= d.lastLevel; ++level) {
      const Range r = RangeAt(d.level, d.range, level);
      EXPECT_NE(r, kKept) << d.name << " level " << level << " is on the table";
      EXPECT_GE(r.low, d.lowest) << d.name << " level " << level;
      EXPECT_LT(r.low, r.high) << d.name << " level " << level;
      EXPECT_GE(r.low, before.low) << d.name << " level " << level << ": smaller numbers than below";
      EXPECT_GE(r.high, before.high) << d.name << " level " << level << ": smaller numbers than below";
      EXPECT_GE(r.high - r.low, before.high - before.low)
          << d.name << " level " << level << ": a narrower range than below";
      before = r;
    }
  }
}

TEST(NumberRanges, TheTablesEndsAndWhatLiesBeyondThem) {
  for (const Drill& d : kDrills) {
    EXPECT_EQ(RangeAt(d.level, d.range, 1), d.first) << d.name;
    EXPECT_EQ(RangeAt(d.level, d.range, d.lastLevel), d.last) << d.name;
    EXPECT_GT(d.last.high, 4 * d.first.high) << d.name << ": the last level is far harder";
    for (int off : {d.lastLevel + 1, d.lastLevel + 50, 0, -3})
      EXPECT_EQ(RangeAt(d.level, d.range, off), d.offTable) << d.name << " level " << off;
  }
}

TEST(NumberRanges, AnOffTableMultiplicationLevelKeepsTheRangeOfThePreviousCall) {
  MathModuleState m;
  m.MLevel = 30;
  m.GetHighLowM();
  m.MLevel = 31;
  m.GetHighLowM();
  EXPECT_EQ(m.LowNumber, 8);
  EXPECT_EQ(m.HighNumber, 35);
}

namespace {
class SpokenLevels : public NumbrookTest {};
}  // namespace

namespace {
// What each named sound of the program says, from its manifests ("speak" rows' text=).
QHash<QString, QString> SpokenTexts() {
  QHash<QString, QString> said;
  for (const QString& manifest : QDir(NUMBROOK_MANIFEST_DIR).entryList({"*.tsv"})) {
    QFile f(QDir(NUMBROOK_MANIFEST_DIR).filePath(manifest));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
      const QStringList cells = line.split('\t');
      if (cells.size() < 2 || line.startsWith('#') || !cells.contains("speak")) continue;
      for (const QString& c : cells)
        if (c.startsWith("text=")) said.insert(cells[0], c.mid(5));
    }
  }
  return said;
}
// The English name of a number from 1 to 20.
QString NumberWord(int n) {
  static const char* const kWords[] = {"one",     "two",       "three",    "four",     "five",
                                       "six",     "seven",     "eight",    "nine",     "ten",
                                       "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                       "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return kWords[n - 1];
}
}  // namespace

// A child hears the level's number: every level from 1 to 20 plays one recording, and that
// recording says that number, for every activity and only from that activity's level.
TEST_F(SpokenLevels, EveryLevelFromOneToTwentySaysItsNumber) {
  const QHash<QString, QString> said = SpokenTexts();
  ASSERT_FALSE(said.isEmpty()) << "no spoken sounds in " << NUMBROOK_MANIFEST_DIR;
  // Every member of the family reads its own level and nothing else.
  struct Member {
    int MathModuleState::*level;
    void (MathModuleState::*say)() const;
  };
  const Member members[] = {
      {&MathModuleState::ALevel, &MathModuleState::SayALevel},
      {&MathModuleState::SLevel, &MathModuleState::SaySLevel},
      {&MathModuleState::MLevel, &MathModuleState::SayMLevel},
      {&MathModuleState::DLevel, &MathModuleState::SayDLevel},
      {&MathModuleState::MoneyLevel, &MathModuleState::SayMoneyLevel},
      {&MathModuleState::TimeLevel, &MathModuleState::SayTimeLevel},
      {&MathModuleState::FALevel, &MathModuleState::SayFALevel},
  };
  for (const Member& m : members) {
    for (int level = 1; level <= 20; ++level) {
      MathModuleState s;
      // The other levels hold a different value, which must not be said.
      s.ALevel = s.SLevel = s.MLevel = s.DLevel = s.MoneyLevel = s.TimeLevel = s.FALevel = 21 - level;
      s.*(m.level) = level;
      fw::testing::SoundLog().clear();
      (s.*(m.say))();
      ASSERT_EQ(Sounds().size(), 1) << "level " << level;
      EXPECT_EQ(said.value(Sounds().front()).trimmed().toLower().toStdString(),
                NumberWord(level).toStdString())
          << "level " << level << " plays " << Sounds().front().toStdString();
      EXPECT_EQ(Sounds().front(), LevelNumberSound(level));
      EXPECT_EQ(s.*(m.level), level);
    }
  }
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(SpokenLevels, LevelsWithoutARecordingAreSilent) {
  for (int level : {0, -1, 21, 30, 1000}) {
    MathModuleState s;
    s.MLevel = level;
    s.SayMLevel();
    s.ALevel = level;
    s.SayALevel();
  }
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(SpokenLevels, TheAnnouncementIgnoresTheOtherActivitiesLevels) {
  MathModule.ALevel = 12;
  MathModule.SLevel = 3;
  MathModule.SaySLevel();
  EXPECT_EQ(Sounds(), QStringList{"Three"});
}
