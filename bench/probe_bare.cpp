// The reference: an empty 800x600 window that reports its first paint the way the programs do
// under FW_REPORT_FIRST_PAINT, then quits.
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
      QMetaObject::invokeMethod(qApp, [] {
        std::fprintf(stderr, "first-paint %.1f bare\nready %.1f\n", sinceStart().nsecsElapsed() / 1e6,
                     sinceStart().nsecsElapsed() / 1e6);
        std::fflush(stderr);
        QApplication::quit();
      }, Qt::QueuedConnection);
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
