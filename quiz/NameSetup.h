#pragma once
// The quiz program's first window: the banner with the version, a field for the student's
// name and a spoken prompt one second after it is built. A name confirmed with Return, keypad
// Enter or the Enter picture leads to the quiz menu; Escape or Quit ends the program.
#include "common/NameEntry.h"

namespace sumquest {

class NameWindow : public fw::WindowOf<NameWindow, NameEntry> {
 public:
  NameWindow();

 protected:
  void OnOpen() override;
  // Every key clicks; Return and keypad Enter confirm, Escape ends the program.
  void FieldKey(const fw::Key& key) override;
  // An empty name is refused.
  bool Accepts(const QString& name) override { return !name.isEmpty(); }
  void Keep(const QString& name) override;
  void Next() override;
};

}  // namespace sumquest
