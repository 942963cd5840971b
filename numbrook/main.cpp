// Numbrook: the arithmetic program, which also carries the suite launcher.
#include "framework/fw.h"
#include "numbrook/NumbrookProgram.h"
#include "numbrook/launcher/ShellWindow.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  NumbrookProgramStart();
  ShellWindow::Show();
  return app.Run();
}
