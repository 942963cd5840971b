#pragma once
// A private MariaDB server for the tests that post scores: its own data folder made with
// mariadb-install-db in a temporary folder, its own socket, and a free TCP port on
// 127.0.0.1. It never touches a server of the system. The server is a child process that
// dies with the test process, and Stop (or the destructor) shuts it down and removes its
// folder.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class MariaDbServer {
 public:
  MariaDbServer();
  ~MariaDbServer();

  // Makes the data folder (first time) and starts the server on a fresh free port. False,
  // with Problem() saying why, when the server cannot start.
  bool Start();
  // Shuts the server down (the data folder stays for a later Start).
  void Stop();
  bool Running() const;
  QString Problem() const { return problem_; }
  int Port() const { return port_; }
  QString Socket() const;
  // The server's own log (everything it wrote since the data folder was made).
  QString Log() const;

  // Runs statements as the server's administrator (over the socket); false with Problem()
  // on the first that fails. A script may hold several statements and "--" comment lines.
  bool RunScript(const QString& sql);

 private:
  bool installDataFolder();
  bool startOn(int port);
  QString fail(const QString& why);
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QProcess> server_;
  int port_ = 0;
  bool installed_ = false;
  QString problem_;
};

// A TCP port on 127.0.0.1 that nothing listens on right now: the system picks one for a
// listening socket bound to port 0, which is then closed again.
int FreeLocalPort();
