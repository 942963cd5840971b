#include "NumbrookProgram.h"

#include "common/ControlPanel.h"
#include "common/MenuBars.h"
#include "framework/fw.h"
#include "numbrook/launcher/PanelSetup.h"

void NumbrookProgramStart() {
  fw::Application::SetMenuBar(MenuBarNB());
  panel::Install(NumbrookPanelSetup());
}
