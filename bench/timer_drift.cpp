// Drift of a repeating framework timer in a real run: 60 ticks at the given period
// (1000 ms by default) should last 60 periods; the goal is under 1 % drift.
//
//   bench_timer_drift [period-ms] [ticks]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "framework/Clock.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int period = argc > 1 ? atoi(argv[1]) : 1000;
  const int ticks = argc > 2 ? atoi(argv[2]) : 60;
  int n = 0;
  QElapsedTimer t;
  fw::Timer timer(nullptr, "Race", period, [&] {
    if (++n == ticks) QApplication::exit(0);
  });
  t.start();
  timer.SetMode(fw::Timer::Multiple);
  app.exec();
  const double elapsed = t.nsecsElapsed() / 1e6;
  const double expected = double(period) * ticks;
  const double drift = (elapsed - expected) / expected * 100.0;
  std::printf("%d ticks of %d ms: %.1f ms (expected %.0f ms), drift %.3f %% (goal < 1 %%)\n", ticks, period,
              elapsed, expected, drift);
  std::printf("%s\n", std::abs(drift) < 1.0 ? "GOAL MET" : "GOAL MISSED");
  return std::abs(drift) < 1.0 ? 0 : 1;
}
