// A second program for the shared-file tests: a headless Numbrook that opens the race score
// window again and again, each opening counting one run in OVDB7.rsd the way the program
// does, while another process does the same on the same file.
//
//   suite_score_window_runs FOLDER RUNS [SCORE]
//
// FOLDER holds OVDB7.rsd. It prints "ready" once set up, then waits for a line on its
// standard input before each run and prints "counted <n>" after it, so that the test can
// start the runs of two of them at the same moment. Each run is a race of SCORE points (0 by
// default: nothing to store, only the run to count; more: a row to store as well): the window
// opens, its timers run on the virtual clock long enough for its store and any retry, and it
// closes. At the end it prints "message <text>" for each
// message box the window showed.
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "common/ScoreWindow.h"
#include "common/F7Module.h"
#include "framework/fw.h"
#include "numbrook/NumbrookProgram.h"
#include "framework/testing/Testing.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s FOLDER RUNS [SCORE]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  fw::testing::Enable();
  fw::testing::SetProgramsFolder(QString::fromLocal8Bit(argv[1]));
  fw::testing::SetScreenSize(1024, 768);
  NumbrookProgramStart();
  const int runs = std::atoi(argv[2]);
  const int score = argc > 3 ? std::atoi(argv[3]) : 0;

  std::puts("ready");
  std::fflush(stdout);
  std::string go;
  for (int i = 0; i < runs && std::getline(std::cin, go); ++i) {
    // Each run as a fresh start of the program would leave the modules.
    MathModule = MathModuleState{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    MathModule.StudentName = "Ada";
    MathModule.StudentScore = score;
    MathModule.CurrentModule = "Addition";
    const QPointer<scores::ScoreWindow> w = scores::ScoreWindow::Show();
    fw::testing::Advance(3000);
    // On the window's thread a try does not wait for the other process's lock: the tries again
    // of the virtual clock are paced in real time here, while the window is open, so the run
    // is over once it is counted and stored.
    for (int wait = 0; fw::PendingWrites::Any() && wait < 4000; ++wait) {
      QThread::msleep(3);
      fw::testing::Advance(1000);
    }
    if (w && !w->IsClosed()) w->Close();
    fw::testing::ProcessEvents();
    std::printf("counted %d\n", i + 1);
    std::fflush(stdout);
  }
  for (const QString& m : fw::testing::MessageLog()) std::printf("message %s\n", qPrintable(m));
  std::fflush(stdout);
  fw::testing::Reset();
  return 0;
}
