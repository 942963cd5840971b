#pragma once
// The boards that the menus write into the eight-place leaderboard (MathModule.MathNames and
// MathModule.MathScores, places 1 to 8) when an activity starts. A race then has to beat a
// seed's score strictly to rank above it.
#include <array>

struct BoardPlace {
  const char* name;  // "" for an empty place
  int score;
};
using Board = std::array<BoardPlace, 8>;

namespace boards {

// Addition and subtraction: the Quorvin award's namesake heads the board, with and without
// his title, above three mathematicians of antiquity.
inline constexpr Board kAddSubtract{{
    {"Dr. Alden Quorvin", 599},
    {"Alden Quorvin", 299},
    {"Euclid of Alexandria", 187},
    {"Archimedes of Syracuse", 122},
    {"Pythagoras of Samos", 65},
    {"", 0}, {"", 0}, {"", 0},
}};

// Multiplication: the Talvesh award's namesake, a modern mathematician and two of antiquity.
inline constexpr Board kMultiply{{
    {"Mira Talvesh", 1999},
    {"Carl Friedrich Gauss", 1006},
    {"Euclid of Alexandria", 497},
    {"Pythagoras of Samos", 99},
    {"", 0}, {"", 0}, {"", 0}, {"", 0},
}};

inline constexpr Board kDivide{{
    {"Mira Talvesh", 1999},
    {"Archimedes of Syracuse", 994},
    {"Euclid of Alexandria", 501},
    {"Pythagoras of Samos", 99},
    {"", 0}, {"", 0}, {"", 0}, {"", 0},
}};

// Counting money: the persons portrayed on the US notes, from the 100-dollar note down.
inline constexpr Board kMoney{{
    {"Benjamin Franklin", 1599},
    {"Ulysses S. Grant", 1199},
    {"Andrew Jackson", 799},
    {"Alexander Hamilton", 599},
    {"Abraham Lincoln", 399},
    {"Thomas Jefferson", 199},
    {"George Washington", 99},
    {"", 0},
}};

// Fraction addition: children's first names; place 6 has a name and no points.
inline constexpr Board kFractions{{
    {"Emily", 999},
    {"Jacob", 747},
    {"Olivia", 555},
    {"Michael", 391},
    {"Sophia", 99},
    {"Daniel", 0},
    {"", 0}, {"", 0},
}};

// Telling time clears the board.
inline constexpr Board kEmpty{{
    {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0},
}};

}  // namespace boards

// Writes a board into places 1 to 8 of the leaderboard: all names first, then all scores.
void SeedLeaderboard(const Board& board);
