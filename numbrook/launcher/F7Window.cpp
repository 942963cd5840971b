#include "F7Window.h"

#include "HandOvers.h"
#include "ShellWindow.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"

namespace {

fw::WindowDesign design() {
  fw::WindowDesign d;
  d.title = "Control Panel";
  d.width = 800;
  d.height = 600;
  d.backColor = QColor(29, 29, 255);
  return d;
}

const QString kFont = "Times New Roman";

// The run-count lines: lead-in and counter, top to bottom.
struct RunCount {
  const char* name;
  int top;
  const char* leadIn;
  int F7ModuleState::*counter;
};
const RunCount kRunCounts[] = {
    {"LabelLetterfen", 167, "Letterfen : ", &F7ModuleState::LetterfenRT},
    {"Label2Quill", 196, "2Quill Spelling has run ", &F7ModuleState::TwoQuillRT},
    {"Label3Quill", 223, "3Quill Spelling has run ", &F7ModuleState::ThreeQuillRT},
    {"Label4Quill", 252, "4Quill Spelling has run ", &F7ModuleState::FourQuillRT},
    {"Label5Quill", 281, "5Quill Spelling has run ", &F7ModuleState::FiveQuillRT},
    {"LabelNumbrook", 311, "Numbrook : ", &F7ModuleState::NumbrookRT},
};

}  // namespace

F7Window::F7Window() : WindowOf(design()) {
  auto quitOnClick = [this](fw::Label* l) {
    l->MouseDown = [this](int, int) {
      QuitButton_MouseDown();
      return true;
    };
  };

  LabelControl = AddLabel("LabelControl", 20, 30, 410, 36, "Orvanta Control Panel");
  LabelControl->SetFont({kFont, 40, false, false, true});
  LabelDate = AddLabel("LabelDate", 20, 70, 280, 22, "Date");
  LabelDate->SetFont({kFont, 18, true});
  LabelTechSupport = AddLabel("LabelTechSupport", 20, 122, 375, 20, SUITE_TECH_SUPPORT);
  LabelTechSupport->SetFont({kFont, 18, true});
  LabelTechSupport->SetTextColor(QColor(251, 255, 9));
  Line1 = AddLine("Line1", 25, 155, 545, 155);
  Line1->SetColor(Qt::black);
  Line1->SetLineWidth(2);

  fw::Label* counts[6];
  for (int i = 0; i < 6; ++i) {
    const RunCount& r = kRunCounts[i];
    counts[i] = AddLabel(r.name, 20, r.top, 320, 24);
    counts[i]->SetFont({kFont, 20, true});
    counts[i]->MouseDown = [](int, int) {
      fw::Sound::Play("Click");
      return true;
    };
  }
  LabelLetterfen = counts[0];
  Label2Quill = counts[1];
  Label3Quill = counts[2];
  Label4Quill = counts[3];
  Label5Quill = counts[4];
  LabelNumbrook = counts[5];

  RadioFull = AddRadioButton("RadioFull", 440, 170, 105, 20, "Full Screen");
  Radio800 = AddRadioButton("Radio800", 440, 200, 105, 20, "800x600");
  for (fw::RadioButton* r : {RadioFull, Radio800}) r->SetFont({kFont, 16, true});
  RadioFull->SetValue(true);
  RadioFull->Action = [this] { RadioFull_Action(); };
  Radio800->Action = [this] { Radio800_Action(); };

  CanvasAuthor = AddCanvas("CanvasAuthor", 580, 30, 150, 150);
  CanvasAuthor->Backdrop("AuthorPhoto150");
  LabelRep1 = AddLabel("LabelRep1", 580, 185, 158, 35, SUITE_AUTHOR_CREDIT);
  LabelRep1->SetFont({kFont, 16, true});
  LabelRep1->SetMultiline(true);

  for (fw::Label* l : {LabelControl, LabelDate, LabelTechSupport, LabelRep1}) {
    l->SetAlignment(fw::Align::Left);
    quitOnClick(l);
  }

  CanvasTalvesh = AddCanvas("CanvasTalvesh", 380, 330, 175, 140);
  CanvasTalvesh->Backdrop("TalveshAward141");
  CanvasTalvesh->MouseDown = [this](int, int) {
    CanvasTalvesh_MouseDown();
    return true;
  };
  CanvasQuorvin = AddCanvas("CanvasQuorvin", 569, 330, 175, 140);
  CanvasQuorvin->Backdrop("QuorvinAward141");
  CanvasQuorvin->MouseDown = [this](int, int) {
    CanvasQuorvin_MouseDown();
    return true;
  };
  CanvasCheckScores = AddCanvas("CanvasCheckScores", 15, 360, 350, 112);
  CanvasCheckScores->Backdrop("CheckScores350x112");
  CanvasCheckScores->MouseDown = [this](int, int) {
    CanvasCheckScores_MouseDown();
    return true;
  };
  CanvasMenu = AddCanvas("CanvasMenu", 14, 480, 350, 50);
  CanvasMenu->Backdrop("OrvantaMenu350");
  CanvasMenu->MouseDown = [this](int, int) {
    CanvasMenu_MouseDown();
    return true;
  };
  QuitButton = AddCanvas("QuitButton", 569, 480, 175, 50);
  QuitButton->Backdrop("Quit175x50");
  QuitButton->MouseDown = [this](int, int) {
    QuitButton_MouseDown();
    return true;
  };

  PageTimer = AddPageTimer("PageTimer", 100);
}

void F7Window::Event_Open() {
  // Placing in a mode selects that mode's radio button; selecting the one already in force
  // only clicks.
  const int mode = F7Module.ScreenStatus;
  PlaceWindow(this, mode, Placement::Numbrook);
  if (mode == 1) Radio800->SetValue(true);
  else if (mode == 2) RadioFull->SetValue(true);
  ShowModeInForce();

  for (const RunCount& r : kRunCounts) {
    Content()->findChild<fw::Label*>(r.name)->SetText(
        QString::fromLatin1(r.leadIn) + QString::number(F7Module.*(r.counter)) + " times");
  }
  // The launcher sets the date before the panel can open; a missing one shows the design text.
  if (const auto& today = NumbrookToday()) LabelDate->SetText(today->LongDate());
}

void F7Window::RadioFull_Action() {
  SwitchMode(1, 2);
  ShowModeInForce();
}
void F7Window::Radio800_Action() {
  SwitchMode(2, 1);
  ShowModeInForce();
}

void F7Window::ShowModeInForce() {
  // A refused or meaningless switch puts the selection back: the buttons tell the mode in force.
  Radio800->ShowValue(F7Module.ScreenStatus == 1);
  RadioFull->ShowValue(F7Module.ScreenStatus == 2);
}

void F7Window::SwitchMode(int fromMode, int toMode) {
  fw::Sound::Play("Click");
  // Only a switch away from the other valid mode does anything.
  if (F7Module.ScreenStatus != fromMode) return;
  // A missing or unconnectable database has been reported by the helper; nothing changes.
  ProgramDatabase& program = NumbrookDatabase();
  if (!program.OpenOVDB7()) {
    program.reset();
    return;
  }
  fw::Database& db = *program;
  bool stored = db.Begin() &&
                db.SQLExecute("UPDATE OVK SET ScreenSize = ? WHERE RandomPC = 1", {toMode}) &&
                db.RowsAffected() == 1 && db.Commit();
  if (!stored) {
    // Nothing half-written stays: roll back, close, and leave the mode and the place alone.
    db.Rollback();
    db.Close();
    fw::MsgBox("Window size not changed...");
    return;
  }
  db.Close();
  fw::Sound::Play("Chimes");
  F7Module.ScreenStatus = toMode;
  if (toMode == 2) {
    // The switched panel stands at top 3, left 3, unlike the windows that open in mode 2.
    PlaceWindowAt(this, {3, 3, fw::Screen::Width(), fw::Screen::Height(), true}, true);
  } else {
    SetWidth(800);
    SetHeight(600);
    PlaceWindow(this, 1, Placement::Numbrook);
  }
  update();
}

void F7Window::CanvasQuorvin_MouseDown() {
  if (ShowAwardWindow(1)) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasTalvesh_MouseDown() {
  if (ShowAwardWindow(2)) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasCheckScores_MouseDown() {
  fw::Sound::Play("Click");
  if (ShowScoreBrowser()) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasMenu_MouseDown() {
  fw::Sound::Play("Click");
  ShowShell();
}

void F7Window::QuitButton_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}

void F7Window::ShowShell() {
  ShellWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

bool F7Window::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play("Click");
  if (Keyboard::AsyncKeyDown(K::F7) || Keyboard::AsyncKeyDown(K::Escape) ||
      Keyboard::AsyncKeyDown(K::M))
    ShowShell();
  return true;
}
