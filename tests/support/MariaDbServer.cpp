/*
 * Runs a private MariaDB server as a child process. The first Start builds a data folder, and each
 * try then takes a port from FreeLocalPort and starts the daemon on it, polling until root can log
 * in over the socket. Start tries another port only when the log says the address was taken. Stop
 * ends the process but keeps the folder, so a later Start finds the same data. RunScript logs in
 * over the same socket, so it needs a running server. Failures leave their reason in problem_.
 */
#include "MariaDbServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// Daemons often sit in sbin folders that an ordinary user's PATH leaves out, hence the second
// search. The result is empty when neither finds the program, and callers test for that.
QString program(const QString& name) {
  QString p = QStandardPaths::findExecutable(name);
  if (p.isEmpty()) p = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/local/sbin", "/usr/bin"});
  return p;
}

// The server runs as the user running the tests; as root it must be told so.
QStringList userArgs() {
  if (geteuid() == 0) return {"--user=root"};
  return {};
}

// Keeps the last `lines` pieces: of 40, mid(25) leaves 15. Text that ends in a newline has an
// empty last piece, which counts as one of them.
QString tail(const QString& text, int lines = 15) {
  QStringList l = text.split('\n');
  if (l.size() > lines) l = l.mid(l.size() - lines);
  return l.join('\n');
}

// Qt keeps connections in a registry by name, and adding a name again replaces the old connection.
// startOn and RunScript both count up here, so no two logins share a name.
int connectionCounter = 0;
}  // namespace

int FreeLocalPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress("127.0.0.1"), 0)) return 0;
  // The port must be read before close(), after which serverPort() gives 0.
  const int port = probe.serverPort();
  probe.close();
  return port;
}

MariaDbServer::MariaDbServer() = default;

MariaDbServer::~MariaDbServer() { Stop(); }

// Returns the reason so that a bool method can record it and return false in one expression:
// `fail("...").isEmpty()` is false for any text that isn't empty.
QString MariaDbServer::fail(const QString& why) {
  problem_ = why;
  return why;
}

QString MariaDbServer::Socket() const { return dir_ ? dir_->path() + "/mysqld.sock" : QString(); }

QString MariaDbServer::Log() const {
  if (!dir_) return {};
  QFile f(dir_->path() + "/server.log");
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Each call makes a new folder, and replacing dir_ deletes the one before it. As installed_ is set
// only at the end, a failed install is done afresh by the next Start.
bool MariaDbServer::installDataFolder() {
  // A short path: a Unix socket's path must stay under about 100 characters.
  dir_ = std::make_unique<QTemporaryDir>("/tmp/orvanta-mariadb-XXXXXX");
  if (!dir_->isValid()) return fail("cannot make a temporary folder for the server").isEmpty();
  const QString install = program("mariadb-install-db");
  if (install.isEmpty())
    return fail("mariadb-install-db is not installed (tools/install-deps.sh installs mariadb-server)")
        .isEmpty();
  QDir().mkpath(dir_->path() + "/data");
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(install,
          QStringList{"--no-defaults", "--datadir=" + dir_->path() + "/data",
                      "--auth-root-authentication-method=normal", "--skip-test-db", "--skip-name-resolve"} +
              userArgs());
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return fail("mariadb-install-db failed: " + tail(QString::fromLocal8Bit(p.readAll()))).isEmpty();
  installed_ = true;
  return true;
}

bool MariaDbServer::startOn(int port) {
  const QString daemon = program("mariadbd");
  if (daemon.isEmpty())
    return fail("mariadbd is not installed (tools/install-deps.sh installs mariadb-server)").isEmpty();
  server_ = std::make_unique<QProcess>();
  server_->setProcessChannelMode(QProcess::MergedChannels);
  // Append keeps the output of earlier starts, so the log survives a restart and a retry on
  // another port.
  server_->setStandardOutputFile(dir_->path() + "/server.log", QIODevice::Append);
  // The server dies with the test process, even when that one is killed.
  server_->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
  server_->start(daemon,
                 QStringList{"--no-defaults", "--datadir=" + dir_->path() + "/data", "--socket=" + Socket(),
                             "--port=" + QString::number(port), "--bind-address=127.0.0.1",
                             "--pid-file=" + dir_->path() + "/mysqld.pid", "--skip-name-resolve",
                             "--skip-log-bin", "--innodb-buffer-pool-size=16M", "--innodb-log-file-size=8M",
                             "--max-connections=20", "--log-warnings=4"} +
                     userArgs());
  if (!server_->waitForStarted(10000))
    return fail("mariadbd could not be started: " + server_->errorString()).isEmpty();
  // Ready when the administrator can log in over the socket.
  const QDeadlineTimer deadline(60000);
  while (!deadline.hasExpired()) {
    // A server that exits early, for instance because its port is taken, ends the wait here at
    // once instead of using up the 60 seconds.
    if (server_->state() != QProcess::Running)
      return fail("mariadbd stopped while starting:\n" + tail(Log())).isEmpty();
    bool ok = false;
    {
      const QString name = QString("mariadb-admin-%1").arg(++connectionCounter);
      {
        // The handle lives in an inner block because removeDatabase needs every QSqlDatabase copy
        // gone first; otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
        db.setUserName("root");
        db.setConnectOptions("UNIX_SOCKET=" + Socket());
        ok = db.open();
      }
      QSqlDatabase::removeDatabase(name);
    }
    if (ok) {
      // Set only after a login has worked, so Port() stays 0 while the server is still coming up.
      port_ = port;
      return true;
    }
    QThread::msleep(100);
  }
  return fail("mariadbd did not answer within 60 s:\n" + tail(Log())).isEmpty();
}

bool MariaDbServer::Start() {
  problem_.clear();
  if (Running()) return true;
  if (!installed_ && !installDataFolder()) return false;
  // Another process may take the port between the probe and the server's start: try again.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int port = FreeLocalPort();
    if (port == 0) return fail("no free TCP port on 127.0.0.1").isEmpty();
    if (startOn(port)) return true;
    // Stop clears the process and the port but leaves dir_ alone, so the log can still be read on
    // the next line. problem_ also keeps the reason from startOn.
    Stop();
    if (!Log().contains("Address already in use")) return false;
  }
  return false;
}

bool MariaDbServer::Running() const { return server_ && server_->state() == QProcess::Running; }

void MariaDbServer::Stop() {
  if (!server_) return;
  if (server_->state() == QProcess::Running) {
    // Asks first and waits up to 20 s, so that the server can write out its data; kill is for one
    // that doesn't react.
    server_->terminate();  // a clean shutdown
    if (!server_->waitForFinished(20000)) {
      server_->kill();
      server_->waitForFinished(5000);
    }
  }
  server_.reset();
  port_ = 0;
}

// Splits the script into statements, then runs them in order on one connection, so session
// settings made by one hold for the next. Statements that ran before a failure are not undone
// here.
bool MariaDbServer::RunScript(const QString& sql) {
  // Statements end with ";" at the end of a line; "--" lines are comments.
  QStringList statements;
  QString current;
  for (const QString& raw : sql.split('\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith("--")) continue;
    current += line + '\n';
    if (line.endsWith(';')) {
      // Drops the ";" and the newline just added: "DROP TABLE a;\n" becomes "DROP TABLE a". A ";"
      // in the middle of a line splits nothing.
      current.chop(2);
      statements << current;
      current.clear();
    }
  }
  // A last statement without a closing ";" is run too.
  if (!current.trimmed().isEmpty()) statements << current;
  const QString name = QString("mariadb-admin-%1").arg(++connectionCounter);
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
    db.setUserName("root");
    db.setConnectOptions("UNIX_SOCKET=" + Socket());
    if (!db.open()) {
      ok = false;
      fail("cannot log in as the administrator: " + db.lastError().text());
    }
    for (const QString& st : statements) {
      if (!ok) break;
      // The query is destroyed at the end of each turn, so none still uses the connection when it
      // is closed and removed below.
      QSqlQuery q(db);
      if (!q.exec(st)) {
        ok = false;
        fail("statement failed: " + st + "\n" + q.lastError().text());
      }
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
  return ok;
}
