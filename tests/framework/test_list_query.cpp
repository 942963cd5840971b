// A list box showing a query's rows: the count at once, the same rows in the same order as
// reading them all, only the rows in view read, rows found by the database, and names
// matched whatever the case of their letters.
#include <QFileInfo>
#include <QScrollBar>

#include "tests/support/SuiteTest.h"

namespace {
class ListPage : public fw::WindowOf<ListPage> {
 public:
  ListPage() : WindowOf(fw::WindowDesign{"List", 400, 300}) {
    List = AddListBox("List", 10, 10, 380, 200, 3);
  }
  fw::ListBox* List;
};

class ListQueryTest : public SuiteTest {
 protected:
  QStringList FilesToCopy() const override { return {}; }
  QString Db() const { return File("List.rsd"); }
  // n rows "Row i" with scores that repeat (ties are ordered by the query's last key).
  void Fill(int n) {
    fw::Database db(Db());
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(db.SQLExecute("CREATE TABLE T (Name TEXT, Score INTEGER, Tag TEXT)"));
    ASSERT_TRUE(db.Begin());
    for (int i = 0; i < n; ++i)
      ASSERT_TRUE(db.SQLExecute("INSERT INTO T VALUES (?, ?, ?)",
                                {QString("Row %1").arg(i), (i * 37) % 100, i % 2 ? "odd" : "even"}));
    ASSERT_TRUE(db.Commit());
  }
  fw::ListQuery Query() const {
    fw::ListQuery q;
    q.database = Db();
    q.columns = "Name, Score, Tag";
    q.from = "FROM T WHERE Score >= ?";
    q.params = {10};
    q.orderBy = "Score DESC, rowid";
    return q;
  }
  // The query's rows read all at once, as "name|score|tag".
  QStringList AllRows() const {
    fw::Database db(Db());
    EXPECT_TRUE(db.Connect());
    const fw::ListQuery q = Query();
    QStringList rows;
    auto rs = db.SQLSelect("SELECT " + q.columns + " " + q.from + " ORDER BY " + q.orderBy, q.params);
    for (; rs && !rs->EOF_(); rs->MoveNext())
      rows << rs->IdxField(1).StringValue() + "|" + rs->IdxField(2).StringValue() + "|" +
                  rs->IdxField(3).StringValue();
    return rows;
  }
  static QString Row(fw::ListBox* l, int r) {
    return l->Cell(r, 0) + "|" + l->Cell(r, 1) + "|" + l->Cell(r, 2);
  }
  fw::ListBox* Shown(int rows) {
    Fill(rows);
    ListPage* w = ListPage::Show();
    EXPECT_TRUE(w->List->ShowQuery(Query()));
    Advance(10);
    return w->List;
  }
};
}  // namespace

TEST_F(ListQueryTest, ShowsTheQuerysRowsInItsOrderAtTheTopAndAfterScrollingToTheEnd) {
  fw::ListBox* l = Shown(1000);
  const QStringList all = AllRows();
  ASSERT_EQ(all.size(), 900);
  ASSERT_EQ(l->ListCount(), 900);
  EXPECT_EQ(l->ScrollPosition(), 0);
  // Drawn, the list has read the first page only: the rows in view.
  l->Refresh();
  EXPECT_EQ(l->QueryRowsRead(), 64);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(Row(l, r), all[r]) << r;
  // The child drags the scroll bar to its end: the last rows come into view and are read.
  fw::testing::WidgetOf<QTableView>(l)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  l->Refresh();
  const int top = l->ScrollPosition();
  EXPECT_GT(top, 800);
  EXPECT_LT(top, 896) << "the last two pages in view";
  EXPECT_EQ(l->QueryRowsRead(), 64 + 64 + 4) << "the first page, then rows 832 to 899";
  for (int r = top; r < 900; ++r) EXPECT_EQ(Row(l, r), all[r]) << r;
  // Every row asked for by its cells is the query's, across every page boundary.
  QStringList listed;
  for (int r = 0; r < l->ListCount(); ++r) listed << Row(l, r);
  EXPECT_EQ(listed, all);
}

TEST_F(ListQueryTest, TheDatabaseFindsTheFirstAndLastRowMeetingACondition) {
  fw::ListBox* l = Shown(1000);
  const QStringList all = AllRows();
  const int read = l->QueryRowsRead();
  struct Case {
    QString condition;
    QVariantList params;
    QString cellsLike;  // the matching rows' score|tag
  };
  const std::vector<Case> cases = {
      {"Score = ?", {50}, "50|"},
      {"Score = ? AND Tag = ?", {51, "odd"}, "51|odd"},
      {"Score = ?", {10}, "10|"},
      {"Score = ?", {99}, "99|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.condition + " " + c.params.first().toString()).toStdString());
    int first = -1, last = -1;
    for (int r = 0; r < all.size(); ++r) {
      if (!all[r].section('|', 1).startsWith(c.cellsLike)) continue;
      if (first < 0) first = r;
      last = r;
    }
    ASSERT_GE(first, 0);
    const fw::ListRows found = l->FindQueryRows(c.condition, c.params);
    EXPECT_EQ(found.first, first);
    EXPECT_EQ(found.last, last);
  }
  EXPECT_EQ(l->FindQueryRows("Score = ?", {5}).first, -1) << "a row the query leaves out";
  EXPECT_EQ(l->FindQueryRows("Score = ?", {500}).last, -1);
  EXPECT_EQ(l->QueryRowsRead(), read) << "finding reads no row into the list";
}

// Rows with NULLs, ties, names differing only in case, in orders that mix directions, under
// a scope whose own condition has an OR: every row listed where reading them all puts it, and
// the first and last row of each condition where numbering them all finds them.
TEST_F(ListQueryTest, RowsAndFoundRowsStayInPlaceWithNullsTiesAndMixedOrders) {
  {
    fw::Database db(Db());
    ASSERT_TRUE(db.CreateDatabaseFile());
    ASSERT_TRUE(db.SQLExecute("CREATE TABLE R (Name TEXT, Score INTEGER, Date TEXT, Tag TEXT)"));
    ASSERT_TRUE(db.Begin());
    const QStringList names = {"ann", "Ann", "bob", "Cy", "ANN", "cy"};
    for (int i = 0; i < 300; ++i) {
      const QVariant name = i % 11 == 0 ? QVariant() : QVariant(names[i % names.size()]);
      const QVariant score = i % 7 == 0 ? QVariant() : QVariant((i * 13) % 9);
      const QVariant date = i % 5 == 0 ? QVariant() : QVariant(QString("2024-0%1-01").arg(i % 4 + 1));
      ASSERT_TRUE(db.SQLExecute("INSERT INTO R VALUES (?, ?, ?, ?)", {name, score, date, i % 3 ? "x" : "y"}));
    }
    ASSERT_TRUE(db.Commit());
  }
  ListPage* w = ListPage::Show();
  fw::Database db(Db());
  ASSERT_TRUE(db.Connect());
  const QStringList orders = {
      "Score DESC, Date, rowid", "Name COLLATE NOCASE DESC, Score, Date DESC, rowid",
      "Date\tASC, Name, Score  DESC, rowid desc",
      "Score DESC NULLS FIRST, rowid",  // a form numbered row by row
  };
  struct Condition {
    QString sql;
    QVariantList params;
  };
  const std::vector<Condition> conditions = {
      {"Score = ?", {4}},
      {"Score IS NULL", {}},
      {"Date IS NULL", {}},
      {"Name = ? COLLATE NOCASE", {"ANN"}},
      {"Name IS NULL AND Score = ?", {0}},
      {"Tag = ? AND Date = ?", {"y", "2024-03-01"}},
      {"Score = ?", {42}},  // none
  };
  for (const QString& order : orders) {
    SCOPED_TRACE(order.toStdString());
    fw::ListQuery q;
    q.database = Db();
    q.columns = "rowid, Name, Score";
    q.from = "FROM R WHERE Tag = ? OR Score IS NULL";
    q.params = {"x"};
    q.orderBy = order;
    ASSERT_TRUE(w->List->ShowQuery(q));
    auto all = db.SQLSelect("SELECT rowid " + q.from + " ORDER BY " + order, q.params);
    ASSERT_TRUE(all);
    QStringList expected;
    for (; !all->EOF_(); all->MoveNext()) expected << all->IdxField(1).StringValue();
    ASSERT_EQ(w->List->ListCount(), expected.size());
    // Read from the end first, so that the pages of the list's second half are read before
    // anything else.
    QStringList listed;
    for (int r = w->List->ListCount() - 1; r >= 0; --r) listed.prepend(w->List->Cell(r, 0));
    EXPECT_EQ(listed, expected);
    for (const Condition& c : conditions) {
      SCOPED_TRACE(c.sql.toStdString());
      auto hits =
          db.SQLSelect("SELECT (" + c.sql + ") " + q.from + " ORDER BY " + order, c.params + q.params);
      ASSERT_TRUE(hits);
      fw::ListRows numbered;
      for (int r = 0; !hits->EOF_(); hits->MoveNext(), ++r) {
        if (hits->IdxField(1).IntegerValue() == 0) continue;
        if (numbered.first < 0) numbered.first = r;
        numbered.last = r;
      }
      const fw::ListRows found = w->List->FindQueryRows(c.sql, c.params);
      EXPECT_EQ(found.first, numbered.first);
      EXPECT_EQ(found.last, numbered.last);
    }
  }
}

TEST_F(ListQueryTest, AnUnreadableQueryShowsNothingAndCreatesNoFile) {
  ListPage* w = ListPage::Show();
  w->List->AddRow({"a", "b", "c"});
  fw::ListQuery q = Query();
  q.database = File("Missing.rsd");
  EXPECT_FALSE(w->List->ShowQuery(q));
  EXPECT_EQ(w->List->ListCount(), 0);
  EXPECT_FALSE(QFileInfo::exists(File("Missing.rsd")));
  EXPECT_EQ(w->List->FindQueryRows("1").first, -1);
  Fill(3);
  q = Query();
  q.from = "FROM NoSuchTable";
  EXPECT_FALSE(w->List->ShowQuery(q));
  EXPECT_EQ(w->List->ListCount(), 0);
}

TEST_F(ListQueryTest, RowsCanBeShapedAndTheListEmptiedAndRefilled) {
  Fill(5);
  ListPage* w = ListPage::Show();
  fw::ListQuery q = Query();
  q.params = {0};
  q.cells = [](const QVariantList& v) {
    return QStringList{v[0].toString().toUpper(), "", v[2].toString() + "!"};
  };
  ASSERT_TRUE(w->List->ShowQuery(q));
  EXPECT_EQ(Row(w->List, 0), "ROW 2||even!");  // score 74, the highest
  w->List->DeleteAllRows();
  EXPECT_EQ(w->List->ListCount(), 0);
  EXPECT_EQ(w->List->FindQueryRows("1").first, -1) << "an emptied list has no query";
  w->List->AddRow({"x", "y", "z"});
  EXPECT_EQ(w->List->ListCount(), 1);
  EXPECT_EQ(Row(w->List, 0), "x|y|z");
}

TEST_F(ListQueryTest, NamesMatchWhateverTheCaseOfTheirLetters) {
  fw::Database db(File("Names.rsd"));
  ASSERT_TRUE(db.CreateDatabaseFile());
  ASSERT_TRUE(db.SQLExecute("CREATE TABLE N (Name TEXT, Kind TEXT)"));
  for (const char* n : {"élodie", "ÉLODIE", "elodie", "Ann", "ANN", "Anna", "Zoë", "O'Hara"})
    ASSERT_TRUE(db.SQLExecute("INSERT INTO N VALUES (?, 'a')", {QString::fromUtf8(n)}));
  ASSERT_TRUE(db.SQLExecute("INSERT INTO N VALUES (?, 'b')", {QString::fromUtf8("ZOË")}));
  struct Case {
    const char* name;
    QStringList matched;
  };
  const std::vector<Case> cases = {
      {"Élodie", {QString::fromUtf8("élodie"), QString::fromUtf8("ÉLODIE")}},
      {"ann", {"Ann", "ANN"}},
      {"ZOË", {QString::fromUtf8("Zoë")}},  // the other spelling is outside the scope
      {"o'hara", {"O'Hara"}},
      {"Nobody", {}},
      {"Ünknown", {}},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    SCOPED_TRACE(name.toStdString());
    const fw::SqlCondition cond = fw::SameTextAnyCase(db, "Name", name, "FROM N WHERE Kind = ?", {"a"});
    QStringList matched;
    auto rs = db.SQLSelect("SELECT Name FROM N WHERE Kind = ? AND " + cond.sql + " ORDER BY rowid",
                           QVariantList{"a"} + cond.params);
    ASSERT_TRUE(rs) << db.ErrorMessage().toStdString();
    for (; !rs->EOF_(); rs->MoveNext()) matched << rs->IdxField(1).StringValue();
    EXPECT_EQ(matched, c.matched);
  }
}
