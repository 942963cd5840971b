/*
 * Builds the name entry window and lets both ways of confirming, the Enter picture and a key
 * press, end in the same inherited Confirm(). What follows is set in rules(): keep stores the name
 * in VarnelModule.StudentName, where the score window later reads it, and next shows the menu.
 */
#include "VarnelName.h"

#include "common/Colours.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"

namespace {
// Return, keypad Enter and Escape reach the window, which confirms (no key typed into the
// field does); the window hands over once, so a second Return in its last second changes
// nothing.
NameEntryRules rules() {
  return {.promptAfterMs = 100,
          .pageMs = 1000,
          .once = true,
          .keep = [](const QString& name) { VarnelModule.StudentName = name; },
          .next = [] { VarnelMenu::Show(); }};
}
}  // namespace

VarnelName::VarnelName()
    : WindowOf(varnel::kLook.Window("Varnelby Name Entry", 1088, 793), rules()) {
  using varnel::kTimes;
  std::vector<fw::ControlDesign> controls{
      varnel::Title(&LabelVarnel),
      varnel::Portrait(&PresidentialCanvas),
      fw::LabelDesign{.name = "LabelVersion", .at = {240, 52, 125, 16}, .text = "version 9.05",
                      .font = {kTimes, 14, true}, .color = kGrey,
                      .release = [this] { LabelVersion_MouseUp(); }, .to = &LabelVersion},
      fw::FieldDesign{.name = "NameField", .at = {310, 260, 275, 32}, .font = {kTimes, 24},
                      .color = kBlack, .back = kWhite,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .to = &NameField},
      fw::CanvasDesign{.name = "CanvasEnter", .at = {310, 300, 280, 59}, .picture = RES("Enter59"),
                       .click = [this] { CanvasEnter_MouseDown(); }, .to = &CanvasEnter},
  };
  // Appends the row's designs to the same list, so it has to run before AddControls receives that
  // list.
  varnel::AddPortraitRow(controls, Row);
  AddControls(controls);
  varnel::FitCaptions(Row);

  StartTimer = Prompt();
  PageTimer = Page();
}

bool VarnelName::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(RES("Click"));
  // The event's own key is ignored and the keyboard state is asked instead: any key that arrives
  // here clicks, but only these three confirm.
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    Confirm();
  return false;
}

bool VarnelName::CanvasEnter_MouseDown() {
  fw::Sound::Play(RES("Click"));
  Confirm();
  return false;
}

// Replaces the designed text "version 9.05" with GVersion, quotes included; nothing in this window
// changes it back.
void VarnelName::LabelVersion_MouseUp() { LabelVersion->SetText(VarnelModule.GVersion); }
