// The keyboard between two programs side by side, and input that comes while a window hands
// over to the next one, on a real X server, under openbox and without a window manager (and
// under xfwm4 where the window manager matters: who gets the keyboard, its close box):
// - a window that opens by itself in the background (a race's score window at the race's end,
//   Letterfen's menu after its sung intro) opens behind the program the child types in and
//   leaves the keyboard with it;
// - a key pressed while a menu plays its leaving animation never ends the program;
// - the second press of a double Return acts once, not again in the window the first opened;
// - the second click of a double click that closes a message box does not reach the tile
//   beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>
#include <string>

#include "tests/xserver/XServer.h"

using xserver::Wm;
using xserver::XServer;

namespace {

const std::string kLauncher = std::string("Orvanta version ") + SUITE_VERSION_TEXT;
const std::string kSumquestName = "Teaching Quizzes from Orvanta";

std::string Titles(XServer& x, const xserver::Program* p = nullptr) {
  std::string out;
  for (const auto& t : x.VisibleTitles(p)) out += "[" + t + "] ";
  return out;
}

// Waits for a window of the program and does `then` with it once its opening steps have run;
// false when it never came.
bool At(XServer& x, xserver::Program& p, const std::string& title,
        const std::function<void(const xserver::Window&)>& then = {}) {
  const auto w = x.WaitForWindow(title, 40, &p);
  if (!w) return false;
  XServer::Sleep(0.8);
  if (then) then(*w);
  return true;
}

// From Numbrook's start to its addition race; false when lost on the way.
bool ToTheRace(XServer& x, xserver::Program& p) {
  return At(x, p, kLauncher, [&](const auto& w) { x.Click(w, 100, 455); }) &&
         At(x, p, "Numbrook", [&](auto&) { x.Tap("space"); }) &&
         At(x, p, "Type in your name and click 'Enter'",
            [&](auto&) {
              x.Type("Kim");
              x.Tap("Return");
            }) &&
         At(x, p, "Numbrook ",
            [&](auto&) {
              XServer::Sleep(2.5);  // the menu's reveal
              x.Tap("a");
            }) &&
         x.WaitForWindow("Addition", 40, &p).has_value();
}

// Starts Sumquest and brings its name window to the front with the keyboard, as a child's
// click would.
std::optional<xserver::Window> SumquestTyping(XServer& x, xserver::Program& sumquest) {
  const auto name = x.WaitForWindow(kSumquestName, 40, &sumquest);
  if (!name) return name;
  EXPECT_TRUE(x.Activate(*name)) << "the keyboard is at [" << x.FocusTitle() << "]";
  XServer::Sleep(0.5);
  return name;
}

// Types in the other program, a key every 0.6 s, until `done` (checked between keys) or
// `seconds` are over, then `after` seconds more; false when the keyboard ever left it.
// Every letter is taken back, so that the name field stays short.
bool TypeAlong(XServer& x, const std::string& typingIn, const std::string& letter,
               const std::function<bool()>& done, double seconds, double after, std::string* wentTo) {
  bool kept = true;
  auto step = [&] {
    x.Tap(letter);
    XServer::Sleep(0.3);
    x.Tap("BackSpace");
    XServer::Sleep(0.3);
    const std::string focus = x.FocusTitle();
    if (focus != typingIn) {
      kept = false;
      *wentTo = focus;
    }
  };
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  while (!done() && elapsed() < seconds) step();
  const double end = elapsed() + after;
  while (elapsed() < end) step();
  return kept;
}

// Whether the window `front` lies above `behind` on the screen.
bool InFront(XServer& x, const std::string& front, const std::string& behind) {
  const auto t = x.VisibleTitles();  // bottom first
  const auto f = std::find(t.begin(), t.end(), front), b = std::find(t.begin(), t.end(), behind);
  return f != t.end() && b != t.end() && f > b;
}

// The name typed at the end reaches the other program: its menu comes.
void NameReachesSumquest(XServer& x, xserver::Program& sumquest) {
  x.Type("Kim");
  x.Tap("Return");
  EXPECT_TRUE(x.WaitForWindow("Basic Math Knowledge Quizzes", 20, &sumquest))
      << "the name never reached the other program: " << Titles(x);
}

class WithAndWithoutWindowManager : public ::testing::TestWithParam<Wm> {
 protected:
  void SetUp() override { XSERVER_SKIP_UNLESS_INSTALLED(GetParam()); }
  XServer::Options Options() const { return {.wm = GetParam()}; }
};

std::string WmName(const ::testing::TestParamInfo<Wm>& info) { return xserver::WmName(info.param); }

const auto kEveryWm = ::testing::Values(Wm::Bare, Wm::Openbox, Wm::Xfwm4);

}  // namespace

// ---- Windows that open by themselves

class OpensBehind : public WithAndWithoutWindowManager {};

// A race left running beside Sumquest ends after its minute and shows its scores: the score
// window opens behind, and every key typed in Sumquest meanwhile reaches Sumquest.
TEST_P(OpensBehind, ARaceThatEndsLeavesTheKeyboardWithTheOtherProgram) {
  XServer x(Options());
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& numbrook = x.Start("Numbrook");
  ASSERT_TRUE(ToTheRace(x, numbrook)) << "lost on the road: " << Titles(x) << numbrook.Output();
  auto& sumquest = x.Start("Sumquest");
  ASSERT_TRUE(SumquestTyping(x, sumquest)) << sumquest.Output();
  std::string wentTo;
  const bool kept = TypeAlong(
      x, kSumquestName, "k", [&] { return x.FindWindow("Numbrook Scores", &numbrook).has_value(); }, 120, 3,
      &wentTo);
  ASSERT_TRUE(x.FindWindow("Numbrook Scores", &numbrook)) << "the race never ended: " << Titles(x, &numbrook);
  EXPECT_TRUE(kept) << "the keyboard went to [" << wentTo << "]";
  EXPECT_TRUE(InFront(x, kSumquestName, "Numbrook Scores"))
      << "the score window covers the window typed in: " << Titles(x);
  NameReachesSumquest(x, sumquest);
  EXPECT_TRUE(numbrook.Alive()) << numbrook.Output();
}

// Letterfen's sung intro hands over to its menu while the child types in Sumquest: the menu
// opens behind, and the "k" typed then ("Letters of the Keyboard" in Letterfen's menu) reaches
// Sumquest.
TEST_P(OpensBehind, LetterfensMenuAfterItsIntroLeavesTheKeyboardWithTheOtherProgram) {
  XServer x(Options());
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& sumquest = x.Start("Sumquest");
  ASSERT_TRUE(x.WaitForWindow(kSumquestName, 40, &sumquest)) << sumquest.Output();
  auto& letterfen = x.Start("Letterfen");
  // A program's first window comes to the front with the keyboard.
  ASSERT_TRUE(x.WaitForWindow("Letterfen", 40, &letterfen)) << letterfen.Output();
  EXPECT_TRUE(XServer::WaitUntil([&] { return x.FocusTitle() == "Letterfen"; }, 10))
      << "the keyboard is at [" << x.FocusTitle() << "]";
  ASSERT_TRUE(SumquestTyping(x, sumquest));
  std::string wentTo;
  const bool kept = TypeAlong(
      x, kSumquestName, "k", [&] { return x.FindWindow("Letterfen - Menu", &letterfen).has_value(); }, 60, 4,
      &wentTo);
  ASSERT_TRUE(x.FindWindow("Letterfen - Menu", &letterfen))
      << "the intro never handed over: " << Titles(x, &letterfen);
  EXPECT_TRUE(kept) << "the keyboard went to [" << wentTo << "]";
  EXPECT_TRUE(InFront(x, kSumquestName, "Letterfen - Menu"))
      << "the menu covers the window typed in: " << Titles(x);
  EXPECT_FALSE(x.FindWindow("Letterfen - Letters of the Keyboard", &letterfen))
      << "a key typed in the other program opened a lesson";
  NameReachesSumquest(x, sumquest);
  EXPECT_TRUE(letterfen.Alive()) << letterfen.Output();
}

INSTANTIATE_TEST_SUITE_P(X, OpensBehind, kEveryWm, WmName);

// ---- Keys while Letterfen's menu leaves for a lesson

struct LeavingKeys {
  const char* name;
  Wm wm;
  // Keys after "a" (the animals' lesson, which leaves through a two-second animation): each
  // a keysym and the pause before it.
  std::vector<std::pair<double, const char*>> keys;
};

void PrintTo(const LeavingKeys& c, std::ostream* os) { *os << c.name; }

class MenuLeaving : public ::testing::TestWithParam<LeavingKeys> {};

// Escape during the menu's leaving animation does not end Letterfen: the lesson comes.
TEST_P(MenuLeaving, EscapeDuringTheAnimationDoesNotEndTheProgram) {
  const LeavingKeys& c = GetParam();
  XSERVER_SKIP_UNLESS_INSTALLED(c.wm);
  XServer x({.wm = c.wm});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("Letterfen");
  ASSERT_TRUE(At(x, p, "Letterfen", [&](auto&) { x.Tap("space"); })) << p.Output();
  ASSERT_TRUE(At(x, p, "Letterfen - Menu", [&](auto&) { XServer::Sleep(1); })) << Titles(x, &p);
  x.Tap("a");
  for (const auto& [pause, key] : c.keys) {
    XServer::Sleep(pause);
    x.Tap(key);
  }
  EXPECT_TRUE(x.WaitForWindow("Letterfen - Alpha Animals", 30, &p))
      << "alive: " << p.Alive() << " " << Titles(x, &p) << p.Output();
  XServer::Sleep(1.5);
  EXPECT_TRUE(p.Alive()) << "the program ended";
}

const LeavingKeys kLeavingKeys[] = {
    {"EscapeAfterHalfASecond", Wm::Openbox, {{0.5, "Escape"}}},
    {"EscapeAfterASecondAndAHalf", Wm::Openbox, {{1.5, "Escape"}}},
    {"EscapeAfterASecondNoWindowManager", Wm::Bare, {{1.0, "Escape"}}},
    {"AlternatingWithA",
     Wm::Openbox,
     {{0.03, "Escape"}, {0.1, "a"}, {0.2, "Escape"}, {0.4, "a"}, {0.3, "Escape"}}},
    {"AlternatingWithANoWindowManager",
     Wm::Bare,
     {{0.03, "Escape"}, {0.1, "a"}, {0.2, "Escape"}, {0.4, "a"}, {0.3, "Escape"}}},
    {"AlternatingWithAUnderXfwm4",
     Wm::Xfwm4,
     {{0.03, "Escape"}, {0.1, "a"}, {0.2, "Escape"}, {0.4, "a"}, {0.3, "Escape"}}},
};

INSTANTIATE_TEST_SUITE_P(Letterfen, MenuLeaving, ::testing::ValuesIn(kLeavingKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A double press across a hand-over

class DoublePress : public WithAndWithoutWindowManager {};

// A double Return on 4Quill's week menu (no week chosen yet): the first opens the name window,
// the second does not confirm its empty field there.
TEST_P(DoublePress, ADoubleReturnOnTheWeekMenuLeavesTheNameWindowOpen) {
  XServer x(Options());
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("4Quill");
  ASSERT_TRUE(At(x, p, "4Quill Spelling and Vocabulary", [&](auto&) { x.Tap("space"); }));
  XServer::Sleep(1.5);
  x.Type("Kim");
  x.Tap("Return");
  ASSERT_TRUE(At(x, p, "4Quill Menu ", [&](auto&) { XServer::Sleep(1); })) << Titles(x, &p);
  x.Tap("Return");
  XServer::Sleep(0.04);
  x.Tap("Return");
  ASSERT_TRUE(x.WaitForWindow("4Quill Spelling and Vocabulary", 20, &p))
      << "alive: " << p.Alive() << " " << Titles(x, &p) << p.Output();
  XServer::Sleep(2.5);
  EXPECT_TRUE(x.FindWindow("4Quill Spelling and Vocabulary", &p))
      << "the second Return confirmed an empty name: " << Titles(x, &p) << p.Output();
  EXPECT_FALSE(x.FindWindow("4Quill Menu ", &p)) << Titles(x, &p);
  // The name window takes the name typed then.
  x.Type("Ann");
  x.Tap("Return");
  EXPECT_TRUE(x.WaitForWindow("4Quill Menu ", 20, &p)) << Titles(x, &p);
}

INSTANTIATE_TEST_SUITE_P(X, DoublePress, ::testing::Values(Wm::Bare, Wm::Openbox), WmName);

// ---- A double click that closes a message box

class MessageBoxDoubleClick : public WithAndWithoutWindowManager {};

// The launcher's "coming soon" tile opens a message box over the other tiles; a double click
// closes it (on its close box under a window manager, on its OK button without one), and the
// second click starts no program from the tile beneath.
TEST_P(MessageBoxDoubleClick, TheSecondClickReachesNoTileBeneath) {
  XServer x(Options());
  ASSERT_TRUE(x.Ok()) << x.Problem();
  auto& p = x.Start("Numbrook");
  const auto launcher = x.WaitForWindow(kLauncher, 40, &p);
  ASSERT_TRUE(launcher) << p.Output();
  XServer::Sleep(2);
  // Every coming tile, in turn, until one's box lies over a program's tile.
  std::optional<xserver::Window> box;
  ASSERT_TRUE(At(x, p, kLauncher, [&](const auto& w) { x.Click(w, 385 + 87, 156 + 35); }));
  ASSERT_TRUE(XServer::WaitUntil(
      [&] {
        for (const auto& w : x.Windows())
          if (w.pid == p.Pid() && w.title != kLauncher) box = w;
        return box.has_value();
      },
      20))
      << "no message box: " << Titles(x, &p);
  XServer::Sleep(1);
  if (GetParam() != Wm::Bare) {
    x.ClickCloseBox(*box, 2);
  } else {
    // The OK button: bottom right of the box.
    x.DoubleClick(*box, box->width - 50, box->height - 22);
  }
  EXPECT_TRUE(
      XServer::WaitUntil([&] { return !x.FindWindow(box->title, &p) || box->title == kLauncher; }, 10));
  XServer::Sleep(4);
  EXPECT_EQ(Titles(x), Titles(x, &p)) << "another program started";
  EXPECT_TRUE(x.FindWindow(kLauncher, &p)) << Titles(x);
  EXPECT_TRUE(p.Alive());
}

INSTANTIATE_TEST_SUITE_P(Launcher, MessageBoxDoubleClick, kEveryWm, WmName);
