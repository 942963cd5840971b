#include "StartWindow.h"

#include "Alpha.h"
#include "AlphaIntro.h"
#include "common/F7Module.h"

StartWindow::StartWindow()
    : WindowOf(alpha::kLook.PlacedBy(Placement::Letterfen).Window("Letterfen", 800, 600)) {
  // Armed as the form builds the window, before Event_Open.
  StartTimer = AddTimer(
      "StartTimer", 50, [this] { StartTimer_Action(); }, fw::Timer::Single);
  PageTimer = AddTimer("PageTimer", 100, [this] { PageTimer_Action(); });
}

void StartWindow::Event_Open() {
  // Hidden before it is first drawn; the intro is the first window the child sees.
  Hide();
  AlphaIntro::Show();
  fw::Sound::Play(SND("Click"));
  PageTimer->SetMode(fw::Timer::Single);
}

void StartWindow::StartTimer_Action() { fw::Sound::Play(SND("Click")); }

void StartWindow::PageTimer_Action() { Close(); }
