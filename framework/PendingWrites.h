#pragma once
// Writes that wait for another program's lock belong to the program, not to the window that
// asked for them. A score, a count or a setting is tried at once; while another program of
// the suite holds its file locked, it is tried again from a timer of the program's own, so no
// window waits for it and closing the window loses nothing: the write goes on after the
// window has gone, until it is stored (or fails for another reason than the lock).
//
// Quitting with a write still waiting (Application::Quit) says once that the program is
// still saving and waits for it, at most kQuitWaitMs; then it says which writes could not be
// made and where, and the program ends.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
    // Between two tries while the file is locked.
    int waitMs = 1000;
    // Tries in all that may fail for another reason than a lock (tried again at once when
    // `againAtOnce`, else the write ends).
    int tries = 1;
    bool againAtOnce = false;
    // Tries in all that may find the file locked; 0: as long as the program runs.
    int lockedTries = 0;
    // One try; learns its number (1 for the first). It must not use a window: it may run
    // after the window that started it has closed.
    std::function<Result(int attempt)> attempt;
    // Runs once with the outcome of the last try (not for a write given up at quitting).
    std::function<void(Result)> finished;
  };

  // Starts a write: its first try now (or, with `tryNow` false, from the timer at once after
  // the running handler). Returns its id (the write may be over already).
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

  // Called by Application::Quit: when a write is waiting, the program keeps running until it
  // is stored (or kQuitWaitMs have passed) and returns true; `quit` then ends the program.
  static bool DelayQuit(std::function<void()> quit);
  static constexpr int kQuitWaitMs = 10000;

  // Forgets every write without trying it again (a test's reset, the application's end).
  static void Clear();
};

}  // namespace fw
