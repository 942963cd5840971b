// Input that comes while a window hands over to the one the child chose, on a real X server,
// under openbox and without a window manager: the launcher's arithmetic tile, a choice in the
// arithmetic menu, the spelling week menu, Varnelby's and Sumquest's menus, and a race's
// countdown. After the choice, Escape, Return, the same choice again, a letter and a click
// come at several delays, or alternated 30 to 400 ms apart. Each either acts on the window the
// child is going to or is ignored: the program runs on, the chosen window opens once, and no
// window opens that neither the choice nor the chosen window's own keys lead to (no second
// window, no menu coming back, no name window passed with an empty name).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/xserver/Roads.h"
#include "tests/xserver/XServer.h"

using xserver::XServer;

namespace {

// One input after the choice: the pause before it, then a keysym, or "same" (the choice
// again) or "click" (a click where the choice was made).
using Input = std::pair<double, const char*>;

struct Pattern {
  const char* name;
  bool windowManager;
  std::vector<Input> inputs;
};

// Every window meets every pattern; the window manager alternates between them.
const Pattern kPatterns[] = {
    {"EscapeAtOnce", true, {{0.1, "Escape"}}},
    {"EscapeAfterASecond", false, {{1.0, "Escape"}}},
    {"SameAgainThenReturn", false, {{0.1, "same"}, {0.4, "Return"}}},
    {"ReturnLetterClick", true, {{0.1, "Return"}, {0.4, "k"}, {0.5, "click"}}},
    {"EscapeAndTheSameAlternating",
     false,
     {{0.03, "Escape"}, {0.1, "same"}, {0.2, "Escape"}, {0.4, "same"}, {0.3, "Escape"}}},
};

// A window that hands over: the road to it, how the child chooses, and where that leads.
struct Leaving {
  const char* name;
  const char* program;
  std::vector<roads::Step> road;  // to the window, which its last step reaches (no act)
  std::string window;
  // The choice: a key, or a click at a point of the window (key empty).
  std::string key;
  int cx = 0, cy = 0;
  std::string chosen;
  // Windows the chosen window's own keys lead to (its way on or its score window).
  std::set<std::string> then;
  // A race countdown: the inputs begin this many seconds after the choice.
  double after = 0;
};

const std::string kNumbrookName = "Type in your name and click 'Enter'";

std::vector<Leaving> Windows() {
  using roads::Step;
  std::vector<Leaving> w;
  // The launcher's arithmetic tile opens the arithmetic intro; a key or click there skips to
  // the name window, whose Escape goes back to the launcher. The arithmetic menu never comes:
  // no name is typed before Return.
  w.push_back({"Launcher",
               "Numbrook",
               {},
               roads::Launcher(),
               "",
               100,
               455,
               "Numbrook",
               {kNumbrookName, roads::Launcher()}});
  auto menu = roads::ToArithmeticMenu();
  // The arithmetic menu's "a" opens the addition race, whose Escape ends it (scores follow).
  w.push_back({"ArithmeticMenu", "Numbrook", menu, "Numbrook ", "a", 0, 0, "Addition", {"Numbrook Scores"}});
  // The same, the input during the race's countdown (a few seconds before its first problem).
  w.push_back(
      {"RaceCountdown", "Numbrook", menu, "Numbrook ", "a", 0, 0, "Addition", {"Numbrook Scores"}, 1.5});
  // A week button of the spelling menu opens the week's vocabulary; its Escape shows the scores.
  w.push_back({"SpellingMenu",
               "4Quill",
               roads::QuillToMenu("4Quill"),
               "4Quill Menu ",
               "",
               105,
               133,
               "4Quill Vocabulary",
               {"4Quill Scores"}});
  w.push_back({"VarnelbyMenu",
               "Varnelby",
               {{"Varnelby Intro", roads::Keys({"space"})}, {"Varnelby Name Entry", roads::TypeLine("Kim")}},
               "Varnelby Menu",
               "",
               450,
               127,
               "Varnelby - Pick a President",
               {}});
  w.push_back({"SumquestMenu",
               "Sumquest",
               {{"Teaching Quizzes from Orvanta", roads::TypeLine("Kim")}},
               "Basic Math Knowledge Quizzes",
               "",
               149,
               181,
               "Sumquest by Orvanta",
               {"Sumquest scores"}});
  return w;
}

struct Case {
  Leaving window;
  Pattern pattern;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.window.name << "/" << c.pattern.name; }

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (const auto& w : Windows())
    for (const auto& p : kPatterns) {
      // Sumquest's quiz takes the keyboard as soon as it is chosen and ends on Escape, and its
      // score window's Escape ends the program: two Escapes half a second apart do both, each
      // in the window the child has reached. Only the menu's own hand-over is tested there.
      if (std::string(w.name) == "SumquestMenu" && std::string(p.name) == "EscapeAndTheSameAlternating")
        continue;
      out.push_back({w, p});
    }
  return out;
}

// Watches the program's windows: every opening of a title (a window that was not on screen
// with it a moment before), and the most windows of one title on screen at once.
class Watch {
 public:
  // Starts with what is on screen now, which has not opened.
  Watch(XServer& x, const xserver::Program& p) : x_(x), p_(p) {
    Look();
    openings_.clear();
    story_.clear();
  }
  void Look() {
    std::map<std::string, int> now;
    for (const auto& w : x_.Windows())
      if (w.pid == p_.Pid()) ++now[w.title];
    for (const auto& [title, n] : now) {
      if (!seen_.count(title)) {
        openings_[title] += 1;
        story_ += Now() + " +[" + title + "] ";
      }
      most_[title] = std::max(most_[title], n);
    }
    for (const auto& title : seen_)
      if (!now.count(title)) story_ += Now() + " -[" + title + "] ";
    seen_.clear();
    for (const auto& [title, n] : now) seen_.insert(title);
  }
  // Sleeps, looking every 50 ms.
  void Sleep(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
      Look();
      XServer::Sleep(0.05);
    } while (std::chrono::steady_clock::now() < end);
  }
  const std::map<std::string, int>& Openings() const { return openings_; }
  // What opened and closed when (seconds from the start), and the count of each title.
  std::string Story() const {
    std::string s = story_ + "\n";
    for (const auto& [title, n] : openings_)
      s += "[" + title + "] opened " + std::to_string(n) + "x, at most " + std::to_string(most_.at(title)) +
           " at once; ";
    return s;
  }

 private:
  std::string Now() const {
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", t);
    return buf;
  }
  XServer& x_;
  const xserver::Program& p_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::string story_;
  std::set<std::string> seen_;
  std::map<std::string, int> openings_;
  std::map<std::string, int> most_;
};

class InputWhileLeaving : public ::testing::TestWithParam<Case> {};

TEST_P(InputWhileLeaving, ActsOnTheChosenWindowOrIsIgnored) {
  const Leaving& c = GetParam().window;
  const Pattern& pattern = GetParam().pattern;
  XServer x({.windowManager = pattern.windowManager});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start(c.program);
  ASSERT_TRUE(roads::Walk(x, p, c.road));
  const auto from = x.WaitForWindow(c.window, 40, &p);
  ASSERT_TRUE(from) << roads::Titles(x, p) << p.Output();
  XServer::Sleep(2.5);  // settled: framed, its reveal run
  Watch watch(x, p);
  x.Focus(*from);
  XServer::Sleep(0.2);
  auto choose = [&] {
    if (c.key.empty()) x.Click(*from, c.cx, c.cy);
    else x.Tap(c.key);
  };
  // A click where the choice was made, or amid the window for a key's choice.
  auto click = [&] {
    if (c.key.empty()) x.Click(*from, c.cx, c.cy);
    else x.Click(*from, from->width / 2, from->height / 2);
  };
  choose();
  watch.Sleep(c.after);
  for (const auto& [pause, input] : pattern.inputs) {
    watch.Sleep(pause);
    const std::string in = input;
    if (in == "same") choose();
    else if (in == "click") click();
    else x.Tap(in);
  }
  watch.Sleep(4);

  EXPECT_TRUE(p.Alive()) << "the program ended; " << watch.Story() << p.Output();
  EXPECT_EQ(watch.Openings().count(c.chosen) ? watch.Openings().at(c.chosen) : 0, 1) << watch.Story();
  std::set<std::string> allowed = c.then;
  allowed.insert(c.chosen);
  for (const auto& [title, n] : watch.Openings()) {
    EXPECT_TRUE(allowed.count(title)) << "[" << title << "] opened; " << watch.Story();
    EXPECT_LE(n, 1) << "[" << title << "] opened again; " << watch.Story();
  }
  std::map<std::string, int> onScreen;
  for (const auto& w : x.Windows())
    if (w.pid == p.Pid()) ++onScreen[w.title];
  for (const auto& [title, n] : onScreen)
    EXPECT_EQ(n, 1) << "two [" << title << "] at the end; " << watch.Story();
}

INSTANTIATE_TEST_SUITE_P(X, InputWhileLeaving, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::string(info.param.window.name) + "_" + info.param.pattern.name;
});

}  // namespace
