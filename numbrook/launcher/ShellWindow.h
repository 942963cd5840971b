#pragma once
// The suite launcher: banner, program tiles, hints and quit tiles, seller labels.
#include "framework/fw.h"

class ShellWindow : public fw::WindowOf<ShellWindow> {
 public:
  ShellWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void Math_MouseDown();
  void InstructionsButton_MouseDown();
  void QuitButton_MouseDown();
  void LabelRep_MouseDown();
  void LabelEmail_MouseDown();

  fw::Canvas* Canvas1;
  fw::Label* LabelRep;
  fw::Label* LabelEmail;
  fw::Canvas* InstructionsButton;
  fw::Canvas* QuitButton;
  fw::Timer* PageTimer;

 private:
  // The arithmetic program; a new series forgets the races run so far.
  void ShowStartWindow(bool newSeries);
  void ShowF7Window();
};
