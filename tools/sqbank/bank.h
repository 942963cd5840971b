#pragma once
// The question bank of the measurement and geometry quizzes: eighteen quizzes of ten
// questions, each question in two versions (row keys offset + 2n - 1 and offset + 2n).
#include <QString>
#include <vector>

#include "draw.h"
#include "hintcheck.h"

namespace sqbank {

struct Question {
  QString text, answer, wrong1, wrong2, wrong3, hint;
  Drawing picture;
  QString where;  // the row's file and line in data/sumquest, for the messages
};

struct QuizBank {
  QString name;
  int offset;
  QColor tone;
  std::vector<Question> rows;  // 20 rows in key order
};

// The quizzes in key order, written by tools/contentgen from data/sumquest.
std::vector<QuizBank> Bank();
// The qualities a hint may name, and the options that carry them (data/sumquest/qualities.tsv).
std::vector<Quality> Qualities();

}  // namespace sqbank
