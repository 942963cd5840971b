#include "LockRetry.h"

LockRetry::LockRetry(fw::Window* window, const QString& timerName, int waitMs)
    : timer_(window->AddTimer(timerName, waitMs, [this] { step(); })) {}

bool LockRetry::Run(int attempts, Attempt attempt, Finished finished, bool againAtOnce) {
  if (pending_) return false;
  againAtOnce_ = againAtOnce;
  attempt_ = std::move(attempt);
  finished_ = std::move(finished);
  made_ = 0;
  attempts_ = attempts;
  pending_ = true;
  step();
  return true;
}

bool LockRetry::Pending() const { return pending_; }

LockRetry::Result LockRetry::Outcome(fw::Database& db, bool done) {
  if (done) return Result::Done;
  // Busy() tells of the statement that failed; the rollback must not hide it.
  const bool locked = db.Busy();
  db.Rollback();
  return locked ? Result::Locked : Result::Failed;
}

void LockRetry::step() {
  timer_->SetMode(fw::Timer::Off);
  if (!pending_) return;
  ++made_;
  Result r = attempt_(made_);
  while (againAtOnce_ && r == Result::Failed && made_ < attempts_) r = attempt_(++made_);
  if (r == Result::Locked && made_ < attempts_) {
    timer_->SetMode(fw::Timer::Single);
    return;
  }
  pending_ = false;
  // The callbacks may start a new run.
  Finished done = std::move(finished_);
  attempt_ = nullptr;
  if (done) done(r);
}

void LockRetry::Finish() {
  while (pending_) step();
}
