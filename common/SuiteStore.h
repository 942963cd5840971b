#pragma once
// The suite database "OVDB7.rsd" as the programs use it: its settings row (the display mode
// and the run counters), the arithmetic races' score table and the spelling programs' word
// sounds. Every statement the programs run on that file is written here, once; the windows
// and helpers ask for what they need and keep their own connections, transactions of their
// callers and messages.
//
// A store reads and writes through a connection its caller has opened (and closes): it holds
// nothing of its own.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "framework/Controls.h"
#include "framework/Database.h"
#include "framework/System.h"

class SuiteStore {
 public:
  explicit SuiteStore(fw::Database& db) : db_(db) {}

  // ---- The settings row (RandomPC = 1)
  // The whole row; null when it cannot be read.
  std::unique_ptr<fw::RecordSet> SettingsRow();
  // A write of the row that changes nothing: false when the file refuses it (a file that
  // cannot be written). The caller holds the transaction and rolls it back.
  bool TouchSettingsRow();
  // Sets the display mode. True when exactly the one row was changed; the caller holds the
  // transaction.
  bool SetScreenSize(int mode);
  // Counts a run of the arithmetic program in the row, in one statement (two programs sharing
  // the file never lose a run), and reads the count back; empty when either failed. The
  // caller holds the transaction.
  std::optional<int> CountNumbrookRun();

  // ---- The arithmetic races (table Scores)
  // The largest index stored; empty when it cannot be read.
  std::optional<int> LastRaceIndex();
  // The best score ever stored; empty when none is, or it cannot be read.
  std::optional<int> BestScore();
  struct Race {
    int index = 0;
    QString student;
    int score = 0;
    fw::Date date;
    QString activity;  // "Addition" ...
  };
  bool InsertRace(const Race& race);
  // The student's races of an activity since the current scoring scheme, best first; names
  // match whatever the case of their letters. Cells: name, score, date to the minute.
  fw::ListQuery StudentRaces(const QString& activity, const QString& student);
  // Every race of the current scoring scheme by name, activity and score (`student` empty),
  // or the races of one student in any case of the letters by activity and score. Cells:
  // name, score, activity, date to the minute.
  fw::ListQuery RecentRaces();
  fw::ListQuery RecentRacesOf(const QString& student);

  // ---- The word sounds of the spelling programs (table Sounds)
  // The row of the word sound `name`; null when it cannot be read.
  std::unique_ptr<fw::RecordSet> WordSound(const QString& name);

 private:
  fw::Database& db_;
};

// The first and last rows with the score `score` of a list shown from a query of a score
// table (the suite's races or a program's score file): the database finds them.
fw::ListRows RowsWithScore(const fw::ListBox& list, int score);
