// Starting and ending the programs for real: the posting form closed while it connects to a
// server that does not answer ends its program at once, and a program started on an X display
// without a session message bus starts none (no process forked), while one given a bus
// connects to it.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include "framework/testing/Testing.h"

namespace {

// The next line the process prints (without its end), or an empty text after `ms`.
QString NextLine(QProcess& p, int ms) {
  QDeadlineTimer deadline(ms);
  while (!p.canReadLine() && !deadline.hasExpired()) p.waitForReadyRead(50);
  return QString::fromLocal8Bit(p.readLine()).trimmed();
}

}  // namespace

// The form's post waits on a server that accepts the connection and then says nothing (as an
// unreachable server keeps a connection waiting): closing the form, the program's only
// window, ends the program at once rather than when the connection times out (10 s).
TEST(Ending, ThePostingFormClosedWhileItConnectsEndsItsProgramAtOnce) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress("127.0.0.1"), 0));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    QFile ini(dir.filePath("NumbrookPost.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QString("[server]\nhost = 127.0.0.1\nport = %1\ndatabase = numbrook\nuser = numbrook\n"
                      "password = x\n")
                  .arg(silent.serverPort())
                  .toUtf8());
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.start(QStringLiteral(POST_THEN_CLOSE), {dir.path(), "1500"});
  ASSERT_TRUE(p.waitForStarted(20000)) << p.errorString().toStdString();
  ASSERT_EQ(NextLine(p, 30000), "posting") << p.readAllStandardError().toStdString();
  ASSERT_TRUE(silent.waitForNewConnection(20000)) << "the post never connected";
  ASSERT_EQ(NextLine(p, 20000), "closing") << p.readAllStandardError().toStdString();
  QElapsedTimer sinceClose;
  sinceClose.start();
  const bool ended = p.waitForFinished(15000);
  const qint64 ms = sinceClose.elapsed();
  if (!ended) p.kill();
  ASSERT_TRUE(ended);
  EXPECT_LT(ms, 4000) << "the program waited " << ms << " ms for the abandoned post";
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

namespace {

const char* const kPrograms[] = {"Numbrook", "Letterfen", "2Quill",   "3Quill",
                                 "4Quill",   "5Quill",    "Varnelby", "Sumquest"};

struct TracedRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
  QStringList forks;     // the system calls that made a new process (not a thread)
  QStringList connects;  // the addresses of its local connections
};

// Runs a program of `folder` to its first window and Ctrl+Q under strace, with `env`.
TracedRun TraceRun(const QString& folder, const QString& program, const QProcessEnvironment& env) {
  TracedRun r;
  const QString strace = QStandardPaths::findExecutable("strace");
  if (strace.isEmpty()) {
    ADD_FAILURE() << "strace is needed (tools/install-deps.sh installs it)";
    return r;
  }
  const QString log = folder + "/strace-" + program + ".log";
  QProcess p;
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(folder);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(strace,
          {"-f", "-qq", "-e", "trace=clone,clone3,fork,vfork,connect", "-o", log, folder + "/" + program});
  r.finished = p.waitForStarted(20000) && p.waitForFinished(60000);
  if (!r.finished) {
    p.kill();
    p.waitForFinished(5000);
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.output = QString::fromLocal8Bit(p.readAll());
  QFile f(log);
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no strace log: " << r.output.toStdString();
    return r;
  }
  for (const QString& line : QString::fromLocal8Bit(f.readAll()).split('\n')) {
    const bool newProcess =
        (line.contains(QRegularExpression("\\b(clone|clone3)\\(")) && !line.contains("CLONE_THREAD")) ||
        line.contains(QRegularExpression("\\b(v?fork)\\("));
    if (newProcess) r.forks << line;
    if (line.contains(QRegularExpression("\\bconnect\\(.*AF_UNIX"))) r.connects << line;
  }
  f.close();
  QFile::remove(log);
  return r;
}

// A private X server (Xvfb) on a free display, for as long as the object lives: a program on
// an X display is where both the start-up and Qt's accessibility support ask for the bus.
class PrivateX {
 public:
  PrivateX() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
      problem_ = "Xvfb is needed (tools/install-deps.sh installs it)";
      return;
    }
    // The server takes the first free display number itself (its lock file is made
    // atomically) and writes it to its standard output once it accepts connections, so two
    // tests starting servers at once never share one.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset", "-nolisten", "tcp"});
    if (server_.waitForStarted(10000)) {
      QByteArray number;
      const QDeadlineTimer deadline(30000);
      while (!number.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(200);
        number += server_.readAllStandardOutput();
      }
      number = number.trimmed();
      if (!number.isEmpty() && server_.state() == QProcess::Running)
        display_ = ":" + QString::fromLatin1(number);
    }
    if (display_.isEmpty()) problem_ = "no private X server could be started";
  }
  ~PrivateX() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(5000)) server_.kill();
    }
  }
  QString Display() const { return display_; }
  QString Problem() const { return problem_; }

 private:
  QProcess server_;
  QString display_, problem_;
};

// What the programs need from the environment to start on `display`, with no session bus, no
// runtime folder holding one, and no sound server started on their behalf.
QProcessEnvironment BareEnvironment(const QString& home, const QString& display) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  env.insert("XDG_RUNTIME_DIR", home);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", display);
  env.insert("FW_REPORT_FIRST_PAINT", "1");
  env.insert("FW_QUIT_AFTER_FIRST_PAINT", "1");
  QFile pulse(home + "/pulse-client.conf");
  if (pulse.open(QIODevice::WriteOnly)) pulse.write("autospawn = no\n");
  env.insert("PULSE_CLIENTCONFIG", pulse.fileName());
  return env;
}

QString CopySuite(const QTemporaryDir& dir) {
  const QString suite = fw::testing::SuiteFolder();
  QDirIterator it(suite, QDir::Files);
  while (it.hasNext()) {
    const QString f = it.next();
    QFile::copy(f, dir.filePath(QFileInfo(f).fileName()));
  }
  return dir.path();
}

}  // namespace

TEST(Ending, AProgramStartedWithoutASessionBusForksNoBusHelper) {
  // The sanitizers' leak check runs a tracer of its own, which cannot work under strace.
  if (qEnvironmentVariableIsSet("ASAN_OPTIONS")) GTEST_SKIP() << "not under the sanitizers";
  PrivateX x;
  ASSERT_FALSE(x.Display().isEmpty()) << x.Problem().toStdString();
  QTemporaryDir dir, home;
  ASSERT_TRUE(dir.isValid() && home.isValid());
  const QString folder = CopySuite(dir);
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const TracedRun r = TraceRun(folder, program, BareEnvironment(home.path(), x.Display()));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("first-paint ")) << r.output.toStdString();
    EXPECT_TRUE(r.forks.isEmpty()) << "processes forked:\n" << r.forks.join('\n').toStdString();
  }
}

// With a bus address, as in a desktop session, the program reaches that bus as it starts.
TEST(Ending, AProgramStartedWithASessionBusConnectsToIt) {
  // The sanitizers' leak check runs a tracer of its own, which cannot work under strace.
  if (qEnvironmentVariableIsSet("ASAN_OPTIONS")) GTEST_SKIP() << "not under the sanitizers";
  const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
  ASSERT_FALSE(daemon.isEmpty()) << "dbus-daemon is needed (tools/install-deps.sh installs it)";
  PrivateX x;
  ASSERT_FALSE(x.Display().isEmpty()) << x.Problem().toStdString();
  QTemporaryDir dir, home;
  ASSERT_TRUE(dir.isValid() && home.isValid());
  const QString folder = CopySuite(dir);
  const QString socket = home.filePath("bus");
  QProcess bus;
  bus.start(daemon,
            {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:path=" + socket});
  ASSERT_TRUE(bus.waitForStarted(10000));
  const QString address = NextLine(bus, 10000);
  ASSERT_TRUE(address.startsWith("unix:path="))
      << address.toStdString() << bus.readAllStandardError().toStdString();
  QProcessEnvironment env = BareEnvironment(home.path(), x.Display());
  env.insert("DBUS_SESSION_BUS_ADDRESS", address);
  const TracedRun r = TraceRun(folder, "Numbrook", env);
  bus.kill();
  bus.waitForFinished(5000);
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
  EXPECT_TRUE(r.connects.filter(socket).size() >= 1) << "no connection to " << socket.toStdString() << ":\n"
                                                     << r.connects.join('\n').toStdString();
  EXPECT_TRUE(r.forks.isEmpty()) << "processes forked:\n" << r.forks.join('\n').toStdString();
}
