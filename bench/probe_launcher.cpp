// Numbrook's start-up up to the launcher's first paint, with the program's own start code.
#include "arithmetic/MathModule.h"
#include "common/MenuBars.h"
#include "framework/fw.h"
#include "launcher/ShellWindow.h"
#include "probe_common.h"

#include <QDir>

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  FirstPaintProbe probe;
  qapp.installEventFilter(&probe);
  fw::Application app(argc, argv);
  // The probe lives beside the build, not in the programs' folder it is started in.
  fw::Files::SetProgramsFolder(QDir::currentPath());
  MathModuleInit();
  fw::Application::SetMenuBar(MenuBarNB());
  ShellWindow::Show();
  return app.Run();
}
