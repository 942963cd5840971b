// Another process holds the suite database OVDB7.rsd locked 0.9 s of every 1.2 s (the sqlite3
// program, in an exclusive transaction), while eight Numbrook processes on one X server, each
// at its menu, each run a race, leave it for its score window and quit: the run that each score
// window counts (a write the program keeps, as it keeps a score) is stored while the lock
// comes and goes, each program ends without a message, and the windows answer the window
// manager's ping while the lock lasts (the delays are printed: they are read from outside, not
// held to a bound here). A race left at once scores 0, and a score of 0 makes no row: the
// count is the write every score window makes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tests/xserver/XServer.h"

using xserver::Program;
using xserver::XServer;

namespace {

constexpr int kPrograms = 8;
// Names typed one letter a key.
const char* const kNames[kPrograms] = {"Ann", "Bea", "Cal", "Dot", "Eve", "Fay", "Gus", "Hal"};

// The other process: sqlite3 reading its statements from a shell loop, so that each lock lasts
// as long as the loop sleeps between BEGIN and COMMIT.
class LockCycle {
 public:
  explicit LockCycle(const std::string& db) {
    const std::string loop =
        "(echo '.timeout 10000'; while :; do echo 'BEGIN EXCLUSIVE;'; sleep 0.9; echo 'COMMIT;'; "
        "sleep 0.3; done) | exec sqlite3 '" +
        db + "'";
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      execl("/bin/sh", "sh", "-c", loop.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid_ > 0) setpgid(pid_, pid_);
  }
  ~LockCycle() { Stop(); }
  bool Running() const { return pid_ > 0; }
  void Stop() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
};

// One number from the database (through sqlite3, which waits out the lock); -1 on failure.
int Count(const std::string& db, const std::string& sql) {
  const std::string cmd = "sqlite3 -cmd '.timeout 10000' '" + db + "' \"" + sql + "\" 2>&1";
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return -1;
  char line[256] = {0};
  const bool read = fgets(line, sizeof line, f) != nullptr;
  pclose(f);
  return read ? std::atoi(line) : -1;
}

std::string Titles(XServer& x, const Program& p) {
  std::string out;
  for (const auto& t : x.VisibleTitles(&p)) out += "[" + t + "] ";
  return out;
}

// Waits for the program's window, gives it the keyboard and acts.
bool At(XServer& x, Program& p, const std::string& title,
        const std::function<void(const xserver::Window&)>& then) {
  const auto w = x.WaitForWindow(title, 60, &p);
  if (!w) return false;
  x.Focus(*w);
  XServer::Sleep(0.8);  // the window's opening steps have run
  then(*w);
  return true;
}

// From the launcher to Numbrook's menu, as a child goes.
bool ToMenu(XServer& x, Program& p, const std::string& name) {
  return At(x, p, std::string("Orvanta version ") + SUITE_VERSION_TEXT,
            [&](const auto& w) { x.Click(w, 100, 455); }) &&  // the arithmetic tile
         At(x, p, "Numbrook", [&](auto&) { x.Tap("space"); }) &&
         At(x, p, "Type in your name and click 'Enter'",
            [&](auto&) {
              x.Type(name);
              x.Tap("Return");
            }) &&
         At(x, p, "Numbrook ", [&](auto&) { XServer::Sleep(2.5); });  // the menu's reveal
}

// From the menu to the addition race's score window: the race left at once with Escape (a
// race of 0 points is stored as well).
bool ToScoreWindow(XServer& x, Program& p) {
  return At(x, p, "Numbrook ", [&](auto&) { x.Tap("a"); }) &&
         At(x, p, "Addition", [&](auto&) { x.Tap("Escape"); }) &&
         x.WaitForWindow("Numbrook Scores", 60, &p).has_value();
}

}  // namespace

TEST(OnAndOffLock, EveryScoreWindowsRunCountIsStoredAndNoWindowWaits) {
  XServer x({.windowManager = true});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  const std::string db = x.Folder() + "/OVDB7.rsd";
  const std::string runsSql = "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1";
  const int runsBefore = Count(db, runsSql);
  ASSERT_GE(runsBefore, 0);

  std::vector<Program*> programs;
  for (int i = 0; i < kPrograms; ++i) {
    Program& p = x.Start("Numbrook");
    programs.push_back(&p);
    ASSERT_TRUE(ToMenu(x, p, kNames[i])) << kNames[i] << ": " << Titles(x, p) << "\n" << p.Output();
  }
  // The other program holds the file from here on, on and off, while each child races, sees
  // the score window and quits at once.
  LockCycle lock(db);
  ASSERT_TRUE(lock.Running());
  std::vector<double> delays;
  for (int i = 0; i < kPrograms; ++i) {
    Program& p = *programs[i];
    ASSERT_TRUE(ToScoreWindow(x, p)) << kNames[i] << ": " << Titles(x, p) << "\n" << p.Output();
    const auto w = x.FindWindow("Numbrook Scores", &p);
    ASSERT_TRUE(w) << Titles(x, p);
    // The window answers the window manager while the lock comes and goes.
    for (int k = 0; k < 4; ++k) {
      delays.push_back(x.Ping(*w));
      XServer::Sleep(0.17);
    }
    x.Focus(*w);
    x.KeyDown("Control_L");
    x.Tap("q");
    x.KeyUp("Control_L");
    // A count it could not store would be told in a message box, which keeps it running.
    EXPECT_TRUE(XServer::WaitUntil([&] { return !p.Alive(); }, 20))
        << kNames[i] << " still running: " << Titles(x, p);
  }
  std::sort(delays.begin(), delays.end());
  std::cout << "ping delays (s) of the score windows under the lock:";
  for (double d : delays) std::cout << " " << d;
  std::cout << "\n";
  EXPECT_GE(delays.front(), 0) << "a window did not answer the ping within 5 s";
  lock.Stop();
  const int stored = Count(db, runsSql) - runsBefore;
  std::cout << "score windows' runs stored under the lock: " << stored << " of " << kPrograms << "\n";
  EXPECT_EQ(stored, kPrograms);
  for (Program* p : programs) EXPECT_EQ(p->ExitCode(), 0) << p->Output();
}
