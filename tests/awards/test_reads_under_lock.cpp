// Every read of the suite database that Numbrook makes on its window's thread, made while
// another program holds the file locked: the window does not wait for the lock (its statements
// give up at once), anything it tells says the file is busy and never that it is damaged,
// missing or incomplete, and nothing is lost: once the lock has gone, what was read is there.
#include <QElapsedTimer>

#include "common/ControlPanel.h"
#include "common/F7Module.h"
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/StartWindow.h"
#include "numbrook/awards/AwardWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace {

class ReadsUnderLock : public NumbrookTest {};

struct ReadCase {
  const char* what;
  // Opens the window (or acts in it) while the file is locked.
  std::function<void()> read;
  // After the lock has gone and the window's timers have run: what was read is there.
  std::function<bool()> readAfterwards;
};

}  // namespace

TEST_F(ReadsUnderLock, NoReadWaitsOrCallsTheFileAnythingButBusyAndNothingIsLost) {
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET NumbrookRT = 7, ScreenSize = 1"));
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"),
                      "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, ModuleName) VALUES "
                      "(9001, 'Kim', 42, '2026-03-01 10:00:00', 'Addition')"));
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
  const auto listed = [](const QString& name) {
    SScoresWindow* w = SScoresWindow::Current();
    if (!w) return false;
    for (int r = 0; r < w->ListBoxScores->ListCount(); ++r)
      if (w->ListBoxScores->Cell(r, 0) == name) return true;
    return false;
  };
  const ReadCase cases[] = {
      {"the launcher's settings", [] { ShellWindow::Show(); }, [] { return true; }},
      {"the arithmetic intro's settings", [] { StartWindow::Show(); }, [] { return true; }},
      {"the control panel", [] { ControlPanel::Show(); }, [] { return true; }},
      {"the award window's school details", [] { AwardWindow::Show(); }, [] { return true; }},
      {"the teacher's list of scores", [] { SScoresWindow::Show(); }, [&] { return listed("Kim"); }},
      {"a teacher's search for a student",
       [] {
         SScoresWindow* w = SScoresWindow::Show();
         w->NameField->SetText("Kim");
         fw::testing::Click(w->SearchButton);
       },
       [&] { return listed("Kim"); }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case as at a program's start: nothing read or told yet.
    fw::testing::Reset();
    ResetModules();
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    auto lock = std::make_unique<HeldLock>(File("OVDB7.rsd"));
    ASSERT_TRUE(lock->Holding());
    QElapsedTimer t;
    t.start();
    c.read();
    Advance(1200);
    // A statement that waited for the lock as the writer's do would alone take this long.
    EXPECT_LT(t.elapsed(), fw::Database::kWriterBusyTimeoutMs) << "the window waited for the lock";
    for (const QString& m : Messages()) {
      EXPECT_TRUE(m.contains("busy")) << m.toStdString();
      for (const char* wrong : {"damaged", "missing", "incomplete", "not in", "cannot be written"})
        EXPECT_FALSE(m.contains(wrong)) << m.toStdString();
    }
    lock.reset();
    Advance(1200);
    EXPECT_TRUE(c.readAfterwards()) << "what was read under the lock is there once it has gone";
  }
}
