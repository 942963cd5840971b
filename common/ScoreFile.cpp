/*
 * Prepares, writes and reads a score file. Preparing and connecting report their faults through
 * one shared flag, so a ScoreFile shows at most one message. Store wraps an insert as a pending
 * write whose attempt and finish callbacks hold copies or shared state instead of the object,
 * because they can run after it is gone. The reads are static and work on a connection the caller
 * has already opened.
 */
#include "ScoreFile.h"

#include "common/F7Module.h"
#include "common/ScoreDates.h"

using Fault = fw::Database::Fault;

namespace {

const char* const kCreateTable =
    "create table scores(StudentName VarChar ,StudentScore Integer,ScoreDate Date, "
    "GradeLevel VarChar, ModuleName VarChar)";

// The placeholders take their values by position, so this column order must match `row` in Store.
const char* const kInsert =
    "INSERT INTO Scores (StudentName, StudentScore, ScoreDate, GradeLevel, ModuleName) "
    "VALUES (?, ?, ?, ?, ?)";

const char* const kModuleScope = "FROM Scores WHERE ModuleName = ?";

// A listed row: name, score, grade, a spacer and the long date.
fw::ListQuery listQuery(const fw::Database& db, const QString& from, const QVariantList& params,
                        const QString& orderBy, const QString& spacer) {
  fw::ListQuery q;
  q.database = db.Path();
  q.columns = "StudentName, StudentScore, GradeLevel, ScoreDate";
  q.from = from;
  q.params = params;
  q.orderBy = orderBy;
  // The indexes follow the order of `q.columns`: v[3] is the date, although it is shown last,
  // after the spacer.
  q.cells = [spacer](const QVariantList& v) {
    return QStringList{fw::Field(v[0]).StringValue(), fw::Field(v[1]).StringValue(),
                       fw::Field(v[2]).StringValue(), spacer,
                       common::LongDate(fw::Field(v[3]).StringValue())};
  };
  return q;
}

}  // namespace

Fault PrepareScoreFile(const QString& path, bool* notCreated) {
  if (notCreated) *notCreated = false;
  fw::Database maker(path);
  const bool existed = maker.FileExists();
  // Only a missing file is created; one that exists is just connected to, so its content is never
  // replaced.
  if (!(existed ? maker.Connect() : maker.CreateDatabaseFile())) {
    if (!existed && notCreated) *notCreated = true;
    // A failure with no recorded fault becomes Other, because callers read None as a file that is
    // ready.
    return maker.LastFault() == Fault::None ? Fault::Other : maker.LastFault();
  }
  if (maker.HasTable("Scores")) return Fault::None;
  // A missing table is believed only when the lookup raised no error; otherwise the fault is
  // returned and no table is created.
  if (maker.Error()) return maker.LastFault();
  // The table and the file's first use go together: all or nothing.
  const bool made = maker.Begin() && maker.SQLExecute(kCreateTable) && maker.Commit();
  if (made) return Fault::None;
  // The fault is read before Rollback, which works on the same connection and could replace it.
  const Fault f = maker.LastFault() == Fault::None ? Fault::Other : maker.LastFault();
  maker.Rollback();
  return f;
}

namespace pending {

QString ScoreOf(const QString& student, int points) {
  // Only exactly 1 is singular: 1 gives "1 point", 0 gives "0 points".
  const QString score = QString::number(points) + (points == 1 ? " point" : " points");
  return student.isEmpty() ? "the score of " + score : "the score of " + student + " (" + score + ")";
}

QString RunCount(const QString& program) { return "the count of " + program + "'s runs"; }

}  // namespace pending

ScoreFile::ScoreFile(fw::Window* window, QString fileName, QString label)
    : fileName_(std::move(fileName)), label_(std::move(label)), retry_(window) {}

namespace {
// A free function taking the flag by reference, so that Store's finish callback can use it without
// a ScoreFile. The flag is set before the box opens, so a fault arising while the box is up is not
// told as well.
void TellOnce(bool& told, const QString& sentence, const QString& fileName, Fault fault) {
  if (told) return;
  told = true;
  fw::MsgBox(DatabaseFaultMessage(sentence, fileName, fault));
}
}  // namespace

void ScoreFile::tell(const QString& sentence, Fault fault) { TellOnce(*told_, sentence, fileName_, fault); }

void ScoreFile::Prepare() {
  bool notCreated = false;
  const Fault f = PrepareScoreFile(fw::Files::InData(fileName_), &notCreated);
  // A lock is waited out by the store; anything else is told now.
  if (f == Fault::None || f == Fault::Busy) return;
  if (notCreated) tell("Database not created", Fault::ReadOnly);
  else tell("Could not connect to " + fileName_, f);
}

bool ScoreFile::Connect(std::unique_ptr<fw::Database>& slot) {
  // The helper is kept quiet so that the message goes through `tell` and counts against the shared
  // flag.
  if (OpenProgramDatabase(slot, fileName_, label_, /*quiet=*/true)) return true;
  // An empty slot is treated like a missing file; only a file that is there gets the "connect"
  // wording and the engine's own fault.
  tell((slot && slot->FileExists() ? "Could not connect to " : "Could not find the database ") + label_,
       slot && slot->FileExists() ? slot->LastFault() : Fault::Missing);
  return false;
}

void ScoreFile::Store(const QString& what, const ScoreRow& scoreRow, std::function<void()> after, int tries) {
  using R = fw::PendingWrites::Result;
  // Whatever a try could not open, told by `finished` (0: nothing).
  struct Unopened {
    bool missing = false;
    Fault fault = Fault::None;
    Fault store = Fault::Other;  // why the last try's write failed
  };
  // Shared by both callbacks below: an attempt records why it failed, and `finished` turns that
  // into the message.
  auto unopened = std::make_shared<Unopened>();
  const QString path = fw::Files::InData(fileName_);
  fw::PendingWrites::Write write;
  write.what = what;
  write.file = path;
  const QVariantList row{scoreRow.student, scoreRow.score, scoreRow.date, scoreRow.gradeLevel,
                         scoreRow.module};
  // Captures values and no `this`, since a retry may come after the window has closed. Each
  // attempt opens its own connection by path.
  write.attempt = [path, row, tries, unopened](int) {
    fw::Database db(path);
    if (!db.FileExists() || !db.Connect()) {
      unopened->missing = !db.FileExists();
      unopened->fault = unopened->missing ? Fault::Missing : db.LastFault();
      return R::Failed;
    }
    // Inserts are repeated inside one transaction until one succeeds. With `tries` 3 and a first
    // insert that fails, the second one ends the loop and a single Commit follows, so at most one
    // row is stored. `saved` ends true only if Begin, an insert and Commit all succeed.
    bool saved = db.Begin();
    if (saved) {
      saved = false;
      for (int t = 0; t < tries && !saved; ++t) saved = db.SQLExecute(kInsert, row);
      if (saved) saved = db.Commit();
    }
    // Read before the outcome is settled and the connection closed, while the failed step's fault
    // is still at hand.
    if (!saved) unopened->store = FaultOf(db);
    const R r = fw::PendingWrites::Outcome(db, saved);
    db.Close();
    return r;
  };
  write.finished = [told = told_, fileName = fileName_, label = label_, unopened](R r) {
    if (r == R::Done) return;
    // A fault in opening the file is the more basic cause, so it is told ahead of a lock or a
    // failed insert.
    if (unopened->fault != Fault::None)
      TellOnce(*told, (unopened->missing ? "Could not find the database " : "Could not connect to ") + label,
               fileName, unopened->fault);
    else if (r == R::Locked) TellOnce(*told, "Score not saved...", fileName, Fault::Busy);
    else TellOnce(*told, "Score not saved...", fileName, unopened->store);
  };
  // The result is ignored, so `after` does not depend on the row having been stored; a window can
  // still show its list after a failure.
  retry_.Run(std::move(write), [after = std::move(after)](R) {
    if (after) after();
  });
}

std::vector<QStringList> ScoreFile::RowsOf(fw::Database& db, const QString& student) {
  std::vector<QStringList> rows;
  // Fields are numbered from 1 in the table's column order: name, score, date, grade, module.
  auto rs = db.SQLSelect("SELECT * FROM Scores ORDER BY StudentName DESC, StudentScore DESC");
  if (!rs) return rows;
  for (; !rs->AtEnd(); rs->MoveNext()) {
    const QString stored = rs->IdxField(1).StringValue();
    // Names differing only in case all match but stay grouped as spelled: descending order puts
    // every "Ann" row before the "ANN" rows, whatever their scores.
    if (stored.compare(student, Qt::CaseInsensitive) != 0) continue;
    rows.push_back({stored, rs->IdxField(2).StringValue(), rs->IdxField(3).StringValue(),
                    rs->IdxField(4).StringValue(), rs->IdxField(5).StringValue()});
  }
  return rows;
}

void ScoreFile::AddListIndexes(fw::Database& db) {
  // Each index starts with the column the list fixes, the module, and continues with the columns
  // it sorts by, so that rows can be read in order without a separate sort.
  db.SQLExecute(
      "CREATE INDEX IF NOT EXISTS Scores_Student ON Scores "
      "(ModuleName, StudentName COLLATE NOCASE, StudentName DESC, StudentScore DESC)");
  db.SQLExecute(
      "CREATE INDEX IF NOT EXISTS Scores_Name ON Scores "
      "(ModuleName, StudentName, StudentScore DESC)");
}

int ScoreFile::CountRows(fw::Database& db, const QString& module) {
  auto rs = db.SQLSelect("SELECT COUNT(*) FROM Scores WHERE ModuleName = ?", {module});
  // -1 keeps an unreadable file apart from a module with no rows, which gives 0.
  return rs && rs->RecordCount() == 1 ? rs->IdxField(1).IntegerValue() : -1;
}

fw::ListQuery ScoreFile::StudentList(fw::Database& db, const QString& module, const QString& student) {
  const QString scope = kModuleScope;
  // Names compared without regard to case.
  const fw::SqlCondition name = fw::SameTextAnyCase(db, "StudentName", student, scope, {module});
  // The module comes first in the parameters because its placeholder stands before those of the
  // name condition. Ending the order with rowid settles ties, so rows with equal name and score
  // keep their places from one page to the next.
  return listQuery(db, scope + " AND " + name.sql, QVariantList{module} + name.params,
                   "StudentName DESC, StudentScore DESC, rowid", QString());
}

fw::ListQuery ScoreFile::ModuleList(fw::Database& db, const QString& module, const QString& spacer) {
  return listQuery(db, kModuleScope, {module}, "StudentName, StudentScore DESC, rowid", spacer);
}
