#include "Database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <unistd.h>

namespace fw {

int Field::IntegerValue() const { return static_cast<int>(Int64Value()); }
qint64 Field::Int64Value() const {
  if (v_.isNull()) return 0;
  bool ok = false;
  const qint64 n = v_.toLongLong(&ok);
  if (ok) return n;
  const double d = v_.toString().trimmed().toDouble(&ok);
  return ok ? static_cast<qint64>(d) : 0;
}
QString Field::StringValue() const { return v_.isNull() ? QString() : v_.toString(); }
QByteArray Field::BlobValue() const { return v_.isNull() ? QByteArray() : v_.toByteArray(); }

Field RecordSet::Column(const QString& name) const {
  if (pos_ >= rows_.size()) return Field();
  const int i = columns_.indexOf(name, 0);
  if (i < 0) {
    for (int k = 0; k < columns_.size(); ++k)
      if (columns_[k].compare(name, Qt::CaseInsensitive) == 0) return Field(rows_[pos_][k]);
    return Field();
  }
  return Field(rows_[pos_][i]);
}

Field RecordSet::IdxField(int index) const {
  if (pos_ >= rows_.size() || index < 1 || index > columns_.size()) return Field();
  return Field(rows_[pos_][index - 1]);
}

namespace {
QString newConnectionName() {
  static QAtomicInt n = 0;
  return QString("fwdb-%1").arg(n.fetchAndAddRelaxed(1));
}
}  // namespace

namespace {
// Connections still open when the application object goes away (a module's handle kept to
// the end) are closed while Qt's SQL layer still exists.
// Connections are made on the writer thread as well as on the window's.
std::mutex& liveMutex() {
  static auto* m = new std::mutex;
  return *m;
}
std::set<Database*>& liveDatabases() {
  // Never destroyed: modules holding a connection are destroyed after any static here.
  static auto* s = new std::set<Database*>;
  return *s;
}
void closeAllAtExit() {
  std::set<Database*> live;
  {
    std::lock_guard<std::mutex> g(liveMutex());
    live = liveDatabases();
  }
  for (Database* d : live) d->Close();
}
}  // namespace

Database::Database(const QString& path) : path_(path), connName_(newConnectionName()) {
  static const bool hooked = [] {
    qAddPostRoutine(closeAllAtExit);
    return true;
  }();
  (void)hooked;
  std::lock_guard<std::mutex> g(liveMutex());
  liveDatabases().insert(this);
}

Database::~Database() {
  Close();
  std::lock_guard<std::mutex> g(liveMutex());
  liveDatabases().erase(this);
}

namespace {
// The engine's result codes that the programs tell apart.
Database::Fault faultOf(const QSqlError& e) {
  bool ok = false;
  const int code = e.nativeErrorCode().toInt(&ok) & 0xff;  // primary code of an extended one
  if (!ok) return Database::Fault::Other;
  switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
      return Database::Fault::Busy;
    case 26:  // SQLITE_NOTADB
    case 11:  // SQLITE_CORRUPT
      return Database::Fault::NotADatabase;
    case 8:  // SQLITE_READONLY
      return Database::Fault::ReadOnly;
    case 14:  // SQLITE_CANTOPEN
      return Database::Fault::Missing;
    default:
      return Database::Fault::Other;
  }
}
}  // namespace

void Database::fail(const QSqlError& e) {
  error_ = e.text();
  if (error_.isEmpty()) error_ = "database error";
  fault_ = faultOf(e);
}

bool Database::HasTable(const QString& name) {
  auto rs =
      SQLSelect("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {name});
  return rs && rs->RecordCount() > 0;
}

bool Database::FileExists() const { return QFileInfo(path_).isFile(); }

QSqlDatabase Database::db() const { return QSqlDatabase::database(connName_, false); }

bool Database::open(bool create) {
  Close();
  error_.clear();
  fault_ = Fault::None;
  if (!create && !FileExists()) {
    error_ = "database file not found";
    fault_ = Fault::Missing;
    return false;
  }
  {
    QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", connName_);
    registered_ = true;
    // "mode=rw" makes the engine refuse to create a missing file.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path_).absoluteFilePath());
    url.setQuery(create ? "mode=rwc" : "mode=rw");
    d.setDatabaseName(url.toString(QUrl::FullyEncoded));
    const QCoreApplication* app = QCoreApplication::instance();
    const bool windowThread = app && QThread::currentThread() == app->thread();
    d.setConnectOptions(QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                            .arg(windowThread ? kWindowBusyTimeoutMs : kWriterBusyTimeoutMs));
    if (!d.open()) {
      fail(d.lastError());
    } else {
      // A file that is not a database opens but fails its first read. A file that another
      // program holds locked is a database: the connection stands, and its statements report
      // Busy() until the lock clears.
      QSqlQuery q(d);
      if (!q.exec("SELECT count(*) FROM sqlite_master")) {
        fail(q.lastError());
        if (fault_ == Fault::Busy) {
          error_.clear();
          fault_ = Fault::None;
        } else {
          d.close();
        }
      }
    }
  }
  if (!error_.isEmpty()) {
    QSqlDatabase::removeDatabase(connName_);
    registered_ = false;
    return false;
  }
  connected_ = true;
  return true;
}

bool Database::Connect() { return open(false); }
bool Database::CreateDatabaseFile() {
  // The file is made here rather than by the engine, which gives every file it makes mode 0644
  // whatever the umask: in the data folder a machine's students share (Files::DataFolder), the
  // umask lets the group write the score files one of them starts. An empty file is an empty
  // database to the engine.
  if (!FileExists()) {
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
  }
  return open(true);
}

void Database::Close() {
  // A closed connection touches Qt no more, so that a module may keep a closed object until
  // the process ends, after Qt's own connection list is gone.
  if (!registered_ || !QSqlDatabase::contains(connName_)) {
    registered_ = false;
    connected_ = false;
    return;
  }
  {
    QSqlDatabase d = QSqlDatabase::database(connName_, false);
    if (d.isOpen()) {
      if (d.driver()->hasFeature(QSqlDriver::Transactions)) {
        // Anything not committed is not kept.
        QSqlQuery q(d);
        q.exec("ROLLBACK");
      }
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(connName_);
  registered_ = false;
  connected_ = false;
}

std::unique_ptr<RecordSet> Database::SQLSelect(const QString& sql, const QVariantList& params) {
  error_.clear();
  fault_ = Fault::None;
  if (!connected_) {
    error_ = "not connected";
    return nullptr;
  }
  auto rs = std::make_unique<RecordSet>();
  {
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
      fail(q.lastError());
      return nullptr;
    }
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) {
      fail(q.lastError());
      return nullptr;
    }
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) rs->columns_ << rec.fieldName(i);
    while (q.next()) {
      QVariantList row;
      row.reserve(rec.count());
      for (int i = 0; i < rec.count(); ++i) row << q.value(i);
      rs->rows_.push_back(std::move(row));
    }
    if (q.lastError().isValid()) {
      fail(q.lastError());
      return nullptr;
    }
  }
  return rs;
}

bool Database::SQLExecute(const QString& sql, const QVariantList& params) {
  error_.clear();
  fault_ = Fault::None;
  if (!connected_) {
    error_ = "not connected";
    return false;
  }
  QSqlQuery q(db());
  if (!q.prepare(sql)) {
    fail(q.lastError());
    return false;
  }
  for (const QVariant& p : params) q.addBindValue(p);
  if (!q.exec()) {
    fail(q.lastError());
    return false;
  }
  rowsAffected_ = q.numRowsAffected();
  return true;
}

bool Database::Begin() { return SQLExecute("BEGIN IMMEDIATE"); }
bool Database::Commit() { return SQLExecute("COMMIT"); }
bool Database::Rollback() {
  const QString keep = error_;
  const Fault keepFault = fault_;
  const bool ok = SQLExecute("ROLLBACK");
  if (!keep.isEmpty()) {  // the error that caused the rollback stays visible
    error_ = keep;
    fault_ = keepFault;
  }
  return ok;
}

SqlCondition SameTextAnyCase(Database& db, const QString& column, const QString& text, const QString& scope,
                             const QVariantList& scopeParams) {
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 128;
  if (ascii) return {column + " = ? COLLATE NOCASE", {text}};
  QStringList marks;
  QVariantList spellings;
  if (auto rs = db.SQLSelect("SELECT DISTINCT " + column + " " + scope, scopeParams)) {
    for (; !rs->EOF_(); rs->MoveNext()) {
      const QString stored = rs->IdxField(1).StringValue();
      if (stored.compare(text, Qt::CaseInsensitive) != 0) continue;
      marks << "?";
      spellings << stored;
    }
  }
  if (spellings.isEmpty()) return {"0", {}};
  return {column + " IN (" + marks.join(", ") + ")", spellings};
}

}  // namespace fw
