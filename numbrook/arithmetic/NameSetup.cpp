#include "NameSetup.h"

#include "FrontDesign.h"
#include "MathMenu.h"
#include "MathModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

void addControls(NameEntry& w) {
  const auto enter = [&w] {
    fw::Sound::Play(SND("Click"));
    w.Confirm();
  };
  w.AddControls({
      fw::FieldDesign{.name = "NameField", .at = {33, 82, 160, 25},
                      .font = {"Times New Roman", 20, false}, .color = kBlack,
                      .back = kWhite, .align = fw::Align::Left,
                      .keyDown = [&w](const fw::Key& k) { return w.NameField_KeyDown(k); },
                      // No trimming and no check: the name is passed on exactly as typed.
                      .textChange = [&w] { MathModule.StudentName = w.NameField->Text(); },
                      .to = &w.NameField},
      fw::ButtonDesign{.name = "PushEnter", .at = {30, 120, 165, 30}, .caption = "Enter",
                       .font = {"Times New Roman", 18, true}, .action = enter},
      front::SignDesign(front::Times, "CanvasTimes2", true, nullptr),
      front::SignDesign(front::Divide, "CanvasDivide", true, nullptr),
      front::SignDesign(front::Plus, "CanvasPlus", true, nullptr),
      front::SignDesign(front::Equals, "CanvasEquals", true, nullptr),
      front::Logo(255, 55, ClickThenQuit, nullptr),
  });
}

}  // namespace

nameentry::Setup MathNameSetup() {
  return {.design = [] { return front::kLook.Window("Type in your name and click 'Enter'"); },
          .promptTimer = "NameTimer",
          .promptAfterMs = 1500,
          .confirmKeys = {fw::Keys::Return, fw::Keys::KeypadEnter},
          .confirmByKey = [](NameEntry& w) { w.Control<fw::PushButton>("PushEnter")->Push(); },
          .next = [] { MathMenu::Show(); },
          .controls = addControls};
}
