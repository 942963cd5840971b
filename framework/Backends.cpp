#include "Backends.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>

#include "System.h"
#include "Window.h"

namespace fw {
namespace {

QRandomGenerator& rng() {
  static QRandomGenerator g(QRandomGenerator::securelySeeded());
  return g;
}

Backends& current() {
  static Backends b = RealBackends();
  return b;
}

}  // namespace

Backends RealBackends() {
  Backends b;
  b.sound = DeviceSoundSink();
  b.messageBox = [](const QString& text) {
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
    Window::NoteMessageBoxClosed();
  };
  b.notice = [](const QString& text) -> std::function<void()> {
    auto* box = new QMessageBox;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(QMessageBox::NoButton);
    // The program's windows take no input meanwhile: it is on its way out.
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    QPointer<QMessageBox> shown(box);
    return [shown] { delete shown.data(); };
  };
  b.launch = [](const QString& path) {
    if (!QFileInfo(path).isExecutable()) return;
    QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
  };
  // Ends the event loop at once: quitting does not ask the windows, which may be in the middle
  // of handing over to one another.
  b.quit = [] { QCoreApplication::exit(0); };
  b.screenSize = [] {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
  };
  b.random = [](int lo, int hi) {
    return static_cast<int>(rng().bounded(static_cast<qint64>(lo), static_cast<qint64>(hi) + 1));
  };
  b.now = [] { return QDateTime::currentDateTime(); };
  b.missingResource = [](const QString& what) { qWarning("not embedded: %s", qPrintable(what)); };
  return b;
}

const Backends& Installed() { return current(); }

void Install(Backends b) { current() = std::move(b); }

void Random::Seed(quint32 seed) { rng().seed(seed); }

}  // namespace fw
