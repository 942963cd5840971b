#pragma once
// Drives the real programs of the suite on a private X server, as a child at a real desktop
// meets them: keys and clicks come from the X server (XTest), held keys are repeated by the
// server itself, windows are found by their titles, and what is on screen is read from the
// server's frame buffer.
//
//   XServer x;                        // Xvfb on a free display, 1024x768x24, no window manager
//   XServer x({.windowManager = true}) // ... with openbox, as a desktop has
//   XServer x({.wm = Wm::Xfwm4})       // ... with xfwm4 (Xfce's), in a D-Bus session of its own
//   XSERVER_SKIP_UNLESS_INSTALLED(Wm::Xfwm4);  // a test skips where that one is not installed
//   ASSERT_TRUE(x.Ok()) << x.Problem();
//   Program& p = x.Start("Letterfen"); // a copy of build/suite, run with DISPLAY set
//   auto menu = x.WaitForWindow("Letterfen Menu");
//   x.Tap("a");                        // XTest key press and release (keysym names)
//   x.Hold("Escape", 2.5);             // down, 2.5 s of the server's own auto-repeat, up
//   x.Hold("Escape", 2.5, [&] { x.Tap("a"); });  // ... with something done while it is held
//   x.Click(*menu, 100, 40);           // left click at a point of the window's content
//   x.RequestClose(*menu);             // a close request as the window manager sends it
//   x.ClickCloseBox(*menu);            // the frame's close box (window manager only)
//   x.Pixel(10, 10);                   // 0xRRGGBB as the screen shows it
//   p.Alive(); x.VisibleTitles(&p);
//
// Every X server gets its own display number (Xvfb picks a free one itself, so parallel tests
// and other X servers on the machine never collide), is started with -noreset and -fbdir, has
// the keyboard's auto-repeat on, and is stopped with its programs and window manager when the
// XServer object goes. Waits are generous (a loaded machine starts programs slowly) but end as
// soon as what is waited for is there.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xserver {

// The window managers a test can run the programs under.
enum class Wm { Bare, Openbox, Xfwm4 };
// "NoWindowManager", "Openbox", "Xfwm4": for test names.
const char* WmName(Wm wm);

// A top-level window of a program (the client window, not the window manager's frame).
struct Window {
  unsigned long id = 0;
  std::string title;
  int pid = 0;       // the process that owns it (_NET_WM_PID), 0 if unknown
  int x = 0, y = 0;  // content area's top-left corner on the screen
  int width = 0, height = 0;
  bool viewable = false;           // mapped and on screen
  unsigned long transientFor = 0;  // the window it belongs to (a message box's), 0 if none
};

// A program started on the X server. Its output (stdout and stderr) goes to a file.
class Program {
 public:
  Program(int pid, std::string name, std::string logPath);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  int Pid() const { return pid_; }
  const std::string& Name() const { return name_; }
  // Whether the process is still running (an exited one is reaped).
  bool Alive();
  // Its exit code once it has exited (-1 while running or when killed by a signal).
  int ExitCode();
  // Everything it wrote so far.
  std::string Output() const;
  // Ends it (SIGTERM, then SIGKILL after a second).
  void Stop();

 private:
  int pid_;
  std::string name_;
  std::string log_;
  bool reaped_ = false;
  int exitCode_ = -1;
};

class XServer {
 public:
  struct Options {
    bool windowManager = false;  // openbox
    // Which window manager runs: Bare leaves it to windowManager.
    Wm wm = Wm::Bare;
    int width = 1024, height = 768;
    // A programs' folder to run in as it is (not copied, not removed); empty: a copy.
    std::string folder;
    // A command the programs are started through (e.g. setpriv to run as another user).
    std::vector<std::string> runAs;
  };
  XServer();
  explicit XServer(Options options);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // What a window manager needs that this machine lacks ("" when it can run).
  static std::string Missing(Wm wm);
  // The window manager that runs.
  Wm Manager() const;

  // False (with Problem() saying why) when the server or the window manager did not start.
  bool Ok() const { return problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  const std::string& Display() const { return display_; }  // ":N"
  // The temporary programs' folder: a copy of build/suite (or of the folder named by the
  // environment variable XSERVER_SUITE_DIR).
  const std::string& Folder() const { return folder_; }
  // The server's own temporary folder (its log, frame buffer and the programs' logs).
  const std::string& Base() const { return base_; }

  // Starts a program of the copied programs' folder (working directory: that folder),
  // with DISPLAY set and the xcb platform. The XServer owns it.
  Program& Start(const std::string& program, const std::vector<std::string>& args = {});

  // ---- Windows
  // The programs' top-level windows (only those on screen unless all is true).
  std::vector<Window> Windows(bool all = false);
  // The visible windows' titles, of one program or of all, in stacking order (bottom first).
  std::vector<std::string> VisibleTitles(const Program* of = nullptr);
  // A visible window with exactly this title (of this program, if given).
  std::optional<Window> FindWindow(const std::string& title, const Program* of = nullptr);
  // Waits up to `seconds` for it.
  std::optional<Window> WaitForWindow(const std::string& title, double seconds = 30,
                                      const Program* of = nullptr);
  // Waits until no visible window has this title.
  bool WaitForWindowGone(const std::string& title, double seconds = 10);
  // The title of the window that has the keyboard focus ("" if none of the programs').
  std::string FocusTitle();
  // Gives the keyboard to a window (as a click on it would).
  void Focus(const Window& w);
  // Brings a window to the front with the keyboard, as a click on its frame or its task bar
  // entry does: asked of the window manager (_NET_ACTIVE_WINDOW, from the user), raised and
  // focused directly without one. False when it did not get the keyboard within 5 s.
  bool Activate(const Window& w);
  // Repeats check() every 50 ms until it is true or the time is up.
  static bool WaitUntil(const std::function<bool()>& check, double seconds);
  static void Sleep(double seconds);

  // ---- Responsiveness
  // Sends the window a _NET_WM_PING as a window manager does and waits up to `seconds` for its
  // answer, which Qt gives on the window's thread: the delay in seconds, or a negative number
  // when no answer came.
  double Ping(const Window& w, double seconds = 5);

  // ---- Keys: keysym names as X knows them ("Escape", "Return", "space", "a", "KP_Enter").
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void Tap(const std::string& key);  // down, up
  // Types text, one character a key (letters, digits, space).
  void Type(const std::string& text);
  // A held key: pressed, held for `seconds` while the X server auto-repeats it, released.
  // whileHeld (if given) runs half a second into the hold, the key still down.
  void Hold(const std::string& key, double seconds, const std::function<void()>& whileHeld = {});

  // ---- Pointer: points of a window's content area.
  void Click(const Window& w, int x, int y, int button = 1);
  void DoubleClick(const Window& w, int x, int y);
  // A close request as the window manager sends it: _NET_CLOSE_WINDOW to the window manager
  // when there is one, WM_DELETE_WINDOW to the window otherwise.
  void RequestClose(const Window& w);
  // The close box of the window manager's frame (top right of the title bar), clicked
  // `clicks` times in quick succession. Needs the window manager.
  void ClickCloseBox(const Window& w, int clicks = 1);
  // The frame the window manager added around the window: left, right, top, bottom.
  struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  Extents FrameExtents(const Window& w);

  // ---- The screen as it shows (the server's frame buffer, not GetImage).
  uint32_t Pixel(int x, int y);  // 0xRRGGBB
  int ScreenWidth() const { return options_.width; }
  int ScreenHeight() const { return options_.height; }
  // Writes the screen to a PPM file (for a person to look at when a test fails).
  bool SaveScreen(const std::string& path);

 private:
  struct Impl;
  bool startServer();
  bool startWindowManager();
  void sync();
  Options options_;
  std::string problem_;
  std::string display_;
  std::string folder_;
  std::string base_;
  int serverPid_ = 0;
  int wmPid_ = 0;  // also its process group (xfwm4's D-Bus session and the daemons it starts)
  std::vector<std::unique_ptr<Program>> programs_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace xserver

// Skips the test (it passes) where the window manager it runs under is not installed.
#define XSERVER_SKIP_UNLESS_INSTALLED(wm)                                              \
  if (const std::string missing_ = ::xserver::XServer::Missing(wm); !missing_.empty()) \
  GTEST_SKIP() << missing_
