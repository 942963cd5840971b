#include "MathModule.h"

#include <span>

#include "LevelTables.h"
#include "framework/Sound.h"

namespace {

// Whether `level` has a row in `table` (row N - 1 is level N).
template <class T>
bool InTable(std::span<T> table, int level) {
  return level >= 1 && level <= static_cast<int>(table.size());
}

void SayLevel(int level) {
  if (InTable(levels::kLevelSounds, level)) fw::Sound::Play(levels::kLevelSounds[level - 1]);
}

}  // namespace

QString LevelNumberSound(int level) {
  if (!InTable(levels::kLevelSounds, level)) return {};
  return QString::fromLatin1(levels::kLevelSounds[level - 1].Text());
}

void MathModuleState::GetALevel() {
  if (InTable(levels::kAdditionUp, ALevel) && StudentScore >= levels::kAdditionUp[ALevel - 1]) ++ALevel;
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
  if (!InTable(levels::kDivisionBands, DLevel)) return;
  const levels::Band& r = levels::kDivisionBands[DLevel - 1];
  if (StudentScore < r.low) DLevel = r.below;
  else if (StudentScore <= r.high) DLevel = r.middle;
  else DLevel = r.above;
}

void MathModuleState::GetMoneyLevel() {
  if (InTable(levels::kMoneyUp, MoneyLevel) && StudentScore >= levels::kMoneyUp[MoneyLevel - 1]) ++MoneyLevel;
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
  if (InTable(levels::kFractionUp, FALevel) && StudentScore > levels::kFractionUp[FALevel - 1]) ++FALevel;
}

namespace {

// The drawn range of `level` from `table`: a level off the table takes `other`, or keeps the
// range of the previous call without one.
void SetRange(std::span<const levels::Range> table, int level, const levels::Range* other, int& low,
              int& high) {
  const levels::Range* r = InTable(table, level) ? &table[level - 1] : other;
  if (!r) return;
  low = r->low;
  high = r->high;
}

}  // namespace

void MathModuleState::GetHighLowA() {
  SetRange(levels::kAdditionRanges, ALevel, &levels::kAdditionOther, LowNumber, HighNumber);
}
void MathModuleState::GetHighLowS() {
  SetRange(levels::kSubtractionRanges, SLevel, &levels::kSubtractionOther, LowNumber, HighNumber);
}
void MathModuleState::GetHighLowM() {
  SetRange(levels::kMultiplicationRanges, MLevel, nullptr, LowNumber, HighNumber);
}
void MathModuleState::GetHighLowD() {
  SetRange(levels::kDivisionRanges, DLevel, nullptr, LowNumber, HighNumber);
}

void MathModuleState::SayALevel() const { SayLevel(ALevel); }
void MathModuleState::SaySLevel() const { SayLevel(SLevel); }
void MathModuleState::SayMLevel() const { SayLevel(MLevel); }
void MathModuleState::SayDLevel() const { SayLevel(DLevel); }
void MathModuleState::SayMoneyLevel() const { SayLevel(MoneyLevel); }
void MathModuleState::SayTimeLevel() const { SayLevel(TimeLevel); }
void MathModuleState::SayFALevel() const { SayLevel(FALevel); }
