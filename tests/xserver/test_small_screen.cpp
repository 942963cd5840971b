// Every program's windows on an 800x600 screen, under openbox (some under xfwm4) and without a
// window manager:
// each window, with the frame the window manager adds, lies wholly on the screen, so that its
// buttons and its close box can be reached. Each road runs on its own X server, so the roads
// run side by side.
#include <gtest/gtest.h>

#include <ostream>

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

class SmallScreen : public ::testing::TestWithParam<std::tuple<Road, xserver::Wm>> {};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(SmallScreen, EveryWindowAndItsFrameLieOnTheScreen) {
  const auto& [road, wm] = GetParam();
  XSERVER_SKIP_UNLESS_INSTALLED(wm);
  XServer x({.wm = wm, .width = 800, .height = 600});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start(road.program);
  int seen = 0;
  const bool walked = roads::Walk(x, p, road.steps, [&](const xserver::Window& w) {
    ++seen;
    const auto e = x.FrameExtents(w);
    if (wm != xserver::Wm::Bare) EXPECT_GT(e.top, 0) << w.title << ": the window manager adds a title bar";
    const int left = w.x - e.left, top = w.y - e.top;
    const int right = w.x + w.width + e.right, bottom = w.y + w.height + e.bottom;
    EXPECT_TRUE(left >= 0 && top >= 0 && right <= x.ScreenWidth() && bottom <= x.ScreenHeight())
        << w.title << ": frame from " << left << "," << top << " to " << right << "," << bottom << " on an "
        << x.ScreenWidth() << "x" << x.ScreenHeight() << " screen";
    if (HasFailure()) x.SaveScreen(::testing::TempDir() + road.name + "-small-screen.ppm");
  });
  EXPECT_TRUE(walked);
  EXPECT_EQ(seen, static_cast<int>(road.steps.size()));
  EXPECT_TRUE(p.Alive()) << p.Output();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Road, xserver::Wm>>& info) {
  const xserver::Wm wm = std::get<1>(info.param);
  return std::string(std::get<0>(info.param).name) +
         (wm == xserver::Wm::Bare ? "WithoutWM" : std::string("Under") + xserver::WmName(wm));
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, SmallScreen,
                         ::testing::Combine(::testing::ValuesIn(AllRoads()),
                                            ::testing::Values(xserver::Wm::Bare, xserver::Wm::Openbox)),
                         CaseName);

// xfwm4 draws other frames and places windows its own way: the roads whose windows fill the
// screen and are fitted into its frame (the instructions page, the posting form, Sumquest's
// score window).
std::vector<Road> FittedRoads() {
  std::vector<Road> r;
  for (const Road& road : AllRoads())
    if (std::string(road.name) == "NumbrookTeacher" || std::string(road.name) == "Sumquest")
      r.push_back(road);
  return r;
}

INSTANTIATE_TEST_SUITE_P(Xfwm4, SmallScreen,
                         ::testing::Combine(::testing::ValuesIn(FittedRoads()),
                                            ::testing::Values(xserver::Wm::Xfwm4)),
                         CaseName);
