#pragma once
// What tells the grade editions of the spelling program apart. Every spelling window reads
// its texts, mascot places and periods from the edition in force, so a new grade edition is
// one more table (see Editions.cpp), not a copy of the windows.
#include <QString>
#include <QStringList>
#include <vector>

struct QuillEdition {
  QString program;        // "4Quill": window titles and captions start with it
  QString gradeWord;      // "Fourth": the grade line "Fourth Grade Spelling and  Vocabulary"
  QString gradeLevel;     // "Fourth grade": stored with every score
  QString version;        // the week menu's version label
  QString printTitle;     // title of the print window (as the edition has always shown it)
  int wordsPerWeek = 20;  // 20, or 16 in the second- and third-grade editions
  bool printMenuBar = true;  // the File, Edit and "Print List" bar; false: File and Edit
  // The thirty week lists, each in its stored order (the order the activities ask in).
  std::vector<QStringList> weeks;

  // Mascot pictures (backdrop Bee60, Top 15, 60 by 45): their Left in each window.
  std::vector<int> nameBees;
  std::vector<int> menuBees;
  std::vector<int> scoreBees;
  std::vector<int> printBees;

  int startEndTimerMs = 500;  // the start window's end timer
  int nameEndTimerMs = 500;   // the name window closes this long after a name is entered
  // A week button's click writes "Week N" into CurrentModule for weeks 1 to this number.
  int clickSetsModuleUpTo = 7;

  QString GradeLine() const { return gradeWord + " Grade Spelling and  Vocabulary"; }
  QString SpellingTitle() const { return program + " Spelling"; }
};

namespace Editions {
// The fourth-grade edition, 4Quill.
const QuillEdition& Fourth();
}  // namespace Editions
