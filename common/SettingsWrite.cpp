#include "SettingsWrite.h"

#include "common/F7Module.h"
#include "common/SuiteStore.h"

bool WriteScreenSize(fw::PendingWrites::Handle& retry, ProgramDatabase& slot, int mode,
                     std::function<void(bool)> done) {
  using R = fw::PendingWrites::Result;
  if (retry.Pending()) return false;
  // A missing or unconnectable file is told by the opener, as every other use of the file is,
  // and nothing is written; the program's object keeps the file, closed.
  if (!slot.OpenOVDB7()) {
    slot.reset();
    if (done) done(false);
    return true;
  }
  const QString path = slot->Path();
  slot.Close();
  // A try that could not open the file at all (it went since).
  auto unopened = std::make_shared<bool>(false);
  // Each try on a connection of its own: it may be made on the writer thread.
  auto attempt = [path, mode, unopened](int) {
    fw::Database db(path);
    if (!db.FileExists() || !db.Connect()) {
      *unopened = true;
      return R::Failed;
    }
    const bool written = db.Begin() && SuiteStore(db).SetScreenSize(mode) && db.Commit();
    // Nothing half-written stays, and no connection is left open.
    const R r = fw::PendingWrites::Outcome(db, written);
    db.Close();
    return r;
  };
  fw::PendingWrites::Write write;
  write.what = "the window size";
  write.file = path;
  write.waitMs = kSettingsRetryMs;
  write.lockWaitMs = kSettingsWaitMs;
  write.attempt = attempt;
  write.finished = [&slot, mode, unopened](R r) {
    if (r == R::Done) {
      F7Module.ScreenStatus = mode;
    } else if (r == R::Locked) {
      fw::MsgBox(DatabaseFaultMessage("Window size not changed...", "OVDB7.rsd", fw::Database::Fault::Busy));
    } else if (*unopened) {
      // The opener tells a file it cannot open, as every other use of the file does.
      if (slot.OpenOVDB7()) fw::MsgBox("Window size not changed...");
      slot.Close();
    } else {
      fw::MsgBox("Window size not changed...");
    }
  };
  return retry.Run(std::move(write), [done = std::move(done)](R r) {
    if (done) done(r == R::Done);
  });
}
