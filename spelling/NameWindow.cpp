#include "NameWindow.h"

#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"
#include "common/Colours.h"

namespace {
NameEntryRules rules(NameWindow* w) {
  // Only the main Return key confirms; keypad Enter types like any other key.
  return {.promptAfterMs = 900,
          .promptFocuses = false,
          .focusAtOpen = true,
          // Closing the window: a new-student request during this wait gets a fresh window.
          .pageTimer = "EndTimer",
          .pageMs = quill::Edition().nameEndTimerMs,
          .confirmKeys = {fw::Keys::Return},
          .confirmByKey = [w] { w->PushEnter->Push(); },
          .keep =
              [](const QString& name) {
                QuillModule.StudentName = name;
                QuillModule.StudentScore = 0;
              },
          .next = [] { MenuWindow::Show(); }};
}
}  // namespace

NameWindow::NameWindow()
    : WindowOf(quill::kLook.Window(quill::Edition().program + " Spelling and Vocabulary"),
               rules(this)) {
  const QuillEdition& e = quill::Edition();
  // The sixteen-word editions' form stands a little lower, under a rule.
  const bool sixteen = e.Sixteen();
  std::vector<fw::ControlDesign> controls{quill::Title("StaticText1", 20, 20, &StaticText1)};
  if (sixteen) controls.push_back(quill::Rule(20, 790, 90));
  controls.push_back(quill::GradeLine(20, sixteen ? 65 : 60, 303, &StaticText2));
  controls.push_back(fw::FieldDesign{
      .name = "NameField", .at = {22, sixteen ? 105 : 95, 200, 25},
      .font = {"Times New Roman", 18}, .color = kBlack, .back = kWhite,
      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); }, .to = &NameField});
  // The design places the Enter button between the third and the fourth bee.
  quill::AddBees(controls, e.nameBees, 0, 3);
  controls.push_back(fw::ButtonDesign{.name = "PushEnter", .at = {22, sixteen ? 140 : 130, 200, 30},
                                      .caption = "Enter", .font = {"Times New Roman", 16},
                                      .action = [this] { PushEnter_Action(); }, .to = &PushEnter});
  quill::AddBees(controls, e.nameBees, 3, e.nameBees.size());
  AddControls(controls);

  StartTimer = Prompt();
  EndTimer = Page();
}

void NameWindow::PushEnter_Action() {
  fw::Sound::Play(RES("Click"));
  Confirm();
}
