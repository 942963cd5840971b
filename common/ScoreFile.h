#pragma once
// A program's own score file (created on first use): its preparation, its store and its
// reads, with each fault told once per window and locks waited out on the window's timer.
//
// A missing file is created with its table; a file that exists with no table (empty after a
// crash, or a bare copy) gets its table, in a transaction; a file that is not a database is
// told once and left as it is, and the window stays usable.
#include <functional>
#include <memory>

#include "common/LockRetry.h"
#include "framework/fw.h"

// Makes the score file at `path` ready: created when missing, its table created (in a
// transaction) when it has none. Returns the fault found, None when the file is ready.
// `created` tells whether a missing file could not be created.
fw::Database::Fault PrepareScoreFile(const QString& path, const QString& createTable,
                                     bool* notCreated = nullptr);

class ScoreFile {
 public:
  // `fileName` e.g. "SpellingScores.rsd", `label` its name in the open helper's messages
  // ("SpellingScores"), `createTable` the statement that makes its table `Scores`.
  ScoreFile(fw::Window* window, QString fileName, QString label, QString createTable);

  // At the window's opening: the file made ready; a fault is told (once).
  void Prepare();
  // Stores one row: tried again while the file is locked (on the window's timer), then
  // `after` runs. A failure is told with "Score not saved..." unless its fault was told
  // already. `tries` inserts are tried inside the one transaction of each attempt.
  void Store(std::unique_ptr<fw::Database>& slot, const QString& insert, const QVariantList& row,
             std::function<void()> after, int tries = 1);
  // Connects `slot` for a read; a fault is told once. Returns whether it is usable.
  bool Connect(std::unique_ptr<fw::Database>& slot);
  // The window is closing: a store still waiting is tried now.
  void Finish() { retry_.Finish(); }
  bool Pending() const { return retry_.Pending(); }

 private:
  void tell(const QString& sentence, fw::Database::Fault fault);
  QString fileName_, label_, createTable_;
  bool told_ = false;
  fw::Database::Fault storeFault_ = fw::Database::Fault::Other;  // of the store's last try
  LockRetry retry_;
};
