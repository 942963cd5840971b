#pragma once
// The printable week list: the loaded week's words with their definitions, drawn on the
// window's canvas and, from "Print List", on one printed page by the same routine.
#include "framework/fw.h"

class PrintWindow : public fw::WindowOf<PrintWindow> {
 public:
  PrintWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  // Draws the list of the loaded week into `g` (the canvas or a printed page).
  void PrintList(fw::Graphics& g);
  // The sixteen-word editions' page: title and sixteen lines with the lists' definitions.
  void PrintList16(fw::Graphics& g);
  // Makes the window visible; a hidden one draws its page again for the loaded week.
  static PrintWindow* ShowDrawn();

  void StartTimer_Action();
  void PushPrint1_Action();
  void PushPrevious_Action();
  void PushPrevious1_Action();
  void PushMenu_Action();

  fw::Label* StaticText1;
  fw::Canvas* Canvas;
  fw::PushButton* PushPrevious;
  fw::PushButton* PushPrevious1;
  fw::PushButton* PushMenu;
  fw::PushButton* PushPrint1;
  fw::PushButton* PushQuit1;
  fw::Timer* StartTimer;

 private:
  void step(int by);
};
