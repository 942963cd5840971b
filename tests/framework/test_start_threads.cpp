// The threads a program's start leaves behind, seen from outside in a headless run.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

QString threadsOfProbe(const QString& when) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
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
    EXPECT_FALSE(threads.contains("Thread (pooled)")) << "run " << run << ":\n" << threads.toStdString();
  }
}
