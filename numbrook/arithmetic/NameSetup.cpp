/*
 * Builds the window that takes the child's name and leads on to the main menu. The name travels by
 * the field's change handler into MathModule, where the races and the score window read it later;
 * confirming goes separately, through the Enter button's action.
 */
#include "NameSetup.h"

#include "FrontDesign.h"
#include "MathMenu.h"
#include "MathModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

MathNameWindow::MathNameWindow()
    : WindowOf(front::kLook.Window("Type in your name and click 'Enter'"),
               {.prompt = "NameTimer", .promptAfterMs = 1500}) {
  const auto enter = [this] {
    fw::Sound::Play(SND("Click"));
    Confirm();
  };
  // The handler runs only on a change, so a field left untouched leaves StudentName as it was. It
  // reads the field through NameField, which the design's `to` fills in.
  AddControls({
      fw::FieldDesign{.name = "NameField",
                      .at = {33, 82, 160, 25},
                      .font = {"Times New Roman", 20, false},
                      .color = kBlack,
                      .back = kWhite,
                      .align = fw::Align::Left,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      // No trimming and no check: the name is passed on exactly as typed.
                      .textChange = [this] { MathModule.StudentName = NameField->Text(); },
                      .to = &NameField},
      fw::ButtonDesign{.name = "PushEnter",
                       .at = {30, 120, 165, 30},
                       .caption = "Enter",
                       .font = {"Times New Roman", 18, true},
                       .action = enter},
      front::SignDesign(front::Times, "CanvasTimes2", true, nullptr),
      front::SignDesign(front::Divide, "CanvasDivide", true, nullptr),
      front::SignDesign(front::Plus, "CanvasPlus", true, nullptr),
      front::SignDesign(front::Equals, "CanvasEquals", true, nullptr),
      front::Logo(255, 55, ClickThenQuit, nullptr),
  });
}

void MathNameWindow::FieldKey(const fw::Key&) {
  // The button is found by its design name, so renaming it above means renaming it here. Pushing
  // it, rather than calling Confirm(), keeps the click sound.
  if (Down({fw::Keys::Return, fw::Keys::KeypadEnter})) Control<fw::PushButton>("PushEnter")->Push();
  else Click();
}

void MathNameWindow::Next() { MathMenu::Show(); }
