/*
 * Builds the name form for the running edition and supplies the steps its base class leaves to it:
 * focus on opening, key handling, storing the name and moving on. Return and the Enter button
 * share one path, the button's action, which ends in Confirm(). The result lands in the shared
 * QuillModule.
 */
#include "NameSetup.h"

#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"
#include "common/Colours.h"

namespace quill {

NameWindow::NameWindow()
    : WindowOf(kLook.Window(Edition().program + " Spelling and Vocabulary"),
               // Closing the window: a new-student request during this wait gets a fresh window.
               {.promptAfterMs = 900, .page = "EndTimer", .pageMs = Edition().nameEndTimerMs}) {
  const QuillEdition& e = Edition();
  // The sixteen-word editions' form stands a little lower, under a rule.
  const bool sixteen = e.Sixteen();
  // The controls are gathered in a vector because the rule and the bees vary by edition. The title
  // and grade line get a null target, so no member points at them.
  std::vector<fw::ControlDesign> controls{quill::Title("StaticText1", 20, 20, nullptr)};
  if (sixteen) controls.push_back(Rule(20, 790, 90));
  controls.push_back(GradeLine(20, sixteen ? 65 : 60, 303, nullptr));
  controls.push_back(fw::FieldDesign{.name = "NameField",
                                     .at = {22, sixteen ? 105 : 95, 200, 25},
                                     .font = {"Times New Roman", 18},
                                     .color = kBlack,
                                     .back = kWhite,
                                     .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                                     .to = &NameField});
  // The design places the Enter button between the third and the fourth bee.
  AddBees(controls, e.nameBees, 0, 3);
  controls.push_back(fw::ButtonDesign{.name = "PushEnter",
                                      .at = {22, sixteen ? 140 : 130, 200, 30},
                                      .caption = "Enter",
                                      .font = {"Times New Roman", 16},
                                      .action = [this] {
                                        fw::Sound::Play(SND("Click"));
                                        Confirm();
                                      }});
  AddBees(controls, e.nameBees, 3, e.nameBees.size());
  AddControls(controls);
}

void NameWindow::OnOpen() { NameField->SetFocus(); }

void NameWindow::FieldKey(const fw::Key&) {
  // Pushing the button, rather than calling Confirm() here, gives Return the button's own click
  // sound; Click() is therefore left to the other keys.
  if (Down({fw::Keys::Return})) Control<fw::PushButton>("PushEnter")->Push();
  else Click();
}

void NameWindow::Keep(const QString& name) {
  QuillModule.StudentName = name;
  // A stored name starts from zero, so a new student does not inherit the previous one's score.
  QuillModule.StudentScore = 0;
}

void NameWindow::Next() { MenuWindow::Show(); }

}  // namespace quill
