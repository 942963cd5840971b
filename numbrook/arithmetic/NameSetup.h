#pragma once
// The arithmetic program's name window: the child types a name, which is copied into
// MathModule.StudentName at every change; Return, keypad Enter or the Enter button lead to the
// main menu. A recorded voice asks for the name 1.5 s after opening; a click on the logo ends
// the program.
#include "common/NameEntry.h"

class MathNameWindow : public fw::WindowOf<MathNameWindow, NameEntry> {
 public:
  MathNameWindow();

 protected:
  // Return and keypad Enter push the Enter button.
  void FieldKey(const fw::Key& key) override;
  void Next() override;
};
