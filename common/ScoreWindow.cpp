/*
 * Shows a lesson's result and stores it in the score file. The constructor builds controls from a
 * Layout, then the timers and the ScoreFile. Opening takes a copy of the finished lesson, readies
 * the file and, for a positive score, starts the insert timer; that leads through Insert and
 * StoreThenList to ScoreQuery, which fills the list once the store has reported back. The menu and
 * new-student buttons go through Leave and GoTo, which show the next window before the page timer
 * is started.
 */
#include "ScoreWindow.h"
#include "common/Colours.h"

#include "common/ScoreDates.h"
#include "common/F7Module.h"
#include "common/Quit.h"

namespace scores {

namespace {

// The callback copies the mode and placement, so the design does not depend on the Layout staying
// alive.
fw::WindowDesign design(const Layout& s) {
  return fw::WindowDesign{.title = s.title,
                          .width = 800,
                          .height = 600,
                          .backColor = kBlack,
                          .place = [mode = s.fixedMode, p = s.placement](fw::Window& w) {
                            // A fixed mode other than 0 wins; with 0 the program's ScreenStatus is
                            // read when the window is placed, not when it is designed.
                            PlaceWindow(&w, mode ? mode : F7Module.ScreenStatus, p);
                          }};
}

}  // namespace

Kind& Installed() {
  static Kind k;
  return k;
}

ScoreWindow* ScoreWindow::Show() { return Installed().show ? Installed().show() : nullptr; }

ScoreWindow* ScoreWindow::Current() { return Installed().current ? Installed().current() : nullptr; }

ScoreWindow::ScoreWindow(const fw::WindowDesign& design, QString fileName, QString fileLabel)
    : Window(design), fileName_(std::move(fileName)), fileLabel_(std::move(fileLabel)) {}

// InsertTimer_Action, StoreThenList and GoTo use what is created here without checking it, so a
// derived constructor must call this before any of them can run.
void ScoreWindow::AddScoreTimers(int insertPeriodMs, int pagePeriodMs) {
  InsertTimer = AddTimer("InsertTimer", insertPeriodMs, [this] { InsertTimer_Action(); });
  file_ = std::make_unique<ScoreFile>(this, fileName_, fileLabel_);
  PageTimer = AddPageTimer("PageTimer", pagePeriodMs);
}

void ScoreWindow::InsertTimer_Action() {
  // Switched off before inserting, so that one arming leads to one insert even if the timer was
  // set to repeat.
  InsertTimer->SetMode(fw::Timer::Off);
  Insert();
}

void ScoreWindow::StoreThenList(const QString& what, const ScoreRow& row, int tries) {
  file_->Store(
      what, row,
      [this] {
        // A store can report back while the window is closing; the list is then left alone.
        if (!closing_) ScoreQuery();
      },
      tries);
}

void ScoreWindow::Event_Close() {
  // Set before OnClose, so that a store finishing during the derived class's own clean-up already
  // sees it.
  closing_ = true;
  OnClose();
}

void ScoreWindow::GoTo(const std::function<void()>& next) {
  // The next window is brought up first and this one's page timer started afterwards, so that the
  // screen is not left without a window between them.
  if (next) next();
  PageTimer->SetMode(fw::Timer::Single);
}

Layout SpellingLayout(const QString& program, const QString& gradeLevel, const std::vector<int>& mascots,
                      fw::PicName mascotPicture) {
  // No portrait is set here, and BuildLayout adds a portrait only when the layout has a picture
  // for it.
  Layout s;
  s.title = program + " Scores";
  s.titleColor = kScoresTitleYellow;
  s.scoreLine = true;
  s.listRect = QRect(20, 90, 725, 450);
  s.mascotPicture = mascotPicture;
  s.mascotLefts = mascots;
  s.buttons = {{"PushButton1", program + " Menu", QRect(28, 550, 435, 32), Layout::Does::Menu},
               {"PushNew", "New Student", QRect(470, 550, 270, 32), Layout::Does::NewStudent}};
  s.listSound = false;
  s.placement = Placement::Quill;
  s.fileName = "SpellingScores.rsd";
  s.fileLabel = "SpellingScores";
  s.gradeLevel = gradeLevel;
  return s;
}

Layout PresidentsLayout(fw::PicName portraitPicture) {
  Layout s;
  s.title = "Varnelby Scores";
  s.titleColor = kGrey;
  s.scoreLine = false;
  s.listRect = QRect(20, 85, 725, 460);
  s.portraitPicture = portraitPicture;
  s.portraitRect = QRect(290, 0, 90, 75);
  s.buttons = {{"PushMenu", "Presidential Menu", QRect(20, 552, 275, 32), Layout::Does::Menu},
               {"PushNew", "New Student", QRect(305, 552, 275, 32), Layout::Does::NewStudent},
               {"PushQuit", "Quit", QRect(590, 552, 155, 32), Layout::Does::Quit}};
  s.listSound = true;
  s.placement = Placement::VarnelbyScore;
  // Makes design() ignore the program's ScreenStatus for this window.
  s.fixedMode = 2;
  s.fileName = "VarnelScores.rsd";
  s.fileLabel = "VarnelScores";
  s.gradeLevel = "Fifth grade";
  return s;
}

// The base class is initialised first, so it reads the title, placement and file names before the
// layout is moved into `layout_`. From the constructor body on, only `layout_` may be used.
LessonScoreWindow::LessonScoreWindow(Layout layout)
    : ScoreWindow(design(layout), layout.fileName, layout.fileLabel), layout_(std::move(layout)) {
  BuildLayout();
  AddScoreTimers();
}

// Collects the control designs in a vector and adds them in one call. The score line, mascots and
// portrait depend on the layout; the title, list and buttons do not.
void LessonScoreWindow::BuildLayout() {
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelQuiz",
                      .at = {20, 20, 300, 36},
                      .text = layout_.title,
                      .font = {"Times", 36, false, false, true},
                      .color = layout_.titleColor,
                      .click = [this] { LabelQuiz_MouseDown(); },
                      .to = &LabelQuiz},
  };
  if (layout_.scoreLine)
    controls.push_back(fw::LabelDesign{.name = "LabelScore",
                                       .at = {20, 60, 300, 24},
                                       .font = {"Times New Roman", 22},
                                       .color = kScoresYellow,
                                       .to = &LabelScore});
  const QRect& lr = layout_.listRect;
  controls.push_back(fw::ListDesign{.name = "ListBoxScores",
                                    .at = {lr.x(), lr.y(), lr.width(), lr.height()},
                                    .columns = 5,
                                    // The long date ("Wednesday, September 30, 2026") needs
                                    // 275 pixels with the cell's padding; the module names
                                    // ("Presidential Names") fit in 170.
                                    .widths = "180, 80, 170, 30, 275",
                                    .font = {"Times New Roman", 20},
                                    .to = &ListBoxScores});
  // One canvas per left edge, numbered from 1: lefts of 400 and 470 give "Bee1" and "Bee2", both
  // at top 15.
  for (size_t i = 0; i < layout_.mascotLefts.size(); ++i)
    controls.push_back(fw::CanvasDesign{.name = QString("Bee%1").arg(i + 1),
                                        .at = {layout_.mascotLefts[i], 15, 60, 45},
                                        .picture = layout_.mascotPicture});
  if (layout_.portraitPicture) {
    const QRect& pr = layout_.portraitRect;
    controls.push_back(fw::CanvasDesign{.name = "Varnel",
                                        .at = {pr.x(), pr.y(), pr.width(), pr.height()},
                                        .picture = layout_.portraitPicture});
  }
  for (const Layout::Button& b : layout_.buttons) {
    std::function<void()> action;
    // The action follows `does`, not the control's name: "PushButton1" in one layout and
    // "PushMenu" in the other both run PushButton1_Action.
    switch (b.does) {
      case Layout::Does::Menu:
        action = [this] { PushButton1_Action(); };
        break;
      case Layout::Does::NewStudent:
        action = [this] { PushNew_Action(); };
        break;
      case Layout::Does::Quit:
        action = [this] { PushQuit_Action(); };
        break;
    }
    controls.push_back(fw::ButtonDesign{.name = b.name,
                                        .at = {b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height()},
                                        .caption = b.caption,
                                        .font = {"Times New Roman", 16, true},
                                        .action = action});
  }
  // The `.to` pointers are filled by this call, so the list can be configured only after it.
  AddControls(controls);
  ListBoxScores->SetScrollBars(fw::ListBox::ScrollBar::Never, fw::ListBox::ScrollBar::Always);
  // The always-shown scroll bar takes its width from the blank column between the module
  // and the date, so that the date shows whole.
  ListBoxScores->SetSpareColumn(3);
}

void LessonScoreWindow::Event_Open() {
  // Insert stores this time, so the row is dated by the window's opening and not by the later
  // insert.
  LessonDate() = fw::Date::Now();

  // The row stores what the lesson left when the window opened, whatever a button does to
  // the module before the delayed insert runs.
  lesson_ = Finished();

  // The label exists only in layouts with a score line.
  if (LabelScore)
    LabelScore->SetText(lesson_.student + " scored " + QString::number(lesson_.score) + " points.");

  // Lets go of whatever database the module was reading, before the score file is prepared and
  // takes over the same slot.
  Db().reset();
  // First use creates the file and its table; a file with no table gets it. The module's
  // connection is then the score file's.
  File().Prepare();
  // The result is not needed here: a fault has been told by then, and ScoreQuery connects again
  // before it reads.
  File().Connect(Db().Slot());

  if (lesson_.score > 0) InsertTimer->SetMode(fw::Timer::Single);
}

bool LessonScoreWindow::OpenScores() { return File().Connect(Db().Slot()); }

void LessonScoreWindow::Insert() {
  // A score of 0 or less is never stored.
  if (lesson_.score <= 0) {
    ScoreQuery();
    return;
  }
  // If no lesson date is set by now, the current time is stored in its place.
  const std::optional<fw::Date>& d = LessonDate();
  const QString date = d ? d->SQLDateTime() : fw::Date::Now().SQLDateTime();
  StoreThenList(pending::ScoreOf(lesson_.student, lesson_.score), {.student = lesson_.student,
                                                                   .score = lesson_.score,
                                                                   .date = date,
                                                                   .gradeLevel = layout_.gradeLevel,
                                                                   .module = lesson_.module});
}

void LessonScoreWindow::ScoreQuery() {
  // Connects anew on each run, because the previous run ended by closing the connection.
  OpenScores();
  auto& db = Db();
  std::vector<QStringList> rows;
  if (db && db->IsConnected()) rows = ScoreFile::RowsOf(*db, lesson_.student);
  // Cleared even when nothing could be read, so old rows do not linger. The rows arrive as name,
  // score, date, grade and module, hence row[4] for the module and row[2] for the date; the grade
  // is not shown.
  ListBoxScores->DeleteAllRows();
  // Name, score, module, a spacer and the long date.
  for (const QStringList& row : rows)
    ListBoxScores->AddRow({row[0], row[1], row[4], QString(), common::LongDate(row[2])});
  // Closed as soon as the rows are copied, so the window does not keep the file open while it is
  // on show.
  if (db) db->Close();

  // The first row of this score is selected; the list scrolls so the last one shows.
  const QString mine = QString::number(lesson_.score);
  // With matches in rows 3 and 20, row 3 is selected and the list scrolls to 13. A last match in
  // row 14 or above causes no scrolling. Without a match nothing is selected and `last` stays 0.
  int first = -1, last = 0;
  for (int r = 0; r < ListBoxScores->ListCount(); ++r) {
    // Compares the score's text alone, so earlier races with the same score match too.
    if (ListBoxScores->Cell(r, 1) != mine) continue;
    if (first < 0) first = r;
    last = r;
  }
  if (first >= 0) ListBoxScores->SetListIndex(first);
  if (last > 14) ListBoxScores->SetScrollPosition(last - 7);
  ListBoxScores->Refresh();

  if (layout_.listSound) fw::Sound::Play(last == 1 ? SND("Tada") : SND("Chimes"));
}

// The common way out to another window. ClearScore runs before that window is shown; an insert
// still waiting is not cancelled and takes its row from `lesson_`.
void LessonScoreWindow::Leave(void (LessonScoreWindow::*next)()) {
  fw::Sound::Play(SND("Click"));
  ClearScore();
  // GoTo calls the lambda at once, so capturing `this` does not outlast the window.
  GoTo([this, next] { (this->*next)(); });
}

void LessonScoreWindow::PushButton1_Action() { Leave(&LessonScoreWindow::ShowMenu); }

// The close box acts as the menu button, so it leads back to the menu instead of ending the
// program.
bool LessonScoreWindow::Event_CloseBox() {
  PushButton1_Action();
  return true;
}
void LessonScoreWindow::PushNew_Action() { Leave(&LessonScoreWindow::ShowNewStudent); }

void LessonScoreWindow::QuitProgram() {
  // Quitting before the delayed insert stores nothing.
  InsertTimer->SetMode(fw::Timer::Off);
  ClickThenQuit();
}

void LessonScoreWindow::PushQuit_Action() { QuitProgram(); }

// A click on the title label quits the program, just as the quit button does.
bool LessonScoreWindow::LabelQuiz_MouseDown() {
  QuitProgram();
  return false;
}

bool LessonScoreWindow::Event_KeyDown(const fw::Key&) {
  // Asks for the keyboard's present state and not for the key that was passed, so another key
  // pressed while Escape is held down quits as well.
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) QuitProgram();
  return false;
}

}  // namespace scores
