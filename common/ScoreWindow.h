#pragma once
// The small score window that ends every spelling lesson and every presidents game: it
// shows the student's score, stores one row in the program's score file (created on first
// use) when the score is above 0, and lists the student's stored rows with this score's row
// selected. Its buttons lead back to the program's menu or name window; Escape and a click
// on its title quit.
//
// One window serves these programs, the quiz program and the arithmetic program's races; what
// differs (titles, score file, grade, mascots, buttons, the module it reads) is a Setup that
// each program installs at start. A program whose score window has a look and ways of its own
// (the quiz program's heading, count and keys; the races' leaderboard and series rules) plugs
// them in through the Setup's own-hooks, keeping what it needs for each window in a state
// object of its own; the delayed insert and the hand-over to the next window stay the window's.
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/Placement.h"
#include "common/ProgramDatabase.h"
#include "common/ScoreFile.h"
#include "framework/ResourceName.h"
#include "framework/fw.h"

namespace scores {

class ScoreWindow;

struct Setup {
  // Look
  QString title;  // window title and the text of LabelQuiz
  QColor titleColor{244, 255, 2};
  bool scoreLine = true;  // LabelScore: "<name> scored <n> points."
  QRect listRect{20, 90, 725, 450};
  fw::PicName mascotPicture;        // backdrop of Bee1 .. BeeN
  std::vector<int> mascotLefts;     // their Left (Top 15, 60 by 45)
  fw::PicName portraitPicture;      // a single canvas `Varnel` instead of the mascots
  QRect portraitRect{290, 0, 90, 75};
  enum class Does { Menu, NewStudent, Quit };
  struct Button {
    QString name;
    QString caption;
    QRect rect;
    Does does;
  };
  std::vector<Button> buttons;
  // After the list is filled: Tada when the last matching row is the list's second row,
  // otherwise Chimes.
  bool listSound = false;
  PlacementParams placement = Placement::Quill;
  int fixedMode = 0;  // 0: the suite's display mode F7Module.ScreenStatus

  // Score file
  QString fileName;   // "SpellingScores.rsd"
  QString fileLabel;  // "SpellingScores": the name in the open helper's messages
  QString gradeLevel;

  // The program's module, read and written by the window.
  QString* studentName = nullptr;
  int* studentScore = nullptr;
  QString* currentModule = nullptr;
  std::optional<fw::Date>* d = nullptr;
  ProgramDatabase* db = nullptr;  // the program's database object

  // Where the buttons lead.
  std::function<void()> showMenu;
  std::function<void()> showNewStudent;

  // A program's own look and ways; each left empty keeps the window described above.
  using Hook = std::function<void(ScoreWindow&)>;
  std::function<fw::WindowDesign()> ownDesign;
  Hook ownControls;  // adds every control in place of the layout above
  Hook ownOpen;      // the whole opening, the file's preparation and the insert's start included
  Hook ownInsert;    // the insert timer's row (StoreThenList)
  Hook ownQuery;     // fills the list
  Hook ownKeyDown;
  Hook ownCloseBox;
  Hook ownClose;   // as the window closes, after its list has stopped waiting for the insert
  Hook ownTimers;  // adds the program's own timers, after the window's
  // The program's state for one window (see ScoreWindow::State), made with the window before
  // its controls and gone with it.
  std::function<std::shared_ptr<void>(ScoreWindow&)> ownState;

  // The delayed insert's and the closing page timer's periods.
  int insertPeriodMs = 100;
  int pagePeriodMs = 1000;
  // The framework's close box (leave as Escape does, else back to the menu) rather than the
  // first button's.
  bool frameworkCloseBox = false;
};

// The installed setup (programs install theirs at start).
Setup& Installed();
void Install(const Setup& setup);

// Layout and texts of the two variants; the caller adds the module and the two hand-overs.
// `program` is the spelling edition's name ("4Quill"), `mascots` the Left of each bee. The
// pictures come from the caller, since each is made only by its own program's manifests.
Setup SpellingLayout(const QString& program, const QString& gradeLevel, const std::vector<int>& mascots,
                     fw::PicName mascotPicture);
Setup PresidentsLayout(fw::PicName portraitPicture);

class ScoreWindow : public fw::WindowOf<ScoreWindow> {
 public:
  ScoreWindow();

  void Event_Open() override;
  void Event_Close() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_CloseBox() override;

  // Makes the score file the current connection (a missing file or a failed connection is
  // told once per window); returns whether it is usable.
  bool OpenScores();
  void ScoreQuery();

  void PushButton1_Action();
  void PushNew_Action();
  void PushQuit_Action();
  bool LabelQuiz_MouseDown();
  void InsertTimer_Action();

  // For a program's own hooks: the score file; storing a row (the list is filled after, while
  // the window is open); leaving for the next window, this one closing a second later.
  ScoreFile& File() { return *file_; }
  void StoreThenList(const QString& what, const ScoreRow& row, int tries = 1);
  void GoTo(const std::function<void()>& next);
  // The state that the setup's ownState made for this window.
  template <class T>
  T& State() const {
    return *static_cast<T*>(state_.get());
  }

  fw::Label* LabelQuiz = nullptr;
  fw::Label* LabelScore = nullptr;
  fw::ListBox* ListBoxScores = nullptr;
  fw::Timer* InsertTimer = nullptr;
  fw::Timer* PageTimer = nullptr;

 private:
  void Leave(const std::function<void()>& next);
  void QuitProgram();
  Setup s_;
  QString name_;
  int score_ = 0;
  QString module_;
  void BuildLayout();
  bool closing_ = false;
  std::unique_ptr<ScoreFile> file_;
  std::shared_ptr<void> state_;
};

}  // namespace scores
