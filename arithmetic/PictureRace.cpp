/*
 * Adds to RaceBase what the picture races share: building labels and timers, quitting on a click,
 * the reset prompt and the end of a pause. MathModule.KBoard links these steps: opening the window
 * sets it to 0 and EndPause sets it to 1.
 */
#include "PictureRace.h"

using namespace picturerace;

PictureRace::PictureRace(const Rules& r)
    : RaceBase(
          [&r] {
            fw::WindowDesign d;
            d.title = r.title;
            d.width = 800;
            d.height = 600;
            d.backColor = kRaceRed;
            return d;
          }(),
          r.flow),
      rules_(r) {}

fw::Label* PictureRace::MakeLabel(const char* name, const LabelSpec& s, bool shown) {
  fw::Label* l = AddLabel(name, s.left, s.top, s.width, s.height, s.text);
  l->SetFont({"Times New Roman", s.size, s.bold});
  l->SetTextColor(kBlack);
  l->SetAlignment(s.align);
  // Text taller than its box is centred in height, so that its glyphs show whole.
  if (s.size > s.height) {
    // Qt's setAlignment replaces both directions at once, so the horizontal part is worked out
    // again from s.align; passing AlignVCenter alone would lose it. Size 40 in a box 30 high comes
    // here, size 24 does not.
    const Qt::Alignment h = s.align == fw::Align::Right    ? Qt::AlignRight
                            : s.align == fw::Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    l->setAlignment(h | Qt::AlignVCenter);
  }
  l->SetVisible(shown);
  return l;
}

namespace {
bool ClickAndQuit(int, int) {
  fw::Sound::Play("Click");
  fw::Application::Quit();
  return false;
}
}  // namespace

void PictureRace::QuitOnClick(fw::Label* control) { control->MouseDown = ClickAndQuit; }
void PictureRace::QuitOnClick(fw::Canvas* control) { control->MouseDown = ClickAndQuit; }

// A virtual member passed as action still runs the derived window's override, since the call goes
// through this.
fw::Timer* PictureRace::MakeTimer(const char* name, int period, void (PictureRace::*action)()) {
  return AddTimer(name, period, [this, action] { (this->*action)(); });
}

void PictureRace::Event_Open() {
  RaceBase::Event_Open();
  // Nothing typed during the countdown is taken, whatever an earlier window left.
  MathModule.KBoard = 0;
}

void PictureRace::UpdateLevel() { (MathModule.*(rules_.levelRule))(); }

void PictureRace::StopRaceTimers() {
  RaceBase::StopRaceTimers();
  // No reset prompt appears once the race is over.
  ResetTimer->SetMode(fw::Timer::Off);
}

void PictureRace::HideProblem() { LabelN3->SetVisible(false); }

void PictureRace::ResetTimer_Action() { LabelReset->SetVisible(true); }

// Any one of the four keys is enough. The prompt goes away together with the text it offers to
// clear.
void PictureRace::ClearOnResetKey() {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Space) || Keyboard::AsyncKeyDown(K::Delete) ||
      Keyboard::AsyncKeyDown(K::KeypadClear) || Keyboard::AsyncKeyDown(K::ForwardDelete)) {
    LabelN3->SetText("");
    LabelReset->SetVisible(false);
  }
}

// LabelN3 is emptied as typing is taken again, so a new answer does not continue the old one.
void PictureRace::EndPause() {
  SetBackColor(kRaceRed);
  LabelN3->SetTextColor(kBlack);
  LabelN3->SetText("");
  MathModule.KBoard = 1;
}
