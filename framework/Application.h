#pragma once
// The application object, menu bars and quitting.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QMenuBar;
class QWidget;

namespace fw {

// A menu bar as a program declares it; every window shows it above its content.
struct MenuItemDef {
  QString name;
  QString caption;   // "&" marks the mnemonic; "-" is a separator
  QString shortcut;  // as the platform writes it: "Ctrl+Q"
  enum Kind { Normal, Quit, Undo, Cut, Copy, Paste, Clear, SelectAll, Separator } kind = Normal;
  std::function<void()> action;  // for Normal items
};
struct MenuDef {
  QString name;
  QString caption;
  std::vector<MenuItemDef> items;
};
struct MenuBarDef {
  QString name;
  std::vector<MenuDef> menus;
};

// A program's application: it makes Qt's application object (one per process, which it owns and
// outlives) before anything of a window is made.
class Application {
 public:
  // Makes Qt's application object, sets up fonts and the key-state filter, and warms the fonts
  // and the SQL driver in the background. The arguments are Qt's (a display's options); the
  // programs' folder is the folder of the running executable (fw::Files::ProgramsFolder).
  Application(int& argc, char** argv);
  ~Application();
  int Run();

  static void SetMenuBar(const MenuBarDef& bar);
  // Builds the menu bar widget for a window.
  static QMenuBar* BuildMenuBar(QWidget* parent);

  // The framework's quit: ends the event loop (through the installed quit back-end).
  static void Quit();
  static bool QuitRequested();
  // Whether Quit was asked; a host that keeps running after a quit may clear it.
  static bool& QuitRequestedFlag();
  // Handler run when the application quits (the application object's close event).
  static std::function<void()>& OnClose();

  // Installs what every process needs (fonts, key state); tests call it too.
  static void InstallCommon();

  // Runs `work` on a thread of its own that the program does not wait for at its end: a
  // program that ends while the work still runs (a post waiting out an unreachable server's
  // time-out) ends at once, the work with it. Work that must change nothing once its window
  // has gone checks for that itself before it changes anything.
  static void RunUnwaited(std::function<void()> work);
  // Whether such work is still running.
  static bool UnwaitedRunning();

  // Whether the program shows its windows on an X display (not headless, as in tests).
  static bool OnXDisplay();

 private:
  std::unique_ptr<QApplication> qt_;
};

}  // namespace fw
