#include "SettingsWrite.h"

#include "common/F7Module.h"
#include "common/DatabaseFaults.h"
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
  // A try that could not open the file at all (it went since), and the fault of the last
  // try that failed, as a teacher can act on it.
  auto unopened = std::make_shared<bool>(false);
  auto fault = std::make_shared<fw::Database::Fault>(fw::Database::Fault::Other);
  // Each try on a connection of its own: it may be made on the writer thread.
  auto attempt = [path, mode, unopened, fault](int) {
    fw::Database db(path);
    if (!db.FileExists() || !db.Connect()) {
      *unopened = true;
      return R::Failed;
    }
    const bool written = db.Begin() && SuiteStore(db).SetScreenSize(mode) && db.Commit();
    if (!written) *fault = FaultOf(db);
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
  write.finished = [&slot, mode, unopened, fault](R r) {
    // Told the suite's way: the file, the cause and what to do, in one message (the opener
    // tells a file it cannot open, and is not told over again here).
    const QString sentence = "Window size not changed...";
    if (r == R::Done) {
      F7Module.ScreenStatus = mode;
    } else if (r == R::Locked) {
      TellFaultOnce(sentence, "OVDB7.rsd", fw::Database::Fault::Busy);
    } else if (*unopened) {
      // The opener tells a file it cannot open, as every other use of the file does; one that
      // opens again has lost what the try needed.
      if (slot.OpenOVDB7()) TellFaultOnce(sentence, "OVDB7.rsd", fw::Database::Fault::NotADatabase);
      slot.Close();
    } else {
      TellFaultOnce(sentence, "OVDB7.rsd", *fault);
    }
  };
  return retry.Run(std::move(write), [done = std::move(done)](R r) {
    if (done) done(r == R::Done);
  });
}
