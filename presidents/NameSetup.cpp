/*
 * Fills the shared name-entry window with this program's controls and answers its questions. The
 * Enter picture and the confirming keys both lead to Confirm; Accepts lets a name through once,
 * Keep stores it for the games, and Next opens the menu.
 */
#include "NameSetup.h"

#include "common/Colours.h"
#include "presidents/VarnelLook.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"

namespace varnel {

NameWindow::NameWindow()
    : WindowOf(kLook.Window("Varnelby Name Entry", 1088, 793), {.promptAfterMs = 100, .pageMs = 1000}) {
  const auto enter = [this] {
    fw::Sound::Play(SND("Click"));
    Confirm();
  };
  std::vector<fw::ControlDesign> controls{
      varnel::Title(nullptr),
      Portrait(nullptr),
      fw::LabelDesign{
          .name = "LabelVersion",
          .at = {240, 52, 125, 16},
          .text = "version 9.05",
          .font = {kTimes, 14, true},
          .color = kGrey,
          .release = [this] { Control<fw::Label>("LabelVersion")->SetText(VarnelModule.GVersion); }},
      fw::FieldDesign{.name = "NameField",
                      .at = {310, 260, 275, 32},
                      .font = {kTimes, 24},
                      .color = kBlack,
                      .back = kWhite,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .to = &NameField},
      fw::CanvasDesign{
          .name = "CanvasEnter", .at = {310, 300, 280, 59}, .picture = PIC("Enter59"), .click = enter},
  };
  PortraitRow row;
  AddPortraitRow(controls, row);
  AddControls(controls);
  // Captions can be fitted only to labels that exist, hence after AddControls.
  FitCaptions(row);
}

bool NameWindow::Event_KeyDown(const fw::Key&) {
  namespace K = fw::Keys;
  // The sound comes with whatever key arrives, before the test for the confirming ones.
  Click();
  if (Down({K::Return, K::KeypadEnter, K::Escape})) Confirm();
  return false;
}

// The name is not looked at, so an empty one passes too; the flag alone decides, and nothing here
// resets it.
bool NameWindow::Accepts(const QString&) {
  if (confirmed_) return false;
  confirmed_ = true;
  return true;
}

void NameWindow::Keep(const QString& name) { VarnelModule.StudentName = name; }

void NameWindow::Next() { VarnelMenu::Show(); }

}  // namespace varnel
