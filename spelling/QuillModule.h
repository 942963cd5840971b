#pragma once
// The spelling programs' state that passes from window to window: the student and the
// running score, the selected week and its words, the word being asked, the word to say,
// the one database connection, and small counters the activities keep between events.
// Windows read and write it directly; nothing here is saved.
#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "common/ProgramDatabase.h"
#include "framework/Database.h"
#include "framework/System.h"
#include "spelling/Edition.h"

struct QuillModuleState {
  // The grade edition in force (word lists, titles, periods); set by QuillModuleInit.
  const QuillEdition* Edition = nullptr;

  // Student and score of the run
  QString StudentName;
  int StudentScore = 0;
  std::optional<fw::Date> d;  // when the last score window opened

  // The selected week and its list. Word[1] .. Word[20]; index 0 is never used.
  int WeekNumber = 0;
  QString CurrentModule;
  std::array<QString, 21> Word{};

  // The word being asked in an activity. L[1] .. L[12]; index 0 is never used.
  int WordNumber = 0;
  QString CurrentWord;
  QString CurrentDef;
  int WordLength = 0;
  int CurrentL = 0;
  std::array<QString, 13> L{};
  static constexpr int kMaxLetters = 12;
  // Puts the WordLength letters of CurrentWord into L[1] .. and empties the slots after them,
  // so nothing of an earlier word is left to show or say. Every word of 1 to kMaxLetters
  // letters is split, the shortest as well as the longest; returns false (and writes
  // nothing) for any other length.
  bool SplitLetters();

  // Sound and database
  QString SndName;
  ProgramDatabase db;  // the program's one database object
  std::unique_ptr<fw::RecordSet> rs;
  QByteArray sounddata;

  // Working state of single activities
  QString KeyNum;
  int BeeStatus = 0;
  int DoOver = 0;
  int sp = 0;
  int sh = 0;
  QString TC;
  QString TW1, TW2, TW3;
  QString TWord;
  int scram = 1;
  int OneKey = 0;
  // The sixteen-word editions' week menu shows it as its version ("2.50", "v 3.50").
  QString QuillVersion;

  // Loads week `week` (1 to 30) of the edition: WeekNumber, CurrentModule ("Week N") and
  // the words. One function of the week number serves as the thirty week loaders; any
  // other number loads nothing.
  void LoadWeek(int week);
  // Loads the week WeekNumber names, wrapping 0 to 30 and 31 to 1; other numbers load
  // nothing. Stepping WeekNumber is the caller's work.
  void LoadNewList();
  // One step of the week by `by` (+1 or -1) and its list loaded: past week 30 comes week 1,
  // before week 1 week 30, and from no week selected (0) either end.
  void StepWeek(int by);

  // Says SndName: looks its sound key up in table Sounds of the current connection (used
  // as found, never opened or closed here) and plays the recording from memory, or Click
  // when there is no connection or no row. The result becomes rs.
  void PlaySound();
  // CurrentDef for SndName: the built-in definition of a possessive or contraction, else
  // field Sdef of the current row of rs; empty when rs holds no row.
  void GetCurrentDef();
  // The list form of CurrentDef (the on-screen and printed lists of the sixteen-word
  // editions): a contraction spelled out ("did not"); any other word keeps CurrentDef.
  void GetConvertedDefs();
  // The caller's lookup of SndName's own row of table Sounds into rs (definitions before
  // saying, the printed list). The word goes in as a bound parameter.
  void SelectSndName();

  void CloseDb() { db.Close(); }
};

inline QuillModuleState QuillModule;

// The sound key of a word, letter or mark: the apostrophe-free key or homophone of the
// possessives and contractions, "apostrophy" and "period" for the marks, otherwise the
// text itself. Compared without regard to case.
QString QuillSoundKey(const QString& sndName);
// The built-in definition of a possessive or contraction; nullopt for any other text.
std::optional<QString> QuillBuiltInDefinition(const QString& sndName);
// The shorter list text of a possessive or contraction of the edition's own table.
std::optional<QString> QuillConvertedDefinition(const QString& sndName);
// Every text the key table knows (for the content checks).
QStringList QuillKeyTableNames();

// Selects the edition and points the shared database helpers at this module.
void QuillModuleInit(const QuillEdition& edition);
