// The quiz program's stores: the question bank as the quiz window reads it, and a score file
// (made on first use, its rows stored and listed) as the score window uses it.
#include <QFile>

#include "SumquestTest.h"
#include "common/ScoreFile.h"
#include "common/SuiteStore.h"
#include "quiz/QuestionBank.h"
#include "tests/support/QueryList.h"

namespace {

// Checks the stores beneath the quiz windows on real files: questions are fetched from the bank by
// key, and a score file is prepared, filled and read back. Score tests call PrepareScoreFile
// before AddRow, which needs the table to be there. Results are compared through the store's own
// functions, through plain SQL, and through a list window that runs the store's list queries.
class QuizStoresTest : public SumquestTest {
 protected:
  QString Scores() const { return File("SQScores.rsd"); }
  void AddRow(const QString& name, int score, const QString& module,
              const QString& date = "2026-02-03 10:00:00") {
    // The module is bound after the date, against the order of the parameters, because values go
    // in by column position and ModuleName is the last column.
    ASSERT_TRUE(ExecSql(Scores(), "INSERT INTO Scores VALUES (?, ?, ?, 'Third grade', ?)",
                        {name, score, date, module}));
  }
};

TEST_F(QuizStoresTest, TheBankGivesAQuestionByItsKeyAndNothingForAKeyWithoutOne) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  for (int key : {1, sumquest::kLastKey}) {
    auto rs = QuestionBank(db).Question(key);
    ASSERT_TRUE(rs) << key;
    ASSERT_EQ(rs->RecordCount(), 1) << key;
    EXPECT_EQ(rs->ColumnNames(),
              (QStringList{"MName", "Answer", "Wrong1", "Wrong2", "Wrong3", "Hint", "Image1", "Image2"}));
  }
  // The keys just outside both ends give a result set with no rows, not a null one, so a caller
  // can tell a missing question from a failed query.
  for (int key : {0, -1, sumquest::kLastKey + 1}) {
    auto rs = QuestionBank(db).Question(key);
    ASSERT_TRUE(rs) << key;
    EXPECT_EQ(rs->RecordCount(), 0) << key;
  }
}

TEST_F(QuizStoresTest, AScoreFileIsMadeWithItsTableOnceAndKeptAfter) {
  // Starts as true so that the check below proves the call has set it.
  bool notCreated = true;
  EXPECT_EQ(PrepareScoreFile(Scores(), &notCreated), fw::Database::Fault::None);
  EXPECT_FALSE(notCreated);
  AddRow("Ann", 50, "Money");
  // Ready as it stands: neither the table nor its rows are made again.
  EXPECT_EQ(PrepareScoreFile(Scores()), fw::Database::Fault::None);
  EXPECT_EQ(QueryValue(Scores(), "SELECT COUNT(*) FROM Scores").toInt(), 1);
  // The table as every program's score file has it.
  EXPECT_EQ(
      QueryValue(Scores(), "SELECT group_concat(name, ',') FROM pragma_table_info('scores')").toString(),
      "StudentName,StudentScore,ScoreDate,GradeLevel,ModuleName");
}

TEST_F(QuizStoresTest, AFileThatIsNoDatabaseIsLeftAsItIs) {
  {
    QFile f(Scores());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  EXPECT_NE(PrepareScoreFile(Scores()), fw::Database::Fault::None);
  QFile f(Scores());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole content is compared, so a change that kept the size would show too.
  EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}

TEST_F(QuizStoresTest, AStudentsRowsAreReadInAnyCaseByNameDownwardsThenBestFirst) {
  ASSERT_EQ(PrepareScoreFile(Scores()), fw::Database::Fault::None);
  AddRow("ann", 30, "Money", "2026-02-03 10:00:00");
  AddRow("Ann", 80, "Fahrenheit", "2026-02-04 11:00:00");
  AddRow("ANN", 60, "Money", "2026-02-05 12:00:00");
  AddRow("Anna", 90, "Money");
  fw::Database db(Scores());
  ASSERT_TRUE(db.Connect());
  // Case is ignored in matching but the whole name must match, so Anna stays out. Order goes by
  // the name as stored, small letters above capitals, and score comes second: ann's 30 stands
  // before Ann's 80. Rows of every module are included.
  const auto rows = ScoreFile::RowsOf(db, "Ann");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (QStringList{"ann", "30", "2026-02-03 10:00:00", "Third grade", "Money"}));
  EXPECT_EQ(rows[1], (QStringList{"Ann", "80", "2026-02-04 11:00:00", "Third grade", "Fahrenheit"}));
  EXPECT_EQ(rows[2], (QStringList{"ANN", "60", "2026-02-05 12:00:00", "Third grade", "Money"}));
}

TEST_F(QuizStoresTest, AModuleIsCountedAndListedWholeOrForOneStudent) {
  ASSERT_EQ(PrepareScoreFile(Scores()), fw::Database::Fault::None);
  AddRow("Bo", 40, "Money");
  AddRow("ann", 70, "Money");
  AddRow("Ann", 90, "Money");
  AddRow("Ann", 100, "Celsius");
  fw::Database db(Scores());
  ASSERT_TRUE(db.Connect());
  ScoreFile::AddListIndexes(db);
  ScoreFile::AddListIndexes(db);  // made once; nothing the second time
  EXPECT_EQ(ScoreFile::CountRows(db, "Money"), 3);
  EXPECT_EQ(ScoreFile::CountRows(db, "Fractions"), 0);

  auto* w = QueryListWindow::Show();
  ASSERT_TRUE(w->ShowQuery(ScoreFile::StudentList(db, "Money", "ANN"), 5));
  auto rows = w->Rows();
  // Bo's row and Ann's Celsius row are left out.
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].mid(0, 4), (QStringList{"ann", "70", "Third grade", ""}));
  EXPECT_EQ(rows[1].mid(0, 4), (QStringList{"Ann", "90", "Third grade", ""}));
  EXPECT_EQ(rows[0][4], "Tuesday, February 3, 2026");
  // The first row holding 90 is the second in the list, index 1.
  EXPECT_EQ(RowsWithScore(*w->List, 90).first, 1);

  // Unlike the student's list, the module's runs upwards by name: Ann, Bo, ann. The text passed
  // last comes back in each row's fourth cell.
  ASSERT_TRUE(w->ShowQuery(ScoreFile::ModuleList(db, "Money", "  "), 5));
  rows = w->Rows();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0].mid(0, 4), (QStringList{"Ann", "90", "Third grade", "  "}));
  EXPECT_EQ(rows[2][0], "ann") << "by name as stored, capitals first";
}

TEST_F(QuizStoresTest, AFileWithoutTheTableCountsNothing) {
  // Makes a database file without the scores table, the case the calls below must get through.
  fw::Database(Scores()).CreateDatabaseFile();
  fw::Database db(Scores());
  ASSERT_TRUE(db.Connect());
  ScoreFile::AddListIndexes(db);
  // -1 means that the count could not be made, as distinct from 0 for a module without rows.
  EXPECT_EQ(ScoreFile::CountRows(db, "Money"), -1);
  EXPECT_TRUE(ScoreFile::RowsOf(db, "Ann").empty());
}

}  // namespace
