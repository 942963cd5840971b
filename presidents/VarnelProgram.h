#pragma once
// Start-up of the presidents program: the menu bar, the name and score windows' setups and the
// application's close handler (VarnelProgramStart), and the application's open step that
// connects to the suite database (VarnelAppOpen). `main` then shows VarnelIntro; tests call
// both after resetting the modules.
void VarnelProgramStart();
void VarnelAppOpen();
// The application's close step: closes whatever connection VarnelModule.db holds.
void VarnelAppClose();
