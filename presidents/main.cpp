// Varnelby: the presidents program.
#include "framework/fw.h"
#include "presidents/VarnelIntro.h"
#include "presidents/VarnelProgram.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  VarnelProgramStart();
  VarnelIntro::Show();
  // Connects after the intro is shown, so a connection fault is told over it.
  VarnelAppOpen();
  return app.Run();
}
