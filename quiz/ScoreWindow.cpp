/*
 * Shows the result of a finished quiz, stores it and lists earlier scores, working from the values
 * the quiz left in SQ1. Event_Open computes the score, prepares the file and starts InsertTimer
 * only for a score above 0; the timer hands the row to file_, whose callback runs ScoreQuery to
 * fill the list. Both queries share SQ1.db and SQ1.rs, connecting at the start and closing at the
 * end. The ways on to another window all go through leaveFor, while quit stops the pending insert
 * first.
 */
#include "ScoreWindow.h"

#include "BasicQuizMenu.h"
#include "BasicWindow.h"
#include "Look.h"
#include "NameMenu.h"
#include "SQ1.h"

namespace {
const char* kCreateTable =
    "create table scores(StudentName VarChar ,StudentScore Integer,ScoreDate Date, "
    "GradeLevel VarChar, ModuleName VarChar)";

// Tries the full date and time first, then the first ten characters as a bare day taken at
// midnight. Text that fits neither comes back unchanged, so an odd entry still shows in the list.
QString longDateOf(const QString& stored) {
  const QDateTime dt = QDateTime::fromString(stored, "yyyy-MM-dd HH:mm:ss");
  if (dt.isValid()) return fw::Date(dt).LongDate();
  const QDate day = QDate::fromString(stored.left(10), "yyyy-MM-dd");
  return day.isValid() ? fw::Date(QDateTime(day, QTime(0, 0))).LongDate() : stored;
}

fw::WindowDesign design() {
  fw::WindowDesign d = sumquest::Design("Sumquest scores", QColor(0, 0, 255));
  d.resizable = true;
  return d;
}
}  // namespace

ScoreWindow::ScoreWindow() : WindowOf(design()) {
  Canvas1 = AddCanvas("Canvas1", 20, 20, 780, 72);
  Canvas1->Backdrop("Sumquest780");
  LabelQuiz = AddLabel("LabelQuiz", 275, 49, 450, 36, "Scores");
  LabelQuiz->SetFont({"Times", 32, true});
  LabelQuiz->SetTextColor(QColor(214, 0, 5));
  LabelQuiz->MouseDown = [this](int, int) {
    fw::Sound::Play("Click");
    LabelCount->SetVisible(true);
    return false;
  };
  LabelCount = AddLabel("LabelCount", 725, 33, 45, 26, "1286");
  LabelCount->SetFont({"Times New Roman", 20, true});
  LabelCount->SetTextColor(Qt::black);
  LabelCount->SetVisible(false);
  LabelCount->MouseDown = [this](int, int) {
    fw::Sound::Play("Click");
    AllScoresQuery();
    return false;
  };

  Canvas2 = AddCanvas("Canvas2", 20, 93, 780, 75);
  Canvas2->Backdrop("Blank780M");
  LabelScore = AddLabel("LabelScore", 50, 133, 600, 24, "You had  8/10 correct");
  LabelScore->SetFont({"Times New Roman", 22, true});
  LabelScore->SetTextColor(Qt::black);
  LabelSQ = AddLabel("LabelSQ", 50, 103, 600, 24, "Quiz: Inches and Feet");
  LabelSQ->SetFont({"Times New Roman", 22, true});
  LabelSQ->SetTextColor(Qt::black);
  Line1 = AddLine("Line1", 20, 170, 780, 170);
  Line1->SetLineWidth(3);

  // Never switched on: nothing happens a second after opening.
  StartTimer = AddTimer("StartTimer", 1000, [] {});
  PageTimer = AddPageTimer("PageTimer", 1000);
  InsertTimer = AddTimer("InsertTimer", 100, [this] { InsertTimer_Action(); });
  file_ = std::make_unique<ScoreFile>(this, "SQScores.rsd", "SQScores", kCreateTable);

  ListBoxScores = AddListBox("ListBoxScores", 20, 170, 780, 342, 5);
  // The widths add up to 720 of the list's 780. In order they hold name, score, grade level, a
  // blank spacer and the long date, which is how both queries build their rows.
  ListBoxScores->SetColumnWidths("180, 80, 180, 30, 250");
  ListBoxScores->SetFont({"Times New Roman", 20});
  ListBoxScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxScores->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  NewStudent = AddCanvas("NewStudent", 20, 530, 520, 52);
  NewStudent->Backdrop("New520");
  NewStudent->MouseDown = [this](int, int) {
    NewStudent_MouseDown();
    return false;
  };
  SumquestMenu = AddCanvas("SumquestMenu", 545, 530, 255, 52);
  SumquestMenu->Backdrop("Menu255");
  SumquestMenu->MouseDown = [this](int, int) {
    SumquestMenu_MouseDown();
    return false;
  };
  Line2 = AddLine("Line2", 20, 520, 800, 520);
  Line2->SetLineWidth(2);
}

void ScoreWindow::Event_Open() {
  // The sound goes by the score as the quiz left it.
  if (SQ1.StudentScore == 0)
    fw::Sound::Play("Click");
  else if (SQ1.StudentScore >= 10 && SQ1.StudentScore <= 90)
    fw::Sound::Play("Chimes");
  else if (SQ1.StudentScore == 100)
    fw::Sound::Play("Tada");
  // Fixed at opening, so the stored row carries this moment, not that of a later insert attempt.
  SQ1.d = fw::Date::Now();
  LabelScore->SetText("You had " + QString::number(SQ1.GoodGuesses) + "/10 correct");
  // Recomputed from the right answers only after the sound was chosen: 8 right gives 80.
  // InsertTimer_Action and ScoreQuery both use this value.
  SQ1.StudentScore = SQ1.GoodGuesses * 10;
  LabelQuiz->SetText(" Scores");
  LabelSQ->SetText(SQ1.CurrentModule);

  SQ1.db.reset();
  // First use creates the file and its table; a file with no table gets it.
  file_->Prepare();

  // At 0 the timer stays off, so neither the insert nor the ScoreQuery that follows it runs.
  if (SQ1.StudentScore > 0) InsertTimer->SetMode(fw::Timer::Single);
}

void ScoreWindow::Event_Close() {
  // A score still waiting for another program's lock is tried now, not dropped.
  closing_ = true;
  // With closing_ already set, a store that completes in here does not go on to fill the list of a
  // closing window.
  file_->Finish();
}

void ScoreWindow::InsertTimer_Action() {
  // The values stand in the order of the INSERT's columns below; ModDescription goes into
  // GradeLevel.
  const QVariantList row{SQ1.StudentName, SQ1.StudentScore,
                         (SQ1.d ? *SQ1.d : fw::Date::Now()).SQLDateTime(), SQ1.ModDescription,
                         SQ1.CurrentModule};
  // Up to three inserts inside each attempt's one transaction: a failed insert stores
  // nothing, so the row is never stored twice.
  file_->Store(SQ1.db,
               "INSERT INTO Scores (StudentName, StudentScore, ScoreDate, GradeLevel, "
               "ModuleName) VALUES (?, ?, ?, ?, ?)",
               row,
               [this] {
                 if (!closing_) ScoreQuery();
               },
               3);
}

void ScoreWindow::ScoreQuery() {
  file_->Connect(SQ1.db);
  // Dropped first, so that a failed connection leaves rs null and the block that fills the list is
  // skipped.
  SQ1.rs.reset();
  if (SQ1.db->IsConnected())
    SQ1.rs = SQ1.db->SQLSelect(
        "SELECT StudentName, StudentScore, ScoreDate, GradeLevel FROM Scores WHERE ModuleName = ? "
        "ORDER BY StudentName DESC, StudentScore DESC",
        {SQ1.CurrentModule});
  if (SQ1.rs) {
    // Counts every student's rows for this quiz, before the loop keeps only the current student's.
    LabelCount->SetText(QString::number(SQ1.rs->RecordCount()));
    QList<QStringList> rows;
    for (; !SQ1.rs->AtEnd(); SQ1.rs->MoveNext()) {
      SQ1.LongD = longDateOf(SQ1.rs->IdxField(3).StringValue());
      const QString name = SQ1.rs->IdxField(1).StringValue();
      // Names match whatever their case, so Ann and ann share one list.
      if (name.compare(SQ1.StudentName, Qt::CaseInsensitive) != 0) continue;
      rows << QStringList{name, SQ1.rs->IdxField(2).StringValue(),
                          SQ1.rs->IdxField(4).StringValue(), QString(), SQ1.LongD};
    }
    ListBoxScores->AddRows(rows);
  }
  SQ1.db->Close();

  // The first row of this score is selected; the list scrolls so that the last one shows.
  SQ1.SelectedStatus = 0;
  // List cells hold text, so the score is compared as text. If rows 3 to 5 match, row 3 is
  // selected and last ends at 5.
  const QString mine = QString::number(SQ1.StudentScore);
  int last = 0;
  for (int r = 0; r < ListBoxScores->ListCount(); ++r) {
    if (ListBoxScores->Cell(r, 1) != mine) continue;
    if (SQ1.SelectedStatus == 0) {
      ListBoxScores->SetSelected(r);
      SQ1.SelectedStatus = 1;
    }
    last = r;
  }
  // With last at 20 the list scrolls to position 13; with last at 14 it stays where it is.
  if (last > 14) ListBoxScores->SetScrollPosition(last - 7);
  ListBoxScores->Refresh();
}

void ScoreWindow::AllScoresQuery() {
  file_->Connect(SQ1.db);
  SQ1.rs.reset();
  if (SQ1.db->IsConnected())
    SQ1.rs = SQ1.db->SQLSelect(
        "SELECT StudentName, StudentScore, ScoreDate, GradeLevel FROM Scores WHERE ModuleName = ? "
        "ORDER BY StudentName ASC, StudentScore DESC",
        {QString("Sumquest 2")});
  if (SQ1.rs) {
    LabelCount->SetText(QString::number(SQ1.rs->RecordCount()));
    // Cleared only once the query has given a result; if it fails, the list and the count stay as
    // they were.
    ListBoxScores->DeleteAllRows();
    QList<QStringList> rows;
    for (; !SQ1.rs->AtEnd(); SQ1.rs->MoveNext())
      rows << QStringList{SQ1.rs->IdxField(1).StringValue(), SQ1.rs->IdxField(2).StringValue(),
                          SQ1.rs->IdxField(4).StringValue(), "       ",
                          longDateOf(SQ1.rs->IdxField(3).StringValue())};
    ListBoxScores->AddRows(rows);
  }
  SQ1.db->Close();
}

void ScoreWindow::leaveFor(const std::function<void()>& showNext) {
  showNext();
  PageTimer->SetMode(fw::Timer::Single);
}

void ScoreWindow::quit() {
  // Quitting before the delayed insert stores nothing.
  InsertTimer->SetMode(fw::Timer::Off);
  fw::Application::Quit();
}

bool ScoreWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play("Click");
  // Keys are read from the keyboard's current state, not from the event, and each test stands
  // alone, so one does not rule out the next.
  if (Keyboard::AsyncKeyDown(K::Escape)) quit();
  if (Keyboard::AsyncKeyDown(K::Return)) leaveFor([] { BasicWindow::Show(); });
  if (Keyboard::AsyncKeyDown(K::KeypadEnter)) leaveFor([] { BasicWindow::Show(); });
  if (Keyboard::AsyncKeyDown(K::M)) leaveFor([] { BasicQuizMenu::ShowMenu(); });
  if (Keyboard::AsyncKeyDown(K::N)) leaveFor([] { NameMenu::Show(); });
  if (Keyboard::AsyncKeyDown(K::Q)) quit();
  return false;
}

void ScoreWindow::NewStudent_MouseDown() {
  fw::Sound::Play("Click");
  SQ1.StudentScore = 0;
  SQ1.GoodGuesses = 0;
  leaveFor([] { NameMenu::Show(); });
}

void ScoreWindow::SumquestMenu_MouseDown() {
  fw::Sound::Play("Click");
  leaveFor([] { BasicQuizMenu::ShowMenu(); });
}
