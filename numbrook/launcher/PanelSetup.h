#pragma once
// The arithmetic program's control panel, for the adult beside the child: the display-mode
// switch (stored in the settings row), the suite's run counts and date, and the way to the
// award certificates, the score browser and the launcher. Its texts quit the program when
// clicked; F7, Escape and M lead back to the launcher.
#include "common/ControlPanel.h"

panel::Setup NumbrookPanelSetup();
