#pragma once
// The question bank "SQDB7.rsd" as the quiz window reads it: one question a row (its text,
// the answer, three wrong answers, the hint and up to two pictures as base64 text). The
// statement is written here; the window keeps its connection and its messages.
#include <memory>

#include "framework/Database.h"

class QuestionBank {
 public:
  explicit QuestionBank(fw::Database& db) : db_(db) {}
  // The question of row key `key` with the columns MName, Answer, Wrong1, Wrong2, Wrong3,
  // Hint, Image1 and Image2; no row when there is none, null when it cannot be read.
  std::unique_ptr<fw::RecordSet> Question(int key);

 private:
  fw::Database& db_;
};
