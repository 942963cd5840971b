// The suite database's store: the settings row, the races' rows and lists, the word sounds,
// each on a freshly built "OVDB7.rsd" as the programs find it.
#include <QDateTime>

#include "NumbrookTest.h"
#include "common/SuiteStore.h"
#include "tests/support/QueryList.h"

namespace {

// Checks the statements of SuiteStore against a real database file, one store call or list at a
// time. The store works on the fixture's open connection db_, while rows are prepared and results
// read back by helpers that go by the file's path. A change made inside a transaction on db_
// therefore has to be committed before those helpers can see it. List queries are run through a
// list window, so the tests compare the rows as a user would see them.
class SuiteStoreTest : public NumbrookTest {
 protected:
  // The base set-up comes first, since the connection needs the test's own "OVDB7.rsd" to be in
  // place.
  void SetUp() override {
    NumbrookTest::SetUp();
    db_ = std::make_unique<fw::Database>(File("OVDB7.rsd"));
    ASSERT_TRUE(db_->Connect());
  }
  // The connection is given up before the base class tears down, in the reverse order of SetUp.
  void TearDown() override {
    db_.reset();
    NumbrookTest::TearDown();
  }
  // Gives 0 for a missing row or a NULL as well, so a 0 alone does not prove that the row is
  // there.
  int Setting(const QString& column) const {
    return QueryValue(File("OVDB7.rsd"), "SELECT " + column + " FROM OVK WHERE RandomPC = 1").toInt();
  }
  // The date is stored as text in the form "2026-03-04 10:20:30", the same form that InsertRace
  // writes.
  void AddRace(int idx, const QString& name, int score, const QString& date, const QString& activity) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"),
                        "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, ModuleName) "
                        "VALUES (?, ?, ?, ?, ?)",
                        {idx, name, score, date, activity}));
  }
  // The rows of a list query as a list shows them (`columns` cells a row).
  QList<QStringList> Shown(const fw::ListQuery& query, int columns) {
    auto* w = QueryListWindow::Show();
    EXPECT_TRUE(w->ShowQuery(query, columns));
    return w->Rows();
  }
  std::unique_ptr<fw::Database> db_;
};

TEST_F(SuiteStoreTest, ReadsTheSettingsRow) {
  auto rs = SuiteStore(*db_).SettingsRow();
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Column("ScreenSize").IntegerValue(), 2);
  EXPECT_EQ(rs->Column("NumbrookRT").IntegerValue(), 0);
}

TEST_F(SuiteStoreTest, SetsTheDisplayModeOfTheOneSettingsRowOnly) {
  ASSERT_TRUE(db_->Begin());
  EXPECT_TRUE(SuiteStore(*db_).SetScreenSize(1));
  // Committed before the value is read back, because Setting() looks at the file from outside this
  // transaction.
  ASSERT_TRUE(db_->Commit());
  EXPECT_EQ(Setting("ScreenSize"), 1);
  // Without its settings row the file has nothing to change: that is a failed write.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  EXPECT_FALSE(SuiteStore(*db_).SetScreenSize(2));
}

TEST_F(SuiteStoreTest, TouchingTheSettingsRowChangesNothing) {
  ASSERT_TRUE(db_->Begin());
  EXPECT_TRUE(SuiteStore(*db_).TouchSettingsRow());
  // The touch is undone, and the two checks find the fresh file's values, 2 and 0.
  db_->Rollback();
  EXPECT_EQ(Setting("ScreenSize"), 2);
  EXPECT_EQ(Setting("NumbrookRT"), 0);
}

TEST_F(SuiteStoreTest, CountsARunAndReadsTheCountBack) {
  for (int expected : {1, 2, 3}) {
    // Each run is counted in its own transaction: the new file starts at 0, so the three rounds
    // give 1, 2 and 3.
    ASSERT_TRUE(db_->Begin());
    EXPECT_EQ(SuiteStore(*db_).CountNumbrookRun(), std::optional<int>(expected));
    ASSERT_TRUE(db_->Commit());
  }
  EXPECT_EQ(Setting("NumbrookRT"), 3);
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  EXPECT_EQ(SuiteStore(*db_).CountNumbrookRun(), std::nullopt) << "no row, no count";
}

TEST_F(SuiteStoreTest, StoresRacesAndFindsTheLastIndexAndTheBestScore) {
  SuiteStore store(*db_);
  EXPECT_EQ(store.BestScore(), std::nullopt) << "nothing stored yet";
  const fw::Date when(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
  ASSERT_TRUE(
      store.InsertRace({.index = 7, .student = "Ann", .score = 40, .date = when, .activity = "Addition"}));
  ASSERT_TRUE(
      store.InsertRace({.index = 8, .student = "Bo", .score = 90, .date = when, .activity = "Money"}));
  EXPECT_EQ(store.LastRaceIndex(), std::optional<int>(8));
  EXPECT_EQ(store.BestScore(), std::optional<int>(90));
  // Joins the columns into one text, so a single comparison also proves how the date was written.
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"),
                       "SELECT StudentName || '|' || StudentScore || '|' || ScoreDate || '|' || "
                       "ModuleName FROM Scores WHERE Idx = 7")
                .toString(),
            "Ann|40|2026-03-04 10:20:30|Addition");
}

TEST_F(SuiteStoreTest, ListsAStudentsRacesOfOneActivityBestFirstInAnyCase) {
  AddRace(1, "ann", 40, "2026-03-04 10:20:30", "Addition");
  AddRace(2, "ANN", 90, "2026-03-05 09:00:00", "Addition");
  AddRace(3, "Ann", 95, "2026-03-05 09:00:00", "Money");      // another activity
  AddRace(4, "Anna", 99, "2026-03-05 09:00:00", "Addition");  // another name
  AddRace(5, "Ann", 99, "2012-12-31 09:00:00", "Addition");   // before the current scheme
  // Of the five races only the first two remain, and the 90 stored second comes before the 40. The
  // third cell, the date as shown, is left out of the comparison.
  const auto rows = Shown(SuiteStore(*db_).StudentRaces("Addition", "Ann"), 3);
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].mid(0, 2), (QStringList{"ANN", "90"}));
  EXPECT_EQ(rows[1].mid(0, 2), (QStringList{"ann", "40"}));
}

TEST_F(SuiteStoreTest, TheBrowserListsRecentRacesAndOneStudentsInAnyCase) {
  AddRace(1, "Bo", 10, "2026-01-01 08:00:00", "Money");
  AddRace(2, "Ann", 20, "2026-01-01 08:00:00", "Time");
  AddRace(3, "Ann", 30, "2026-01-01 08:00:00", "Addition");
  AddRace(4, "Ann", 99, "2012-07-20 23:59:59", "Addition");  // the old scheme's
  const auto all = Shown(SuiteStore(*db_).RecentRaces(), 4);
  // Three of the four: the race of 2012-07-20 is left out. Ann's two races come before Bo's
  // although his was stored first.
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all[0].mid(0, 3), (QStringList{"Ann", "30", "Addition"}));
  EXPECT_EQ(all[1].mid(0, 3), (QStringList{"Ann", "20", "Time"}));
  EXPECT_EQ(all[2].mid(0, 3), (QStringList{"Bo", "10", "Money"}));
  const auto ann = Shown(SuiteStore(*db_).RecentRacesOf("aNN"), 4);
  ASSERT_EQ(ann.size(), 2);
  EXPECT_EQ(ann[0][2], "Addition");
  // A typed name is a value, never part of the statement.
  EXPECT_TRUE(Shown(SuiteStore(*db_).RecentRacesOf("x' OR '1'='1"), 4).isEmpty());
}

TEST_F(SuiteStoreTest, FindsTheListRowsOfAScore) {
  AddRace(1, "Ann", 50, "2026-01-01 08:00:00", "Addition");
  AddRace(2, "Ann", 70, "2026-01-02 08:00:00", "Addition");
  AddRace(3, "Ann", 50, "2026-01-03 08:00:00", "Addition");
  auto* w = QueryListWindow::Show();
  ASSERT_TRUE(w->ShowQuery(SuiteStore(*db_).StudentRaces("Addition", "Ann"), 3));
  // The list is sorted best first, so row 0 holds 70 and rows 1 and 2 hold the two 50s; rows count
  // from 0. A score of 60 would fall between them but is not in the list, which gives -1.
  const fw::ListRows fifty = RowsWithScore(*w->List, 50);
  EXPECT_EQ(fifty.first, 1);
  EXPECT_EQ(fifty.last, 2);
  EXPECT_EQ(RowsWithScore(*w->List, 60).first, -1);
}

TEST_F(SuiteStoreTest, FindsAWordSoundByItsNameOnly) {
  // Four arbitrary bytes are enough, since the store hands the stored value back without playing
  // it.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "INSERT INTO Sounds (SName, SSnd) VALUES (?, ?)",
                      {"zz store test", QByteArray("RIFF")}));
  auto rs = SuiteStore(*db_).WordSound("zz store test");
  ASSERT_TRUE(rs);
  ASSERT_EQ(rs->RecordCount(), 1);
  EXPECT_EQ(rs->Column("SSnd").BlobValue(), QByteArray("RIFF"));
  auto none = SuiteStore(*db_).WordSound("zz store test' OR '1'='1");
  // The quoted text is looked up as a name: the query itself succeeds and finds no row, which
  // differs from a failed query.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->RecordCount(), 0);
}

}  // namespace
