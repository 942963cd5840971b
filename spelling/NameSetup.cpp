#include "NameSetup.h"

#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"
#include "common/Colours.h"

namespace quill {

namespace {

void addControls(NameEntry& w) {
  const QuillEdition& e = Edition();
  // The sixteen-word editions' form stands a little lower, under a rule.
  const bool sixteen = e.Sixteen();
  std::vector<fw::ControlDesign> controls{Title("StaticText1", 20, 20, nullptr)};
  if (sixteen) controls.push_back(Rule(20, 790, 90));
  controls.push_back(GradeLine(20, sixteen ? 65 : 60, 303, nullptr));
  controls.push_back(fw::FieldDesign{
      .name = "NameField", .at = {22, sixteen ? 105 : 95, 200, 25},
      .font = {"Times New Roman", 18}, .color = kBlack, .back = kWhite,
      .keyDown = [&w](const fw::Key& k) { return w.NameField_KeyDown(k); }, .to = &w.NameField});
  // The design places the Enter button between the third and the fourth bee.
  AddBees(controls, e.nameBees, 0, 3);
  controls.push_back(fw::ButtonDesign{.name = "PushEnter",
                                      .at = {22, sixteen ? 140 : 130, 200, 30},
                                      .caption = "Enter",
                                      .font = {"Times New Roman", 16},
                                      .action = [&w] {
                                        fw::Sound::Play(SND("Click"));
                                        w.Confirm();
                                      }});
  AddBees(controls, e.nameBees, 3, e.nameBees.size());
  w.AddControls(controls);
}

}  // namespace

nameentry::Setup NameSetup() {
  // Only the main Return key confirms; keypad Enter types like any other key.
  return {.design = [] { return kLook.Window(Edition().program + " Spelling and Vocabulary"); },
          .promptAfterMs = 900,
          .promptFocuses = false,
          .focusAtOpen = true,
          // Closing the window: a new-student request during this wait gets a fresh window.
          .pageTimer = "EndTimer",
          .pageMs = Edition().nameEndTimerMs,
          .confirmKeys = {fw::Keys::Return},
          .confirmByKey = [](NameEntry& w) { w.Control<fw::PushButton>("PushEnter")->Push(); },
          .keep =
              [](const QString& name) {
                QuillModule.StudentName = name;
                QuillModule.StudentScore = 0;
              },
          .next = [] { MenuWindow::Show(); },
          .controls = addControls};
}

}  // namespace quill
