#pragma once
// Fixture of the matching boards' tests: the alphabet fixture, with the program's own lessons
// registered, and helpers that play a board as a child does.
#include "alphabet/MatchBoards.h"
#include "tests/alphabet/LetterfenTest.h"

class BoardsTest : public LetterfenTest {
 protected:
  void SetUp() override {
    LetterfenTest::SetUp();
    alpha::RegisterLessons();
  }
  static fw::Canvas* CardOf(match::MatchBoard* b, const char* name) { return b->Control<fw::Canvas>(name); }
  static QString FaceOf(match::MatchBoard* b, const char* name) { return CardOf(b, name)->BackdropName(); }
  static QPoint Cell(match::MatchBoard* b, const char* name) {
    auto* c = CardOf(b, name);
    return {c->Left(), c->Top()};
  }
  void ClickCard(match::MatchBoard* b, const char* name) { Click(CardOf(b, name)); }
  // Turns the two cards and lets the pair leave the board.
  void MatchPair(match::MatchBoard* b, const char* first, const char* second) {
    ClickCard(b, first);
    ClickCard(b, second);
    Advance(1000);
  }
  // The sounds played from now on.
  void MarkSounds() { mark_ = int(Sounds().size()); }
  QStringList SoundsSinceMark() const { return Sounds().mid(mark_); }

 private:
  int mark_ = 0;
};
