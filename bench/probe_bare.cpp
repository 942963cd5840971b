// The reference: an empty 800x600 Qt window. It reports its first paint as the programs do
// under FW_REPORT_FIRST_PAINT=1, at the same moment (the first paint event reaching the window,
// before anything is drawn) and from the same start (the process's static set-up), and quits
// after it only under FW_QUIT_AFTER_FIRST_PAINT=1.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>

namespace {
QElapsedTimer& sinceStart() {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}
const bool startTimed = (sinceStart(), true);

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && !done_) {
      done_ = true;
      if (qEnvironmentVariableIntValue("FW_REPORT_FIRST_PAINT") == 1) {
        std::fprintf(stderr, "first-paint %.1f bare\n", sinceStart().nsecsElapsed() / 1e6);
        std::fflush(stderr);
        QMetaObject::invokeMethod(
            qApp,
            [] {
              std::fprintf(stderr, "ready %.1f\n", sinceStart().nsecsElapsed() / 1e6);
              std::fflush(stderr);
            },
            Qt::QueuedConnection);
      }
      if (qEnvironmentVariableIntValue("FW_QUIT_AFTER_FIRST_PAINT") == 1)
        QMetaObject::invokeMethod(
            qApp, [] { QApplication::quit(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  bool done_ = false;
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint probe;
  app.installEventFilter(&probe);
  QWidget w;
  w.setWindowTitle("bare");
  w.resize(800, 600);
  w.show();
  return app.exec();
}
