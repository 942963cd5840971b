#include "VarnelName.h"

#include "common/Colours.h"
#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"

VarnelName::VarnelName() : WindowOf(varnel::Design("Varnelby Name Entry", 1088, 793)) {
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
  varnel::AddPortraitRow(controls, Row);
  AddControls(controls);
  varnel::FitCaptions(Row);

  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
}

void VarnelName::Event_Open() {
  varnel::Place(this);
  StartTimer->SetMode(fw::Timer::Single);
}

void VarnelName::StartTimer_Action() {
  fw::Sound::Play(RES("TypeInName"));
  NameField->SetFocus();
}

bool VarnelName::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop(RES("TypeInName"));
  fw::Sound::Play(RES("Click"));
  return false;  // the field takes the key; Return and Escape go on to the window
}

bool VarnelName::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(RES("Click"));
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    AcceptName();
  return false;
}

bool VarnelName::CanvasEnter_MouseDown() {
  fw::Sound::Play(RES("Click"));
  AcceptName();
  return false;
}

void VarnelName::AcceptName() {
  // The window hands over once; a second Return in its last second changes nothing.
  if (accepted_) return;
  accepted_ = true;
  VarnelModule.StudentName = NameField->Text();
  VarnelMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void VarnelName::LabelVersion_MouseUp() { LabelVersion->SetText(VarnelModule.GVersion); }
