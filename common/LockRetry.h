#pragma once
// Waiting for another program's lock without freezing the window. A write that must not be
// lost (a score) is tried at once; while the file is locked by another program, it is tried
// again from a timer of the window, so that the window keeps painting, its other timers and
// sounds go on, and its buttons answer in between. Each try waits only the database's short
// busy timeout.
#include <functional>

#include "framework/fw.h"

class LockRetry {
 public:
  enum class Result { Done, Locked, Failed };
  // An attempt learns its number (1 for the first).
  using Attempt = std::function<Result(int attempt)>;
  using Finished = std::function<void(Result)>;

  // `waitMs` between two tries; the timer belongs to `window` and is named `timerName`.
  LockRetry(fw::Window* window, const QString& timerName, int waitMs);

  // Tries now, `attempts` times in all until one returns Done: after an attempt that found
  // the file locked, the next one comes waitMs later from the timer; after one that failed
  // for another reason, at once when `againAtOnce`, else no more. `finished` runs once, with
  // the outcome of the last attempt.
  // While a run still waits, another Run does nothing and returns false: the window answers
  // clicks and keys during the wait, and a second press of the button that started the write
  // must neither write twice nor start the wait over.
  bool Run(int attempts, Attempt attempt, Finished finished, bool againAtOnce = true);
  bool Pending() const;
  // The outcome of one try of a write on `db`: Done when `done`; else, rolled back, Locked
  // when another program held the file, Failed otherwise.
  static Result Outcome(fw::Database& db, bool done);
  // The window is closing: the retries still due are tried now, one after the other.
  void Finish();

 private:
  void step();
  fw::Timer* timer_;
  Attempt attempt_;
  Finished finished_;
  int made_ = 0;
  int attempts_ = 0;
  bool pending_ = false;
  bool againAtOnce_ = true;
};
