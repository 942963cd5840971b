// dbbuild: builds one SQLite database file from a SQL schema and data files of typed rows.
//
//   dbbuild --out FILE --schema SCHEMA.sql [--data ROWS]... [-I DIR]... [--depfile FILE.d]
//   dbbuild --draw-star FILE.jpg [--size N]
//
// The database is written under a temporary name next to FILE and renamed onto FILE only
// after everything succeeded, so an interrupted or failed build never leaves a half database
// under the real name (an existing good FILE stays untouched).
//
// Schema: plain SQL, statements separated by ';' (quotes and -- / block comments understood;
// no trigger bodies). Executed in order inside the build transaction.
//
// Data file format (UTF-8, one record a line):
//   # comment                         (a line starting with '#'; blank lines are skipped)
//   @table NAME COL:TYPE COL:TYPE ...  starts a section; rows below go into NAME
//   v1<TAB>v2<TAB>...                  one row, exactly one field per column
// Types:
//   text    the field, with escapes \t \n \r \\ and a leading \# for a literal '#'
//   int     a 64-bit integer (decimal)
//   real    a floating-point number
//   blob    a file path; the file's bytes are stored as a BLOB
//   base64  a file path; the file's bytes are stored as base64 TEXT
// A field that is exactly \N is SQL NULL (any type). Relative file paths are looked up next
// to the data file, then in each -I directory in order.
// Every value is inserted as a bound parameter.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Carries a ready-made message from wherever a build goes wrong up to main, which prints it and
// exits with 1. buildDatabase catches it on the way to remove its temporary files, then rethrows
// it.
struct BuildError {
  QString message;
};

// Being noreturn, this lets callers treat the code after a failed check as unreachable, so value()
// and findFile() can end in a call to it without a return. An empty `where` leaves out the prefix.
[[noreturn]] void fail(const QString& where, const QString& what) {
  throw BuildError{where.isEmpty() ? what : where + QStringLiteral(": ") + what};
}

QString at(const QString& file, int line) {
  return QStringLiteral("%1:%2").arg(QDir::toNativeSeparators(file)).arg(line);
}

// An empty file gives an empty array and is not an error. `where` names the row or file that asked
// for the read, so a bad path in a data row is reported at that row.
QByteArray readWholeFile(const QString& path, const QString& where) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    fail(where, QStringLiteral("cannot read '%1': %2").arg(path, f.errorString()));
  const QByteArray bytes = f.readAll();
  // readAll() has no failure result of its own and just returns what it got, so a read that broke
  // off midway shows only in the error state.
  if (f.error() != QFileDevice::NoError)
    fail(where, QStringLiteral("error reading '%1': %2").arg(path, f.errorString()));
  return bytes;
}

// ---------------------------------------------------------------- schema

struct Statement {
  QString sql;
  int line;  // line the statement starts on
};

std::vector<Statement> splitSql(const QString& text, const QString& file) {
  std::vector<Statement> out;
  QString cur;
  int line = 1;
  int startLine = 0;  // 0 = no significant character yet
  enum { Normal, Single, Double, Bracket, Backtick, LineComment, BlockComment } state = Normal;
  // Line where the current quote or block comment opened. An unterminated one is only noticed at
  // the end of the text, where the current line would say little.
  int stateLine = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar n = i + 1 < text.size() ? text[i + 1] : QChar();
    // Counted before the state switch, so newlines inside quotes and comments count too. The
    // characters skipped by the extra ++i below are never newlines, so none is missed.
    if (c == u'\n') ++line;
    switch (state) {
      case Normal:
        if (c == u'-' && n == u'-') {
          state = LineComment;
          ++i;
          continue;
        }
        if (c == u'/' && n == u'*') {
          state = BlockComment;
          stateLine = line;
          ++i;
          continue;
        }
        if (c == u';') {
          // Stray semicolons, or ones with only comments before them, leave startLine at 0 and
          // produce no statement.
          if (startLine) out.push_back({cur.trimmed(), startLine});
          cur.clear();
          startLine = 0;
          continue;
        }
        // Comments never reach this line, so a statement below a comment block is reported at its
        // own first line.
        if (!c.isSpace() && !startLine) startLine = line;
        if (c == u'\'') {
          state = Single;
          stateLine = line;
        } else if (c == u'"') {
          state = Double;
          stateLine = line;
        } else if (c == u'[') {
          state = Bracket;
          stateLine = line;
        } else if (c == u'`') {
          state = Backtick;
          stateLine = line;
        }
        cur += c;
        break;
      case Single:
        cur += c;
        if (c == u'\'') state = Normal;  // '' re-enters Single on the next quote
        break;
      case Double:
        cur += c;
        if (c == u'"') state = Normal;
        break;
      case Bracket:
        cur += c;
        if (c == u']') state = Normal;
        break;
      case Backtick:
        cur += c;
        if (c == u'`') state = Normal;
        break;
      case LineComment:
        if (c == u'\n') {
          state = Normal;
          // The newline is kept so that the words on either side of the comment stay apart.
          cur += c;
        }
        break;
      case BlockComment:
        if (c == u'*' && n == u'/') {
          state = Normal;
          cur += u' ';
          ++i;
        }
        break;
    }
  }
  // A line comment may run to the end of the text, since it needs no closing mark; every other
  // open state is an error.
  if (state != Normal && state != LineComment)
    fail(at(file, stateLine), QStringLiteral("unterminated quote or comment"));
  if (startLine) fail(at(file, startLine), QStringLiteral("statement not terminated by ';'"));
  return out;
}

// ---------------------------------------------------------------- data files

enum class ColType { Text, Int, Real, Blob, Base64 };

struct Column {
  QString name;
  ColType type;
};

// Accepts ASCII letters, digits and '_', with no leading digit. The loop tests the first character
// again, which is what refuses a letter such as 'É' that isLetter() accepts.
bool isIdentifier(const QString& s) {
  if (s.isEmpty() || !(s[0].isLetter() || s[0] == u'_')) return false;
  for (QChar c : s)
    if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 127) return false;
  return true;
}

// Does no escaping of its own: the name must have passed isIdentifier(), so it cannot contain a
// quote. The quotes allow names that are SQL keywords, such as order.
QString quoted(const QString& ident) { return u'"' + ident + u'"'; }

// Handles the escapes of a text field; an unknown one is an error, so a typing slip does not end
// up in the database. The NULL mark is handled in value() before this is called.
QString unescapeText(const QString& field, const QString& where) {
  QString out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const QChar c = field[i];
    if (c != u'\\') {
      out += c;
      continue;
    }
    if (i + 1 >= field.size()) fail(where, QStringLiteral("text ends with a lone backslash"));
    // Moves i onto the escape letter, so the test for i == 1 below means the backslash was the
    // first character: "\#5" gives "#5", while "a\#5" is refused.
    const QChar e = field[++i];
    if (e == u't') out += u'\t';
    else if (e == u'n') out += u'\n';
    else if (e == u'r') out += u'\r';
    else if (e == u'\\') out += u'\\';
    else if (e == u'#' && i == 1) out += u'#';
    else fail(where, QStringLiteral("unknown escape '\\%1' in text").arg(e));
  }
  return out;
}

// Fills an open database inside the caller's transaction; it neither begins nor commits one.
// runSchema() has to come before loadData(), because preparing an insert needs its table to exist.
// A failure throws and leaves the undoing to buildDatabase.
class Builder {
 public:
  // The QSqlDatabase is a shared handle to the caller's connection, so the Builder must be gone
  // before that connection is removed.
  Builder(QSqlDatabase db, QStringList searchDirs)
      : m_db(std::move(db)), m_searchDirs(std::move(searchDirs)) {}

  QStringList inputs;  // every file read, for the depfile

  void runSchema(const QString& path) {
    // The absolute path is used for reading and for the depfile, while messages show the path as
    // it was given.
    const QString abs = QFileInfo(path).absoluteFilePath();
    inputs << abs;
    const QString text = QString::fromUtf8(readWholeFile(abs, QString()));
    const auto statements = splitSql(text, path);
    if (statements.empty()) fail(path, QStringLiteral("schema has no statements"));
    for (const Statement& st : statements) {
      QSqlQuery q(m_db);
      if (!q.exec(st.sql)) fail(at(path, st.line), QStringLiteral("SQL error: %1").arg(q.lastError().text()));
    }
  }

  void loadData(const QString& path) {
    const QString abs = QFileInfo(path).absoluteFilePath();
    inputs << abs;
    const QByteArray raw = readWholeFile(abs, QString());
    const QString text = QString::fromUtf8(raw);
    // Decoding replaces invalid bytes with a substitute character, so encoding the text again
    // gives different bytes. Comparing the two catches damage that would otherwise be stored
    // unnoticed.
    if (text.toUtf8() != raw) fail(path, QStringLiteral("file is not valid UTF-8"));
    const QString baseDir = QFileInfo(abs).absolutePath();

    const QStringList lines = text.split(u'\n');
    std::vector<Column> columns;
    // Empty until the first @table line, which is how a row that comes too early is recognised.
    // Afterwards it holds the prepared insert that the rows of the section reuse.
    std::optional<QSqlQuery> insert;
    QString table;
    for (qsizetype li = 0; li < lines.size(); ++li) {
      QString line = lines[li];
      if (line.endsWith(u'\r')) line.chop(1);
      const QString where = at(path, int(li + 1));
      // Trimming serves only the blank test. The line itself keeps its outer tabs, so empty first
      // or last fields still count as fields.
      if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
      if (line.startsWith(u'@')) {
        // A directive may be spaced with any mix of blanks and tabs, unlike rows, which are split
        // at single tabs.
        const QStringList parts = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (parts.first() != QStringLiteral("@table"))
          fail(where, QStringLiteral("unknown directive '%1'").arg(parts.first()));
        if (parts.size() < 3)
          fail(where, QStringLiteral("@table needs a table name and at least one COLUMN:TYPE"));
        table = parts[1];
        if (!isIdentifier(table)) fail(where, QStringLiteral("bad table name '%1'").arg(table));
        columns.clear();
        QStringList names, marks;
        for (qsizetype k = 2; k < parts.size(); ++k) {
          const QStringList nt = parts[k].split(u':');
          if (nt.size() != 2 || !isIdentifier(nt[0]))
            fail(where, QStringLiteral("bad column spec '%1' (want NAME:TYPE)").arg(parts[k]));
          ColType t;
          if (nt[1] == u"text") t = ColType::Text;
          else if (nt[1] == u"int") t = ColType::Int;
          else if (nt[1] == u"real") t = ColType::Real;
          else if (nt[1] == u"blob") t = ColType::Blob;
          else if (nt[1] == u"base64") t = ColType::Base64;
          else fail(where, QStringLiteral("unknown type '%1' (text, int, real, blob, base64)").arg(nt[1]));
          columns.push_back({nt[0], t});
          names << quoted(nt[0]);
          marks << QStringLiteral("?");
        }
        // Replaces the statement of the previous section, so one file can fill several tables, or
        // the same table with other columns.
        insert.emplace(m_db);
        // Only checked identifiers go into the SQL text. For a table T with columns A and B this
        // gives INSERT INTO "T" ("A","B") VALUES (?,?).
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quoted(table), names.join(u','), marks.join(u','));
        if (!insert->prepare(sql))
          fail(where,
               QStringLiteral("cannot prepare insert into %1: %2").arg(table, insert->lastError().text()));
        continue;
      }
      if (!insert) fail(where, QStringLiteral("row before any @table line"));
      const QStringList fields = line.split(u'\t');
      // Checked before binding, because the loop below indexes fields by column number.
      if (fields.size() != qsizetype(columns.size()))
        fail(where, QStringLiteral("expected %1 tab-separated fields for table %2, got %3")
                        .arg(columns.size())
                        .arg(table)
                        .arg(fields.size()));
      for (size_t k = 0; k < columns.size(); ++k)
        insert->bindValue(int(k), value(columns[k], fields[qsizetype(k)], baseDir, where));
      if (!insert->exec())
        fail(where, QStringLiteral("insert into %1 failed: %2").arg(table, insert->lastError().text()));
      // An insert can succeed without adding anything, for instance when a constraint declared ON
      // CONFLICT IGNORE drops a duplicate. That counts as a failed build here.
      if (insert->numRowsAffected() != 1)
        fail(where, QStringLiteral("insert into %1 did not add a row").arg(table));
    }
  }

 private:
  QString findFile(const QString& name, const QString& baseDir, const QString& where) const {
    if (name.isEmpty()) fail(where, QStringLiteral("empty file path"));
    // An absolute path is taken as it stands and never looked for in the search directories.
    if (QDir::isAbsolutePath(name)) {
      if (QFileInfo(name).isFile()) return name;
      fail(where, QStringLiteral("file not found: '%1'").arg(name));
    }
    QStringList tried;
    // The data file's own folder comes first, so a file there wins over one of the same name in a
    // search directory.
    QStringList dirs{baseDir};
    dirs << m_searchDirs;
    for (const QString& d : dirs) {
      const QString p = QDir(d).absoluteFilePath(name);
      // cleanPath removes "." and ".." parts, so a file reached by different relative spellings is
      // more likely to appear under one name in the depfile.
      if (QFileInfo(p).isFile()) return QDir::cleanPath(p);
      tried << p;
    }
    fail(where,
         QStringLiteral("file not found: '%1' (tried %2)").arg(name, tried.join(QStringLiteral(", "))));
  }

  // Turns one field into the variant to bind; the variant's type decides how SQLite stores it. Not
  // const, because file columns add to `inputs`.
  QVariant value(const Column& col, const QString& field, const QString& baseDir, const QString& where) {
    const QString w = where + QStringLiteral(" column ") + col.name;
    // Tested before the type, so a NULL in a blob column is not looked up as a file and one in an
    // int column is not parsed.
    if (field == QStringLiteral("\\N")) return QVariant();
    switch (col.type) {
      case ColType::Text:
        return unescapeText(field, w);
      case ColType::Int: {
        bool ok = false;
        // Blanks around the number are allowed, but an empty field is not a number and fails.
        const qlonglong v = field.trimmed().toLongLong(&ok);
        if (!ok) fail(w, QStringLiteral("'%1' is not an integer").arg(field));
        return v;
      }
      case ColType::Real: {
        bool ok = false;
        const double v = field.trimmed().toDouble(&ok);
        if (!ok) fail(w, QStringLiteral("'%1' is not a number").arg(field));
        return v;
      }
      case ColType::Blob:
      case ColType::Base64: {
        const QString p = findFile(field, baseDir, w);
        inputs << QFileInfo(p).absoluteFilePath();
        const QByteArray bytes = readWholeFile(p, w);
        // A QByteArray is bound as a BLOB and a QString as TEXT, which is the whole difference
        // between the two file types. Base64 is pure ASCII, so the Latin-1 conversion loses
        // nothing.
        if (col.type == ColType::Blob) return bytes;
        return QString::fromLatin1(bytes.toBase64());
      }
    }
    fail(w, QStringLiteral("internal: bad column type"));
  }

  QSqlDatabase m_db;
  QStringList m_searchDirs;
};

// ---------------------------------------------------------------- helpers

void syncFile(const QString& path) {
#ifndef _WIN32
  // Flushing the data before the rename keeps a crash from leaving the final name on a file whose
  // contents never reached the disk. It is best effort: a failure to open or sync is ignored.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  Q_UNUSED(path);
#endif
}

QString depEscape(const QString& p) {
  QString s = p;
  s.replace(QStringLiteral(" "), QStringLiteral("\\ "));
  s.replace(QStringLiteral("#"), QStringLiteral("\\#"));
  s.replace(QStringLiteral("$"), QStringLiteral("$$"));
  return s;
}

// Writes one make rule, with the database as target and each input on its own continuation line.
// QSaveFile keeps an earlier depfile in place until commit() succeeds.
void writeDepfile(const QString& depfile, const QString& out, const QStringList& inputs) {
  QSaveFile f(depfile);
  if (!f.open(QIODevice::WriteOnly))
    fail(depfile, QStringLiteral("cannot write depfile: %1").arg(f.errorString()));
  QString text = depEscape(QFileInfo(out).absoluteFilePath()) + u':';
  QStringList seen;
  for (const QString& in : inputs) {
    // One file can be read for many rows; only its first mention is kept.
    if (seen.contains(in)) continue;
    seen << in;
    text += QStringLiteral(" \\\n  ") + depEscape(in);
  }
  text += u'\n';
  // The result is not checked here because commit() fails if an earlier write did.
  f.write(text.toUtf8());
  if (!f.commit()) fail(depfile, QStringLiteral("cannot write depfile: %1").arg(f.errorString()));
}

// The empty suffix is the database itself, the others are the side files SQLite may put next to
// it. Files that do not exist are passed over.
void removeTemp(const QString& tmp) {
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(tmp + QLatin1String(suffix));
}

void buildDatabase(const QString& out, const QString& schema, const QStringList& data,
                   const QStringList& searchDirs, const QString& depfile) {
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
    fail(QString(), QStringLiteral("the Qt QSQLITE driver is not available"));

  const QFileInfo outInfo(out);
  if (!QDir().mkpath(outInfo.absolutePath()))
    fail(out, QStringLiteral("cannot create folder '%1'").arg(outInfo.absolutePath()));
  const QString finalPath = outInfo.absoluteFilePath();
  // The temporary file sits in the target's own folder so that the final rename stays within one
  // file system.
  const QString tmp = finalPath + QStringLiteral(".partial-%1").arg(QCoreApplication::applicationPid());
  // Leftovers of an interrupted earlier build of this file (a build never runs twice at once).
  const QDir outDir(outInfo.absolutePath());
  for (const QString& stale :
       outDir.entryList({outInfo.fileName() + QStringLiteral(".partial-*")}, QDir::Files | QDir::Hidden))
    QFile::remove(outDir.filePath(stale));
  removeTemp(tmp);

  const QString conn = QStringLiteral("dbbuild");
  QStringList inputs;
  try {
    {
      // Qt keeps connections in a global list by name. The enclosing block destroys the handle,
      // the queries and the Builder first, since removeDatabase() expects no user of the
      // connection to be left.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
      db.setDatabaseName(tmp);
      if (!db.open()) fail(tmp, QStringLiteral("cannot create database: %1").arg(db.lastError().text()));
      {
        // Has to run before the transaction, as SQLite does not change the journal mode inside
        // one. In this mode the journal is deleted on commit, so a single complete file is left to
        // rename.
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
      }
      if (!db.transaction())
        fail(tmp, QStringLiteral("cannot begin transaction: %1").arg(db.lastError().text()));
      Builder b(db, searchDirs);
      b.runSchema(schema);
      for (const QString& d : data) b.loadData(d);
      if (!db.commit()) fail(tmp, QStringLiteral("commit failed: %1").arg(db.lastError().text()));
      {
        // Runs after the commit, on the finished contents; a sound database answers with a single
        // row "ok". The query's own block ends it before the connection is closed.
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next() ||
            check.value(0).toString() != QStringLiteral("ok"))
          fail(tmp, QStringLiteral("integrity check failed"));
      }
      // Copied out because the Builder ends with this block, while the depfile is written after
      // the rename.
      inputs = b.inputs;
      db.close();
    }
    QSqlDatabase::removeDatabase(conn);
  } catch (...) {
    {
      // The false keeps Qt from opening the connection again just to look it up. Closing it drops
      // the uncommitted transaction and releases the file, so that removeTemp() can delete it.
      QSqlDatabase db = QSqlDatabase::database(conn, false);
      if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    removeTemp(tmp);
    throw;
  }

  syncFile(tmp);
  std::error_code ec;
  // Replaces an existing target, which QFile::rename() refuses to do. The error_code form does not
  // throw a filesystem_error, which main does not catch.
  std::filesystem::rename(QFile::encodeName(tmp).toStdString(), QFile::encodeName(finalPath).toStdString(),
                          ec);
  if (ec) {
    removeTemp(tmp);
    fail(finalPath, QStringLiteral("cannot rename the built database into place: %1")
                        .arg(QString::fromStdString(ec.message())));
  }
  // Comes last, so the depfile never describes a database that was not put in place. If this step
  // fails the run reports an error, but the new database is already there.
  if (!depfile.isEmpty()) writeDepfile(depfile, finalPath, inputs);
}

// A gold award star on white, the sample picture of the picture database.
void drawStar(const QString& out, int size) {
  // A --size that is not a number arrives here as 0 and is refused by the same check.
  if (size < 16 || size > 4096) fail(QString(), QStringLiteral("--size must be between 16 and 4096"));
  QImage img(size, size, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The painter lives in its own block so that it has finished with the image before the image
    // is encoded.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre sits a little low because a star standing on two points reaches further up than
    // down. At size 150 it is at y = 79.5 with an outer radius of 69, so the top is at 10.5 and
    // the lower tips at about 135.
    const QPointF c(size / 2.0, size / 2.0 + size * 0.03);
    const double outer = size * 0.46, inner = outer * 0.45;
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
      const double r = (k % 2) ? inner : outer;
      // Corners come every 36 degrees, tips at even k and notches at odd k. It starts at -90
      // degrees, which is straight up because y grows downwards.
      const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
      const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
      if (k == 0) star.moveTo(pt);
      else star.lineTo(pt);
    }
    star.closeSubpath();
    // The gradient's centre is moved up and to the left, so the light seems to fall from there.
    QRadialGradient g(c - QPointF(size * 0.08, size * 0.1), outer);
    g.setColorAt(0.0, QColor(255, 245, 160));
    g.setColorAt(0.5, QColor(255, 204, 0));
    g.setColorAt(1.0, QColor(214, 150, 0));
    p.setBrush(g);
    // The outline grows with the picture, 3 pixels at size 150, but is never thinner than 2, which
    // applies below size 100.
    p.setPen(
        QPen(QColor(150, 95, 0), std::max(2.0, size / 50.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(star);
  }
  // If encoding fails, the exception destroys this object without a commit, and an existing
  // picture stays as it was.
  QSaveFile f(out);
  if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !f.open(QIODevice::WriteOnly))
    fail(out, QStringLiteral("cannot write: %1").arg(f.errorString()));
  QImageWriter w(&f, "jpeg");
  w.setQuality(90);
  if (!w.write(img)) fail(out, QStringLiteral("cannot encode JPEG: %1").arg(w.errorString()));
  if (!f.commit()) fail(out, QStringLiteral("cannot write: %1").arg(f.errorString()));
}

// Returns 2, the exit code for a bad command line, so callers can write `return usage()`. A failed
// build exits with 1; asking for help prints the same text but exits with 0.
int usage() {
  std::fputs(
      "usage: dbbuild --out FILE --schema SCHEMA.sql [--data ROWS]... [-I DIR]... [--depfile FILE.d]\n"
      "       dbbuild --draw-star FILE.jpg [--size N]\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before the database and image code runs: Qt uses it to find its driver and format
  // plugins, and buildDatabase asks it for the process id.
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QString out, schema, depfile, star;
  QStringList data, searchDirs;
  int size = 150;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the next argument and moves the loop's own index past it, which is why i is captured
    // by reference. Whatever follows is taken as the value, even if it looks like an option.
    auto next = [&]() -> QString {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "dbbuild: %s needs a value\n", qPrintable(a));
        std::exit(2);
      }
      return args[++i];
    };
    if (a == u"--out") out = next();
    else if (a == u"--schema") schema = next();
    else if (a == u"--data") data << next();
    else if (a == u"-I") searchDirs << next();
    else if (a == u"--depfile") depfile = next();
    else if (a == u"--draw-star") star = next();
    else if (a == u"--size") size = next().toInt();
    else if (a == u"-h" || a == u"--help") {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "dbbuild: unknown argument '%s'\n", qPrintable(a));
      return usage();
    }
  }
  try {
    // Drawing wins when both modes are given; the build options are then ignored.
    if (!star.isEmpty()) {
      drawStar(star, size);
      return 0;
    }
    if (out.isEmpty() || schema.isEmpty()) return usage();
    buildDatabase(out, schema, data, searchDirs, depfile);
  } catch (const BuildError& e) {
    std::fprintf(stderr, "dbbuild: error: %s\n", qPrintable(e.message));
    return 1;
  }
  return 0;
}
