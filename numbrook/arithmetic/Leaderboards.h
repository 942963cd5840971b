#pragma once
// The boards that the menus write into the eight-place leaderboard (MathModule.MathNames and
// MathModule.MathScores, places 1 to 8) when an activity starts. A race then has to beat a
// seed's score strictly to rank above it.
//
// The boards are written at build time by tools/contentgen from data/arithmetic/leaderboards.tsv,
// which it checks first (places in order, at most eight, no seed above a higher score).
#include <array>

struct BoardPlace {
  const char* name;  // "" for an empty place
  int score;
};
using Board = std::array<BoardPlace, 8>;

namespace boards {

extern const Board kAddSubtract;  // addition and subtraction
extern const Board kMultiply;
extern const Board kDivide;
extern const Board kMoney;
extern const Board kFractions;
extern const Board kEmpty;  // telling time clears the board

}  // namespace boards

// Writes a board into places 1 to 8 of the leaderboard: all names first, then all scores.
void SeedLeaderboard(const Board& board);
