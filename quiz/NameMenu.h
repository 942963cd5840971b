#pragma once
// The quiz program's first window: the banner with the version, a field for the student's
// name and a spoken prompt one second after opening. A name confirmed with Return, keypad
// Enter or the Enter picture leads to the quiz menu; Escape or Quit ends the program.
#include "common/NameEntry.h"
#include "framework/fw.h"

class NameMenu : public fw::WindowOf<NameMenu, NameEntry> {
 public:
  NameMenu();

  void Event_Open() override;

  fw::Canvas* Canvas1;
  fw::Label* LabelVersion;
  fw::Timer* PageTimer;
  fw::Timer* StartTimer;
  fw::Label* LabelType;
  fw::Canvas* Canvas2;
  fw::Canvas* EnterName;
  fw::Canvas* NewStudent;
  fw::Canvas* QuitButton;

  // Characters the field held when the last key was pressed in it.
  int TextLength = 0;
};
