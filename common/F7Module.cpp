#include "F7Module.h"

#include <QFileInfo>

#include "common/SuiteStore.h"
#include "framework/Clock.h"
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

namespace {
// The settings read again while another program holds the suite database: one program-wide
// timer (the window that read them may close at once, as the start windows do).
fw::Timer*& settingsRetry() {
  static fw::Timer* t = nullptr;
  return t;
}
void stopSettingsRetry() {
  if (fw::Timer* t = settingsRetry()) {
    t->SetMode(fw::Timer::Off);
    t->deleteLater();
  }
  settingsRetry() = nullptr;
}
}  // namespace

F7ModuleState::SettingsRead F7ModuleState::readSettingsRow(ProgramDatabase& db, int options) {
  if (!db.OpenOVDB7()) {
    db.reset();
    return SettingsRead::Failed;
  }
  // A statement on the window's thread does not wait for a lock: a write of another program
  // that is just ending is tried again a few times.
  std::unique_ptr<fw::RecordSet> rs;
  for (int tries = 0; tries < kSettingsReadTries; ++tries) {
    rs = SuiteStore(*db).SettingsRow();
    if (rs || !db->Busy()) break;
  }
  const bool busy = !rs && db->Busy();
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
  return busy ? SettingsRead::Busy : ok ? SettingsRead::Read : SettingsRead::Failed;
}

bool F7ModuleState::LoadSettingsRow(ProgramDatabase& db, int options) {
  // A read now supersedes one still waiting for a lock.
  stopSettingsRetry();
  const SettingsRead r = readSettingsRow(db, options);
  if (r != SettingsRead::Busy) return r == SettingsRead::Read;
  // Another program holds the file: the defaults stay in force while it does, and the row is
  // read once the lock ends, on the program's own timer (no window waits for it). A lock that
  // ends so is no fault and is not told; one that lasts is told plainly as what it is.
  auto waited = std::make_shared<int>(0);
  auto told = std::make_shared<bool>(false);
  fw::Timer* t = new fw::Timer(nullptr, "SettingsReadTimer", kSettingsRetryMs, nullptr);
  t->Action = [this, &db, options, waited, told] {
    *waited += kSettingsRetryMs;
    const SettingsRead again = readSettingsRow(db, options);
    if (again != SettingsRead::Busy || *waited >= kSettingsGiveUpMs) {
      stopSettingsRetry();
      return;
    }
    if (*waited >= kSettingsBusyTellMs && !*told && !(options & OnlyReads)) {
      *told = true;
      TellFaultOnce(
          "The settings (the window size and the programs' counters) are not read yet: "
          "another program of the suite keeps the suite database busy, so this program uses "
          "its default settings until it can read them.",
          "OVDB7.rsd", fw::Database::Fault::Busy);
    }
  };
  settingsRetry() = t;
  t->SetMode(fw::Timer::Multiple);
  return false;
}

void F7ModuleState::TellSuiteFaults(fw::Database& db, const fw::RecordSet* settingsRow, int options) {
  // A lock says nothing of the file itself; whoever waits for the file tells it.
  if (suiteFaultTold || (!settingsRow && db.Busy())) return;
  // A file damaged past its first page connects, then fails its reads.
  const bool damaged = !settingsRow && db.LastFault() == fw::Database::Fault::NotADatabase;
  const bool tables = db.HasTable("OVK") && db.HasTable("Scores");
  // A lock that comes between the settings' read and the look at the tables says nothing of
  // the file either: missing tables read while it lasts are not missing.
  if (!tables && db.Busy()) return;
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
