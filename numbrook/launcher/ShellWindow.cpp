/*
 * Puts the launcher on screen and sends the user on from it. The constructor makes one picture per
 * row of kTiles; a click passes through tileClicked, which starts another program, shows a message
 * or opens the arithmetic. Event_Open sets what later windows read: today's date and the settings
 * row in F7Module. Mouse handlers and Event_KeyDown meet in ShowStartWindow and ShowF7Window,
 * which show the next window first and then start PageTimer, so that the launcher closes after its
 * successor is up.
 */
#include "ShellWindow.h"

#include "common/ControlPanel.h"
#include "HandOvers.h"
#include "InstructionsWindow.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// Called from the constructor, before Event_Open reads the settings row, so the place follows the
// ScreenStatus held until then.
fw::WindowDesign design() {
  return fw::WindowDesign{.title = QStringLiteral("Orvanta version ") + SUITE_VERSION_TEXT,
                          .width = 800,
                          .height = 600,
                          .backColor = kShellBlue,
                          .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

enum class TileKind { Launch, Message, Arithmetic };

// The rows of kTiles are kept for the program's whole life, since the click handlers hold
// references to them.
struct Tile {
  const char* name;
  int left, top, width, height;
  fw::PicName picture;
  TileKind kind;
  const char* what;  // bundle to launch, or the program named in the message
};

// Program tiles in design order.
const Tile kTiles[] = {
    {"Pipw", 385, 156, 175, 70, PIC("Pipwick175"), TileKind::Message, "Pipwick"},
    {"TwoQ", 575, 156, 175, 70, PIC("TwoQuill175"), TileKind::Launch, "2Quill.app"},
    {"Alpha", 20, 237, 160, 70, PIC("Letterfen161"), TileKind::Launch, "Letterfen.app"},
    {"States", 195, 237, 175, 70, PIC("Statlin176"), TileKind::Message, "Statlin"},
    {"Varnel", 385, 237, 175, 68, PIC("Varnel176"), TileKind::Launch, "Varnelby.app"},
    {"ThreeQ", 575, 237, 175, 70, PIC("ThreeQuill175"), TileKind::Launch, "3Quill.app"},
    {"Sumquest", 20, 318, 160, 70, PIC("Sumquest161"), TileKind::Launch, "Sumquest.app"},
    {"World", 195, 318, 175, 70, PIC("Globrin176"), TileKind::Message, "Globrin"},
    {"FourWH", 385, 318, 175, 70, PIC("Hatchwords175"), TileKind::Message, "Wordhatch"},
    {"FourQ", 575, 318, 175, 70, PIC("FourQuill175"), TileKind::Launch, "4Quill.app"},
    {"Math", 20, 399, 160, 70, PIC("Numbrook161"), TileKind::Arithmetic, ""},
    {"Bird", 195, 399, 175, 70, PIC("Chirrow176"), TileKind::Message, "Chirrow"},
    {"Palab", 385, 399, 175, 70, PIC("Palabrix175"), TileKind::Message, "Palabrix"},
    {"FiveQ", 575, 399, 175, 70, PIC("FiveQuill175"), TileKind::Launch, "5Quill.app"},
};

// A program tile: starts its program, says it is coming, or opens the arithmetic.
void tileClicked(ShellWindow* shell, const Tile& tile) {
  fw::Sound::Play(SND("Click"));
  // Launch and Message leave the launcher open, as neither starts PageTimer; Arithmetic closes it
  // once the arithmetic is shown.
  switch (tile.kind) {
    case TileKind::Launch:
      fw::LaunchSibling(tile.what);
      break;
    case TileKind::Message:
      fw::MsgBox(
          QString("%1 is being converted to Mac OS X... check for free upgrade soon...").arg(tile.what));
      break;
    case TileKind::Arithmetic:
      shell->Math_MouseDown();
      break;
  }
}

const fw::FontSpec kLabelFont{"Times New Roman", 17, true};

}  // namespace

ShellWindow::ShellWindow() : WindowOf(design()) {
  std::vector<fw::ControlDesign> controls{
      fw::CanvasDesign{
          .name = "Canvas1", .at = {0, 10, 780, 135}, .picture = PIC("OVLogo900"), .to = &Canvas1},
  };
  // The handler captures t by reference. That still holds after the loop ends, because t names an
  // element of the static kTiles and not a copy; with a plain Tile as loop variable the reference
  // would dangle.
  for (const Tile& t : kTiles)
    controls.push_back(fw::CanvasDesign{
        .name = t.name, .at = {t.left, t.top, t.width, t.height}, .picture = t.picture, .click = [this, &t] {
          tileClicked(this, t);
        }});
  controls.insert(controls.end(), {
                                      fw::LabelDesign{.name = "LabelRep",
                                                      .at = {25, 167, 325, 22},
                                                      .text = "Source: Rep Name",
                                                      .font = kLabelFont,
                                                      .color = kContactYellow,
                                                      .click = [this] { LabelRep_MouseDown(); },
                                                      .to = &LabelRep},
                                      fw::LabelDesign{.name = "LabelEmail",
                                                      .at = {25, 195, 325, 22},
                                                      .text = QStringLiteral("Email: ") + SUITE_CONTACT_EMAIL,
                                                      .font = kLabelFont,
                                                      .color = kContactYellow,
                                                      .click = [this] { LabelEmail_MouseDown(); },
                                                      .to = &LabelEmail},
                                      fw::CanvasDesign{.name = "InstructionsButton",
                                                       .at = {385, 480, 175, 50},
                                                       .picture = PIC("Instructions175x50"),
                                                       .click = [this] { InstructionsButton_MouseDown(); },
                                                       .to = &InstructionsButton},
                                      fw::CanvasDesign{.name = "QuitButton",
                                                       .at = {575, 480, 175, 50},
                                                       .picture = PIC("Quit175x50"),
                                                       .click = [this] { QuitButton_MouseDown(); },
                                                       .to = &QuitButton},
                                  });
  AddControls(controls);

  // Created here but started by the handlers that hand over; 200 milliseconds then pass before
  // this window closes.
  PageTimer = AddPageTimer("PageTimer", 200);
  // The suite's front door: a close box here, or in a window opened from here, never leads back
  // to an arithmetic menu that handed over to the launcher earlier.
  SetFirstWindow();
}

void ShellWindow::Event_Open() {
  fw::Sound::Play(SND("Chimes"));
  // An opening of the launcher takes the date anew, so a return after midnight moves it on.
  NumbrookToday() = fw::Date::Now();

  // Both labels change together or not at all; when the read fails they keep the texts of their
  // designs.
  if (F7Module.ReadSellerFile()) {
    LabelRep->SetText("CD Source: " + F7Module.RName);
    LabelEmail->SetText("Email: " + F7Module.Email);
  }

  // A missing database or settings row leaves the mode and counters as they were.
  F7Module.LoadSettingsRow(NumbrookDatabase(), F7ModuleState::WithSixQuill);
}

bool ShellWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Escape) || Keyboard::AsyncKeyDown(K::F7)) {
    ShowF7Window();
  } else if (Keyboard::AsyncKeyDown(K::M)) {
    fw::Sound::Play(SND("Click"));
    // The M key keeps the series counters of earlier races.
    ShowStartWindow(false);
  } else if (Keyboard::AsyncKeyDown(K::C)) {
    ShowF7Window();
  } else if (Keyboard::AsyncKeyDown(K::I)) {
    fw::Sound::Play(SND("Click"));
    InstructionsWindow::Show();
  }
  return true;
}

void ShellWindow::Math_MouseDown() { ShowStartWindow(true); }

void ShellWindow::InstructionsButton_MouseDown() {
  fw::Sound::Play(SND("Click"));
  InstructionsWindow::Show();
}

void ShellWindow::QuitButton_MouseDown() { ClickThenQuit(); }

void ShellWindow::LabelRep_MouseDown() {
  fw::Sound::Play(SND("Click"));
  if (ShowPostScoreWindow()) PageTimer->SetMode(fw::Timer::Single);
}

void ShellWindow::LabelEmail_MouseDown() {
  fw::Sound::Play(SND("Click"));
  ShowF7Window();
}

// Plays no sound itself, as the tile and the M key have clicked before. When ShowArithmetic
// returns false the launcher stays open for another try.
void ShellWindow::ShowStartWindow(bool newSeries) {
  if (ShowArithmetic(newSeries)) PageTimer->SetMode(fw::Timer::Single);
}

// Unlike the arithmetic, the panel is not asked whether it was shown: the timer starts in any
// case.
void ShellWindow::ShowF7Window() {
  ControlPanel::Show();
  PageTimer->SetMode(fw::Timer::Single);
}
