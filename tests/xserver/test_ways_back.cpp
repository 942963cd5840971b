// The way back from Numbrook's windows on a real X server, under openbox (the frame's close
// box clicked) and without a window manager (a close request as a window manager sends it):
// a window's close box leads back where its own way back leads, or to the window it came
// from; it never ends the program (and the suite's launcher with it) from a window that the
// launcher opened. The score-posting form has a title, and Escape leaves it for the launcher.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/xserver/Roads.h"

using roads::Step;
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

class CloseBoxWayBack : public ::testing::TestWithParam<std::tuple<Way, bool>> {};

}  // namespace

TEST_P(CloseBoxWayBack, LeadsBackAndTheProgramGoesOn) {
  const auto& [way, wm] = GetParam();
  XServer x({.windowManager = wm});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("Numbrook");
  ASSERT_TRUE(roads::Walk(x, p, way.to));
  const std::string title = way.to.back().title;
  const auto w = x.FindWindow(title, &p);
  ASSERT_TRUE(w) << roads::Titles(x, p);
  if (wm) x.ClickCloseBox(*w);
  else x.RequestClose(*w);
  EXPECT_TRUE(x.WaitForWindow(way.back, 20, &p))
      << "after the close box of " << title << ": " << roads::Titles(x, p) << p.Output();
  EXPECT_TRUE(x.WaitForWindowGone(title, 10)) << roads::Titles(x, p);
  XServer::Sleep(1.5);
  EXPECT_TRUE(p.Alive()) << "the program ended; " << p.Output();
  EXPECT_TRUE(x.FindWindow(way.back, &p)) << roads::Titles(x, p);
}

INSTANTIATE_TEST_SUITE_P(NumbrookWindows, CloseBoxWayBack,
                         ::testing::Combine(::testing::ValuesIn(AllWays()), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "UnderOpenbox" : "WithoutWM");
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
