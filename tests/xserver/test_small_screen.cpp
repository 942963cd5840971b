// Every program's windows on an 800x600 screen, under openbox and without a window manager:
// each window, with the frame the window manager adds, lies wholly on the screen, so that its
// buttons and its close box can be reached, and every control of it is drawn whole inside it. Each road runs
// on its own X server, so the roads run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "tests/xserver/Roads.h"

using roads::Step;
using xserver::XServer;

namespace {

struct Road {
  const char* name;
  const char* program;
  std::vector<Step> steps;
};

std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Road> AllRoads() {
  using namespace roads;
  std::vector<Road> r;
  // The launcher's own windows and the teacher's windows.
  r.push_back({"NumbrookTeacher",
               "Numbrook",
               {{Launcher(), Keys({"i"})},
                {"Orvanta Hints, Secrets and Instructions", Keys({"space"})},
                {Launcher(), Keys({"c"})},
                {"Control Panel", Click(190, 440)},  // "Check Scores"
                {"Student Scores", CloseBox()},
                {Launcher(), Keys({"c"})},
                {"Control Panel", Click(656, 420)},  // an award
                {"Award information", CloseBox()},
                {Launcher(), Click(100, 200)},  // "Source: ..."
                {"Post a Score", Keys({"Escape"})},
                {Launcher(), {}}}});
  // The arithmetic: intro, name, menu, then each kind of activity on a road of its own (a
  // score window hands back to the launcher).
  const struct {
    const char* name;
    std::vector<Step> steps;
  } arithmetic[] = {
      {"NumbrookRace",
       {{"Numbrook ", Keys({"a"})},
        {"Addition", Keys({"Escape"})},
        {"Numbrook Scores", CloseBox()},
        {Launcher(), {}}}},
      {"NumbrookTime", {{"Numbrook ", Keys({"5"})}, {"Telling Time", CloseBox()}, {"Numbrook Scores", {}}}},
      {"NumbrookMoney", {{"Numbrook ", Keys({"6"})}, {"Counting Money Module", {}}}},
      {"NumbrookFractions",
       {{"Numbrook ", Keys({"f"})},
        {"Numbrook ", Keys({"a"})},  // the fractions menu
        {"Add Fractions", {}}}},
  };
  for (const auto& a : arithmetic) r.push_back({a.name, "Numbrook", Join(ToArithmeticMenu(), a.steps)});
  r.push_back({"Letterfen",
               "Letterfen",
               {{"Letterfen", Keys({"space"})},
                {"Letterfen - Menu", Keys({"a"})},
                {"Letterfen - Alpha Animals", Keys({"Escape"})},
                {"Letterfen - Menu", {}}}});
  for (const char* edition : {"2Quill", "3Quill", "4Quill", "5Quill"}) {
    const std::string e = edition;
    r.push_back({edition, edition,
                 Join(QuillToMenu(e), {{e + " Menu ", Click(105, 133)},
                                       {e + " Vocabulary", Keys({"Escape"})},
                                       {e + " Scores", {}}})});
  }
  r.push_back({"Varnelby",
               "Varnelby",
               {{"Varnelby Intro", Keys({"space"})},
                {"Varnelby Name Entry", TypeLine("Kim")},
                {"Varnelby Menu", Click(450, 127)},  // "Presidents' Names"
                {"Varnelby - Pick a President", CloseBox()},
                {"Varnelby Menu", {}}}});
  r.push_back({"Sumquest",
               "Sumquest",
               {{"Teaching Quizzes from Orvanta", TypeLine("Kim")},
                {"Basic Math Knowledge Quizzes", Click(149, 181)},  // "Inches and Feet"
                {"Sumquest by Orvanta", Keys({"Escape"})},
                {"Sumquest scores", Keys({"m"})},
                {"Basic Math Knowledge Quizzes", {}}}});
  return r;
}

// Every control the window shows, where its program reports drawing it, lies with its whole
// height in the rows of the screen the window shows:
// none is cut off by the screen's bottom edge or by the window's own. (Columns are not checked:
// some designs are wider than any screen on purpose, a strip that scrolls into view.) The
// program must run with FW_REPORT_LAYOUT=1 (its windows then write where they draw their
// controls).
void ExpectControlsOnScreen(XServer& x, xserver::Program& p, const xserver::Window& w) {
  // The window's last report: "fw-layout window=0x... menubar=M content=WxH name@x,y,w,h ...".
  const std::string out = p.Output();
  std::ostringstream id;
  id << "fw-layout window=0x" << std::hex << w.id << ' ';
  const size_t at = out.rfind(id.str());
  ASSERT_NE(at, std::string::npos) << w.title << ": no layout reported";
  const std::string reported = out.substr(at + id.str().size(), out.find('\n', at) - at - id.str().size());
  SCOPED_TRACE("the layout " + w.title + " reports: " + reported);
  std::istringstream line(reported);
  int menuBar = 0;
  std::string word;
  line >> word;
  ASSERT_EQ(std::sscanf(word.c_str(), "menubar=%d", &menuBar), 1) << word;
  line >> word;  // the content area's size, which the X server tells as well
  const int visibleTop = std::max(w.y, 0), visibleBottom = std::min(w.y + w.height, x.ScreenHeight());
  int controls = 0;
  while (line >> word) {
    const size_t sign = word.rfind('@');
    int cx = 0, cy = 0, cw = 0, ch = 0;
    ASSERT_NE(sign, std::string::npos) << word;
    ASSERT_EQ(std::sscanf(word.c_str() + sign + 1, "%d,%d,%d,%d", &cx, &cy, &cw, &ch), 4) << word;
    // A hidden control may be parked where no one sees it until it is moved into view.
    if (word.find("(hidden)@") != std::string::npos) continue;
    ++controls;
    const int top = w.y + menuBar + cy;
    EXPECT_TRUE(top >= visibleTop && top + ch <= visibleBottom)
        << w.title << ": " << word.substr(0, sign) << " is drawn on the screen's rows " << top << " to "
        << top + ch << "; the window shows rows " << visibleTop << " to " << visibleBottom << " (" << cw
        << " wide at " << w.x + cx << ")";
  }
  EXPECT_GT(controls, 0) << w.title << ": no control reported";
}

class SmallScreen : public ::testing::TestWithParam<std::tuple<Road, bool>> {};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(SmallScreen, EveryWindowAndItsFrameLieOnTheScreen) {
  const auto& [road, wm] = GetParam();
  XServer x({.windowManager = wm, .width = 800, .height = 600});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  setenv("FW_REPORT_LAYOUT", "1", 1);
  auto& p = x.Start(road.program);
  int seen = 0;
  const bool walked = roads::Walk(x, p, road.steps, [&](const xserver::Window& w) {
    ++seen;
    const auto e = x.FrameExtents(w);
    if (wm) EXPECT_GT(e.top, 0) << w.title << ": openbox adds a title bar";
    const int left = w.x - e.left, top = w.y - e.top;
    const int right = w.x + w.width + e.right, bottom = w.y + w.height + e.bottom;
    EXPECT_TRUE(left >= 0 && top >= 0 && right <= x.ScreenWidth() && bottom <= x.ScreenHeight())
        << w.title << ": frame from " << left << "," << top << " to " << right << "," << bottom << " on an "
        << x.ScreenWidth() << "x" << x.ScreenHeight() << " screen";
    ExpectControlsOnScreen(x, p, w);
    if (HasFailure()) x.SaveScreen(::testing::TempDir() + road.name + "-small-screen.ppm");
  });
  EXPECT_TRUE(walked);
  EXPECT_EQ(seen, static_cast<int>(road.steps.size()));
  EXPECT_TRUE(p.Alive()) << p.Output();
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, SmallScreen,
                         ::testing::Combine(::testing::ValuesIn(AllRoads()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "UnderOpenbox" : "WithoutWM");
                         });
