#pragma once
// The week menu: thirty week buttons, the word list of the week under the pointer (or
// typed on the keyboard), New Student and Quit. A week button's click hands the lesson to
// the vocabulary quiz and hides the menu, which comes back as it was left.
#include <array>
#include <functional>

#include "framework/fw.h"

// The hand-over of a week's lesson to its first activity, the vocabulary quiz. The quiz
// installs it; until then a week button's click keeps the menu on screen.
namespace QuillHooks {
inline std::function<void()> ShowVocabWindow;
}

class MenuWindow : public fw::WindowOf<MenuWindow> {
 public:
  MenuWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  // List methods
  void ShowMenuList();
  void UnloadMenuList();
  void PushWeekButton();
  void Enable30();

  // Week buttons: pointing at one lists its week; a click starts the week's lesson.
  void PushWeek_MouseEnter(int week);
  void PushWeek_Action(int week);
  // Word labels: a click says the label's word.
  bool Text_MouseDown(int index);
  bool TextWeek_MouseDown();
  void PushNew_MouseEnter();
  void PushNew_Action();
  void PushQuit_MouseEnter();
  void StartTimer_Action();
  void Timer12_Action();

  // Push[1] .. Push[30] and Text[1] .. Text[20]; index 0 is never used.
  std::array<fw::PushButton*, 31> Push{};
  std::array<fw::Label*, 21> Text{};
  fw::Label* StaticText1 = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::Label* TextVersion = nullptr;
  fw::Label* TextWeek = nullptr;
  fw::PushButton* PushNew = nullptr;
  fw::PushButton* PushQuit = nullptr;
  fw::Timer* StartTimer = nullptr;
  fw::Timer* Timer12 = nullptr;
  fw::Timer* EndTimer = nullptr;
};

// The caption a week button's pointer-enter writes first: "Week One" .. "Week Thirty".
QString SpelledWeekCaption(int week);
