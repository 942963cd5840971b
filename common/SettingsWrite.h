#pragma once
// Writing the suite's settings row (the display mode) from a control panel without freezing
// its window while another program holds the file locked.
#include <functional>
#include <memory>

#include "common/LockRetry.h"
#include "common/ProgramDatabase.h"

// Writes `mode` into the settings row of "OVDB7.rsd", in a transaction. While another
// program holds the file locked, the program tries the write again for about as long as the
// engine itself used to wait, whether the window stays open or not; the window keeps painting
// and answering meanwhile. Once the mode is written it is the mode in force
// (F7Module.ScreenStatus) and `done(true)` runs. A write that cannot be made is rolled back
// and told, "Window size not changed..." (a missing or unconnectable file by the opener),
// then `done(false)` runs; `done` runs only while the window is open. While an earlier write
// still waits, does nothing and returns false. `program` is the program's database object,
// which lives as long as the program.
bool WriteScreenSize(LockRetry& retry, ProgramDatabase& program, int mode,
                     std::function<void(bool written)> done);

// The wait between two tries of a settings write, and the number of tries.
inline constexpr int kSettingsRetryMs = 500;
inline constexpr int kSettingsTries = 11;
