// Close boxes, window frames and two programs side by side, on a real X server under openbox:
// the close box of a window opened from a menu clicked once and twice, a screen-sized window's
// frame on a 1024x768 screen, and a race running beside another program that a child types in.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/xserver/XServer.h"

using xserver::XServer;

namespace {

// Where a child's road leads: a window opened from a program's menu.
struct Road {
  const char* program;
  // From the program's start to the window; returns that window's title ("" when lost).
  std::function<std::string(XServer&, xserver::Program&)> go;
  // What the window's own way out (its Escape) shows.
  const char* afterClose;
};

// Waits for a window of the program and does `then` with it; false when it never came.
bool At(XServer& x, xserver::Program& p, const std::string& title,
        const std::function<void(const xserver::Window&)>& then = {}) {
  const auto w = x.WaitForWindow(title, 40, &p);
  if (!w) return false;
  XServer::Sleep(0.8);  // the window's opening steps (a menu's reveal) have run
  if (then) then(*w);
  return true;
}

std::string QuillRoad(XServer& x, xserver::Program& p, const std::string& edition) {
  if (!At(x, p, edition + " Spelling and Vocabulary", [&](auto&) { x.Tap("space"); })) return "";
  XServer::Sleep(1.5);
  x.Type("Kim");
  x.Tap("Return");
  if (!At(x, p, edition + " Menu ", [&](const auto& w) {
        XServer::Sleep(1.5);  // the menu settles before it takes a click, slowly on a busy machine
        x.Click(w, 105, 133);
      }))
    return "";
  return edition + " Vocabulary";
}

const Road kRoads[] = {
    {"Numbrook",
     [](XServer& x, xserver::Program& p) -> std::string {
       if (!At(x, p, std::string("Orvanta version ") + SUITE_VERSION_TEXT,
               [&](const auto& w) { x.Click(w, 100, 455); }))  // the arithmetic tile
         return "";
       if (!At(x, p, "Numbrook", [&](auto&) { x.Tap("space"); })) return "";
       if (!At(x, p, "Type in your name and click 'Enter'", [&](auto&) {
             x.Type("Kim");
             x.Tap("Return");
           }))
         return "";
       if (!At(x, p, "Numbrook ", [&](auto&) {
             XServer::Sleep(2.5);  // the menu's reveal
             x.Tap("a");
           }))
         return "";
       return "Addition";
     },
     "Numbrook Scores"},
    {"Letterfen",
     [](XServer& x, xserver::Program& p) -> std::string {
       if (!At(x, p, "Letterfen", [&](auto&) { x.Tap("space"); })) return "";
       if (!At(x, p, "Letterfen - Menu", [&](auto&) { x.Tap("a"); })) return "";
       return "Letterfen - Alpha Animals";
     },
     "Letterfen - Menu"},
    {"2Quill", [](XServer& x, xserver::Program& p) { return QuillRoad(x, p, "2Quill"); }, "2Quill Scores"},
    {"4Quill", [](XServer& x, xserver::Program& p) { return QuillRoad(x, p, "4Quill"); }, "4Quill Scores"},
    {"Varnelby",
     [](XServer& x, xserver::Program& p) -> std::string {
       if (!At(x, p, "Varnelby Intro", [&](auto&) { x.Tap("space"); })) return "";
       if (!At(x, p, "Varnelby Name Entry", [&](auto&) {
             x.Type("Kim");
             x.Tap("Return");
           }))
         return "";
       if (!At(x, p, "Varnelby Menu", [&](const auto& w) {
             XServer::Sleep(1.5);
             x.Click(w, 450, 127);  // "Presidents' Names"
           }))
         return "";
       return "Varnelby - Pick a President";
     },
     "Varnelby Menu"},
    {"Sumquest",
     [](XServer& x, xserver::Program& p) -> std::string {
       if (!At(x, p, "Teaching Quizzes from Orvanta", [&](auto&) {
             x.Type("Kim");
             x.Tap("Return");
           }))
         return "";
       if (!At(x, p, "Basic Math Knowledge Quizzes",
               [&](const auto& w) { x.Click(w, 149, 181); }))  // "Inches and Feet"
         return "";
       return "Sumquest by Orvanta";
     },
     "Sumquest scores"},
};

// A road prints as its program's name in test names and failure messages.
void PrintTo(const Road& r, std::ostream* os) { *os << r.program; }

std::string Titles(XServer& x, const xserver::Program& p) {
  std::string out;
  for (const auto& t : x.VisibleTitles(&p)) out += "[" + t + "] ";
  return out;
}

class CloseBox : public ::testing::TestWithParam<std::tuple<Road, int>> {};

}  // namespace

// The close box of a window opened from a menu, clicked once or twice in quick succession: the
// window leaves as its Escape leaves it, and the program goes on.
TEST_P(CloseBox, OfAWindowOpenedFromAMenuLeavesAsItsEscapeDoes) {
  const auto& [road, clicks] = GetParam();
  XServer x({.windowManager = true});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start(road.program);
  const std::string title = road.go(x, p);
  ASSERT_FALSE(title.empty()) << "lost on the road: " << Titles(x, p) << p.Output();
  ASSERT_TRUE(x.WaitForWindow(title, 40, &p)) << Titles(x, p) << p.Output();
  // The window has settled in its frame and finished opening (slowly on a busy machine).
  XServer::Sleep(2.5);
  const auto w = x.FindWindow(title, &p);
  ASSERT_TRUE(w) << Titles(x, p);
  x.ClickCloseBox(*w, clicks);
  EXPECT_TRUE(x.WaitForWindow(road.afterClose, 30, &p))
      << "after " << clicks << " click(s): " << Titles(x, p);
  XServer::Sleep(1.5);
  EXPECT_TRUE(p.Alive()) << "the program ended; " << p.Output();
  EXPECT_TRUE(x.FindWindow(road.afterClose, &p)) << Titles(x, p);
  EXPECT_FALSE(x.FindWindow(title, &p)) << "the window stays: " << Titles(x, p);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, CloseBox,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Values(1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).program) +
                                  (std::get<1>(info.param) == 1 ? "Once" : "Twice");
                         });

// The launcher that a race's score window hands back to is the program's first window still:
// its close box ends the program, as it does at start, and opens no control panel.
TEST(LauncherCloseBox, AfterARaceEndsTheProgram) {
  XServer x({.windowManager = true});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("Numbrook");
  const std::string launcher = std::string("Orvanta version ") + SUITE_VERSION_TEXT;
  const std::string race = kRoads[0].go(x, p);
  ASSERT_EQ(race, "Addition") << Titles(x, p);
  ASSERT_TRUE(At(x, p, race, [&](auto&) { x.Tap("Escape"); })) << Titles(x, p);
  ASSERT_TRUE(At(x, p, "Numbrook Scores", [&](auto&) { x.Tap("Escape"); })) << Titles(x, p);
  ASSERT_TRUE(x.WaitForWindow(launcher, 30, &p)) << Titles(x, p);
  XServer::Sleep(2.5);  // settled in its frame, the score window gone
  const auto w = x.FindWindow(launcher, &p);
  ASSERT_TRUE(w) << Titles(x, p);
  x.ClickCloseBox(*w);
  EXPECT_TRUE(XServer::WaitUntil([&] { return !p.Alive(); }, 15)) << "the program goes on: " << Titles(x, p);
  EXPECT_EQ(p.ExitCode(), 0) << p.Output();
}

// Screen-sized windows (the launcher, Letterfen, display mode 2) keep their whole content on a
// 1024x768 screen under a window manager, title bar included.
TEST(Frames, AScreenSizedWindowAndItsFrameStayOnTheScreen) {
  const struct {
    const char* program;
    std::string title;
  } cases[] = {
      {"Numbrook", std::string("Orvanta version ") + SUITE_VERSION_TEXT},
      {"Letterfen", "Letterfen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    XServer x({.windowManager = true});
    ASSERT_TRUE(x.Ok()) << x.Problem();
    auto& p = x.Start(c.program);
    auto w = x.WaitForWindow(c.title, 40, &p);
    ASSERT_TRUE(w) << p.Output();
    // The frame comes a moment after the window is mapped; the window then settles.
    XServer::Sleep(2);
    w = x.FindWindow(c.title, &p);
    ASSERT_TRUE(w);
    const auto e = x.FrameExtents(*w);
    EXPECT_GT(e.top, 0) << "openbox adds a title bar";
    EXPECT_GE(w->y - e.top, 0);
    EXPECT_GE(w->x - e.left, 0);
    EXPECT_LE(w->y + w->height + e.bottom, x.ScreenHeight())
        << "content from " << w->y << ", " << w->height << " high";
    EXPECT_LE(w->x + w->width + e.right, x.ScreenWidth());
    EXPECT_GT(w->height, x.ScreenHeight() / 2) << "still the screen's size";
  }
}

// A race runs beside another program that a child types in: the race keeps to its own window,
// and every key typed reaches the other program.
TEST(SideBySide, ARaceDoesNotTakeTheKeyboardFromAnotherProgram) {
  XServer x({.windowManager = true});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& numbrook = x.Start("Numbrook");
  const std::string race = kRoads[0].go(x, numbrook);
  ASSERT_EQ(race, "Addition") << Titles(x, numbrook);
  ASSERT_TRUE(x.WaitForWindow(race, 40, &numbrook));
  auto& sumquest = x.Start("Sumquest");
  const auto name = x.WaitForWindow("Teaching Quizzes from Orvanta", 40, &sumquest);
  ASSERT_TRUE(name) << sumquest.Output();
  x.Focus(*name);
  XServer::Sleep(0.5);
  // Typed slowly, while the race's clock ticks (every second) and its problems come.
  bool keptFocus = true;
  for (char c : std::string("Kimberly")) {
    x.Tap(std::string(1, c));
    XServer::Sleep(0.6);
    if (x.FocusTitle() != "Teaching Quizzes from Orvanta") keptFocus = false;
  }
  EXPECT_TRUE(keptFocus) << "the keyboard went to " << x.FocusTitle();
  x.Tap("Return");
  EXPECT_TRUE(x.WaitForWindow("Basic Math Knowledge Quizzes", 20, &sumquest))
      << "the name never reached the other program: " << Titles(x, sumquest);
  EXPECT_TRUE(numbrook.Alive());
  EXPECT_TRUE(x.FindWindow(race, &numbrook)) << "the race runs on: " << Titles(x, numbrook);
}
