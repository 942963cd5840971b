#include "PendingWrites.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Backends.h"
#include "Clock.h"
#include "Database.h"
#include "System.h"

namespace fw {
namespace {

using Result = PendingWrites::Result;
using Id = PendingWrites::Id;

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

bool onWindowThread() {
  const QCoreApplication* app = QCoreApplication::instance();
  return !app || QThread::currentThread() == app->thread();
}

// ---- The writer: a thread that waits for the locks -------------------------------------------
//
// It holds its own copy of each write's tries; the window's thread keeps the write's entry
// (what it stores, its `finished`) until the outcome comes back. The writes take turns, one
// try each, so that a file held for good does not keep the writes of another file waiting.
class Writer {
 public:
  struct Job {
    Id id = 0;
    std::function<Result(int)> attempt;
    int made = 0, failed = 0, tries = 1;
    bool againAtOnce = false;
    // When the write gives up waiting for the lock; none: as long as the program runs.
    std::optional<std::chrono::steady_clock::time_point> giveUpAt;
  };
  struct Outcome {
    Id id = 0;
    Result result = Result::Failed;
  };

  ~Writer() { Stop(); }

  void Add(Job job) {
    {
      std::lock_guard<std::mutex> g(m_);
      if (!thread_.joinable()) {
        stop_ = false;
        thread_ = std::thread([this] { run(); });
      }
      jobs_.push_back(std::move(job));
    }
    cv_.notify_all();
  }

  // Ends the try under way (after at most one statement's wait) and the thread; the writes not
  // over stay untried.
  void Stop() {
    {
      std::lock_guard<std::mutex> g(m_);
      stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> g(m_);
    jobs_.clear();
  }

  // The outcomes that have come since the last call.
  std::vector<Outcome> TakeOutcomes() {
    std::lock_guard<std::mutex> g(m_);
    std::vector<Outcome> out;
    out.swap(outcomes_);
    return out;
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lk(m_);
    for (;;) {
      cv_.wait(lk, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lk.unlock();
      const auto started = std::chrono::steady_clock::now();
      std::optional<Result> over = tryOnce(job);
      lk.lock();
      if (over) {
        outcomes_.push_back({job.id, *over});
        // The window's thread takes the outcome from its event loop.
        QCoreApplication* app = QCoreApplication::instance();
        if (app)
          QMetaObject::invokeMethod(
              app, [] { PendingWritesArrived(); }, Qt::QueuedConnection);
        continue;
      }
      jobs_.push_back(std::move(job));
      // A lock the engine reported without waiting for it (it does so where waiting could not
      // help) is not tried again at once.
      if (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(50))
        cv_.wait_for(lk, std::chrono::milliseconds(50), [this] { return stop_; });
    }
  }

  // One try (and its tries again at once after a failure); the outcome once the write is
  // over.
  static std::optional<Result> tryOnce(Job& job) {
    Result r = job.attempt(++job.made);
    while (r == Result::Failed && job.againAtOnce && ++job.failed < job.tries) r = job.attempt(++job.made);
    if (r != Result::Locked) return r;
    if (job.giveUpAt && std::chrono::steady_clock::now() >= *job.giveUpAt) return r;
    return std::nullopt;
  }

  static void PendingWritesArrived();

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  std::vector<Outcome> outcomes_;
  bool stop_ = false;
  std::thread thread_;
};

// ---- The window's thread's side ---------------------------------------------------------------

struct Entry {
  Id id = 0;
  PendingWrites::Write write;
  int made = 0, failed = 0;
  qint64 started = 0, due = 0;
  bool withWriter = false;  // handed to the writer thread
};

struct State {
  std::list<Entry> writes;
  Id nextId = 1;
  // The program's own timer: on a virtual clock it fires at the earliest due try; with a
  // writer, it makes the first tries of writes that are not tried on the window's thread.
  std::unique_ptr<Timer> timer;
  // Quitting, waiting for the writes.
  bool quitting = false;
  std::function<void()> quit;
  std::function<void()> closeNotice;
  std::unique_ptr<Timer> deadline;
  Writer writer;
};
State& st() {
  static State s;
  return s;
}

// A thread waits for locks on the real clock; a virtual clock's tries are the program's timer.
bool withWriter() { return !Installed().scheduler; }

void schedule();
void endQuit();
void finish(Id id, Result r);

Entry* find(Id id) {
  for (Entry& e : st().writes)
    if (e.id == id) return &e;
  return nullptr;
}

void handToWriter(Entry& e) {
  e.withWriter = true;
  Writer::Job job;
  job.id = e.id;
  job.attempt = e.write.attempt;
  job.made = e.made;
  job.failed = e.failed;
  job.tries = e.write.tries;
  job.againAtOnce = e.write.againAtOnce;
  if (e.write.lockWaitMs > 0) {
    const qint64 left = std::max<qint64>(0, e.started + e.write.lockWaitMs - Clock::NowMs());
    job.giveUpAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(left);
  }
  st().writer.Add(std::move(job));
}

// One try of the write on the window's thread (and its tries again at once after a failure).
// Returns true when the write is over, with its outcome in *out.
bool tryOnce(Entry& e, Result* out) {
  const PendingWrites::Write& w = e.write;
  Result r = w.attempt(++e.made);
  while (r == Result::Failed && w.againAtOnce && ++e.failed < w.tries) r = w.attempt(++e.made);
  if (r == Result::Locked) {
    const qint64 now = Clock::NowMs();
    if (w.lockWaitMs <= 0 || now - e.started < w.lockWaitMs) {
      e.due = now + std::max(1, w.waitMs);
      return false;
    }
  }
  *out = r;
  return true;
}

// Tries the write of this id now; a write that is over leaves the list and its `finished`
// runs (which may start other writes). A locked one goes to the writer where there is one.
void step(Id id) {
  Entry* e = find(id);
  if (!e || e->withWriter) return;
  Result r;
  if (tryOnce(*e, &r)) {
    finish(id, r);
    return;
  }
  if (withWriter()) handToWriter(*e);
}

void finish(Id id, Result r) {
  auto& writes = st().writes;
  auto it = std::find_if(writes.begin(), writes.end(), [id](const Entry& x) { return x.id == id; });
  if (it == writes.end()) return;
  std::function<void(Result)> finished = std::move(it->write.finished);
  writes.erase(it);
  if (finished) finished(r);
}

void afterward() {
  schedule();
  if (st().quitting && st().writes.empty()) endQuit();
}

void fire() {
  const qint64 now = Clock::NowMs();
  std::vector<Id> due;
  for (const Entry& e : st().writes)
    if (!e.withWriter && e.due <= now) due.push_back(e.id);
  for (Id id : due) {
    Entry* e = find(id);
    if (!e) continue;
    // With a writer, a write not tried on the window's thread goes to it untried.
    if (withWriter()) handToWriter(*e);
    else step(id);
  }
  afterward();
}

void schedule() {
  State& s = st();
  bool any = false;
  qint64 next = 0;
  for (const Entry& e : s.writes) {
    if (e.withWriter) continue;
    next = any ? std::min(next, e.due) : e.due;
    any = true;
  }
  if (!any) {
    if (s.timer) s.timer->SetMode(Timer::Off);
    return;
  }
  if (!s.timer) s.timer = std::make_unique<Timer>(nullptr, "PendingWritesTimer", 1000, [] { fire(); });
  s.timer->SetMode(Timer::Off);
  s.timer->SetPeriod(static_cast<int>(std::clamp<qint64>(next - Clock::NowMs(), 1, 3600000)));
  s.timer->SetMode(Timer::Single);
}

// The writer's outcomes, each finished on the window's thread.
void takeOutcomes() {
  for (const Writer::Outcome& o : st().writer.TakeOutcomes()) finish(o.id, o.result);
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

// The wait at quitting is over with writes still waiting: they are given up and told. A write
// the writer made meanwhile is not among them.
void giveUp() {
  st().writer.Stop();
  takeOutcomes();
  const auto waiting = PendingWrites::StillWaiting();
  const auto quit = std::move(st().quit);
  st().quit = nullptr;
  stopQuitting();
  st().writes.clear();
  schedule();
  if (!waiting.empty()) MsgBox(NotSavedText(waiting));
  if (quit) quit();
}

}  // namespace

void Writer::PendingWritesArrived() {
  takeOutcomes();
  afterward();
}

PendingWrites::Id PendingWrites::Start(Write write, bool tryNow) {
  State& s = st();
  const Id id = s.nextId++;
  Entry e;
  e.id = id;
  e.write = std::move(write);
  e.started = e.due = Clock::NowMs();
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

void PendingWrites::OnWindowThread(std::function<void()> what) {
  if (onWindowThread()) {
    what();
    return;
  }
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, std::move(what), Qt::QueuedConnection);
}

bool PendingWrites::DelayQuit(std::function<void()> quit) {
  State& s = st();
  takeOutcomes();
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
  if (!s.deadline)
    s.deadline = std::make_unique<Timer>(nullptr, "QuitWaitTimer", kQuitWaitMs, [] { giveUp(); });
  s.deadline->SetMode(Timer::Single);
  const auto& notice = Installed().notice;
  if (notice) s.closeNotice = notice(StillSavingText(StillWaiting()));
  return true;
}

void PendingWrites::Clear() {
  State& s = st();
  s.writer.Stop();
  s.writer.TakeOutcomes();
  s.writes.clear();
  s.quitting = false;
  s.quit = nullptr;
  s.closeNotice = nullptr;
  s.timer.reset();
  s.deadline.reset();
}

bool PendingWrites::Handle::Run(Write write, std::function<void(Result)> done, bool tryNow) {
  if (Pending()) return false;
  auto finished = std::move(write.finished);
  write.finished = [window = window_, finished = std::move(finished), done = std::move(done)](Result r) {
    if (finished) finished(r);
    if (done && window.Open()) done(r);
  };
  id_ = PendingWrites::Start(std::move(write), tryNow);
  return true;
}

}  // namespace fw
