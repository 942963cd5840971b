/*
 * Installs the menu bar first, then the setups for the panel, name entry and race scores, two of
 * them chosen by template argument.
 */
#include "NumbrookProgram.h"

#include "common/ControlPanel.h"
#include "common/MenuBars.h"
#include "common/NameEntry.h"
#include "framework/fw.h"
#include "numbrook/arithmetic/NameSetup.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "numbrook/launcher/PanelSetup.h"

void NumbrookProgramStart() {
  fw::Application::SetMenuBar(MenuBarNB());
  panel::Install<NumbrookPanel>();
  nameentry::Install<MathNameWindow>();
  race_scores::Install();
}
