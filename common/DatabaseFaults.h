#pragma once
// The faults of the database files of the programs' folder as a teacher reads them, each told
// once in a program's run, and the opening of such a file the suite's way (which tells them).
// Below the program's database object (common/ProgramDatabase.h) and the shared state
// (common/F7Module.h), which both use it.
#include <QSet>
#include <QString>
#include <memory>

#include "framework/Database.h"

// Opens a database file of the programs' folder into `slot` the suite's way (see
// ProgramDatabase::Open, which uses it): the old connection is closed first.
bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName, const QString& label,
                         bool quiet = false);

// A fault of a database file of the programs' folder as a teacher reads it: the program's
// own sentence first, then which file it is, where, and what to do.
QString DatabaseFaultMessage(const QString& sentence, const QString& fileName, fw::Database::Fault fault);
// The fault behind a failed write or read of `db` as a teacher can act on it: a lock, a
// file that cannot be written, a damaged file, and a file without the tables or the row the
// program needs (incomplete, so to be replaced like a damaged one).
fw::Database::Fault FaultOf(const fw::Database& db);
// Shows `DatabaseFaultMessage(sentence, fileName, fault)` unless that fault of that file has
// been told in this run; returns whether it was shown.
bool TellFaultOnce(const QString& sentence, const QString& fileName, fw::Database::Fault fault);
// The faults of the programs' database files told in this run, as "file/fault": a window
// that opens a file per line or per word, or two windows meeting the same missing file,
// tell it once. A file that opens again clears its entries, so a new fault is news.
QSet<QString>& DatabaseFaultsTold();
// The file answered: whatever goes wrong with it next is news and told again.
void ForgetFaultsOf(const QString& fileName);
