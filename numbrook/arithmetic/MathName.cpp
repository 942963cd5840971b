/*
 * Builds the name window on the shared name-entry base: the constructor hands over the prompt
 * delay, the confirming keys and the way to the next window, then adds the controls and takes its
 * two timers from the base. The name reaches MathModule while it is typed, so nothing is left to
 * copy when PushEnter_Action confirms. The confirming keys push the button, which gives keyboard
 * and mouse one path.
 */
#include "MathName.h"

#include "FrontDesign.h"
#include "MathMenu.h"
#include "MathModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {
// Called while the base is still being constructed, so w may only be captured here; PushEnter is
// read later, when a confirming key arrives.
NameEntryRules rules(MathName* w) {
  return {.promptTimer = "NameTimer",
          .promptAfterMs = 1500,
          .confirmKeys = {fw::Keys::Return, fw::Keys::KeypadEnter},
          .confirmByKey = [w] { w->PushEnter->Push(); },
          .next = [] { MathMenu::Show(); }};
}
}  // namespace

MathName::MathName()
    : WindowOf(front::kLook.Window("Type in your name and click 'Enter'"), rules(this)) {
  AddControls({
      fw::FieldDesign{.name = "NameField", .at = {33, 82, 160, 25},
                      .font = {"Times New Roman", 20, false}, .color = kBlack,
                      .back = kWhite, .align = fw::Align::Left,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .textChange = [this] { NameField_TextChange(); }, .to = &NameField},
      fw::ButtonDesign{.name = "PushEnter", .at = {30, 120, 165, 30}, .caption = "Enter",
                       .font = {"Times New Roman", 18, true},
                       .action = [this] { PushEnter_Action(); }, .to = &PushEnter},
      front::SignDesign(front::Times, "CanvasTimes2", true, &CanvasTimes2),
      front::SignDesign(front::Divide, "CanvasDivide", true, &CanvasDivide),
      front::SignDesign(front::Plus, "CanvasPlus", true, &CanvasPlus),
      front::SignDesign(front::Equals, "CanvasEquals", true, &CanvasEquals),
      front::Logo(255, 55, [this] { LabelMath_MouseDown(); }, &LabelMath),
  });
  NameTimer = Prompt();
  PageTimer = Page();
}

void MathName::NameField_TextChange() {
  // No trimming and no check: the name is passed on exactly as typed.
  MathModule.StudentName = NameField->Text();
}

void MathName::PushEnter_Action() {
  fw::Sound::Play(RES("Click"));
  Confirm();
}

void MathName::LabelMath_MouseDown() {
  ClickThenQuit();
}
