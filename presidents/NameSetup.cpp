#include "NameSetup.h"

#include "common/Colours.h"
#include "presidents/VarnelLook.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"

namespace varnel {

namespace {

void addControls(NameEntry& w) {
  const auto enter = [&w] {
    fw::Sound::Play(SND("Click"));
    w.Confirm();
  };
  std::vector<fw::ControlDesign> controls{
      Title(nullptr),
      Portrait(nullptr),
      fw::LabelDesign{
          .name = "LabelVersion",
          .at = {240, 52, 125, 16},
          .text = "version 9.05",
          .font = {kTimes, 14, true},
          .color = kGrey,
          .release = [&w] { w.Control<fw::Label>("LabelVersion")->SetText(VarnelModule.GVersion); }},
      fw::FieldDesign{.name = "NameField",
                      .at = {310, 260, 275, 32},
                      .font = {kTimes, 24},
                      .color = kBlack,
                      .back = kWhite,
                      .keyDown = [&w](const fw::Key& k) { return w.NameField_KeyDown(k); },
                      .to = &w.NameField},
      fw::CanvasDesign{
          .name = "CanvasEnter", .at = {310, 300, 280, 59}, .picture = PIC("Enter59"), .click = enter},
  };
  PortraitRow row;
  AddPortraitRow(controls, row);
  w.AddControls(controls);
  FitCaptions(row);
}

// Return, keypad Enter and Escape reach the window, which confirms (no key typed into the
// field does).
bool keyDown(NameEntry& w, const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    w.Confirm();
  return false;
}

}  // namespace

nameentry::Setup NameSetup() {
  // The window hands over once, so a second Return in its last second changes nothing.
  return {.design = [] { return kLook.Window("Varnelby Name Entry", 1088, 793); },
          .promptAfterMs = 100,
          .pageMs = 1000,
          .once = true,
          .keep = [](const QString& name) { VarnelModule.StudentName = name; },
          .next = [] { VarnelMenu::Show(); },
          .controls = addControls,
          .keyDown = keyDown};
}

}  // namespace varnel
