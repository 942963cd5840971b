#pragma once
// The child types a name and clicks Enter or presses Return, keypad Enter or Escape: the
// name is kept exactly as typed and the menu takes over. The prompt TypeInName plays as the
// window opens and stops at the first key typed into the field.
#include "common/NameEntry.h"

namespace varnel {

class NameWindow : public fw::WindowOf<NameWindow, NameEntry> {
 public:
  NameWindow();
  // Return, keypad Enter and Escape reach the window, which confirms (no key typed into the
  // field does).
  bool Event_KeyDown(const fw::Key& key) override;

 protected:
  // The window hands over once, so a second Return in its last second changes nothing.
  bool Accepts(const QString& name) override;
  void Keep(const QString& name) override;
  void Next() override;

 private:
  bool confirmed_ = false;
};

}  // namespace varnel
