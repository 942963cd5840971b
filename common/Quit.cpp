#include "Quit.h"

#include "framework/fw.h"

void ClickThenQuit() {
  fw::Sound::Play(RES("Click"));
  fw::Application::Quit();
}
