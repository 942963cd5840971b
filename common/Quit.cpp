#include "Quit.h"

#include "framework/fw.h"

void ClickThenQuit() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}
