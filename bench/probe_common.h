#pragma once
// Shared by the start-up probes: report at the first paint of a watched window, then quit.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

class FirstPaintProbe : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && !done_) {
      done_ = true;
      // Report after this paint has been handled.
      QMetaObject::invokeMethod(qApp, [] {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        std::printf("shown maxrss_kb=%ld cpu_us=%ld\n", ru.ru_maxrss,
                    ru.ru_utime.tv_sec * 1000000L + ru.ru_utime.tv_usec + ru.ru_stime.tv_sec * 1000000L + ru.ru_stime.tv_usec);
        std::fflush(stdout);
        // The probe ends here: what follows the first paint is not measured.
        std::_Exit(0);
      }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool done_ = false;
};
