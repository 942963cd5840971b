#include "StartupReport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace fw::startup {
namespace {

QElapsedTimer& sinceStart() {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}
// Started as the program's libraries are set up, before main.
const bool kStartTimed = (sinceStart(), true);

bool reportFirstPaint() {
  static const bool on = qEnvironmentVariableIntValue("FW_REPORT_FIRST_PAINT") == 1;
  return on;
}
bool quitAfterFirstPaint() {
  static const bool on = qEnvironmentVariableIntValue("FW_QUIT_AFTER_FIRST_PAINT") == 1;
  return on;
}

void quitLikeCtrlQ(QPointer<QWidget> window) {
  // A person answers an open message box before pressing Ctrl+Q in the window.
  if (QApplication::activeModalWidget()) {
    QTimer::singleShot(50, qApp, [window] { quitLikeCtrlQ(window); });
    return;
  }
  if (window) {
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    for (QAction* a : window->findChildren<QAction*>()) {
      if (a->shortcut() == ctrlQ && a->isEnabled()) {
        a->trigger();
        return;
      }
    }
  }
  std::fprintf(stderr, "first-paint: the first window has no Ctrl+Q item\n");
  QCoreApplication::exit(3);
}

// A message box drawn: printed, and answered in an unattended run. False for other windows.
bool answerMessageBox(QWidget* window) {
  auto* box = qobject_cast<QMessageBox*>(window);
  if (!box) return false;
  if (!box->property("fw-answered").toBool()) {
    box->setProperty("fw-answered", true);
    if (reportFirstPaint()) {
      std::fprintf(stderr, "message %s\n", qPrintable(box->text()));
      std::fflush(stderr);
    }
    if (quitAfterFirstPaint()) {
      QPointer<QMessageBox> b(box);
      QMetaObject::invokeMethod(
          qApp,
          [b] {
            if (b) b->done(QMessageBox::Ok);
          },
          Qt::QueuedConnection);
    }
  }
  return true;
}

void firstPaint(QWidget* window) {
  if (reportFirstPaint()) {
    std::fprintf(stderr, "first-paint %.1f %s\n", sinceStart().nsecsElapsed() / 1e6,
                 qPrintable(window->windowTitle()));
    std::fflush(stderr);
    // Queued behind the held-back sounds that the first paint releases: from here on the
    // first key a child presses is handled.
    QMetaObject::invokeMethod(
        qApp,
        [] {
          std::fprintf(stderr, "ready %.1f\n", sinceStart().nsecsElapsed() / 1e6);
          std::fflush(stderr);
        },
        Qt::QueuedConnection);
  }
  if (quitAfterFirstPaint()) {
    QPointer<QWidget> w(window);
    QMetaObject::invokeMethod(
        qApp, [w] { quitLikeCtrlQ(w); }, Qt::QueuedConnection);
  }
}

}  // namespace

bool Reporting() { return reportFirstPaint() || quitAfterFirstPaint(); }

void WindowPainted(QWidget* window) {
  static bool firstWindowDrawn = false;
  if (!Reporting() || answerMessageBox(window) || firstWindowDrawn) return;
  firstWindowDrawn = true;
  firstPaint(window);
}

}  // namespace fw::startup
