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
      retry_(window, "ScoreRetryTimer", 1000) {}

void ScoreFile::tell(const QString& sentence, Fault fault) {
  if (told_) return;
  told_ = true;
  fw::MsgBox(DatabaseFaultMessage(sentence, fileName_, fault));
}

void ScoreFile::Prepare() {
  bool notCreated = false;
  const Fault f = PrepareScoreFile(fw::Files::InPrograms(fileName_), createTable_, &notCreated);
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

void ScoreFile::Store(std::unique_ptr<fw::Database>& slot, const QString& insert,
                      const QVariantList& row, std::function<void()> after, int tries) {
  using R = LockRetry::Result;
  auto attempt = [this, &slot, insert, row, tries](int) {
    if (!Connect(slot)) return R::Failed;
    fw::Database& db = *slot;
    bool saved = db.Begin();
    if (saved) {
      saved = false;
      for (int t = 0; t < tries && !saved; ++t) saved = db.SQLExecute(insert, row);
      if (saved) saved = db.Commit();
    }
    if (!saved) storeFault_ = FaultOf(db);
    const R r = LockRetry::Outcome(db, saved);
    db.Close();
    return r;
  };
  retry_.Run(
      11, attempt,
      [this, after = std::move(after)](R r) {
        if (r == R::Locked) tell("Score not saved...", Fault::Busy);
        else if (r != R::Done) tell("Score not saved...", storeFault_);
        if (after) after();
      },
      /*againAtOnce=*/false);
}
