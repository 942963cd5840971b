#pragma once
// Writes that must not be lost (a score, a count, a setting) belong to the program, not to the
// window that asked for them, and no window waits for another program's lock to make them.
//
// A write is tried at once on the window's thread, where a statement never waits for a lock
// (Database: no busy wait there). Made or failed, it is over. Finding the file locked by
// another program of the suite, it is handed to the program's writer: a thread of its own
// whose connections wait for the lock (Database::kWriterBusyTimeoutMs a statement, tried again
// and again) as long as the program runs, so that a file that is free now and then lets every
// write in, while the window keeps painting and answering. Closing the window loses nothing:
// the write goes on after it has gone. Its outcome comes back to the window's thread.
//
// On a virtual clock (tests) there is no writer thread: a locked write is tried again from a
// timer of the program's own every `waitMs`, on the window's thread, so tests stay
// deterministic and pay no real waits.
//
// Quitting with a write still waiting (Application::Quit) says once that the program is
// still saving and waits for it, at most kQuitWaitMs; then it says which writes could not be
// made and where, and the program ends.
//
// A window holds its writes through a Handle: a second press of the button that started a
// write does nothing while that write still waits, and what follows the write in the window
// runs only while the window is open.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "Window.h"

namespace fw {

class Database;

class PendingWrites {
 public:
  enum class Result { Done, Locked, Failed };
  using Id = quint64;

  struct Write {
    // What is stored and where, as a person reads it at quitting: "the score of Ann (80
    // points)" and the file's path.
    QString what;
    QString file;
    // Between two tries while the file is locked, on a virtual clock.
    int waitMs = 1000;
    // Tries in all that may fail for another reason than a lock (tried again at once when
    // `againAtOnce`, else the write ends).
    int tries = 1;
    bool againAtOnce = false;
    // How long the write may wait for the lock in all; 0: as long as the program runs.
    int lockWaitMs = 0;
    // One try; learns its number (1 for the first). It runs on the window's thread or on the
    // writer's, so it uses only what it has captured and connections it opens itself: no
    // window, no module state, no sound (see OnWindowThread), and it must not wait for a
    // lock itself beyond its statements' own wait.
    std::function<Result(int attempt)> attempt;
    // Runs on the window's thread once with the outcome of the last try (not for a write given
    // up at quitting).
    std::function<void(Result)> finished;
  };

  // Starts a write: its first try now (or, with `tryNow` false, at once after the running
  // handler, not on the window's thread where there is a writer). Returns its id (the write
  // may be over already).
  static Id Start(Write write, bool tryNow = true);
  static bool Pending(Id id);
  // Whether any write is still waiting.
  static bool Any();
  // The writes still waiting, each as "what" and its file.
  struct Waiting {
    QString what;
    QString file;
  };
  static std::vector<Waiting> StillWaiting();

  // The outcome of one try of a write on `db`: Done when `done`; else, rolled back, Locked
  // when another program held the file, Failed otherwise.
  static Result Outcome(Database& db, bool done);

  // Runs `what` on the window's thread: now when called there, else soon after (an attempt
  // that wants a sound played).
  static void OnWindowThread(std::function<void()> what);

  // Called by Application::Quit: when a write is waiting, the program keeps running until it
  // is stored (or kQuitWaitMs have passed) and returns true; `quit` then ends the program.
  static bool DelayQuit(std::function<void()> quit);
  static constexpr int kQuitWaitMs = 10000;

  // Forgets every write without trying it again, the writer's current try ended first (a
  // test's reset, the application's end).
  static void Clear();

  // A window's side of its writes.
  class Handle {
   public:
    explicit Handle(Window* window) : window_(window) {}
    // Starts `write` as the program's. Once it is over, its own `finished` runs (whether the
    // window is open or not), then `done`, only while the window is still open.
    // While this handle's last write still waits, does nothing and returns false: the window
    // answers clicks and keys during the wait, and a second press of the button that started
    // the write must neither write twice nor start the wait over.
    // With `tryNow` false the first try is not made on the window's thread (a window that
    // closes).
    bool Run(Write write, std::function<void(Result)> done = {}, bool tryNow = true);
    bool Pending() const { return id_ != 0 && PendingWrites::Pending(id_); }

   private:
    WindowGuard window_;
    Id id_ = 0;
  };
};

}  // namespace fw
