#pragma once
// The on-screen week list of the sixteen-word editions: the loaded week's words, each with
// its definition (a contraction spelled out), filled in one line per tick of a fast timer.
// "+" / "-" and the arrow keys step the week (for the whole program), "Print List" goes on
// to the print window, the list title or Return, keypad Enter and Space go back to the
// week menu. The window is only ever hidden, never closed.
#include <array>

#include "framework/fw.h"

class ListWindow : public fw::WindowOf<ListWindow> {
 public:
  ListWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  bool TextGW_MouseDown();
  void PushPrint_Action();
  void HideSpellingList();
  void LoadNewList();
  // A new fill of the week now loaded, from line 1 (a week step, a later showing).
  void StartFill();

  fw::Label* TextTitle = nullptr;  // Text2Quill or Text3Quill
  fw::Label* TextGW = nullptr;
  std::array<fw::Label*, 17> Text{};  // Text[1] .. Text[16]
  fw::PushButton* PushPrint = nullptr;
  fw::Timer* StartTimer = nullptr;
  int sl = 0;

 private:
  void fillLine(int n);
  void stepWeek(int by);
  void backToMenu();
};
