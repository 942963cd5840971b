// fault_road: one case of the fault run (tools/faults.sh). Starts a program of a prepared
// programs' folder on a private X server, drives it along its road (a file of steps, as a
// child goes from the first window to a stored score), answers each message box as a person
// does, and measures from outside how long the program's window leaves the window manager's
// ping (_NET_WM_PING) unanswered, every 100 ms from its first window to its end.
//
//   fault_road FOLDER PROGRAM ROAD [--nobody] [--lock FILE --hold SECONDS --at start|use]
//
// --lock holds FILE inside an exclusive transaction of another connection for SECONDS: from
// before the program starts (--at start) or from the road's `lock` step for that file on
// (--at use, just before the step that makes the program read or write it). The lock is proved held when it
// is taken and again just before it is let go: a second connection may then not begin a write.
// --nobody runs the program as the user nobody (root writes any file).
//
// The road's steps, one a line ('#' starts a comment):
//   score FILE TABLE [WHERE ...]  the rows the road adds one to (counted before the start)
//   window TITLE       waits (30 s) for a visible window of the program with this title
//   key NAME           a key tapped (X keysym names; "Control_L+q" for a chord)
//   type TEXT          letters typed
//   click X Y          a click at a point of the last window waited for
//   wait SECONDS
//   shot FILE.ppm      the screen saved (for a person mending a road)
//   lock FILE ...      where --at use takes its lock on one of these files (none named: any)
// After the last step the driver waits for the score row (while the lock lasts and 6 s
// more: a write waiting for a lock is tried again every second), then quits the program with Ctrl+Q and waits
// for it to end.
//
// It prints "key value" lines: first_window_ms, road ("done" or where it stopped), lock
// (taken, proved at start and at the end), ping_max_ms (the longest wait for an answer, with
// when and in which window), pings, score_rows (before and after), exit (the program's code).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "tests/xserver/XServer.h"

using Clock = std::chrono::steady_clock;
using xserver::XServer;

namespace {

double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Rows of a table, -1 when the file cannot be read as a database with that table.
long rowsOf(const std::string& file, const std::string& table) {
  if (access(file.c_str(), F_OK) != 0) return -1;
  sqlite3* db = nullptr;
  long n = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 200);
    sqlite3_stmt* st = nullptr;
    // "Talvesh WHERE School = 'Brook'": the rows that hold what the road stores.
    const auto space = table.find(' ');
    const std::string sql = "SELECT count(*) FROM \"" + table.substr(0, space) + "\"" +
                            (space == std::string::npos ? "" : table.substr(space));
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return n;
}

// Whether another connection holds the file: a write of our own may not begin.
bool heldByAnother(const std::string& file) {
  sqlite3* db = nullptr;
  bool held = false;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 0);
    const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    held = rc == SQLITE_BUSY;
    if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  return held;
}

// Another program's lock on a database file, in a thread of its own.
class LockHolder {
 public:
  // Takes the lock and proves it; false (with why()) when it could not be held.
  bool Take(const std::string& file, double seconds) {
    file_ = file;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      why_ = "cannot open " + file;
      return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    if (sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      why_ = std::string("BEGIN EXCLUSIVE failed: ") + sqlite3_errmsg(db_);
      return false;
    }
    provedAtStart_ = heldByAnother(file);
    if (!provedAtStart_) {
      why_ = "another connection could still write";
      return false;
    }
    taken_ = Clock::now();
    thread_ = std::thread([this, seconds] {
      while (msSince(taken_) < seconds * 1000 && !stop_)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      provedAtEnd_ = heldByAnother(file_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db_);
      db_ = nullptr;
      released_ = true;
    });
    return true;
  }
  bool Released() const { return released_; }
  void Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  ~LockHolder() { Finish(); }
  std::string Report() const {
    if (!why_.empty()) return "NOT HELD (" + why_ + ")";
    char buf[128];
    std::snprintf(buf, sizeof buf, "held %.1f s, proved at start %s, at end %s", msSince(taken_) / 1000.0,
                  provedAtStart_ ? "yes" : "NO", provedAtEnd_ ? "yes" : "NO");
    return released_ ? buf : "taken";
  }
  bool Proved() const { return why_.empty() && provedAtStart_ && provedAtEnd_; }

 private:
  std::string file_, why_;
  sqlite3* db_ = nullptr;
  std::thread thread_;
  Clock::time_point taken_;
  std::atomic<bool> stop_{false}, released_{false};
  bool provedAtStart_ = false, provedAtEnd_ = false;
};

// Sends the window manager's ping to the program's top window every 100 ms on a connection of
// its own and times each answer (Qt answers on the window's thread).
class Pinger {
 public:
  Pinger(std::string display, int pid) : display_(std::move(display)), pid_(pid) {}
  void Start() {
    thread_ = std::thread([this] { run(); });
  }
  void Finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  ~Pinger() { Finish(); }
  std::string Report() {
    std::lock_guard<std::mutex> g(m_);
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.0f at %.1f s in \"%s\"", maxMs_, maxAt_ / 1000.0, maxTitle_.c_str());
    return buf;
  }
  double MaxMs() {
    std::lock_guard<std::mutex> g(m_);
    return maxMs_;
  }
  int Pings() const { return pings_; }
  int Late() const { return late_; }

 private:
  // The program's top visible client window (stacking order: the last is on top).
  Window topWindow(Display* dpy, Window root, Atom pidAtom, std::string* title) {
    Window r, p, *children = nullptr, found = 0;
    unsigned n = 0;
    if (!XQueryTree(dpy, root, &r, &p, &children, &n)) return 0;
    for (unsigned i = 0; i < n; ++i) {
      Atom type;
      int format;
      unsigned long items, after;
      unsigned char* data = nullptr;
      long pid = 0;
      if (XGetWindowProperty(dpy, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &after, &data) == Success &&
          data) {
        if (items == 1) pid = reinterpret_cast<long*>(data)[0];
        XFree(data);
      }
      if (pid != pid_) continue;
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable) found = children[i];
    }
    if (children) XFree(children);
    if (found && title) {
      char* name = nullptr;
      title->clear();
      if (XFetchName(dpy, found, &name) && name) {
        *title = name;
        XFree(name);
      }
    }
    return found;
  }

  bool viewable(Display* dpy, Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
  }

  void record(double ms, double at, const std::string& title) {
    std::lock_guard<std::mutex> g(m_);
    if (ms > 500) ++late_;
    if (ms > maxMs_) {
      maxMs_ = ms;
      maxAt_ = at;
      maxTitle_ = title;
    }
  }

  void run() {
    Display* dpy = XOpenDisplay(display_.c_str());
    if (!dpy) return;
    const Window root = DefaultRootWindow(dpy);
    const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(dpy, "_NET_WM_PING", False);
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    // Qt sends the answer to the root window for those who select its structure (or redirect
    // its children, as a window manager does).
    XSelectInput(dpy, root, StructureNotifyMask);
    const auto start = Clock::now();
    long serial = 0;
    bool pending = false;
    Window target = 0;
    std::string title;
    Clock::time_point sent, lastCheck;
    while (!stop_) {
      if (!pending) {
        target = topWindow(dpy, root, pidAtom, &title);
        if (target) {
          XEvent e{};
          e.xclient.type = ClientMessage;
          e.xclient.window = target;
          e.xclient.message_type = protocols;
          e.xclient.format = 32;
          e.xclient.data.l[0] = long(ping);
          e.xclient.data.l[1] = ++serial;  // Qt sends the message back as it came
          e.xclient.data.l[2] = long(target);
          XSendEvent(dpy, target, False, NoEventMask, &e);
          XFlush(dpy);
          sent = lastCheck = Clock::now();
          if (debug_) std::fprintf(stderr, "ping: %ld to %lx (%s)\n", serial, target, title.c_str());
          pending = true;
          ++pings_;
        }
      }
      const auto until = Clock::now() + std::chrono::milliseconds(100);
      while (!stop_ && Clock::now() < until) {
        while (XPending(dpy)) {
          XEvent e;
          XNextEvent(dpy, &e);
          if (debug_ && e.type == ClientMessage)
            std::fprintf(stderr, "ping: message %ld %ld on %lx\n", e.xclient.data.l[0], e.xclient.data.l[1],
                         e.xclient.window);
          if (pending && e.type == ClientMessage && e.xclient.message_type == protocols &&
              Atom(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == serial) {
            record(msSince(sent), std::chrono::duration<double, std::milli>(sent - start).count(), title);
            pending = false;
          }
        }
        // A window that went while its ping was out cannot answer it: the next one is asked.
        if (pending && msSince(lastCheck) > 100) {
          lastCheck = Clock::now();
          if (!viewable(dpy, target)) pending = false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      // The next ping 100 ms after the last one went out or came back, whichever is later.
    }
    if (pending && viewable(dpy, target))
      record(msSince(sent), std::chrono::duration<double, std::milli>(sent - start).count(),
             title + " (unanswered at the end)");
    XCloseDisplay(dpy);
  }

  std::string display_;
  int pid_;
  const bool debug_ = std::getenv("FAULT_ROAD_DEBUG") != nullptr;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> pings_{0}, late_{0};
  std::mutex m_;
  double maxMs_ = 0, maxAt_ = 0;
  std::string maxTitle_;
};

struct Step {
  int line = 0;
  std::string verb, rest;
};

std::vector<Step> readRoad(const std::string& path, std::string* scoreFile, std::string* scoreTable) {
  std::vector<Step> steps;
  std::ifstream in(path);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    const auto hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.pop_back();
    const auto b = text.find_first_not_of(" \t");
    if (b == std::string::npos) continue;
    text.erase(0, b);
    Step s;
    s.line = n;
    const auto sp = text.find(' ');
    s.verb = text.substr(0, sp);
    s.rest = sp == std::string::npos ? "" : text.substr(sp + 1);
    if (s.verb == "score") {
      const auto sp2 = s.rest.find(' ');
      *scoreFile = s.rest.substr(0, sp2);
      *scoreTable = sp2 == std::string::npos ? "" : s.rest.substr(sp2 + 1);
      continue;
    }
    steps.push_back(s);
  }
  return steps;
}

int countMessages(const std::string& out) {
  int n = 0;
  std::istringstream ss(out);
  std::string l;
  while (std::getline(ss, l))
    if (l.rfind("message ", 0) == 0) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: fault_road FOLDER PROGRAM ROAD [--nobody] [--lock FILE --hold S --at start|use]\n");
    return 2;
  }
  XInitThreads();
  const std::string folder = argv[1], program = argv[2], roadPath = argv[3];
  std::string lockFile, lockAt = "start";
  double hold = 0;
  bool nobody = false;
  for (int i = 4; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--nobody") nobody = true;
    else if (a == "--lock" && i + 1 < argc) lockFile = argv[++i];
    else if (a == "--hold" && i + 1 < argc) hold = std::atof(argv[++i]);
    else if (a == "--at" && i + 1 < argc) lockAt = argv[++i];
  }
  std::string scoreFile, scoreTable;
  const std::vector<Step> road = readRoad(roadPath, &scoreFile, &scoreTable);
  if (road.empty()) {
    std::fprintf(stderr, "fault_road: no steps in %s\n", roadPath.c_str());
    return 2;
  }
  const std::string scorePath = folder + "/" + scoreFile;
  const long rowsBefore = scoreFile.empty() ? -1 : rowsOf(scorePath, scoreTable);

  XServer::Options o;
  o.folder = folder;
  if (nobody) o.runAs = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
  XServer x(o);
  if (!x.Ok()) {
    std::printf("road X server: %s\n", x.Problem().c_str());
    return 1;
  }
  // The program's own home and runtime folders in its folder (nobody may write there too).
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);

  LockHolder lock;
  bool lockTaken = false;
  auto takeLock = [&] {
    lockTaken = true;
    return lock.Take(folder + "/" + lockFile, hold);
  };
  if (!lockFile.empty() && lockAt == "start" && !takeLock()) {
    std::printf("lock %s\n", lock.Report().c_str());
    return 1;
  }

  const auto started = Clock::now();
  xserver::Program& p = x.Start(program);
  Pinger pinger(x.Display(), p.Pid());
  double firstWindow = -1;
  int answered = 0;
  std::string stoppedAt;

  // Answers each new message box with Return, as a person reads and closes it.
  auto answerBoxes = [&] {
    const int shown = countMessages(p.Output());
    while (answered < shown) {
      std::optional<xserver::Window> box;
      XServer::WaitUntil(
          [&] {
            for (const auto& w : x.Windows())
              if (w.pid == p.Pid() && w.transientFor) box = w;
            return box.has_value();
          },
          5);
      // A box that names no window it belongs to is the program's top window.
      if (!box)
        for (const auto& w : x.Windows())
          if (w.pid == p.Pid()) box = w;
      if (box) {
        x.Focus(*box);
        x.Tap("Return");
        XServer::WaitUntil(
            [&] {
              for (const auto& w : x.Windows())
                if (w.id == box->id) return false;
              return true;
            },
            3);
      }
      ++answered;
    }
  };
  // Waits `seconds`, answering message boxes meanwhile; stops early when `done` holds.
  auto pass = [&](double seconds, const std::function<bool()>& done) {
    return XServer::WaitUntil(
        [&] {
          if (!p.Alive()) return true;
          answerBoxes();
          return done && done();
        },
        seconds);
  };

  std::optional<xserver::Window> current;
  if (!pass(30,
            [&] {
              for (const auto& w : x.Windows())
                if (w.pid == p.Pid()) return true;
              return false;
            }) ||
      !p.Alive()) {
    stoppedAt = "no window";
  } else {
    firstWindow = msSince(started);
    pinger.Start();
  }

  for (size_t i = 0; stoppedAt.empty() && i < road.size(); ++i) {
    const Step& s = road[i];
    answerBoxes();
    if (!p.Alive()) {
      stoppedAt = "program ended before line " + std::to_string(s.line);
      break;
    }
    if (s.verb == "window") {
      // Titles are matched without their spaces at the end (a road's line has none). The
      // window waited for before does not count: the step waits for this one.
      current.reset();
      pass(30, [&] {
        for (const auto& w : x.Windows()) {
          std::string t = w.title;
          while (!t.empty() && t.back() == ' ') t.pop_back();
          if (w.pid == p.Pid() && t == s.rest) current = w;
        }
        return current.has_value();
      });
      if (!current) stoppedAt = "line " + std::to_string(s.line) + ": no window \"" + s.rest + "\"";
      else x.Focus(*current);
    } else if (s.verb == "key") {
      const auto plus = s.rest.find('+');
      if (plus == std::string::npos) {
        x.Tap(s.rest);
      } else {
        x.KeyDown(s.rest.substr(0, plus));
        x.Tap(s.rest.substr(plus + 1));
        x.KeyUp(s.rest.substr(0, plus));
      }
    } else if (s.verb == "type") {
      x.Type(s.rest);
    } else if (s.verb == "click") {
      int cx = 0, cy = 0;
      std::istringstream(s.rest) >> cx >> cy;
      if (current) {
        // The window may have moved since it was waited for.
        for (const auto& w : x.Windows())
          if (w.id == current->id) current = w;
        x.Click(*current, cx, cy);
      }
    } else if (s.verb == "shot") {
      x.SaveScreen(s.rest);  // for a person mending a road
    } else if (s.verb == "wait") {
      pass(std::atof(s.rest.c_str()), nullptr);
    } else if (s.verb == "lock") {
      // "lock FILE ..." is where the road next uses those files; a bare "lock", any file.
      bool mine = s.rest.empty();
      std::istringstream names(s.rest);
      for (std::string n; names >> n;) mine = mine || n == lockFile;
      if (!lockFile.empty() && lockAt == "use" && !lockTaken && mine) {
        if (!takeLock()) stoppedAt = "lock not held: " + lock.Report();
      }
    } else {
      stoppedAt = "line " + std::to_string(s.line) + ": unknown step " + s.verb;
    }
  }
  if (!lockFile.empty() && !lockTaken && stoppedAt.empty())
    stoppedAt = "the road has no lock step for " + lockFile;

  // The score: while the lock lasts and 6 s more.
  long rowsAfter = rowsBefore;
  if (!scoreFile.empty()) {
    pass(hold + 60, [&] { return lock.Released() || !lockTaken; });
    pass(6, [&] { return rowsOf(scorePath, scoreTable) > std::max(rowsBefore, 0L); });
    rowsAfter = rowsOf(scorePath, scoreTable);
  }
  lock.Finish();

  // Ctrl+Q in the program's top window, then its end (a question asked is answered).
  if (p.Alive()) {
    const auto titles = x.VisibleTitles(&p);
    if (!titles.empty())
      if (auto w = x.FindWindow(titles.back(), &p)) x.Focus(*w);
    x.KeyDown("Control_L");
    x.Tap("q");
    x.KeyUp("Control_L");
    pass(20, nullptr);
  }
  const bool ended = !p.Alive();
  pinger.Finish();
  if (!ended) p.Stop();

  std::ofstream(folder + "/err.txt") << p.Output();
  std::printf("first_window_ms %.0f\n", firstWindow);
  std::printf("road %s\n", stoppedAt.empty() ? "done" : stoppedAt.c_str());
  if (!lockFile.empty()) std::printf("lock %s\n", lockTaken ? lock.Report().c_str() : "never taken");
  std::printf("ping_max_ms %s\n", pinger.Report().c_str());
  std::printf("pings %d late %d\n", pinger.Pings(), pinger.Late());
  std::printf("score_rows %ld %ld\n", rowsBefore, rowsAfter);
  std::printf("exit %s\n", ended ? std::to_string(p.ExitCode()).c_str() : "did-not-end");
  return 0;
}
