// Timers on the real clock (Qt's own timers), which the programs run on. Short, with
// generous bounds: these check what fires and in which order, not how fast.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "tests/support/SuiteTest.h"

namespace {
class ClockWindow : public fw::WindowOf<ClockWindow> {
 public:
  ClockWindow() : WindowOf(fw::WindowDesign{"Clock", 200, 100}) {}
};

class RealClockTest : public SuiteTest {
 protected:
  void SetUp() override {
    SuiteTest::SetUp();
    fw::testing::UseVirtualClock(false);
    clock_.start();
  }
  // Runs the event loop until done() or the bound passes.
  template <class Done>
  void RunUntil(Done done, int boundMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < boundMs) {
      QEventLoop loop;
      QTimer::singleShot(5, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
  void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
  }
  qint64 Ms() const { return clock_.elapsed(); }
  QElapsedTimer clock_;
};
}  // namespace

TEST_F(RealClockTest, APeriodChangedInsideTheActionAppliesFromTheNextFiring) {
  auto* w = ClockWindow::Show();
  std::vector<qint64> at;
  fw::Timer* t = nullptr;
  t = w->AddTimer("Grow", 20, [&] {
    at.push_back(Ms());
    if (at.size() == 2) t->SetPeriod(150);
    if (at.size() == 4) t->SetMode(fw::Timer::Off);
  }, fw::Timer::Multiple);
  RunUntil([&] { return at.size() >= 4; });
  ASSERT_EQ(at.size(), 4u);
  EXPECT_GE(at[2] - at[1], 140) << "the new period after the change";
  EXPECT_GE(at[3] - at[2], 140);
  EXPECT_LT(at[1] - at[0], at[2] - at[1]) << "the old period before it";
  EXPECT_EQ(t->Mode(), fw::Timer::Off);
}

TEST_F(RealClockTest, ASingleTimerFiresOnceAndAStopInsideTheActionHolds) {
  auto* w = ClockWindow::Show();
  int single = 0, stopped = 0;
  qint64 singleAt = -1;
  auto* s = w->AddTimer("Once", 30, [&] { ++single; singleAt = Ms(); }, fw::Timer::Single);
  fw::Timer* m = nullptr;
  m = w->AddTimer("Twice", 10, [&] {
    if (++stopped == 2) m->SetMode(fw::Timer::Off);
  }, fw::Timer::Multiple);
  RunUntil([&] { return single == 1 && stopped == 2; });
  RunFor(200);
  EXPECT_EQ(single, 1);
  EXPECT_GE(singleAt, 25) << "not before its period";
  EXPECT_EQ(s->Mode(), fw::Timer::Off);
  EXPECT_EQ(stopped, 2) << "stopped inside its own action, it fires no more";
  EXPECT_EQ(m->Mode(), fw::Timer::Off);
}

TEST_F(RealClockTest, ClosingTheWindowStopsItsTimers) {
  auto* w = ClockWindow::Show();
  int ticks = 0;
  w->AddTimer("T", 10, [&] { ++ticks; }, fw::Timer::Multiple);
  RunUntil([&] { return ticks >= 2; });
  w->Close();
  const int atClose = ticks;
  RunFor(150);
  EXPECT_EQ(ticks, atClose);
}
