#include "NameWindow.h"

#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"

NameWindow::NameWindow()
    : WindowOf(quill::BlackWindow(quill::Edition().program + " Spelling and Vocabulary")) {
  const QuillEdition& e = quill::Edition();
  StaticText1 = quill::AddTitle(this, 20, 20);
  StaticText1->MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };
  // The sixteen-word editions' form stands a little lower, under a rule.
  const bool sixteen = e.Sixteen();
  if (sixteen) {
    fw::Line* line = AddLine("Line1", 20, 90, 790, 90);
    line->SetLineWidth(3);
    line->SetColor(QColor(25, 255, 7));
  }
  StaticText2 = quill::AddGradeLine(this, 20, sixteen ? 65 : 60, 303);

  NameField = AddTextField("NameField", 22, sixteen ? 105 : 95, 200, 25);
  NameField->SetFont({"Times New Roman", 18});
  NameField->SetTextColor(QColor(0, 0, 0));
  NameField->SetBackColor(QColor(255, 255, 255));
  NameField->KeyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); };

  // The design places the Enter button between the third and the fourth bee.
  quill::AddBees(this, e.nameBees, 0, 3);
  PushEnter = AddPushButton("PushEnter", 22, sixteen ? 140 : 130, 200, 30, "Enter");
  PushEnter->SetFont({"Times New Roman", 16});
  PushEnter->Action = [this] { PushEnter_Action(); };
  quill::AddBees(this, e.nameBees, 3, e.nameBees.size());

  StartTimer = AddTimer("StartTimer", 900, [this] { StartTimer_Action(); });
  // Closing the window: a new-student request during this wait gets a fresh window.
  EndTimer = AddPageTimer("EndTimer", e.nameEndTimerMs);
}

void NameWindow::Event_Open() {
  quill::Place(this);
  StartTimer->SetMode(fw::Timer::Single);
  NameField->SetFocus();
}

bool NameWindow::StaticText1_MouseDown(int, int) {
  quill::ClickAndQuit();
  return false;
}

bool NameWindow::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop("TypeInName");
  // Only the main Return key submits; keypad Enter types like any other key.
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Return)) PushEnter->Push();
  else fw::Sound::Play("Click");
  return false;  // every key still reaches the field
}

void NameWindow::PushEnter_Action() {
  fw::Sound::Play("Click");
  QuillModule.StudentName = NameField->Text();
  QuillModule.StudentScore = 0;
  MenuWindow::Show();
  EndTimer->SetMode(fw::Timer::Single);
}

void NameWindow::StartTimer_Action() {
  fw::Sound::Play("TypeInName");
  StartTimer->SetMode(fw::Timer::Off);
}
