// Starts the application object as a program does and prints the names of the process's
// threads, one per line: with no argument once its start-up workers are done, with "after"
// once the application object is gone again, with "names" while a pooled worker runs and the
// message bus was asked for, after the start-up measures' work before main (the bus address it
// leaves is printed first). Run by test_start_threads.
#include <QByteArray>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QThreadPool>

#include <cstdio>
#include <optional>

#include "framework/StartupMeasures.h"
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
  if (argc > 1 && QByteArray(argv[1]) == "names") {
    fw::measures::BeforeMain();
    std::printf("bus address: %s\n", qgetenv("DBUS_SESSION_BUS_ADDRESS").constData());
    std::optional<fw::Application> app(std::in_place, argc, argv);
    QSemaphore running, hold;
    QThreadPool::globalInstance()->start([&] {
      running.release();
      hold.acquire();
    });
    running.acquire();
    // Only where there is an address: without one the bus library would try to start a bus.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) QDBusConnection::sessionBus();
    printThreads();
    hold.release();
    return 0;
  }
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
