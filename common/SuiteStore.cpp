#include "SuiteStore.h"

#include <QStringList>

#include "common/ScoreDates.h"
#include "framework/Controls.h"

namespace {

const char* const kSettingsRow = "SELECT * FROM OVK WHERE RandomPC = 1";

// The races the score window lists: since the current scoring scheme of the window.
const char* const kActivityScope = "FROM Scores WHERE ModuleName = ? AND ScoreDate > '2013-01-01'";

// Scores before this date belong to an old scoring scheme and are never shown by the browser.
const char* const kOldestShown = "2012-07-21";
QString browserScope() { return QString("FROM Scores WHERE ScoreDate>'%1'").arg(kOldestShown); }

// The browser's rows: name, score, activity, date to the minute. The list reads only the rows
// it shows; each order has an index that holds the rows in it.
fw::ListQuery browserQuery(const QString& database, const QString& from, const QVariantList& params,
                           const QString& orderBy) {
  fw::ListQuery q;
  q.database = database;
  q.columns = "StudentName, StudentScore, ModuleName, ScoreDate";
  q.from = from;
  q.params = params;
  q.orderBy = orderBy;
  q.cells = [](const QVariantList& v) {
    return QStringList{v.value(0).toString(), v.value(1).toString(), v.value(2).toString(),
                       common::ListDate(v.value(3).toString())};
  };
  return q;
}

}  // namespace

std::unique_ptr<fw::RecordSet> SuiteStore::SettingsRow() { return db_.SQLSelect(kSettingsRow); }

bool SuiteStore::TouchSettingsRow() {
  return db_.SQLExecute("UPDATE OVK SET RandomPC = RandomPC WHERE RandomPC = 1");
}

bool SuiteStore::SetScreenSize(int mode) {
  return db_.SQLExecute("UPDATE OVK SET ScreenSize = ? WHERE RandomPC = 1", {mode}) &&
         db_.RowsAffected() == 1;
}

std::optional<int> SuiteStore::CountNumbrookRun() {
  if (!db_.SQLExecute("UPDATE OVK SET NumbrookRT = NumbrookRT + 1 WHERE RandomPC = 1") ||
      db_.RowsAffected() != 1)
    return std::nullopt;
  auto rs = db_.SQLSelect("SELECT NumbrookRT FROM OVK WHERE RandomPC = 1");
  if (!rs || rs->RecordCount() != 1) return std::nullopt;
  return rs->Column("NumbrookRT").IntegerValue();
}

std::optional<int> SuiteStore::LastRaceIndex() {
  auto rs = db_.SQLSelect("SELECT MAX(Idx) AS LastIdx FROM Scores");
  if (!rs || rs->RecordCount() != 1) return std::nullopt;
  return rs->Column("LastIdx").IntegerValue();
}

std::optional<int> SuiteStore::BestScore() {
  auto rs = db_.SQLSelect("SELECT MAX(StudentScore) AS Best FROM Scores");
  if (!rs || rs->RecordCount() != 1 || rs->Column("Best").IsNull()) return std::nullopt;
  return rs->Column("Best").IntegerValue();
}

bool SuiteStore::InsertRace(const Race& race) {
  return db_.SQLExecute(
      "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, ModuleName) "
      "VALUES (?, ?, ?, ?, ?)",
      {race.index, race.student, race.score, race.date.SQLDateTime(), race.activity});
}

fw::ListQuery SuiteStore::StudentRaces(const QString& activity, const QString& student) {
  const QString scope = kActivityScope;
  // Names match whatever the case of their letters.
  const fw::SqlCondition name = fw::SameTextAnyCase(db_, "StudentName", student, scope, {activity});
  // The list reads only the rows it shows; the activity index (activity, name without case,
  // score, date) hands them over in this order.
  fw::ListQuery query;
  query.database = db_.Path();
  query.columns = "StudentName, StudentScore, ScoreDate";
  query.from = scope + " AND " + name.sql;
  query.params = QVariantList{activity} + name.params;
  query.orderBy = "StudentScore DESC, ScoreDate, rowid";
  query.cells = [](const QVariantList& v) {
    return QStringList{v.value(0).toString(), v.value(1).toString(), common::ListDate(v.value(2).toString())};
  };
  return query;
}

fw::ListQuery SuiteStore::RecentRaces() {
  fw::ListQuery all = browserQuery(db_.Path(), browserScope(), {},
                                   "StudentName, ModuleName, StudentScore DESC, ScoreDate, rowid");
  // Every row less the old ones: the engine counts a whole table without walking its rows.
  all.count = QString(
                  "SELECT (SELECT COUNT(*) FROM Scores) - (SELECT COUNT(*) FROM Scores "
                  "WHERE ScoreDate <= '%1' OR ScoreDate IS NULL)")
                  .arg(kOldestShown);
  return all;
}

fw::ListQuery SuiteStore::RecentRacesOf(const QString& student) {
  // The typed name is a bound value, never SQL; any case of its letters matches.
  const fw::SqlCondition match = fw::SameTextAnyCase(db_, "StudentName", student, browserScope(), {});
  return browserQuery(db_.Path(), browserScope() + " AND " + match.sql, match.params,
                      "ModuleName, StudentScore DESC, ScoreDate, rowid");
}

std::unique_ptr<fw::RecordSet> SuiteStore::WordSound(const QString& name) {
  return db_.SQLSelect("SELECT * FROM Sounds WHERE SName = ?", {name});
}

fw::ListRows RowsWithScore(const fw::ListBox& list, int score) {
  return list.FindQueryRows("StudentScore = ?", {score});
}
