#pragma once
// Writing the suite's settings row (the display mode) from a control panel without freezing
// its window while another program holds the file locked.
#include <functional>
#include <memory>

#include "framework/fw.h"
#include "common/ProgramDatabase.h"

// Writes `mode` into the settings row of "OVDB7.rsd", in a transaction. While another
// program holds the file locked, the program waits for the lock for kSettingsWaitMs (on its
// writer thread), whether the window stays open or not; the window keeps painting and
// answering meanwhile. Once the mode is written it is the mode in force
// (F7Module.ScreenStatus) and `done(true)` runs. A write that cannot be made is rolled back
// and told, "Window size not changed..." with the file, the cause and what to do (a missing
// or unconnectable file by the opener),
// then `done(false)` runs; `done` runs only while the window is open. While an earlier write
// still waits, does nothing and returns false. `program` is the program's database object,
// which lives as long as the program.
bool WriteScreenSize(fw::PendingWrites::Handle& retry, ProgramDatabase& program, int mode,
                     std::function<void(bool written)> done);

// How long a settings write waits for the lock in all, and the wait between two tries on a
// virtual clock.
inline constexpr int kSettingsWaitMs = 5000;
inline constexpr int kSettingsRetryMs = 500;
