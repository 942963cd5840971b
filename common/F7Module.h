#pragma once
// State every program shares beyond its own module: the display mode, the suite's usage
// counters, the seller information, and the helpers that read the suite database through the
// program's database object. The faults of the programs' database files are told by
// common/DatabaseFaults.h, which this header brings along for its users.
#include <QString>
#include <QSet>
#include <QStringList>
#include <memory>

#include "common/DatabaseFaults.h"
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
  // counters named. Leaves every value as it was when the row cannot be read. A suite
  // database that is empty, lacks its tables or cannot be written is told at once (once a
  // run), rather than only when the first score cannot be stored.
  // The suite database is opened in `db` and closed again.
  // While another program holds the file locked, the read is tried this many times at once
  // (a statement on the window's thread does not wait for a lock); then the defaults stay in
  // force and the row is read again every kSettingsRetryMs on the program's timer until the
  // lock ends (for kSettingsGiveUpMs at most), with no message. A lock that lasts
  // kSettingsBusyTellMs is told, once, as the file being busy. `db` lives as long as the
  // program.
  static constexpr int kSettingsReadTries = 5;
  static constexpr int kSettingsRetryMs = 500;
  static constexpr int kSettingsBusyTellMs = 10000;
  static constexpr int kSettingsGiveUpMs = 120000;
  // OnlyReads: the program never writes the suite database (its scores go to a file of its
  // own), so a file that cannot be written and a passing lock need no message.
  enum Options { WithSixQuill = 1, OnlyReads = 2 };
  bool LoadSettingsRow(ProgramDatabase& db, int options = 0);
  // Tells, once a run, a suite database that is damaged, empty or without its tables, or
  // (unless OnlyReads) cannot be written. `settingsRow` is what reading the settings row on
  // the connected `db` just gave (null when the read failed); nothing is told while another
  // program holds the file locked. The programs that hold the suite database for themselves
  // call it after their own read.
  void TellSuiteFaults(fw::Database& db, const fw::RecordSet* settingsRow, int options = 0);
  // The suite database's faults have been reported in this run (they are told once).
  bool suiteFaultTold = false;
  // The program stores its scores in a file of its own, not in the suite database (the
  // spelling programs). A suite database that cannot be written then costs it only the window
  // size chosen in its Control Panel, and its message says so. (The message names no other
  // file: the file it names is the one to mend.)
  bool scoresInOwnFile = false;

 private:
  enum class SettingsRead { Read, Failed, Busy };
  SettingsRead readSettingsRow(ProgramDatabase& db, int options);
};

inline F7ModuleState F7Module;
