#include "NameMenu.h"

#include "BasicQuizMenu.h"
#include "Look.h"
#include "SQ1.h"

NameMenu::NameMenu()
    : WindowOf(sumquest::Design("Teaching Quizzes from Orvanta", QColor(2, 1, 255))) {
  Canvas1 = AddCanvas("Canvas1", 20, 20, 780, 110);
  Canvas1->Backdrop("SQBanner780");
  Canvas1->MouseDown = [](int, int) { return false; };

  LabelVersion = AddLabel("LabelVersion", 640, 35, 150, 20, "Version x.xx");
  LabelVersion->SetFont({"Times New Roman", 16, true});
  LabelVersion->SetTextColor(Qt::black);
  LabelVersion->SetAlignment(fw::Align::Left);
  LabelVersion->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    return false;
  };

  PageTimer = AddPageTimer("PageTimer", 1500);

  NameField = AddTextField("NameField", 325, 148, 200, 35);
  NameField->SetFont({"Times New Roman", 22});
  NameField->SetTextColor(Qt::black);
  NameField->SetBackColor(QColor(255, 187, 202));
  NameField->SetAlignment(fw::Align::Left);
  NameField->KeyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); };

  // Runs from the window's creation.
  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); }, fw::Timer::Single);

  LabelType = AddLabel("LabelType", 110, 152, 210, 28, "Type In Your Name >");
  LabelType->SetFont({"Times New Roman", 24});
  LabelType->SetTextColor(QColor(255, 246, 6));

  Canvas2 = AddCanvas("Canvas2", 20, 200, 780, 320);
  Canvas2->Backdrop("SQ780P");

  EnterName = AddCanvas("EnterName", 545, 138, 255, 52);
  EnterName->Backdrop("Enter255");
  EnterName->MouseDown = [this](int, int) {
    fw::Sound::Play("Click");
    GetName();
    return false;
  };

  NewStudent = AddCanvas("NewStudent", 20, 530, 520, 52);
  NewStudent->Backdrop("New520");
  NewStudent->MouseDown = [](int, int) { return false; };

  QuitButton = AddCanvas("QuitButton", 545, 530, 255, 52);
  QuitButton->Backdrop("Quit255");
  QuitButton->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    fw::Application::Quit();
    return false;
  };
}

void NameMenu::Event_Open() {
  fw::Sound::Play("Chimes");
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  LabelVersion->SetText("version " + SQ1.VersionNumber);

  // The settings row is read for its display mode, but this program always runs screen-sized.
  if (SQ1.OpenOVDB7()) {
    SQ1.rs = SQ1.db->SQLSelect("SELECT * FROM OVK WHERE RandomPC = 1");
    if (SQ1.rs && SQ1.rs->RecordCount() > 0) {
      const fw::Field f = SQ1.rs->Column("ScreenSize");
      if (!f.IsNull()) SQ1.ScreenStatus = f.IntegerValue();
    }
  }
  if (SQ1.db) SQ1.db->Close();
  SQ1.ScreenStatus = 2;
  sumquest::Place(this);

  NameField->SetText(QString());
  NameField->SetFocus();
}

void NameMenu::StartTimer_Action() {
  fw::Sound::Play("TypeInName");
  NameField->SetFocus();
}

bool NameMenu::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop("TypeInName");
  fw::Sound::Play("Click");
  TextLength = NameField->Text().length();
  // The prompt goes at the second key: the first one finds the field still empty.
  if (TextLength > 0) LabelType->SetVisible(false);
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Return)) {
    GetName();
  } else if (fw::Keyboard::AsyncKeyDown(fw::Keys::KeypadEnter)) {
    GetName();
  } else if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) {
    fw::Application::Quit();
  }
  return false;
}

void NameMenu::GetName() {
  const QString name = NameField->Text();
  if (name.isEmpty()) return;
  // Kept exactly as typed: no trimming, case as it stands.
  SQ1.StudentName = name;
  BasicQuizMenu::ShowMenu();
  PageTimer->SetMode(fw::Timer::Single);
}
