/*
 * Binds eight window classes to eight board tables: each class passes its own board's spec to the
 * MatchBoard constructor, which keeps a reference to it and lays out the cards from it. Nothing is
 * overridden here, so the classes differ in their spec and in having a window instance of their
 * own.
 */
#pragma once
// The boards of the card-matching game, each a table on the one engine (MatchBoard.h).
#include "MatchBoard.h"

namespace match {
// The spec must outlive the window built on it, since MatchBoard stores the reference and its
// click handlers point at the cards inside.
const BoardSpec& Board1();
const BoardSpec& Board2();
const BoardSpec& Board3();
const BoardSpec& Board4();
const BoardSpec& Board5();
const BoardSpec& Board6();
const BoardSpec& Board7();
const BoardSpec& Board8();
// Every board, in the order they are played.
std::vector<const BoardSpec*> AllBoards();
}  // namespace match

class Match1 : public fw::WindowOf<Match1, match::MatchBoard> {
 public:
  Match1() : WindowOf(match::Board1()) {}
};

class Match2 : public fw::WindowOf<Match2, match::MatchBoard> {
 public:
  Match2() : WindowOf(match::Board2()) {}
};

class Match3 : public fw::WindowOf<Match3, match::MatchBoard> {
 public:
  Match3() : WindowOf(match::Board3()) {}
};

class Match4 : public fw::WindowOf<Match4, match::MatchBoard> {
 public:
  Match4() : WindowOf(match::Board4()) {}
};

class Match5 : public fw::WindowOf<Match5, match::MatchBoard> {
 public:
  Match5() : WindowOf(match::Board5()) {}
};

class Match6 : public fw::WindowOf<Match6, match::MatchBoard> {
 public:
  Match6() : WindowOf(match::Board6()) {}
};

class Match7 : public fw::WindowOf<Match7, match::MatchBoard> {
 public:
  Match7() : WindowOf(match::Board7()) {}
};

class Match8 : public fw::WindowOf<Match8, match::MatchBoard> {
 public:
  Match8() : WindowOf(match::Board8()) {}
};
