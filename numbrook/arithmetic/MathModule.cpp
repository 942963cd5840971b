#include "MathModule.h"

#include <iterator>

#include "framework/Sound.h"

namespace {

// ---- Level rules ----------------------------------------------------------------------

// Addition: from level L (1 to 19) to L + 1 once the score reaches the threshold. Level 19
// asks for 1000, not the 950 the pattern would give.
constexpr int kAdditionUp[] = {0,   50,  100, 150, 200, 250, 300, 350, 400, 450,
                               500, 550, 600, 650, 700, 750, 800, 850, 900, 1000};

// Counting money: from level L (1 to 6) to L + 1 once the score reaches the threshold.
constexpr int kMoneyUp[] = {0, 100, 200, 400, 600, 800, 1200};

// Fraction addition: from level L (1 to 4) to L + 1 once the score is above the bound.
constexpr int kFractionUpAbove[] = {0, 100, 200, 300, 400};

// Division: three bands per level. Below `low` the level becomes `below`, from `low` to
// `high` (both included) `middle`, above `high` `above`.
struct DivisionRow {
  int low, high;
  int below, middle, above;
};
constexpr DivisionRow kDivision[] = {
    {0, 0, 0, 0, 0},                  // levels start at 1
    {100, 200, 1, 2, 3},              // 1
    {200, 300, 2, 3, 4},              // 2
    {300, 400, 2, 4, 5},              // 3
    {400, 400, 3, 4, 5},              // 4
    {500, 600, 4, 6, 7},              // 5
    {600, 700, 4, 7, 8},              // 6
    {700, 700, 6, 7, 8},              // 7
    {900, 900, 7, 8, 9},              // 8
    {1000, 1000, 8, 9, 10},           // 9
    {1200, 1200, 9, 10, 11},          // 10
    {1300, 1300, 10, 11, 12},         // 11
    {1500, 1600, 11, 12, 13},         // 12
    {1600, 1600, 12, 13, 14},         // 13
    {1800, 1800, 12, 14, 15},         // 14
    {2000, 2000, 12, 15, 16},         // 15
    {2200, 2200, 12, 16, 17},         // 16
    {2400, 2400, 12, 17, 18},         // 17
    {2600, 2600, 12, 18, 19},         // 18
    {3000, 3000, 12, 19, 20},         // 19
};

template <class T, size_t N>
bool InTable(const T (&)[N], int level) {
  return level >= 1 && level < static_cast<int>(N);
}

// ---- Operand ranges -------------------------------------------------------------------

struct Range {
  int low, high;
};

constexpr Range kAdditionRange[] = {
    {0, 0},                                                                   // unused
    {0, 3},   {1, 4},   {2, 5},   {3, 6},   {3, 7},   {3, 8},  {4, 9},  {4, 10},  {4, 12},
    {4, 14},  {5, 16},  {5, 18},  {5, 20},  {5, 25},  {5, 30}, {6, 35}, {6, 40},  {6, 50},
    {6, 60},  {6, 75},  {6, 100}, {6, 200}, {6, 400}, {6, 600}, {6, 999},
};
constexpr Range kAdditionOther{6, 100};

constexpr Range kSubtractionRange[] = {
    {0, 0},                                                                   // unused
    {0, 5},  {1, 6},  {2, 7},  {3, 8},  {3, 9},   {4, 10},  {4, 12},  {4, 14},  {5, 16},  {5, 18},
    {6, 20}, {6, 22}, {7, 24}, {8, 26}, {9, 28}, {10, 30}, {12, 40}, {14, 50}, {16, 75}, {18, 100},
};
constexpr Range kSubtractionOther{20, 100};

constexpr Range kMultiplicationRange[] = {
    {0, 0},                                                                   // unused
    {0, 3},  {0, 4},  {1, 5},  {2, 6},  {2, 7},  {3, 8},  {3, 9},  {3, 9},  {4, 10}, {4, 11},
    {4, 12}, {4, 13}, {5, 14}, {5, 15}, {5, 16}, {5, 17}, {5, 18}, {5, 19}, {6, 20}, {6, 21},
    {6, 22}, {6, 23}, {7, 24}, {7, 25}, {7, 26}, {7, 27}, {8, 28}, {8, 29}, {8, 30}, {8, 35},
};

constexpr Range kDivisionRange[] = {
    {0, 0},                                                                   // unused
    {1, 3},  {1, 4},  {1, 5},  {2, 6},  {2, 7},  {2, 8},  {3, 9},  {3, 10}, {3, 11}, {3, 12},
    {3, 13}, {3, 14}, {3, 15}, {3, 16}, {3, 17}, {3, 18}, {3, 19}, {3, 20}, {3, 21}, {4, 22},
    {4, 23}, {4, 24}, {5, 25}, {5, 26}, {5, 27}, {6, 28}, {6, 30}, {6, 35}, {7, 40}, {7, 50},
};

// ---- Spoken numbers -------------------------------------------------------------------

// The recordings of the levels 1 to 20; the first five names are capitalised.
const fw::ResName kNumberSounds[] = {
    {},                RES("One"),        RES("Two"),        RES("Three"),      RES("Four"),
    RES("Five"),       RES("six"),        RES("seven"),      RES("eight"),      RES("nine"),
    RES("ten"),        RES("eleven"),     RES("twelve"),     RES("thirteen"),   RES("fourteen"),
    RES("fifteen"),    RES("sixteen"),    RES("seventeen"),  RES("eighteen"),   RES("nineteen"),
    RES("twenty"),
};

void SayLevel(int level) {
  if (InTable(kNumberSounds, level)) fw::Sound::Play(kNumberSounds[level]);
}

}  // namespace

QString LevelNumberSound(int level) {
  if (!InTable(kNumberSounds, level)) return {};
  return QString::fromUtf8(kNumberSounds[level].Text());
}

void MathModuleState::GetALevel() {
  if (InTable(kAdditionUp, ALevel) && StudentScore >= kAdditionUp[ALevel]) ++ALevel;
}

void MathModuleState::GetSLevel() {
  const int s = StudentScore;
  switch (SLevel) {
    case 1:
      // The only rule that skips: from level 1 straight to 3 with 100 or more.
      if (s >= 100) SLevel = 3;
      else if (s >= 50) SLevel = 2;
      break;
    case 2:
      if (s > 150) SLevel = 4;
      else if (s >= 100) SLevel = 3;
      break;
    case 3:
      if (s > 151) SLevel = 4;
      break;
    case 19:
      if (s >= 1000) SLevel = 20;
      break;
    default:
      if (SLevel >= 4 && SLevel <= 18 && s > 50 * SLevel) ++SLevel;
      break;
  }
}

void MathModuleState::GetDLevel() {
  if (!InTable(kDivision, DLevel)) return;
  const DivisionRow& r = kDivision[DLevel];
  if (StudentScore < r.low) DLevel = r.below;
  else if (StudentScore <= r.high) DLevel = r.middle;
  else DLevel = r.above;
}

void MathModuleState::GetMoneyLevel() {
  if (InTable(kMoneyUp, MoneyLevel) && StudentScore >= kMoneyUp[MoneyLevel]) ++MoneyLevel;
}

void MathModuleState::GetTimeLevel() {
  // Level 1 can only reach 2, however high the score; every other level can reach 3.
  if (TimeLevel == 1) {
    if (StudentScore >= 100) TimeLevel = 2;
  } else if (StudentScore >= 500) {
    TimeLevel = 3;
  }
}

void MathModuleState::GetFALevel() {
  if (InTable(kFractionUpAbove, FALevel) && StudentScore > kFractionUpAbove[FALevel]) ++FALevel;
}

void MathModuleState::GetHighLowA() {
  const Range r = InTable(kAdditionRange, ALevel) ? kAdditionRange[ALevel] : kAdditionOther;
  LowNumber = r.low;
  HighNumber = r.high;
}

void MathModuleState::GetHighLowS() {
  const Range r = InTable(kSubtractionRange, SLevel) ? kSubtractionRange[SLevel] : kSubtractionOther;
  LowNumber = r.low;
  HighNumber = r.high;
}

void MathModuleState::GetHighLowM() {
  if (!InTable(kMultiplicationRange, MLevel)) return;
  LowNumber = kMultiplicationRange[MLevel].low;
  HighNumber = kMultiplicationRange[MLevel].high;
}

void MathModuleState::GetHighLowD() {
  if (!InTable(kDivisionRange, DLevel)) return;
  LowNumber = kDivisionRange[DLevel].low;
  HighNumber = kDivisionRange[DLevel].high;
}

void MathModuleState::SayALevel() const { SayLevel(ALevel); }
void MathModuleState::SaySLevel() const { SayLevel(SLevel); }
void MathModuleState::SayMLevel() const { SayLevel(MLevel); }
void MathModuleState::SayDLevel() const { SayLevel(DLevel); }
void MathModuleState::SayMoneyLevel() const { SayLevel(MoneyLevel); }
void MathModuleState::SayTimeLevel() const { SayLevel(TimeLevel); }
void MathModuleState::SayFALevel() const { SayLevel(FALevel); }
