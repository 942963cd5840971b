#pragma once
// Shared by the score list benchmarks: each window is opened to its filled list with 100 and
// with 100,000 stored scores, and the table shows the medians and their ratio (goal: the
// larger at most 3 times the smaller, the lists reading only the rows they show).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "framework/fw.h"
#include "framework/testing/Testing.h"

namespace listbench {

constexpr int kSmall = 100;
constexpr int kLarge = 100000;
constexpr double kGoalRatio = 3.0;

// The offscreen platform's notes (it cannot raise windows) are not the benchmark's output.
inline void QuietOffscreen() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (type != QtDebugMsg && type != QtWarningMsg) std::fprintf(stderr, "%s\n", qPrintable(msg));
  });
}

// Median milliseconds of `runs` calls of `open`, which opens a window to its filled and painted
// list and closes it; one call first warms fonts, styles and the engine's caches.
inline double MedianMs(int runs, const std::function<void()>& open) {
  open();
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    open();
    ms.push_back(t.nsecsElapsed() / 1e6);
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

inline void PrintHeader() {
  std::printf("%-34s %12s %14s %7s\n", "window opened to its filled list", "100 rows ms",
              "100,000 rows ms", "ratio");
}

// One row of the table; true when the ratio meets the goal.
inline bool PrintRow(const char* window, double small, double large) {
  const double ratio = small > 0 ? large / small : 0;
  std::printf("%-34s %12.1f %14.1f %7.2f%s\n", window, small, large, ratio,
              ratio <= kGoalRatio ? "" : "  (goal <= 3)");
  std::fflush(stdout);
  return ratio <= kGoalRatio;
}

}  // namespace listbench
