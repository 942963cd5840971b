#include "PictureRace.h"

#include <algorithm>

using namespace picturerace;

PictureRace::PictureRace(const Rules& r)
    : RaceBase(
          [&r] {
            return fw::WindowDesign{.title = r.title, .width = 800, .height = 600, .backColor = kRaceRed};
          }(),
          r.flow),
      rules_(r) {}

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

void PictureRace::HideProblem() {
  LabelN3->SetVisible(false);
  // The reset prompt belongs to an answer being typed; none is once the race is over.
  LabelReset->SetVisible(false);
}

void PictureRace::ResetTimer_Action() { LabelReset->SetVisible(true); }

void PictureRace::TakeHint(const QString& text, int cost) {
  if (MathModule.KBoard != 1 || Ended()) return;
  LabelHint->SetText(text);
  LabelHint->SetVisible(true);
  MathModule.StudentScore = std::max(0, MathModule.StudentScore - cost);
  ShowScore();
}

void PictureRace::ClearOnResetKey() {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Space) || Keyboard::AsyncKeyDown(K::Delete) ||
      Keyboard::AsyncKeyDown(K::KeypadClear) || Keyboard::AsyncKeyDown(K::ForwardDelete)) {
    LabelN3->SetText("");
    LabelReset->SetVisible(false);
  }
}

void PictureRace::EndPause() {
  SetBackColor(kRaceRed);
  LabelN3->SetTextColor(kBlack);
  LabelN3->SetText("");
  MathModule.KBoard = 1;
}
