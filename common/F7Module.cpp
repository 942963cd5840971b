#include "F7Module.h"

#include <QDir>
#include <QFileInfo>

#include "common/SuiteStore.h"
#include "framework/System.h"

QString DatabaseFaultMessage(const QString& sentence, const QString& fileName,
                             fw::Database::Fault fault) {
  using F = fw::Database::Fault;
  // %1 the file, %2 the data folder's path, %3 its name for a person (the programs' folder
  // while the data lie beside the programs).
  const char* what = nullptr;
  switch (fault) {
    case F::Missing:
      what = "The file %1 is not in %3 (%2). Copy it back there from the "
             "suite's installation, then start the program again.";
      break;
    case F::NotADatabase:
      what = "The file %1 in %3 (%2) is damaged, incomplete or not a database. "
             "Replace it with the copy from the suite's installation.";
      break;
    case F::ReadOnly:
      what = "The file %1 in %3 (%2) cannot be written. Allow the students' "
             "accounts to write it and its folder.";
      break;
    case F::Busy:
      what = "Another program kept the file %1 in %3 (%2) busy. Close the "
             "other programs of the suite and try again.";
      break;
    default:
      what = "The file %1 in %3 (%2) could not be used. Check that it is "
             "there and can be read and written.";
      break;
  }
  const QString folder = QDir::toNativeSeparators(fw::Files::DataFolder());
  // A file missing because the data folder could not be made or filled: the cause is that,
  // and copying the file back would not help.
  if (fault == F::Missing && !fw::Files::DataFolderProblem().isEmpty())
    return sentence + "\n\n" + fw::Files::DataFolderProblem();
  return sentence + "\n\n" + QString(what).arg(fileName, folder, fw::Files::DataFolderWords());
}

fw::Database::Fault FaultOf(const fw::Database& db) {
  using F = fw::Database::Fault;
  const F f = db.LastFault();
  if (f != F::None && f != F::Other) return f;
  // A table the program needs is gone, or a statement found no row to change.
  if (f == F::None || db.ErrorMessage().contains("no such table", Qt::CaseInsensitive))
    return F::NotADatabase;
  return f;
}

bool TellFaultOnce(const QString& sentence, const QString& fileName, fw::Database::Fault fault) {
  const QString key = fileName + "/" + QString::number(int(fault));
  if (F7Module.faultsTold.contains(key)) return false;
  F7Module.faultsTold.insert(key);
  fw::MsgBox(DatabaseFaultMessage(sentence, fileName, fault));
  return true;
}

namespace {
// The file answered: whatever goes wrong with it next is told again.
void faultsCleared(const QString& fileName) {
  for (auto it = F7Module.faultsTold.begin(); it != F7Module.faultsTold.end();) {
    if (it->startsWith(fileName + "/")) it = F7Module.faultsTold.erase(it);
    else ++it;
  }
}
}  // namespace

bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName,
                         const QString& label, bool quiet) {
  // Closing the old handle before the new one replaces it keeps no connection dangling.
  slot.reset();
  slot = std::make_unique<fw::Database>(fw::Files::InData(fileName));
  if (!slot->FileExists()) {
    // The engine would create an empty file; a missing database is reported instead, once:
    // there is nothing more to tell by trying to connect to it.
    if (!quiet)
      TellFaultOnce("Could not find the database " + label, fileName,
                    fw::Database::Fault::Missing);
    return false;
  }
  if (!slot->Connect()) {
    if (!quiet) TellFaultOnce("Could not connect to " + label, fileName, slot->LastFault());
    return false;
  }
  faultsCleared(fileName);
  return true;
}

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
  if (!rs && db->Busy())
    TellFaultOnce("The settings could not be read, so this program uses its default settings "
                  "until it is started again.",
                  "OVDB7.rsd", fw::Database::Fault::Busy);
  // A file damaged past its first page connects, then fails its reads.
  const bool damaged = !rs && db->LastFault() == fw::Database::Fault::NotADatabase;
  bool ok = rs && rs->RecordCount() > 0;
  if (!suiteFaultTold && !db->Busy()) {
    // A write that changes nothing finds a file that cannot be written.
    const bool tables = db->HasTable("OVK") && db->HasTable("Scores");
    bool writable = true;
    if (db->Begin()) {
      writable = SuiteStore(*db).TouchSettingsRow() ||
                 db->LastFault() != fw::Database::Fault::ReadOnly;
      db->Rollback();
    } else {
      writable = db->LastFault() != fw::Database::Fault::ReadOnly;
    }
    QString problem;
    if (damaged)
      problem = "The suite database OVDB7 is damaged, so the programs use their default "
                "settings and cannot store scores.";
    else if (!tables)
      problem = "The suite database OVDB7 has no settings or no score table: it is empty or "
                "incomplete, so the programs use their default settings and cannot store "
                "scores.";
    else if (!writable)
      problem = "The suite database OVDB7 cannot be written, so scores cannot be stored.";
    if (!problem.isEmpty()) {
      suiteFaultTold = true;
      TellFaultOnce(problem, "OVDB7.rsd",
                    writable || damaged ? fw::Database::Fault::NotADatabase
                                        : fw::Database::Fault::ReadOnly);
    }
  }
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
