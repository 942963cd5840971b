// Databases: never created by opening, bound parameters, failures told, nothing half-written.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/SuiteTest.h"

namespace {
class DatabaseTest : public SuiteTest {};
}  // namespace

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
  const QByteArray before = [&] {
    QFile r(File("OVDB7.rsd"));
    r.open(QIODevice::ReadOnly);
    return r.readAll();
  }();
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

namespace {

// Another program's lock that comes and goes: a connection of its own on a thread of its own
// holds the file in an exclusive transaction `heldMs` of every `heldMs + freeMs`.
class LockCycle {
 public:
  // The first hold lasts `firstHeldMs` (when given), so that what starts once WaitUntilHeld()
  // returns finds the file locked.
  LockCycle(const QString& path, int heldMs, int freeMs, int firstHeldMs = 0) {
    thread_ = std::thread([=, this] {
      const QString name = "lock-cycle";
      {
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name);
        d.setDatabaseName(path);
        d.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        if (d.open()) {
          QSqlQuery q(d);
          while (!stop_) {
            if (q.exec("BEGIN EXCLUSIVE")) {
              const bool first = held_ == 0;
              ++held_;
              QThread::msleep(first && firstHeldMs > 0 ? firstHeldMs : heldMs);
              q.exec("COMMIT");
            }
            QThread::msleep(freeMs);
          }
          q.finish();
          d.close();
        }
      }
      QSqlDatabase::removeDatabase(name);
    });
  }
  ~LockCycle() {
    stop_ = true;
    thread_.join();
  }
  int Held() const { return held_; }
  bool WaitUntilHeld(int ms) const {
    QElapsedTimer t;
    t.start();
    while (held_ == 0 && t.elapsed() < ms) QThread::msleep(1);
    return held_ > 0;
  }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<int> held_{0};
  std::thread thread_;
};

// A write of one row of Scores, as the programs' pending writes make it.
fw::PendingWrites::Write RowWrite(const QString& path, int idx,
                                  std::vector<fw::PendingWrites::Result>* results) {
  using R = fw::PendingWrites::Result;
  fw::PendingWrites::Write w;
  w.what = QString("row %1").arg(idx);
  w.file = path;
  w.attempt = [path, idx](int) {
    fw::Database db(path);
    if (!db.Connect()) return R::Failed;
    const bool saved = db.Begin() &&
                       db.SQLExecute(
                           "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, ModuleName) "
                           "VALUES (?, 'Ann', 1, '2026-12-16 10:00:00', 'Addition')",
                           {idx}) &&
                       db.Commit();
    const R r = fw::PendingWrites::Outcome(db, saved);
    db.Close();
    return r;
  };
  w.finished = [results](R r) { results->push_back(r); };
  return w;
}

int RowsFrom(const QString& path, int first) {
  return QueryValue(path, "SELECT count(*) FROM Scores WHERE Idx >= ?", {first}).toInt();
}

}  // namespace

// On the window's thread a statement does not wait for another program's lock: it says busy
// at once (the window would otherwise stand still for the wait).
TEST_F(DatabaseTest, OnTheWindowsThreadALockedStatementDoesNotWait) {
  HeldLock lock(File("OVDB7.rsd"));
  ASSERT_TRUE(lock.Holding());
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(db.Begin());
  // 20 statements that each waited even the shortest wait would take a second or more.
  EXPECT_LT(t.elapsed(), 1000) << "20 locked statements took " << t.elapsed() << " ms";
  EXPECT_TRUE(db.Busy());
}

// On the real clock a write that finds the file locked goes to the program's writer thread,
// whose connection waits for the lock: a file another program frees only a quarter of the
// time lets every write in, while the window's thread goes on, and each write is made once.
TEST_F(DatabaseTest, WritesThatFindTheFileLockedAreAllMadeByTheWriterWhileTheLockComesAndGoes) {
  fw::testing::UseVirtualClock(false);
  const QString path = File("OVDB7.rsd");
  std::vector<fw::PendingWrites::Result> results;
  std::optional<LockCycle> cycle;
  {
    // The cycle holds the file when the writes start (its first hold is long enough for all
    // of them to find it locked), and comes and goes after that: were the writes started under
    // a lock of the test's own, a cycle could come too late on a loaded machine, and the
    // writes would go in with no lock coming and going at all.
    cycle.emplace(path, 90, 30, 1000);
    ASSERT_TRUE(cycle->WaitUntilHeld(10000));
    for (int i = 0; i < 8; ++i) fw::PendingWrites::Start(RowWrite(path, 9000 + i, &results));
    EXPECT_TRUE(fw::PendingWrites::Any()) << "every write found the file locked";
    EXPECT_TRUE(results.empty());
  }
  {
    QElapsedTimer t;
    t.start();
    while (fw::PendingWrites::Any() && t.elapsed() < 30000) {
      fw::testing::ProcessEvents();
      QThread::msleep(5);
    }
    EXPECT_GT(cycle->Held(), 0);
    cycle.reset();
  }
  EXPECT_FALSE(fw::PendingWrites::Any());
  EXPECT_EQ(results, std::vector<fw::PendingWrites::Result>(8, fw::PendingWrites::Result::Done));
  EXPECT_EQ(RowsFrom(path, 9000), 8) << "each write made once";
  fw::testing::UseVirtualClock(true);
}

// Quitting with a write the writer still waits for: the program waits at most kQuitWaitMs,
// then says which write could not be saved and where, and ends; the writer's try is ended
// first, so nothing is stored after the message.
TEST_F(DatabaseTest, AWriteTheWriterStillWaitsForAtQuittingIsToldAndNotStoredAfterwards) {
  fw::testing::UseVirtualClock(false);
  const QString path = File("OVDB7.rsd");
  std::vector<fw::PendingWrites::Result> results;
  auto lock = std::make_unique<HeldLock>(path);
  fw::PendingWrites::Start(RowWrite(path, 9100, &results));
  ASSERT_TRUE(fw::PendingWrites::Any());
  bool quit = false;
  ASSERT_TRUE(fw::PendingWrites::DelayQuit([&] { quit = true; }));
  QElapsedTimer t;
  t.start();
  while (!quit && t.elapsed() < fw::PendingWrites::kQuitWaitMs + 10000) {
    fw::testing::ProcessEvents();
    QThread::msleep(10);
  }
  EXPECT_TRUE(quit);
  EXPECT_GE(t.elapsed(), fw::PendingWrites::kQuitWaitMs - 500);
  lock.reset();
  EXPECT_EQ(RowsFrom(path, 9100), 0);
  const QStringList said = fw::testing::MessageLog();
  ASSERT_EQ(said.size(), 2) << said.join(" | ").toStdString();
  EXPECT_TRUE(said[0].startsWith("Still saving row 9100...")) << said[0].toStdString();
  EXPECT_TRUE(said[1].startsWith("Row 9100 could not be saved in OVDB7.rsd")) << said[1].toStdString();
  EXPECT_TRUE(results.empty()) << "a write given up has no outcome";
  fw::testing::UseVirtualClock(true);
}
