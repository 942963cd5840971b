#pragma once
// Shared by the score list benchmarks: each window is opened to its filled list with 100 and
// with 100,000 stored scores, and the table shows the medians and their ratio (goal: the
// larger at most 3 times the smaller, the lists reading only the rows they show).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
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

// Lets an opened window run `ms` of its timers and paint its list, then closes it; returns
// the list's row count (-1: no window).
template <class W>
int SettleAndClose(W* w, qint64 ms) {
  if (ms > 0) fw::testing::Advance(ms);
  fw::testing::ProcessEvents();
  const int listed = w ? w->ListBoxScores->ListCount() : -1;
  if (w) w->Close();
  fw::testing::ProcessEvents();
  return listed;
}

// A stored score's date, any day from 2014 to 2026.
inline QString RandomDate(std::mt19937& rng) {
  return QString("%1-%2-%3 10:00:00")
      .arg(2014 + rng() % 13)
      .arg(1 + rng() % 12, 2, 10, QChar('0'))
      .arg(1 + rng() % 28, 2, 10, QChar('0'));
}

// Test mode on the virtual clock; returns the runs asked for (default 15).
inline int Start(int argc, char** argv) {
  fw::testing::Enable();
  return argc > 1 ? std::max(1, atoi(argv[1])) : 15;
}

constexpr int kSizes[2] = {kSmall, kLarge};

// Runs `step` for each size (0: 100 rows, 1: 100,000) in a fresh programs' folder holding
// `files`; false as soon as a step fails. Messages the windows showed are printed.
inline bool EachSize(const QStringList& files,
                     const std::function<bool(int, const fw::testing::ProgramsFolder&)>& step) {
  for (int k = 0; k < 2; ++k) {
    fw::testing::ProgramsFolder folder(files);
    if (!step(k, folder)) return false;
    if (!fw::testing::MessageLog().isEmpty()) {
      std::printf("messages: %s\n", qPrintable(fw::testing::MessageLog().join(" | ")));
      fw::testing::MessageLog().clear();
    }
  }
  return true;
}

inline void PrintHeader() {
  std::printf("%-34s %12s %14s %7s\n", "window opened to its filled list", "100 rows ms", "100,000 rows ms",
              "ratio");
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
