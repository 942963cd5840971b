#include "VarnelName.h"

#include "presidents/VarnelMenu.h"
#include "presidents/VarnelModule.h"

VarnelName::VarnelName() : WindowOf(varnel::Design("Varnelby Name Entry", 1088, 793)) {
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  LabelVarnel = varnel::AddTitle(this);
  PresidentialCanvas = varnel::AddPortrait(this);
  PageTimer = AddPageTimer("PageTimer", 1000);
  LabelVersion = varnel::AddGreyLabel(this, "LabelVersion", 240, 52, 125, 16, "version 9.05", 14, true);
  LabelVersion->MouseUp = [this](int x, int y) { LabelVersion_MouseUp(x, y); };

  NameField = AddTextField("NameField", 310, 260, 275, 32);
  NameField->SetFont({"Times New Roman", 24});
  NameField->SetTextColor(QColor(0, 0, 0));
  NameField->SetBackColor(QColor(255, 255, 255));
  NameField->KeyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); };

  CanvasEnter = AddCanvas("CanvasEnter", 310, 300, 280, 59);
  CanvasEnter->Backdrop("Enter59");
  CanvasEnter->MouseDown = [this](int x, int y) { return CanvasEnter_MouseDown(x, y); };

  Row = varnel::AddPortraitRow(this);
}

void VarnelName::Event_Open() {
  varnel::Place(this);
  StartTimer->SetMode(fw::Timer::Single);
}

void VarnelName::StartTimer_Action() {
  fw::Sound::Play("TypeInName");
  NameField->SetFocus();
}

bool VarnelName::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop("TypeInName");
  fw::Sound::Play("Click");
  return false;  // the field takes the key; Return and Escape go on to the window
}

bool VarnelName::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play("Click");
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    AcceptName();
  return false;
}

bool VarnelName::CanvasEnter_MouseDown(int, int) {
  fw::Sound::Play("Click");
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

void VarnelName::LabelVersion_MouseUp(int, int) { LabelVersion->SetText(VarnelModule.GVersion); }
