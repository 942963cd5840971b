#include "ScoreWindow.h"
#include "common/Colours.h"

#include "common/ScoreDates.h"
#include "common/F7Module.h"
#include "common/Quit.h"

namespace scores {

namespace {

fw::WindowDesign design(const Setup& s) {
  if (s.ownDesign) return s.ownDesign();
  return fw::WindowDesign{.title = s.title,
                          .width = 800,
                          .height = 600,
                          .backColor = kBlack,
                          .place = [mode = s.fixedMode, p = s.placement](fw::Window& w) {
                            PlaceWindow(&w, mode ? mode : F7Module.ScreenStatus, p);
                          }};
}

}  // namespace

Setup& Installed() {
  static Setup s;
  return s;
}

void Install(const Setup& setup) { Installed() = setup; }

Setup SpellingLayout(const QString& program, const QString& gradeLevel, const std::vector<int>& mascots,
                     fw::PicName mascotPicture) {
  Setup s;
  s.title = program + " Scores";
  s.titleColor = kScoresTitleYellow;
  s.scoreLine = true;
  s.listRect = QRect(20, 90, 725, 450);
  s.mascotPicture = mascotPicture;
  s.mascotLefts = mascots;
  s.buttons = {{"PushButton1", program + " Menu", QRect(28, 550, 435, 32), Setup::Does::Menu},
               {"PushNew", "New Student", QRect(470, 550, 270, 32), Setup::Does::NewStudent}};
  s.listSound = false;
  s.placement = Placement::Quill;
  s.fileName = "SpellingScores.rsd";
  s.fileLabel = "SpellingScores";
  s.gradeLevel = gradeLevel;
  return s;
}

Setup PresidentsLayout(fw::PicName portraitPicture) {
  Setup s;
  s.title = "Varnelby Scores";
  s.titleColor = kGrey;
  s.scoreLine = false;
  s.listRect = QRect(20, 85, 725, 460);
  s.portraitPicture = portraitPicture;
  s.portraitRect = QRect(290, 0, 90, 75);
  s.buttons = {
      {"PushMenu", "Presidential Menu", QRect(20, 552, 275, 32), Setup::Does::Menu},
      {"PushNew", "New Student", QRect(305, 552, 275, 32), Setup::Does::NewStudent},
      {"PushQuit", "Quit", QRect(590, 552, 155, 32), Setup::Does::Quit}};
  s.listSound = true;
  s.placement = Placement::VarnelbyScore;
  s.fixedMode = 2;
  s.fileName = "VarnelScores.rsd";
  s.fileLabel = "VarnelScores";
  s.gradeLevel = "Fifth grade";
  return s;
}

ScoreWindow::ScoreWindow() : WindowOf(design(Installed())), s_(Installed()) {
  if (s_.ownState) state_ = s_.ownState(*this);
  if (s_.ownControls)
    s_.ownControls(*this);
  else
    BuildLayout();
  InsertTimer = AddTimer("InsertTimer", s_.insertPeriodMs, [this] { InsertTimer_Action(); });
  file_ = std::make_unique<ScoreFile>(this, s_.fileName, s_.fileLabel);
  PageTimer = AddPageTimer("PageTimer", s_.pagePeriodMs);
  if (s_.ownTimers) s_.ownTimers(*this);
}

void ScoreWindow::BuildLayout() {
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelQuiz", .at = {20, 20, 300, 36}, .text = s_.title,
                      .font = {"Times", 36, false, false, true}, .color = s_.titleColor,
                      .click = [this] { LabelQuiz_MouseDown(); }, .to = &LabelQuiz},
  };
  if (s_.scoreLine)
    controls.push_back(fw::LabelDesign{.name = "LabelScore", .at = {20, 60, 300, 24},
                                       .font = {"Times New Roman", 22},
                                       .color = kScoresYellow, .to = &LabelScore});
  const QRect& lr = s_.listRect;
  controls.push_back(fw::ListDesign{.name = "ListBoxScores",
                                    .at = {lr.x(), lr.y(), lr.width(), lr.height()},
                                    .columns = 5,
                                    // The long date ("Wednesday, September 30, 2026") needs
                                    // 275 pixels with the cell's padding; the module names
                                    // ("Presidential Names") fit in 170.
                                    .widths = "180, 80, 170, 30, 275",
                                    .font = {"Times New Roman", 20},
                                    .to = &ListBoxScores});
  for (size_t i = 0; i < s_.mascotLefts.size(); ++i)
    controls.push_back(fw::CanvasDesign{.name = QString("Bee%1").arg(i + 1),
                                        .at = {s_.mascotLefts[i], 15, 60, 45},
                                        .picture = s_.mascotPicture});
  if (s_.portraitPicture) {
    const QRect& pr = s_.portraitRect;
    controls.push_back(fw::CanvasDesign{.name = "Varnel",
                                        .at = {pr.x(), pr.y(), pr.width(), pr.height()},
                                        .picture = s_.portraitPicture});
  }
  for (const Setup::Button& b : s_.buttons) {
    std::function<void()> action;
    switch (b.does) {
      case Setup::Does::Menu:
        action = [this] { PushButton1_Action(); };
        break;
      case Setup::Does::NewStudent:
        action = [this] { PushNew_Action(); };
        break;
      case Setup::Does::Quit:
        action = [this] { PushQuit_Action(); };
        break;
    }
    controls.push_back(fw::ButtonDesign{
        .name = b.name,
        .at = {b.rect.x(), b.rect.y(), b.rect.width(), b.rect.height()},
        .caption = b.caption,
        .font = {"Times New Roman", 16, true},
        .action = action});
  }
  AddControls(controls);
  ListBoxScores->SetScrollBars(fw::ListBox::ScrollBar::Never, fw::ListBox::ScrollBar::Always);
  // The always-shown scroll bar takes its width from the blank column between the module
  // and the date, so that the date shows whole.
  ListBoxScores->SetSpareColumn(3);
}

void ScoreWindow::Event_Open() {
  if (s_.ownOpen) {
    s_.ownOpen(*this);
    return;
  }
  if (s_.d) *s_.d = fw::Date::Now();

  // The row stores what the lesson left when the window opened, whatever a button does to
  // the module before the delayed insert runs.
  name_ = s_.studentName ? *s_.studentName : QString();
  score_ = s_.studentScore ? *s_.studentScore : 0;
  module_ = s_.currentModule ? *s_.currentModule : QString();

  if (LabelScore)
    LabelScore->SetText(name_ + " scored " + QString::number(score_) + " points.");

  if (!s_.db) return;
  s_.db->reset();
  // First use creates the file and its table; a file with no table gets it. The module's
  // connection is then the score file's.
  file_->Prepare();
  file_->Connect(s_.db->Slot());

  if (score_ > 0) InsertTimer->SetMode(fw::Timer::Single);
}

bool ScoreWindow::OpenScores() {
  if (!s_.db) return false;
  return file_->Connect(s_.db->Slot());
}

void ScoreWindow::InsertTimer_Action() {
  InsertTimer->SetMode(fw::Timer::Off);
  if (s_.ownInsert) {
    s_.ownInsert(*this);
    return;
  }
  // A score of 0 or less is never stored.
  if (score_ <= 0 || !s_.db) {
    ScoreQuery();
    return;
  }
  const QString date =
      s_.d && s_.d->has_value() ? (*s_.d)->SQLDateTime() : fw::Date::Now().SQLDateTime();
  StoreThenList(pending::ScoreOf(name_, score_),
                {.student = name_, .score = score_, .date = date, .gradeLevel = s_.gradeLevel,
                 .module = module_});
}

void ScoreWindow::StoreThenList(const QString& what, const ScoreRow& row, int tries) {
  file_->Store(what, row,
               [this] {
                 if (!closing_) ScoreQuery();
               },
               tries);
}

void ScoreWindow::Event_Close() {
  // A score still waiting for another program's lock is the program's now: it goes on being
  // tried after the window has gone.
  closing_ = true;
  if (s_.ownClose) s_.ownClose(*this);
}

void ScoreWindow::ScoreQuery() {
  if (s_.ownQuery) {
    s_.ownQuery(*this);
    return;
  }
  if (!s_.db) return;
  OpenScores();
  auto& db = *s_.db;
  std::vector<QStringList> rows;
  if (db && db->IsConnected()) rows = ScoreFile::RowsOf(*db, name_);
  ListBoxScores->DeleteAllRows();
  // Name, score, module, a spacer and the long date.
  for (const QStringList& row : rows)
    ListBoxScores->AddRow({row[0], row[1], row[4], QString(), common::LongDate(row[2])});
  if (db) db->Close();

  // The first row of this score is selected; the list scrolls so the last one shows.
  const QString mine = QString::number(score_);
  int first = -1, last = 0;
  for (int r = 0; r < ListBoxScores->ListCount(); ++r) {
    if (ListBoxScores->Cell(r, 1) != mine) continue;
    if (first < 0) first = r;
    last = r;
  }
  if (first >= 0) ListBoxScores->SetListIndex(first);
  if (last > 14) ListBoxScores->SetScrollPosition(last - 7);
  ListBoxScores->Refresh();

  if (s_.listSound) fw::Sound::Play(last == 1 ? SND("Tada") : SND("Chimes"));
}

void ScoreWindow::Leave(const std::function<void()>& next) {
  fw::Sound::Play(SND("Click"));
  if (s_.studentScore) *s_.studentScore = 0;
  GoTo(next);
}

void ScoreWindow::GoTo(const std::function<void()>& next) {
  if (next) next();
  PageTimer->SetMode(fw::Timer::Single);
}

void ScoreWindow::PushButton1_Action() { Leave(s_.showMenu); }

bool ScoreWindow::Event_CloseBox() {
  if (s_.frameworkCloseBox) return false;
  if (s_.ownCloseBox)
    s_.ownCloseBox(*this);
  else
    PushButton1_Action();
  return true;
}
void ScoreWindow::PushNew_Action() { Leave(s_.showNewStudent); }

void ScoreWindow::QuitProgram() {
  // Quitting before the delayed insert stores nothing.
  InsertTimer->SetMode(fw::Timer::Off);
  ClickThenQuit();
}

void ScoreWindow::PushQuit_Action() { QuitProgram(); }

bool ScoreWindow::LabelQuiz_MouseDown() {
  QuitProgram();
  return false;
}

bool ScoreWindow::Event_KeyDown(const fw::Key&) {
  if (s_.ownKeyDown) {
    s_.ownKeyDown(*this);
    return false;
  }
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) QuitProgram();
  return false;
}

}  // namespace scores
