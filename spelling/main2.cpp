// 2Quill: the second-grade spelling program.
#include "framework/fw.h"
#include "spelling/QuillProgram.h"
#include "spelling/StartWindow.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  // The second grade's edition is handed over before the first window is shown.
  QuillProgramStart(Editions::Second());
  StartWindow::Show();
  return app.Run();
}
