#pragma once
// Single-file SQL databases (SQLite). A file the program expects to exist is never created
// by opening it; every value goes in as a bound parameter. Two programs may share a file.
// On the window's thread a statement never waits for another program's lock: it fails at
// once with Busy() set, so that the window stays alive, and the caller falls back to what it
// had (a read) or hands a write that must not be lost to the program's writer thread
// (framework/PendingWrites.h), whose connections wait for the lock.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

namespace fw {

class Field {
 public:
  Field() = default;
  explicit Field(QVariant v) : v_(std::move(v)) {}
  bool IsNull() const { return v_.isNull(); }
  int IntegerValue() const;  // 0 for NULL or non-numbers
  qint64 Int64Value() const;
  QString StringValue() const;
  QByteArray BlobValue() const;
  const QVariant& Value() const { return v_; }

 private:
  QVariant v_;
};

// The rows of a select, read forward from the first.
class RecordSet {
 public:
  RecordSet() = default;
  int RecordCount() const { return static_cast<int>(rows_.size()); }
  bool EOF_() const { return pos_ >= rows_.size(); }
  bool AtEnd() const { return EOF_(); }
  void MoveNext() {
    if (pos_ < rows_.size()) ++pos_;
  }
  void MoveFirst() { pos_ = 0; }
  // Field of the current row; a NULL field past the end or for an unknown column.
  Field Column(const QString& name) const;
  Field IdxField(int index) const;  // 1-based: 1 is the first column of the select
  int FieldCount() const { return columns_.size(); }
  QStringList ColumnNames() const { return columns_; }

 private:
  friend class Database;
  QStringList columns_;
  std::vector<QVariantList> rows_;
  size_t pos_ = 0;
};

class Database {
 public:
  // How long one statement waits for another program's lock before it gives up: not at all
  // on the window's thread, this long on any other (the writer thread tries again after it,
  // and ends between two tries when the program ends).
  static constexpr int kWindowBusyTimeoutMs = 0;
  static constexpr int kWriterBusyTimeoutMs = 500;
  // What went wrong with the last call.
  enum class Fault {
    None,
    Missing,       // no such file
    Busy,          // another program holds the file locked: try again later
    NotADatabase,  // the file exists but is not a database (or is damaged)
    ReadOnly,      // the file or its folder cannot be written
    Other,
  };

  explicit Database(const QString& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  QString Path() const { return path_; }
  bool FileExists() const;
  // Opens an existing file; fails (never creates) when it is missing or not a database.
  bool Connect();
  // Creates the file when missing, then connects (for score files made on first use).
  bool CreateDatabaseFile();
  bool IsConnected() const { return connected_; }
  void Close();

  // The rows of the select, or nullptr when the query fails (Error() tells why).
  std::unique_ptr<RecordSet> SQLSelect(const QString& sql, const QVariantList& params = {});
  bool SQLExecute(const QString& sql, const QVariantList& params = {});
  bool Begin();
  bool Commit();
  bool Rollback();
  int RowsAffected() const { return rowsAffected_; }

  bool Error() const { return !error_.isEmpty(); }
  QString ErrorMessage() const { return error_; }
  Fault LastFault() const { return fault_; }
  bool Busy() const { return fault_ == Fault::Busy; }
  // Whether the connected file has a table of this name (false when it cannot be read).
  bool HasTable(const QString& name);

 private:
  bool open(bool create);
  QSqlDatabase db() const;
  QString path_;
  QString connName_;
  bool connected_ = false;
  bool registered_ = false;  // a Qt connection of this name exists
  void fail(const QSqlError& e);
  QString error_;
  Fault fault_ = Fault::None;
  int rowsAffected_ = 0;
};

// An SQL condition with its parameters.
struct SqlCondition {
  QString sql;
  QVariantList params;
};

// The condition that a text column equals `text` whatever the case of its letters. Plain
// ASCII text is compared by the engine (its NOCASE folds ASCII letters, and an index of that
// collation serves it); other text is compared here with full Unicode case folding against
// the distinct values the column holds in `scope` ("FROM ... WHERE ..."), and the condition
// names the stored spellings that match.
SqlCondition SameTextAnyCase(Database& db, const QString& column, const QString& text, const QString& scope,
                             const QVariantList& scopeParams);

}  // namespace fw
