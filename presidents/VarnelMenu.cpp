#include "VarnelMenu.h"

#include "presidents/MatchWindow.h"
#include "presidents/NamesWindow.h"
#include "presidents/VarnelModule.h"

namespace {

script::Table buildPortraitScript() {
  using namespace script;
  Table t;
  // The row comes in portrait by portrait, each with its caption.
  const char* portraits[] = {"CanvasPres1", "CanvasPres2", "CanvasPres3", "CanvasPres4",
                             "CanvasPres5", "CanvasPres6", "CanvasPres7", "CanvasPres8"};
  const char* captions[] = {"LabelPres1", "LabelPres2", "LabelPres3", "LabelPres4",
                            "LabelPres5", "LabelPres6", "LabelPres7", "LabelPres8"};
  for (int i = 0; i < 8; ++i) t.At(i + 1, {Play("Click"), Show(portraits[i]), Show(captions[i])});
  // The eighth portrait springs up and lets the student's name out, which flies a loop while
  // the portrait bounces back into the row.
  t.At(20, {Play("Popp"), Top("CanvasPres8", 300)})
      .At(21, {Top("CanvasPres8", 250)})
      .At(22, {Top("CanvasPres8", 200), Show("LabelName")})
      .Track(Top, "LabelName", 23, {90, 50, 20, 5, 10, 20, 60, 50, 60, 55, 60, 58, 60})
      .Track(Left, "LabelName", 23, {650, 625, 600, 550, 500, 450, 400, 375, 360, 350, 345, 342, 340})
      .Track(Top, "CanvasPres8", 23, {250, 300, 400, 325, 300, 325, 400, 385, 380, 385, 400, 396, 390})
      .At(36, {Top("CanvasPres8", 396)});
  return t.At(37, {Top("CanvasPres8", 400), StopTimer("VSPTimer")});
}

}  // namespace

const script::Table& VarnelMenu::PortraitScript() {
  static const script::Table t = buildPortraitScript();
  return t;
}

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

void VarnelMenu::VSPTimer_Action() { PortraitScript().Step(*this, VSPNumber); }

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
