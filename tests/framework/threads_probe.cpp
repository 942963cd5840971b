// Starts the application object as a program does and prints the names of the process's
// threads, one per line: with no argument once its start-up workers are done, with "after"
// once the application object is gone again. Run by test_start_threads.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThreadPool>

#include <cstdio>
#include <optional>

#include "framework/fw.h"

namespace {

void printThreads() {
  const QDir tasks("/proc/self/task");
  for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks.filePath(id + "/comm"));
    if (comm.open(QIODevice::ReadOnly)) std::printf("%s", comm.readAll().constData());
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const bool after = argc > 1 && QByteArray(argv[1]) == "after";
  std::optional<fw::Application> app(std::in_place, argc, argv);
  QThreadPool::globalInstance()->waitForDone();
  if (!after) {
    printThreads();
    return 0;
  }
  app.reset();
  printThreads();
  return 0;
}
