#pragma once
// State every program shares beyond its own module: the display mode, the suite's usage
// counters, the seller information, and the helpers that open the suite and picture
// databases. Each program points `db` at its own module's connection slot at start.
#include <QString>
#include <QStringList>
#include <memory>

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
  QString LongD;  // scratch: the long date of the score row being listed
  QStringList mArray;
  QString tempJpg;
  fw::Picture thumb;
  fw::Picture halfthumb;

  // The program's current connection (MathModule.db, QuillModule.db, ...).
  std::unique_ptr<fw::Database>* db = nullptr;
  // Result of the last query of the helpers.
  std::unique_ptr<fw::RecordSet>* rs = nullptr;

  // Makes "OVDB7.rsd" / "Q500.rsd" of the programs' folder the current database. A missing
  // file is reported and never created; the previous connection is closed first. Returns
  // whether the new connection is usable, so callers can skip their reads.
  bool OpenOVDB7();
  bool OpenQ500();
  // Copies the stored picture named `tempJpg` into "TempImage.Jpg" in the programs' folder.
  // Returns whether a file was written.
  bool GetTempJpg();

  // Reads the optional seller file "Rif3.bin": fields split at ",", kept as they stand.
  // Returns false when there is no file. Missing fields read as empty.
  bool ReadSellerFile();
  // Loads the settings row (RandomPC = 1) of the suite database: the display mode and the
  // counters named. Leaves every value as it was when the row cannot be read. A suite
  // database that is empty, lacks its tables or cannot be written is told at once (once a
  // run), rather than only when the first score cannot be stored.
  enum Counters { WithSixQuill = 1 };
  bool LoadSettingsRow(int options = 0);
  // The suite database's faults have been reported in this run (they are told once).
  bool suiteFaultTold = false;
};

inline F7ModuleState F7Module;

struct WPModuleState {
  QString f;  // path of "TempImage.Jpg"
};
inline WPModuleState WPModule;

// Opens a database file of the programs' folder into `slot` the suite's way: the old
// connection is closed, a missing file gets one message, "Could not find the database
// <label>", a file that cannot be connected to "Could not connect to <label>", each followed
// by what a teacher can do about it. Never creates the file. With `quiet`, says nothing.
bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName,
                         const QString& label, bool quiet = false);

// A fault of a database file of the programs' folder as a teacher reads it: the program's
// own sentence first, then which file it is, where, and what to do.
QString DatabaseFaultMessage(const QString& sentence, const QString& fileName,
                             fw::Database::Fault fault);
