// Sumquest: the measurement and geometry quiz program.
#include "common/MenuBars.h"
#include "common/NameEntry.h"
#include "framework/fw.h"
#include "quiz/SumquestProgram.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  fw::Application::SetMenuBar(MenuBar1());
  SumquestProgramStart();
  NameEntry::Show();
  return app.Run();
}
