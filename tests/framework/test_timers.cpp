// Timer rules on the virtual clock.
#include "tests/support/SuiteTest.h"

namespace {
// A bare window: each test adds its own timers once it is open.
class TimerWindow : public fw::WindowOf<TimerWindow> {
 public:
  TimerWindow() : WindowOf(fw::WindowDesign{"Timers", 200, 100}) {}
};

class TimerTest : public SuiteTest {};
}  // namespace

TEST_F(TimerTest, MultipleFiresEveryPeriodWithoutDrift) {
  auto* w = TimerWindow::Show();
  int ticks = 0;
  // Giving a mode here arms the timer at once, from the current time.
  w->AddTimer(
      "Race", 1000, [&] { ++ticks; }, fw::Timer::Multiple);
  // One millisecond short of the 60th firing. If each period were counted from a late moment, the
  // delays would add up and the count would fall behind.
  Advance(59999);
  EXPECT_EQ(ticks, 59);
  Advance(1);
  EXPECT_EQ(ticks, 60);
}

TEST_F(TimerTest, SettingModeRestartsTheCountdownFromNow) {
  auto* w = TimerWindow::Show();
  int fired = 0;
  auto* t = w->AddTimer(
      "T", 100, [&] { ++fired; }, fw::Timer::Single);
  Advance(90);
  t->SetMode(fw::Timer::Single);  // restarts: due at 190 now
  // Passes the first due time, 100, and stops at 180, ten short of the new one.
  Advance(90);
  EXPECT_EQ(fired, 0);
  Advance(10);
  EXPECT_EQ(fired, 1);
  Advance(1000);
  EXPECT_EQ(fired, 1) << "a single-shot timer fires once";
  // The timer turns itself off after its single firing.
  EXPECT_EQ(t->Mode(), fw::Timer::Off);
}

TEST_F(TimerTest, PeriodChangedInsideTheActionAppliesFromTheNextFiring) {
  auto* w = TimerWindow::Show();
  std::vector<qint64> at;
  // Declared ahead of the call because the action refers to it; it is set before the clock first
  // moves.
  fw::Timer* t = nullptr;
  t = w->AddTimer(
      "T", 100,
      [&] {
        at.push_back(fw::testing::Now());
        // The firing at 200 sets the longer period, and the next countdown already uses it: 200 +
        // 300 = 500, then 800.
        if (at.size() == 2) t->SetPeriod(300);
      },
      fw::Timer::Multiple);
  Advance(1000);
  ASSERT_GE(at.size(), 4u);
  EXPECT_EQ(at[0], 100);
  EXPECT_EQ(at[1], 200);
  EXPECT_EQ(at[2], 500);
  EXPECT_EQ(at[3], 800);
}

TEST_F(TimerTest, TiesFireInArmingOrder) {
  auto* w = TimerWindow::Show();
  QStringList order;
  // Added first but armed second: without a mode a timer waits, so the order of the SetMode calls
  // decides, not that of creation.
  auto* b = w->AddTimer("B", 50, [&] { order << "B"; });
  auto* a = w->AddTimer("A", 50, [&] { order << "A"; });
  a->SetMode(fw::Timer::Single);
  b->SetMode(fw::Timer::Single);
  Advance(50);
  EXPECT_EQ(order, (QStringList{"A", "B"}));
}

TEST_F(TimerTest, TimersFireInTimeOrderWithinOneAdvance) {
  auto* w = TimerWindow::Show();
  QStringList order;
  w->AddTimer(
      "Slow", 300, [&] { order << "slow"; }, fw::Timer::Single);
  w->AddTimer(
      "Fast", 100, [&] { order << "fast"; }, fw::Timer::Multiple);
  // Fast fires at 100, 200 and 300, and its fourth firing at 400 lies beyond the advance.
  Advance(350);
  // At 300 both are due: the slow timer was armed before the fast one's third arming.
  EXPECT_EQ(order, (QStringList{"fast", "fast", "slow", "fast"}));
}

TEST_F(TimerTest, ClosingTheWindowStopsItsTimers) {
  auto* w = TimerWindow::Show();
  int fired = 0;
  w->AddTimer(
      "T", 100, [&] { ++fired; }, fw::Timer::Multiple);
  Advance(250);
  w->Close();
  Advance(1000);
  // The firings at 100 and 200 came before the close at 250; none follows.
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, HidingKeepsTimersRunning) {
  auto* w = TimerWindow::Show();
  int fired = 0;
  w->AddTimer(
      "T", 100, [&] { ++fired; }, fw::Timer::Multiple);
  // Unlike a close, hiding keeps the window as the current instance, and its timer fires at 100,
  // 200 and 300.
  w->Hide();
  Advance(300);
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(TimerWindow::Current(), w);
}
