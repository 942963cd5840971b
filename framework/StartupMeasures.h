#pragma once
// The measures that make a program's start quicker and its end clean, in one place because each
// leans on something of Qt, its libraries or the C library that no interface promises: work
// begun before main, workers that warm up what the first window needs, and waits at exit for
// Qt's own threads, found by the names Qt gives them, in an order of exit handlers. Each is
// explained where it is made (StartupMeasures.cpp); tests/framework/test_start_threads.cpp
// fails when a Qt upgrade changes what they rely on.
//
// One switch turns them all off: the environment variable FW_NO_STARTUP_MEASURES set to
// anything but "" or "0" when the program starts. The program then starts and ends as Qt does
// by itself, slower, and shows the same windows (to tell whether a fault comes from a measure).
#include <QString>

namespace fw::measures {

// Whether the measures are in force in this process (read once, at the first ask).
bool On();

// The names Qt gives the threads that the end of a program waits for: the workers of a thread
// pool, and the message bus library's thread. Compared as the start of the name the system
// keeps for a thread (at most 15 characters).
inline constexpr const char* kPooledThreadName = "Thread (pooled)";
inline constexpr const char* kBusThreadName = "QDBusConnection";
// Whether a thread of this process has a name that starts with `prefix`.
bool AnyThreadNamed(const char* prefix);
// The family Qt's generic theme names for every control without a font of its own (menus).
inline constexpr const char* kGenericSansFamily = "Sans Serif";

// Before main (ProgramStart.cpp, linked into the programs only): fewer memory arenas, no
// session bus asked for when the session has none, the font configuration read on a thread.
void BeforeMain();
// The installed family that stands in for the generic sans-serif family Qt's themes ask for:
// read on the thread BeforeMain started, or here and now when nothing started it.
QString SansFamily();

// Once the application object exists: the exit handler that lets the bus library's thread end,
// and the workers that warm up the SQL driver, the list of fonts and the bus connection
// (`busAsked`: on an X display, where Qt's accessibility support asks for the bus).
void WithApplication(bool busAsked);
// As the application object goes, after every thread pool has finished its work: waits until
// the pools' joined workers have run their own exit.
void WhenApplicationEnds();

}  // namespace fw::measures
