#include "QuestionBank.h"

#include <QString>

std::unique_ptr<fw::RecordSet> QuestionBank::Question(int key) {
  // The key is stored as decimal text.
  return db_.SQLSelect(
      "SELECT MName, Answer, Wrong1, Wrong2, Wrong3, Hint, Image1, Image2 FROM Basic "
      "WHERE MNumber = ?",
      {QString::number(key)});
}
