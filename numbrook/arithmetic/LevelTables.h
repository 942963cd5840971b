#pragma once
// The level tables of the arithmetic activities. They are written at build time by
// tools/contentgen from data/arithmetic/levels.tsv, which it checks first (levels numbered
// from 1, thresholds rising, ranges never shrinking, every recording made by a manifest).
// Row N - 1 of a table is level N; a level off a table is the rules' own case (MathModule.cpp).
#include <span>

#include "framework/ResourceName.h"

namespace levels {

// Division's three bands a level: below `low` the level becomes `below`, from `low` to `high`
// (both included) `middle`, above `high` `above`.
struct Band {
  int low, high;
  int below, middle, above;
};

// The operands a level draws, both included.
struct Range {
  int low, high;
};

// The score that raises a level by one: reached (addition, money) or exceeded (fractions).
extern const std::span<const int> kAdditionUp;
extern const std::span<const int> kMoneyUp;
extern const std::span<const int> kFractionUp;
extern const std::span<const Band> kDivisionBands;

extern const std::span<const Range> kAdditionRanges;
extern const Range kAdditionOther;  // a level off the addition table
extern const std::span<const Range> kSubtractionRanges;
extern const Range kSubtractionOther;
extern const std::span<const Range> kMultiplicationRanges;
extern const std::span<const Range> kDivisionRanges;

// The recordings that say the levels 1 to 20.
extern const std::span<const fw::SoundName> kLevelSounds;

}  // namespace levels
