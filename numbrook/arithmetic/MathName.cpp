#include "MathName.h"

#include "FrontDesign.h"
#include "MathMenu.h"
#include "MathModule.h"

MathName::MathName() : WindowOf(front::WindowDesign("Type in your name and click 'Enter'")) {
  NameField = AddTextField("NameField", 33, 82, 160, 25);
  NameField->SetFont({"Times New Roman", 20, false});
  NameField->SetTextColor(QColor(0, 0, 0));
  NameField->SetBackColor(QColor(255, 255, 255));
  NameField->SetAlignment(fw::Align::Left);
  NameField->KeyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); };
  NameField->TextChange = [this] { NameField_TextChange(); };

  PushEnter = AddPushButton("PushEnter", 30, 120, 165, 30, "Enter");
  PushEnter->SetFont({"Times New Roman", 18, true});
  PushEnter->Action = [this] { PushEnter_Action(); };

  const auto signs =
      front::AddSigns(this, {"CanvasTimes2", "CanvasDivide", "CanvasPlus", "CanvasEquals"}, true);
  CanvasTimes2 = signs[0];
  CanvasDivide = signs[1];
  CanvasPlus = signs[2];
  CanvasEquals = signs[3];

  NameTimer = AddTimer("NameTimer", 1500, [this] { NameTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 50);

  LabelMath = front::AddLogo(this, 255, 55);
  LabelMath->MouseDown = [this](int, int) {
    LabelMath_MouseDown();
    return true;
  };
}

void MathName::Event_Open() {
  front::Place(this);
  NameTimer->SetMode(fw::Timer::Single);
}

void MathName::NameTimer_Action() {
  fw::Sound::Play("TypeInName");
  NameField->SetFocus();
}

bool MathName::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop("TypeInName");
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Return) ||
      fw::Keyboard::AsyncKeyDown(fw::Keys::KeypadEnter)) {
    PushEnter->Push();
  } else {
    fw::Sound::Play("Click");
  }
  // The field takes every key as usual.
  return false;
}

void MathName::NameField_TextChange() {
  // No trimming and no check: the name is passed on exactly as typed.
  MathModule.StudentName = NameField->Text();
}

void MathName::PushEnter_Action() {
  fw::Sound::Play("Click");
  MathMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void MathName::LabelMath_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}
