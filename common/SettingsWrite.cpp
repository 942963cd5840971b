#include "SettingsWrite.h"

#include "common/F7Module.h"
#include "common/SuiteStore.h"

bool WriteScreenSize(LockRetry& retry, ProgramDatabase& slot, int mode,
                     std::function<void(bool)> done) {
  using R = LockRetry::Result;
  auto attempt = [&slot, mode](int) {
    // A missing or unconnectable file has been told by the opener.
    if (!slot.OpenOVDB7()) {
      slot.reset();
      return R::Failed;
    }
    fw::Database& db = *slot;
    const bool written = db.Begin() && SuiteStore(db).SetScreenSize(mode) && db.Commit();
    // Nothing half-written stays, and no connection is left open.
    const R r = LockRetry::Outcome(db, written);
    db.Close();
    return r;
  };
  LockRetry::Write write;
  write.what = pending::WindowSize();
  write.file = fw::Files::InData("OVDB7.rsd");
  write.waitMs = kSettingsRetryMs;
  write.lockedTries = kSettingsTries;
  write.attempt = attempt;
  write.finished = [&slot, mode](R r) {
    // The opener has told a file it could not open; its slot is gone.
    const bool opened = slot != nullptr;
    if (r == R::Done)
      F7Module.ScreenStatus = mode;
    else if (r == R::Locked)
      fw::MsgBox(DatabaseFaultMessage("Window size not changed...", "OVDB7.rsd",
                                      fw::Database::Fault::Busy));
    else if (opened)
      fw::MsgBox("Window size not changed...");
  };
  return retry.Run(std::move(write), [done = std::move(done)](R r) {
    if (done) done(r == R::Done);
  });
}
