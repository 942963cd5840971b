#include "MySQL.h"

#include <QAtomicInt>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace fw {

void DatabaseRecord::set(const QString& name, const QVariant& v) {
  const qsizetype i = names_.indexOf(name);
  if (i >= 0) {
    values_[i] = v;
    return;
  }
  names_ << name;
  values_ << v;
}

namespace {
bool plainIdentifier(const QString& s) {
  static const QRegularExpression re("^[A-Za-z_][A-Za-z0-9_]{0,63}$");
  return re.match(s).hasMatch();
}
}  // namespace

MySQLCommunityServer::MySQLCommunityServer() {
  static QAtomicInt n = 0;
  connName_ = QString("fwmysql-%1").arg(n.fetchAndAddRelaxed(1));
}

MySQLCommunityServer::~MySQLCommunityServer() { Close(); }

MySQLCommunityServer::ConnectFault MySQLCommunityServer::ConnectFaultOf(int clientError,
                                                                        const QString& text) {
  switch (clientError) {
    case 1044:  // access denied to the database
    case 1045:  // access denied for the user (or the password)
    case 1049:  // no such database
    case 1130:  // the host may not connect
    case 1251:  // the client cannot use the server's way of logging in
      return ConnectFault::Refused;
    case 2005:  // unknown host name
      return ConnectFault::Unreachable;
    case 2013:  // the connection was taken, but no server greeted the client before its time-out
      return text.contains("handshake", Qt::CaseInsensitive) ||
                     text.contains("initial communication", Qt::CaseInsensitive)
                 ? ConnectFault::Unreachable
                 : ConnectFault::Other;
    case 2002:  // no server at the socket or port
    case 2003: {
      // The client names the system's error: "... (111)". A refused connection means the host
      // is there with nothing listening; a time-out or no route, that it was not reached.
      static const QRegularExpression number(R"(\((\d+)[^()]*\)\s*$)");
      const auto m = number.match(text.trimmed());
      const int err = m.hasMatch() ? m.captured(1).toInt() : 0;
      // 110 timed out, 113 no route to the host, 101 no route to its network.
      if (err == 110 || err == 113 || err == 101) return ConnectFault::Unreachable;
      return ConnectFault::ServerDown;
    }
    default:
      return ConnectFault::Other;
  }
}

bool MySQLCommunityServer::Connect() {
  Close();
  error_ = false;
  message_.clear();
  connectFault_ = ConnectFault::None;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", connName_);
    db.setHostName(Host);
    db.setPort(Port);
    db.setDatabaseName(DatabaseName);
    db.setUserName(UserName);
    db.setPassword(Password);
    db.setConnectOptions("MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=20;MYSQL_OPT_WRITE_TIMEOUT=20");
    connected_ = db.isValid() && db.open() && db.transaction();
    if (!connected_) {
      error_ = true;
      // The driver's own text names host and user at most, never the password.
      message_ = db.isValid() ? db.lastError().text() : "no MySQL driver";
      connectFault_ = db.isValid()
                          ? ConnectFaultOf(db.lastError().nativeErrorCode().toInt(),
                                           db.lastError().driverText() + " " + db.lastError().databaseText())
                          : ConnectFault::Other;
    }
  }
  if (!connected_) Close();
  return connected_;
}

QString MySQLCommunityServer::InsertStatement(const QString& table, const DatabaseRecord& record) {
  if (!plainIdentifier(table) || record.Names().isEmpty()) return {};
  QStringList columns, marks;
  for (const QString& c : record.Names()) {
    if (!plainIdentifier(c)) return {};
    columns << "`" + c + "`";
    marks << "?";
  }
  return "INSERT INTO `" + table + "` (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")";
}

void MySQLCommunityServer::InsertRecord(const QString& table, const DatabaseRecord& record) {
  error_ = true;
  errorCode_ = 0;
  const QString sql = InsertStatement(table, record);
  if (!connected_ || sql.isEmpty()) {
    message_ = connected_ ? "not a plain table or column name" : "not connected";
    return;
  }
  QSqlQuery q(QSqlDatabase::database(connName_, false));
  if (!q.prepare(sql)) {
    message_ = q.lastError().text();
    errorCode_ = q.lastError().nativeErrorCode().toInt();
    return;
  }
  for (const QVariant& v : record.Values()) q.addBindValue(v);
  if (!q.exec()) {
    message_ = q.lastError().text();
    errorCode_ = q.lastError().nativeErrorCode().toInt();
    return;
  }
  error_ = false;
  message_.clear();
}

void MySQLCommunityServer::Commit() {
  if (!connected_) {
    error_ = true;
    return;
  }
  QSqlDatabase db = QSqlDatabase::database(connName_, false);
  error_ = !db.commit();
  message_ = error_ ? db.lastError().text() : QString();
}

void MySQLCommunityServer::Rollback() {
  if (connected_) QSqlDatabase::database(connName_, false).rollback();
}

void MySQLCommunityServer::Close() {
  if (!QSqlDatabase::contains(connName_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connName_, false);
    // Anything not committed is dropped with the connection.
    if (connected_) db.rollback();
    db.close();
  }
  connected_ = false;
  QSqlDatabase::removeDatabase(connName_);
}

}  // namespace fw
