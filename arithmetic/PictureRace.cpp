#include "PictureRace.h"

#include "FrontDesign.h"
#include "ScoreWindow.h"

using namespace picturerace;

PictureRace::PictureRace(const Rules& r)
    : fw::Window([&r] {
        fw::WindowDesign d;
        d.title = r.title;
        d.width = 800;
        d.height = 600;
        d.backColor = kRaceRed;
        return d;
      }()),
      rules_(r) {}

fw::Label* PictureRace::MakeLabel(const char* name, const LabelSpec& s, bool shown) {
  fw::Label* l = AddLabel(name, s.left, s.top, s.width, s.height, s.text);
  l->SetFont({"Times New Roman", s.size, s.bold});
  l->SetTextColor(kBlack);
  l->SetAlignment(s.align);
  // Text taller than its box is centred in height, so that its glyphs show whole.
  if (s.size > s.height) {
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

fw::Timer* PictureRace::MakeTimer(const char* name, int period, void (PictureRace::*action)()) {
  return AddTimer(name, period, [this, action] { (this->*action)(); });
}

void PictureRace::Event_Open() {
  front::Place(this);
  LabelName->SetText(MathModule.StudentName);
  MathModule.CurrentModule = rules_.moduleName;
  LabelTime->SetText("");
  LabelScore->SetText("Score: 0");
  LabelLevel->SetText("");
  MathModule.TimeRemaining = 60;
  MathModule.IntroQ = 0;
  // The level rule reads the score of the race before; only then does the score start over.
  (MathModule.*(rules_.levelRule))();
  MathModule.StudentScore = 0;
  // Nothing typed during the countdown is taken, whatever an earlier window left.
  MathModule.KBoard = 0;
  StartTimer->SetMode(fw::Timer::Multiple);
}

void PictureRace::StartTimer_Action() {
  const int tick = ++MathModule.IntroQ;
  const Countdown& t = rules_.ticks;
  if (tick == t.level) {
    fw::Sound::Play("Level");
    LabelLevel->SetTextColor(kYellow);
    LabelLevel->SetText("Level  ");
  }
  if (tick == t.say) {
    (MathModule.*(rules_.sayLevel))();
    LabelLevel->SetText("Level  " + QString::number(Level()));
  }
  if (tick == t.ready) {
    LabelGo->SetVisible(true);
    fw::Sound::Play("Ready");
  }
  if (tick == t.set) {
    LabelGo->SetText("Set...");
    fw::Sound::Play("Set");
  }
  if (tick == t.go) LabelGo->SetText("Go...");
  if (tick == t.start) {
    fw::Sound::Play("Go");
    LabelTime->SetVisible(true);
    LabelLevel->SetTextColor(kBlack);
    LabelScore->SetText("Score: 0");
    NextTimer->SetMode(fw::Timer::Single);
  }
  if (tick == t.clock) {
    TimeTimer->SetMode(fw::Timer::Multiple);
    StartTimer->SetMode(fw::Timer::Off);
  }
  CountdownTick(tick);
}

void PictureRace::TimeTimer_Action() {
  MathModule.TimeRemaining -= 1;
  LabelTime->SetText("Time: " + QString::number(MathModule.TimeRemaining));
  LabelTime->SetVisible(true);
  SetFocus();
  if (MathModule.TimeRemaining <= 0) {
    if (EndRace()) ShowTimeOut();
  } else {
    ShowTick();
  }
}

bool PictureRace::EndRace() {
  if (ended_) return false;
  ended_ = true;
  MathModule.KBoard = 0;
  // Nothing of the race may act once it is over: no problem, no end of a pause, no prompt.
  for (fw::Timer* t : {StartTimer, TimeTimer, NextTimer, OopsTimer, ResetTimer})
    t->SetMode(fw::Timer::Off);
  ScoreTimer->SetMode(fw::Timer::Single);
  return true;
}

void PictureRace::ScoreTimer_Action() {
  ScoreWindow::Show();
  // The score window reads the activity only from its timers, after this handler.
  MathModule.MathPage = rules_.mathPage;
  PageTimer->SetMode(fw::Timer::Single);
}
