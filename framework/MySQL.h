#pragma once
// The remote MySQL client: one connection for one short job (connect, insert a record,
// commit, close). Every value of a record goes in as a bound parameter; table and column
// names are checked to be plain identifiers. The password is only handed to the driver: it
// never appears in an error text, a log or a message.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "System.h"

namespace fw {

// A row to insert: named columns in the order they are set.
class DatabaseRecord {
 public:
  void Column(const QString& name, const QString& text) { set(name, text); }
  void IntegerColumn(const QString& name, int value) { set(name, value); }
  // Written as "YYYY-MM-DD HH:MM:SS", which a DATETIME column takes.
  void DateColumn(const QString& name, const Date& d) { set(name, d.SQLDateTime()); }
  const QStringList& Names() const { return names_; }
  const QVariantList& Values() const { return values_; }

 private:
  void set(const QString& name, const QVariant& v);
  QStringList names_;
  QVariantList values_;
};

class MySQLCommunityServer {
 public:
  MySQLCommunityServer();
  ~MySQLCommunityServer();
  MySQLCommunityServer(const MySQLCommunityServer&) = delete;
  MySQLCommunityServer& operator=(const MySQLCommunityServer&) = delete;

  QString Host;
  int Port = 3306;
  QString DatabaseName;
  QString UserName;
  QString Password;

  // Connects (10 s time-out) and starts a transaction; false when the server cannot be
  // reached, refuses the login or the driver is missing.
  bool Connect();
  // Why the last Connect failed, as a person setting up the server can act on it.
  enum class ConnectFault {
    None,
    ServerDown,   // the host answered, but no server listens on the port
    Unreachable,  // the host's name is unknown, or no route or answer reached it
    Refused,      // the server refused the user, the password or the database
    Other,        // no driver, or a failure the client does not name
  };
  ConnectFault LastConnectFault() const { return connectFault_; }
  // The fault a client error gives (its error number and its text, which names the system's
  // error number of a failed network connection).
  static ConnectFault ConnectFaultOf(int clientError, const QString& text);
  // The statement InsertRecord runs: "INSERT INTO `t` (`a`, `b`) VALUES (?, ?)"; empty when a
  // name is not a plain identifier.
  static QString InsertStatement(const QString& table, const DatabaseRecord& record);
  void InsertRecord(const QString& table, const DatabaseRecord& record);
  // Whether the last operation failed.
  bool Error() const { return error_; }
  QString ErrorMessage() const { return message_; }
  // The server's error number of the last failed statement (1146 no such table, 1142 not
  // allowed, 1406 a value longer than its column, ...); 0 when there is none.
  int ErrorCode() const { return errorCode_; }
  void Commit();
  void Rollback();
  void Close();

 private:
  QString connName_;
  bool connected_ = false;
  bool error_ = false;
  QString message_;
  int errorCode_ = 0;
  ConnectFault connectFault_ = ConnectFault::None;
};

}  // namespace fw
