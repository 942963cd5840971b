#include "PendingWrites.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <list>
#include <memory>

#include "Backends.h"
#include "Clock.h"
#include "Database.h"
#include "System.h"

namespace fw {
namespace {

// What a person is told when the program is asked to quit with writes still waiting.
QString StillSavingText(const std::vector<PendingWrites::Waiting>& waiting) {
  QStringList what;
  for (const auto& w : waiting) what << w.what;
  return "Still saving " + what.join(", ") +
         "...\n\nAnother program of the suite is using the file. This program closes as soon "
         "as it is saved.";
}
QString NotSavedText(const std::vector<PendingWrites::Waiting>& waiting) {
  QStringList lines;
  for (const auto& w : waiting) {
    const QFileInfo file(w.file);
    QString what = w.what;
    if (!what.isEmpty()) what[0] = what[0].toUpper();
    lines << what + " could not be saved in " + file.fileName() + " (in " +
                 QDir::toNativeSeparators(file.absolutePath()) + ").";
  }
  return lines.join('\n') +
         "\n\nAnother program of the suite kept the file busy. Close the other programs of the "
         "suite before quitting this one.";
}

struct Entry {
  PendingWrites::Id id = 0;
  PendingWrites::Write write;
  int made = 0, failed = 0, locked = 0;
  qint64 due = 0;
};

struct State {
  std::list<Entry> writes;
  PendingWrites::Id nextId = 1;
  // The program's own timer: it fires at the earliest due try. It belongs to no window.
  std::unique_ptr<Timer> timer;
  // Quitting, waiting for the writes.
  bool quitting = false;
  std::function<void()> quit;
  std::function<void()> closeNotice;
  std::unique_ptr<Timer> deadline;
};
State& st() {
  static State s;
  return s;
}

void schedule();
void endQuit();

Entry* find(PendingWrites::Id id) {
  for (Entry& e : st().writes)
    if (e.id == id) return &e;
  return nullptr;
}

// One try of the write (and its immediate tries again after a failure). Returns true when
// the write is over, with its outcome in *out.
bool tryOnce(Entry& e, PendingWrites::Result* out) {
  using R = PendingWrites::Result;
  const PendingWrites::Write& w = e.write;
  R r = w.attempt(++e.made);
  for (;;) {
    if (r == R::Done) break;
    if (r == R::Failed) {
      ++e.failed;
      if (w.againAtOnce && e.failed < w.tries) {
        r = w.attempt(++e.made);
        continue;
      }
      break;
    }
    ++e.locked;
    if (w.lockedTries > 0 && e.locked >= w.lockedTries) break;
    e.due = Clock::NowMs() + std::max(1, w.waitMs);
    return false;
  }
  *out = r;
  return true;
}

// Tries the write of this id now; a write that is over leaves the list and its `finished`
// runs (which may start other writes).
void step(PendingWrites::Id id) {
  Entry* e = find(id);
  if (!e) return;
  PendingWrites::Result r;
  if (!tryOnce(*e, &r)) return;
  auto& writes = st().writes;
  auto it = std::find_if(writes.begin(), writes.end(), [id](const Entry& x) { return x.id == id; });
  std::function<void(PendingWrites::Result)> finished = std::move(it->write.finished);
  writes.erase(it);
  if (finished) finished(r);
}

void fire() {
  const qint64 now = Clock::NowMs();
  std::vector<PendingWrites::Id> due;
  for (const Entry& e : st().writes)
    if (e.due <= now) due.push_back(e.id);
  for (PendingWrites::Id id : due) step(id);
  schedule();
  if (st().quitting && st().writes.empty()) endQuit();
}

void schedule() {
  State& s = st();
  if (s.writes.empty()) {
    if (s.timer) s.timer->SetMode(Timer::Off);
    return;
  }
  if (!s.timer) s.timer = std::make_unique<Timer>(nullptr, "PendingWritesTimer", 1000, [] { fire(); });
  qint64 next = s.writes.front().due;
  for (const Entry& e : s.writes) next = std::min(next, e.due);
  s.timer->SetMode(Timer::Off);
  s.timer->SetPeriod(static_cast<int>(std::clamp<qint64>(next - Clock::NowMs(), 1, 3600000)));
  s.timer->SetMode(Timer::Single);
}

void stopQuitting() {
  State& s = st();
  s.quitting = false;
  if (s.deadline) s.deadline->SetMode(Timer::Off);
  if (s.closeNotice) {
    const auto close = std::move(s.closeNotice);
    s.closeNotice = nullptr;
    close();
  }
}

void endQuit() {
  const auto quit = std::move(st().quit);
  st().quit = nullptr;
  stopQuitting();
  if (quit) quit();
}

// The wait at quitting is over with writes still waiting: they are given up and told.
void giveUp() {
  const auto waiting = PendingWrites::StillWaiting();
  const auto quit = std::move(st().quit);
  st().quit = nullptr;
  stopQuitting();
  st().writes.clear();
  schedule();
  MsgBox(NotSavedText(waiting));
  if (quit) quit();
}

}  // namespace

PendingWrites::Id PendingWrites::Start(Write write, bool tryNow) {
  State& s = st();
  const Id id = s.nextId++;
  Entry e;
  e.id = id;
  e.write = std::move(write);
  e.due = Clock::NowMs();
  s.writes.push_back(std::move(e));
  if (tryNow) step(id);
  schedule();
  return id;
}

bool PendingWrites::Pending(Id id) { return find(id) != nullptr; }

bool PendingWrites::Any() { return !st().writes.empty(); }

std::vector<PendingWrites::Waiting> PendingWrites::StillWaiting() {
  std::vector<Waiting> out;
  for (const Entry& e : st().writes) out.push_back({e.write.what, e.write.file});
  return out;
}

PendingWrites::Result PendingWrites::Outcome(Database& db, bool done) {
  if (done) return Result::Done;
  // Busy() tells of the statement that failed; the rollback must not hide it.
  const bool locked = db.Busy();
  db.Rollback();
  return locked ? Result::Locked : Result::Failed;
}

bool PendingWrites::DelayQuit(std::function<void()> quit) {
  State& s = st();
  if (s.writes.empty()) return false;
  // Asked again while waiting: the wait goes on, told once.
  if (s.quitting) return true;
  // A lock that has just cleared lets the program end at once, without a word.
  std::vector<Id> ids;
  for (const Entry& e : s.writes) ids.push_back(e.id);
  for (Id id : ids) step(id);
  schedule();
  if (s.writes.empty()) return false;
  s.quitting = true;
  s.quit = std::move(quit);
  if (!s.deadline) s.deadline = std::make_unique<Timer>(nullptr, "QuitWaitTimer", kQuitWaitMs, [] { giveUp(); });
  s.deadline->SetMode(Timer::Single);
  const auto& notice = Installed().notice;
  if (notice) s.closeNotice = notice(StillSavingText(StillWaiting()));
  return true;
}

void PendingWrites::Clear() {
  State& s = st();
  s.writes.clear();
  s.quitting = false;
  s.quit = nullptr;
  s.closeNotice = nullptr;
  s.timer.reset();
  s.deadline.reset();
}

}  // namespace fw
