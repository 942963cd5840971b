#pragma once
// The presidents program's first window: title, version, the first president's portrait and
// the maker's notice; it plays the presidential theme and after 17 seconds, or at once on
// Space, Return, keypad Enter or Escape, hands over to the name window.
#include "framework/fw.h"

class VarnelIntro : public fw::WindowOf<VarnelIntro> {
 public:
  VarnelIntro();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void EndTimer_Action();
  void StopIntro();

  fw::Timer* StartTimer;
  fw::Label* LabelVarnel;
  fw::Canvas* PresidentialCanvas;
  fw::Timer* PageTimer;
  fw::Label* LabelVersion;
  fw::Label* LabelNotice;
  fw::Timer* EndTimer;

 private:
  bool stopped_ = false;
};
