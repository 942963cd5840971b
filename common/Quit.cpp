/*
 * Plays the click sound, then asks the application to quit.
 */
#include "Quit.h"

#include "framework/fw.h"

void ClickThenQuit() {
  fw::Sound::Play(SND("Click"));
  fw::Application::Quit();
}
