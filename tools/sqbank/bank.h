#pragma once
// The question bank of the measurement and geometry quizzes: eighteen quizzes of ten
// questions, each question in two versions (row keys offset + 2n - 1 and offset + 2n).
#include <QString>
#include <vector>

#include "draw.h"

namespace sqbank {

struct Question {
  QString text, answer, wrong1, wrong2, wrong3, hint;
  Drawing picture;
};

struct QuizBank {
  QString name;
  int offset;
  QColor tone;
  std::vector<Question> rows;  // 20 rows in key order
};

// The quizzes in key order, written by tools/contentgen from data/sumquest.
std::vector<QuizBank> Bank();

}  // namespace sqbank
