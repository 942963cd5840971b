// The way back from Numbrook's windows on a real X server, under openbox (and once under
// xfwm4; the frame's close box clicked) and without a window manager (a close request as a
// window manager sends it): a window's close box leads back where its own way back leads, or
// to the window it came from; it never ends the program (and the suite's launcher with it)
// from a window that the launcher opened. The score-posting form has a title, and Escape
// leaves it for the launcher.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/xserver/Roads.h"

using roads::Step;
using xserver::Wm;
using xserver::XServer;

namespace {

struct Way {
  const char* name;
  std::vector<Step> to;  // the last step's title is the window whose close box is used
  std::string back;      // what comes back
};

std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Way> AllWays() {
  using namespace roads;
  const auto menu = ToArithmeticMenu();
  return {
      {"ArithmeticIntro", {{Launcher(), Click(100, 455)}, {"Numbrook", {}}}, Launcher()},
      {"NameEntry",
       {{Launcher(), Click(100, 455)},
        {"Numbrook", Keys({"space"})},
        {"Type in your name and click 'Enter'", {}}},
       Launcher()},
      {"ArithmeticMenu", Join(menu, {{"Numbrook ", {}}}), Launcher()},
      {"ControlPanel", {{Launcher(), Keys({"c"})}, {"Control Panel", {}}}, Launcher()},
      {"StudentScores",
       {{Launcher(), Keys({"c"})}, {"Control Panel", Click(190, 440)}, {"Student Scores", {}}},
       Launcher()},
      {"AwardInformation",
       {{Launcher(), Keys({"c"})}, {"Control Panel", Click(656, 420)}, {"Award information", {}}},
       Launcher()},
      {"PostingForm", {{Launcher(), Click(100, 200)}, {"Post a Score", {}}}, Launcher()},
  };
}

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

class CloseBoxWayBack : public ::testing::TestWithParam<std::tuple<Way, Wm>> {};

}  // namespace

TEST_P(CloseBoxWayBack, LeadsBackAndTheProgramGoesOn) {
  const auto& [way, wm] = GetParam();
  XSERVER_SKIP_UNLESS_INSTALLED(wm);
  XServer x({.wm = wm});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("Numbrook");
  ASSERT_TRUE(roads::Walk(x, p, way.to));
  const std::string title = way.to.back().title;
  const auto w = x.FindWindow(title, &p);
  ASSERT_TRUE(w) << roads::Titles(x, p);
  if (wm != Wm::Bare) x.ClickCloseBox(*w);
  else x.RequestClose(*w);
  EXPECT_TRUE(x.WaitForWindow(way.back, 20, &p))
      << "after the close box of " << title << ": " << roads::Titles(x, p) << p.Output();
  EXPECT_TRUE(x.WaitForWindowGone(title, 10)) << roads::Titles(x, p);
  XServer::Sleep(1.5);
  EXPECT_TRUE(p.Alive()) << "the program ended; " << p.Output();
  EXPECT_TRUE(x.FindWindow(way.back, &p)) << roads::Titles(x, p);
}

std::vector<std::tuple<Way, Wm>> Cases() {
  std::vector<std::tuple<Way, Wm>> c;
  for (const Way& way : AllWays()) {
    c.emplace_back(way, Wm::Bare);
    c.emplace_back(way, Wm::Openbox);
    // xfwm4's close box sends the same request as openbox's: one window through its frame,
    // the launcher's control panel, shows the way back there.
    if (std::string(way.name) == "ControlPanel") c.emplace_back(way, Wm::Xfwm4);
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(NumbrookWindows, CloseBoxWayBack, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           const Wm wm = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) +
                                  (wm == Wm::Bare ? "WithoutWM" : std::string("Under") + xserver::WmName(wm));
                         });

// The posting form, opened from the launcher's "Source:" line: Return posts nothing and leaves
// the form as it is; Escape goes back to the launcher.
TEST(PostingForm, EscapeGoesBackToTheLauncherAndReturnPostsNothing) {
  for (bool wm : {true, false}) {
    SCOPED_TRACE(wm ? "under openbox" : "without a window manager");
    XServer x({.windowManager = wm});
    ASSERT_TRUE(x.Ok()) << x.Problem();
    auto& p = x.Start("Numbrook");
    ASSERT_TRUE(roads::Walk(x, p, {{roads::Launcher(), roads::Click(100, 200)}, {"Post a Score", {}}}));
    auto form = x.FindWindow("Post a Score", &p);
    ASSERT_TRUE(form);
    x.Focus(*form);
    XServer::Sleep(0.3);
    x.Type("Kim");
    x.Tap("Return");
    XServer::Sleep(1.5);
    EXPECT_EQ(x.VisibleTitles(&p), std::vector<std::string>{"Post a Score"})
        << "Return leaves the form alone (no post, no message)";
    x.Tap("Escape");
    EXPECT_TRUE(x.WaitForWindow(roads::Launcher(), 20, &p)) << roads::Titles(x, p);
    EXPECT_TRUE(x.WaitForWindowGone("Post a Score", 10)) << roads::Titles(x, p);
    EXPECT_TRUE(p.Alive()) << p.Output();
  }
}
