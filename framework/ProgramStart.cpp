// Linked into each program (not into tests): work that starts with the process itself.
#include "Application.h"

namespace {
// Before anything of Qt is made, and before the thread below reads the environment.
const bool kNoBusStarted = (fw::Application::StartNoSessionBus(), true);
// Runs before main, while the program's libraries are being set up and before Qt connects to
// the display; the first window needs the fonts soon after.
const bool kFontsStarted = (fw::Application::StartReadingFontConfiguration(), true);
}  // namespace
