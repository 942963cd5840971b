#include "VarnelMenu.h"

#include "presidents/MatchWindow.h"
#include "presidents/NamesWindow.h"
#include "presidents/VarnelModule.h"

namespace {
// Ticks 23 to 35 of the animation: the name's Top and Left, the eighth portrait's Top.
struct Flight {
  int nameTop, nameLeft, portraitTop;
};
constexpr Flight kFlight[] = {{90, 650, 250}, {50, 625, 300}, {20, 600, 400}, {5, 550, 325},
                              {10, 500, 300}, {20, 450, 325}, {60, 400, 400}, {50, 375, 385},
                              {60, 360, 380}, {55, 350, 385}, {60, 345, 400}, {58, 342, 396},
                              {60, 340, 390}};
}  // namespace

VarnelMenu::VarnelMenu() : WindowOf(varnel::Design("Varnelby Menu", 1088, 793)) {
  SetMenu();
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  LabelVarnel = varnel::AddTitle(this);
  PresidentialCanvas = varnel::AddPortrait(this);
  PageTimer = AddPageTimer("PageTimer", 1000);
  LabelVersion = varnel::AddGreyLabel(this, "LabelVersion", 240, 52, 100, 15, "version 9.05 f6", 14);

  auto button = [this](const char* name, int top, const char* picture) {
    fw::Canvas* c = AddCanvas(name, 310, top, 280, 59);
    c->Backdrop(picture);
    return c;
  };
  CanvasMatch = button("CanvasMatch", 153, RES("VevudIv59"));
  CanvasMatch->MouseDown = [this](int x, int y) { return CanvasMatch_MouseDown(x, y); };
  CanvasTrivia = button("CanvasTrivia", 226, RES("Trivia59"));
  CanvasTrivia->MouseDown = [this](int x, int y) { return CanvasTrivia_MouseDown(x, y); };
  CanvasQuit = button("CanvasQuit", 299, RES("Quit59"));
  CanvasQuit->MouseDown = [this](int x, int y) { return CanvasQuit_MouseDown(x, y); };
  CanvasNames = button("CanvasNames", 80, RES("Names59"));
  CanvasNames->MouseDown = [this](int x, int y) { return CanvasNames_MouseDown(x, y); };

  // The row is brought in by the animation.
  Row = varnel::AddPortraitRow(this);
  for (int i = 0; i < 8; ++i) {
    Row.canvases[i]->SetVisible(false);
    Row.captions[i]->SetVisible(false);
  }
  // Made after the row, the name and the trivia note lie above the eighth portrait when it
  // springs up.
  VSPTimer = AddTimer("VSPTimer", 80, [this] { VSPTimer_Action(); });
  LabelName = varnel::AddGreyLabel(this, "LabelName", 690, 195, 150, 20, "Student Name", 18);
  LabelName->SetAlignment(fw::Align::Center);
  LabelName->SetVisible(false);
  LabelSoon = varnel::AddGreyLabel(this, "LabelSoon", 600, 240, 400, 25,
                                   "Presidential Trivia will be added soon...", 24);
  LabelSoon->SetVisible(false);
}

void VarnelMenu::Event_Open() {
  varnel::Place(this);
  StartTimer->SetMode(fw::Timer::Single);
}

void VarnelMenu::StartTimer_Action() {
  VSPNumber = 0;
  VSPTimer->SetMode(fw::Timer::Multiple);
  LabelName->SetVisible(false);
  LabelName->SetText(VarnelModule.StudentName);
  LabelName->SetTop(195);
  LabelName->SetLeft(690);
}

void VarnelMenu::VSPTimer_Action() {
  const int tick = ++VSPNumber;
  fw::Canvas* eighth = Row.canvases[7];
  if (tick >= 1 && tick <= 8) {
    fw::Sound::Play("Click");
    Row.canvases[tick - 1]->SetVisible(true);
    Row.captions[tick - 1]->SetVisible(true);
  } else if (tick == 20) {
    fw::Sound::Play("Popp");
    eighth->SetTop(300);
  } else if (tick == 21) {
    eighth->SetTop(250);
  } else if (tick == 22) {
    eighth->SetTop(200);
    LabelName->SetVisible(true);
  } else if (tick >= 23 && tick <= 35) {
    const Flight& f = kFlight[tick - 23];
    LabelName->SetTop(f.nameTop);
    LabelName->SetLeft(f.nameLeft);
    eighth->SetTop(f.portraitTop);
  } else if (tick == 36) {
    eighth->SetTop(396);
  } else if (tick == 37) {
    eighth->SetTop(400);
    VSPTimer->SetMode(fw::Timer::Off);
  }
}

bool VarnelMenu::CanvasNames_MouseDown(int, int) {
  if (gameChosen_) return false;
  CanvasNames->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play("Click");
  gameChosen_ = true;
  NamesWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

bool VarnelMenu::CanvasMatch_MouseDown(int, int) {
  if (gameChosen_) return false;
  CanvasMatch->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play("Click");
  gameChosen_ = true;
  MatchWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

bool VarnelMenu::CanvasTrivia_MouseDown(int, int) {
  fw::Sound::Play("Click");
  LabelSoon->SetVisible(true);
  return false;
}

bool VarnelMenu::CanvasQuit_MouseDown(int, int) {
  varnel::ClickAndQuit();
  return false;
}

void VarnelMenu::OpenNamesGame() {
  fw::Sound::Play("Click");
  if (gameChosen_) return;
  gameChosen_ = true;
  NamesWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

bool VarnelMenu::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    fw::Sound::Play("Click");
  // N, the top-row 1 and keypad 1 each open the names game; held together they open it once.
  for (int code : {int(K::N), int(K::N1), int(K::Keypad1)})
    if (Keyboard::AsyncKeyDown(code)) OpenNamesGame();
  return false;
}
