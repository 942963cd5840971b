#include "SumquestProgram.h"

#include "BasicQuizMenu.h"
#include "BasicWindow.h"
#include "Look.h"
#include "NameSetup.h"
#include "SQ1.h"
#include "common/Colours.h"
#include "common/ScoreWindow.h"
#include "common/SuiteStore.h"

namespace {

using scores::ScoreWindow;

// The quiz's score window announces the result of the quiz just played, makes sure
// "SQScores.rsd" exists, stores a score above 0 as one row 100 ms after opening and lists the
// student's scores of that quiz. From here: the same quiz again (Return, keypad Enter), the
// menu (M, the menu button), a new student (N, the new-student button) or quit (Escape, Q).

fw::WindowDesign design() {
  fw::WindowDesign d = sumquest::kLook.Window("Sumquest scores", kBlue);
  d.resizable = true;
  d.place = nullptr;  // the score window opens where its design puts it
  return d;
}

class SumquestScoreWindow : public fw::WindowOf<SumquestScoreWindow, ScoreWindow> {
 public:
  SumquestScoreWindow() : WindowOf(design(), "SQScores.rsd", "SQScores") {
    AddOwnControls();
    AddScoreTimers();
  }

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool Event_CloseBox() override {
    toMenu();
    return true;
  }
  void ScoreQuery() override;

 protected:
  void Insert() override;

 private:
  void AddOwnControls();
  void allScoresQuery();
  void toMenu();
  void quit();

  fw::Label* LabelCount = nullptr;
  fw::Label* LabelSQ = nullptr;
};

// Every row stored under the activity name "Sumquest 2".
void SumquestScoreWindow::allScoresQuery() {
  // The list's indexes are made on first need (nothing after).
  if (File().Connect(SQ1.db.Slot())) ScoreFile::AddListIndexes(*SQ1.db);
  SQ1.rs.reset();
  const QString quiz = "Sumquest 2";
  if (SQ1.db->IsConnected()) {
    const int all = ScoreFile::CountRows(*SQ1.db, quiz);
    if (all >= 0) {
      LabelCount->SetText(QString::number(all));
      ListBoxScores->ShowQuery(ScoreFile::ModuleList(*SQ1.db, quiz, "       "));
    }
  }
  SQ1.db->Close();
}

void SumquestScoreWindow::toMenu() {
  fw::Sound::Play(SND("Click"));
  GoTo([] { BasicQuizMenu::ShowMenu(); });
}

void SumquestScoreWindow::AddOwnControls() {
  AddControls({
      fw::CanvasDesign{.name = "Canvas1", .at = {20, 20, 780, 72}, .picture = PIC("Sumquest780")},
      fw::LabelDesign{.name = "LabelQuiz",
                      .at = {275, 49, 450, 36},
                      .text = "Scores",
                      .font = {"Times", 32, true},
                      .color = kQuizTitleRed,
                      .click =
                          [this] {
                            fw::Sound::Play(SND("Click"));
                            LabelCount->SetVisible(true);
                          },
                      .to = &LabelQuiz},
      fw::LabelDesign{.name = "LabelCount",
                      .at = {725, 33, 45, 26},
                      .text = "1286",
                      .font = {"Times New Roman", 20, true},
                      .color = Qt::black,
                      .visible = false,
                      .click =
                          [this] {
                            fw::Sound::Play(SND("Click"));
                            allScoresQuery();
                          },
                      .to = &LabelCount},
      fw::CanvasDesign{.name = "Canvas2", .at = {20, 93, 780, 75}, .picture = PIC("Blank780M")},
      fw::LabelDesign{.name = "LabelScore",
                      .at = {50, 133, 600, 24},
                      .text = "You had  8/10 correct",
                      .font = {"Times New Roman", 22, true},
                      .color = Qt::black,
                      .to = &LabelScore},
      fw::LabelDesign{.name = "LabelSQ",
                      .at = {50, 103, 600, 24},
                      .text = "Quiz: Inches and Feet",
                      .font = {"Times New Roman", 22, true},
                      .color = Qt::black,
                      .to = &LabelSQ},
      fw::LineDesign{.name = "Line1", .x1 = 20, .y1 = 170, .x2 = 780, .y2 = 170, .width = 3},
      fw::ListDesign{.name = "ListBoxScores",
                     .at = {20, 170, 780, 342},
                     .columns = 5,
                     .widths = "180, 80, 180, 30, 250",
                     .font = {"Times New Roman", 20},
                     .to = &ListBoxScores},
      fw::CanvasDesign{.name = "NewStudent",
                       .at = {20, 530, 520, 52},
                       .picture = PIC("New520"),
                       .click =
                           [this] {
                             fw::Sound::Play(SND("Click"));
                             SQ1.StudentScore = 0;
                             SQ1.GoodGuesses = 0;
                             GoTo([] { NameEntry::Show(); });
                           }},
      fw::CanvasDesign{.name = "SumquestMenu",
                       .at = {545, 530, 255, 52},
                       .picture = PIC("Menu255"),
                       .click = [this] { toMenu(); }},
      fw::LineDesign{.name = "Line2", .x1 = 20, .y1 = 520, .x2 = 800, .y2 = 520, .width = 2},
  });
  ListBoxScores->SetScrollBars(fw::ListBox::ScrollBar::Never, fw::ListBox::ScrollBar::AsNeeded);
  // Never switched on: nothing happens a second after opening.
  AddTimer("StartTimer", 1000, [] {});
}

void SumquestScoreWindow::Event_Open() {
  // The sound goes by the score as the quiz left it.
  if (SQ1.StudentScore == 0) fw::Sound::Play(SND("Click"));
  else if (SQ1.StudentScore >= 10 && SQ1.StudentScore <= 90) fw::Sound::Play(SND("Chimes"));
  else if (SQ1.StudentScore == 100) fw::Sound::Play(SND("Tada"));
  SQ1.d = fw::Date::Now();
  LabelScore->SetText("You had " + QString::number(SQ1.GoodGuesses) + "/10 correct");
  SQ1.StudentScore = SQ1.GoodGuesses * 10;
  LabelQuiz->SetText(" Scores");
  LabelSQ->SetText(SQ1.CurrentModule);

  SQ1.db.reset();
  // First use creates the file and its table; a file with no table gets it.
  File().Prepare();

  if (SQ1.StudentScore > 0) InsertTimer->SetMode(fw::Timer::Single);
}

void SumquestScoreWindow::Insert() {
  // A name never typed is stored as an empty name (never as no name), as every program does.
  const ScoreRow row{.student = SQ1.StudentName.isNull() ? QString("") : SQ1.StudentName,
                     .score = SQ1.StudentScore,
                     .date = (SQ1.d ? *SQ1.d : fw::Date::Now()).SQLDateTime(),
                     .gradeLevel = SQ1.ModDescription,
                     .module = SQ1.CurrentModule};
  // Up to three inserts inside each attempt's one transaction: a failed insert stores
  // nothing, so the row is never stored twice.
  StoreThenList(pending::ScoreOf(SQ1.StudentName, SQ1.StudentScore), row, 3);
}

// This student's rows of the quiz just played, with this score's row selected.
void SumquestScoreWindow::ScoreQuery() {
  // The list's indexes are made on first need (nothing after).
  if (File().Connect(SQ1.db.Slot())) ScoreFile::AddListIndexes(*SQ1.db);
  SQ1.rs.reset();
  if (SQ1.db->IsConnected()) {
    const int all = ScoreFile::CountRows(*SQ1.db, SQ1.CurrentModule);
    if (all >= 0) {
      LabelCount->SetText(QString::number(all));
      ListBoxScores->ShowQuery(ScoreFile::StudentList(*SQ1.db, SQ1.CurrentModule, SQ1.StudentName));
    }
  }
  SQ1.db->Close();

  // The first row of this score is selected; the list scrolls so that the last one shows.
  SQ1.SelectedStatus = 0;
  const fw::ListRows mine = RowsWithScore(*ListBoxScores, SQ1.StudentScore);
  if (mine.first >= 0) {
    ListBoxScores->SetSelected(mine.first);
    SQ1.SelectedStatus = 1;
  }
  if (mine.last > 14) ListBoxScores->SetScrollPosition(mine.last - 7);
  ListBoxScores->Refresh();
}

void SumquestScoreWindow::quit() {
  // Quitting before the delayed insert stores nothing.
  InsertTimer->SetMode(fw::Timer::Off);
  fw::Application::Quit();
}

bool SumquestScoreWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (Keyboard::AsyncKeyDown(K::Escape)) quit();
  if (Keyboard::AsyncKeyDown(K::Return)) GoTo([] { BasicWindow::Show(); });
  if (Keyboard::AsyncKeyDown(K::KeypadEnter)) GoTo([] { BasicWindow::Show(); });
  if (Keyboard::AsyncKeyDown(K::M)) GoTo([] { BasicQuizMenu::ShowMenu(); });
  if (Keyboard::AsyncKeyDown(K::N)) GoTo([] { NameEntry::Show(); });
  if (Keyboard::AsyncKeyDown(K::Q)) quit();
  return false;
}

}  // namespace

void SumquestProgramStart() {
  scores::Install<SumquestScoreWindow>();
  nameentry::Install<sumquest::NameWindow>();
}
