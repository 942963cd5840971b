#pragma once
// The arithmetic program's name window: the child types a name, which is copied into
// MathModule.StudentName at every change; Return, keypad Enter or the Enter button lead to the
// main menu. A recorded voice asks for the name 1.5 s after opening.
#include "common/NameEntry.h"
#include "framework/fw.h"

class MathName : public fw::WindowOf<MathName, NameEntry> {
 public:
  MathName();

  void NameField_TextChange();
  void PushEnter_Action();
  void LabelMath_MouseDown();

  fw::PushButton* PushEnter;
  fw::Canvas* CanvasTimes2;
  fw::Canvas* CanvasDivide;
  fw::Canvas* CanvasPlus;
  fw::Canvas* CanvasEquals;
  fw::Timer* NameTimer;
  fw::Timer* PageTimer;
  fw::Canvas* LabelMath;
};
