// Held keys as an X server delivers them, in the real programs: Escape held for seconds in a
// lesson, quiz, race, board or game goes back one step and no further, however the server's
// auto-repeats reach the program (Qt marks some as repeats and delivers others as a plain
// release and press), with and without a window manager; and a letter pressed while Escape is
// held is the next window's own key.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

#include "tests/xserver/XServer.h"

using xserver::Program;
using xserver::XServer;

namespace {

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += (s.empty() ? "\"" : ", \"") + t + "\"";
  return "[" + s + "]";
}

// A child's way to a window, step by step: each step waits for its window, gives it the
// keyboard (as a click on it would) and acts.
class Road {
 public:
  Road(XServer& x, Program& p) : x_(x), p_(p) {}

  // Waits for the window; false (with a note) if it never comes.
  bool At(const std::string& title, double seconds = 40) {
    auto w = x_.WaitForWindow(title, seconds, &p_);
    if (!w) {
      note_ << "no window \"" << title << "\" (on screen: " << join(x_.VisibleTitles(&p_))
            << ", running: " << p_.Alive() << ")";
      return false;
    }
    x_.Focus(*w);
    return true;
  }
  bool Tap(const std::string& title, const std::string& key) {
    if (!At(title)) return false;
    x_.Tap(key);
    return true;
  }
  bool Type(const std::string& title, const std::string& text) {
    if (!At(title)) return false;
    x_.Type(text);
    return true;
  }
  bool Click(const std::string& title, int x, int y) {
    if (!At(title)) return false;
    x_.Click(*x_.FindWindow(title, &p_), x, y);
    return true;
  }
  // Presses the key until the window comes (a first window may not take keys at once).
  bool TapUntil(const std::string& title, const std::string& key, const std::string& next) {
    for (int i = 0; i < 20; ++i) {
      if (!At(title, 40)) return At(next, 1);
      x_.Tap(key);
      if (x_.WaitForWindow(next, 1.5, &p_)) return true;
    }
    return At(next, 1);
  }
  // Waits until the window is the program's only one on screen (the window before it has
  // gone: under a window manager, a click meant for the new window could land on it).
  bool Alone(const std::string& title, double seconds = 20) {
    if (!At(title)) return false;
    const std::vector<std::string> only{title};
    if (XServer::WaitUntil([&] { return x_.VisibleTitles(&p_) == only; }, seconds)) return At(title);
    note_ << "\"" << title << "\" is not alone on screen: " << join(x_.VisibleTitles(&p_));
    return false;
  }
  // Lets the window settle (a menu that opens with an animation takes keys after it).
  bool Wait(const std::string& title, double seconds) {
    if (!At(title)) return false;
    XServer::Sleep(seconds);
    return true;
  }
  std::string Note() const { return note_.str(); }

 private:
  XServer& x_;
  Program& p_;
  std::ostringstream note_;
};

struct Place {
  const char* name;
  const char* program;
  std::function<bool(Road&)> road;    // to the window where Escape is held
  const char* heldIn;                 // that window's title
  const char* backTo;                 // the one window on screen after the held Escape
  const char* letter = nullptr;       // a key pressed while Escape is held
  const char* afterLetter = nullptr;  // then the one window on screen
  const char* held = "Escape";        // the key held
};

bool toLetterfenMenu(Road& r) { return r.TapUntil("Letterfen", "space", "Letterfen - Menu"); }

bool toBoard(Road& r, const char* key) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", key); }

bool toNumbrookMenu(Road& r) {
  return r.Click("Orvanta version " SUITE_VERSION_TEXT, 100, 434) &&  // the arithmetic tile
         r.TapUntil("Numbrook", "space", "Type in your name and click 'Enter'") &&
         r.Type("Type in your name and click 'Enter'", "ada") &&
         r.Tap("Type in your name and click 'Enter'", "Return") && r.At("Numbrook ");
}

bool toQuillLesson(Road& r, const std::string& program) {
  const std::string first = program + " Spelling and Vocabulary", menu = program + " Menu ";
  return r.Type(first, "ada") && r.Tap(first, "Return") && r.Wait(menu, 1.0) && r.Tap(menu, "1") &&
         r.Tap(menu, "Return");
}

const Place kPlaces[] = {
    {"LetterfenLetterQuiz", "Letterfen",
     [](Road& r) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", "a"); },
     "Letterfen - Alpha Animals", "Letterfen - Menu"},
    {"LetterfenFoodQuiz", "Letterfen",
     [](Road& r) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", "f"); }, "Letterfen - Alpha Food",
     "Letterfen - Menu"},
    {"LetterfenColours", "Letterfen",
     [](Road& r) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", "c"); },
     "Letterfen - Colors of the Rainbow", "Letterfen - Menu"},
    {"LetterfenKeyboardLetters", "Letterfen",
     [](Road& r) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", "k"); },
     "Letterfen - Letters of the Keyboard", "Letterfen - Menu"},
    {"LetterfenMammals", "Letterfen",
     [](Road& r) { return toLetterfenMenu(r) && r.Tap("Letterfen - Menu", "n"); },
     "Letterfen - North American Mammals", "Letterfen - Menu"},
    {"LetterfenBoard3", "Letterfen", [](Road& r) { return toBoard(r, "KP_3"); },
     "Letterfen - VevudIv Group 3", "Letterfen - Menu"},
    {"LetterfenBoard5", "Letterfen", [](Road& r) { return toBoard(r, "KP_5"); },
     "Letterfen - VevudIv Group 5", "Letterfen - Menu"},
    {"LetterfenBoard6", "Letterfen", [](Road& r) { return toBoard(r, "KP_6"); },
     "Letterfen - VevudIv Group 6", "Letterfen - Menu"},
    {"LetterfenBoard3WithA", "Letterfen", [](Road& r) { return toBoard(r, "KP_3"); },
     "Letterfen - VevudIv Group 3", "Letterfen - Menu", "a", "Letterfen - Alpha Animals"},
    {"LetterfenBoard5WithA", "Letterfen", [](Road& r) { return toBoard(r, "KP_5"); },
     "Letterfen - VevudIv Group 5", "Letterfen - Menu", "a", "Letterfen - Alpha Animals"},
    {"LetterfenBoard6WithA", "Letterfen", [](Road& r) { return toBoard(r, "KP_6"); },
     "Letterfen - VevudIv Group 6", "Letterfen - Menu", "a", "Letterfen - Alpha Animals"},
    {"SumquestQuiz", "Sumquest",
     [](Road& r) {
       return r.Type("Teaching Quizzes from Orvanta", "ada") &&
              r.Tap("Teaching Quizzes from Orvanta", "Return") && r.Alone("Basic Math Knowledge Quizzes") &&
              r.Click("Basic Math Knowledge Quizzes", 150, 162);  // the first quiz's tile
     },
     "Sumquest by Orvanta", "Sumquest scores"},
    {"NumbrookAdditionRace", "Numbrook", [](Road& r) { return toNumbrookMenu(r) && r.Tap("Numbrook ", "a"); },
     "Addition", "Numbrook Scores"},
    {"NumbrookMoneyRace", "Numbrook", [](Road& r) { return toNumbrookMenu(r) && r.Tap("Numbrook ", "6"); },
     "Counting Money Module", "Numbrook Scores"},
    {"NumbrookTimeRace", "Numbrook", [](Road& r) { return toNumbrookMenu(r) && r.Tap("Numbrook ", "5"); },
     "Telling Time", "Numbrook Scores"},
    {"FourQuillLesson", "4Quill", [](Road& r) { return toQuillLesson(r, "4Quill"); }, "4Quill Vocabulary",
     "4Quill Scores"},
    {"TwoQuillLesson", "2Quill", [](Road& r) { return toQuillLesson(r, "2Quill"); }, "2Quill Vocabulary",
     "2Quill Scores"},
    {"FiveQuillLesson", "5Quill", [](Road& r) { return toQuillLesson(r, "5Quill"); }, "5Quill Vocabulary",
     "5Quill Scores"},
    {"FourQuillNameWithReturnHeld", "4Quill",
     [](Road& r) { return r.Type("4Quill Spelling and Vocabulary", "ada"); },
     "4Quill Spelling and Vocabulary", "4Quill Menu ", nullptr, nullptr, "Return"},
    {"VarnelbyNamesGame", "Varnelby",
     [](Road& r) {
       return r.TapUntil("Varnelby Intro", "space", "Varnelby Name Entry") &&
              r.Type("Varnelby Name Entry", "ada") && r.Tap("Varnelby Name Entry", "Return") &&
              r.Tap("Varnelby Menu", "n");
     },
     "Varnelby - Pick a President", "Varnelby - Pick a President"},
};

struct Case {
  const Place* place;
  bool windowManager;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.place->name << (c.windowManager ? " under openbox" : " without a window manager");
}

std::vector<Case> cases() {
  std::vector<Case> v;
  for (const Place& p : kPlaces)
    for (bool wm : {false, true}) v.push_back({&p, wm});
  return v;
}

class HeldKey : public ::testing::TestWithParam<Case> {};

TEST_P(HeldKey, GoesBackOneStepAndNoFurther) {
  const Place& place = *GetParam().place;
  XServer x({.windowManager = GetParam().windowManager});
  ASSERT_TRUE(x.Ok()) << x.Problem();
  Program& p = x.Start(place.program);
  Road road(x, p);
  ASSERT_TRUE(place.road(road)) << road.Note() << "\n" << p.Output();
  ASSERT_TRUE(road.At(place.heldIn)) << road.Note();
  XServer::Sleep(1.0);  // the window's own opening

  // Held for 3 s: the server repeats it some fifty times.
  std::function<void()> letter;
  if (place.letter) letter = [&] { x.Tap(place.letter); };
  x.Hold(place.held, 3.0, letter);

  const std::string expected = place.letter ? place.afterLetter : place.backTo;
  const std::vector<std::string> want{expected};
  XServer::WaitUntil([&] { return !p.Alive() || x.VisibleTitles(&p) == want; }, 6);
  XServer::Sleep(1.0);  // and it stays so
  const bool alive = p.Alive();
  const auto titles = x.VisibleTitles(&p);
  std::cout << "outcome " << place.name << (GetParam().windowManager ? " wm" : " bare") << ": "
            << (alive ? (titles == want ? "fine" : "wrong window") : "quit") << " " << join(titles) << "\n";
  EXPECT_TRUE(alive) << "the program ended; its output:\n" << p.Output();
  EXPECT_EQ(titles, want);
}

INSTANTIATE_TEST_SUITE_P(Programs, HeldKey, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.place->name) +
                                  (i.param.windowManager ? "UnderOpenbox" : "Bare");
                         });

}  // namespace
