// Linked into each program (not into tests): work that starts with the process itself.
#include <malloc.h>

#include "Application.h"

namespace {
// The workers that start with the window (fonts, pictures, the SQL driver, the message bus)
// each got a memory arena of their own, kept for the life of the program for a few
// allocations; two arenas hold them all. Said before the first worker starts.
const bool kArenasLimited = (mallopt(M_ARENA_MAX, 2), true);
// Before anything of Qt is made, and before the thread below reads the environment.
const bool kNoBusStarted = (fw::Application::StartNoSessionBus(), true);
// Runs before main, while the program's libraries are being set up and before Qt connects to
// the display; the first window needs the fonts soon after.
const bool kFontsStarted = (fw::Application::StartReadingFontConfiguration(), true);
}  // namespace
