// Linked into each program (not into tests): work that starts with the process itself, before
// main (see StartupMeasures.h).
#include "StartupMeasures.h"

namespace {
const bool kStarted = (fw::measures::BeforeMain(), true);
}  // namespace
