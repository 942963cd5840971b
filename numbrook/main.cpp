// Numbrook: the arithmetic program, which also carries the suite launcher.
#include "common/MenuBars.h"
#include "framework/fw.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "numbrook/launcher/ShellWindow.h"

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  fw::Application::SetMenuBar(MenuBarNB());
  race_scores::Install();
  ShellWindow::Show();
  return app.Run();
}
