#pragma once
// A program's own score file (created on first use): its preparation, its store and its
// reads, with each fault told once per window and locks waited out by the program (a store
// goes on after its window has closed, until it is stored).
//
// A missing file is created with its table; a file that exists with no table (empty after a
// crash, or a bare copy) gets its table, in a transaction; a file that is not a database is
// told once and left as it is, and the window stays usable.
//
// Every statement the programs run on a score file is written here: the windows hand over
// rows and ask for lists.
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "framework/fw.h"

// What a pending write stores, as the program names it when it is asked to quit before the
// write could be made.
namespace pending {
QString ScoreOf(const QString& student, int points);
QString RunCount(const QString& program);
}  // namespace pending

// Makes the score file at `path` ready: created when missing, its table created (in a
// transaction) when it has none. Returns the fault found, None when the file is ready.
// `created` tells whether a missing file could not be created.
fw::Database::Fault PrepareScoreFile(const QString& path, bool* notCreated = nullptr);

// One row of a score file as a window stores it.
struct ScoreRow {
  QString student;
  int score = 0;
  QString date;  // fw::Date::SQLDateTime
  QString gradeLevel;
  QString module;
};

class ScoreFile {
 public:
  // `fileName` e.g. "SpellingScores.rsd", `label` its name in the open helper's messages
  // ("SpellingScores").
  ScoreFile(fw::Window* window, QString fileName, QString label);

  // At the window's opening: the file made ready; a fault is told (once).
  void Prepare();
  // Stores one row, on a connection of its own: while the file is locked it is tried again
  // by the program (after the window has closed as well) until it is stored; then `after`
  // runs, while the window is open. A failure is told with "Score not saved..." unless its
  // fault was told already. `tries` inserts are tried inside the one transaction of each
  // attempt. `what` names the score (pending::ScoreOf) should the program quit before.
  void Store(const QString& what, const ScoreRow& row, std::function<void()> after, int tries = 1);
  // Connects `slot` for a read; a fault is told once. Returns whether it is usable.
  bool Connect(std::unique_ptr<fw::Database>& slot);
  bool Pending() const { return retry_.Pending(); }

  // ---- Reads of a score file connected by Connect.
  // Every row of `student` (names compared without regard to case), by name downwards, then
  // best first; each as its stored texts: name, score, date, grade, module. Empty when the
  // file cannot be read.
  static std::vector<QStringList> RowsOf(fw::Database& db, const QString& student);
  // The indexes that hold the lists' rows in their orders, made on first need (nothing
  // after); a file without the table gets none.
  static void AddListIndexes(fw::Database& db);
  // How many rows of every student the module has; -1 when the file cannot be read.
  static int CountRows(fw::Database& db, const QString& module);
  // The lists read a page at a time. Cells: name, score, grade, a spacer and the long date.
  // The student's rows of the module (any case of the letters), by name downwards, best first.
  static fw::ListQuery StudentList(fw::Database& db, const QString& module, const QString& student);
  // Every row of the module, by name, best first; the spacer is `spacer`.
  static fw::ListQuery ModuleList(fw::Database& db, const QString& module, const QString& spacer);

 private:
  void tell(const QString& sentence, fw::Database::Fault fault);
  QString fileName_, label_;
  // Shared with a store that outlives the window, which tells its fault the same way.
  std::shared_ptr<bool> told_ = std::make_shared<bool>(false);
  fw::PendingWrites::Handle retry_;
};
