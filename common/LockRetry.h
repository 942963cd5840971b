#pragma once
// A window's side of the program's pending writes (framework/PendingWrites.h). A write that
// must not be lost (a score, a count, a setting) is tried at once; while another program
// holds its file locked, the program tries it again from its own timer, so that the window
// keeps painting, its other timers and sounds go on and its buttons answer in between, and so
// that leaving the window neither loses the write nor waits for it. Each try waits only the
// database's short busy timeout.
#include <functional>

#include "framework/fw.h"

class LockRetry {
 public:
  using Result = fw::PendingWrites::Result;
  using Write = fw::PendingWrites::Write;

  explicit LockRetry(fw::Window* window);

  // Starts `write` as the program's. Once it is over, its own `finished` runs (whether the
  // window is open or not), then `done`, only while the window is still open.
  // While this window's last write still waits, does nothing and returns false: the window
  // answers clicks and keys during the wait, and a second press of the button that started
  // the write must neither write twice nor start the wait over.
  // With `tryNow` false the first try comes from the program's timer (a window that closes).
  bool Run(Write write, std::function<void(Result)> done = {}, bool tryNow = true);
  bool Pending() const;
  // The outcome of one try of a write on `db` (see fw::PendingWrites::Outcome).
  static Result Outcome(fw::Database& db, bool done) { return fw::PendingWrites::Outcome(db, done); }

 private:
  fw::WindowGuard window_;
  fw::PendingWrites::Id id_ = 0;
};

// What a pending write stores, as the program names it when it is asked to quit before the
// write could be made.
namespace pending {
QString ScoreOf(const QString& student, int points);
QString RunCount(const QString& program);
QString SchoolDetails();
QString WindowSize();
}  // namespace pending
