#include "MathIntro.h"

#include "FrontDesign.h"
#include "MathModule.h"
#include "MathName.h"

namespace {

using Values = std::vector<int>;

// The values from `from` to `to` in steps of `by`, both ends included.
Values Run(int from, int to, int by) {
  Values v;
  for (int x = from; by > 0 ? x <= to : x >= to; x += by) v.push_back(x);
  return v;
}

Values Cat(std::initializer_list<Values> parts) {
  Values v;
  for (const Values& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// What happens at a tick besides the movement (Table 1 of the script), in order.
enum class Op { Play, Show, Hide, ShowName, Close };
struct Step {
  int tick;
  Op op;
  const char* what;
};
constexpr Step kSteps[] = {
    {2, Op::Play, "Fanfrel"},         {2, Op::Show, "PushSubtract"},
    {8, Op::Show, "PushAdd"},         {8, Op::Show, "PushMultiply"},
    {24, Op::Show, "PushOptions"},    {24, Op::Show, "PushDivide"},
    {35, Op::Show, "PushQuit"},
    {73, Op::Show, "CanvasEquals"},   {76, Op::Show, "CanvasPlus"},
    {78, Op::Show, "CanvasTimes"},    {80, Op::Show, "CanvasDivide"},
    {100, Op::Play, "SoftClick"},     {100, Op::Hide, "PushQuit"},
    {101, Op::Play, "SoftClick"},     {101, Op::Hide, "PushOptions"},
    {102, Op::Play, "SoftClick"},     {102, Op::Hide, "PushDivide"},
    {103, Op::Play, "SoftClick"},     {103, Op::Hide, "PushMultiply"},
    {104, Op::Play, "SoftClick"},     {104, Op::Hide, "PushSubtract"},
    {105, Op::Play, "SoftClick"},     {105, Op::Hide, "PushAdd"},
    {106, Op::Play, "SoftClick"},
    {MathIntro::kNameTick, Op::ShowName, ""},
    {MathIntro::kCloseTick, Op::Close, ""},
};

// The intro's own buttons: the menu's first four, then "Options" and "Quit" one step further
// along the staircase than the menu's.
constexpr front::ButtonPlace kIntroButtons[] = {
    {"PushAdd", "Add", 30, 80},           {"PushSubtract", "Subtract", 70, 120},
    {"PushMultiply", "Multiply", 110, 160}, {"PushDivide", "Divide", 150, 200},
    {"PushOptions", "Options", 190, 240}, {"PushQuit", "Quit", 230, 280},
};

}  // namespace

const std::vector<MathIntro::Track>& MathIntro::Tracks() {
  // Every track ends at its control's design place.
  static const std::vector<Track> tracks = {
      {"PushSubtract", false, 2, 39,
       Cat({Run(-300, 450, 150), Run(600, 2000, 200), Run(1900, 100, -100), {80, 75, 72, 71, 70}})},
      {"PushAdd", false, 8, 23, Cat({Run(1830, 830, -200), Run(730, 130, -100), {50, 35, 30}})},
      {"PushMultiply", false, 8, 55,
       Cat({Run(1910, 910, -200), Run(810, 10, -100), {-110, -210, -110}, Run(10, 610, 100),
            {810, 1110, 1410, 1810, 2110}, {1710, 1310, 1010}, Run(910, 610, -100),
            {500, 400, 300, 220, 180, 150, 130, 120, 115, 112, 110}})},
      {"PushDivide", false, 24, 57,
       Cat({{-50}, Run(150, 750, 100), {950, 1200, 1400, 1600, 1500, 1200, 950}, Run(750, -250, -100),
            {-150, -50, 50}, {130, 140, 145, 148, 150}})},
      {"PushOptions", false, 24, 77,
       Cat({Run(2000, 1000, -200), Run(790, -410, -100), Run(-310, 790, 100),
            {990, 1200, 1400, 1600, 1800, 2000}, Run(1900, 1200, -100), Run(900, 500, -100),
            {450, 425, 410, 405}})},
      {"PushOptions", true, 80, 81, {230, 240}},
      {"PushOptions", false, 82, 88, {300, 250, 210, 200, 195, 192, 190}},
      {"PushQuit", false, 35, 69,
       Cat({Run(30, 830, 100), {1000, 1200, 1400, 1800, 1600, 1400}, Run(1300, 600, -100),
            Run(550, 250, -50), {240, 235, 233, 231, 230}})},
      {"CanvasEquals", false, 73, 92,
       Cat({{1600, 1400, 1200}, Run(1100, 600, -100), {550, 500, 450}, {430, 420, 410},
            {407, 404, 402, 401, 400}})},
      {"CanvasPlus", true, 76, 92,
       Cat({Run(560, 380, -30), {360, 350, 345, 340, 335, 330, 325, 322, 321, 320}})},
      {"CanvasTimes", true, 78, 92, Cat({Run(-80, 20, 20), {30, 40, 50, 60, 65, 70, 73, 74, 75}})},
      {"CanvasDivide", false, 80, 92, Cat({Run(-60, 0, 10), {5, 10, 15, 18, 19, 20}})},
  };
  return tracks;
}

std::vector<MathIntro::Position> MathIntro::PositionsAt(int tick) {
  std::vector<Position> out;
  for (const Track& t : Tracks()) {
    const int i = tick - t.firstTick;
    if (i >= 0 && i < static_cast<int>(t.values.size()))
      out.push_back({QString::fromLatin1(t.control), t.top, t.values[i]});
  }
  return out;
}

MathIntro::MathIntro() : WindowOf(front::WindowDesign("Numbrook")) {
  const auto signs = front::AddSigns(
      this, {"CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEquals"}, false);
  CanvasTimes = signs[0];
  CanvasDivide = signs[1];
  CanvasPlus = signs[2];
  CanvasEquals = signs[3];
  fw::PushButton* buttons[6];
  for (int i = 0; i < 6; ++i) buttons[i] = front::AddMenuButton(this, kIntroButtons[i], false);
  PushAdd = buttons[0];
  PushSubtract = buttons[1];
  PushMultiply = buttons[2];
  PushDivide = buttons[3];
  PushOptions = buttons[4];
  PushQuit = buttons[5];
  IntroTimer = AddTimer("IntroTimer", kPeriodMs, [this] { IntroTimer_Action(); });
  LabelMath = front::AddLogo(this, 255, 55);
  LabelMath->MouseDown = [this](int, int) {
    LabelMath_MouseDown();
    return true;
  };
}

void MathIntro::Event_Open() {
  front::Place(this);
  MathModule.IntroQ = 0;
  IntroTimer->SetMode(fw::Timer::Multiple);
}

void MathIntro::IntroTimer_Action() {
  const int tick = ++MathModule.IntroQ;
  SetFocus();
  // A control made visible at this tick has already been moved to its first place.
  for (const Position& p : PositionsAt(tick)) {
    if (QWidget* c = Content()->findChild<QWidget*>(p.control)) {
      if (p.top) c->move(c->x(), p.value);
      else c->move(p.value, c->y());
    }
  }
  for (const Step& s : kSteps) {
    if (s.tick != tick) continue;
    switch (s.op) {
      case Op::Play:
        fw::Sound::Play(s.what);
        break;
      case Op::Show:
      case Op::Hide:
        if (QWidget* c = Content()->findChild<QWidget*>(s.what)) c->setVisible(s.op == Op::Show);
        break;
      case Op::ShowName:
        MathName::Show();
        break;
      case Op::Close:
        Close();
        return;
    }
  }
}

void MathIntro::SkipToName(bool withNoSound) {
  fw::Sound::Play("Click");
  fw::Sound::Stop("Fanfrel");
  MathName::Show();
  if (withNoSound) fw::Sound::Play("NoSound");
  Close();
}

bool MathIntro::Event_KeyDown(const fw::Key&) {
  SkipToName(true);
  return true;
}

bool MathIntro::Event_MouseDown(int, int) {
  // Presses on the operator signs, which have no handler of their own, count as presses on
  // the window; presses on the buttons do not.
  SkipToName(false);
  return true;
}

void MathIntro::LabelMath_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}
