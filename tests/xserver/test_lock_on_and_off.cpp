// Another process holds the suite database OVDB7.rsd locked 0.9 s of every 1.2 s (the sqlite3
// program, in an exclusive transaction), while eight Numbrook processes on one X server, each
// at its menu, each run an addition race, answer its first problem (read off the screen) and
// leave it for its score window, then quit, at once or after leaving the window open 25 s.
// Every race's score must be in the Scores table under its student's name, and every run
// count kept; each program ends without a message, and the windows answer the window
// manager's ping while the lock lasts (the delays are printed: they are read from outside, not
// held to a bound here).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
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

// What the database holds, as sqlite3 prints it (for a failure's message).
std::string Query(const std::string& db, const std::string& sql) {
  const std::string cmd = "sqlite3 -cmd '.timeout 10000' '" + db + "' \"" + sql + "\" 2>&1";
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return {};
  std::string out;
  char line[256];
  while (fgets(line, sizeof line, f)) out += line;
  pclose(f);
  return out;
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

// The screen as it shows, from a snapshot file.
struct Screen {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Ink(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const unsigned char* px = &rgb[3 * (size_t(y) * width + x)];
    // Black text on the races' red: the red channel falls below half only on the glyphs.
    return px[0] < 94 && px[1] < 60;
  }
};

Screen Snapshot(XServer& x) {
  Screen s;
  const std::string path = x.Folder() + "/screen.ppm";
  if (!x.SaveScreen(path)) return s;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> s.width >> s.height >> maxval;
  in.get();
  s.rgb.resize(size_t(s.width) * s.height * 3);
  in.read(reinterpret_cast<char*>(s.rgb.data()), std::streamsize(s.rgb.size()));
  if (magic != "P6" || !in) s = {};
  return s;
}

// The digit, 0 to 3 (the operands of a first race at level 1), a race's number label shows in
// the box at (x, y), w x h on the screen; none while it shows nothing. Read by shape: a 0
// encloses background, the others are told apart below their middle.
std::optional<int> ReadDigit(const Screen& s, int x, int y, int w, int h) {
  int left = x + w, right = -1, top = y + h, bottom = -1;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (s.Ink(i, j)) {
        left = std::min(left, i), right = std::max(right, i);
        top = std::min(top, j), bottom = std::max(bottom, j);
      }
  const int bw = right - left + 1, bh = bottom - top + 1;
  if (right < 0 || bh < 12) return std::nullopt;
  // Background reached from outside the glyph's box; any left over is a hole.
  std::vector<char> seen(size_t(bw + 2) * (bh + 2), 0);
  std::vector<std::pair<int, int>> todo{{0, 0}};
  const auto at = [&](int i, int j) -> char& { return seen[size_t(j) * (bw + 2) + i]; };
  at(0, 0) = 1;
  while (!todo.empty()) {
    const auto [i, j] = todo.back();
    todo.pop_back();
    for (const auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int ni = i + di, nj = j + dj;
      if (ni < 0 || nj < 0 || ni >= bw + 2 || nj >= bh + 2 || at(ni, nj)) continue;
      if (s.Ink(left - 1 + ni, top - 1 + nj)) continue;
      at(ni, nj) = 1;
      todo.push_back({ni, nj});
    }
  }
  int holes = 0;
  for (int j = 1; j <= bh; ++j)
    for (int i = 1; i <= bw; ++i)
      if (!at(i, j) && !s.Ink(left - 1 + i, top - 1 + j)) ++holes;
  if (holes > bw * bh / 20) return 0;
  // Rows from a third to three quarters down: a 3 has ink at its right edge below the middle,
  // a 1 is a straight stem, a 2 a diagonal.
  int rightRows = 0, rows = 0, leftMost = right, leftLeast = left;
  for (int j = top + bh * 35 / 100; j <= top + bh * 75 / 100; ++j) {
    int first = -1;
    for (int i = left; i <= right && first < 0; ++i)
      if (s.Ink(i, j)) first = i;
    if (first < 0) continue;
    leftMost = std::min(leftMost, first), leftLeast = std::max(leftLeast, first);
    if (j < top + bh * 60 / 100) continue;
    ++rows;
    for (int i = right - bw / 5; i <= right; ++i)
      if (s.Ink(i, j)) {
        ++rightRows;
        break;
      }
  }
  if (rightRows * 2 > rows) return 3;
  return leftLeast - leftMost <= 2 ? 1 : 2;
}

// From the menu to the addition race's score window: the first problem read off the screen
// and answered, then the race ended. The race's score is the sum (1 for 0 + 0);
// 0 when the problem could not be answered (then `why` says why).
int RaceToScoreWindow(XServer& x, Program& p, std::string* why) {
  if (!At(x, p, "Numbrook ", [&](auto&) { x.Tap("a"); })) return *why = "no menu", 0;
  const auto w = x.WaitForWindow("Addition", 60, &p);
  if (!w) return *why = "no race", 0;
  x.Focus(*w);
  // The operands' boxes (the race's "top" and "second" labels) show after the countdown, above
  // the line under the problem (from 230 to 340 at 270 in the race's design), which says where
  // the design lies in the window (below its menu bar).
  // Read twice, a fifth of a second apart, until both readings agree (a window being drawn
  // is not read).
  std::optional<int> a, b, lastA, lastB;
  int top = -1;
  XServer::WaitUntil(
      [&] {
        const Screen s = Snapshot(x);
        top = -1;
        for (int y = w->y; y < w->y + 400 && top < 0; ++y) {
          int run = 0;
          for (int i = w->x + 235; i < w->x + 335; ++i) run += s.Ink(i, y);
          if (run == 100) top = y - 270;
        }
        lastA = a, lastB = b;
        a = top < 0 ? std::nullopt : ReadDigit(s, w->x + 280, top + 165, 60, 48);
        b = top < 0 ? std::nullopt : ReadDigit(s, w->x + 280, top + 218, 60, 48);
        if (a && b && a == lastA && b == lastB) return true;
        XServer::Sleep(0.2);
        return false;
      },
      60);
  if (!a || !b) return *why = "no problem shown", 0;
  const int sum = *a + *b;
  x.Type(std::to_string(sum));
  // A wrong answer turns the race's background black until its pause ends (3.5 s).
  XServer::Sleep(1.0);
  if (x.Pixel(w->x + 282, top + 167) == 0) {
    const std::string shot = testing::TempDir() + "lock_on_and_off_misread.ppm";
    x.SaveScreen(shot);
    return *why = "answer " + std::to_string(sum) + " was wrong (the screen: " + shot + ")", 0;
  }
  // The race's end label ends it (Escape would judge the next problem's empty answer as 0,
  // which scores when that problem is 0 + 0).
  bool scoreWindow = false;
  for (int click = 0; click < 3 && !scoreWindow; ++click) {
    x.Click(*w, 600, top - w->y + 552);
    scoreWindow = x.WaitForWindow("Numbrook Scores", 20, &p).has_value();
  }
  if (!scoreWindow) return *why = "no score window", 0;
  return sum > 0 ? sum : 1;
}

}  // namespace

// How long each score window stays open before its program is told to quit (after all eight
// have raced): 0, each quits at once after its own race.
class OnAndOffLock : public testing::TestWithParam<int> {};

TEST_P(OnAndOffLock, EveryRaceScoreIsStoredAndNoWindowWaits) {
  const int leftOpen = GetParam();
  XServer x({.windowManager = true});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  const std::string db = x.Folder() + "/OVDB7.rsd";
  const std::string runsSql = "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1";
  const int runsBefore = Count(db, runsSql);
  ASSERT_GE(runsBefore, 0);

  // One after the other, so that each is on top while it is clicked.
  std::vector<Program*> programs;
  for (int i = 0; i < kPrograms; ++i) {
    Program& p = x.Start("Numbrook");
    programs.push_back(&p);
    ASSERT_TRUE(ToMenu(x, p, kNames[i])) << kNames[i] << ": " << Titles(x, p) << "\n" << p.Output();
  }
  // The other program holds the file from here on, on and off, while each child races, sees
  // the score window and quits.
  LockCycle lock(db);
  ASSERT_TRUE(lock.Running());
  std::vector<double> delays;
  std::vector<int> scores(kPrograms, 0);
  const auto quit = [&](int i) {
    Program& p = *programs[i];
    const auto w = x.FindWindow("Numbrook Scores", &p);
    ASSERT_TRUE(w) << kNames[i] << ": " << Titles(x, p);
    x.Focus(*w);
    x.KeyDown("Control_L");
    x.Tap("q");
    x.KeyUp("Control_L");
    // A score it could not store would be told in a message box, which keeps it running.
    EXPECT_TRUE(XServer::WaitUntil([&] { return !p.Alive(); }, 20))
        << kNames[i] << " still running: " << Titles(x, p);
  };
  for (int i = 0; i < kPrograms; ++i) {
    Program& p = *programs[i];
    std::string why;
    scores[i] = RaceToScoreWindow(x, p, &why);
    ASSERT_GT(scores[i], 0) << kNames[i] << ": " << why << "; " << Titles(x, p) << "\n" << p.Output();
    std::cout << kNames[i] << " scored " << scores[i] << "\n";
    const auto w = x.FindWindow("Numbrook Scores", &p);
    ASSERT_TRUE(w) << Titles(x, p);
    // The window answers the window manager while the lock comes and goes.
    for (int k = 0; k < 4; ++k) {
      delays.push_back(x.Ping(*w));
      XServer::Sleep(0.17);
    }
    if (leftOpen == 0) quit(i);
  }
  if (leftOpen > 0) {
    XServer::Sleep(leftOpen);
    for (int i = 0; i < kPrograms; ++i) quit(i);
  }
  std::sort(delays.begin(), delays.end());
  std::cout << "ping delays (s) of the score windows under the lock:";
  for (double d : delays) std::cout << " " << d;
  std::cout << "\n";
  EXPECT_GE(delays.front(), 0) << "a window did not answer the ping within 5 s";
  lock.Stop();
  int stored = 0;
  for (int i = 0; i < kPrograms; ++i) {
    const int rows = Count(db, std::string("SELECT COUNT(*) FROM Scores WHERE StudentName = '") + kNames[i] +
                                   "' COLLATE NOCASE AND StudentScore = " + std::to_string(scores[i]) +
                                   " AND ModuleName = 'Addition'");
    EXPECT_EQ(rows, 1) << kNames[i] << "'s score of " << scores[i];
    stored += rows == 1;
  }
  std::cout << "scores stored under the lock: " << stored << " of " << kPrograms << "\n";
  if (stored < kPrograms)
    std::cout << "the Scores table's rows of the races:\n"
              << Query(db,
                       "SELECT Idx, StudentName, StudentScore, ScoreDate FROM Scores WHERE ModuleName = "
                       "'Addition' ORDER BY Idx DESC LIMIT 12");
  EXPECT_EQ(Count(db, runsSql) - runsBefore, kPrograms) << "score windows' runs counted";
  for (Program* p : programs) EXPECT_EQ(p->ExitCode(), 0) << p->Output();
}

INSTANTIATE_TEST_SUITE_P(ScoreWindows, OnAndOffLock, testing::Values(0, 25),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("QuitAtOnce")
                                                  : "LeftOpen" + std::to_string(info.param) + "s";
                         });
