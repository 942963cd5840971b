// Level rules, operand ranges and spoken levels of MathModule, row by row of their tables.
#include <gtest/gtest.h>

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
             {{1, 50},   {2, 100},  {3, 150},  {4, 200},  {5, 250},  {6, 300},  {7, 350},
              {8, 400},  {9, 450},  {10, 500}, {11, 550}, {12, 600}, {13, 650}, {14, 700},
              {15, 750}, {16, 800}, {17, 850}, {18, 900}, {19, 1000}},
             true, "addition");
  CheckRule(&MathModuleState::ALevel, &MathModuleState::GetALevel,
            {{1, 49, 1}, {1, 50, 2}, {19, 950, 19}, {19, 999, 19}, {19, 1000, 20}, {20, 5000, 20},
             {3, 900, 4}, {21, 5000, 21}, {0, 5000, 0}, {-1, 5000, -1}},
            "addition");
}

TEST(LevelRules, SubtractionSkipsFromTheFirstTwoLevels) {
  CheckRule(&MathModuleState::SLevel, &MathModuleState::GetSLevel,
            {
                {1, -5, 1}, {1, 0, 1}, {1, 49, 1}, {1, 50, 2}, {1, 99, 2}, {1, 100, 3}, {1, 5000, 3},
                {2, 99, 2}, {2, 100, 3}, {2, 150, 3}, {2, 151, 4}, {2, 5000, 4},
                {3, 150, 3}, {3, 151, 3}, {3, 152, 4}, {3, 5000, 4},
                {19, 999, 19}, {19, 1000, 20}, {20, 5000, 20}, {25, 5000, 25}, {0, 5000, 0},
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

TEST(LevelRules, DivisionRisesStaysOrFallsByItsThreeBands) {
  // level, last score of the lower band, lower bound, upper bound, first score above, and
  // the levels each band gives.
  struct Row {
    int level, low, high, below, middle, above;
  };
  const Row rows[] = {
      {1, 100, 200, 1, 2, 3},        {2, 200, 300, 2, 3, 4},        {3, 300, 400, 2, 4, 5},
      {4, 400, 400, 3, 4, 5},        {5, 500, 600, 4, 6, 7},        {6, 600, 700, 4, 7, 8},
      {7, 700, 700, 6, 7, 8},        {8, 900, 900, 7, 8, 9},        {9, 1000, 1000, 8, 9, 10},
      {10, 1200, 1200, 9, 10, 11},   {11, 1300, 1300, 10, 11, 12},  {12, 1500, 1600, 11, 12, 13},
      {13, 1600, 1600, 12, 13, 14},  {14, 1800, 1800, 12, 14, 15},  {15, 2000, 2000, 12, 15, 16},
      {16, 2200, 2200, 12, 16, 17},  {17, 2400, 2400, 12, 17, 18},  {18, 2600, 2600, 12, 18, 19},
      {19, 3000, 3000, 12, 19, 20},
  };
  for (const Row& r : rows) {
    CheckRule(&MathModuleState::DLevel, &MathModuleState::GetDLevel,
              {{r.level, r.low - 1, r.below},
               {r.level, 0, r.below},
               {r.level, r.low, r.middle},
               {r.level, (r.low + r.high) / 2, r.middle},
               {r.level, r.high, r.middle},
               {r.level, r.high + 1, r.above},
               {r.level, 100000, r.above}},
              "division");
  }
  CheckRule(&MathModuleState::DLevel, &MathModuleState::GetDLevel,
            {{4, 400, 4}, {4, 399, 3}, {4, 401, 5}, {6, 599, 4}, {12, 1550, 12}, {15, 1999, 12},
             {19, 3001, 20}, {1, 0, 1}, {20, 0, 20}, {20, 9999, 20}, {21, 0, 21}, {0, 9999, 0}},
            "division");
}

TEST(LevelRules, MoneyNeverLowersAndStopsAtSeven) {
  CheckSteps(&MathModuleState::MoneyLevel, &MathModuleState::GetMoneyLevel,
             {{1, 100}, {2, 200}, {3, 400}, {4, 600}, {5, 800}, {6, 1200}}, true, "money");
  CheckRule(&MathModuleState::MoneyLevel, &MathModuleState::GetMoneyLevel,
            {{6, 1199, 6}, {6, 1200, 7}, {7, 0, 7}, {7, 99999, 7}, {5, 0, 5}, {8, 99999, 8}},
            "money");
}

TEST(LevelRules, TellingTimeReachesThreeOnlyFromLevelTwoOrAbove) {
  CheckRule(&MathModuleState::TimeLevel, &MathModuleState::GetTimeLevel,
            {{1, 0, 1}, {1, 99, 1}, {1, 100, 2}, {1, 499, 2}, {1, 500, 2}, {1, 600, 2},
             {2, 0, 2}, {2, 499, 2}, {2, 500, 3}, {3, 499, 3}, {3, 500, 3},
             // every level but 1 is treated as level 2
             {0, 499, 0}, {0, 500, 3}, {7, 500, 3}, {-2, 9999, 3}},
            "time");
}

TEST(LevelRules, FractionAdditionNeedsAScoreAboveTheBound) {
  CheckSteps(&MathModuleState::FALevel, &MathModuleState::GetFALevel,
             {{1, 100}, {2, 200}, {3, 300}, {4, 400}}, false, "fractions");
  CheckRule(&MathModuleState::FALevel, &MathModuleState::GetFALevel,
            {{1, 100, 1}, {1, 101, 2}, {5, 99999, 5}, {0, 99999, 0}, {6, 99999, 6}}, "fractions");
}

namespace {
struct RangeRow {
  int level, low, high;
};
// Runs a range function from a known previous range (-7..-7) and checks both ends.
void CheckRanges(int MathModuleState::*levelOf, void (MathModuleState::*fn)(),
                 const std::vector<RangeRow>& rows, const char* what) {
  for (const RangeRow& r : rows) {
    MathModuleState m;
    m.LowNumber = -7;
    m.HighNumber = -7;
    m.*levelOf = r.level;
    (m.*fn)();
    EXPECT_EQ(m.LowNumber, r.low) << what << " level " << r.level;
    EXPECT_EQ(m.HighNumber, r.high) << what << " level " << r.level;
  }
}
}  // namespace

TEST(NumberRanges, Addition) {
  CheckRanges(&MathModuleState::ALevel, &MathModuleState::GetHighLowA,
              {{1, 0, 3},   {2, 1, 4},   {3, 2, 5},   {4, 3, 6},    {5, 3, 7},    {6, 3, 8},
               {7, 4, 9},   {8, 4, 10},  {9, 4, 12},  {10, 4, 14},  {11, 5, 16},  {12, 5, 18},
               {13, 5, 20}, {14, 5, 25}, {15, 5, 30}, {16, 6, 35},  {17, 6, 40},  {18, 6, 50},
               {19, 6, 60}, {20, 6, 75}, {21, 6, 100}, {22, 6, 200}, {23, 6, 400}, {24, 6, 600},
               {25, 6, 999}, {26, 6, 100}, {0, 6, 100}, {-3, 6, 100}, {1000, 6, 100}},
              "addition");
}

TEST(NumberRanges, Subtraction) {
  CheckRanges(&MathModuleState::SLevel, &MathModuleState::GetHighLowS,
              {{1, 0, 5},    {2, 1, 6},    {3, 2, 7},    {4, 3, 8},    {5, 3, 9},
               {6, 4, 10},   {7, 4, 12},   {8, 4, 14},   {9, 5, 16},   {10, 5, 18},
               {11, 6, 20},  {12, 6, 22},  {13, 7, 24},  {14, 8, 26},  {15, 9, 28},
               {16, 10, 30}, {17, 12, 40}, {18, 14, 50}, {19, 16, 75}, {20, 18, 100},
               {21, 20, 100}, {0, 20, 100}, {-1, 20, 100}},
              "subtraction");
}

TEST(NumberRanges, Multiplication) {
  CheckRanges(&MathModuleState::MLevel, &MathModuleState::GetHighLowM,
              {{1, 0, 3},   {2, 0, 4},   {3, 1, 5},   {4, 2, 6},   {5, 2, 7},   {6, 3, 8},
               {7, 3, 9},   {8, 3, 9},   {9, 4, 10},  {10, 4, 11}, {11, 4, 12}, {12, 4, 13},
               {13, 5, 14}, {14, 5, 15}, {15, 5, 16}, {16, 5, 17}, {17, 5, 18}, {18, 5, 19},
               {19, 6, 20}, {20, 6, 21}, {21, 6, 22}, {22, 6, 23}, {23, 7, 24}, {24, 7, 25},
               {25, 7, 26}, {26, 7, 27}, {27, 8, 28}, {28, 8, 29}, {29, 8, 30}, {30, 8, 35},
               // off the table: the previous range stays
               {31, -7, -7}, {0, -7, -7}, {-4, -7, -7}},
              "multiplication");
}

TEST(NumberRanges, Division) {
  CheckRanges(&MathModuleState::DLevel, &MathModuleState::GetHighLowD,
              {{1, 1, 3},   {2, 1, 4},   {3, 1, 5},   {4, 2, 6},   {5, 2, 7},   {6, 2, 8},
               {7, 3, 9},   {8, 3, 10},  {9, 3, 11},  {10, 3, 12}, {11, 3, 13}, {12, 3, 14},
               {13, 3, 15}, {14, 3, 16}, {15, 3, 17}, {16, 3, 18}, {17, 3, 19}, {18, 3, 20},
               {19, 3, 21}, {20, 4, 22}, {21, 4, 23}, {22, 4, 24}, {23, 5, 25}, {24, 5, 26},
               {25, 5, 27}, {26, 6, 28}, {27, 6, 30}, {28, 6, 35}, {29, 7, 40}, {30, 7, 50},
               {31, -7, -7}, {0, -7, -7}},
              "division");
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
}

TEST_F(SpokenLevels, EveryLevelFromOneToTwentyPlaysItsOwnRecording) {
  const char* names[] = {"One",      "Two",      "Three",     "Four",     "Five",
                         "six",      "seven",    "eight",     "nine",     "ten",
                         "eleven",   "twelve",   "thirteen",  "fourteen", "fifteen",
                         "sixteen",  "seventeen", "eighteen", "nineteen", "twenty"};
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
      EXPECT_EQ(Sounds(), QStringList{names[level - 1]}) << "level " << level;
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
