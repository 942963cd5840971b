// The score browser: every stored race score after 21 July 2012, sorted, counted, and narrowed
// to one student by a search that never puts the typed name into SQL.
#include <QFile>
#include <QScrollBar>

#include "numbrook/awards/SScoresWindow.h"
#include "common/ControlPanel.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/TextFit.h"

namespace K = fw::Keys;

namespace {
// The tests fill the Scores table first and then open the window, because the listing is read
// while it opens. What the user sees is read back from the list box and the labels. A search goes
// through the name field and the button, so its checks cover the path from typed text to listed
// rows.
class ScoreBrowserTest : public NumbrookTest {
 protected:
  QString Db() const { return File("OVDB7.rsd"); }
  // The values are bound as parameters, so an empty name is stored as it stands. The dates are
  // text in the form year-month-day hour:minute:second. ASSERT_TRUE needs a function that returns
  // void, and it leaves this helper alone, not the calling test.
  void Store(const QString& name, int score, const QString& date, const QString& module) {
    ASSERT_TRUE(ExecSql(
        Db(), "INSERT INTO Scores (StudentName, StudentScore, ScoreDate, ModuleName) VALUES (?, ?, ?, ?)",
        {name, score, date, module}));
  }
  // Seven rows go in and six are listed: the row of 2012-07-20 lies before the cutoff. Other tests
  // count on the 6, on the two spellings Amy and amy, and on the one row without a name, so a
  // change here changes their expected rows.
  void StoreSample() {
    ASSERT_TRUE(ExecSql(Db(), "DELETE FROM Scores"));
    Store("Zoe", 120, "2026-03-01 10:00:00", "Addition");
    Store("Amy", 340, "2026-03-02 10:00:00", "Subtraction");
    Store("amy", 90, "2026-03-03 10:00:00", "Addition");
    Store("Amy", 410, "2026-03-04 10:00:00", "Addition");
    Store("Amy", 999, "2012-07-20 10:00:00", "Addition");  // too old: never shown
    Store("Bo", 75, "2026-03-05 10:00:00", "Time");
    Store("", 10, "2026-03-06 10:00:00", "Time");
  }
  SScoresWindow* Open() {
    SScoresWindow* w = SScoresWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Rows as "name|score|activity|date".
  QStringList Rows(SScoresWindow* w) {
    QStringList rows;
    for (int r = 0; r < w->ListBoxScores->ListCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < 4; ++c) cells << w->ListBoxScores->Cell(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
  void Search(SScoresWindow* w, const QString& name) {
    w->NameField->SetText(name);
    fw::testing::Click(w->SearchButton);
  }
};
}  // namespace

TEST_F(ScoreBrowserTest, OpensWithEveryRecentScoreByNameActivityAndScore) {
  StoreSample();
  // The clock is set before the window opens, because MathModule.d takes its time then: 9:00 on 16
  // December 2026 is read back below.
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
  SScoresWindow* w = Open();
  EXPECT_EQ(w->Title(), "Student Scores");
  EXPECT_EQ(w->LabelScores->Text(), "Student Scores ");
  // Capitals sort before small letters, so amy follows Zoe, and the empty name comes first. Within
  // one name the activity decides before the score: Amy's Addition row stands above the
  // Subtraction row.
  EXPECT_EQ(Rows(w),
            (QStringList{"|10|Time|03/06/26 10:00 AM", "Amy|410|Addition|03/04/26 10:00 AM",
                         "Amy|340|Subtraction|03/02/26 10:00 AM", "Bo|75|Time|03/05/26 10:00 AM",
                         "Zoe|120|Addition|03/01/26 10:00 AM", "amy|90|Addition|03/03/26 10:00 AM"}));
  EXPECT_EQ(w->TextCount->Text(), "6");
  ASSERT_TRUE(MathModule.d.has_value());
  EXPECT_EQ(MathModule.d->SQLDateTime(), "2026-12-16 09:00:00");
  EXPECT_FALSE(MathModule.db->IsConnected()) << "no connection stays open";
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(",").toStdString();
}

TEST_F(ScoreBrowserTest, SearchFindsTheWholeNameInAnyCaseAndEmptiesTheField) {
  StoreSample();
  // The whole name has to match apart from case: Am and the name with a trailing space find
  // nothing. An empty search is no request for the full list; it finds the one row stored without
  // a name.
  const struct {
    const char* typed;
    QStringList rows;
  } cases[] = {
      {"AMY",
       {"Amy|410|Addition|03/04/26 10:00 AM", "amy|90|Addition|03/03/26 10:00 AM",
        "Amy|340|Subtraction|03/02/26 10:00 AM"}},
      {"Am", {}},
      {"Amy ", {}},
      {"", {"|10|Time|03/06/26 10:00 AM"}},
      {"x' OR '1'='1", {}},  // the name is compared, never run as SQL
  };
  SScoresWindow* w = Open();
  for (const auto& c : cases) {
    fw::testing::SoundLog().clear();
    Search(w, c.typed);
    EXPECT_EQ(Rows(w), c.rows) << c.typed;
    EXPECT_EQ(w->LabelScores->Text(), QString("Student Scores for ") + c.typed);
    EXPECT_EQ(w->NameField->Text(), "");
    EXPECT_EQ(w->TextCount->Text(), "6") << "the count of the opening stays";
    EXPECT_EQ(Sounds(), QStringList{"Click"});
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// A teacher tells two races of one day apart: every cell, the date to the minute and the
// longest activity name among them, is read whole in its column.
TEST_F(ScoreBrowserTest, EveryCellIsReadWholeAndDatesShowToTheMinute) {
  // Seconds are dropped, not rounded: 12:41:59 shows as 12:41 PM. The hour after midnight is 12,
  // so 00:41:07 shows as 12:41 AM.
  ASSERT_TRUE(ExecSql(Db(), "DELETE FROM Scores"));
  Store("Maximiliana", 12345, "2026-12-17 00:41:07", "Multiply Fractions");
  Store("Maximiliana", 2150, "2026-12-17 12:41:59", "Multiplication");
  Store("Bo", 75, "2026-11-28 23:58:00", "Subtraction");
  SScoresWindow* w = Open();
  EXPECT_EQ(Rows(w), (QStringList{"Bo|75|Subtraction|11/28/26 11:58 PM",
                                  "Maximiliana|2150|Multiplication|12/17/26 12:41 PM",
                                  "Maximiliana|12345|Multiply Fractions|12/17/26 12:41 AM"}));
  for (int row = 0; row < w->ListBoxScores->ListCount(); ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_TRUE(textfit::CellFits(w->ListBoxScores, row, column))
          << w->ListBoxScores->Cell(row, column).toStdString();
}

TEST_F(ScoreBrowserTest, AThousandScoresListInOrderToTheEndAndASearchNarrowsThem) {
  ASSERT_TRUE(ExecSql(Db(), "DELETE FROM Scores"));
  fw::Database db(Db());
  // One transaction holds the thousand inserts, and it is committed and closed before the window
  // opens and reads the file.
  ASSERT_TRUE(db.Connect() && db.Begin());
  // Two rows share each name and the names run backwards, so the listing cannot pass by insertion
  // order: i = 0 and 1 give Kid 999, i = 998 and 999 give Kid 500. Even i is Addition, odd i is
  // Time.
  for (int i = 0; i < 1000; ++i)
    ASSERT_TRUE(db.SQLExecute(
        "INSERT INTO Scores (StudentName, StudentScore, ScoreDate, ModuleName) "
        "VALUES (?, ?, '2026-03-01 10:00:00', ?)",
        {QString("Kid %1").arg(999 - i / 2, 3, 10, QChar('0')), i, i % 2 ? "Time" : "Addition"}));
  ASSERT_TRUE(db.Commit());
  db.Close();
  SScoresWindow* w = Open();
  fw::ListBox* l = w->ListBoxScores;
  EXPECT_EQ(w->TextCount->Text(), "1000");
  ASSERT_EQ(l->ListCount(), 1000);
  EXPECT_EQ(Rows(w).mid(0, 3),
            (QStringList{"Kid 500|998|Addition|03/01/26 10:00 AM", "Kid 500|999|Time|03/01/26 10:00 AM",
                         "Kid 501|996|Addition|03/01/26 10:00 AM"}));
  fw::testing::WidgetOf<QTableView>(l)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_GT(l->ScrollPosition(), 950);
  EXPECT_EQ(l->Cell(999, 0), "Kid 999");
  EXPECT_EQ(l->Cell(999, 1), "1");
  EXPECT_EQ(l->Cell(999, 2), "Time");
  // 999 - i / 2 is 777 for i = 444 and 445, which are the two scores expected.
  Search(w, "KID 777");
  EXPECT_EQ(Rows(w),
            (QStringList{"Kid 777|444|Addition|03/01/26 10:00 AM", "Kid 777|445|Time|03/01/26 10:00 AM"}));
}

TEST_F(ScoreBrowserTest, ReturnSearchesOnceWithOneClickAndReturnAgainSearchesTheEmptyName) {
  StoreSample();
  SScoresWindow* w = Open();
  // The text is sent to the window without a click in the field first; it has to reach the name
  // field for the search to find Bo.
  fw::testing::TypeText(w, "bo");
  fw::testing::SoundLog().clear();
  fw::testing::PressKey(w, K::Return, "\r");
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "one key, one click";
  EXPECT_EQ(Rows(w), QStringList{"Bo|75|Time|03/05/26 10:00 AM"});
  fw::testing::PressKey(w, K::Return, "\r");
  EXPECT_EQ(w->LabelScores->Text(), "Student Scores for ");
  EXPECT_EQ(Rows(w), QStringList{"|10|Time|03/06/26 10:00 AM"});
  // Escape alone only clicks; with Return held it quits.
  fw::testing::PressKey(w, K::Escape, "\x1b");
  EXPECT_FALSE(fw::Application::QuitRequested());
  // Return stays down here, with no key-up, so that the next Escape finds it held.
  fw::testing::KeyDownOnly(w, K::Return, "\r");
  fw::testing::PressKey(w, K::Escape, "\x1b");
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(ScoreBrowserTest, EmptyOrMissingDatabaseOpensAnEmptyList) {
  ASSERT_TRUE(ExecSql(Db(), "DELETE FROM Scores"));
  SScoresWindow* w = Open();
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  EXPECT_EQ(w->TextCount->Text(), "0");
  w->Close();
  QFile::remove(Db());
  w = Open();
  EXPECT_EQ(w->TextCount->Text(), "0");
  EXPECT_TRUE(MessagesStartingWith("Could not find the database OVDB7") > 0);
  Search(w, "Amy");
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  EXPECT_TRUE(w->Visible());
  EXPECT_FALSE(QFile::exists(Db())) << "never created by opening";
}

TEST_F(ScoreBrowserTest, NavigationShowsTheNextWindowThenClosesAfter100Ms) {
  StoreSample();
  const struct {
    const char* control;
    bool panel;
  } cases[] = {{"LabelScores", true}, {"F7Button", true}, {"OVMenuButton", false}};
  for (const auto& c : cases) {
    SScoresWindow* w = Open();
    Search(w, "Amy");
    // Search above clicks a button and leaves a sound of its own, so the log is emptied after it.
    fw::testing::SoundLog().clear();
    fw::testing::Click(w->Control<QWidget>(c.control));
    EXPECT_EQ(Sounds().first(), "Click");
    if (c.panel) {
      EXPECT_NE(ControlPanel::Current(), nullptr) << c.control;
    } else {
      EXPECT_NE(ShellWindow::Current(), nullptr) << c.control;
    }
    // 99 ms and then 1 ms pin the delay to exactly 100 ms: the window is still current just before
    // and gone at that point.
    Advance(99);
    EXPECT_EQ(SScoresWindow::Current(), w) << c.control;
    Advance(1);
    EXPECT_EQ(SScoresWindow::Current(), nullptr) << c.control;
    // Opening again shows the full listing afresh.
    w = Open();
    EXPECT_EQ(w->LabelScores->Text(), "Student Scores ");
    EXPECT_EQ(w->ListBoxScores->ListCount(), 6);
    w->Close();
    // Two cases open the control panel; one left over would satisfy the check of the next case
    // even if its control opened nothing.
    if (ControlPanel::Current()) ControlPanel::Current()->Close();
    if (ShellWindow::Current()) ShellWindow::Current()->Close();
  }
  SScoresWindow* w = Open();
  fw::testing::Click(w->QuitButton);
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(ScoreBrowserTest, TheControlPanelPictureOpensTheBrowserAndThePanelCloses) {
  StoreSample();
  ControlPanel* panel = ControlPanel::Show();
  fw::testing::Click(Named<fw::Canvas>(panel, "CanvasCheckScores"));
  ASSERT_NE(SScoresWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(ControlPanel::Current(), nullptr);
  EXPECT_TRUE(SScoresWindow::Current()->Visible());
}

TEST_F(ScoreBrowserTest, AClickOnARowOrTheBackgroundLeavesTheNameFieldTheKeyboard) {
  StoreSample();
  SScoresWindow* w = Open();
  const QPoint row = fw::testing::WidgetOf(w->ListBoxScores)->geometry().topLeft() + QPoint(20, 10);
  for (QPoint at : {row, QPoint(w->Width() - 5, w->Height() - 5)}) {
    // The field has the focus before the click, and the typed bo can reach it afterwards only if
    // the click did not take the focus away.
    w->NameField->SetFocus();
    fw::testing::ClickWindow(w, at.x(), at.y());
    fw::testing::TypeText(w, "bo");
    fw::testing::PressKey(w, K::Return, "\r");
    EXPECT_EQ(Rows(w), QStringList{"Bo|75|Time|03/05/26 10:00 AM"}) << at.x() << "," << at.y();
  }
}
