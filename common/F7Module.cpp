#include "F7Module.h"

#include <QFileInfo>

#include "common/SuiteStore.h"
#include "framework/System.h"

bool F7ModuleState::ReadSellerFile() {
  const QString path = fw::Files::InData("Rif3.bin");
  if (!fw::Files::Exists(path)) return false;
  QString text;
  if (!fw::Files::ReadText(path, &text)) return false;
  mArray = text.split(',');
  auto field = [this](int i) { return i < mArray.size() ? mArray[i] : QString(); };
  RName = field(4);
  Email = field(2);
  URL = field(3);
  return true;
}

bool F7ModuleState::LoadSettingsRow(ProgramDatabase& db, int options) {
  if (!db.OpenOVDB7()) {
    db.reset();
    return false;
  }
  // A short lock of another program's write is waited out; a long one leaves the defaults in
  // force, and says so, rather than holding the first window back.
  std::unique_ptr<fw::RecordSet> rs;
  for (int tries = 0; tries < kSettingsReadTries; ++tries) {
    rs = SuiteStore(*db).SettingsRow();
    if (rs || !db->Busy()) break;
  }
  if (!rs && db->Busy() && !(options & OnlyReads))
    TellFaultOnce(
        "The settings could not be read, so this program uses its default settings "
        "until it is started again.",
        "OVDB7.rsd", fw::Database::Fault::Busy);
  const bool ok = rs && rs->RecordCount() > 0;
  TellSuiteFaults(*db, rs.get(), options);
  if (ok) {
    // A NULL column keeps the value in force.
    auto read = [&rs](const char* col, int& into) {
      const fw::Field f = rs->Column(col);
      if (!f.IsNull()) into = f.IntegerValue();
    };
    read("NumbrookRT", NumbrookRT);
    read("ThreeQuillRT", ThreeQuillRT);
    read("FourQuillRT", FourQuillRT);
    if (options & WithSixQuill) read("SixQuillRT", SixQuillRT);
    read("ScreenSize", ScreenStatus);
  }
  db->Close();
  return ok;
}

void F7ModuleState::TellSuiteFaults(fw::Database& db, const fw::RecordSet* settingsRow, int options) {
  // A lock says nothing of the file itself; whoever waits for the file tells it.
  if (suiteFaultTold || (!settingsRow && db.Busy())) return;
  // A file damaged past its first page connects, then fails its reads.
  const bool damaged = !settingsRow && db.LastFault() == fw::Database::Fault::NotADatabase;
  const bool tables = db.HasTable("OVK") && db.HasTable("Scores");
  bool writable = true;
  if (!(options & OnlyReads) && !damaged && tables) {
    // A write that changes nothing finds a file that cannot be written.
    if (db.Begin()) {
      writable = SuiteStore(db).TouchSettingsRow() || db.LastFault() != fw::Database::Fault::ReadOnly;
      db.Rollback();
    } else {
      writable = db.LastFault() != fw::Database::Fault::ReadOnly;
    }
  }
  QString problem;
  if (damaged)
    problem =
        "The suite database OVDB7 is damaged, so the programs use their default "
        "settings and cannot store scores.";
  else if (!tables)
    problem =
        "The suite database OVDB7 has no settings or no score table: it is empty or "
        "incomplete, so the programs use their default settings and cannot store "
        "scores.";
  else if (!writable && scoresInOwnFile)
    problem =
        "The suite database OVDB7 cannot be written, so the window size chosen in the Control "
        "Panel cannot be kept. Scores are stored as usual: they go to a file of their own.";
  else if (!writable) problem = "The suite database OVDB7 cannot be written, so scores cannot be stored.";
  if (problem.isEmpty()) return;
  suiteFaultTold = true;
  TellFaultOnce(problem, "OVDB7.rsd",
                writable || damaged ? fw::Database::Fault::NotADatabase : fw::Database::Fault::ReadOnly);
}
