/*
 * Builds the panel from fixed designs and a table of run counters, then fills in what depends on
 * program state when the window opens. The radio buttons only pass a mode number to the inherited
 * SwitchTo, and the rules given to the base let it call ShowModeInForce, so the selection follows
 * F7Module.ScreenStatus. The constructor's AddControls has to come before Event_Open, which uses
 * the control pointers it fills. The award and score handlers ask for the other window first and
 * start PageTimer only when one is shown, while the menu and the keyboard leave through GoBack.
 */
#include "F7Window.h"

#include "HandOvers.h"
#include "ShellWindow.h"
#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"
#include "common/Quit.h"

namespace {

// Evaluated for each new panel, so the placement follows the ScreenStatus of that moment.
fw::WindowDesign design() {
  return fw::WindowDesign{
      .title = "Control Panel", .width = 800, .height = 600, .backColor = kPanelBlue,
      .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

// Runs while the base classes are still being built, so `w` may only be captured here; its
// controls do not exist until the constructor body has called AddControls.
ControlPanelRules rules(F7Window* w) {
  // The switched panel stands at top 3, left 3, unlike the windows that open in mode 2.
  return {.db = &NumbrookDatabase(),
          .switched = {8, 4, 3, 3},
          // A refused or meaningless switch puts the selection back.
          .showModeInForce = [w] { w->ShowModeInForce(); },
          .back = [] { ShellWindow::Show(); }};
}

const QString kFont = "Times New Roman";

// The run-count lines: lead-in and counter, top to bottom.
struct RunCount {
  // Each row ties a counter in F7Module to a label of the window through member pointers, so the
  // constructor and Event_Open can walk the same table and cannot pair a count with the wrong
  // label.
  const char* name;
  int top;
  const char* leadIn;
  int F7ModuleState::*counter;
  fw::Label* F7Window::*label;
};
// A new line needs a counter in F7ModuleState, a label field in F7Window and a row here. The tops
// lie 27 to 30 apart for labels 24 high, and the last one ends at 335, above the score picture at
// 360.
const RunCount kRunCounts[] = {
    {"LabelLetterfen", 167, "Letterfen : ", &F7ModuleState::LetterfenRT, &F7Window::LabelLetterfen},
    {"Label2Quill", 196, "2Quill Spelling has run ", &F7ModuleState::TwoQuillRT, &F7Window::Label2Quill},
    {"Label3Quill", 223, "3Quill Spelling has run ", &F7ModuleState::ThreeQuillRT, &F7Window::Label3Quill},
    {"Label4Quill", 252, "4Quill Spelling has run ", &F7ModuleState::FourQuillRT, &F7Window::Label4Quill},
    {"Label5Quill", 281, "5Quill Spelling has run ", &F7ModuleState::FiveQuillRT, &F7Window::Label5Quill},
    {"LabelNumbrook", 311, "Numbrook : ", &F7ModuleState::NumbrookRT, &F7Window::LabelNumbrook},
};

}  // namespace

F7Window::F7Window() : WindowOf(design(), rules(this)) {
  // The panel's texts quit the program when clicked; the run counts only click.
  const auto quit = [this] { QuitButton_MouseDown(); };
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelControl", .at = {20, 30, 410, 36},
                      .text = "Orvanta Control Panel", .font = {kFont, 40, false, false, true},
                      .click = quit, .to = &LabelControl},
      fw::LabelDesign{.name = "LabelDate", .at = {20, 70, 280, 22}, .text = "Date",
                      .font = {kFont, 18, true}, .click = quit, .to = &LabelDate},
      fw::LabelDesign{.name = "LabelTechSupport", .at = {20, 122, 375, 20},
                      .text = SUITE_TECH_SUPPORT, .font = {kFont, 18, true},
                      .color = kSupportYellow, .click = quit, .to = &LabelTechSupport},
      fw::LineDesign{.name = "Line1", .x1 = 25, .y1 = 155, .x2 = 545, .y2 = 155, .width = 2,
                     .to = &Line1},
  };
  // The labels get no text here, because the counts are put in by Event_Open. `&(this->*r.label)`
  // is the address of the window's own pointer field, which AddControls fills like the directly
  // named ones.
  for (const RunCount& r : kRunCounts)
    controls.push_back(fw::LabelDesign{.name = r.name, .at = {20, r.top, 320, 24},
                                       .font = {kFont, 20, true},
                                       .click = [] { fw::Sound::Play(RES("Click")); },
                                       .to = &(this->*r.label)});
  controls.insert(
      controls.end(),
      {
          fw::RadioDesign{.name = "RadioFull", .at = {440, 170, 105, 20}, .caption = "Full Screen",
                          .font = {kFont, 16, true}, .value = true,
                          .action = [this] { RadioFull_Action(); }, .to = &RadioFull},
          fw::RadioDesign{.name = "Radio800", .at = {440, 200, 105, 20}, .caption = "800x600",
                          .font = {kFont, 16, true}, .action = [this] { Radio800_Action(); },
                          .to = &Radio800},
          fw::CanvasDesign{.name = "CanvasAuthor", .at = {580, 30, 150, 150},
                           .picture = RES("AuthorPhoto150"), .to = &CanvasAuthor},
          fw::LabelDesign{.name = "LabelRep1", .at = {580, 185, 158, 35},
                          .text = SUITE_AUTHOR_CREDIT, .font = {kFont, 16, true},
                          .multiline = true, .click = quit, .to = &LabelRep1},
          fw::CanvasDesign{.name = "CanvasTalvesh", .at = {380, 330, 175, 140},
                           .picture = RES("TalveshAward141"),
                           .click = [this] { CanvasTalvesh_MouseDown(); }, .to = &CanvasTalvesh},
          fw::CanvasDesign{.name = "CanvasQuorvin", .at = {569, 330, 175, 140},
                           .picture = RES("QuorvinAward141"),
                           .click = [this] { CanvasQuorvin_MouseDown(); }, .to = &CanvasQuorvin},
          fw::CanvasDesign{.name = "CanvasCheckScores", .at = {15, 360, 350, 112},
                           .picture = RES("CheckScores350x112"),
                           .click = [this] { CanvasCheckScores_MouseDown(); },
                           .to = &CanvasCheckScores},
          fw::CanvasDesign{.name = "CanvasMenu", .at = {14, 480, 350, 50},
                           .picture = RES("OrvantaMenu350"), .click = [this] { CanvasMenu_MouseDown(); },
                           .to = &CanvasMenu},
          fw::CanvasDesign{.name = "QuitButton", .at = {569, 480, 175, 50},
                           .picture = RES("Quit175x50"), .click = quit, .to = &QuitButton},
      });
  AddControls(controls);

  // The base's page timer, kept in a field so that the handlers below can start it once another
  // window has taken over.
  PageTimer = Page();
}

void F7Window::Event_Open() {
  // Opening in a mode selects that mode's radio button; selecting the one already in force
  // only clicks.
  const int mode = F7Module.ScreenStatus;
  if (mode == 1) Radio800->SetValue(true);
  else if (mode == 2) RadioFull->SetValue(true);
  // Needed for a mode other than 1 or 2: no SetValue ran above, and the design has "Full Screen"
  // selected, so with ScreenStatus 0 this call clears both buttons.
  ShowModeInForce();

  // Counts are read once per opening. A LetterfenRT of 12 gives "Letterfen : 12 times"; the
  // lead-ins carry their own trailing space.
  for (const RunCount& r : kRunCounts) {
    (this->*r.label)->SetText(
        QString::fromLatin1(r.leadIn) + QString::number(F7Module.*(r.counter)) + " times");
  }
  // The launcher sets the date before the panel can open; a missing one shows the design text.
  if (const auto& today = NumbrookToday()) LabelDate->SetText(today->LongDate());
}

// 2 is full screen and 1 is 800x600, the same numbers Event_Open and ShowModeInForce compare with
// ScreenStatus, so they have to change together.
void F7Window::RadioFull_Action() { SwitchTo(2); }
void F7Window::Radio800_Action() { SwitchTo(1); }

// Uses ShowValue where Event_Open uses SetValue: this only brings the buttons in line with the
// mode and is not meant to ask for a switch.
void F7Window::ShowModeInForce() {
  // The buttons tell the mode in force.
  Radio800->ShowValue(F7Module.ScreenStatus == 1);
  RadioFull->ShowValue(F7Module.ScreenStatus == 2);
}

void F7Window::CanvasQuorvin_MouseDown() {
  if (ShowAwardWindow(1)) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasTalvesh_MouseDown() {
  if (ShowAwardWindow(2)) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasCheckScores_MouseDown() {
  fw::Sound::Play(RES("Click"));
  if (ShowScoreBrowser()) PageTimer->SetMode(fw::Timer::Single);
}

void F7Window::CanvasMenu_MouseDown() {
  fw::Sound::Play(RES("Click"));
  GoBack();
}

void F7Window::QuitButton_MouseDown() {
  ClickThenQuit();
}

// The key passed in is ignored; the keyboard's present state decides, so F7, Escape or M held down
// while another key is pressed also goes back. Every key clicks and is reported as handled,
// including those that do nothing else.
bool F7Window::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(RES("Click"));
  if (Keyboard::AsyncKeyDown(K::F7) || Keyboard::AsyncKeyDown(K::Escape) ||
      Keyboard::AsyncKeyDown(K::M))
    GoBack();
  return true;
}
