// The threads a program's start leaves behind, seen from outside in a headless run.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>

#include "framework/StartupMeasures.h"

namespace {

QString threadsOfProbe(const QString& when, const QStringList& variables = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const QString& v : variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
  p.setProcessEnvironment(env);
  p.start(THREADS_PROBE, when.isEmpty() ? QStringList{} : QStringList{when});
  EXPECT_TRUE(p.waitForStarted(20000) && p.waitForFinished(20000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

}  // namespace

// Without a display nothing asks for the session's message bus, so nothing starts its thread:
// such a thread is only stopped by the bus library's own teardown at exit, which a leak check
// at exit could meet half done.
TEST(StartThreads, HeadlessStartLeavesNoMessageBusThread) {
  const QString threads = threadsOfProbe({});
  ASSERT_FALSE(threads.trimmed().isEmpty());
  EXPECT_FALSE(threads.contains("QDBus")) << threads.toStdString();
}

// Once the application object is gone, so are its workers, each to the end of its own exit.
TEST(StartThreads, NoWorkerOutlivesTheApplicationObject) {
  for (int run = 0; run < 5; ++run) {
    const QString threads = threadsOfProbe("after");
    ASSERT_FALSE(threads.trimmed().isEmpty());
    EXPECT_FALSE(threads.contains(fw::measures::kPooledThreadName)) << "run " << run << ":\n"
                                                                    << threads.toStdString();
  }
}

// The waits at a program's end find Qt's threads by the names Qt gives them: a thread pool's
// worker and the message bus library's thread. A Qt that names them otherwise makes those waits
// wait for nothing (and the sanitizer build's leak check at exit fail now and then); this fails
// at once instead. Asked as a program starts, with no session bus: the measures' work before
// main leaves the address that makes the bus library answer "no bus", and the switch that turns
// the measures off leaves the address alone.
TEST(StartThreads, TheStartupMeasuresFindQtsThreadsByTheirNames) {
  const struct {
    const char* variable;
    const char* address;
    bool busAsked;  // the probe asks for the bus only where there is an address
  } cases[] = {{"FW_NO_STARTUP_MEASURES=", "bus address: disabled:\n", true},
               {"FW_NO_STARTUP_MEASURES=1", "bus address: \n", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    const QString out = threadsOfProbe("names", {"DBUS_SESSION_BUS_ADDRESS=", c.variable});
    EXPECT_TRUE(out.startsWith(c.address)) << out.toStdString();
    QStringList names = out.split('\n', Qt::SkipEmptyParts);
    const auto named = [&](const char* prefix) {
      return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(prefix); });
    };
    EXPECT_TRUE(named(fw::measures::kPooledThreadName)) << out.toStdString();
    EXPECT_EQ(named(fw::measures::kBusThreadName), c.busAsked) << out.toStdString();
  }
}
