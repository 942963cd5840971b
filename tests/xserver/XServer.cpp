/*
 * Runs the suite's programs on a virtual X server of their own and acts as the person in front of
 * it. The constructor lays out a folder, starts Xvfb, connects to it and, if asked, starts a
 * window manager; a step that fails leaves its reason in problem_ and the later ones are skipped.
 * Start then forks programs onto that display. Lookups hand out snapshots of windows, whose ids
 * and positions the key, pointer and close methods use, so a window that moves must be looked up
 * again. Pixels are read from the file in which Xvfb keeps its screen.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef XSERVER_SUITE_DIR
#error "XSERVER_SUITE_DIR must name the built programs' folder"
#endif

namespace fs = std::filesystem;

namespace xserver {

namespace {

// Children die with the test process, whatever ends it.
void dieWithParent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// Called in a forked child before exec, so the test process keeps its own output. Standard input
// becomes /dev/null: a program that reads it gets end of file instead of waiting on the terminal.
void redirectOutput(const std::string& logPath) {
  const int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd >= 0) {
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
  }
  const int null = open("/dev/null", O_RDONLY);
  if (null >= 0) {
    dup2(null, 0);
    close(null);
  }
}

// The pointers lead into the strings of `args`, which must stay alive and unchanged until exec.
// The closing null is how execvp finds the end.
std::vector<char*> argvOf(std::vector<std::string>& args) {
  std::vector<char*> v;
  for (auto& a : args) v.push_back(a.data());
  v.push_back(nullptr);
  return v;
}

// Looks for an executable file in each folder of PATH, as execvp will do later, so that a missing
// tool is told by name before anything is forked.
bool onPath(const char* tool) {
  const char* path = std::getenv("PATH");
  std::stringstream ss(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(ss, dir, ':'))
    if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
  return false;
}

// Asks with SIGTERM, looks every 10 ms for about a second (100 tries), then kills and waits. A pid
// of 0 or less is refused because kill would take it for a process group. A reaped one is refused
// because the system may have given its number to another process. After a SIGKILL, exitCode is
// left as it was.
void stopProcess(int pid, bool* reaped = nullptr, int* exitCode = nullptr) {
  if (pid <= 0 || (reaped && *reaped)) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (reaped) *reaped = true;
      if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  if (reaped) *reaped = true;
}

// Windows come and go between two requests (a program closes one while the tests list them):
// such errors are expected and must not end the test process, as Xlib's default handler does.
int ignoreXErrors(::Display*, XErrorEvent*) { return 0; }

// The dump's header holds its numbers high byte first, whatever the machine: bytes 00 00 04 00
// give 1024.
uint32_t be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Counts the zero bits below a colour mask: 0x00ff00 gives 8. A mask of 0 gives 0; without the
// test of `mask` the loop would not end.
int shiftOf(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

// ---- Program

Program::Program(int pid, std::string name, std::string logPath)
    : pid_(pid), name_(std::move(name)), log_(std::move(logPath)) {}

// The process lives no longer than its object. Stop does nothing for a program that Alive has
// already found ended.
Program::~Program() { Stop(); }

// Asks without waiting. The system hands out an ended child's status once, so the exit code is
// kept here at that moment and reaped_ stops further asking. A program ended by a signal gets -1.
bool Program::Alive() {
  if (reaped_) return false;
  int status = 0;
  const int r = waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    reaped_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return false;
  }
  // 0 means still running; an error from waitpid counts as not alive.
  return r == 0;
}

// Alive is called for its side effect: it collects the status of a program that has just ended.
// While the program runs, the result is the value exitCode_ started with.
int Program::ExitCode() {
  Alive();
  return exitCode_;
}

// Reads the log from its beginning at each call, so it can be used while the program still runs.
// Standard output and error are both in it.
std::string Program::Output() const {
  std::ifstream in(log_);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Program::Stop() { stopProcess(pid_, &reaped_, &exitCode_); }

// ---- XServer

struct XServer::Impl {
  ::Display* dpy = nullptr;
  ::Window root = 0;
  // Filled once by startServer: an atom keeps its number as long as the server runs.
  Atom netWmName = 0, utf8 = 0, netWmPid = 0, wmProtocols = 0, wmDelete = 0, netClose = 0, frameExtents = 0,
       wmState = 0;
};

XServer::XServer() : XServer(Options{}) {}

// The temporary folder comes first because the logs, the server's screen file and the window
// manager's settings go into it. The window manager comes last, as it needs the display that
// startServer opens.
XServer::XServer(Options options) : options_(options), impl_(std::make_unique<Impl>()) {
  char tmpl[] = "/tmp/xserver-test-XXXXXX";
  if (!mkdtemp(tmpl)) {
    problem_ = "cannot make a temporary folder";
    return;
  }
  base_ = tmpl;
  if (!options_.folder.empty()) {
    // A folder handed in is used where it lies. Nothing is copied, and the destructor, which
    // removes base_, leaves it in place.
    folder_ = options_.folder;
    if (!startServer()) return;
    if (Manager() != Wm::Bare && !startWindowManager()) return;
    return;
  }
  folder_ = base_ + "/suite";
  // XSERVER_SUITE_DIR in the environment runs other builds of the programs (an older one, to
  // compare).
  const char* env = std::getenv("XSERVER_SUITE_DIR");
  // A variable that is set but empty counts as not set.
  const std::string suite = env && *env ? env : XSERVER_SUITE_DIR;
  std::error_code ec;
  // The programs run in a copy, so files they change in their folder do not alter the built one
  // and go away with base_.
  fs::copy(suite, folder_, fs::copy_options::recursive, ec);
  if (ec) {
    problem_ = "cannot copy the programs' folder " + suite + ": " + ec.message();
    return;
  }
  if (!startServer()) return;
  if (Manager() != Wm::Bare && !startWindowManager()) return;
}

// The order matters. Programs end while their display is still there, and the connection is closed
// before the server stops, because Xlib by default ends a process that uses a lost connection.
XServer::~XServer() {
  programs_.clear();  // stops them
  if (impl_ && impl_->dpy) XCloseDisplay(impl_->dpy);
  if (wmPid_ > 0) kill(-wmPid_, SIGTERM);  // the daemons of its group too
  stopProcess(wmPid_);
  // The leader has been waited for by now; this reaches members of its group that did not end on
  // SIGTERM.
  if (wmPid_ > 0) kill(-wmPid_, SIGKILL);
  stopProcess(serverPid_);
  if (!base_.empty()) {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
}

bool XServer::startServer() {
  if (!onPath("Xvfb")) {
    problem_ = "Xvfb is not installed (tools/install-deps.sh installs it)";
    return false;
  }
  const std::string base = base_;
  const std::string fbdir = base + "/fb";
  // Xvfb writes its screen file into this folder, which has to exist before the server starts.
  // Pixel and SaveScreen read it from there.
  fs::create_directories(fbdir);
  int fds[2];
  if (pipe(fds) != 0) {
    problem_ = "pipe failed";
    return false;
  }
  const std::string screen = std::to_string(options_.width) + "x" + std::to_string(options_.height) + "x24";
  const int pid = fork();
  if (pid == 0) {
    dieWithParent();
    close(fds[0]);
    redirectOutput(base + "/xvfb.log");
    // The server takes the first display number that is free (its lock file is made
    // atomically) and writes it to the pipe.
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          screen,
                                     "-noreset",  "-fbdir",     fbdir,
                                     "-nolisten", "tcp"};
    auto argv = argvOf(args);
    execvp("Xvfb", argv.data());
    // _exit, not exit: the child is a copy of the test process and must not run its exit handlers
    // or write out its buffered output a second time.
    _exit(127);
  }
  // With the parent's copy of the write end closed, a server that dies closes the last one. The
  // read below then returns 0 and ends the wait at once instead of after 30 seconds.
  close(fds[1]);
  serverPid_ = pid;
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The number may arrive in pieces, so it is gathered until its newline. The poll of 200 ms lets
  // the deadline be looked at while nothing comes.
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&p, 1, 200) > 0) {
      char buf[32];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, size_t(n));
      if (number.find('\n') != std::string::npos) break;
    }
  }
  close(fds[0]);
  while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
  if (number.empty()) {
    problem_ = "Xvfb did not start (see " + base + "/xvfb.log)";
    return false;
  }
  // A server that wrote "7" and a newline is display ":7".
  display_ = ":" + number;
  // Xlib keeps one error handler for the whole process, so this also covers the separate
  // connection that Ping opens.
  XSetErrorHandler(ignoreXErrors);
  impl_->dpy = XOpenDisplay(display_.c_str());
  if (!impl_->dpy) {
    problem_ = "cannot connect to the X server " + display_;
    return false;
  }
  int ev, err, major, minor;
  if (!XTestQueryExtension(impl_->dpy, &ev, &err, &major, &minor)) {
    problem_ = "the X server has no XTest extension";
    return false;
  }
  impl_->root = DefaultRootWindow(impl_->dpy);
  auto atom = [&](const char* n) { return XInternAtom(impl_->dpy, n, False); };
  impl_->netWmName = atom("_NET_WM_NAME");
  impl_->utf8 = atom("UTF8_STRING");
  impl_->netWmPid = atom("_NET_WM_PID");
  impl_->wmProtocols = atom("WM_PROTOCOLS");
  impl_->wmDelete = atom("WM_DELETE_WINDOW");
  impl_->netClose = atom("_NET_CLOSE_WINDOW");
  impl_->frameExtents = atom("_NET_FRAME_EXTENTS");
  impl_->wmState = atom("WM_STATE");
  // A keyboard's keys repeat while held; the tests of held keys depend on it.
  XAutoRepeatOn(impl_->dpy);
  // Waits until the server has taken the setting, before any program is started on it.
  XSync(impl_->dpy, False);
  return true;
}

const char* WmName(Wm wm) {
  switch (wm) {
    case Wm::Openbox:
      return "Openbox";
    case Wm::Xfwm4:
      return "Xfwm4";
    case Wm::Bare:
      break;
  }
  return "NoWindowManager";
}

// An empty text means the manager can be started; Bare needs nothing. For xfwm4 two tools are
// looked for, and the first one not found is named.
std::string XServer::Missing(Wm wm) {
  if (wm == Wm::Openbox && !onPath("openbox"))
    return "openbox is not installed (tools/install-deps.sh installs it)";
  if (wm == Wm::Xfwm4)
    for (const char* tool : {"xfwm4", "dbus-run-session"})
      if (!onPath(tool))
        return std::string(tool) +
               " is not installed (tools/install-deps.sh installs it): the cases under xfwm4 run "
               "where it is";
  return {};
}

// A manager named in `wm` wins. The flag `windowManager` counts only while `wm` is Bare, and then
// stands for Openbox.
Wm XServer::Manager() const {
  if (options_.wm != Wm::Bare) return options_.wm;
  return options_.windowManager ? Wm::Openbox : Wm::Bare;
}

bool XServer::startWindowManager() {
  const Wm wm = Manager();
  if (const std::string missing = Missing(wm); !missing.empty()) {
    problem_ = missing;
    return false;
  }
  const std::string name = wm == Wm::Xfwm4 ? "xfwm4" : "openbox";
  const std::string base = base_;
  const int pid = fork();
  if (pid == 0) {
    // A process group of its own: xfwm4's D-Bus session starts daemons (xfconfd) that outlive
    // the session's own process unless the whole group is ended.
    setpgid(0, 0);
    // If the tests end without ending it, xfwm4 ends with the X server; dbus-run-session then
    // ends its bus, and xfconfd ends with the bus. Killed with the tests, it would leave both.
    if (wm != Wm::Xfwm4) dieWithParent();
    // From here to exec the changes, the environment included, touch only the forked child.
    redirectOutput(base + "/" + name + ".log");
    setenv("DISPLAY", display_.c_str(), 1);
    // Its own configuration folders, so that a user's settings never change the frames.
    setenv("XDG_CONFIG_HOME", (base + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/data").c_str(), 1);
    // No accessibility bus: it would start two more daemons for nothing the tests use.
    setenv("NO_AT_BRIDGE", "1", 1);
    // Without this variable the manager does not register with the session of the desktop from
    // which the tests were started.
    unsetenv("SESSION_MANAGER");
    std::vector<std::string> args = {"openbox"};
    // xfwm4 reads its settings through xfconfd, which D-Bus starts on demand: a private
    // session bus keeps it from the machine's own. No compositor, as on a plain desktop.
    if (wm == Wm::Xfwm4) args = {"dbus-run-session", "--", "xfwm4", "--compositor=off"};
    auto argv = argvOf(args);
    execvp(args[0].c_str(), argv.data());
    _exit(127);
  }
  // Set in the parent too, so that the group exists before anything signals it. If the child has
  // already reached exec this call fails, but by then the child has made the group itself. The
  // group's number is wmPid_, on which the destructor and Windows rely.
  setpgid(pid, pid);  // either side may run first
  wmPid_ = pid;
  // The window manager is ready when it has taken the screen's manager selection.
  const Atom sel = XInternAtom(impl_->dpy, "WM_S0", False);
  if (!WaitUntil([&] { return XGetSelectionOwner(impl_->dpy, sel) != None; }, 30)) {
    problem_ = name + " did not start (see " + base + "/" + name + ".log)";
    return false;
  }
  Sleep(0.2);
  return true;
}

// Returns at once, without waiting for a window. A failed start shows later as an exit code: 126
// when the folder could not be entered, 127 when exec failed. The Program belongs to this object,
// and the reference stays good when more are started, since the vector holds pointers.
Program& XServer::Start(const std::string& program, const std::vector<std::string>& args) {
  static int started = 0;
  // The counter runs on through the whole test process, so a program started twice gets two logs
  // and Output never mixes their texts.
  const std::string log = base_ + "/" + program + "." + std::to_string(++started) + ".log";
  const int pid = fork();
  if (pid == 0) {
    dieWithParent();
    redirectOutput(log);
    if (chdir(folder_.c_str()) != 0) _exit(126);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);  // the tests' own environment says offscreen
    setenv("FW_REPORT_FIRST_PAINT", "1", 1);
    unsetenv("FW_QUIT_AFTER_FIRST_PAINT");
    // `runAs` is a command put in front of the program, and its first word is what gets executed.
    // When it is empty, the program itself is all[0].
    std::vector<std::string> all = options_.runAs;
    all.push_back(folder_ + "/" + program);
    all.insert(all.end(), args.begin(), args.end());
    auto argv = argvOf(all);
    execvp(all[0].c_str(), argv.data());
    _exit(127);
  }
  programs_.push_back(std::make_unique<Program>(pid, program, log));
  return *programs_.back();
}

// Sends what is queued and waits until the server has handled it, so that a pause or a read that
// follows counts from then.
void XServer::sync() { XSync(impl_->dpy, False); }

// ---- Windows

namespace {

// Prefers the UTF-8 title and falls back to the older WM_NAME. For a window without the property
// the request still succeeds but `data` stays null, hence both tests. The length is asked in units
// of 4 bytes, so 1024 allows 4096 bytes.
std::string titleOf(Display* dpy, ::Window w, Atom netWmName, Atom utf8) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  std::string t;
  if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) ==
          Success &&
      data) {
    t.assign(reinterpret_cast<char*>(data), n);
    XFree(data);
    return t;
  }
  char* name = nullptr;
  if (XFetchName(dpy, w, &name) && name) {
    t = name;
    XFree(name);
  }
  return t;
}

// Gives -1 when the property is missing, is not made of 32-bit items or has no item at `index`, so
// callers can tell that from a real 0.
long cardinal(Display* dpy, ::Window w, Atom prop, int index = 0) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  long v = -1;
  if (XGetWindowProperty(dpy, w, prop, 0, 16, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
          Success &&
      data) {
    // Xlib hands 32-bit items over as an array of long, even where a long has 64 bits; reading
    // them as 32-bit integers would give wrong values there.
    if (format == 32 && unsigned(index) < n) v = reinterpret_cast<long*>(data)[index];
    XFree(data);
  }
  return v;
}

// Only the presence of the class hint matters here, but Xlib allocates both strings and they have
// to be freed.
bool hasClass(Display* dpy, ::Window w) {
  XClassHint hint{};
  if (!XGetClassHint(dpy, w, &hint)) return false;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return true;
}

}  // namespace

// Walks the window tree, at most three levels down from the root, and does not enter a client once
// found. XQueryTree lists siblings from the bottom of the stack up, so a window on top comes after
// those it covers. Unmapped windows are left out unless `all` is set.
std::vector<Window> XServer::Windows(bool all) {
  std::vector<Window> out;
  if (!impl_->dpy) return out;
  ::Display* dpy = impl_->dpy;
  // Client windows are the root's children, or (under a window manager) its frames' children.
  std::function<void(::Window, int)> walk = [&](::Window parent, int depth) {
    ::Window r, p, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, parent, &r, &p, &children, &n)) return;
    for (unsigned i = 0; i < n; ++i) {
      const ::Window c = children[i];
      XWindowAttributes a;
      // The window may have closed since the tree was read; it is then passed over.
      if (!XGetWindowAttributes(dpy, c, &a)) continue;
      const long pid = cardinal(dpy, c, impl_->netWmPid);
      const bool client = pid > 0 && hasClass(dpy, c);
      // xfwm4 keeps a window of its own mapped (off the screen): the window manager's windows
      // are not the programs'.
      if (client && wmPid_ > 0 && getpgid(pid_t(pid)) == wmPid_) continue;
      if (client) {
        if (a.map_state != IsViewable && !all) continue;
        Window w;
        w.id = c;
        w.title = titleOf(dpy, c, impl_->netWmName, impl_->utf8);
        w.pid = int(pid);
        ::Window child;
        // The attributes give a position relative to the parent, which may be a frame. Translating
        // the window's own origin gives the place on the screen: content at 1,20 in a frame at
        // 100,80 lies at 101,100.
        XTranslateCoordinates(dpy, c, impl_->root, 0, 0, &w.x, &w.y, &child);
        w.width = a.width;
        w.height = a.height;
        w.viewable = a.map_state == IsViewable;
        ::Window owner = 0;
        if (XGetTransientForHint(dpy, c, &owner)) w.transientFor = owner;
        out.push_back(w);
      } else if (depth < 2) {
        walk(c, depth + 1);
      }
    }
    if (children) XFree(children);
  };
  walk(impl_->root, 0);
  return out;
}

// A null `of` takes the windows of every program on the display.
std::vector<std::string> XServer::VisibleTitles(const Program* of) {
  std::vector<std::string> t;
  for (const Window& w : Windows())
    if (!of || w.pid == of->Pid()) t.push_back(w.title);
  return t;
}

// With several windows of the same title the first in the order of Windows is returned, which
// among siblings is the lowest in the stack.
std::optional<Window> XServer::FindWindow(const std::string& title, const Program* of) {
  for (const Window& w : Windows())
    if (w.title == title && (!of || w.pid == of->Pid())) return w;
  return std::nullopt;
}

// Each try overwrites `found`, so after a time-out it is empty, as the last try left it.
std::optional<Window> XServer::WaitForWindow(const std::string& title, double seconds, const Program* of) {
  std::optional<Window> found;
  WaitUntil([&] { return (found = FindWindow(title, of)).has_value(); }, seconds);
  return found;
}

// A window that is merely hidden, or that has changed its title, counts as gone too, since
// FindWindow sees only viewable windows by their present title.
bool XServer::WaitForWindowGone(const std::string& title, double seconds) {
  return WaitUntil([&] { return !FindWindow(title).has_value(); }, seconds);
}

// Climbs from the focused window towards the root until it meets a client window, at most 8 steps.
// The result is empty when nothing has the focus, when the focus follows the pointer, or when no
// client is met.
std::string XServer::FocusTitle() {
  ::Window focus;
  int revert;
  XGetInputFocus(impl_->dpy, &focus, &revert);
  const auto windows = Windows();
  // The focus may rest on the client window or on a window inside it.
  for (int i = 0; i < 8 && focus != None && focus != PointerRoot; ++i) {
    for (const Window& w : windows)
      if (w.id == focus) return w.title;
    ::Window r, p, *children = nullptr;
    unsigned n;
    if (!XQueryTree(impl_->dpy, focus, &r, &p, &children, &n)) break;
    if (children) XFree(children);
    // A child of the root has been compared already, and above it no client can follow.
    if (p == r) break;
    focus = p;
  }
  return {};
}

// Measures how soon a program answers, in seconds: it sends the window a _NET_WM_PING, which the
// program's event loop sends back to the root window. A program too busy to handle events does not
// answer, and the result is -1 after `seconds`, as it is when no connection can be made.
double XServer::Ping(const Window& w, double seconds) {
  // A connection of its own, so that the answer is not taken by another wait for events.
  ::Display* dpy = XOpenDisplay(display_.c_str());
  if (!dpy) return -1;
  const ::Window root = DefaultRootWindow(dpy);
  // The answer goes to the root window with the (sub)structure notify and redirect masks (Qt
  // sends it with StructureNotify); a window manager holds the redirect, the notify masks are
  // anyone's.
  XSelectInput(dpy, root, StructureNotifyMask | SubstructureNotifyMask);
  const Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(dpy, "_NET_WM_PING", False);
  // Each ping carries a new stamp, so a late answer to an earlier ping is not taken for this
  // one's.
  static long serial = 0x5000;
  const long stamp = ++serial;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w.id;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(ping);
  e.xclient.data.l[1] = stamp;
  e.xclient.data.l[2] = static_cast<long>(w.id);
  const auto sent = std::chrono::steady_clock::now();
  XSendEvent(dpy, w.id, False, NoEventMask, &e);
  XFlush(dpy);
  const auto deadline = sent + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  double delay = -1;
  while (delay < 0 && std::chrono::steady_clock::now() < deadline) {
    while (XPending(dpy)) {
      XEvent got;
      XNextEvent(dpy, &got);
      if (got.type == ClientMessage && got.xclient.message_type == protocols &&
          static_cast<Atom>(got.xclient.data.l[0]) == ping && got.xclient.data.l[1] == stamp) {
        delay = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        break;
      }
    }
    if (delay < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  XCloseDisplay(dpy);
  return delay;
}

// Goes straight to the server, past any window manager. The server refuses a window that is not
// viewable; the error is swallowed by ignoreXErrors and the focus stays where it was.
void XServer::Focus(const Window& w) {
  XSetInputFocus(impl_->dpy, w.id, RevertToParent, CurrentTime);
  sync();
}

// A window manager gets a request it may handle later or turn down, so the result is read from
// where the focus really goes, within 5 seconds. Without one, raising and focusing are done here.
bool XServer::Activate(const Window& w) {
  if (wmPid_) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.format = 32;
    e.xclient.window = w.id;
    e.xclient.message_type = XInternAtom(impl_->dpy, "_NET_ACTIVE_WINDOW", False);
    e.xclient.data.l[0] = 2;  // from a pager or task bar: the user's own request
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(impl_->dpy, impl_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  } else {
    XRaiseWindow(impl_->dpy, w.id);
    XSetInputFocus(impl_->dpy, w.id, RevertToParent, CurrentTime);
  }
  sync();
  return WaitUntil([&] { return FocusTitle() == w.title; }, 5);
}

// Looks before it waits, so `check` runs at least once even with 0 seconds, and once more after
// the last pause. The call may overrun by a pause of 50 ms and the time `check` takes.
bool XServer::WaitUntil(const std::function<bool()>& check, double seconds) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
  while (true) {
    if (check()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void XServer::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
}

// ---- Keys

namespace {
// Takes X key names such as "a", "Return" or "space"; a name X does not know gives 0, which is no
// key.
unsigned keycodeOf(Display* dpy, const std::string& key) {
  const KeySym sym = XStringToKeysym(key.c_str());
  if (sym == NoSymbol) return 0;
  return XKeysymToKeycode(dpy, sym);
}
}  // namespace

// The key stays down for the server, and repeats, until KeyUp is called for it.
void XServer::KeyDown(const std::string& key) {
  XTestFakeKeyEvent(impl_->dpy, keycodeOf(impl_->dpy, key), True, CurrentTime);
  sync();
}

void XServer::KeyUp(const std::string& key) {
  XTestFakeKeyEvent(impl_->dpy, keycodeOf(impl_->dpy, key), False, CurrentTime);
  sync();
}

// Held for 30 ms, well short of the usual delay before a held key starts to repeat, so the program
// gets one press.
void XServer::Tap(const std::string& key) {
  KeyDown(key);
  Sleep(0.03);
  KeyUp(key);
  Sleep(0.05);
}

// A letter or digit is its own key name, but a blank has to be called "space".
void XServer::Type(const std::string& text) {
  for (char c : text) Tap(c == ' ' ? std::string("space") : std::string(1, c));
}

// `whileHeld` runs half a second into the hold, and the time it takes is not counted. With 2
// seconds the key is held 0.5 s, then for as long as the call takes, then 1.5 s more.
void XServer::Hold(const std::string& key, double seconds, const std::function<void()>& whileHeld) {
  KeyDown(key);
  double waited = 0;
  if (whileHeld) {
    Sleep(0.5);
    waited = 0.5;
    whileHeld();
  }
  if (seconds > waited) Sleep(seconds - waited);
  KeyUp(key);
  Sleep(0.1);
}

// ---- Pointer

void XServer::Click(const Window& w, int x, int y, int button) {
  // The position is the one `w` had when it was looked up: for a window at 101,100 a click at
  // 100,455 lands on 201,555. Negative values reach the title bar, as ClickCloseBox uses them.
  XTestFakeMotionEvent(impl_->dpy, DefaultScreen(impl_->dpy), w.x + x, w.y + y, CurrentTime);
  sync();
  Sleep(0.03);
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), True, CurrentTime);
  sync();
  Sleep(0.03);
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), False, CurrentTime);
  sync();
}

// The two presses come about 0.14 s apart (0.03 + 0.08 + 0.03), within the usual double-click
// time.
void XServer::DoubleClick(const Window& w, int x, int y) {
  Click(w, x, y);
  Sleep(0.08);
  Click(w, x, y);
}

// Only asks: the program may put a question first or stay open, and the call does not wait for it.
// With a window manager the request goes to the root window, where the manager picks it up;
// without one the program gets the message a manager would have sent it.
void XServer::RequestClose(const Window& w) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.format = 32;
  if (wmPid_) {
    e.xclient.window = w.id;
    e.xclient.message_type = impl_->netClose;
    e.xclient.data.l[0] = CurrentTime;
    e.xclient.data.l[1] = 2;  // from a pager or taskbar, as a person's request
    XSendEvent(impl_->dpy, impl_->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  } else {
    e.xclient.window = w.id;
    e.xclient.message_type = impl_->wmProtocols;
    e.xclient.data.l[0] = long(impl_->wmDelete);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(impl_->dpy, w.id, False, NoEventMask, &e);
  }
  sync();
}

// The property lists left, right, top and bottom in that order. A window without it gets the
// Extents as they are first made.
XServer::Extents XServer::FrameExtents(const Window& w) {
  Extents x;
  const long l = cardinal(impl_->dpy, w.id, impl_->frameExtents, 0);
  if (l < 0) return x;
  x.left = int(l);
  x.right = int(cardinal(impl_->dpy, w.id, impl_->frameExtents, 1));
  x.top = int(cardinal(impl_->dpy, w.id, impl_->frameExtents, 2));
  x.bottom = int(cardinal(impl_->dpy, w.id, impl_->frameExtents, 3));
  return x;
}

void XServer::ClickCloseBox(const Window& w, int clicks) {
  // The close box is the title bar's last button: a square as high as the bar's buttons,
  // a few pixels in from the frame's right edge.
  const Extents e = FrameExtents(w);
  // Counted from the content's corner: with a width of 400, a right border of 1 and a title bar of
  // 20, the point is 400 + 1 - 10 - 1 = 390 across and 10 above the content.
  const int x = w.width + e.right - e.top / 2 - 1;
  const int y = -e.top / 2;
  // Later clicks go to the same point of the screen even if the first has closed the window, and
  // then meet whatever lies there.
  for (int i = 0; i < clicks; ++i) {
    if (i) Sleep(0.08);
    Click(w, x, y);
  }
}

// ---- Screen

namespace {
// A screen dump held in memory. The readers of pixels do not check their arguments: `ok` must be
// true and x and y inside width and height.
struct Xwd {
  std::vector<unsigned char> bytes;
  uint32_t offset = 0, width = 0, height = 0, bpl = 0, bpp = 0, order = 0;
  uint32_t red = 0, green = 0, blue = 0;
  bool ok = false;
  uint32_t raw(int x, int y) const {
    // Rows are `bpl` bytes apart. With 4096 bytes a row and 32 bits a pixel, pixel 2,1 starts 4096
    // + 8 bytes after `offset`.
    const size_t at = offset + size_t(y) * bpl + size_t(x) * (bpp / 8);
    uint32_t v = 0;
    const int n = int(bpp / 8);
    for (int i = 0; i < n; ++i) {
      const uint32_t b = bytes[at + size_t(i)];
      // Order 0 means the lowest byte comes first: bytes 30 20 10 00 (hex) give 0x00102030.
      // Otherwise the first byte is the highest.
      v |= order == 0 ? b << (8 * i) : b << (8 * (n - 1 - i));
    }
    return v;
  }
  uint32_t rgb(int x, int y) const {
    const uint32_t v = raw(x, y);
    // For the mask 0xff0000 the value 0x102030 gives 0x30102030 & mask, shifted down by 16: 0x10.
    auto channel = [&](uint32_t mask) { return ((v & mask) >> shiftOf(mask)) & 0xff; };
    return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
  }
};

Xwd readXwd(const std::string& path) {
  Xwd f;
  std::ifstream in(path, std::ios::binary);
  f.bytes.assign(std::istreambuf_iterator<char>(in), {});
  // The fixed header is 25 numbers of 4 bytes; a shorter file, or one that could not be read, is
  // returned with `ok` false.
  if (f.bytes.size() < 100) return f;
  const unsigned char* h = f.bytes.data();
  const uint32_t headerSize = be32(h), ncolors = be32(h + 19 * 4);
  f.width = be32(h + 4 * 4);
  f.height = be32(h + 5 * 4);
  f.order = be32(h + 7 * 4);
  f.bpp = be32(h + 11 * 4);
  f.bpl = be32(h + 12 * 4);
  f.red = be32(h + 14 * 4);
  f.green = be32(h + 15 * 4);
  f.blue = be32(h + 16 * 4);
  // The picture begins after the header and the colour table: a header of 160 bytes and 256
  // colours put it at 160 + 3072 = 3232.
  f.offset = headerSize + ncolors * 12;  // an XWDColor is 12 bytes
  // raw reads whole bytes, so fewer than 8 bits a pixel are refused, as is a file that ends before
  // its last row.
  f.ok = f.bpp >= 8 && f.bytes.size() >= f.offset + size_t(f.bpl) * f.height;
  return f;
}
}  // namespace

// Gives 0xRRGGBB. A point off the screen or an unreadable dump gives 0, the same as black. The
// whole file is read at each call.
uint32_t XServer::Pixel(int x, int y) {
  // This covers the requests of the tests' own connection; it does not wait for a program to
  // finish drawing.
  sync();
  const Xwd f = readXwd(base_ + "/fb/Xvfb_screen0");
  if (!f.ok || x < 0 || y < 0 || uint32_t(x) >= f.width || uint32_t(y) >= f.height) return 0;
  return f.rgb(x, y);
}

// Writes a binary PPM: a short text header, then three bytes a pixel, row by row from the top. A
// path that cannot be opened shows in the result at the end.
bool XServer::SaveScreen(const std::string& path) {
  sync();
  const Xwd f = readXwd(base_ + "/fb/Xvfb_screen0");
  if (!f.ok) return false;
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << f.width << " " << f.height << "\n255\n";
  for (uint32_t y = 0; y < f.height; ++y)
    for (uint32_t x = 0; x < f.width; ++x) {
      const uint32_t c = f.rgb(int(x), int(y));
      const char px[3] = {char(c >> 16), char(c >> 8), char(c)};
      out.write(px, 3);
    }
  return bool(out);
}

}  // namespace xserver
