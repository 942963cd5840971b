#pragma once
// SQ1: the module of the measurement and geometry quiz program. It holds every value that
// crosses the program's windows (the student, the chosen quiz, the counters and score of the
// running quiz, the loaded question texts, the fields of the score row) and the program's one
// database connection with the operations that point it at the program's database files.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "common/ProgramDatabase.h"
#include "framework/Database.h"
#include "framework/System.h"

struct SQ1State {
  // Highest index of the question arrays: row keys run from 1 to 360, and the arrays keep
  // room up to 600.
  static constexpr int kLastIndex = 600;

  QString StudentName;
  int StudentScore = 0;
  int GoodGuesses = 0;
  int QNTotal = 0;
  int QN = 0;
  int PN = 0;
  int MixRandom = 0;
  int GuessStatus = 1;
  int ClickStatus = 0;
  std::vector<QString> QQ = std::vector<QString>(kLastIndex + 1);
  std::vector<QString> H = std::vector<QString>(kLastIndex + 1);
  std::vector<QString> A1 = std::vector<QString>(kLastIndex + 1);
  std::vector<QString> A2 = std::vector<QString>(kLastIndex + 1);
  std::vector<QString> A3 = std::vector<QString>(kLastIndex + 1);
  std::vector<QString> A4 = std::vector<QString>(kLastIndex + 1);
  QString CurrentModule;
  QString ModDescription;
  QString VersionNumber = "9.05 f18";
  int ScreenStatus = 2;
  ProgramDatabase db;  // the program's one database object
  std::unique_ptr<fw::RecordSet> rs;
  std::optional<fw::Date> d;
  int SelectedStatus = 0;

  // Each makes a new connection the current one in `db`, releasing the one held before, and
  // returns whether it is connected. A missing suite database is reported and never created
  // by opening it.
  // The question database is only named when it exists; a failed connection is reported
  // unless `quiet` (a window that already reported it once does not repeat the message for
  // every question).
  bool OpenSQDB7(bool quiet = false);
  bool OpenOVDB7();
};

inline SQ1State SQ1;

namespace sumquest {
inline constexpr int kRowsPerQuiz = 20;
inline constexpr int kLastKey = 360;
// Row offset of a quiz name (compared without regard to case); -1 for none of them.
int RowOffset(const QString& quizName);
}  // namespace sumquest
