#include "Application.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QThreadPool>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <atomic>
#include <cstdio>
#include <thread>
#include <cstdlib>

#include "Keyboard.h"
#include "Window.h"
#include "Picture.h"
#include "Sound.h"
#include "Backends.h"
#include "PendingWrites.h"
#include "StartupMeasures.h"
#include "ProgramIdentity.h"
#include "StartupReport.h"

namespace fw {
namespace {

MenuBarDef& currentBar() {
  static MenuBarDef bar;
  return bar;
}

bool& quitFlag() {
  static bool f = false;
  return f;
}

int& exitCode() {
  static int rc = 0;
  return rc;
}

std::atomic<int>& unwaitedRunning() {
  static std::atomic<int> n{0};
  return n;
}

// Keeps the table of keys that are down, fed by every key event of the application.
class KeyStateFilter : public QObject {
 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A key press that must not act is not down for the key-state table either.
    if (Window::InputBlocked(o, e)) return true;
    if (Keyboard::Filter(o, e)) return true;
    switch (e->type()) {
      case QEvent::Paint:
        if (!painted_ && o->isWidgetType()) {
          painted_ = true;
          QMetaObject::invokeMethod(
              qApp, [] { Sound::FirstWindowPainted(); }, Qt::QueuedConnection);
        }
        if (o->isWidgetType() && startup::Reporting())
          startup::WindowPainted(static_cast<QWidget*>(o)->window());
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
  return QKeySequence(s, QKeySequence::PortableText);
}

void editAction(MenuItemDef::Kind kind) {
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!field) return;
  switch (kind) {
    case MenuItemDef::Undo:
      field->undo();
      break;
    case MenuItemDef::Cut:
      field->cut();
      break;
    case MenuItemDef::Copy:
      field->copy();
      break;
    case MenuItemDef::Paste:
      field->paste();
      break;
    case MenuItemDef::Clear:
      field->del();
      break;
    case MenuItemDef::SelectAll:
      field->selectAll();
      break;
    default:
      break;
  }
}

// The icon of a menu bar's overflow button, which shows only when the menus do not fit across
// the window (never, in the suite's windows). Reading it as each menu bar was built made Qt load
// its image plug-ins before the first window could be drawn; it is read when first drawn.
class DeferredIcon : public QIconEngine {
 public:
  explicit DeferredIcon(std::function<QIcon()> load) : load_(std::move(load)) {}
  QIconEngine* clone() const override { return new DeferredIcon(*this); }
  QString key() const override { return QStringLiteral("fw-deferred"); }
  bool isNull() override { return icon().isNull(); }
  void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
    icon().paint(p, r, Qt::AlignCenter, m, s);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode m, QIcon::State s) override {
    return icon().pixmap(size, m, s);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode m, QIcon::State s, qreal scale) override {
    return icon().pixmap(size, scale, m, s);
  }
  QSize actualSize(const QSize& size, QIcon::Mode m, QIcon::State s) override {
    return icon().actualSize(size, m, s);
  }
  QList<QSize> availableSizes(QIcon::Mode m, QIcon::State s) override { return icon().availableSizes(m, s); }

 private:
  const QIcon& icon() {
    if (load_) {
      icon_ = load_();
      load_ = nullptr;
    }
    return icon_;
  }
  std::function<QIcon()> load_;
  QIcon icon_;
};

// The platform's own style, but for that one icon.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* w) const override {
    if (sp != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(sp, option, w);
    QPointer<QStyle> base(baseStyle());
    return QIcon(new DeferredIcon([base, sp] { return base ? base->standardIcon(sp) : QIcon(); }));
  }
};

}  // namespace

void Application::InstallCommon() {
  // Menu bars are drawn in their window (BuildMenuBar). Said before the first one is made, this
  // also spares building one asking the session's message bus for a global menu, which took
  // longer than building the rest of the first window.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The designs name "Times New Roman"; Liberation Serif has the same metrics.
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Times", "Liberation Serif");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Helvetica", "Liberation Sans");
  QFont::insertSubstitution("Courier", "Liberation Mono");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  // A family that is not installed is looked for among all installed fonts (its stand-ins
  // sorted by likeness) before its substitutes are tried, which costs more than the rest of
  // the first window's text. The default font names the installed family at once; the
  // controls show the same face.
  const QString sans = measures::SansFamily();
  if (!sans.isEmpty() && QApplication::font().family() == measures::kGenericSansFamily) {
    QFont font = QApplication::font();
    font.setFamily(sans);
    QApplication::setFont(font);
  }
  static KeyStateFilter* filter = nullptr;
  if (!filter) {
    filter = new KeyStateFilter;
    qApp->installEventFilter(filter);
    QApplication::setStyle(new Style);
  }
}

bool Application::OnXDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

namespace {
ProgramIdentity& identity() {
  static ProgramIdentity i;
  return i;
}

// The program's identity, set before its first window: the name gives the class of its windows
// on X (WM_CLASS), whatever name the command that started it has (Qt takes it from that name
// otherwise: a link named in lower case would give another class), and the desktop file name and the icon let
// a task bar or dock put each window with its menu entry and show its picture.
void applyIdentity() {
  const ProgramIdentity& id = identity();
  if (!id.name) return;
  QCoreApplication::setApplicationName(QString::fromUtf8(id.name));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(id.desktopId));
  QIcon icon;
  for (int i = 0; i < id.iconCount; ++i) {
    // Told only the format, the reader would load every image plug-in to ask about it before
    // it takes its own PNG decoder; without looking about it takes that decoder at once.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(id.icons[i].png), qsizetype(id.icons[i].size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}
}  // namespace

bool RegisterProgramIdentity(const ProgramIdentity& id) {
  identity() = id;
  return true;
}

const ProgramIdentity& RegisteredProgramIdentity() { return identity(); }

Application::Application(int& argc, char** argv) : qt_(std::make_unique<QApplication>(argc, argv)) {
  applyIdentity();
  // InstallCommon waits for the font configuration's reading begun at start (StartupMeasures).
  InstallCommon();
  measures::WithApplication(OnXDisplay());
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  // Work on the pools (the start's warm-up uses fonts and the SQL driver) must not outlive the
  // application object: a program quit before it is done waits for it.
  QThreadPool::globalInstance()->waitForDone();
  Picture::Decoders().waitForDone();
  measures::WhenApplicationEnds();
  PendingWrites::Clear();
  Sound::ReleaseAll();
  // Work the program does not wait for (a post still connecting) would wake in the middle of
  // the teardown below, or keep the process alive until it gave up: the program ends here,
  // with what it has written flushed. Nothing of the work has been committed.
  if (UnwaitedRunning()) {
    std::fflush(nullptr);
    std::_Exit(exitCode());
  }
}

int Application::Run() {
  const int rc = QApplication::exec();
  exitCode() = rc;
  if (OnClose()) OnClose()();
  return rc;
}

void Application::RunUnwaited(std::function<void()> work) {
  unwaitedRunning().fetch_add(1);
  std::thread([work = std::move(work)] {
    work();
    unwaitedRunning().fetch_sub(1);
  }).detach();
}

bool Application::UnwaitedRunning() { return unwaitedRunning().load() > 0; }

void Application::SetMenuBar(const MenuBarDef& bar) { currentBar() = bar; }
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
  // A score still waiting for another program's lock is waited for (a bounded time) first.
  if (PendingWrites::DelayQuit([] { Installed().quit(); })) return;
  Installed().quit();
}

bool& Application::QuitRequestedFlag() { return quitFlag(); }
bool Application::QuitRequested() { return quitFlag(); }

std::function<void()>& Application::OnClose() {
  static std::function<void()> f;
  return f;
}

}  // namespace fw
