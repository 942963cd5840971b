/*
 * Overwrites the shared leaderboard with a seed board, place 1 coming from index 0.
 */
#include "Leaderboards.h"

#include "MathModule.h"

void SeedLeaderboard(const Board& board) {
  for (int place = 1; place <= 8; ++place)
    MathModule.MathNames[place] = QString::fromUtf8(board[place - 1].name);
  for (int place = 1; place <= 8; ++place) MathModule.MathScores[place] = board[place - 1].score;
}
