#pragma once
// The arithmetic program's state that passes from window to window. Windows read and write
// it directly; nothing here is saved, so it all ends with the program.
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "common/ProgramDatabase.h"
#include "framework/Database.h"
#include "framework/System.h"

struct MathModuleState {
  // Student and running score
  QString StudentName;
  int StudentScore = 0;

  // Series of races
  int RaceCount = 0;
  int MaxScore = 0;
  int MaxOut = 0;
  int PreviousScore = 0;
  int Improvement = 0;

  // Levels
  int ALevel = 1;
  int SLevel = 1;
  int MLevel = 1;
  int DLevel = 1;
  int MoneyLevel = 1;
  int TimeLevel = 1;
  int FALevel = 1;

  // Current problem and race clock
  int LowNumber = 0;
  int HighNumber = 0;
  int N1 = 1;
  int N2 = 0;
  int N3 = 0;
  int D1 = 0, D2 = 0, D3 = 0;
  int Answer = 0;
  int DAnswer = 0;
  int KBoard = 0;
  int TimeRemaining = 60;
  int OldN1 = 0;
  QString N1Cents;
  QString OClock;

  // Leaderboard: places 1 to 8; indexes 0 and 9 are never used.
  std::array<QString, 10> MathNames{};
  std::array<int, 10> MathScores{};

  // Activity code: 1 addition, 2 subtraction, 3 multiplication, 4 division,
  // 6 fraction addition, 13 money, 20 telling time.
  int MathPage = 1;
  QString CurrentModule;

  // Database connection and score-table bookkeeping
  ProgramDatabase db;  // the program's one database object
  std::unique_ptr<fw::RecordSet> rs;
  int NextIDX = 0;
  std::optional<fw::Date> d;

  // Tick counters of the timed scripts that several windows run in turn on one count (the
  // intro and each race's countdown; both menus' openings). A script only its own window runs
  // counts in that window.
  int IntroQ = 0;
  int MenuQ = 0;

  // Closes the current connection, if any.
  void CloseDb() { db.Close(); }

  // Level rules: each runs once when its race window opens, on the score of the race just
  // run (StudentScore), and moves that activity's level by its table. A level outside the
  // table is left as it is (telling time treats every level but 1 as level 2).
  void GetALevel();
  void GetSLevel();
  void GetDLevel();  // the only rule that can lower a level
  void GetMoneyLevel();
  void GetTimeLevel();
  void GetFALevel();

  // Operand ranges of the drills: set LowNumber and HighNumber (both inclusive) from the
  // drill's level. Addition and subtraction fall back to their last rows; multiplication
  // and division leave the range of the previous call for a level off their tables.
  void GetHighLowA();
  void GetHighLowS();
  void GetHighLowM();
  void GetHighLowD();

  // Spoken level announcements: start the recorded number of the level (1 to 20) and
  // return at once; any other level is silent.
  void SayALevel() const;
  void SaySLevel() const;
  void SayMLevel() const;
  void SayDLevel() const;
  void SayMoneyLevel() const;
  void SayTimeLevel() const;
  void SayFALevel() const;
};

// The recorded number for a level from 1 to 20 ("One" ... "twenty"); empty for any other.
QString LevelNumberSound(int level);

inline MathModuleState MathModule;
