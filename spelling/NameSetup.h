#pragma once
// Where a run begins: the child types a name and presses Return or Enter, and the week
// menu takes over. The prompt TypeInName plays shortly after the window opens.
#include "common/NameEntry.h"

namespace quill {

class NameWindow : public fw::WindowOf<NameWindow, NameEntry> {
 public:
  NameWindow();

 protected:
  // The field has the keyboard as soon as the window opens, so the prompt leaves it there.
  void OnOpen() override;
  void Prompted() override {}
  // Only the main Return key confirms, through the Enter button; keypad Enter types like any
  // other key.
  void FieldKey(const fw::Key& key) override;
  void Keep(const QString& name) override;
  void Next() override;
};

}  // namespace quill
