#include "VarnelMenu.h"

#include "presidents/MatchWindow.h"
#include "presidents/NamesWindow.h"
#include "presidents/VarnelModule.h"
#include "common/Quit.h"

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
  using varnel::kTimes;
  const auto button = [](const char* name, int top, const char* picture,
                         std::function<void()> click, fw::Canvas** to) {
    return fw::CanvasDesign{.name = name, .at = {310, top, 280, 59}, .picture = picture,
                            .click = std::move(click), .to = to};
  };
  std::vector<fw::ControlDesign> controls{
      varnel::Title(&LabelVarnel),
      varnel::Portrait(&PresidentialCanvas),
      fw::LabelDesign{.name = "LabelVersion", .at = {240, 52, 100, 15},
                      .text = "version 9.05 f6", .font = {kTimes, 14}, .color = kGrey,
                      .to = &LabelVersion},
      button("CanvasMatch", 153, "VevudIv59", [this] { CanvasMatch_MouseDown(); }, &CanvasMatch),
      button("CanvasTrivia", 226, "Trivia59", [this] { CanvasTrivia_MouseDown(); },
             &CanvasTrivia),
      button("CanvasQuit", 299, "Quit59", [this] { CanvasQuit_MouseDown(); }, &CanvasQuit),
      button("CanvasNames", 80, "Names59", [this] { CanvasNames_MouseDown(); }, &CanvasNames),
  };
  // The row is brought in by the animation.
  varnel::AddPortraitRow(controls, Row, false);
  // Made after the row, the name and the trivia note lie above the eighth portrait when it
  // springs up.
  controls.insert(
      controls.end(),
      {
          fw::LabelDesign{.name = "LabelName", .at = {690, 195, 150, 20}, .text = "Student Name",
                          .font = {kTimes, 18}, .color = kGrey, .align = fw::Align::Center,
                          .visible = false, .to = &LabelName},
          fw::LabelDesign{.name = "LabelSoon", .at = {600, 240, 400, 25},
                          .text = "Presidential Trivia will be added soon...",
                          .font = {kTimes, 24}, .color = kGrey, .visible = false,
                          .to = &LabelSoon},
      });
  AddControls(controls);
  varnel::FitCaptions(Row);

  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  VSPTimer = AddTimer("VSPTimer", 80, [this] { VSPTimer_Action(); });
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

bool VarnelMenu::CanvasNames_MouseDown() {
  if (gameChosen_) return false;
  CanvasNames->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play("Click");
  gameChosen_ = true;
  NamesWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

bool VarnelMenu::CanvasMatch_MouseDown() {
  if (gameChosen_) return false;
  CanvasMatch->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play("Click");
  gameChosen_ = true;
  MatchWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

bool VarnelMenu::CanvasTrivia_MouseDown() {
  fw::Sound::Play("Click");
  LabelSoon->SetVisible(true);
  return false;
}

bool VarnelMenu::CanvasQuit_MouseDown() {
  ClickThenQuit();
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
