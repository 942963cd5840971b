#pragma once
// The coin pictures of the counting-money race, by level. The tables are written at build time
// by tools/contentgen from data/money-coins.tsv, which it checks first (levels, ascending
// amounts, every picture made by a manifest, the coins of a row worth its amount).
#include <span>

#include "framework/ResourceName.h"

namespace money {

// One amount of a level and the coin pictures that show it: the first on Canvas1, the
// second (or none) on Canvas2.
struct CoinRow {
  int amount;
  fw::PicName left;
  fw::PicName right;  // none: Canvas2 is hidden
};

// The rows of levels 1 to 7, each ascending by amount.
extern const std::span<const CoinRow> kCoinLevels[7];

// The rows of a money level (1 to 7; any other level uses level 7's), ascending by amount.
std::span<const CoinRow> CoinTable(int level);

}  // namespace money
