#include "Application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSqlDatabase>
#include <QFontMetrics>
#include <QThreadPool>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QElapsedTimer>
#include <cstdio>

#include "Keyboard.h"
#include "Sound.h"
#include "testing/Testing.h"

namespace fw {
namespace {

MenuBarDef& currentBar() {
  static MenuBarDef bar;
  return bar;
}

bool& quitFlag() { return testing::QuitRequestedFlag(); }

// Started while the program's static objects are built, before main(): the reference of the
// start-up figures below.
QElapsedTimer& sinceStart() {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}
const bool startTimed = (sinceStart(), true);

// Start-up measurement, for benchmarks and for starting a program from a script: with
// FW_REPORT_FIRST_PAINT=1 the program writes "first-paint <ms> <title>" to stderr once its first
// window has been painted, and "ready <ms>" once the work queued behind that paint (held-back
// sounds) is done and the first key would be handled; with FW_QUIT_AFTER_FIRST_PAINT=1 it then
// quits as Quit in the menu does.
void reportFirstPaint(QWidget* w) {
  static const bool report = qEnvironmentVariableIntValue("FW_REPORT_FIRST_PAINT") == 1;
  static const bool quit = qEnvironmentVariableIntValue("FW_QUIT_AFTER_FIRST_PAINT") == 1;
  if (!report && !quit) return;
  const QString title = w->window()->windowTitle();
  QMetaObject::invokeMethod(qApp, [title] {
    if (report) {
      std::fprintf(stderr, "first-paint %.1f %s\n", sinceStart().nsecsElapsed() / 1e6,
                   qPrintable(title));
      std::fflush(stderr);
    }
    // Queued behind the held-back sounds that the first paint releases.
    QMetaObject::invokeMethod(qApp, [] {
      if (report) {
        std::fprintf(stderr, "ready %.1f\n", sinceStart().nsecsElapsed() / 1e6);
        std::fflush(stderr);
      }
      if (quit) Application::Quit();
    }, Qt::QueuedConnection);
  }, Qt::QueuedConnection);
}

// Keeps the table of keys that are down, fed by every key event of the application.
class KeyStateFilter : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (Keyboard::Filter(o, e)) return true;
    switch (e->type()) {
      case QEvent::Paint:
        if (!painted_ && o->isWidgetType()) {
          painted_ = true;
          QMetaObject::invokeMethod(qApp, [] { Sound::FirstWindowPainted(); }, Qt::QueuedConnection);
          reportFirstPaint(static_cast<QWidget*>(o));
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  bool painted_ = false;
};

QKeySequence shortcutOf(const QString& s) {
  if (s.isEmpty()) return {};
  QString q = s;
  q.replace("Cmd+", "Ctrl+");
  return QKeySequence(q);
}

void editAction(MenuItemDef::Kind kind) {
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!field) return;
  switch (kind) {
    case MenuItemDef::Undo: field->undo(); break;
    case MenuItemDef::Cut: field->cut(); break;
    case MenuItemDef::Copy: field->copy(); break;
    case MenuItemDef::Paste: field->paste(); break;
    case MenuItemDef::Clear: field->del(); break;
    case MenuItemDef::SelectAll: field->selectAll(); break;
    default: break;
  }
}

}  // namespace

void Application::InstallCommon() {
  // The designs name "Times New Roman"; Liberation Serif has the same metrics.
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Times", "Liberation Serif");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QFont::insertSubstitution("Courier", "Liberation Mono");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  static KeyStateFilter* filter = nullptr;
  if (!filter) {
    filter = new KeyStateFilter;
    qApp->installEventFilter(filter);
  }
}

Application::Application(int& argc, char** argv) {
  (void)argc;
  (void)argv;
  InstallCommon();
  // Loading the font faces the windows use and the SQL driver are a large part of showing the
  // first window; workers load them while the first window is being built.
  QThreadPool::globalInstance()->start([] {
    {
      QSqlDatabase warm = QSqlDatabase::addDatabase("QSQLITE", "fw-warmup");
      (void)warm;
    }
    QSqlDatabase::removeDatabase("fw-warmup");
  });
  QThreadPool::globalInstance()->start([] {
    for (const char* family : {"Liberation Serif", "DejaVu Sans"}) {
      QFont f(family);
      f.setPixelSize(17);
      f.setBold(true);
      QFontMetrics(f).horizontalAdvance("Orvanta");
      f.setBold(false);
      QFontMetrics(f).horizontalAdvance("Orvanta");
    }
  });
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() { Sound::ReleaseAll(); }

int Application::Run() {
  const int rc = QApplication::exec();
  if (OnClose()) OnClose()();
  return rc;
}

void Application::SetMenuBar(const MenuBarDef& bar) { currentBar() = bar; }
const MenuBarDef& Application::CurrentMenuBar() { return currentBar(); }

QMenuBar* Application::BuildMenuBar(QWidget* parent) {
  auto* mb = new QMenuBar(parent);
  mb->setNativeMenuBar(false);
  mb->setObjectName(currentBar().name.isEmpty() ? "MenuBar" : currentBar().name);
  for (const MenuDef& m : currentBar().menus) {
    QMenu* menu = mb->addMenu(m.caption);
    menu->setObjectName(m.name);
    for (const MenuItemDef& it : m.items) {
      if (it.kind == MenuItemDef::Separator || it.caption == "-") {
        QAction* sep = menu->addSeparator();
        sep->setObjectName(it.name);
        continue;
      }
      QAction* a = menu->addAction(it.caption);
      a->setObjectName(it.name);
      if (!it.shortcut.isEmpty()) {
        a->setShortcut(shortcutOf(it.shortcut));
        a->setShortcutContext(Qt::WindowShortcut);
      }
      const auto kind = it.kind;
      const auto fn = it.action;
      QObject::connect(a, &QAction::triggered, a, [kind, fn] {
        if (kind == MenuItemDef::Quit) Application::Quit();
        else if (kind == MenuItemDef::Normal) {
          if (fn) fn();
        } else editAction(kind);
      });
    }
  }
  return mb;
}

void Application::Quit() {
  quitFlag() = true;
  if (testing::Active()) return;
  QApplication::quit();
}

bool Application::QuitRequested() { return quitFlag(); }

std::function<void()>& Application::OnClose() {
  static std::function<void()> f;
  return f;
}

}  // namespace fw
