#pragma once
// State every program shares beyond its own module: the display mode, the suite's usage
// counters, the seller information, and the helpers that read the suite database through the
// program's database object.
#include <QString>
#include <QSet>
#include <QStringList>
#include <memory>

#include "common/ProgramDatabase.h"
#include "framework/Database.h"
#include "framework/Picture.h"

struct F7ModuleState {
  int ScreenStatus = 2;  // 1: 800 by 600 window, 2: as large as the screen
  int NumbrookRT = 0;
  int ThreeQuillRT = 1;
  int FourQuillRT = 1;
  int SixQuillRT = 0;
  int LetterfenRT = 0;
  int TwoQuillRT = 1;
  int FiveQuillRT = 1;
  int NumberOneScore = 1;
  QString RName;
  QString Email;
  QString URL;
  QStringList mArray;

  // Reads the optional seller file "Rif3.bin": fields split at ",", kept as they stand.
  // Returns false when there is no file. Missing fields read as empty.
  bool ReadSellerFile();
  // Loads the settings row (RandomPC = 1) of the suite database: the display mode and the
  // counters named. Leaves every value as it was when the row cannot be read (said once when
  // another program keeps the file locked). A suite
  // database that is empty, lacks its tables or cannot be written is told at once (once a
  // run), rather than only when the first score cannot be stored.
  // The suite database is opened in `db` and closed again.
  // While another program holds the file locked, the read is tried this many times (each
  // waits the database's busy timeout), then the defaults stay in force and that is told.
  static constexpr int kSettingsReadTries = 5;
  enum Counters { WithSixQuill = 1 };
  bool LoadSettingsRow(ProgramDatabase& db, int options = 0);
  // The suite database's faults have been reported in this run (they are told once).
  bool suiteFaultTold = false;
  // The faults of the programs' database files told in this run, as "file/fault": a window
  // that opens a file per line or per word, or two windows meeting the same missing file,
  // tell it once. A file that opens again clears its entries, so a new fault is news.
  QSet<QString> faultsTold;
};

inline F7ModuleState F7Module;

// Opens a database file of the programs' folder into `slot` the suite's way (see
// ProgramDatabase::Open, which uses it): the old connection is closed first.
bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName,
                         const QString& label, bool quiet = false);

// A fault of a database file of the programs' folder as a teacher reads it: the program's
// own sentence first, then which file it is, where, and what to do.
QString DatabaseFaultMessage(const QString& sentence, const QString& fileName,
                             fw::Database::Fault fault);
// The fault behind a failed write or read of `db` as a teacher can act on it: a lock, a
// file that cannot be written, a damaged file, and a file without the tables or the row the
// program needs (incomplete, so to be replaced like a damaged one).
fw::Database::Fault FaultOf(const fw::Database& db);
// Shows `DatabaseFaultMessage(sentence, fileName, fault)` unless that fault of that file has
// been told in this run; returns whether it was shown.
bool TellFaultOnce(const QString& sentence, const QString& fileName, fw::Database::Fault fault);
