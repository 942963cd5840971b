#include "LockRetry.h"

LockRetry::LockRetry(fw::Window* window, const QString& timerName, int waitMs)
    : timer_(window->AddTimer(timerName, waitMs, [this] { step(); })) {}

void LockRetry::Run(int attempts, Attempt attempt, Finished finished, bool againAtOnce) {
  againAtOnce_ = againAtOnce;
  attempt_ = std::move(attempt);
  finished_ = std::move(finished);
  made_ = 0;
  attempts_ = attempts;
  pending_ = true;
  step();
}

bool LockRetry::Pending() const { return pending_; }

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
