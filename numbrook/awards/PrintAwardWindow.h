#pragma once
// The certificate held in AwardModule (type in WhichAward; lines dd, Student, Score, School,
// Teacher), previewed reduced half a second after opening and printed at full size, one page
// per click.
#include "framework/fw.h"

class PrintAwardWindow : public fw::WindowOf<PrintAwardWindow> {
 public:
  PrintAwardWindow();

  void Event_Open() override;
  void TTimer_Action();
  void CanvasPrintAward_MouseDown();
  void CanvasControl_MouseDown();
  void QuitButton_MouseDown();

  // The full-size certificate on a printed page, and the reduced one for the preview.
  static void doTalvesh(fw::Graphics& g);
  static void dohalfT(fw::Graphics& g);

  fw::Canvas* Canvas_T;
  fw::Timer* TTimer;
  fw::Timer* PageTimer;
  fw::Canvas* QuitButton;
  fw::Canvas* CanvasControl;
  fw::Label* StaticTextQ11;
  fw::Canvas* CanvasPrintAward;
};
