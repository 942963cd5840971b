#include "RaceScores.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "FrontDesign.h"
#include "HandOvers.h"
#include "MathMenu.h"
#include "MathModule.h"
#include "common/NameEntry.h"
#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/ScoreFile.h"
#include "common/ScoreDates.h"
#include "common/ScoreWindow.h"
#include "common/SuiteStore.h"

namespace {

using scores::ScoreWindow;

const char* const kFont = "Times New Roman";

// The race as the window took it.
struct Race {
  QString student;
  int score = 0;
  int page = 0;  // 0 until the start step has read MathModule.MathPage
  fw::Date date;
};

class RaceScoreWindow;

// One activity as the score window sees it.
struct Activity {
  int page;
  const char* name;  // stored in Scores.ModuleName, and the title's last word
  void (RaceScoreWindow::*rank)();
};

// The window that "Play Again" reopens, by activity code.
struct Replay {
  int page;
  bool (*show)();
};
const Replay kReplays[] = {
    {1, ShowAddWindow},         {2, ShowSubtractWindow}, {3, ShowTimesWindow},     {4, ShowDivideWindow},
    {6, ShowFractionAddWindow}, {13, ShowMoneyWindow},   {20, ShowTellTimeWindow},
};

// The board as it stands until the start step paints the leaderboard.
struct DesignPlace {
  const char* name;
  const char* score;
};
const DesignPlace kDesignBoard[9] = {
    {"", ""},
    {"Talvesh", "1999"},
    {"Carl Gauss", "1004"},
    {"Leonhard Euler", "496"},
    {"Emmy Noether", "99"},
    {"", "0"},
    {"", "0"},
    {"", "0"},
    {"", "0"},
};

fw::Database* Db() { return MathModule.db.get(); }

// What a try read, for the window's thread to take in once the write is over.
struct Counted {
  std::optional<int> count;
  std::optional<int> lastIndex;
};

// One try of counting a run in the settings row, on a connection of its own (the try may come
// after the window has closed, on the writer thread); the last Idx is read as well.
fw::PendingWrites::Result CountRunIn(const QString& path, Counted* out) {
  using R = fw::PendingWrites::Result;
  fw::Database db(path);
  if (!db.Connect()) return R::Failed;
  SuiteStore store(db);
  std::optional<int> count;
  const bool ok = db.Begin() && (count = store.CountNumbrookRun()) && db.Commit();
  const R r = fw::PendingWrites::Outcome(db, ok);
  if (ok) out->count = count;
  if (const auto last = store.LastRaceIndex()) out->lastIndex = *last;
  db.Close();
  return r;
}

// One try of storing the race as a row of Scores, on a connection of its own (it may be made on
// the writer thread). The index is taken in the same transaction as the insert, so it is
// always the largest stored plus 1 (at least `index`), even when another program stored a row
// since the window opened; *index is the one stored.
fw::PendingWrites::Result InsertRace(const QString& path, const Race& race, const QString& activity,
                                     int* index, fw::Database::Fault* fault) {
  using R = fw::PendingWrites::Result;
  fw::Database db(path);
  if (!db.FileExists()) {
    *fault = fw::Database::Fault::Missing;
    return R::Failed;
  }
  if (!db.Connect()) {
    *fault = db.LastFault() == fw::Database::Fault::None ? fw::Database::Fault::Other : db.LastFault();
    return R::Failed;
  }
  SuiteStore store(db);
  bool saved = db.Begin();
  if (saved) {
    const auto last = store.LastRaceIndex();
    if (last) *index = std::max(*index, *last + 1);
    saved = last &&
            store.InsertRace({.index = *index,
                              .student = race.student,
                              .score = race.score,
                              .date = race.date,
                              .activity = activity}) &&
            db.Commit();
  }
  if (!saved) *fault = FaultOf(db);
  const R r = fw::PendingWrites::Outcome(db, saved);
  db.Close();
  return r;
}

// The race's score window: its controls beyond the list, the snapshot, and the store's state.
class RaceScoreWindow : public fw::WindowOf<RaceScoreWindow, ScoreWindow> {
 public:
  RaceScoreWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  // Lists the student's own scores of the activity.
  void ScoreQuery() override;

  // The activities' rank steps.
  void RankStudentA();
  void RankStudentM();
  void RankMoneyStudent();
  // The fractions and time races have no badge.
  void RankNoBadge();

 protected:
  // Stores the race (once).
  void Insert() override;
  void OnClose() override;

 private:
  void AddRaceControls();
  bool OpenDb();
  void CountRun();
  int Page() const;
  void StartTimer_Action();
  void MaxTimer_Action();
  void RedMathNames();
  void ShowScores();
  // Ranks the race's score into places 1 to 8 (the same for every activity).
  void RankStudent();
  // Shift(k) is the shift of place k (1 to 7): places k to 7 move down one, the entry of
  // place 8 drops off, the student takes place k in yellow.
  void Shift(int place);
  void ShowBadge(fw::PicName picture, const QString& caption);
  // Ranks the race; a score of `from` or more shows `badge` with its caption.
  void RankBeating(int from, fw::PicName badge, const QString& caption);
  bool BoardLabel_MouseDown();
  // Keyboard to "Play Again" (the window's own when the series is locked).
  void FocusPlayAgain();
  void Leave();
  void PushAgain_Action();
  void PushNew_Action();
  void PushMenu_Action();
  void PushQuit_Action();

  fw::Label* TextNumbrookScores = nullptr;
  fw::PushButton* PushMenu = nullptr;
  fw::PushButton* PushQuit = nullptr;
  fw::Label* TextModule = nullptr;
  fw::Label* LabelCount = nullptr;
  fw::PushButton* PushNew = nullptr;
  fw::PushButton* PushAgain = nullptr;
  fw::Label* TextV = nullptr;
  fw::Label* TextSName = nullptr;
  fw::Label* TextName[9] = {};   // places 1 to 8
  fw::Label* TextScore[9] = {};  // places 1 to 8
  fw::Label* TextTopScores = nullptr;
  fw::Canvas* CanvasE = nullptr;
  fw::Label* TextEScore = nullptr;
  fw::Timer* StartTimer = nullptr;
  fw::Label* TextSubModule = nullptr;
  fw::Timer* MaxTimer = nullptr;
  // While another program holds the file, the list is read again until it shows.
  fw::Timer* ListTimer = nullptr;
  fw::Label* LabelRT = nullptr;
  fw::Label* TextImprovment = nullptr;
  int Toggle1 = 0;

  Race race_;
  bool stored_ = false;
  bool dbFailed_ = false;
  std::unique_ptr<fw::PendingWrites::Handle> storeRetry_;
  std::unique_ptr<fw::PendingWrites::Handle> countRetry_;  // made when the run is counted
  // Tries of the store that fail for another reason than a lock: the first and ten retries.
  static constexpr int kStoreAttempts = 11;
};

const Activity kActivities[] = {
    {1, "Addition", &RaceScoreWindow::RankStudentA},
    {2, "Subtraction", &RaceScoreWindow::RankStudentA},
    {3, "Multiplication", &RaceScoreWindow::RankStudentM},
    {4, "Division", &RaceScoreWindow::RankStudentM},
    {6, "Add Fractions", &RaceScoreWindow::RankNoBadge},
    {7, "Multiply Fractions", &RaceScoreWindow::RankNoBadge},
    {13, "Money", &RaceScoreWindow::RankMoneyStudent},
    {20, "Time", &RaceScoreWindow::RankNoBadge},
};
const Activity* FindActivity(int page) {
  for (const Activity& a : kActivities)
    if (a.page == page) return &a;
  return nullptr;
}

void RaceScoreWindow::AddRaceControls() {
  const auto board = [this] { BoardLabel_MouseDown(); };
  // The board's rows: a name and a score label for each place.
  const auto name = [&](int k, int top, QColor color) {
    return fw::LabelDesign{.name = QString("TextName%1").arg(k),
                           .at = {470, top, 205, 25},
                           .text = kDesignBoard[k].name,
                           .font = {kFont, 22},
                           .color = color,
                           .click = board,
                           .to = &TextName[k]};
  };
  const auto score = [&](int k, int top, QColor color) {
    return fw::LabelDesign{.name = QString("TextScore%1").arg(k),
                           .at = {670, top, 60, 25},
                           .text = kDesignBoard[k].score,
                           .font = {kFont, 22},
                           .color = color,
                           .align = fw::Align::Right,
                           .click = board,
                           .to = &TextScore[k]};
  };
  const fw::FontSpec buttonFont{kFont, 16};

  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "TextNumbrookScores",
                      .at = {15, 20, 450, 40},
                      .text = "Numbrook Scores - Multiplication",
                      .font = {kFont, 32, false, false, true},
                      .color = kBoardTitleRed,
                      .click = [this] { PushQuit_Action(); },
                      .to = &TextNumbrookScores},
      fw::ButtonDesign{.name = "PushMenu",
                       .at = {475, 520, 175, 30},
                       .caption = "Numbrook Menu",
                       .font = buttonFont,
                       .action = [this] { PushMenu_Action(); },
                       .to = &PushMenu},
      fw::ButtonDesign{.name = "PushQuit",
                       .at = {660, 520, 90, 30},
                       .caption = "Quit",
                       .font = buttonFont,
                       .action = [this] { PushQuit_Action(); },
                       .to = &PushQuit},
      fw::ListDesign{.name = "ListBoxScores",
                     .at = {15, 70, 440, 480},
                     .columns = 2,
                     .widths = "200, 200",
                     .font = {kFont, 18},
                     .to = &ListBoxScores},
      name(1, 100, kBoardRed),
      fw::LabelDesign{.name = "TextModule",
                      .at = {20, 562, 160, 26},
                      .text = "Module",
                      .font = {kFont, 16},
                      .color = kScoreYellow,
                      .visible = false,
                      .to = &TextModule},
      fw::LabelDesign{.name = "LabelCount",
                      .at = {470, 26, 325, 36},
                      .text = "MaxOut @ ",
                      .font = {kFont, 28},
                      .color = kScoreYellow,
                      .release = [this] { MaxTimer->SetMode(fw::Timer::Multiple); },
                      .to = &LabelCount},
      fw::ButtonDesign{.name = "PushNew",
                       .at = {475, 480, 275, 30},
                       .caption = "New Student",
                       .font = buttonFont,
                       .action = [this] { PushNew_Action(); },
                       .to = &PushNew},
      fw::ButtonDesign{.name = "PushAgain",
                       .at = {475, 440, 275, 30},
                       .caption = "Play Again",
                       .font = buttonFont,
                       .action = [this] { PushAgain_Action(); },
                       .to = &PushAgain},
      fw::LabelDesign{.name = "TextV",
                      .at = {710, 562, 50, 26},
                      .text = "v",
                      .font = {kFont, 22},
                      .color = kScoreYellow,
                      .visible = false,
                      .to = &TextV},
      fw::LabelDesign{.name = "TextSName",
                      .at = {475, 562, 100, 26},
                      .text = "SName",
                      .font = {kFont, 14},
                      .color = kScoreYellow,
                      .visible = false,
                      .to = &TextSName},
  };
  for (int k = 2; k <= 6; ++k) controls.push_back(name(k, 75 + 25 * k, kBoardRed));
  controls.push_back(name(8, 275, kBoardNameRed));
  controls.push_back(score(8, 274, kBoardScoreRed));
  for (int k = 1; k <= 6; ++k) controls.push_back(score(k, k == 6 ? 224 : 75 + 25 * k, kBoardRed));
  controls.insert(
      controls.end(),
      {
          fw::LabelDesign{.name = "TextTopScores",
                          .at = {470, 70, 257, 25},
                          .text = "Top Math Scores this session" + QString(19, ' '),
                          .font = {kFont, 22, false, false, true},
                          .color = kBoardRed,
                          .click =
                              [this] {
                                fw::Sound::Play(SND("Click"));
                                LabelRT->SetVisible(true);
                              },
                          .to = &TextTopScores},
          name(7, 250, kBoardRed),
          score(7, 249, kBoardRed),
          fw::CanvasDesign{.name = "CanvasE", .at = {477, 325, 240, 100}, .visible = false, .to = &CanvasE},
          // The caption sits wholly on the badge's plain dark panel, right of its emblem, on
          // two centred lines ("You beat" / "Quorvin!"), never over the emblem or past the
          // badge's edge.
          fw::LabelDesign{.name = "TextEScore",
                          .at = {582, 350, 128, 51},
                          .text = "You beat Talvesh!",
                          .font = {kFont, 20, true},
                          .color = kAnswerBar,
                          .align = fw::Align::Center,
                          .multiline = true,
                          .visible = false,
                          .click = board,
                          .to = &TextEScore},
          fw::LabelDesign{.name = "TextSubModule",
                          .at = {192, 560, 160, 26},
                          .text = "SubModule",
                          .font = {kFont, 16},
                          .color = kScoreYellow,
                          .visible = false,
                          .to = &TextSubModule},
          fw::LabelDesign{.name = "LabelRT",
                          .at = {400, 560, 50, 26},
                          .text = "RT",
                          .font = {kFont, 22},
                          .color = kScoreYellow,
                          .visible = false,
                          .to = &LabelRT},
          fw::LabelDesign{.name = "TextImprovment",
                          .at = {600, 562, 90, 26},
                          .text = "Improve",
                          .font = {kFont, 22},
                          .color = kScoreYellow,
                          .visible = false,
                          .to = &TextImprovment},
      });
  AddControls(controls);
  ListBoxScores->SetScrollBars(fw::ListBox::ScrollBar::Never, fw::ListBox::ScrollBar::AsNeeded);
}

fw::WindowDesign design() {
  // In mode 1 the offsets come from the 1200 by 900 design size, so on a screen smaller
  // than that they are negative, like every window's offsets computed the same way.
  return front::kLook.Placed(
      fw::WindowDesign{.title = "Numbrook Scores", .width = 1200, .height = 900, .backColor = kBlack});
}

// The close box is the framework's: leave as Escape does, else back to the menu.
RaceScoreWindow::RaceScoreWindow()
    // The race is stored in the suite database by the window's own writes, not through a
    // score file.
    : WindowOf(design(), QString(), QString()),
      storeRetry_(std::make_unique<fw::PendingWrites::Handle>(this)) {
  AddRaceControls();
  AddScoreTimers(/*insertPeriodMs=*/200, /*pagePeriodMs=*/300);
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  MaxTimer = AddTimer("MaxTimer", 500, [this] { MaxTimer_Action(); });
  ListTimer = AddTimer("ListTimer", 500, [this] { ScoreQuery(); });
}

// ---- Opening ----------------------------------------------------------------------------

bool RaceScoreWindow::OpenDb() {
  // A database that could not be opened is reported once per window, not at every step.
  if (dbFailed_) {
    MathModule.db.reset();
    return false;
  }
  if (MathModule.db.Open("OVDB7.rsd", "OVDB7", /*quiet=*/true)) return true;
  dbFailed_ = true;
  // One message for the window (and for the program's run): the score cannot be stored, why,
  // and what a teacher can do.
  TellFaultOnce("Cound not connect to database...", "OVDB7.rsd", MathModule.db.OpenFault());
  return false;
}

void RaceScoreWindow::Event_Open() {
  MathModule.d = fw::Date::Now();
  race_.date = *MathModule.d;
  // A name never typed is stored as an empty name, not as no name at all: the student's own
  // list finds it by that name.
  race_.student = MathModule.StudentName.isNull() ? QString("") : MathModule.StudentName;
  TextEScore->SetVisible(false);
  CanvasE->SetVisible(false);

  CountRun();

  TextModule->SetText(MathModule.CurrentModule);
  // The sub-activity name: no activity of the program has one.
  TextSubModule->SetText(QString());
  StartTimer->SetMode(fw::Timer::Single);

  if (MathModule.StudentScore < 1) {
    MathModule.StudentScore = 0;
    fw::Sound::Play(SND("Oops"));
  } else {
    InsertTimer->SetMode(fw::Timer::Single);
  }
  race_.score = MathModule.StudentScore;

  // Series rules: every race may raise the series best; from the tenth race on a race that
  // does not beat it (strictly) locks the series.
  MathModule.RaceCount += 1;
  if (race_.score > MathModule.MaxScore) {
    fw::Sound::Play(SND("Chimes"));
    MathModule.MaxOut = 0;
    MathModule.MaxScore = race_.score;
  } else if (MathModule.RaceCount > 9) {
    fw::Sound::Play(SND("Popp"));
    MathModule.MaxOut = 1;
  }

  if (MathModule.MaxOut == 1) {
    PushAgain->SetEnabled(false);
    MaxTimer->SetMode(fw::Timer::Multiple);
    LabelCount->SetText("MaxOut @ " + QString::number(MathModule.MaxScore) +
                        MaxOutEnding(MathModule.MaxScore));
  } else {
    LabelCount->SetText("Race " + QString::number(MathModule.RaceCount) +
                        "   High Score: " + QString::number(MathModule.MaxScore));
  }
}

// Counts this run of the score window in the settings row and finds the next Idx. While
// another program holds the file locked, the program tries the count again, as it does the
// store, so the count is exact once the lock clears, whether this window is still open or not.
void RaceScoreWindow::CountRun() {
  // The raised count stays in memory even when it cannot be stored.
  F7Module.NumbrookRT += 1;
  MathModule.NextIDX = 1;
  // A file that cannot be opened is told (once for the window) and not counted in.
  const bool opened = OpenDb();
  MathModule.CloseDb();
  if (!opened) return;
  if (!countRetry_) countRetry_ = std::make_unique<fw::PendingWrites::Handle>(this);
  fw::PendingWrites::Write write;
  write.what = pending::RunCount("Numbrook");
  write.file = fw::Files::InData("OVDB7.rsd");
  auto counted = std::make_shared<Counted>();
  write.attempt = [path = write.file, counted](int) { return CountRunIn(path, counted.get()); };
  write.finished = [counted](fw::PendingWrites::Result) {
    if (counted->count) F7Module.NumbrookRT = *counted->count;
    if (counted->lastIndex) MathModule.NextIDX = std::max(MathModule.NextIDX, *counted->lastIndex + 1);
  };
  countRetry_->Run(std::move(write), [this](fw::PendingWrites::Result r) {
    if (r == fw::PendingWrites::Result::Done) LabelRT->SetText(QString::number(F7Module.NumbrookRT));
  });
}

// ---- Start step -------------------------------------------------------------------------

int RaceScoreWindow::Page() const { return race_.page != 0 ? race_.page : MathModule.MathPage; }

void RaceScoreWindow::StartTimer_Action() {
  // The all-time best, before this race is stored.
  if (OpenDb()) {
    if (const auto best = SuiteStore(*Db()).BestScore()) F7Module.NumberOneScore = *best;
  }
  MathModule.CloseDb();

  TextNumbrookScores->SetFont({kFont, 32, false, false, true});
  fw::Sound::Play(SND("Click"));
  race_.page = MathModule.MathPage;
  if (const Activity* a = FindActivity(race_.page)) {
    TextNumbrookScores->SetText(QString("Numbrook Scores - ") + a->name);
    RedMathNames();
    (this->*(a->rank))();
    ShowScores();
  }
  MathModule.Improvement = race_.score - MathModule.PreviousScore;
  MathModule.PreviousScore = race_.score;
  TextImprovment->SetText(QString::number(MathModule.Improvement));
}

// ---- Leaderboard ------------------------------------------------------------------------

void RaceScoreWindow::RedMathNames() {
  for (int k = 1; k <= 8; ++k) {
    TextName[k]->SetText(MathModule.MathNames[k]);
    TextScore[k]->SetText(QString::number(MathModule.MathScores[k]));
    TextName[k]->SetTextColor(kRed);
    TextScore[k]->SetTextColor(kRed);
  }
}

void RaceScoreWindow::ShowScores() {
  for (int k = 1; k <= 8; ++k) {
    TextName[k]->SetVisible(true);
    TextScore[k]->SetVisible(true);
  }
}

void RaceScoreWindow::RankStudent() {
  // A score equal to a place's ranks below it: the older entry keeps the higher place.
  for (int k = 1; k <= 7; ++k) {
    if (MathModule.MathScores[k] < race_.score) {
      Shift(k);
      return;
    }
  }
  // The race always ends on the board: at worst it replaces place 8, whatever stood there.
  MathModule.MathNames[8] = race_.student;
  MathModule.MathScores[8] = race_.score;
  TextName[8]->SetText(race_.student);
  TextScore[8]->SetText(QString::number(race_.score));
  TextName[8]->SetTextColor(kYellow);
  TextScore[8]->SetTextColor(kYellow);
}

void RaceScoreWindow::Shift(int place) {
  if (place < 1 || place > 7) return;
  for (int j = 7; j >= place; --j) {
    MathModule.MathNames[j + 1] = MathModule.MathNames[j];
    MathModule.MathScores[j + 1] = MathModule.MathScores[j];
  }
  MathModule.MathNames[place] = race_.student;
  MathModule.MathScores[place] = race_.score;
  for (int j = place; j <= 8; ++j) {
    TextName[j]->SetText(MathModule.MathNames[j]);
    TextScore[j]->SetText(QString::number(MathModule.MathScores[j]));
  }
  TextName[place]->SetTextColor(kYellow);
  TextScore[place]->SetTextColor(kYellow);
}

void RaceScoreWindow::ShowBadge(fw::PicName picture, const QString& caption) {
  CanvasE->SetBackdropPicture(fw::Picture::Named(picture));
  CanvasE->SetVisible(true);
  if (!caption.isEmpty()) {
    TextEScore->SetText(caption);
    TextEScore->SetVisible(true);
  }
}

void RaceScoreWindow::RankBeating(int from, fw::PicName badge, const QString& caption) {
  RankStudent();
  if (race_.score >= from) {
    CanvasE->Backdrop(badge);
    CanvasE->SetVisible(true);
    TextEScore->SetText(caption);
    TextEScore->SetVisible(true);
  } else {
    CanvasE->SetVisible(false);
  }
}

void RaceScoreWindow::RankStudentA() { RankBeating(300, PIC("Quorvin101"), "You beat Quorvin!"); }

void RaceScoreWindow::RankStudentM() { RankBeating(2000, PIC("Talvesh101"), "You beat Talvesh!"); }

void RaceScoreWindow::RankMoneyStudent() {
  RankStudent();
  CanvasE->SetWidth(240);
  const fw::PicName badge = MoneyBadge(race_.score);
  if (badge.IsEmpty()) CanvasE->SetVisible(false);
  else ShowBadge(badge, {});  // the banknote speaks for itself: no caption
}

void RaceScoreWindow::RankNoBadge() {
  RankStudent();
  CanvasE->SetVisible(false);
}

// ---- Storing and listing ----------------------------------------------------------------

void RaceScoreWindow::Insert() {
  if (stored_) return;
  stored_ = true;
  InsertTimer->SetMode(fw::Timer::Off);
  const QString activity = ActivityName(Page());
  // A code with no activity has no row to build.
  if (activity.isEmpty()) {
    if (!Closed()) ScoreQuery();
    return;
  }
  if (!OpenDb()) {
    MathModule.CloseDb();
    if (!Closed()) ScoreQuery();
    return;
  }
  MathModule.CloseDb();
  // The store is the program's: it goes on after the window has closed. Eleven attempts
  // that fail (the first and ten retries, one after the other); while the file is locked,
  // a try every second until it is stored. Each retry is announced by NoSound.
  fw::PendingWrites::Write write;
  write.what = pending::ScoreOf(race_.student, race_.score);
  write.file = fw::Files::InData("OVDB7.rsd");
  write.tries = kStoreAttempts;
  write.againAtOnce = true;
  // Why the last try failed, for the message.
  auto fault = std::make_shared<fw::Database::Fault>(fw::Database::Fault::Other);
  auto index = std::make_shared<int>(MathModule.NextIDX);
  write.attempt = [path = write.file, race = race_, activity, fault, index](int attempt) {
    if (attempt > 1) fw::PendingWrites::OnWindowThread([] { fw::Sound::Play(SND("NoSound")); });
    return InsertRace(path, race, activity, index.get(), fault.get());
  };
  write.finished = [fault, index](fw::PendingWrites::Result r) {
    if (r == fw::PendingWrites::Result::Done) MathModule.NextIDX = std::max(MathModule.NextIDX, *index);
    if (r != fw::PendingWrites::Result::Done)
      fw::MsgBox(
          DatabaseFaultMessage("Numbrook was prevented from saving this score...", "OVDB7.rsd",
                               r == fw::PendingWrites::Result::Locked ? fw::Database::Fault::Busy : *fault));
  };
  // A window that closes leaves the first try to the program's timer, and does not wait.
  storeRetry_->Run(
      std::move(write), [this](fw::PendingWrites::Result) { ScoreQuery(); }, !Closed());
}

void RaceScoreWindow::ScoreQuery() {
  fw::ListBox* list = ListBoxScores;
  const QString activity = ActivityName(Page());
  list->SetColumnCount(3);
  list->SetFont({kFont, 18, false});
  list->SetColumnWidths("35%,30%,35%");
  fw::ListRows race;  // the rows with this race's score
  bool busy = false;
  if (!activity.isEmpty() && OpenDb()) {
    SuiteStore store(*Db());
    const fw::ListQuery query = store.StudentRaces(activity, race_.student);
    const bool shown = list->ShowQuery(query);
    if (shown && list->ListCount() > 0) {
      TextV->SetText(list->Cell(list->LastIndex(), 0));
      TextSName->SetText(race_.student);
    }
    race = RowsWithScore(*list, race_.score);
    // The list reads on a connection of its own: whether it failed for a lock is asked again.
    // A locked file is read again every half second without a word, the window never waiting.
    busy = !shown && (Db()->Busy() || (!Db()->SQLSelect("SELECT 1 FROM Scores LIMIT 1") && Db()->Busy()));
  }
  MathModule.CloseDb();
  ListTimer->SetMode(busy ? fw::Timer::Single : fw::Timer::Off);

  // The highest row with this race's score is selected; the scroll follows the lowest.
  if (race.first >= 0) list->SetSelected(race.first);
  if (race.last > 14) list->SetScrollPosition(race.last - 7);
  list->Refresh();
  FocusPlayAgain();
}

void RaceScoreWindow::FocusPlayAgain() {
  // The four buttons are tab stops; "Play Again" has the keyboard (Space pushes it, Tab moves
  // on), and the window's keys (Return, M, J, Escape) reach it through the button. A locked
  // series leaves the keyboard with the window.
  for (fw::PushButton* b : {PushAgain, PushNew, PushMenu, PushQuit}) b->SetTabStop(true);
  if (PushAgain->Enabled()) PushAgain->SetFocus();
  else SetFocus();
}

bool RaceScoreWindow::BoardLabel_MouseDown() {
  fw::ListBox* list = ListBoxScores;
  list->DeleteAllRows();
  ScoreQuery();
  // Every listed row is the student's: the last one with this race's score is selected.
  const int found = RowsWithScore(*list, race_.score).last;
  if (found >= 0) list->SetSelected(found);
  if (found > 20) list->SetScrollPosition(found - 7);
  list->Refresh();
  return false;
}

// ---- Buttons, keys, timers, closing -----------------------------------------------------

void RaceScoreWindow::Leave() { PageTimer->SetMode(fw::Timer::Single); }

void RaceScoreWindow::PushAgain_Action() {
  fw::Sound::Play(SND("Click"));
  // The next race's level rule reads the score of this race.
  MathModule.StudentScore = race_.score;
  MathModule.PreviousScore = race_.score;
  bool shown = false;
  for (const Replay& r : kReplays)
    if (r.page == Page()) shown = r.show();
  // An activity with no race window leads to the menu rather than to no window at all.
  if (!shown) MathMenu::Show();
  Leave();
}

void RaceScoreWindow::PushNew_Action() {
  fw::Sound::Play(SND("Click"));
  MathModule.StudentScore = 0;
  MathModule.MaxOut = 0;
  MathModule.MaxScore = 0;
  NameEntry::Show();
  Leave();
}

void RaceScoreWindow::PushMenu_Action() {
  fw::Sound::Play(SND("Click"));
  MathModule.PreviousScore = 0;
  MathModule.MaxOut = 0;
  MathModule.MaxScore = 0;
  MathModule.RaceCount = 0;
  MathMenu::Show();
  Leave();
}

void RaceScoreWindow::PushQuit_Action() {
  fw::Sound::Play(SND("Click"));
  ShowLauncher();
  Leave();
}

void RaceScoreWindow::MaxTimer_Action() {
  if (Toggle1 == 1) {
    Toggle1 = 0;
    LabelCount->SetVisible(false);
  } else {
    Toggle1 = 1;
    LabelCount->SetVisible(true);
  }
}

bool RaceScoreWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter)) {
    // A locked series ignores the key as it ignores a click: the button is disabled.
    PushAgain->Push();
  } else if (Keyboard::AsyncKeyDown(K::M)) {
    PushMenu->Push();
  } else if (Keyboard::AsyncKeyDown(K::J)) {
    fw::Sound::Play(SND("Click"));
    MathModule.MaxOut = 0;
    MaxTimer->SetMode(fw::Timer::Off);
    PushAgain->SetEnabled(true);
    FocusPlayAgain();
  } else if (Keyboard::AsyncKeyDown(K::Escape)) {
    PushQuit->Push();
  }
  return false;
}

void RaceScoreWindow::OnClose() {
  // A score not stored yet is stored, whatever closed the window: the store, and a count
  // still waiting for another program's lock, are the program's and go on after the window
  // has gone.
  if (InsertTimer->Mode() != fw::Timer::Off) Insert();
}

}  // namespace

QString ActivityName(int mathPage) {
  const Activity* a = FindActivity(mathPage);
  return a ? QString(a->name) : QString();
}

QString MaxOutEnding(int maxScore) {
  const int bangs = maxScore < 2000 ? 0 : std::min(7, maxScore / 1000);
  return bangs == 0 ? QString(" points.") : " points" + QString(bangs, '!');
}

fw::PicName MoneyBadge(int score) {
  struct Band {
    int from;
    fw::PicName picture;
  };
  static const Band bands[] = {
      {1600, PIC("HundredDollars240")}, {1200, PIC("FiftyDollars240")}, {800, PIC("TwentyDollars240")},
      {600, PIC("TenDollars240")},      {400, PIC("FiveDollars240")},   {200, PIC("TwoDollars240")},
      {100, PIC("OneDollar240")},
  };
  for (const Band& b : bands)
    if (score >= b.from) return b.picture;
  return {};
}

namespace race_scores {

void Install() { scores::Install<RaceScoreWindow>(); }

}  // namespace race_scores
