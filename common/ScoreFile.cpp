#include "ScoreFile.h"

#include "common/F7Module.h"

using Fault = fw::Database::Fault;

Fault PrepareScoreFile(const QString& path, const QString& createTable, bool* notCreated) {
  if (notCreated) *notCreated = false;
  fw::Database maker(path);
  const bool existed = maker.FileExists();
  if (!(existed ? maker.Connect() : maker.CreateDatabaseFile())) {
    if (!existed && notCreated) *notCreated = true;
    return maker.LastFault() == Fault::None ? Fault::Other : maker.LastFault();
  }
  if (maker.HasTable("Scores")) return Fault::None;
  if (maker.Error()) return maker.LastFault();
  // The table and the file's first use go together: all or nothing.
  const bool made = maker.Begin() && maker.SQLExecute(createTable) && maker.Commit();
  if (made) return Fault::None;
  const Fault f = maker.LastFault() == Fault::None ? Fault::Other : maker.LastFault();
  maker.Rollback();
  return f;
}

ScoreFile::ScoreFile(fw::Window* window, QString fileName, QString label, QString createTable)
    : fileName_(std::move(fileName)),
      label_(std::move(label)),
      createTable_(std::move(createTable)),
      retry_(window) {}

namespace {
void TellOnce(bool& told, const QString& sentence, const QString& fileName, Fault fault) {
  if (told) return;
  told = true;
  fw::MsgBox(DatabaseFaultMessage(sentence, fileName, fault));
}
}  // namespace

void ScoreFile::tell(const QString& sentence, Fault fault) { TellOnce(*told_, sentence, fileName_, fault); }

void ScoreFile::Prepare() {
  bool notCreated = false;
  const Fault f = PrepareScoreFile(fw::Files::InData(fileName_), createTable_, &notCreated);
  // A lock is waited out by the store; anything else is told now.
  if (f == Fault::None || f == Fault::Busy) return;
  if (notCreated)
    tell("Database not created", Fault::ReadOnly);
  else
    tell("Could not connect to " + fileName_, f);
}

bool ScoreFile::Connect(std::unique_ptr<fw::Database>& slot) {
  if (OpenProgramDatabase(slot, fileName_, label_, /*quiet=*/true)) return true;
  tell((slot && slot->FileExists() ? "Could not connect to " : "Could not find the database ") +
           label_,
       slot && slot->FileExists() ? slot->LastFault() : Fault::Missing);
  return false;
}

void ScoreFile::Store(const QString& what, const QString& insert, const QVariantList& row,
                      std::function<void()> after, int tries) {
  using R = LockRetry::Result;
  // Whatever a try could not open, told by `finished` (0: nothing).
  struct Unopened {
    bool missing = false;
    Fault fault = Fault::None;
    Fault store = Fault::Other;  // why the last try's write failed
  };
  auto unopened = std::make_shared<Unopened>();
  const QString path = fw::Files::InData(fileName_);
  LockRetry::Write write;
  write.what = what;
  write.file = path;
  write.attempt = [path, insert, row, tries, unopened](int) {
    fw::Database db(path);
    if (!db.FileExists() || !db.Connect()) {
      unopened->missing = !db.FileExists();
      unopened->fault = unopened->missing ? Fault::Missing : db.LastFault();
      return R::Failed;
    }
    bool saved = db.Begin();
    if (saved) {
      saved = false;
      for (int t = 0; t < tries && !saved; ++t) saved = db.SQLExecute(insert, row);
      if (saved) saved = db.Commit();
    }
    if (!saved) unopened->store = FaultOf(db);
    const R r = LockRetry::Outcome(db, saved);
    db.Close();
    return r;
  };
  write.finished = [told = told_, fileName = fileName_, label = label_, unopened](R r) {
    if (r == R::Done) return;
    if (unopened->fault != Fault::None)
      TellOnce(*told,
               (unopened->missing ? "Could not find the database " : "Could not connect to ") + label,
               fileName, unopened->fault);
    else if (r == R::Locked)
      TellOnce(*told, "Score not saved...", fileName, Fault::Busy);
    else
      TellOnce(*told, "Score not saved...", fileName, unopened->store);
  };
  retry_.Run(std::move(write), [after = std::move(after)](R) {
    if (after) after();
  });
}
