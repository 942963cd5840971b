#pragma once
// What the presidents windows share: the student, the running score, the game's round and
// the program's one database handle. Every window reads and writes these directly.
#include <QString>
#include <memory>
#include <optional>

#include "common/ProgramDatabase.h"
#include "framework/Database.h"
#include "framework/System.h"

struct VarnelModuleState {
  int PNumber = 0;                   // the round of a game: president 1 to 44; 45 when all are played
  QString PName;                     // the right name of the names game's current round
  QString StudentName;               // exactly as typed in the name window
  int StudentScore = 0;              // may go below 0
  QString CurrentModule;             // "Presidential Match" or "Presidential Names"
  QString GVersion = "\"9.05 f4\"";  // shown by the version labels, quotes included
  // The suite database from start until the score window puts its score file here.
  ProgramDatabase db;
  std::optional<fw::Date> d;
  std::optional<fw::Date> ScoreDate;
};

inline VarnelModuleState VarnelModule;
