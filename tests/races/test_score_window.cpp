// The race score window: run counter, storing, ranking and badges, the student's list, the
// buttons and keys, and the rules of a series of races with its max-out lock.
#include <QDir>
#include <QSet>
#include <QFile>
#include <QScrollBar>
#include <QRegularExpression>

#include "numbrook/arithmetic/MathMenu.h"
#include "common/NameEntry.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/races/RaceTest.h"
#include "tests/support/TextFit.h"

namespace K = fw::Keys;

class ScoreWin : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(10, 30, 0)));
    SeedLeaderboard(boards::kAddSubtract);
  }
  QString Db() const { return File("OVDB7.rsd"); }
};

// ---- Opening and storing ---------------------------------------------------------------

TEST_F(ScoreWin, CountsTheRunAndStoresTheRaceAfterItsActivity) {
  ExecSql(Db(), "UPDATE OVK SET NumbrookRT = 41");
  AddScoreRow(7, "Old", 5, "2020-01-01 10:00:00", "Addition");
  ScoreWindow* w = Score(150, 3, "Ada", false);
  EXPECT_EQ(w->Title(), "Numbrook Scores");
  EXPECT_EQ(F7Module.NumbrookRT, 42);
  EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), 42);
  EXPECT_EQ(RaceScore(w).LabelRT->Text(), "42");
  EXPECT_FALSE(RaceScore(w).LabelRT->Visible());
  EXPECT_EQ(MathModule.NextIDX, 8);
  EXPECT_EQ(Rows(), 1);
  Advance(200);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(F7Module.NumberOneScore, 5);  // the best stored before this race
  EXPECT_EQ(QueryValue(Db(), "SELECT Idx FROM Scores WHERE StudentName = 'Ada'").toInt(), 8);
  EXPECT_EQ(QueryValue(Db(), "SELECT StudentScore FROM Scores WHERE Idx = 8").toInt(), 150);
  EXPECT_EQ(QueryValue(Db(), "SELECT ScoreDate FROM Scores WHERE Idx = 8").toString(), "2026-12-16 10:30:00");
  EXPECT_EQ(QueryValue(Db(), "SELECT ModuleName FROM Scores WHERE Idx = 8").toString(), "Multiplication");
  ClickOn(RaceScore(w).TextTopScores);
  EXPECT_TRUE(RaceScore(w).LabelRT->Visible());
}

TEST_F(ScoreWin, PlacesItselfByTheDisplayMode) {
  struct Case {
    int mode, screenW, screenH, left, top, width, height;
  } cases[] = {
      {1, 1440, 900, 15, 0, 800, 600},  // offsets from the stored 1200 by 900
      {1, 1920, 1200, 45, 37, 800, 600},
      // The design size is larger than the screen: the window is moved onto it.
      {1, 1024, 768, 0, 0, 800, 600},
      {2, 1280, 800, 0, 5, 1280, 800 - 5 - 19},  // wholly on the screen below the menu bar
  };
  for (const Case& c : cases) {
    F7Module.ScreenStatus = c.mode;
    fw::testing::SetScreenSize(c.screenW, c.screenH);
    ScoreWindow* w = Score(10, 1, "Ada", false);
    EXPECT_EQ(w->Left(), c.left) << c.mode << " " << c.screenW;
    EXPECT_EQ(w->Top(), c.top) << c.mode << " " << c.screenW;
    EXPECT_EQ(w->Width(), c.width);
    EXPECT_EQ(w->Height(), c.height);
    w->Close();
  }
}

TEST_F(ScoreWin, StoresEachActivityUnderItsName) {
  const std::pair<int, const char*> pages[] = {
      {1, "Addition"},      {2, "Subtraction"}, {3, "Multiplication"}, {4, "Division"},
      {6, "Add Fractions"}, {13, "Money"},      {20, "Time"},
  };
  int idx = 0;
  for (const auto& [page, name] : pages) {
    ScoreWindow* w = Score(10, page);
    ++idx;
    EXPECT_EQ(QueryValue(Db(), "SELECT ModuleName FROM Scores WHERE Idx = ?", {idx}).toString(), name);
    EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), QString("Numbrook Scores - ") + name);
    w->Close();
  }
}

TEST_F(ScoreWin, AScoreBelowOneIsNotStored) {
  ScoreWindow* w = Score(-40);
  EXPECT_EQ(MathModule.StudentScore, 0);
  EXPECT_TRUE(Sounds().contains("Oops"));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  EXPECT_EQ(w->ListBoxScores->ColumnCount(), 2);
  // Ranked as 0: it replaces place 8.
  EXPECT_EQ(RaceScore(w).TextName[8]->Text(), "Ada");
  EXPECT_EQ(RaceScore(w).TextScore[8]->Text(), "0");
}

TEST_F(ScoreWin, AnEmptyNameIsStoredAsItIs) {
  Score(1, 1, "");
  EXPECT_EQ(Rows("StudentName = '' AND StudentScore = 1"), 1);
}

// Return on a name field never touched leaves the module's name unset: the race is still
// stored under an empty name, so the student's own list finds it.
TEST_F(ScoreWin, ANameNeverTypedIsStoredAsAnEmptyNameAndListed) {
  ScoreWindow* w = Score(30, 1, QString(), false);
  Advance(400);
  EXPECT_EQ(Rows("StudentName IS NULL"), 0);
  EXPECT_EQ(Rows("StudentName = '' AND StudentScore = 30"), 1);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1) << "the student's own list shows the race";
}

TEST_F(ScoreWin, TwoRacesInARowGetConsecutiveIndexes) {
  Score(10)->Close();
  Score(20)->Close();
  EXPECT_EQ(QueryValue(Db(), "SELECT Idx FROM Scores WHERE StudentScore = 20").toInt(),
            QueryValue(Db(), "SELECT Idx FROM Scores WHERE StudentScore = 10").toInt() + 1);
}

// The window keeps what it took when it opened: a button pressed before the delayed store
// neither stores 0 nor loses the race.
TEST_F(ScoreWin, AButtonBeforeTheStoreKeepsTheRace) {
  ScoreWindow* w = Score(120, 1, "Ada", false);
  Advance(50);
  MathModule.MathPage = 1;
  RaceScore(w).PushNew->Push();  // sets the score to 0 at once
  EXPECT_EQ(MathModule.StudentScore, 0);
  Advance(400);
  EXPECT_EQ(Rows("StudentScore = 120"), 1);
  EXPECT_EQ(Rows("StudentScore = 0"), 0);
  EXPECT_NE(NameEntry::Current(), nullptr);
}

TEST_F(ScoreWin, ClosingBeforeTheStoreStillStoresTheRace) {
  ScoreWindow* w = Score(77, 1, "Ada", false);
  MathModule.MathPage = 2;
  w->Close();
  EXPECT_EQ(Rows("StudentScore = 77 AND ModuleName = 'Subtraction'"), 1);
}

TEST_F(ScoreWin, AMissingDatabaseIsReportedAndTheWindowStaysUsable) {
  QFile::remove(Db());
  ScoreWindow* w = Score(50);
  // Told once, not at every step that needs the database: that the race cannot be stored,
  // why, and what to do.
  EXPECT_TRUE(OneMessage("Cound not connect to database...", "OVDB7.rsd"));
  EXPECT_TRUE(Messages()[0].contains("is not in the programs' folder")) << Messages()[0].toStdString();
  EXPECT_FALSE(QFile::exists(Db()));
  EXPECT_EQ(RaceScore(w).LabelRT->Text(), "RT");
  EXPECT_EQ(F7Module.NumbrookRT, 1);  // counted in memory only
  EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), "Numbrook Scores - Addition");
  EXPECT_EQ(RaceScore(w).TextName[6]->Text(), "Ada");
  EXPECT_TRUE(RaceScore(w).PushAgain->Enabled());
  RaceScore(w).PushMenu->Push();
  EXPECT_NE(MathMenu::Current(), nullptr);
}

// The launcher tells a missing or damaged suite database as the program starts; the races
// after it do not tell it again, however many steps need the file.
TEST_F(ScoreWin, ASuiteDatabaseFaultIsToldOnceInTheProgramsRun) {
  const struct {
    const char* what;
    QByteArray bytes;  // empty: the file is removed
  } cases[] = {
      {"missing", {}},
      {"random bytes", QByteArray(4096, '\x5a')},
  };
  for (const auto& c : cases) {
    fw::testing::Reset();
    ResetModules();
    if (c.bytes.isEmpty()) {
      QFile::remove(Db());
    } else {
      QFile f(Db());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.bytes);
    }
    ShellWindow::Show();
    ASSERT_EQ(Messages().size(), 1) << c.what << ": " << Messages().join(" | ").toStdString();
    for (int race = 0; race < 3; ++race) {
      Score(40 + race)->Close();
      Advance(1000);
    }
    EXPECT_EQ(Messages().size(), 1) << c.what << ": " << Messages().join(" | ").toStdString();
    EXPECT_TRUE(Messages()[0].contains("OVDB7.rsd")) << c.what;
  }
}

TEST_F(ScoreWin, AnInsertThatKeepsFailingIsRetriedTenTimesThenReported) {
  // A trigger refuses every new row, so each attempt fails and is rolled back.
  ExecSql(Db(), "CREATE TRIGGER refuse BEFORE INSERT ON Scores BEGIN SELECT RAISE(ABORT, 'no'); END");
  ScoreWindow* w = Score(88);
  EXPECT_EQ(Sounds().count("NoSound"), 10);
  EXPECT_TRUE(OneMessage("Numbrook was prevented from saving this score...", "OVDB7.rsd"));
  EXPECT_EQ(Rows(), 0);
  // The board does not depend on the store.
  EXPECT_EQ(RaceScore(w).TextScore[5]->Text(), "88");
  EXPECT_TRUE(RaceScore(w).PushAgain->Enabled());
}

TEST_F(ScoreWin, ARaceEndedWhileAnotherProgramHoldsTheDatabaseIsStoredOnceTheLockClears) {
  AddScoreRow(7, "Old", 5, "2020-01-01 10:00:00", "Addition");
  auto lock = std::make_unique<HeldLock>(Db());
  ASSERT_TRUE(lock->Holding());
  ScoreWindow* w = Score(120, 1, "Ada", false);
  Advance(300);
  // The window goes on while the store waits: its start step has run.
  EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), "Numbrook Scores - Addition");
  Advance(7700);  // an eight-second lock
  lock.reset();
  Advance(1000);
  EXPECT_EQ(Rows("StudentName = 'Ada' AND StudentScore = 120 AND Idx = 8"), 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_GE(Sounds().count("NoSound"), 7) << "each retry is announced";
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1) << "the list shows the stored race";
}

// The run count meets the same lock as the store: it is counted once the lock clears, by
// one statement, so a run another program counted meanwhile is kept as well.
TEST_F(ScoreWin, ARunCountedWhileAnotherProgramHoldsTheDatabaseIsCountedOnceTheLockClears) {
  ExecSql(Db(), "UPDATE OVK SET NumbrookRT = 41");
  auto lock = std::make_unique<HeldLock>(Db());
  ASSERT_TRUE(lock->Holding());
  ScoreWindow* w = Score(120, 1, "Ada", false);
  Advance(3000);
  EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), "Numbrook Scores - Addition") << "the window goes on";
  Advance(4000);
  lock.reset();
  // Another program counts its run between the lock and the next try.
  ASSERT_TRUE(ExecSql(Db(), "UPDATE OVK SET NumbrookRT = NumbrookRT + 1"));
  Advance(1000);
  EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), 43);
  EXPECT_EQ(F7Module.NumbrookRT, 43);
  EXPECT_EQ(RaceScore(w).LabelRT->Text(), "43");
  EXPECT_EQ(Rows("StudentName = 'Ada' AND StudentScore = 120"), 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  // Counted once: later tries do not count again.
  Advance(15000);
  EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), 43);
}

// A lock that clears as the window closes: the program counts the run at its next try,
// after the window has gone, without a word about it.
TEST_F(ScoreWin, ARunCountStillLockedWhenTheWindowClosesIsCountedAfterTheClose) {
  ExecSql(Db(), "UPDATE OVK SET NumbrookRT = 41");
  auto lock = std::make_unique<HeldLock>(Db());
  ScoreWindow* w = Score(0, 1, "Ada", false);
  Advance(2000);
  lock.reset();
  RaceScore(w).PushMenu->Push();
  Advance(400);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), 42);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

namespace {
// What the program says about its writes, without the launcher's word that it could not read
// the settings under the same lock (told once, at its showing).
QStringList SavingMessages(QStringList all) {
  all.removeIf([](const QString& m) { return m.startsWith("The settings (the window size"); });
  return all;
}
}  // namespace

// A child leaves the score window 1.5 s after it opened while another program holds the file
// for 8 s: the race and the run are the program's to store. Leaving makes no try of its own
// (no tries back to back on the window's thread, each of which would wait out the lock), and
// once the lock clears the race is stored and the run counted, once each, without a word.
TEST_F(ScoreWin, ARaceAndRunLeftWhileAnotherProgramHoldsTheDatabaseAreStoredAfterTheWindowHasGone) {
  struct Case {
    const char* what;
    std::function<void(ScoreWindow*)> leave;
  };
  const Case cases[] = {
      {"Play Again", [](ScoreWindow* w) { RaceScore(w).PushAgain->Push(); }},
      {"Numbrook Menu", [](ScoreWindow* w) { RaceScore(w).PushMenu->Push(); }},
      {"New Student", [](ScoreWindow* w) { RaceScore(w).PushNew->Push(); }},
      {"close box", [](ScoreWindow* w) { fw::testing::CloseBox(w); }},  // back to the menu
  };
  int runs = 41;
  ExecSql(Db(), "UPDATE OVK SET NumbrookRT = 41");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto lock = std::make_unique<HeldLock>(Db());
    ASSERT_TRUE(lock->Holding());
    MathMenu::Show();  // where the races start from
    ScoreWindow* w = Score(120, 1, c.what, false);
    Advance(1500);
    const int triesBefore = static_cast<int>(Sounds().count("NoSound"));
    c.leave(w);
    Advance(400);
    EXPECT_EQ(ScoreWindow::Current(), nullptr);
    EXPECT_LE(Sounds().count("NoSound") - triesBefore, 1) << "leaving waits for no lock";
    Advance(6000);  // the other program still holds the file
    EXPECT_EQ(Rows(QString("StudentName = '%1'").arg(c.what)), 0);
    lock.reset();
    Advance(1000);
    EXPECT_EQ(Rows(QString("StudentName = '%1' AND StudentScore = 120").arg(c.what)), 1);
    EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), ++runs);
    EXPECT_FALSE(fw::PendingWrites::Any());
    Advance(5000);
    EXPECT_EQ(Rows(QString("StudentName = '%1'").arg(c.what)), 1) << "stored once";
    EXPECT_EQ(QueryValue(Db(), "SELECT NumbrookRT FROM OVK").toInt(), runs) << "counted once";
    EXPECT_TRUE(SavingMessages(Messages()).isEmpty()) << SavingMessages(Messages()).join(" | ").toStdString();
    for (fw::Window* o : fw::Window::OpenWindows()) o->Close();
    fw::testing::ProcessEvents();
    fw::testing::MessageLog().clear();
  }
}

// A lock of 30 s, longer than eleven tries a second apart: nothing is lost, nothing is said,
// whether the window stays open the whole time or is left after 2 s.
TEST_F(ScoreWin, ARaceUnderAThirtySecondLockIsStoredOnceTheLockClears) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left after 2 s" : "window open");
    const QString name = leave ? "Bo" : "Cy";
    auto lock = std::make_unique<HeldLock>(Db());
    ASSERT_TRUE(lock->Holding());
    ScoreWindow* w = Score(300, 1, name, false);
    Advance(2000);
    if (leave) RaceScore(w).PushMenu->Push();
    Advance(28000);
    EXPECT_EQ(Rows("StudentName = '" + name + "'"), 0);
    EXPECT_TRUE(SavingMessages(Messages()).isEmpty()) << SavingMessages(Messages()).join(" | ").toStdString();
    lock.reset();
    Advance(1000);
    EXPECT_EQ(Rows("StudentName = '" + name + "' AND StudentScore = 300"), 1);
    EXPECT_TRUE(SavingMessages(Messages()).isEmpty()) << SavingMessages(Messages()).join(" | ").toStdString();
    if (!leave) {
      EXPECT_EQ(w->ListBoxScores->ListCount(), 1) << "the list shows the stored race";
    }
    for (fw::Window* o : fw::Window::OpenWindows()) o->Close();
    fw::testing::ProcessEvents();
  }
}

// Asked to quit while the race waits for another program's lock, the program says once that
// it is still saving and ends as soon as the race is stored; a lock that outlasts the wait is
// told, naming the race and the file, and the program ends.
TEST_F(ScoreWin, QuittingWithARaceStillWaitingSaysSoAndWaitsForIt) {
  auto lock = std::make_unique<HeldLock>(Db());
  ScoreWindow* w = Score(150, 1, "Ada", false);
  Advance(1500);
  RaceScore(w).PushQuit->Push();  // to the launcher
  Advance(400);
  fw::Application::Quit();
  fw::Application::Quit();  // a second Ctrl+Q says nothing more
  EXPECT_EQ(fw::testing::QuitsMade(), 0) << "the program waits for the race";
  ASSERT_EQ(SavingMessages(Messages()).size(), 1) << SavingMessages(Messages()).join(" | ").toStdString();
  EXPECT_TRUE(SavingMessages(Messages())[0].startsWith("Still saving "))
      << SavingMessages(Messages())[0].toStdString();
  EXPECT_TRUE(SavingMessages(Messages())[0].contains("the score of Ada (150 points)"))
      << SavingMessages(Messages())[0].toStdString();
  Advance(3000);
  EXPECT_EQ(fw::testing::QuitsMade(), 0);
  lock.reset();
  Advance(1000);
  EXPECT_EQ(Rows("StudentName = 'Ada' AND StudentScore = 150"), 1);
  EXPECT_EQ(fw::testing::QuitsMade(), 1);
  EXPECT_EQ(SavingMessages(Messages()).size(), 1) << SavingMessages(Messages()).join(" | ").toStdString();
}

TEST_F(ScoreWin, QuittingWithARaceThatCannotBeStoredInTimeSaysWhichAndWhere) {
  auto lock = std::make_unique<HeldLock>(Db());
  Score(150, 1, "Ada", false);
  Advance(1500);
  fw::Application::Quit();
  Advance(fw::PendingWrites::kQuitWaitMs - 100);
  EXPECT_EQ(fw::testing::QuitsMade(), 0);
  Advance(200);
  EXPECT_EQ(fw::testing::QuitsMade(), 1) << "the wait is bounded";
  ASSERT_EQ(SavingMessages(Messages()).size(), 2) << SavingMessages(Messages()).join(" | ").toStdString();
  EXPECT_TRUE(
      SavingMessages(Messages())[1].contains("The score of Ada (150 points) could not be saved in OVDB7.rsd"))
      << SavingMessages(Messages())[1].toStdString();
  EXPECT_TRUE(
      SavingMessages(Messages())[1].contains("The count of Numbrook's runs could not be saved in OVDB7.rsd"))
      << SavingMessages(Messages())[1].toStdString();
  EXPECT_TRUE(SavingMessages(Messages())[1].contains(QDir::toNativeSeparators(fw::Files::ProgramsFolder())))
      << SavingMessages(Messages())[1].toStdString();
  lock.reset();
  Advance(5000);
  EXPECT_EQ(Rows("StudentName = 'Ada'"), 0) << "given up, as told";
}

// Quitting with nothing waiting, or once a lock has just cleared, ends the program at once
// without a word.
TEST_F(ScoreWin, QuittingWithNothingWaitingEndsAtOnce) {
  auto lock = std::make_unique<HeldLock>(Db());
  Score(150, 1, "Ada", false);
  Advance(1500);
  lock.reset();
  fw::Application::Quit();
  EXPECT_EQ(fw::testing::QuitsMade(), 1);
  EXPECT_EQ(Rows("StudentName = 'Ada'"), 1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

// A suite database the students' accounts cannot write: said once when the program starts;
// a race then is told as not saved, once, and nothing stored before is touched.
TEST_F(ScoreWin, AWriteProtectedSuiteDatabaseIsToldAtStartAndKeepsItsRows) {
  if (!RunsAsOrdinaryUser()) return;
  AddScoreRow(7, "Old", 5, "2020-01-01 10:00:00", "Addition");
  const auto bytes = [this] {
    QFile f(Db());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_TRUE(
      QFile::setPermissions(Db(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  ShellWindow::Show();
  ASSERT_TRUE(OneMessage("The suite database OVDB7 cannot be written", "OVDB7.rsd"));
  ScoreWindow* w = Score(120, 1, "Ada", false);
  Advance(1000);
  EXPECT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
  ASSERT_EQ(MessagesStartingWith("Numbrook was prevented from saving this score..."), 1);
  EXPECT_TRUE(Messages()[1].contains("OVDB7.rsd") && Messages()[1].contains("cannot be written"))
      << "the cause follows the sentence: " << Messages()[1].toStdString();
  EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), "Numbrook Scores - Addition");
  EXPECT_TRUE(RaceScore(w).PushAgain->Enabled()) << "the window stays usable";
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(bytes(), before);
}

TEST_F(ScoreWin, ASettingsRowThatCannotBeWrittenIsNotCounted) {
  ExecSql(Db(), "DELETE FROM OVK");
  ScoreWindow* w = Score(10);
  EXPECT_EQ(RaceScore(w).LabelRT->Text(), "RT");
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_EQ(Rows(), 1);
}

// ---- Leaderboard and badges ------------------------------------------------------------

TEST_F(ScoreWin, RanksTheRaceIntoTheBoard) {
  struct Case {
    int score;
    int place;
  } cases[] = {{600, 1}, {299, 3}, {300, 2}, {65, 6}, {66, 5}, {0, 8}, {1, 6}};
  for (const Case& c : cases) {
    SeedLeaderboard(boards::kAddSubtract);
    ScoreWindow* w = Score(c.score);
    for (int k = 1; k <= 8; ++k) {
      const bool mine = k == c.place;
      EXPECT_EQ(RaceScore(w).TextName[k]->TextColor(), mine ? kYellow : QColor(255, 0, 0))
          << c.score << " place " << k;
      EXPECT_EQ(RaceScore(w).TextScore[k]->TextColor(), mine ? kYellow : QColor(255, 0, 0));
      EXPECT_EQ(RaceScore(w).TextName[k]->Text(), MathModule.MathNames[k]);
      EXPECT_EQ(RaceScore(w).TextScore[k]->Text(), QString::number(MathModule.MathScores[k]));
    }
    EXPECT_EQ(MathModule.MathNames[c.place], "Ada") << c.score;
    EXPECT_EQ(MathModule.MathScores[c.place], c.score);
    w->Close();
  }
}

TEST_F(ScoreWin, ShiftingMovesThePlacesBelowDownAndDropsTheLast) {
  ScoreWindow* w = Score(299);
  const QStringList names{"",
                          "Dr. Alden Quorvin",
                          "Alden Quorvin",
                          "Ada",
                          "Euclid of Alexandria",
                          "Archimedes of Syracuse",
                          "Pythagoras of Samos",
                          "",
                          ""};
  const int scores[] = {0, 599, 299, 299, 187, 122, 65, 0, 0};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(MathModule.MathNames[k], names[k]) << k;
    EXPECT_EQ(MathModule.MathScores[k], scores[k]) << k;
  }
  w->Close();
  // A second race of the series ranks into the board the first one left.
  ScoreWindow* v = Score(650, 1, "Ben");
  EXPECT_EQ(MathModule.MathNames[1], "Ben");
  EXPECT_EQ(MathModule.MathNames[4], "Ada");
  EXPECT_EQ(RaceScore(v).TextName[4]->TextColor(), QColor(255, 0, 0));
}

TEST_F(ScoreWin, TheBoardShowsItsDesignUntilTheStartStep) {
  ScoreWindow* w = Score(10, 1, "Ada", false);
  EXPECT_EQ(RaceScore(w).TextName[1]->Text(), "Talvesh");
  EXPECT_EQ(RaceScore(w).TextScore[1]->Text(), "1999");
  EXPECT_EQ(RaceScore(w).TextNumbrookScores->Text(), "Numbrook Scores - Multiplication");
  Advance(100);
  EXPECT_EQ(RaceScore(w).TextName[1]->Text(), "Dr. Alden Quorvin");
}

TEST_F(ScoreWin, BadgesByActivityAndScore) {
  struct Case {
    int page, score;
    QString picture;  // empty: no badge
    QString caption;  // empty: hidden
  } cases[] = {
      {1, 299, "", ""},
      {1, 300, "Quorvin101", "You beat Quorvin!"},
      {2, 300, "Quorvin101", "You beat Quorvin!"},
      {3, 1999, "", ""},
      {3, 2000, "Talvesh101", "You beat Talvesh!"},
      {4, 2000, "Talvesh101", "You beat Talvesh!"},
      {13, 99, "", ""},
      {13, 100, "OneDollar240", ""},
      {13, 399, "TwoDollars240", ""},
      {13, 1599, "FiftyDollars240", ""},
      {13, 1600, "HundredDollars240", ""},
      {6, 5000, "", ""},
      {20, 5000, "", ""},
  };
  for (const Case& c : cases) {
    ScoreWindow* w = Score(c.score, c.page);
    const std::string what = QString("%1/%2").arg(c.page).arg(c.score).toStdString();
    EXPECT_EQ(RaceScore(w).CanvasE->Visible(), !c.picture.isEmpty()) << what;
    if (!c.picture.isEmpty()) {
      EXPECT_FALSE(RaceScore(w).CanvasE->BackdropPicture().IsNull()) << what;
      EXPECT_EQ(RaceScore(w).CanvasE->BackdropPicture().Image(), fw::testing::PictureNamed(c.picture).Image())
          << what;
    }
    EXPECT_EQ(RaceScore(w).TextEScore->Visible(), !c.caption.isEmpty()) << what;
    if (!c.caption.isEmpty()) {
      EXPECT_EQ(RaceScore(w).TextEScore->Text(), c.caption) << what;
    }
    w->Close();
  }
}

// The badge's caption is read whole on the badge's dark panel: inside the badge, over none
// of its emblem or border (every pixel beneath the text is dark), and cut by nothing.
TEST_F(ScoreWin, BadgeCaptionLiesWhollyOnTheBadgesDarkPanel) {
  const struct { int page, score; } cases[] = {{1, 300}, {3, 2000}};
  for (const auto& c : cases) {
    ScoreWindow* w = Score(c.score, c.page);
    ASSERT_TRUE(RaceScore(w).TextEScore->Visible());
    const QRect text = textfit::DrawnText(RaceScore(w).TextEScore);
    const QRect badge = textfit::InWindow(RaceScore(w).CanvasE);
    EXPECT_TRUE(textfit::ShowsWhole(RaceScore(w).TextEScore))
        << RaceScore(w).TextEScore->Text().toStdString();
    ASSERT_TRUE(badge.contains(text))
        << RaceScore(w).TextEScore->Text().toStdString() << " " << text.x() << "," << text.y() << " "
        << text.width() << "x" << text.height() << " in " << badge.x() << "," << badge.y() << " "
        << badge.width() << "x" << badge.height();
    const QImage& picture = RaceScore(w).CanvasE->BackdropPicture().Image();
    int brightest = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
      for (int x = text.left(); x <= text.right(); ++x)
        brightest = std::max(brightest, qGray(picture.pixel(x - badge.left(), y - badge.top())));
    EXPECT_LT(brightest, 140) << RaceScore(w).TextEScore->Text().toStdString();
    w->Close();
  }
}

// ---- The student's list ----------------------------------------------------------------

TEST_F(ScoreWin, ListsTheStudentsScoresOfTheActivityBestFirst) {
  AddScoreRow(1, "ada", 40, "2026-01-05 09:00:00", "Addition");
  AddScoreRow(2, "ADA", 90, "2025-03-01 09:00:00", "Addition");
  AddScoreRow(3, "Bob", 95, "2026-01-05 09:00:00", "Addition");
  AddScoreRow(4, "Ada", 99, "2026-01-05 09:00:00", "Subtraction");
  AddScoreRow(5, "Ada", 99, "2012-06-01 09:00:00", "Addition");
  ScoreWindow* w = Score(60);
  fw::ListBox* l = w->ListBoxScores;
  ASSERT_EQ(l->ListCount(), 3);
  EXPECT_EQ(l->ColumnCount(), 3);
  EXPECT_EQ(l->Cell(0, 1), "90");
  EXPECT_EQ(l->Cell(1, 0), "Ada");
  EXPECT_EQ(l->Cell(1, 1), "60");
  EXPECT_EQ(l->Cell(1, 2), "12/16/26 10:30 AM");
  EXPECT_EQ(l->Cell(2, 0), "ada");
  EXPECT_EQ(l->ListIndex(), 1);
}

// A teacher tells two races of one day apart: the date shows to the minute, whole, in its column.
TEST_F(ScoreWin, DatesShowToTheMinuteAndFitTheirColumn) {
  AddScoreRow(1, "Ada", 90, "2026-12-17 00:41:07", "Addition");
  AddScoreRow(2, "Ada", 80, "2026-12-17 12:41:59", "Addition");
  AddScoreRow(3, "Ada", 70, "2026-11-28 23:58:00", "Addition");
  ScoreWindow* w = Score(60);
  fw::ListBox* l = w->ListBoxScores;
  ASSERT_EQ(l->ListCount(), 4);
  const char* const shown[] = {"12/17/26 12:41 AM", "12/17/26 12:41 PM", "11/28/26 11:58 PM",
                               "12/16/26 10:30 AM"};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(l->Cell(row, 2), shown[row]);
    for (int column = 0; column < 3; ++column)
      EXPECT_TRUE(textfit::CellFits(l, row, column)) << l->Cell(row, column).toStdString();
  }
  // What is stored keeps its sortable form.
  EXPECT_EQ(QueryValue(Db(), "SELECT ScoreDate FROM Scores WHERE StudentScore = 60").toString(),
            "2026-12-16 10:30:00");
}

TEST_F(ScoreWin, NamesMatchWhateverTheCaseOfTheirLetters) {
  AddScoreRow(1, QString::fromUtf8("élodie"), 40, "2026-01-05 09:00:00", "Addition");
  AddScoreRow(2, QString::fromUtf8("ÉLODIE"), 30, "2026-01-05 09:00:00", "Addition");
  AddScoreRow(3, "elodie", 20, "2026-01-05 09:00:00", "Addition");
  ScoreWindow* w = Score(10, 1, QString::fromUtf8("Élodie"));
  EXPECT_EQ(w->ListBoxScores->ListCount(), 3);  // the two accented rows and this race
}

TEST_F(ScoreWin, TheRaceRowIsSelectedAndScrolledIntoView) {
  for (int i = 0; i < 60; ++i) AddScoreRow(100 + i, "Ada", 1000 - i, "2026-01-05 09:00:00", "Addition");
  // Two earlier races with this race's score: the list selects the highest placed.
  AddScoreRow(200, "Ada", 984, "2026-01-04 09:00:00", "Addition");
  ScoreWindow* w = Score(984);
  fw::ListBox* l = w->ListBoxScores;
  ASSERT_EQ(l->ListCount(), 62);
  EXPECT_EQ(l->ListIndex(), 16);
  EXPECT_EQ(l->ScrollPosition(), 18 - 7);
  // A click on the board selects the last matching row instead.
  ClickOn(RaceScore(w).TextScore[8]);
  EXPECT_EQ(l->ListCount(), 62);
  EXPECT_EQ(l->ListIndex(), 18);
}

TEST_F(ScoreWin, AThousandRowListShowsItsTopAndEndAndTheRaceRowInView) {
  // Scores 1000 down to 1, one each, plus other students' and activities' rows.
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM Scores"));
  fw::Database db(File("OVDB7.rsd"));
  ASSERT_TRUE(db.Connect() && db.Begin());
  for (int i = 1; i <= 1000; ++i) {
    ASSERT_TRUE(
        db.SQLExecute("INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, "
                      "ModuleName) VALUES (?, ?, ?, '2026-01-05 09:00:00', ?)",
                      {i, i % 2 ? "Ada" : "ADA", i, "Addition"}));
    ASSERT_TRUE(
        db.SQLExecute("INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, "
                      "ModuleName) VALUES (?, ?, ?, '2026-01-05 09:00:00', ?)",
                      {2000 + i, i % 2 ? "Bob" : "Ada", i, i % 2 ? "Addition" : "Money"}));
  }
  ASSERT_TRUE(db.Commit());
  db.Close();
  ScoreWindow* w = Score(500);
  fw::ListBox* l = w->ListBoxScores;
  l->Refresh();
  EXPECT_LT(l->QueryRowsRead(), 300) << "the list reads the rows it shows, not all of them";
  ASSERT_EQ(l->ListCount(), 1001);
  EXPECT_EQ(l->Cell(0, 1), "1000");
  EXPECT_EQ(l->Cell(0, 0), "ADA");
  EXPECT_EQ(l->Cell(1, 1), "999");
  // The stored 500 (older) is the highest row of this score and selected; the race's own row
  // follows it, and the list shows both.
  EXPECT_EQ(l->ListIndex(), 500);
  EXPECT_EQ(l->Cell(500, 2), "01/05/26 9:00 AM");
  EXPECT_EQ(l->Cell(501, 1), "500");
  EXPECT_EQ(l->Cell(501, 2), "12/16/26 10:30 AM");
  EXPECT_EQ(l->ScrollPosition(), 501 - 7);
  const QTableView* view = fw::testing::WidgetOf<QTableView>(l);
  const int shown = view->viewport()->height() / view->rowHeight(0);
  EXPECT_GE(l->ScrollPosition() + shown, 502) << "both rows of this score in view";
  // Scrolled to the end, the lowest score shows last.
  fw::testing::WidgetOf<QTableView>(l)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(l->Cell(1000, 1), "1");
  EXPECT_EQ(l->Cell(1000, 0), "Ada");
  // A click on the board selects the race's row, the last of this score.
  ClickOn(RaceScore(w).TextScore[8]);
  EXPECT_EQ(l->ListCount(), 1001);
  EXPECT_EQ(l->ListIndex(), 501);
  EXPECT_EQ(l->ScrollPosition(), 501 - 7);
}

TEST_F(ScoreWin, ABoardClickListsTheRowsOfARaceThatWasNotStored) {
  AddScoreRow(1, "Ada", 70, "2026-01-05 09:00:00", "Addition");
  ScoreWindow* w = Score(0);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 0);
  ClickOn(RaceScore(w).TextName[1]);
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1);
  EXPECT_EQ(w->ListBoxScores->ListIndex(), -1);
  ClickOn(RaceScore(w).TextName[1]);  // the list is rebuilt, not doubled
  EXPECT_EQ(w->ListBoxScores->ListCount(), 1);
}

// ---- Buttons and keys ------------------------------------------------------------------

TEST_F(ScoreWin, PlayAgainReopensTheRaceOfTheActivity) {
  struct Case {
    int page;
    const char* title;
  } cases[] = {{1, "Addition"},
               {2, "Subtraction"},
               {3, "Multiplication"},
               {4, "Division"},
               {13, "Counting Money Module"},
               {6, "Add Fractions"},
               {20, "Telling Time"},
               {7, "Numbrook "}};
  for (const Case& c : cases) {
    ScoreWindow* w = Score(150, c.page);
    RaceScore(w).PushAgain->Push();
    EXPECT_EQ(MathModule.PreviousScore, 150);
    bool found = false;
    for (fw::Window* o : fw::Window::OpenWindows())
      if (o != w && o->Title() == c.title && o->Visible()) found = true;
    // Activities whose races are not there lead to the menu, never to no window.
    EXPECT_TRUE(found) << c.page;
    Advance(300);
    EXPECT_EQ(ScoreWindow::Current(), nullptr);
    for (fw::Window* o : fw::Window::OpenWindows()) o->Close();
    Advance(1);
  }
}

// The keyboard is on "Play Again": Space pushes it, Tab goes round the window's buttons.
TEST_F(ScoreWin, PlayAgainHasTheKeyboardSpacePushesItAndTabGoesRoundTheButtons) {
  ScoreWindow* w = Score(150, 1);
  EXPECT_EQ(w->focusWidget(), fw::testing::WidgetOf(RaceScore(w).PushAgain));
  QSet<QWidget*> reached;
  for (int n = 0; n < 4; ++n) {
    Key(w, K::Tab);
    QWidget* f = w->focusWidget();
    EXPECT_NE(fw::testing::ControlAccess::As<fw::PushButton>(f), nullptr)
        << "Tab " << n + 1 << " stops on a button";
    reached.insert(f);
  }
  EXPECT_EQ(reached,
            (QSet<QWidget*>{
                fw::testing::WidgetOf(RaceScore(w).PushAgain), fw::testing::WidgetOf(RaceScore(w).PushNew),
                fw::testing::WidgetOf(RaceScore(w).PushMenu), fw::testing::WidgetOf(RaceScore(w).PushQuit)}));
  EXPECT_EQ(w->focusWidget(), fw::testing::WidgetOf(RaceScore(w).PushAgain)) << "round the four and back";
  Key(w, K::Space, " ");
  EXPECT_EQ(MathModule.PreviousScore, 150);
  ASSERT_NE(AddWindow::Current(), nullptr) << "Space played again";
  EXPECT_TRUE(AddWindow::Current()->Visible());
}

TEST_F(ScoreWin, TheOtherButtonsResetTheirCountersAndLeave) {
  MathModule.RaceCount = 9;
  ScoreWindow* w = Score(150);
  RaceScore(w).PushNew->Push();
  EXPECT_EQ(MathModule.StudentScore, 0);
  EXPECT_EQ(MathModule.MaxScore, 0);
  EXPECT_EQ(MathModule.RaceCount, 10);
  EXPECT_EQ(MathModule.PreviousScore, 150);
  EXPECT_NE(NameEntry::Current(), nullptr);
  Advance(300);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);

  w = Score(150);
  Key(w, K::M);
  EXPECT_EQ(MathModule.PreviousScore, 0);
  EXPECT_EQ(MathModule.RaceCount, 0);
  EXPECT_EQ(MathModule.MaxScore, 0);
  EXPECT_EQ(MathModule.StudentScore, 150);
  EXPECT_NE(MathMenu::Current(), nullptr);
  Advance(300);

  w = Score(150);
  const int count = MathModule.RaceCount;
  Key(w, K::Escape);
  EXPECT_NE(ShellWindow::Current(), nullptr);
  EXPECT_EQ(MathModule.RaceCount, count);
  Advance(300);
  w = Score(150);
  ClickOn(RaceScore(w).TextNumbrookScores);
  EXPECT_NE(ShellWindow::Current(), nullptr);
  Advance(300);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
}

// ---- A series of races -----------------------------------------------------------------

TEST_F(ScoreWin, TheSeriesBestAndTheImprovement) {
  ScoreWindow* w = Score(100);
  EXPECT_TRUE(Sounds().contains("Chimes"));
  EXPECT_EQ(RaceScore(w).LabelCount->Text(), "Race 1   High Score: 100");
  EXPECT_EQ(MathModule.Improvement, 100);
  EXPECT_EQ(RaceScore(w).TextImprovment->Text(), "100");
  RaceScore(w).PushAgain->Push();
  Advance(300);
  fw::testing::SoundLog().clear();
  w = Score(80);
  EXPECT_FALSE(Sounds().contains("Chimes"));
  EXPECT_EQ(RaceScore(w).LabelCount->Text(), "Race 2   High Score: 100");
  EXPECT_EQ(MathModule.Improvement, -20);
  EXPECT_EQ(MathModule.PreviousScore, 80);
}

// From the tenth race on a race that does not beat the series best locks "Play Again".
TEST_F(ScoreWin, TheTenthRaceThatDoesNotBeatTheBestMaxesTheSeriesOut) {
  for (int race = 1; race <= 9; ++race) {
    ScoreWindow* w = Score(race == 4 ? 200 : 150);
    EXPECT_TRUE(RaceScore(w).PushAgain->Enabled()) << race;
    w->Close();
  }
  EXPECT_EQ(MathModule.MaxScore, 200);
  fw::testing::SoundLog().clear();
  ScoreWindow* w = Score(200);
  EXPECT_TRUE(Sounds().contains("Popp"));
  EXPECT_EQ(MathModule.MaxOut, 1);
  EXPECT_FALSE(RaceScore(w).PushAgain->Enabled());
  EXPECT_EQ(RaceScore(w).LabelCount->Text(), "MaxOut @ 200 points.");
  // The line blinks: shown for the first second, then half a second off, half on.
  EXPECT_TRUE(RaceScore(w).LabelCount->Visible());
  Advance(300);  // 500 ms after opening
  EXPECT_TRUE(RaceScore(w).LabelCount->Visible());
  Advance(500);
  EXPECT_FALSE(RaceScore(w).LabelCount->Visible());
  Advance(500);
  EXPECT_TRUE(RaceScore(w).LabelCount->Visible());
  // Return and Enter start no race while the lock holds; neither does a click.
  Key(w, K::Return);
  Key(w, K::KeypadEnter);
  fw::testing::Click(RaceScore(w).PushAgain);
  EXPECT_EQ(AddWindow::Current(), nullptr);
  EXPECT_EQ(ScoreWindow::Current(), w);
  // J lifts the lock for this window.
  Key(w, K::J, "j");
  EXPECT_EQ(MathModule.MaxOut, 0);
  EXPECT_TRUE(RaceScore(w).PushAgain->Enabled());
  EXPECT_EQ(RaceScore(w).MaxTimer->Mode(), fw::Timer::Off);
  Key(w, K::Return);
  EXPECT_NE(AddWindow::Current(), nullptr);
  Advance(300);
  // The next race that beats the best unlocks; one that does not locks again.
  ScoreWindow* v = Score(150);
  EXPECT_EQ(MathModule.MaxOut, 1);
  EXPECT_FALSE(RaceScore(v).PushAgain->Enabled());
  v->Close();
  v = Score(201);
  EXPECT_EQ(MathModule.MaxOut, 0);
  EXPECT_TRUE(RaceScore(v).PushAgain->Enabled());
  EXPECT_EQ(RaceScore(v).LabelCount->Text(), "Race 12   High Score: 201");
}

TEST_F(ScoreWin, ARaceOfZeroInTheTenthPlaceLocksTheSeries) {
  MathModule.RaceCount = 9;
  MathModule.MaxScore = 50;
  Score(0);
  EXPECT_EQ(Sounds().filter(QRegularExpression("Oops|Popp")), QStringList({"Oops", "Popp"}));
  EXPECT_EQ(MathModule.MaxOut, 1);
}

TEST_F(ScoreWin, TheMaxOutLineEndsWithMoreMarksForBiggerBests) {
  const std::pair<int, const char*> cases[] = {
      {1999, " points."},      {2000, " points!!"},      {4999, " points!!!!"},     {5000, " points!!!!!"},
      {6999, " points!!!!!!"}, {7000, " points!!!!!!!"}, {12000, " points!!!!!!!"},
  };
  for (const auto& [best, ending] : cases) EXPECT_EQ(MaxOutEnding(best), ending) << best;
}

TEST_F(ScoreWin, TheStatusLineBlinksAfterAMouseUp) {
  ScoreWindow* w = Score(10);
  ClickOn(RaceScore(w).LabelCount);
  Advance(1000);
  EXPECT_FALSE(RaceScore(w).LabelCount->Visible());
  EXPECT_EQ(MathModule.MaxOut, 0);
}
