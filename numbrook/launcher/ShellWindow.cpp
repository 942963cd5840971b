#include "ShellWindow.h"

#include "F7Window.h"
#include "HandOvers.h"
#include "InstructionsWindow.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"

namespace {

fw::WindowDesign design() {
  fw::WindowDesign d;
  d.title = QStringLiteral("Orvanta version ") + SUITE_VERSION_TEXT;
  d.width = 800;
  d.height = 600;
  d.backColor = QColor(12, 12, 255);
  return d;
}

enum class TileKind { Launch, Message, Arithmetic };

struct Tile {
  const char* name;
  int left, top, width, height;
  const char* picture;
  TileKind kind;
  const char* what;  // bundle to launch, or the program named in the message
};

// Program tiles in design order.
const Tile kTiles[] = {
    {"Pipw", 385, 156, 175, 70, "Pipwick175", TileKind::Message, "Pipwick"},
    {"TwoQ", 575, 156, 175, 70, "TwoQuill175", TileKind::Launch, "2Quill.app"},
    {"Alpha", 20, 237, 160, 70, "Letterfen161", TileKind::Launch, "Letterfen.app"},
    {"States", 195, 237, 175, 70, "Statlin176", TileKind::Message, "Statlin"},
    {"Varnel", 385, 237, 175, 68, "Varnel176", TileKind::Launch, "Varnelby.app"},
    {"ThreeQ", 575, 237, 175, 70, "ThreeQuill175", TileKind::Launch, "3Quill.app"},
    {"Sumquest", 20, 318, 160, 70, "Sumquest161", TileKind::Launch, "Sumquest.app"},
    {"World", 195, 318, 175, 70, "Globrin176", TileKind::Message, "Globrin"},
    {"FourWH", 385, 318, 175, 70, "Hatchwords175", TileKind::Message, "Wordhatch"},
    {"FourQ", 575, 318, 175, 70, "FourQuill175", TileKind::Launch, "4Quill.app"},
    {"Math", 20, 399, 160, 70, "Numbrook161", TileKind::Arithmetic, ""},
    {"Bird", 195, 399, 175, 70, "Chirrow176", TileKind::Message, "Chirrow"},
    {"Palab", 385, 399, 175, 70, "Palabrix175", TileKind::Message, "Palabrix"},
    {"FiveQ", 575, 399, 175, 70, "FiveQuill175", TileKind::Launch, "5Quill.app"},
};

const fw::FontSpec kLabelFont{"Times New Roman", 17, true};
const QColor kYellow(255, 250, 5);

}  // namespace

ShellWindow::ShellWindow() : WindowOf(design()) {
  Canvas1 = AddCanvas("Canvas1", 0, 10, 780, 135);
  Canvas1->Backdrop("OVLogo900");

  for (const Tile& t : kTiles) {
    fw::Canvas* c = AddCanvas(t.name, t.left, t.top, t.width, t.height);
    c->Backdrop(t.picture);
    const Tile* tile = &t;
    c->MouseDown = [this, tile](int, int) {
      fw::Sound::Play("Click");
      switch (tile->kind) {
        case TileKind::Launch:
          fw::LaunchSibling(tile->what);
          break;
        case TileKind::Message:
          fw::MsgBox(QString("%1 is being converted to Mac OS X... check for free upgrade soon...")
                         .arg(tile->what));
          break;
        case TileKind::Arithmetic:
          Math_MouseDown();
          break;
      }
      return true;
    };
  }

  LabelRep = AddLabel("LabelRep", 25, 167, 325, 22, "Source: Rep Name");
  LabelEmail = AddLabel("LabelEmail", 25, 195, 325, 22,
                        QStringLiteral("Email: ") + SUITE_CONTACT_EMAIL);
  for (fw::Label* l : {LabelRep, LabelEmail}) {
    l->SetFont(kLabelFont);
    l->SetTextColor(kYellow);
  }
  LabelRep->MouseDown = [this](int, int) {
    LabelRep_MouseDown();
    return true;
  };
  LabelEmail->MouseDown = [this](int, int) {
    LabelEmail_MouseDown();
    return true;
  };

  InstructionsButton = AddCanvas("InstructionsButton", 385, 480, 175, 50);
  InstructionsButton->Backdrop("Instructions175x50");
  InstructionsButton->MouseDown = [this](int, int) {
    InstructionsButton_MouseDown();
    return true;
  };
  QuitButton = AddCanvas("QuitButton", 575, 480, 175, 50);
  QuitButton->Backdrop("Quit175x50");
  QuitButton->MouseDown = [this](int, int) {
    QuitButton_MouseDown();
    return true;
  };

  PageTimer = AddPageTimer("PageTimer", 200);
}

void ShellWindow::Event_Open() {
  fw::Sound::Play("Chimes");
  NumbrookToday() = fw::Date::Now();

  if (F7Module.ReadSellerFile()) {
    LabelRep->SetText("CD Source: " + F7Module.RName);
    LabelEmail->SetText("Email: " + F7Module.Email);
  }

  // A missing database or settings row leaves the mode and counters as they were.
  F7Module.LoadSettingsRow(NumbrookDatabase(), F7ModuleState::WithSixQuill);

  PlaceWindow(this, F7Module.ScreenStatus, Placement::Numbrook);
}

bool ShellWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Escape) || Keyboard::AsyncKeyDown(K::F7)) {
    ShowF7Window();
  } else if (Keyboard::AsyncKeyDown(K::M)) {
    fw::Sound::Play("Click");
    // The M key keeps the series counters of earlier races.
    ShowStartWindow(false);
  } else if (Keyboard::AsyncKeyDown(K::C)) {
    ShowF7Window();
  } else if (Keyboard::AsyncKeyDown(K::I)) {
    fw::Sound::Play("Click");
    InstructionsWindow::Show();
  }
  return true;
}

void ShellWindow::Math_MouseDown() { ShowStartWindow(true); }

void ShellWindow::InstructionsButton_MouseDown() {
  fw::Sound::Play("Click");
  InstructionsWindow::Show();
}

void ShellWindow::QuitButton_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}

void ShellWindow::LabelRep_MouseDown() {
  fw::Sound::Play("Click");
  if (ShowPostScoreWindow()) PageTimer->SetMode(fw::Timer::Single);
}

void ShellWindow::LabelEmail_MouseDown() {
  fw::Sound::Play("Click");
  ShowF7Window();
}

void ShellWindow::ShowStartWindow(bool newSeries) {
  if (ShowArithmetic(newSeries)) PageTimer->SetMode(fw::Timer::Single);
}

void ShellWindow::ShowF7Window() {
  F7Window::Show();
  PageTimer->SetMode(fw::Timer::Single);
}
