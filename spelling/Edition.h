#pragma once
// What tells the grade editions of the spelling program apart. Every spelling window reads
// its texts, mascot places and periods from the edition in force, so a new grade edition is
// one more table (see Editions.cpp) and one more weeks file under data/quill, not a copy of
// the windows.
#include <QString>
#include <QStringList>
#include <vector>

struct QuillEdition {
  QString program;           // "4Quill": window titles and captions start with it
  QString gradeWord;         // "Fourth": the grade line "Fourth Grade Spelling and  Vocabulary"
  QString gradeLevel;        // "Fourth grade": stored with every score
  QString version;           // the week menu's version label
  QString printTitle;        // title of the print window: its own text, not the program's name
  int wordsPerWeek = 20;     // 20, or 16 in the second- and third-grade editions
  bool printMenuBar = true;  // the File, Edit and "Print List" bar; false: File and Edit
  // The thirty week lists, each in its stored order (the order the activities ask in), and
  // the words per week; both come from data/quill (see Editions.cpp).
  std::vector<QStringList> weeks;

  // Mascot pictures (backdrop Bee60, Top 15, 60 by 45): their Left in each window.
  std::vector<int> nameBees;
  std::vector<int> menuBees;
  std::vector<int> scoreBees;
  std::vector<int> printBees;

  // The quiz, drill and score window's mascots, and the scrambler's own row.
  std::vector<int> vocabBees{300, 375, 450, 525};
  std::vector<int> spellingBees{300, 375, 450, 530};
  std::vector<int> scrambleBees{300, 375, 450, 525};
  std::vector<int> listBees;  // the sixteen-word editions' list window

  // The week menu's word labels: the first one's Top, the step down to the next, their
  // height and pixel size; and whether the version label is bold.
  int menuWordTop = 100;
  int menuWordStep = 22;
  int menuWordHeight = 22;
  int menuWordPx = 19;
  bool menuVersionBold = false;

  // The vocabulary quiz: whether it checks the suite database as it opens (a missing one is
  // reported before the quiz starts), whether every key clicks, and how a sixteen-word quiz
  // rings its right answers: true chimes after the score line and ends on Tada2 with the
  // bonus (on the score line too) or Chimes; false chimes first and ends on Ding.
  bool vocabChecksDatabase = true;
  bool vocabKeysClick = true;
  bool vocabTadaEnding = false;
  // The tick of the quiz's bee flight that rings the bell (its last bee's vanishing); 0: the
  // flight's last move.
  int vocabDingTick = 0;

  int startEndTimerMs = 500;  // the start window's end timer
  int nameEndTimerMs = 500;   // the name window closes this long after a name is entered
  // A week button's click writes "Week N" into CurrentModule for weeks 1 to this number.
  int clickSetsModuleUpTo = 7;

  // Periods that differ between the editions.
  int scrambleStartMs = 50;  // one tick of the scrambler's opening script
  int scrambleEndMs = 1000;  // the scrambler closes this long after it hands over
  int stingMs = 50;          // one step of the scrambler's sting
  int spellingEndMs = 3000;  // the drill closes this long after it hands over
  int vocabEndMs = 2000;     // the quiz closes (sixteen-word: hands over) after this
  // Sixteen-word editions: how long the last word of the quiz (and its bonus notice) stays in
  // view before the scrambler opens.
  int vocabNoticeMs = 2000;

  // The quiz's activity name stored with the score: empty keeps the week loader's
  // "Week N"; "5Quill" stores "5Quill" + N.
  QString activityPrefix;
  // The control panel's two run-count labels under the Numbrook one (Top 190, Top 220).
  QString f7Label190 = "Label3Quill";
  QString f7Label220 = "Label4Quill";
  bool f7SetsDate = false;  // the panel shows the current date (it sets d when it opens)

  // Sound keys and built-in definitions of possessives and contractions (the word, the key
  // its recording is stored under, the built-in definition or nullptr, and the shorter
  // text of the printed and on-screen lists or nullptr).
  struct KeyRow {
    const char* word;
    const char* key;
    const char* definition;
    const char* converted;
  };
  std::vector<KeyRow> keyTable;

  bool Sixteen() const { return wordsPerWeek == 16; }
  int Digit() const { return program.left(1).toInt(); }

  QString GradeLine() const { return gradeWord + " Grade Spelling and  Vocabulary"; }
  QString SpellingTitle() const { return program + " Spelling"; }
};

namespace Editions {
// The fourth-grade edition, 4Quill.
const QuillEdition& Fourth();
// The fifth grade, 5Quill: the fourth grade's lists but week 1, five mascots.
const QuillEdition& Fifth();
// The sixteen-word editions: 2Quill and 3Quill.
const QuillEdition& Second();
const QuillEdition& Third();
}  // namespace Editions
