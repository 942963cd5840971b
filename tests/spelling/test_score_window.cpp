// The small score window: the score file made on first use, the stored row, the student's
// list with this score selected, the buttons and keys; and the presidents variant.
#include <QFile>
#include <functional>
#include <QScrollBar>

#include "QuillTest.h"
#include "tests/support/TextFit.h"
#include "common/NameEntry.h"

using scores::ScoreWindow;
namespace K = fw::Keys;

namespace {
class ScoreTest : public QuillTest {
 protected:
  QString ScoresFile() const { return File("SpellingScores.rsd"); }
  // Fills in the module as a finished lesson leaves it, then opens the window. Nothing is stored
  // on return: the insert waits for a timer, so a test has to advance the clock before it looks
  // for the row.
  ScoreWindow* Finish(const QString& name, int score, const QString& module = "Week 3") {
    QuillModule.StudentName = name;
    QuillModule.StudentScore = score;
    QuillModule.CurrentModule = module;
    ScoreWindow* w = ScoreWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  int Rows() const { return QueryValue(ScoresFile(), "SELECT count(*) FROM scores").toInt(); }
  // The values go in by position, so their order must match the columns created in MakeFile. The
  // assertion inside ends only this helper on failure; the calling test goes on.
  void Store(const QString& name, int score, const QString& date = "2026-01-05 10:00:00") {
    ASSERT_TRUE(ExecSql(ScoresFile(), "INSERT INTO scores VALUES (?, ?, ?, 'Fourth grade', 'Week 1')",
                        {name, score, date}));
  }
  // A score file with its table, as the first lesson leaves it.
  void MakeFile() {
    fw::Database db(ScoresFile());
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(
        db.SQLExecute("create table scores(StudentName VarChar ,StudentScore Integer,"
                      "ScoreDate Date, GradeLevel VarChar, ModuleName VarChar)"));
  }
};
}  // namespace

TEST_F(ScoreTest, TheFirstLessonCreatesTheFileStoresAndListsItsRow) {
  // The clock is fixed so that the stored text, the long date in the list and the module's own
  // date can be compared exactly.
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5)));
  ASSERT_FALSE(QFile::exists(ScoresFile()));
  ScoreWindow* w = Finish("Ann", 1500);
  EXPECT_EQ(w->Title(), "4Quill Scores");
  EXPECT_EQ(LabelText(w, "LabelQuiz"), "4Quill Scores");
  EXPECT_EQ(LabelText(w, "LabelScore"), "Ann scored 1500 points.");
  EXPECT_EQ(w->Control<fw::PushButton>("PushButton1")->Caption(), "4Quill Menu");
  EXPECT_EQ(w->Control<fw::Canvas>("Bee5")->Left(), 600);
  EXPECT_TRUE(QFile::exists(ScoresFile()));
  EXPECT_EQ(Rows(), 0) << "stored 100 ms after the opening";
  // One tick of the insert timer both stores the row and fills the list, so the file and the list
  // can be checked together from here.
  Advance(100);
  EXPECT_EQ(Rows(), 1);
  fw::Database db(ScoresFile());
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT * FROM scores");
  ASSERT_TRUE(rs && rs->RecordCount() == 1);
  EXPECT_EQ(rs->ColumnNames(),
            (QStringList{"StudentName", "StudentScore", "ScoreDate", "GradeLevel", "ModuleName"}));
  // IdxField counts from 1 and Cell from 0, so IdxField(1) and Cell(0, 0) both hold the name.
  // Further along the two part: the grade is stored but not listed, column 3 is blank and the date
  // sits in column 4.
  EXPECT_EQ(rs->IdxField(1).StringValue(), "Ann");
  EXPECT_EQ(rs->IdxField(2).IntegerValue(), 1500);
  EXPECT_EQ(rs->IdxField(3).StringValue(), "2026-12-16 09:30:05");
  EXPECT_EQ(rs->IdxField(4).StringValue(), "Fourth grade");
  EXPECT_EQ(rs->IdxField(5).StringValue(), "Week 3");
  ASSERT_EQ(w->ListBoxScores->ListCount(), 1);
  EXPECT_EQ(w->ListBoxScores->Cell(0, 0), "Ann");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 1), "1500");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 2), "Week 3");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 3), "");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 4), "Wednesday, December 16, 2026");
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 0);
  EXPECT_TRUE(Messages().isEmpty());
  // The module keeps the date used for the row, so it must equal the stored text to the second.
  ASSERT_TRUE(QuillModule.d.has_value());
  EXPECT_EQ(QuillModule.d->SQLDateTime(), "2026-12-16 09:30:05");
}

// Every column of the list shows whole beside the scroll bar, the long dates included.
TEST_F(ScoreTest, EveryColumnShowsWholeBesideTheScrollBar) {
  MakeFile();
  // The longest long dates there are: a nine-letter day and month.
  Store("Ann", 900, "2026-09-30 10:00:00");
  Store("Ann", 800, "2026-12-16 10:00:00");
  // With 700 as the lowest score the new row comes third, and the September row, with 900, stays
  // at index 0 where its date is read below.
  ScoreWindow* w = Finish("Ann", 700);
  Advance(100);
  fw::ListBox* l = w->ListBoxScores;
  ASSERT_EQ(l->ListCount(), 3);
  EXPECT_EQ(l->Cell(0, 4), "Wednesday, September 30, 2026");
  const QTableView* view = fw::testing::WidgetOf<QTableView>(l);
  // The viewport is the table's area without its scroll bar, so a column that ends within this
  // width cannot be covered by the bar.
  const int inside = view->viewport()->width();
  for (int column = 0; column < l->ColumnCount(); ++column) {
    // A column of width zero is not shown, so it has no edge to check.
    if (view->columnWidth(column) == 0) continue;
    EXPECT_LE(view->columnViewportPosition(column) + view->columnWidth(column), inside)
        << "column " << column << " runs under the scroll bar";
  }
  for (int row = 0; row < l->ListCount(); ++row)
    for (int column = 0; column < l->ColumnCount(); ++column)
      if (!l->Cell(row, column).isEmpty()) {
        EXPECT_TRUE(textfit::CellFits(l, row, column)) << l->Cell(row, column).toStdString();
      }
}

TEST_F(ScoreTest, AScoreOfZeroOrLessIsNotStored) {
  // Zero is the boundary and -20 a score below it. The label still reports either one as it
  // stands; only the storing is left out.
  for (int score : {0, -20}) {
    ScoreWindow* w = Finish("Ann", score);
    EXPECT_EQ(LabelText(w, "LabelScore"), QString("Ann scored %1 points.").arg(score));
    // Ten times the insert delay, so an absent row means it was refused and not merely late.
    Advance(1000);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
    fw::testing::Reset();
  }
}

TEST_F(ScoreTest, ListsTheStudentsRowsInAnyCapitalsBestFirst) {
  MakeFile();
  // The names differ in capitals to show that the lookup ignores them, while "Annie" shows that
  // the whole name must match and not just its beginning.
  Store("ann", 300);
  Store("Bob", 900);
  Store("ANN", 800);
  Store("Ann", 200);
  Store("Ann", 700);
  Store("Annie", 999);
  ScoreWindow* w = Finish("Ann", 500);
  Advance(100);
  QStringList listed;
  for (int r = 0; r < w->ListBoxScores->ListCount(); ++r)
    listed << w->ListBoxScores->Cell(r, 0) + " " + w->ListBoxScores->Cell(r, 1);
  // Exact names sort in descending order ("ann" > "Ann" > "ANN"), scores descending.
  EXPECT_EQ(listed, (QStringList{"ann 300", "Ann 700", "Ann 500", "Ann 200", "ANN 800"}));
  // Sorting by name comes before sorting by score, which is why 300 leads and 800 ends the list.
  // The row just stored, "Ann 500", therefore lands at index 2.
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 2);
}

TEST_F(ScoreTest, SelectsTheFirstMatchAndScrollsToTheLast) {
  MakeFile();
  // Sixty scores fall in tens from 1000 to 410, so 600 is reached at i = 40. The lesson's equal
  // score becomes its neighbour, giving two matches to tell apart.
  for (int i = 0; i < 60; ++i) Store("Kim", 1000 - 10 * i);
  // Rows: 1000, 990, ..., the stored 600 and this lesson's 600 at indexes 40 and 41.
  ScoreWindow* w = Finish("Kim", 600);
  Advance(100);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 61);
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 40);
  // The list scrolls to the last match less seven rows: 41 - 7 = 34 becomes the top row, with
  // index 41 seven rows below it and the selected index 40 just above that.
  EXPECT_EQ(w->ListBoxScores->ScrollPosition(), 41 - 7);
}

TEST_F(ScoreTest, NoScrollingWhileTheLastMatchIsNearTheTop) {
  MakeFile();
  // With the new 500 the matches are at indexes 3, 4 and 5. Five less seven is below zero, so the
  // list must stay at its top.
  for (int s : {900, 800, 700, 500, 500, 100}) Store("Kim", s);
  ScoreWindow* w = Finish("Kim", 500);
  Advance(100);
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 3);
  EXPECT_EQ(w->ListBoxScores->ScrollPosition(), 0);
}

TEST_F(ScoreTest, TheRowKeepsTheScoreOfTheOpeningWhenAButtonComesFirst) {
  ScoreWindow* w = Finish("Ann", 650);
  w->Control<fw::PushButton>("PushButton1")->Push();
  // The button clears the module's score at once, before the insert timer has run. The row can
  // hold 650 only if the window took its own copy of the score when it opened.
  EXPECT_EQ(QuillModule.StudentScore, 0);
  Advance(100);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentScore FROM scores").toInt(), 650);
}

TEST_F(ScoreTest, EscapeOrTheTitleQuitsBeforeAnythingIsStored) {
  ScoreWindow* w = Finish("Ann", 100);
  fw::testing::PressKey(w, K::Escape);
  EXPECT_TRUE(fw::Application::QuitRequested());
  // Runs well past the insert delay, to show that quitting cancelled the pending insert and did
  // not just come before it.
  Advance(1000);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  fw::testing::Reset();
  w = Finish("Ann", 100);
  // The harmless key is tried before the title because a quit request, once made, would hide
  // whether this key had caused one.
  fw::testing::PressKey(w, K::A, "a");
  EXPECT_FALSE(fw::Application::QuitRequested()) << "other keys do nothing";
  fw::testing::Click(w->LabelQuiz);
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(ScoreTest, ButtonsLeadToTheMenuOrANewStudentAndTheWindowCloses) {
  ScoreWindow* w = Finish("Ann", 100);
  Advance(100);
  w->Control<fw::PushButton>("PushNew")->Push();
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_NE(NameEntry::Current(), nullptr);
  // The score window stays for a full second after the button, although the name window is already
  // open. Stopping at 999 ms and then adding one pins the moment it closes.
  Advance(999);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);

  w = Finish("Ann", 100);
  w->Control<fw::PushButton>("PushButton1")->Push();
  EXPECT_NE(MenuWindow::Current(), nullptr);
  EXPECT_TRUE(MenuWindow::Current()->Visible());
}

TEST_F(ScoreTest, AFailedInsertIsRolledBackAndSaid) {
  MakeFile();
  // A file whose table refuses the row.
  ASSERT_TRUE(ExecSql(ScoresFile(),
                      "CREATE TRIGGER refuse BEFORE INSERT ON scores BEGIN "
                      "SELECT RAISE(ABORT, 'full'); END"));
  ScoreWindow* w = Finish("Ann", 100);
  Advance(100);
  EXPECT_TRUE(OneMessage("Score not saved...", "SpellingScores.rsd"));
  EXPECT_EQ(Rows(), 0);
  // The list must show what is stored, so the refused score may not appear in it.
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  EXPECT_TRUE(w->Visible());
}

// A score file the students' accounts cannot write: the sentence, then the file, the cause
// and what a teacher can do; the rows stored before are kept.
TEST_F(ScoreTest, AWriteProtectedScoreFileSaysWhyTheScoreWasNotSaved) {
  // Permission bits do not hold back a superuser, so under such an account the file would stay
  // writable and the test has nothing to show.
  if (!RunsAsOrdinaryUser()) return;
  MakeFile();
  Store("Old", 5);
  ASSERT_TRUE(QFile::setPermissions(
      ScoresFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  ScoreWindow* w = Finish("Ann", 100);
  Advance(1000);
  ASSERT_TRUE(OneMessage("Score not saved...", "SpellingScores.rsd"));
  EXPECT_TRUE(Messages()[0].contains("cannot be written")) << Messages()[0].toStdString();
  // The one row is "Old", stored before the file was protected; Ann's score has not been added.
  EXPECT_EQ(Rows(), 1);
  EXPECT_TRUE(w->Visible());
}

TEST_F(ScoreTest, AScoreFileThatIsNoDatabaseIsToldOnceLeftAloneAndTheWindowStaysUsable) {
  const QByteArray junk = "this is not a database, and it is longer than a header";
  QFile f(ScoresFile());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(junk);
  f.close();
  ScoreWindow* w = Finish("Ann", 100);
  Advance(100);
  EXPECT_TRUE(OneMessage("Could not connect to SpellingScores.rsd", "SpellingScores.rsd"));
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), junk) << "the file is not overwritten";
  f.close();
  // The failed connection must not block the way on: the next student can still be entered.
  w->Control<fw::PushButton>("PushNew")->Push();
  EXPECT_NE(NameEntry::Current(), nullptr);
}

TEST_F(ScoreTest, AScoreFileWithNoTableGetsItsTableAndTheScore) {
  const struct {
    const char* what;
    std::function<void(const QString&)> make;
  } cases[] = {
      {"an empty file",
       [](const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       }},
      {"a database with another table",
       [](const QString& path) {
         fw::Database db(path);
         ASSERT_TRUE(db.CreateDatabaseFile());
         ASSERT_TRUE(db.SQLExecute("CREATE TABLE other(x)"));
       }},
  };
  for (const auto& c : cases) {
    // Each case starts from its own file, so the final count of 2 is Ann's and Bea's rows and
    // nothing left by the case before.
    QFile::remove(ScoresFile());
    fw::testing::MessageLog().clear();
    c.make(ScoresFile());
    // The first name meets the file without its table and the second meets the table made for the
    // first, so a creation step that fails or wipes rows on its second run would show.
    for (const char* name : {"Ann", "Bea"}) {  // and the next score too
      ScoreWindow* w = Finish(name, 90);
      Advance(100);
      EXPECT_EQ(w->ListBoxScores->ListCount(), 1) << c.what << " " << name;
      w->Close();
    }
    EXPECT_EQ(Rows(), 2) << c.what;
    EXPECT_TRUE(Messages().isEmpty()) << c.what << ": " << Messages().join(" | ").toStdString();
  }
}

TEST_F(ScoreTest, AScoreWaitsForAnotherProgramsLockWithTheWindowAlive) {
  MakeFile();
  HeldLock lock(ScoresFile());
  ASSERT_TRUE(lock.Holding());
  ScoreWindow* w = Finish("Ann", 80);
  // The insert falls due at 100 ms and then finds the file locked for the other 8000. The window
  // has to remain visible throughout and keep trying without a message.
  Advance(100 + 8000);  // an eight-second lock
  EXPECT_TRUE(w->Visible());
  lock.Release();
  // Leaves time for another attempt after the release. Exactly one row must result, however many
  // attempts were made during the lock.
  Advance(1500);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  w->Control<fw::PushButton>("PushNew")->Push();
  EXPECT_NE(NameEntry::Current(), nullptr);
}

// A child leaves the score window 1.5 s after it opened, while another program holds the
// score file for 8 s: the score is the program's to store after the window has gone, once
// the lock clears, once and without a word.
TEST_F(ScoreTest, AScoreLeftWhileAnotherProgramHoldsTheFileIsStoredAfterTheWindowHasGone) {
  MakeFile();
  for (const char* button : {"PushButton1", "PushNew"}) {  // "4Quill Menu", "New Student"
    // The button's name also serves as the student's name. Both rounds use the same score file, so
    // this keeps their rows apart.
    ExpectScoreStoredAfterLeaving(
        ScoresFile(), button, [&] { return Finish(button, 80); },
        [button](fw::Window* w) { w->Control<fw::PushButton>(button)->Push(); });
  }
}

namespace {
// The presidents layout over a module of the test's own.
struct PresidentsModule {
  QString name, module;
  int score = 0;
  std::optional<fw::Date> d;
  ProgramDatabase db;
  int menus = 0;
};
// The window class is built by the installed factory with no arguments, so it reaches the test's
// module through this pointer. It must be set before the first Show.
PresidentsModule* presidentsModule = nullptr;
class PresidentsScoreWindow : public fw::WindowOf<PresidentsScoreWindow, scores::LessonScoreWindow> {
 public:
  PresidentsScoreWindow() : WindowOf(scores::PresidentsLayout(PIC("Thumb1"))) {}

 protected:
  Lesson Finished() const override {
    return {presidentsModule->name, presidentsModule->score, presidentsModule->module};
  }
  void ClearScore() override { presidentsModule->score = 0; }
  std::optional<fw::Date>& LessonDate() override { return presidentsModule->d; }
  ProgramDatabase& Db() override { return presidentsModule->db; }
  void ShowMenu() override { ++presidentsModule->menus; }
  void ShowNewStudent() override {}
};
}  // namespace

TEST_F(ScoreTest, PresidentsVariant) {
  static PresidentsModule m;  // the window may outlive the test's body
  presidentsModule = &m;
  QString &name = m.name, &module = m.module;
  name = "Abe", module = "Presidential Match";
  int& score = m.score;
  int& menus = m.menus;
  // From here ScoreWindow::Show builds the presidents window, which is why the rest of the test
  // can go on using the common class.
  scores::Install<PresidentsScoreWindow>();
  F7Module.ScreenStatus = 1;  // the presidents program always takes the screen's size

  score = 500;
  ScoreWindow* w = ScoreWindow::Show();
  EXPECT_EQ(w->Title(), "Varnelby Scores");
  // This layout has no score label, so the pointer stays null and code shared by the layouts must
  // allow for that.
  EXPECT_EQ(w->LabelScore, nullptr);
  EXPECT_EQ(w->Left(), 3);
  EXPECT_EQ(w->Width(), 1024 - 3);
  EXPECT_NE(w->Control<fw::Canvas>("Varnel"), nullptr);
  Advance(100);
  EXPECT_TRUE(QFile::exists(File("VarnelScores.rsd")));
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT GradeLevel FROM scores").toString(), "Fifth grade");
  // The first score stored plays the chimes. The second, at 400, ranks below the 500 already there
  // and gets the other sound.
  EXPECT_EQ(Sounds(), QStringList{"Chimes"}) << "the first game";
  w->Control<fw::PushButton>("PushMenu")->Push();
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(score, 0);
  // Lets the window opened for the first game finish its delayed closing before the next one is
  // shown.
  Advance(1000);

  ClearSounds();
  score = 400;  // lower than the first: its row is the list's second
  ScoreWindow::Show();
  Advance(100);
  EXPECT_EQ(Sounds(), QStringList{"Tada"});
  fw::testing::Click(ScoreWindow::Current()->Control<fw::PushButton>("PushQuit"));
  EXPECT_TRUE(fw::Application::QuitRequested());
}

// A program's own window deriving the score window: each window gets a state of its own, made
// before its controls and gone with the window; the program's timers come after the window's,
// which run at the periods it asks for; its closing step runs once, as the window closes.
namespace {
// Writes to the log when it is made and again when it is destroyed, so the log must outlive the
// window that owns this state.
struct State {
  explicit State(ScoreWindow& w, std::vector<std::string>& log) : window(&w), log(log) {
    log.push_back("made");
  }
  ~State() { log.push_back("gone"); }
  ScoreWindow* window;
  std::vector<std::string>& log;
  fw::Label* label = nullptr;
  int closes = 0;
};
std::vector<std::string>* ownLog = nullptr;
class OwnScoreWindow : public fw::WindowOf<OwnScoreWindow, ScoreWindow> {
 public:
  OwnScoreWindow()
      : WindowOf(fw::WindowDesign{.title = "Own Scores"}, QString(), QString()), state(*this, *ownLog) {
    ownLog->push_back("controls");
    AddControls({fw::LabelDesign{.name = "LabelOwn", .at = {10, 10, 100, 20}, .to = &state.label}});
    AddScoreTimers(200, 300);
    // The two pointers are tested right after AddScoreTimers, so the entry records that the
    // window's own timers exist before the program adds OwnTimer.
    ownLog->push_back(InsertTimer && PageTimer ? "timers after the window's" : "timers first");
    AddTimer("OwnTimer", 500, [] {});
  }
  // The query and the insert are both empty, so this window can be opened and closed without
  // touching a score file.
  void ScoreQuery() override {}
  State state;

 protected:
  void Insert() override {}
  void OnClose() override { ++state.closes; }
};
// The cast holds only while OwnScoreWindow is the installed class; nothing checks it at run time.
State& StateOf(ScoreWindow* w) { return static_cast<OwnScoreWindow*>(w)->state; }
}  // namespace

TEST_F(ScoreTest, AProgramsOwnWindowKeepsItsStateForEachWindowAndIsToldOfTheClose) {
  std::vector<std::string> log;
  ownLog = &log;
  scores::Install<OwnScoreWindow>();

  ScoreWindow* w = ScoreWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"made", "controls", "timers after the window's"}));
  State& first = StateOf(w);
  EXPECT_EQ(first.window, w);
  EXPECT_EQ(first.label, w->Control<fw::Label>("LabelOwn"));
  EXPECT_EQ(w->InsertTimer->Period(), 200);
  EXPECT_EQ(w->PageTimer->Period(), 300);
  EXPECT_NE(w->TimerNamed("OwnTimer"), nullptr);

  w->Close();
  // Close calls the closing step at once, but the window is destroyed only when events are
  // processed. The reference is therefore still valid here and must not be used after the next
  // line.
  EXPECT_EQ(first.closes, 1);
  fw::testing::ProcessEvents();
  EXPECT_EQ(log.back(), "gone") << "the state goes with its window";

  // Emptied so that the first entry can only come from the second window.
  log.clear();
  ScoreWindow* v = ScoreWindow::Show();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(log.front(), "made") << "a new window, a new state";
  EXPECT_EQ(StateOf(v).window, v);
  EXPECT_EQ(StateOf(v).closes, 0);
  v->Close();
  EXPECT_EQ(StateOf(v).closes, 1);
  fw::testing::ProcessEvents();  // the state's log is this test's
  EXPECT_EQ(log.back(), "gone");
}
