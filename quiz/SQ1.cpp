#include "SQ1.h"

#include "Quizzes.h"
#include "common/F7Module.h"

bool SQ1State::OpenOVDB7() { return db.OpenOVDB7(); }

bool SQ1State::OpenSQDB7(bool quiet) {
  db.reset();
  const QString path = fw::Files::InData("SQDB7.rsd");
  // A missing question database is not named, so nothing creates an empty file in its place.
  std::unique_ptr<fw::Database>& slot = db.Slot();
  slot = std::make_unique<fw::Database>(fw::Files::Exists(path) ? path : QString());
  if (slot->Path().isEmpty() || !slot->Connect()) {
    if (!quiet)
      fw::MsgBox(DatabaseFaultMessage("Could not connect to SQDB7.rsd", "SQDB7.rsd", db.OpenFault()));
    return false;
  }
  return true;
}

namespace sumquest {
int RowOffset(const QString& quizName) {
  for (const Quiz& q : kQuizzes)
    if (quizName.compare(QLatin1String(q.name), Qt::CaseInsensitive) == 0) return q.offset;
  return -1;
}
}  // namespace sumquest
