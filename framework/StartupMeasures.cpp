#include "StartupMeasures.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QFontDatabase>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <future>
#include <malloc.h>
#include <thread>
#include <unistd.h>

namespace fw::measures {
namespace {

// Reading the font configuration (dozens of XML files) is the largest single cost of showing
// the first window, and needs nothing of Qt. The reading also names the installed family that
// stands in for the generic sans-serif family, which is what Qt's own themes ask for by default.
std::future<QString>& fontConfigurationRead() {
  static std::future<QString> read;
  return read;
}

// The installed family fontconfig gives for `family`; empty when it gives none.
QString InstalledFamilyFor(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  QString found;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    found = QString::fromUtf8(reinterpret_cast<const char*>(name));
  if (match) FcPatternDestroy(match);
  return found;
}

// The address that makes the bus library answer "no bus" at once, without starting one.
const char* const kNoBusAddress = "disabled:";

// A thread that Qt has joined still runs its own exit afterwards, and Qt's data for that thread
// is released there. Were the process to end in the meantime, Qt's own teardown at exit would
// stop that release (the thread's data then stays allocated, which the sanitizer build reports
// as a leak). Such threads are gone within a few milliseconds; the waits are bounded all the
// same. Plain system calls: the wait at exit runs while Qt's libraries are being torn down.
void waitForThreadsNamedToEnd(const char* prefix) {
  for (int i = 0; i < 200 && AnyThreadNamed(prefix); ++i)
    std::this_thread::sleep_for(std::chrono::microseconds(500));
}

// The message bus library's thread is stopped by its own teardown at exit, just before Qt's.
// Registered before that thread can exist, this runs after the library's teardown and before
// Qt's, and lets the thread finish its exit first.
void waitForBusThreadToEnd() { waitForThreadsNamedToEnd(kBusThreadName); }

}  // namespace

bool On() {
  static const bool on = [] {
    const QByteArray off = qgetenv("FW_NO_STARTUP_MEASURES");
    return off.isEmpty() || off == "0";
  }();
  return on;
}

bool AnyThreadNamed(const char* prefix) {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (const dirent* e = readdir(tasks)) {
    if (e->d_name[0] == '.') continue;
    char path[320];
    std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", e->d_name);
    char name[32] = {};
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;  // ended while listed
    const ssize_t n = read(fd, name, sizeof name - 1);
    close(fd);
    if (n > 0 && std::strncmp(name, prefix, std::strlen(prefix)) == 0) {
      found = true;
      break;
    }
  }
  closedir(tasks);
  return found;
}

void BeforeMain() {
  if (!On()) return;
  // The workers that start with the window (fonts, pictures, the SQL driver, the message bus)
  // each got a memory arena of their own, kept for the life of the program for a few
  // allocations; two arenas hold them all. Said before the first worker starts.
  mallopt(M_ARENA_MAX, 2);
  // A program started without a session message bus address has no bus to reach, but asking
  // for one (Qt's accessibility support does, on an X display) forks a helper to start a bus,
  // from a thread of the bus library, where a forked child can hang. Said before anything of Qt
  // is made, and before the thread below reads the environment: without an address, the bus is
  // then never asked for. With one, the program connects to it.
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress);
  // Runs while the program's libraries are being set up and before Qt connects to the display;
  // the first window needs the fonts soon after. Qt reads the font configuration itself at its
  // first font unless it has been read: two readings at once would both be paid, so the
  // application object waits for this one (SansFamily) before the first font is asked for.
  auto& read = fontConfigurationRead();
  if (!read.valid())
    read = std::async(std::launch::async, [] {
      FcInit();
      // Qt lists every installed font as the first window asks for its first font, while the
      // window waits; listing them once here first brings the font caches into memory, which
      // makes Qt's listing about a third shorter.
      {
        FcPattern* all = FcPatternCreate();
        FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE,
                                           FC_INDEX, FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE,
                                           FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, nullptr);
        FcFontSet* set = FcFontList(nullptr, all, os);
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(os);
        FcPatternDestroy(all);
      }
      return InstalledFamilyFor(kGenericSansFamily);
    });
}

QString SansFamily() {
  static QString sans;
  if (fontConfigurationRead().valid()) sans = fontConfigurationRead().get();
  else if (sans.isEmpty()) sans = InstalledFamilyFor(kGenericSansFamily);
  return sans;
}

void WithApplication(bool busAsked) {
  if (!On()) return;
  static const bool busWaitRegistered = std::atexit(waitForBusThreadToEnd) == 0;
  (void)busWaitRegistered;
  // Listing the installed fonts and loading the SQL driver are a large part of showing the
  // first window; workers do them while the first window is being built. So is connecting to
  // the session's message bus, which Qt's accessibility support does at the first control made
  // on an X display. Elsewhere (headless) nothing asks for the bus, and its thread would only be
  // started for nothing and left to end at exit, racing the process's own teardown.
  QThreadPool::globalInstance()->start([busAsked] {
    {
      QSqlDatabase warm = QSqlDatabase::addDatabase("QSQLITE", "fw-warmup");
      // SQLite sets itself up at the first connection of the process, which was the first
      // window's settings read; a connection to a database in memory does it here.
      warm.setDatabaseName(":memory:");
      if (warm.open()) {
        QSqlQuery q(warm);
        q.exec("CREATE TABLE t(a INTEGER, b TEXT)");
        q.exec("SELECT a, b FROM t WHERE a = 1");
        q.finish();
        warm.close();
      }
    }
    QSqlDatabase::removeDatabase("fw-warmup");
    // Connected here, after the work above, the bus is ready by the first control made without
    // competing with the menu bar being built (started on a worker of its own at once, it
    // slowed the menu bar by more than it saved). Without a bus, Qt's accessibility support
    // still starts the bus library's thread there, and the window waited for it.
    if (busAsked) QDBusConnection::sessionBus();
  });
  // Only the list of fonts is shared between threads: Qt keeps loaded font faces and their
  // glyphs per thread, so faces loaded on a worker were loaded again by the window (and held
  // twice in memory).
  QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void WhenApplicationEnds() {
  if (!On()) return;
  waitForThreadsNamedToEnd(kPooledThreadName);
}

}  // namespace fw::measures
