// The score window: the result and its sound, the score file made on first use, the stored
// row, the student's list with this score selected, the full list, and the ways out.
#include <QFile>
#include <QScrollBar>
#include <QFileInfo>

#include "SumquestTest.h"

namespace K = fw::Keys;

namespace {
// Opens the score window on a finished quiz and checks what it shows, plays, stores and leads on
// to, all on a clock the tests move by hand. Each test puts a result into the shared SQ1 state
// through Finish, then calls Advance, because the row is stored and listed only 100 ms after
// opening. Results are read both from the window's controls and from the score file by SQL. Tests
// that need earlier rows call MakeFile before Store, which inserts into a table that must already
// exist.
class ScoreTest : public SumquestTest {
 protected:
  QString ScoresFile() const { return File("SQScores.rsd"); }
  // Show takes no arguments, so SQ1 has to be filled before it. Ten points go to each right
  // answer: 7 right gives a StudentScore of 70. The null check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value; the pointer is returned either way.
  ScoreWindow* Finish(const QString& name, int right, const QString& quiz = "Money") {
    SQ1.StudentName = name;
    SQ1.GoodGuesses = right;
    SQ1.StudentScore = 10 * right;
    SQ1.CurrentModule = quiz;
    SQ1.ModDescription = " ";
    ScoreWindow* w = ScoreWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  int Rows() const { return QueryValue(ScoresFile(), "SELECT count(*) FROM scores").toInt(); }
  // The column order matters, since Store inserts by position. An ASSERT that fails here ends only
  // this helper, and the calling test runs on.
  void MakeFile() {
    fw::Database db(ScoresFile());
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(
        db.SQLExecute("create table scores(StudentName VarChar ,StudentScore Integer,"
                      "ScoreDate Date, GradeLevel VarChar, ModuleName VarChar)"));
  }
  // Every row gets the same date, Monday, January 5, 2026, so rows differ only in name, score and
  // quiz.
  void Store(const QString& name, int score, const QString& quiz) {
    ASSERT_TRUE(ExecSql(ScoresFile(), "INSERT INTO scores VALUES (?, ?, '2026-01-05 10:00:00', ' ', ?)",
                        {name, score, quiz}));
  }
};
}  // namespace

TEST_F(ScoreTest, TheFirstScoreCreatesTheFileStoresItsRowAndListsIt) {
  // The clock is set before the window opens, so the stored date can be checked to the second.
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5)));
  ASSERT_FALSE(QFile::exists(ScoresFile()));
  ScoreWindow* w = Finish("Sam", 7);
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  EXPECT_EQ(LabelText(w, "LabelScore"), "You had 7/10 correct");
  EXPECT_EQ(LabelText(w, "LabelSQ"), "Money");
  EXPECT_EQ(LabelText(w, "LabelQuiz"), " Scores");
  // The count is filled in but stays hidden until the quiz label is clicked.
  EXPECT_FALSE(w->Control<fw::Label>("LabelCount")->Visible());
  EXPECT_TRUE(QFile::exists(ScoresFile()));
  EXPECT_EQ(Rows(), 0) << "stored 100 ms after opening";
  Advance(100);
  fw::Database db(ScoresFile());
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT * FROM scores");
  ASSERT_TRUE(rs && rs->RecordCount() == 1);
  EXPECT_EQ(rs->ColumnNames(),
            (QStringList{"StudentName", "StudentScore", "ScoreDate", "GradeLevel", "ModuleName"}));
  // IdxField counts columns from 1, while Cell on the list counts rows and columns from 0.
  EXPECT_EQ(rs->IdxField(1).StringValue(), "Sam");
  EXPECT_EQ(rs->IdxField(2).IntegerValue(), 70);
  EXPECT_EQ(rs->IdxField(3).StringValue(), "2026-12-16 09:30:05");
  EXPECT_EQ(rs->IdxField(4).StringValue(), " ");
  EXPECT_EQ(rs->IdxField(5).StringValue(), "Money");
  ASSERT_EQ(w->ListBoxScores->ListCount(), 1);
  EXPECT_EQ(w->ListBoxScores->Cell(0, 0), "Sam");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 1), "70");
  // The list does not follow the table's column order: the date is third in the file but sits in
  // the list's last column, written out in full.
  EXPECT_EQ(w->ListBoxScores->Cell(0, 4), "Wednesday, December 16, 2026");
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 0);
  EXPECT_EQ(LabelText(w, "LabelCount"), "1");
  EXPECT_TRUE(Messages().isEmpty());
  // Another five seconds would bring out a timer that went on firing and stored the row again.
  Advance(5000);
  EXPECT_EQ(Rows(), 1) << "stored once";
}

TEST_F(ScoreTest, TheSoundFollowsTheScoreAndZeroIsNotStored) {
  // These are the edges of each sound's range: none right, 1 to 9, and all ten.
  const std::vector<std::pair<int, QString>> cases = {
      {0, "Click"}, {1, "Chimes"}, {9, "Chimes"}, {10, "Tada"}};
  for (const auto& [right, sound] : cases) {
    SCOPED_TRACE(right);
    ClearSounds();
    ScoreWindow* w = Finish("Sam", right);
    EXPECT_EQ(Sounds(), QStringList{sound});
    // 200 ms is past the moment of storing, so closing the window cannot be what keeps the zero
    // out of the file.
    Advance(200);
    w->Close();
  }
  // Four windows were opened, but only the scores 10, 90 and 100 leave a row.
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT count(*) FROM scores WHERE StudentScore = 0").toInt(), 0);
}

TEST_F(ScoreTest, TheListShowsThisStudentsRowsOfThisQuizWithThisScoreSelected) {
  MakeFile();
  // Twelve Money rows, to which Finish adds Sam's 50, making 13. The list takes SAM's four and the
  // new one, so 5; Sam's Celsius row belongs to another quiz.
  for (const char* name : {"Ann", "SAM", "Zed"})
    for (int score : {90, 50, 50, 20}) Store(name, score, "Money");
  Store("Sam", 50, "Celsius");
  ScoreWindow* w = Finish("Sam", 5);
  Advance(100);
  // By name descending ("Sam" sorts above "SAM"), then by score descending.
  ASSERT_EQ(w->ListBoxScores->ListCount(), 5);
  EXPECT_EQ(w->ListBoxScores->Cell(0, 0), "Sam");
  EXPECT_EQ(w->ListBoxScores->Cell(0, 1), "50");
  EXPECT_EQ(w->ListBoxScores->Cell(1, 0), "SAM") << "names compared without regard to case";
  EXPECT_EQ(w->ListBoxScores->Cell(1, 1), "90");
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 0) << "the first row of this score";
  EXPECT_EQ(LabelText(w, "LabelCount"), "13") << "every student's rows of the quiz";
  // The quiz label uncovers the count, and a click on the count then swaps in the full list.
  fw::testing::Click(w->LabelQuiz);
  EXPECT_TRUE(w->Control<fw::Label>("LabelCount")->Visible());
  fw::testing::Click(w->Control<fw::Label>("LabelCount"));
  EXPECT_EQ(LabelText(w, "LabelCount"), "0");
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0) << "only rows stored as Sumquest 2";
}

TEST_F(ScoreTest, ALongListScrollsToTheLastRowOfThisScore) {
  MakeFile();
  for (int i = 0; i < 15; ++i) Store("Sam", 100, "Money");
  Store("Sam", 40, "Money");
  for (int i = 0; i < 30; ++i) Store("Sam", 10, "Money");
  ScoreWindow* w = Finish("Sam", 4);
  Advance(100);
  // 15 hundreds, the stored 40, 30 tens and the new 40 make 47 rows. The hundreds fill rows 0 to
  // 14, the two 40s rows 15 and 16, and the tens the rest.
  ASSERT_EQ(w->ListBoxScores->ListCount(), 47);
  EXPECT_EQ(w->ListBoxScores->ListIndex(), 15) << "the first row of this score";
  // Selection and scrolling use different rows: the first 40 is selected, while the scroll
  // position is worked out from the last one, 16 - 7 = 9.
  EXPECT_EQ(w->ListBoxScores->ScrollPosition(), 16 - 7) << "from the last row of this score";
}

TEST_F(ScoreTest, AThousandRowListShowsItsTopAndEndAndThisScoreInView) {
  MakeFile();
  fw::Database db(ScoresFile());
  // One transaction holds all thousand inserts, and it is committed and closed before the window
  // opens the file.
  ASSERT_TRUE(db.Connect() && db.Begin());
  // Sam's rows under two spellings, scores 100 down to 0 in each, among other students' rows.
  for (int i = 0; i < 1000; ++i)
    ASSERT_TRUE(db.SQLExecute("INSERT INTO scores VALUES (?, ?, '2026-01-05 10:00:00', ' ', ?)",
                              {i % 4 == 0   ? "SAM"
                               : i % 4 == 1 ? "Sam"
                                            : "Ann",
                               10 * (i % 11), i % 4 == 3 ? "Celsius" : "Money"}));
  ASSERT_TRUE(db.Commit());
  db.Close();
  ScoreWindow* w = Finish("Sam", 4);
  Advance(100);
  fw::ListBox* l = w->ListBoxScores;
  // 250 rows of each spelling and this one: "Sam" first (names descending), best first.
  ASSERT_EQ(l->ListCount(), 501);
  EXPECT_EQ(l->Cell(0, 0), "Sam");
  EXPECT_EQ(l->Cell(0, 1), "100");
  // Three of every four rows are Money, so 750, and the new score makes 751.
  EXPECT_EQ(LabelText(w, "LabelCount"), "751");
  // Sam's 40s follow his 100s down to 50s.
  int above = 0;
  // In SQLite "=" tells Sam from SAM, so this counts only the block listed first. The number of
  // his rows from 50 up to 100 is also the zero-based index of his first 40.
  for (int s = 50; s <= 100; s += 10)
    above += QueryValue(ScoresFile(),
                        "SELECT COUNT(*) FROM scores WHERE StudentName = 'Sam' AND "
                        "StudentScore = ?",
                        {s})
                 .toInt();
  EXPECT_EQ(l->ListIndex(), above) << "the first row of this score";
  EXPECT_EQ(l->Cell(above, 1), "40");
  // The last 40 is SAM's; the list scrolls so that it shows.
  int last = -1;
  // Searching from the bottom stops at the last 40 in the list, which lies in SAM's block, far
  // below the selected row.
  for (int r = l->ListCount() - 1; r >= 0 && last < 0; --r)
    if (l->Cell(r, 1) == "40") last = r;
  EXPECT_EQ(l->Cell(last, 0), "SAM");
  EXPECT_EQ(l->ScrollPosition(), last - 7);
  // The end of the list is read after scrolling there, as a user would reach it; row 500 is the
  // last of 501.
  fw::testing::WidgetOf<QTableView>(l)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(l->Cell(500, 0), "SAM");
  EXPECT_EQ(l->Cell(500, 1), "0");
  EXPECT_EQ(l->Cell(500, 4), "Monday, January 5, 2026");
}

TEST_F(ScoreTest, AFileWithoutTheTableGetsItAndTheScoreIsStored) {
  {
    QFile f(ScoresFile());  // empty, as a crash or a copy may leave it
    // Opening for writing creates the file with no bytes in it, and the end of the block closes it
    // before the window needs it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ScoreWindow* w = Finish("Sam", 3);
  Advance(100);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1);
}

TEST_F(ScoreTest, AFileThatIsNoDatabaseIsToldOnceAndLeftAlone) {
  {
    QFile f(ScoresFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database at all, not even close to one");
  }
  ScoreWindow* w = Finish("Sam", 3);
  Advance(100);
  EXPECT_TRUE(OneMessage("Could not connect to SQScores.rsd", "SQScores.rsd"));
  // 44 is the length of the text written above.
  EXPECT_EQ(QFileInfo(ScoresFile()).size(), 44) << "not overwritten";
  EXPECT_TRUE(w->Visible());
}

TEST_F(ScoreTest, AScoreWaitsForAnotherProgramsLock) {
  MakeFile();
  // The lock is taken before the window opens, so the first attempt to store already meets it.
  HeldLock lock(ScoresFile());
  ASSERT_TRUE(lock.Holding());
  ScoreWindow* w = Finish("Sam", 4);
  // The lock outlasts the 100 ms delay by eight seconds; the 1.5 s after its release leave time
  // for the waiting score to go in.
  Advance(100 + 8000);
  lock.Release();
  Advance(1500);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

// A child leaves the score window 1.5 s after it opened, while another program holds the
// score file for 8 s: the score is the program's to store after the window has gone, once
// the lock clears, once and without a word.
TEST_F(ScoreTest, AScoreLeftWhileAnotherProgramHoldsTheFileIsStoredAfterTheWindowHasGone) {
  MakeFile();
  // Both ways out use the same file, so each run has its own student name to tell its row by.
  ExpectScoreStoredAfterLeaving(
      ScoresFile(), "Menu", [this] { return Finish("Menu", 6); },
      [](fw::Window* w) { fw::testing::Click(w->Control<fw::Canvas>("SumquestMenu")); });
  ExpectScoreStoredAfterLeaving(
      ScoresFile(), "New", [this] { return Finish("New", 6); },
      [](fw::Window* w) { fw::testing::Click(w->Control<fw::Canvas>("NewStudent")); });
}

TEST_F(ScoreTest, KeysAndButtonsLeadOnAndTheWindowClosesASecondLater) {
  struct Case {
    const char* what;
    std::function<void(ScoreWindow*)> act;
    // Looks the next window up when called, since it does not exist yet when the table of cases is
    // built.
    std::function<bool()> shown;
  };
  const std::vector<Case> cases = {
      {"Return", [](ScoreWindow* w) { fw::testing::PressKey(w, K::Return); },
       [] { return BasicWindow::Current() != nullptr; }},
      {"keypad Enter", [](ScoreWindow* w) { fw::testing::PressKey(w, K::KeypadEnter); },
       [] { return BasicWindow::Current() != nullptr; }},
      {"M", [](ScoreWindow* w) { fw::testing::PressKey(w, K::M); },
       [] { return BasicQuizMenu::Current() && BasicQuizMenu::Current()->Visible(); }},
      {"N", [](ScoreWindow* w) { fw::testing::PressKey(w, K::N); },
       [] { return NameEntry::Current() != nullptr; }},
      {"menu button", [](ScoreWindow* w) { fw::testing::Click(w->Control<fw::Canvas>("SumquestMenu")); },
       [] { return BasicQuizMenu::Current() && BasicQuizMenu::Current()->Visible(); }},
      {"new-student button", [](ScoreWindow* w) { fw::testing::Click(w->Control<fw::Canvas>("NewStudent")); },
       [] { return NameEntry::Current() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fw::testing::Reset();
    // A score of zero is not stored, so these cases test only the way out.
    ScoreWindow* w = Finish("Sam", 0);
    c.act(w);
    // The next window must be up at once, before the clock moves; the score window itself goes
    // only after the second that follows.
    EXPECT_TRUE(c.shown());
    EXPECT_FALSE(Quit());
    Advance(1000);
    EXPECT_EQ(ScoreWindow::Current(), nullptr);
  }
}

TEST_F(ScoreTest, EscapeAndQQuitBeforeAnythingIsStored) {
  for (int key : {K::Escape, K::Q}) {
    fw::testing::Reset();
    ScoreWindow* w = Finish("Sam", 6);
    // The key comes before the 100 ms are up, and the 500 ms afterwards pass the moment when a
    // score of 60 would have been stored.
    Press(w, key);
    EXPECT_TRUE(Quit());
    Advance(500);
  }
  EXPECT_EQ(Rows(), 0);
}

TEST_F(ScoreTest, AKeyWithNoMeaningOnlyClicks) {
  ScoreWindow* w = Finish("Sam", 4);
  // Opening with 4 right has already played Chimes, which would otherwise be in the list.
  ClearSounds();
  Press(w, K::Space);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(w->Visible());
  // A stopped timer shows that the key has not started the window's closing.
  EXPECT_EQ(w->PageTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(SQ1.StudentScore, 40);
}

TEST_F(ScoreTest, AClickOnTheListLeavesMNAndQToTheWindow) {
  const struct {
    int key;
    // The typed letter goes with the key because a Qt item view takes letters as a search through
    // its rows, which could swallow M, N or Q.
    const char* text;
    std::function<bool()> done;
  } cases[] = {
      {K::M, "m", [] { return BasicQuizMenu::Current() && BasicQuizMenu::Current()->Visible(); }},
      {K::N, "n", [] { return NameEntry::Current() != nullptr; }},
      {K::Q, "q", [] { return fw::testing::QuitRequestedFlag(); }},
  };
  for (const auto& c : cases) {
    fw::testing::Reset();
    MakeFile();
    Store("Sam", 40, "Money");
    ScoreWindow* w = Finish("Sam", 5);
    Advance(100);
    ASSERT_GE(w->ListBoxScores->ListCount(), 1);
    // An item view gets its mouse clicks through its viewport, so the click goes there rather than
    // to the view.
    fw::testing::Click(fw::testing::WidgetOf<QTableView>(w->ListBoxScores)->viewport(), 20, 5);
    fw::testing::PressKey(w, c.key, c.text);
    EXPECT_TRUE(c.done()) << c.text;
    // MakeFile creates the table afresh in each round, which would fail if the last round's file
    // were still there.
    QFile::remove(ScoresFile());
  }
}
