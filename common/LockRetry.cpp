/*
 * Wraps a write's own callback so that the window hears of the result only while open, and keeps
 * the write's id to refuse a second one meanwhile.
 */
#include "LockRetry.h"

LockRetry::LockRetry(fw::Window* window) : window_(window) {}

bool LockRetry::Run(Write write, std::function<void(Result)> done, bool tryNow) {
  if (Pending()) return false;
  auto finished = std::move(write.finished);
  // Holds the window guard and both callbacks by value, not this object, which may be gone when
  // the write ends.
  write.finished = [window = window_, finished = std::move(finished),
                    done = std::move(done)](Result r) {
    if (finished) finished(r);
    if (done && window.Open()) done(r);
  };
  id_ = fw::PendingWrites::Start(std::move(write), tryNow);
  return true;
}

bool LockRetry::Pending() const { return id_ != 0 && fw::PendingWrites::Pending(id_); }

namespace pending {

QString ScoreOf(const QString& student, int points) {
  // One point gives "1 point", zero gives "0 points".
  const QString score = QString::number(points) + (points == 1 ? " point" : " points");
  return student.isEmpty() ? "the score of " + score : "the score of " + student + " (" + score + ")";
}

QString RunCount(const QString& program) { return "the count of " + program + "'s runs"; }

QString SchoolDetails() { return "the school details of the certificate"; }

QString WindowSize() { return "the window size"; }

}  // namespace pending
