/*
 * Shows the menu from which the child starts a game or quits, while a scripted animation brings in
 * the portraits and the student's name. Event_Open starts StartTimer, whose action resets the
 * animation and starts VSPTimer; its ticks then step through PortraitScript until the script
 * itself stops the timer. The mouse and keyboard routes to a game share gameChosen_, so one menu
 * window opens at most one game. Buttons and keys already work while the animation runs.
 */
#include "VarnelMenu.h"

#include "presidents/MatchWindow.h"
#include "presidents/NamesWindow.h"
#include "presidents/VarnelModule.h"
#include "common/Quit.h"

namespace {

// Times are ticks of VSPTimer at 80 ms each, so the last one, 37, comes about 3 seconds after the
// start (37 * 80 = 2960 ms). Controls are addressed by their design names, so a name changed in
// the constructor or in AddPortraitRow must be changed here too.
script::Table buildPortraitScript() {
  using namespace script;
  Table t;
  // The row comes in portrait by portrait, each with its caption.
  const char* portraits[] = {"CanvasPres1", "CanvasPres2", "CanvasPres3", "CanvasPres4",
                             "CanvasPres5", "CanvasPres6", "CanvasPres7", "CanvasPres8"};
  const char* captions[] = {"LabelPres1", "LabelPres2", "LabelPres3", "LabelPres4",
                            "LabelPres5", "LabelPres6", "LabelPres7", "LabelPres8"};
  // Entry i runs on tick i + 1: portrait 1 appears on tick 1 and portrait 8 on tick 8. Ticks 9 to
  // 19 have no entry, which leaves a pause of just under a second before the jump.
  for (int i = 0; i < 8; ++i) t.At(i + 1, {Play(SND("Click")), Show(portraits[i]), Show(captions[i])});
  // The eighth portrait springs up and lets the student's name out, which flies a loop while
  // the portrait bounces back into the row.
  t.At(20, {Play(SND("Popp")), Top("CanvasPres8", 300)})
      .At(21, {Top("CanvasPres8", 250)})
      .At(22, {Top("CanvasPres8", 200), Show("LabelName")})
      .Track(Top, "LabelName", 23, {90, 50, 20, 5, 10, 20, 60, 50, 60, 55, 60, 58, 60})
      .Track(Left, "LabelName", 23, {650, 625, 600, 550, 500, 450, 400, 375, 360, 350, 345, 342, 340})
      .Track(Top, "CanvasPres8", 23, {250, 300, 400, 325, 300, 325, 400, 385, 380, 385, 400, 396, 390})
      .At(36, {Top("CanvasPres8", 396)});
  // Top 400 is the height AddPortraitRow gives the row, so the eighth portrait comes to rest level
  // with the other seven. The repeating timer is stopped here and nowhere else in this class.
  return t.At(37, {Top("CanvasPres8", 400), StopTimer("VSPTimer")});
}

}  // namespace

// The table is built on the first call and reused afterwards; the position in it is kept outside,
// in the window's VSPNumber.
const script::Table& VarnelMenu::PortraitScript() {
  static const script::Table t = buildPortraitScript();
  return t;
}

VarnelMenu::VarnelMenu() : WindowOf(varnel::kLook.Window("Varnelby Menu", 1088, 793)) {
  SetMenu();
  using varnel::kTimes;
  // The buttons share their left edge and size; the tops 80, 153, 226 and 299 stack them 73 apart,
  // whatever their order in the list.
  const auto button = [](const char* name, int top, fw::PicName picture, std::function<void()> click,
                         fw::Canvas** to) {
    return fw::CanvasDesign{
        .name = name, .at = {310, top, 280, 59}, .picture = picture, .click = std::move(click), .to = to};
  };
  std::vector<fw::ControlDesign> controls{
      varnel::Title(&LabelVarnel),
      varnel::Portrait(&PresidentialCanvas),
      fw::LabelDesign{.name = "LabelVersion",
                      .at = {240, 52, 100, 15},
                      .text = "version 9.05 f6",
                      .font = {kTimes, 14},
                      .color = kGrey,
                      .to = &LabelVersion},
      button(
          "CanvasMatch", 153, PIC("VevudIv59"), [this] { CanvasMatch_MouseDown(); }, &CanvasMatch),
      button(
          "CanvasTrivia", 226, PIC("Trivia59"), [this] { CanvasTrivia_MouseDown(); }, &CanvasTrivia),
      button(
          "CanvasQuit", 299, PIC("Quit59"), [this] { CanvasQuit_MouseDown(); }, &CanvasQuit),
      button(
          "CanvasNames", 80, PIC("Names59"), [this] { CanvasNames_MouseDown(); }, &CanvasNames),
  };
  // The row is brought in by the animation.
  varnel::AddPortraitRow(controls, Row, false);
  // Made after the row, the name and the trivia note lie above the eighth portrait when it
  // springs up.
  controls.insert(controls.end(), {
                                      fw::LabelDesign{.name = "LabelName",
                                                      .at = {690, 195, 150, 20},
                                                      .text = "Student Name",
                                                      .font = {kTimes, 18},
                                                      .color = kGrey,
                                                      .align = fw::Align::Center,
                                                      .visible = false,
                                                      .to = &LabelName},
                                      fw::LabelDesign{.name = "LabelSoon",
                                                      .at = {600, 240, 400, 25},
                                                      .text = "Presidential Trivia will be added soon...",
                                                      .font = {kTimes, 24},
                                                      .color = kGrey,
                                                      .visible = false,
                                                      .to = &LabelSoon},
                                  });
  // FitCaptions uses the label pointers in Row, which are null until the labels have been made, so
  // these two calls must keep this order.
  AddControls(controls);
  varnel::FitCaptions(Row);

  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  VSPTimer = AddTimer("VSPTimer", 80, [this] { VSPTimer_Action(); });
}

void VarnelMenu::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

// Puts the count and the name back to their starting state. The name waits hidden at left 690, top
// 195; tick 22 reveals it there, and from tick 23 the tracks move it, first to left 650, top 90.
void VarnelMenu::StartTimer_Action() {
  VSPNumber = 0;
  VSPTimer->SetMode(fw::Timer::Multiple);
  LabelName->SetVisible(false);
  LabelName->SetText(VarnelModule.StudentName);
  LabelName->SetTop(195);
  LabelName->SetLeft(690);
}

void VarnelMenu::VSPTimer_Action() { PortraitScript().Step(*this, VSPNumber); }

bool VarnelMenu::CanvasNames_MouseDown() {
  if (gameChosen_) return false;
  CanvasNames->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play(SND("Click"));
  // Set before the game window is shown, so a further click or key finds the choice already made
  // and opens no second game.
  gameChosen_ = true;
  NamesWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

bool VarnelMenu::CanvasMatch_MouseDown() {
  if (gameChosen_) return false;
  CanvasMatch->SetVisible(false);
  LabelSoon->SetVisible(false);
  fw::Sound::Play(SND("Click"));
  gameChosen_ = true;
  MatchWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return false;
}

// Leaves gameChosen_ alone, so a game can still be picked afterwards. The note stays up until a
// mouse click on one of the two game buttons hides it.
bool VarnelMenu::CanvasTrivia_MouseDown() {
  fw::Sound::Play(SND("Click"));
  LabelSoon->SetVisible(true);
  return false;
}

bool VarnelMenu::CanvasQuit_MouseDown() {
  ClickThenQuit();
  return false;
}

// The click sounds before the check, so a repeated key is still heard but opens nothing more.
void VarnelMenu::OpenNamesGame() {
  fw::Sound::Play(SND("Click"));
  if (gameChosen_) return;
  gameChosen_ = true;
  NamesWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// Polls the state of the keys instead of reading the event passed in, so several keys held at once
// are all noticed. Return, keypad Enter and Escape only make the click sound here; Escape does not
// leave the menu.
bool VarnelMenu::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Escape))
    fw::Sound::Play(SND("Click"));
  // N, the top-row 1 and keypad 1 each open the names game; held together they open it once.
  for (int code : {int(K::N), int(K::N1), int(K::Keypad1)})
    if (Keyboard::AsyncKeyDown(code)) OpenNamesGame();
  return false;
}
