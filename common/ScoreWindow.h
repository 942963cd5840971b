#pragma once
// The score window that ends a lesson, a game, a quiz or a race: it shows the student's score,
// stores it as one row (after a short delay, so that the window shows first) and lists the
// student's stored rows with this score's row selected.
//
// ScoreWindow is what every program's score window shares: the delayed insert, the score
// file, storing a row and then listing, and the hand-over to the next window with the window
// closing on its page timer. Each program's window is a class of its own deriving it; the
// program installs its class at start, and the other windows show it as ScoreWindow::Show().
// LessonScoreWindow is the small window that ends every spelling lesson and every presidents
// game; the quiz program's and the arithmetic program's races are windows of their own
// (quiz/SumquestProgram.cpp, numbrook/arithmetic/RaceScores.cpp).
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

class ScoreWindow : public fw::Window {
 public:
  // The installed program's score window, made visible (created and opened if there is none),
  // and the open one (nullptr when there is none). Nothing installed shows nothing.
  static ScoreWindow* Show();
  static ScoreWindow* Current();

  // The window stops listing (a store still waiting for another program's lock is the
  // program's now: it goes on being tried after the window has gone), then OnClose runs.
  void Event_Close() final;

  void InsertTimer_Action();
  // Fills the list (after the insert's row is stored).
  virtual void ScoreQuery() = 0;

  // The score file; storing a row (the list is filled after, while the window is open);
  // leaving for the next window, this one closing a second later.
  ScoreFile& File() { return *file_; }
  void StoreThenList(const QString& what, const ScoreRow& row, int tries = 1);
  void GoTo(const std::function<void()>& next);

  fw::Label* LabelQuiz = nullptr;
  fw::Label* LabelScore = nullptr;
  fw::ListBox* ListBoxScores = nullptr;
  fw::Timer* InsertTimer = nullptr;
  fw::Timer* PageTimer = nullptr;

 protected:
  ScoreWindow(const fw::WindowDesign& design, QString fileName, QString fileLabel);
  // Adds the insert timer, the score file and the page timer at these periods; each window
  // calls it after adding its controls, before any timers of its own.
  void AddScoreTimers(int insertPeriodMs = 100, int pagePeriodMs = 1000);
  // The insert timer's row (after the timer has stopped): usually StoreThenList.
  virtual void Insert() = 0;
  // As the window closes, after its list has stopped waiting for the insert.
  virtual void OnClose() {}
  // Whether the window has begun closing.
  bool Closed() const { return closing_; }

 private:
  QString fileName_;
  QString fileLabel_;
  bool closing_ = false;
  std::unique_ptr<ScoreFile> file_;
};

// Which class is the program's score window (programs install theirs at start).
struct Kind {
  ScoreWindow* (*show)() = nullptr;
  ScoreWindow* (*current)() = nullptr;
};
Kind& Installed();
template <class W>
void Install() {
  Installed() =
      Kind{[]() -> ScoreWindow* { return W::Show(); }, []() -> ScoreWindow* { return W::Current(); }};
}

// The look of the lesson score window.
struct Layout {
  QString title;  // window title and the text of LabelQuiz
  QColor titleColor{244, 255, 2};
  bool scoreLine = true;  // LabelScore: "<name> scored <n> points."
  QRect listRect{20, 90, 725, 450};
  fw::PicName mascotPicture;     // backdrop of Bee1 .. BeeN
  std::vector<int> mascotLefts;  // their Left (Top 15, 60 by 45)
  fw::PicName portraitPicture;   // a single canvas `Varnel` instead of the mascots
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
};

// The two lesson layouts. `program` is the spelling edition's name ("4Quill"), `mascots` the
// Left of each bee. The pictures come from the caller, since each is made only by its own
// program's manifests.
Layout SpellingLayout(const QString& program, const QString& gradeLevel, const std::vector<int>& mascots,
                      fw::PicName mascotPicture);
Layout PresidentsLayout(fw::PicName portraitPicture);

// The window that ends every spelling lesson and every presidents game: it stores one row in
// the program's score file (created on first use) when the score is above 0. Its buttons lead
// back to the program's menu or name window; Escape and a click on its title quit, its close
// box leads to the menu. The program's class gives its layout and its module.
class LessonScoreWindow : public ScoreWindow {
 public:
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_CloseBox() override;
  void ScoreQuery() override;

  // Makes the score file the current connection (a missing file or a failed connection is
  // told once per window); returns whether it is usable.
  bool OpenScores();

  void PushButton1_Action();
  void PushNew_Action();
  void PushQuit_Action();
  bool LabelQuiz_MouseDown();

 protected:
  explicit LessonScoreWindow(Layout layout);

  // The lesson just ended, as the program's module holds it.
  struct Lesson {
    QString student;
    int score = 0;
    QString module;
  };
  virtual Lesson Finished() const = 0;
  // The module's score, cleared as the window leaves for the next one.
  virtual void ClearScore() = 0;
  // The module's date of the last score window, set as the window opens.
  virtual std::optional<fw::Date>& LessonDate() = 0;
  // The program's database object.
  virtual ProgramDatabase& Db() = 0;
  // Where the buttons lead.
  virtual void ShowMenu() = 0;
  virtual void ShowNewStudent() = 0;

  void Insert() override;

 private:
  void BuildLayout();
  void Leave(void (LessonScoreWindow::*next)());
  void QuitProgram();
  Layout layout_;
  Lesson lesson_;
};

}  // namespace scores
