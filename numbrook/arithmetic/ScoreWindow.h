#pragma once
// The end-of-race window of the arithmetic program. It counts the program's runs, ranks the
// race into the eight-place leaderboard (with a badge for a high score), stores the race as a
// row of table Scores, lists the student's own scores of the activity, applies the rules of
// a series of races (from the tenth race on a race that does not beat the series best locks
// "Play Again" until J), and leads to the next race, a new student, the menu or the launcher.
//
// The window takes a snapshot of the race when it opens (student, score, date) and when its
// start step first reads the activity (the race windows set it just after showing this
// window); storing, ranking and listing all use the snapshot, so a button pressed before the
// delayed store neither stores 0 nor loses the score. A store still pending when the window
// closes is started at the close. While another program holds the suite database locked, the
// program tries the store and the run count again from its own timer (each store try
// announced by NoSound), so the window stays alive, leaving it does not wait, and the row is
// stored and the run counted once the lock clears, whether the window is still open or not.
#include <QString>
#include <memory>

#include "common/LockRetry.h"
#include "framework/fw.h"

class ScoreWindow : public fw::WindowOf<ScoreWindow> {
 public:
  ScoreWindow();

  // The race as the window took it.
  struct Race {
    QString student;
    int score = 0;
    int page = 0;  // 0 until the start step has read MathModule.MathPage
    fw::Date date;
  };

  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const fw::Key& key) override;

  bool TextNumbrookScores_MouseDown();
  void PushMenu_Action();
  void PushQuit_Action();
  void LabelCount_MouseUp();
  void InsertTimer_Action();
  void PushNew_Action();
  void PushAgain_Action();
  bool TextTopScores_MouseDown();
  // The 17 labels of the board and the badge caption share this handler.
  bool BoardLabel_MouseDown();
  void StartTimer_Action();
  void MaxTimer_Action();

  // Methods
  void StudentQuery();
  void RedMathNames();
  void ShowScores();
  // Ranks the race's score into places 1 to 8 (the same for every activity).
  void RankStudent();
  // Shift(k) is the shift of place k (1 to 7): places k to 7 move down one, the entry of
  // place 8 drops off, the student takes place k in yellow.
  void Shift(int place);
  void RankStudentA();
  void RankStudentM();
  void RankStudentF();
  void RankMoneyStudent();
  void RankTimeStudent();

  fw::Label* TextNumbrookScores;
  fw::PushButton* PushMenu;
  fw::PushButton* PushQuit;
  fw::ListBox* ListBoxScores;
  fw::Label* TextModule;
  fw::Label* LabelCount;
  fw::Timer* InsertTimer;
  fw::PushButton* PushNew;
  fw::PushButton* PushAgain;
  fw::Label* TextV;
  fw::Label* TextSName;
  fw::Label* TextName[9] = {};   // places 1 to 8
  fw::Label* TextScore[9] = {};  // places 1 to 8
  fw::Label* TextTopScores;
  fw::Canvas* CanvasE;
  fw::Label* TextEScore;
  fw::Timer* StartTimer;
  fw::Timer* PageTimer;
  fw::Label* TextSubModule;
  fw::Timer* MaxTimer;
  fw::Label* LabelRT;
  fw::Label* TextImprovment;

  int Toggle1 = 0;

 private:
  bool OpenDb();
  void CountRun();
  void Store();
  int Page() const;
  void Leave();
  // Keyboard to "Play Again" (the window's own when the series is locked).
  void FocusPlayAgain();
  void ShowBadge(fw::ResName picture, const QString& caption);

  Race race_;
  bool stored_ = false;
  bool dbFailed_ = false;
  // Why the last try of the store failed, for the message that the score was not saved.
  bool closing_ = false;
  std::unique_ptr<LockRetry> storeRetry_;
  std::unique_ptr<LockRetry> countRetry_;  // made when the run is counted
  // Tries of the store that fail for another reason than a lock: the first and ten retries.
  static constexpr int kStoreAttempts = 11;
};

// The stored activity name of an activity code ("Addition" for 1 ...); empty for a code
// with no activity.
QString ActivityName(int mathPage);
// The ending of the max-out line for a series best ("points." to "points!!!!!!!").
QString MaxOutEnding(int maxScore);
// The money badge of a money score; empty below 100.
fw::ResName MoneyBadge(int score);
