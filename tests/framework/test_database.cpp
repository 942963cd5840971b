// Databases: never created by opening, bound parameters, failures told, nothing half-written.
#include <QFile>
#include <QFileInfo>

#include "tests/support/SuiteTest.h"

namespace {
class DatabaseTest : public SuiteTest {};
}

TEST_F(DatabaseTest, ConnectingToAMissingFileFailsAndCreatesNothing) {
  fw::Database db(File("Nothing.rsd"));
  EXPECT_FALSE(db.FileExists());
  EXPECT_FALSE(db.Connect());
  EXPECT_FALSE(QFileInfo::exists(File("Nothing.rsd")));
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseDoesNotConnectAndStaysUnchanged) {
  QFile f(File("OVDB7.rsd"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(QByteArray("this is not a database, just some text that fills a page.").repeated(100));
  f.close();
  const QByteArray before = [&] { QFile r(File("OVDB7.rsd")); r.open(QIODevice::ReadOnly); return r.readAll(); }();
  fw::Database db(File("OVDB7.rsd"));
  EXPECT_FALSE(db.Connect());
  EXPECT_TRUE(db.Error());
  QFile r(File("OVDB7.rsd"));
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  EXPECT_EQ(r.readAll(), before);
}

TEST_F(DatabaseTest, ValuesAreBoundSoQuotesAreJustText) {
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  const QString name = "O'Brien'); DROP TABLE Scores; --";
  ASSERT_TRUE(db.SQLExecute(
      "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, ModuleName) VALUES (?,?,?,?,?)",
      {1, name, 42, "2026-12-16 10:00:00", "Addition"}));
  auto rs = db.SQLSelect("SELECT StudentScore FROM Scores WHERE StudentName = ?", {name});
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Column("StudentScore").IntegerValue(), 42);
}

TEST_F(DatabaseTest, AFailedStatementIsReportedAndARollbackKeepsNothing) {
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  ASSERT_TRUE(db.Begin());
  ASSERT_TRUE(db.SQLExecute("UPDATE OVK SET NumbrookRT = NumbrookRT + 1 WHERE RandomPC = 1"));
  EXPECT_FALSE(db.SQLExecute("UPDATE NoSuchTable SET x = 1"));
  EXPECT_TRUE(db.Error());
  db.Rollback();
  db.Close();
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"), "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1").toInt(), 0);
}

TEST_F(DatabaseTest, ClosingWithoutCommitKeepsNothing) {
  {
    fw::Database db(File("OVDB7.rsd"));
    ASSERT_TRUE(db.Connect());
    ASSERT_TRUE(db.Begin());
    ASSERT_TRUE(db.SQLExecute("UPDATE OVK SET ScreenSize = 1 WHERE RandomPC = 1"));
  }
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"), "SELECT ScreenSize FROM OVK WHERE RandomPC = 1").toInt(), 2);
}

TEST_F(DatabaseTest, ScoreFilesAreCreatedOnlyWhenAsked) {
  fw::Database db(File("SpellingScores.rsd"));
  ASSERT_TRUE(db.CreateDatabaseFile());
  EXPECT_TRUE(QFileInfo::exists(File("SpellingScores.rsd")));
}

TEST_F(DatabaseTest, FieldsReadNullAndGarbageAsZero) {
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT NULL AS a, 'abc' AS b, '12' AS c, 7 AS d");
  ASSERT_TRUE(rs);
  EXPECT_TRUE(rs->Column("a").IsNull());
  EXPECT_EQ(rs->Column("a").IntegerValue(), 0);
  EXPECT_EQ(rs->Column("b").IntegerValue(), 0);
  EXPECT_EQ(rs->Column("c").IntegerValue(), 12);
  EXPECT_EQ(rs->Column("d").IntegerValue(), 7);
  EXPECT_TRUE(rs->Column("nosuch").IsNull());
  rs->MoveNext();
  EXPECT_TRUE(rs->AtEnd());
  EXPECT_TRUE(rs->Column("d").IsNull()) << "past the end reads as NULL, never out of bounds";
}

TEST_F(DatabaseTest, ALockedFileConnectsAndItsStatementsSayBusyUntilTheLockClears) {
  using F = fw::Database::Fault;
  auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
  ASSERT_TRUE(lock->Holding());
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect()) << "a locked file is a database: " << db.ErrorMessage().toStdString();
  EXPECT_TRUE(db.SQLSelect("SELECT RandomPC FROM OVK") == nullptr);
  EXPECT_TRUE(db.Busy());
  EXPECT_FALSE(db.Begin());
  EXPECT_EQ(db.LastFault(), F::Busy);
  db.Rollback();
  EXPECT_EQ(db.LastFault(), F::Busy) << "the rollback keeps the fault that caused it";
  lock.reset();
  EXPECT_TRUE(db.SQLSelect("SELECT RandomPC FROM OVK") != nullptr);
  EXPECT_EQ(db.LastFault(), F::None);
  EXPECT_TRUE(db.HasTable("ovk")) << "table names in any case";
  EXPECT_FALSE(db.HasTable("Nothing"));
}

TEST_F(DatabaseTest, FaultsOfFilesThatCannotBeUsed) {
  using F = fw::Database::Fault;
  {
    QFile f(File("Junk.rsd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'j'));
  }
  const struct {
    const char* file;
    F fault;
  } cases[] = {{"Nothing.rsd", F::Missing}, {"Junk.rsd", F::NotADatabase}};
  for (const auto& c : cases) {
    fw::Database db(File(c.file));
    EXPECT_FALSE(db.Connect()) << c.file;
    EXPECT_EQ(db.LastFault(), c.fault) << c.file;
  }
}
