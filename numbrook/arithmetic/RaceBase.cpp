#include "RaceBase.h"

#include "FrontDesign.h"
#include "ScoreWindow.h"

namespace {
const QColor kYellow(255, 255, 0);
const QColor kBlack(0, 0, 0);
}  // namespace

RaceBase::RaceBase(const fw::WindowDesign& design, races::Flow flow)
    : fw::Window(design), flow_(std::move(flow)) {}

fw::Label* RaceBase::MakeLabel(const char* name, const races::LabelSpec& s) {
  fw::Label* l = AddLabel(name, s.left, s.top, s.width, s.height, s.text);
  l->SetFont({"Times New Roman", s.size, s.bold});
  l->SetTextColor(kBlack);
  l->SetAlignment(s.align);
  // Text taller than its box (the numbers, the hint, the big sign) is centred in height, so
  // that its glyphs show whole rather than cut at the bottom.
  if (s.size > s.height) {
    const Qt::Alignment h = s.align == fw::Align::Right    ? Qt::AlignRight
                            : s.align == fw::Align::Center ? Qt::AlignHCenter
                                                           : Qt::AlignLeft;
    l->setAlignment(h | Qt::AlignVCenter);
  }
  return l;
}

namespace {
bool ClickAndQuit(int, int) {
  fw::Sound::Play("Click");
  fw::Application::Quit();
  return false;
}
}  // namespace

void RaceBase::QuitOnClick(fw::Label* control) { control->MouseDown = ClickAndQuit; }
void RaceBase::QuitOnClick(fw::Canvas* control) { control->MouseDown = ClickAndQuit; }

void RaceBase::Event_Open() {
  front::Place(this);
  LabelName->SetText(MathModule.StudentName);
  MathModule.CurrentModule = flow_.moduleName;
  LabelTime->SetText("");
  LabelScore->SetText(flow_.scoreText);
  LabelLevel->SetText("");
  MathModule.TimeRemaining = 60;
  MathModule.IntroQ = 0;
  // The level rule reads the score of the race before; only then does the score start over.
  UpdateLevel();
  MathModule.StudentScore = 0;
  StartTimer->SetMode(fw::Timer::Multiple);
}

void RaceBase::StartTimer_Action() {
  const int tick = ++MathModule.IntroQ;
  const races::Countdown& t = flow_.ticks;
  if (tick == t.level) {
    fw::Sound::Play("Level");
    LabelLevel->SetTextColor(kYellow);
    LabelLevel->SetText("Level  ");
  }
  if (tick == t.say) {
    (MathModule.*(flow_.sayLevel))();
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
    if (!flow_.endText.isEmpty())
      LabelEnd->SetText(flow_.endText + QString::number(MathModule.RaceCount + 1));
    NextTimer->SetMode(fw::Timer::Single);
  }
  if (tick == t.clock) {
    if (!flow_.goStays) LabelGo->SetText("");
    TimeTimer->SetMode(fw::Timer::Multiple);
    StartTimer->SetMode(fw::Timer::Off);
  }
  CountdownTick(tick);
}

void RaceBase::TimeTimer_Action() {
  MathModule.TimeRemaining -= 1;
  LabelTime->SetText("Time: " + QString::number(MathModule.TimeRemaining));
  LabelTime->SetVisible(true);
  SetFocus();
  if (MathModule.TimeRemaining <= 0) EndRace(flow_.timeOut);
}

void RaceBase::ScoreTimer_Action() {
  ScoreWindow::Show();
  // The score window reads the activity only from its timers, after this handler.
  if (flow_.mathPage != 0) MathModule.MathPage = flow_.mathPage;
  PageTimer->SetMode(fw::Timer::Single);
}

bool RaceBase::LabelEnd_MouseDown() {
  fw::Sound::Play("Click");
  EndRace(flow_.endLabel);
  return false;
}

void RaceBase::ShowScore() {
  LabelScore->SetText("Score: " + QString::number(MathModule.StudentScore));
}

void RaceBase::StopRaceTimers() {
  for (fw::Timer* t : {StartTimer, NextTimer, OopsTimer, TimeTimer}) t->SetMode(fw::Timer::Off);
}

void RaceBase::EndRace(const races::Ending& how) {
  if (ended_) return;
  ended_ = true;
  MathModule.KBoard = 0;
  // Nothing of the race may act once it is over: no problem, no end of a pause, no tick.
  StopRaceTimers();
  switch (how.time) {
    case races::TimeAtEnd::Hide:
      LabelTime->SetVisible(false);
      break;
    case races::TimeAtEnd::ShowScore:
      LabelTime->SetText("Score: " + QString::number(MathModule.StudentScore));
      LabelTime->SetVisible(true);
      break;
    case races::TimeAtEnd::Keep:
      break;
  }
  if (how.timeYellow) LabelTime->SetTextColor(kYellow);
  if (how.nameYellow) LabelName->SetTextColor(kYellow);
  if (how.scoreYellow) LabelScore->SetTextColor(kYellow);
  HideProblem();
  if (how.hideEnd) LabelEnd->SetVisible(false);
  RaceEnded(how);
  ScoreTimer->SetMode(fw::Timer::Single);
}
