#include "Application.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFont>
#include <QFontDatabase>
#include <QSqlDatabase>
#include <QSqlQuery>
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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <thread>
#include <fontconfig/fontconfig.h>
#include <future>

#include "Keyboard.h"
#include "Picture.h"
#include "Sound.h"
#include "Backends.h"
#include "PendingWrites.h"
#include "ProgramIdentity.h"
#include "StartupReport.h"

namespace fw {
namespace {

MenuBarDef& currentBar() {
  static MenuBarDef bar;
  return bar;
}

// Reading the font configuration (dozens of XML files) is the largest single cost of showing
// the first window, and needs nothing of Qt. The reading also names the installed family that
// stands in for the generic sans-serif family, which is what Qt's own themes ask for by default.
std::future<QString>& fontConfigurationRead() {
  static std::future<QString> read;
  return read;
}

// The installed family fontconfig gives for `family`; empty when it gives none.
QString InstalledFamilyFor(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return {};
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  QString found;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    found = QString::fromUtf8(reinterpret_cast<const char*>(name));
  if (match) FcPatternDestroy(match);
  return found;
}

// Qt's generic theme names this family for every control without a font of its own (menus).
const char* const kGenericSans = "Sans Serif";

bool& quitFlag() {
  static bool f = false;
  return f;
}

// The address that makes the bus library answer "no bus" at once, without starting one.
const char* const kNoBusAddress = "disabled:";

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
    if (Keyboard::Filter(o, e)) return true;
    switch (e->type()) {
      case QEvent::Paint:
        if (!painted_ && o->isWidgetType()) {
          painted_ = true;
          QMetaObject::invokeMethod(qApp, [] { Sound::FirstWindowPainted(); }, Qt::QueuedConnection);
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
    case MenuItemDef::Undo: field->undo(); break;
    case MenuItemDef::Cut: field->cut(); break;
    case MenuItemDef::Copy: field->copy(); break;
    case MenuItemDef::Paste: field->paste(); break;
    case MenuItemDef::Clear: field->del(); break;
    case MenuItemDef::SelectAll: field->selectAll(); break;
    default: break;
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
  QPixmap pixmap(const QSize& size, QIcon::Mode m, QIcon::State s) override { return icon().pixmap(size, m, s); }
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
  static QString sans;
  if (fontConfigurationRead().valid()) sans = fontConfigurationRead().get();
  else if (sans.isEmpty()) sans = InstalledFamilyFor(kGenericSans);
  if (!sans.isEmpty() && QApplication::font().family() == kGenericSans) {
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

namespace {

// A thread that Qt has joined still runs its own exit afterwards, and Qt's data for that thread
// is released there. Were the process to end in the meantime, Qt's own teardown at exit would
// stop that release (the thread's data then stays allocated, which the sanitizer build reports
// as a leak). Such threads are gone within a few milliseconds; the waits are bounded all the
// same. Plain system calls: the wait at exit runs while Qt's libraries are being torn down.
bool anyThreadNamed(const char* prefix) {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return false;
  bool found = false;
  while (const dirent* e = readdir(tasks)) {
    if (e->d_name[0] == '.') continue;
    char path[320];
    std::snprintf(path, sizeof path, "/proc/self/task/%s/comm", e->d_name);
    char name[32] = {};
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;  // ended while listed
    const ssize_t n = read(fd, name, sizeof name - 1);
    close(fd);
    if (n > 0 && std::strncmp(name, prefix, std::strlen(prefix)) == 0) {
      found = true;
      break;
    }
  }
  closedir(tasks);
  return found;
}

void waitForThreadsNamedToEnd(const char* prefix) {
  for (int i = 0; i < 200 && anyThreadNamed(prefix); ++i) std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void waitForJoinedWorkersToEnd() { waitForThreadsNamedToEnd("Thread (pooled)"); }

// The message bus library's thread is stopped by its own teardown at exit, just before Qt's.
// Registered before that thread can exist, this runs after the library's teardown and before
// Qt's, and lets the thread finish its exit first.
void waitForBusThreadToEnd() { waitForThreadsNamedToEnd("QDBusConnection"); }

}  // namespace

bool Application::OnXDisplay() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void Application::StartNoSessionBus() {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
    qputenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress);
}

void Application::StartReadingFontConfiguration() {
  auto& read = fontConfigurationRead();
  if (!read.valid())
    read = std::async(std::launch::async, [] {
      FcInit();
      // Qt lists every installed font as the first window asks for its first font, while the
      // window waits; listing them once here first brings the font caches into memory, which
      // makes Qt's listing about a third shorter.
      {
        FcPattern* all = FcPatternCreate();
        FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX,
                                           FC_LANG, FC_CHARSET, FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE,
                                           FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, nullptr);
        FcFontSet* set = FcFontList(nullptr, all, os);
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(os);
        FcPatternDestroy(all);
      }
      return InstalledFamilyFor(kGenericSans);
    });
}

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
    QPixmap picture;
    if (picture.loadFromData(id.icons[i].png, uint(id.icons[i].size), "PNG")) icon.addPixmap(picture);
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}
}  // namespace

bool RegisterProgramIdentity(const ProgramIdentity& id) {
  identity() = id;
  return true;
}

const ProgramIdentity& RegisteredProgramIdentity() { return identity(); }

Application::Application(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)) {
  applyIdentity();
  // Qt reads the font configuration itself at its first font unless it has been read: two
  // readings at once would both be paid. InstallCommon waits for the reading begun at start.
  InstallCommon();
  // Listing the installed fonts and loading the SQL driver are a large part of showing the
  // first window; workers do them while the first window is being built. So is connecting to
  // the session's message bus, which Qt's accessibility support does at the first control made
  // on an X display. Elsewhere (headless) nothing asks for the bus, and its thread would only be
  // started for nothing and left to end at exit, racing the process's own teardown.
  const bool busAsked = OnXDisplay();
  static const bool busWaitRegistered = std::atexit(waitForBusThreadToEnd) == 0;
  (void)busWaitRegistered;
  QThreadPool::globalInstance()->start([busAsked] {
    {
      QSqlDatabase warm = QSqlDatabase::addDatabase("QSQLITE", "fw-warmup");
      // SQLite sets itself up at the first connection of the process, which was the first
      // window's settings read; a connection to a database in memory does it here.
      warm.setDatabaseName(":memory:");
      if (warm.open()) {
        QSqlQuery q(warm);
        q.exec("CREATE TABLE t(a INTEGER, b TEXT)");
        q.exec("SELECT a, b FROM t WHERE a = 1");
        q.finish();
        warm.close();
      }
    }
    QSqlDatabase::removeDatabase("fw-warmup");
    // Connected here, after the work above, the bus is ready by the first control made without
    // competing with the menu bar being built (started on a worker of its own at once, it
    // slowed the menu bar by more than it saved). Without a bus, Qt's accessibility support
    // still starts the bus library's thread there, and the window waited for it.
    if (busAsked) QDBusConnection::sessionBus();
  });
  // Only the list of fonts is shared between threads: Qt keeps loaded font faces and their
  // glyphs per thread, so faces loaded on a worker were loaded again by the window (and held
  // twice in memory).
  QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
  QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() {
  // The warm-up work above uses fonts and the SQL driver, which must not outlive the
  // application object: a program quit before it is done waits for it.
  QThreadPool::globalInstance()->waitForDone();
  Picture::Decoders().waitForDone();
  waitForJoinedWorkersToEnd();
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
