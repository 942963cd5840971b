#include "VarnelIntro.h"

#include "presidents/VarnelLook.h"
#include "common/NameEntry.h"

VarnelIntro::VarnelIntro() : WindowOf(varnel::kLook.Window("Varnelby Intro", 1088, 793)) {
  using varnel::kTimes;
  AddControls({
      varnel::Title(&LabelVarnel),
      varnel::Portrait(&PresidentialCanvas),
      fw::LabelDesign{.name = "LabelVersion",
                      .at = {240, 52, 250, 16},
                      .text = "version 9.05",
                      .font = {kTimes, 14, true},
                      .color = kGrey,
                      .to = &LabelVersion},
      fw::LabelDesign{.name = "LabelNotice",
                      .at = {20, 375, 244, 43},
                      .text = "Copyright 1998-2009 Orvanta.\nAll rights reserved.",
                      .font = {kTimes, 16},
                      .color = kGrey,
                      .multiline = true,
                      .to = &LabelNotice},
  });
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  EndTimer = AddTimer("EndTimer", 17000, [this] { EndTimer_Action(); });
}

void VarnelIntro::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

void VarnelIntro::StartTimer_Action() {
  fw::Sound::Play(SND("HailChief"));
  EndTimer->SetMode(fw::Timer::Single);
}

void VarnelIntro::EndTimer_Action() { StopIntro(); }

bool VarnelIntro::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Space) || Keyboard::AsyncKeyDown(K::Return) ||
      Keyboard::AsyncKeyDown(K::KeypadEnter) || Keyboard::AsyncKeyDown(K::Escape)) {
    fw::Sound::Play(SND("Click"));
    StopIntro();
  }
  return false;
}

void VarnelIntro::StopIntro() {
  // The intro ends once: a key in its last second or the 17-second timer after a key leave
  // the hand-over as it is, and a key before the theme began keeps the theme from starting
  // over the name window.
  if (stopped_) return;
  stopped_ = true;
  StartTimer->SetMode(fw::Timer::Off);
  EndTimer->SetMode(fw::Timer::Off);
  fw::Sound::Stop(SND("HailChief"));
  NameEntry::Show();
  PageTimer->SetMode(fw::Timer::Single);
}
