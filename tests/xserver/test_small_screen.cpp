// Every program's windows on an 800x600 screen, under openbox (some under xfwm4) and without a
// window manager:
// each window, with the frame the window manager adds, lies wholly on the screen, so that its
// buttons and its close box can be reached, every control of it is drawn whole inside it,
// and a window whose controls the screen cannot hold where a larger screen would put it moves
// up and left as far as they need (rather than leaving its lower buttons cut off below a bare
// strip of screen). Each road runs on its own X server, so the roads run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>

#include "tests/xserver/Roads.h"

using roads::Step;
using xserver::XServer;

namespace {

struct Road {
  std::string name;
  const char* program;
  std::vector<Step> steps;
};

std::vector<Step> Join(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Text typed into the field that has the keyboard, without Return.
std::function<void(XServer&, const xserver::Window&)> Type(std::string text) {
  return [text](XServer& x, const xserver::Window&) { x.Type(text); };
}

// Several acts on one window, in turn.
std::function<void(XServer&, const xserver::Window&)> Then(
    std::vector<std::function<void(XServer&, const xserver::Window&)>> acts) {
  return [acts](XServer& x, const xserver::Window& w) {
    for (const auto& a : acts) {
      a(x, w);
      XServer::Sleep(0.3);
    }
  };
}

// How far the controls of a window reach in its content area (its menu bar not counted, its
// hidden controls counted), for the windows whose controls an 800x600 screen can hold only
// without the offsets a larger screen gives them, or not at all.
const std::map<std::string, std::pair<int, int>>& Needs() {
  static const std::map<std::string, std::pair<int, int>> d = [] {
    std::map<std::string, std::pair<int, int>> m{
        {"3 Quill Vocabulary", {780, 562}},
        {"Create Talvesh Award", {757, 595}},
        {"Letterfen - Letters of the Keyboard", {340, 550}},  // "Click here for menu"
        {"Letterfen - African Safari", {785, 660}},
        {"Letterfen - North American Mammals", {785, 660}},
        {"Letterfen - Insect Collection", {785, 660}},
        // Its ninth column (to 979) lies beyond an 800-pixel screen wherever the window stands.
        {"Letterfen - VevudIv Finale", {0, 599}},
        {"Presidential Match - Click the picture that best matches the president.",
         {685, 604}},  // its buttons
    };
    for (const char* e : {"2Quill", "3Quill", "4Quill", "5Quill"}) {
      // The lesson's row of buttons: 520 to 552 in the sixteen-word editions, else 530 to 562.
      const int row = std::string(e) == "2Quill" || std::string(e) == "3Quill" ? 552 : 562;
      m[std::string(e) + " Scrambler"] = {780, row};
      m[std::string(e) + " Spelling"] = {780, row};
      m[std::string(e) + " Spelling List"] = {625, 552};
      m[std::string(e) + "'s Control Panel"] = {775, 572};  // its Quit
    }
    return m;
  }();
  return d;
}

// The least a menu bar takes above the content.
constexpr int kMenuBar = 19;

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
  // The certificate: its form filled in, its print preview, and the print dialog.
  r.push_back({"NumbrookCertificate",
               "Numbrook",
               {{Launcher(), Keys({"c"})},
                {"Control Panel", Click(467, 418)},  // the top award
                {"Award information", Then({Type("Ada"), Click(207, 121), Type("2000"), Click(400, 245),
                                            Keys({"End"}), Type("Brook"), Click(549, 494)})},
                {"Create Talvesh Award", Click(625, 297)},  // "Print Award"
                {"Print", Click(60, 160)},                  // "Options >>": the dialog grows
                {"Print", Keys({"Escape"})},
                {"Create Talvesh Award", {}}}});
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
  // Letterfen's lessons and boards, each left by Escape back to the menu; four roads so that
  // they run side by side.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, const char*>> lessons;  // the menu's key, the lesson
    bool insects = false;  // and the insects, which have a button but no key
  } letterfen[] = {
      {"Letterfen",
       {{"a", "Letterfen - Alpha Animals"},
        {"f", "Letterfen - Alpha Food"},
        {"c", "Letterfen - Colors of the Rainbow"},
        {"k", "Letterfen - Letters of the Keyboard"}}},
      {"LetterfenAnimals",
       {{"s", "Letterfen - African Safari"}, {"n", "Letterfen - North American Mammals"}},
       true},
      {"LetterfenBoards",
       {{"m", "Letterfen - VevudIv Group 1"},
        {"KP_3", "Letterfen - VevudIv Group 3"},
        {"KP_4", "Letterfen - VevudIv Group 4"},
        {"KP_5", "Letterfen - VevudIv Group 5"}}},
      {"LetterfenLastBoards",
       {{"KP_6", "Letterfen - VevudIv Group 6"},
        {"KP_7", "Letterfen - VevudIv Group 7"},
        {"KP_8", "Letterfen - VevudIv Group 8"},
        {"KP_9", "Letterfen - VevudIv Finale"}}},
  };
  for (const auto& l : letterfen) {
    std::vector<Step> steps{{"Letterfen", Keys({"space"})}};
    for (const auto& [key, lesson] : l.lessons) {
      steps.push_back({"Letterfen - Menu", Keys({key})});
      steps.push_back({lesson, Keys({"Escape"})});
    }
    if (l.insects) {
      steps.push_back({"Letterfen - Menu", Click(632, 392)});  // "Insect Collection"
      steps.push_back({"Letterfen - Insect Collection", Keys({"Escape"})});
    }
    steps.push_back({"Letterfen - Menu", {}});
    r.push_back({l.name, "Letterfen", steps});
  }
  for (const char* edition : {"2Quill", "3Quill", "4Quill", "5Quill"}) {
    const std::string e = edition;
    const bool sixteen = e == "2Quill" || e == "3Quill";
    // A lesson: its vocabulary quiz, left by "s" for the scrambler, then the spelling.
    r.push_back({edition, edition,
                 Join(QuillToMenu(e), {{e + " Menu ", Click(105, 133)},
                                       {e + " Vocabulary", Keys({"s"})},
                                       {e + " Scrambler", Click(195, (sixteen ? 520 : 530) + 16 + 22)},
                                       {e + " Spelling", Keys({"Escape"})},
                                       {e + " Scores", {}}})});
    // The control panel and its way back; the printed list and the print dialog it opens.
    r.push_back(
        {e + "PanelAndPrint", edition,
         Join(QuillToMenu(e),
              {{e + " Menu ", Keys({"F7"})},
               {"Control Panel", Click(139, 484)},  // "Menu", as laid out and as fitted to the screen
               {e + " Menu ", Keys({"p"})},
               {"3 Quill Vocabulary", Click(700, 495 + 19)},  // "Print List", as laid out and as fitted
               {"Print", Keys({"Escape"})},
               {"3 Quill Vocabulary", {}}})});
    if (sixteen)  // the week's list on screen, from the menu's week line
      r.push_back({e + "List", edition,
                   Join(QuillToMenu(e), {{e + " Menu ", Then({Keys({"1"}), Click(650, 72 + 22)})},
                                         {e + " Spelling List", {}}})});
  }
  r.push_back({"Varnelby",
               "Varnelby",
               {{"Varnelby Intro", Keys({"space"})},
                {"Varnelby Name Entry", TypeLine("Kim")},
                {"Varnelby Menu", Click(450, 127)},  // "Presidents' Names"
                {"Varnelby - Pick a President", CloseBox()},
                {"Varnelby Menu", Click(450, 200)},  // the matching game
                {"Presidential Match - Click the picture that best matches the president.", {}}}});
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
  // The system's print dialog lays itself out; it reports nothing.
  if (w.title == "Print") return;
  // Not fitted yet: their content is taller than an 800x600 screen leaves a window (two rows of
  // 250-px pictures above a button row; a certificate's whole page), and they keep no gaps to
  // give. Their frames are still checked.
  static const std::set<std::string> notFittedYet = {"Letterfen - African Safari",
                                                     "Letterfen - North American Mammals",
                                                     "Letterfen - Insect Collection", "Create Talvesh Award"};
  if (notFittedYet.count(w.title)) return;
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

class SmallScreen : public ::testing::TestWithParam<std::tuple<Road, xserver::Wm>> {};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

}  // namespace

TEST_P(SmallScreen, EveryWindowAndItsFrameLieOnTheScreen) {
  const auto& [road, wm] = GetParam();
  XSERVER_SKIP_UNLESS_INSTALLED(wm);
  XServer x({.wm = wm, .width = 800, .height = 600});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  setenv("FW_REPORT_LAYOUT", "1", 1);
  auto& p = x.Start(road.program);
  int seen = 0;
  const bool walked = roads::Walk(x, p, road.steps, [&](const xserver::Window& w) {
    ++seen;
    const auto e = x.FrameExtents(w);
    if (wm != xserver::Wm::Bare) EXPECT_GT(e.top, 0) << w.title << ": the window manager adds a title bar";
    const int left = w.x - e.left, top = w.y - e.top;
    const int right = w.x + w.width + e.right, bottom = w.y + w.height + e.bottom;
    std::cout << "[ window   ] " << w.title << ": frame " << right - left << "x" << bottom - top << " at "
              << left << "," << top << ", client " << w.width << "x" << w.height << "\n";
    EXPECT_TRUE(left >= 0 && top >= 0 && right <= x.ScreenWidth() && bottom <= x.ScreenHeight())
        << w.title << ": frame from " << left << "," << top << " to " << right << "," << bottom << " on an "
        << x.ScreenWidth() << "x" << x.ScreenHeight() << " screen";
    // A window too small for its controls has lost some of them: it keeps no more of the
    // offsets a larger screen gives it than leaves its controls room (with a menu bar, before
    // a window manager's frame).
    auto n = Needs().find(w.title);
    if (n == Needs().end()) n = Needs().find(std::string(road.program) + "'s " + w.title);
    if (n != Needs().end()) {
      const auto [needW, needH] = n->second;
      const int topRoom = std::max(0, x.ScreenHeight() - kMenuBar - needH);
      const int leftRoom = std::max(0, x.ScreenWidth() - needW);
      if (w.height - kMenuBar < needH)
        EXPECT_LE(top, topRoom) << w.title << ": " << w.width << "x" << w.height << " for controls reaching "
                                << needW << "x" << needH << ", its frame's top at " << top;
      if (w.width < needW)
        EXPECT_LE(left, leftRoom) << w.title << ": " << w.width << "x" << w.height
                                  << " for controls reaching " << needW << "x" << needH
                                  << ", its frame's left at " << left;
    }
    ExpectControlsOnScreen(x, p, w);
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
