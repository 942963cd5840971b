// Letterfen: the alphabet program for young children.
#include "alphabet/Alpha.h"
#include "alphabet/StartWindow.h"
#include "common/MenuBars.h"
#include "framework/fw.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  // The print menu bar of the spelling programs; its week items do nothing here.
  fw::Application::SetMenuBar(MenuBarPrint());
  alpha::RegisterLessons();
  StartWindow::Show();
  return app.Run();
}
