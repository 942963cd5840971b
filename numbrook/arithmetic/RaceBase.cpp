#include "RaceBase.h"

#include "FrontDesign.h"
#include "common/ScoreWindow.h"
#include "common/Colours.h"

namespace {
script::Table buildCountdown(const races::Flow& flow) {
  using namespace script;
  const races::Countdown& t = flow.ticks;
  Table s;
  s.At(t.level, {Play(SND("Level")), TextColor("LabelLevel", kYellow), Text("LabelLevel", "Level  ")})
      .At(t.say, {Call(&RaceBase::SayLevel)})
      .At(t.ready, {Show("LabelGo"), Play(SND("Ready"))})
      .At(t.set, {Text("LabelGo", "Set..."), Play(SND("Set"))})
      .At(t.go, {Text("LabelGo", "Go...")})
      .At(t.start, {Play(SND("Go")), Show("LabelTime"), TextColor("LabelLevel", kBlack),
                    Text("LabelScore", "Score: 0")});
  if (!flow.endText.isEmpty()) {
    const QString end = flow.endText;
    s.At(t.start, {Text("LabelEnd", [end] { return end + QString::number(MathModule.RaceCount + 1); })});
  }
  s.At(t.start, {StartTimer("NextTimer", fw::Timer::Single)});
  if (!flow.goStays) s.At(t.clock, {Text("LabelGo", "")});
  return s.At(t.clock, {StartTimer("TimeTimer", fw::Timer::Multiple), StopTimer("StartTimer")});
}
}  // namespace

RaceBase::RaceBase(const fw::WindowDesign& design, races::Flow flow)
    : fw::Window(front::kLook.Placed(design)), flow_(std::move(flow)) {}

namespace races {

fw::LabelDesign LabelFrom(const char* name, const LabelSpec& s, fw::Label** to, bool visible,
                          std::function<void()> click) {
  return {.name = name,
          .at = {s.left, s.top, s.width, s.height},
          .text = s.text,
          .font = {"Times New Roman", s.size, s.bold},
          .color = kBlack,
          .align = s.align,
          // Text taller than its box (the numbers, the hint, the big sign) is centred in
          // height, so that its glyphs show whole rather than cut at the bottom.
          .valign = s.size > s.height ? fw::VAlign::Center : fw::VAlign::Top,
          .visible = visible,
          .click = std::move(click),
          .to = to};
}

}  // namespace races

void RaceBase::Event_Open() {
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
  countdown_ = buildCountdown(flow_);
  AddCountdownSteps(countdown_);
  StartTimer->SetMode(fw::Timer::Multiple);
}

void RaceBase::SayLevel() {
  (MathModule.*(flow_.sayLevel))();
  LabelLevel->SetText("Level  " + QString::number(Level()));
}

void RaceBase::StartTimer_Action() { countdown_.Step(*this, MathModule.IntroQ); }

void RaceBase::TimeTimer_Action() {
  MathModule.TimeRemaining -= 1;
  LabelTime->SetText("Time: " + QString::number(MathModule.TimeRemaining));
  LabelTime->SetVisible(true);
  SetFocus();
  if (MathModule.TimeRemaining <= 0) EndRace(flow_.timeOut);
}

void RaceBase::ScoreTimer_Action() {
  scores::ScoreWindow::Show();
  // The score window reads the activity only from its timers, after this handler.
  if (flow_.mathPage != 0) MathModule.MathPage = flow_.mathPage;
  PageTimer->SetMode(fw::Timer::Single);
}

bool RaceBase::LabelEnd_MouseDown() {
  fw::Sound::Play(SND("Click"));
  EndRace(flow_.endLabel);
  return false;
}

void RaceBase::ShowScore() { LabelScore->SetText("Score: " + QString::number(MathModule.StudentScore)); }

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
