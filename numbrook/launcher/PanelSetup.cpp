/*
 * Builds the control panel from a list of control designs and fills it from the settings held in
 * F7Module. The constructor lays out the controls with empty run counts; Event_Open then writes
 * the counts, the date and the selected mode, so it relies on the labels and radio buttons made
 * before. A radio button calls SwitchTo, and ShowModeInForce makes both buttons agree with
 * ScreenStatus again. The panel is left in three ways: quit ends the program, GoBack returns to
 * the launcher, and HandOver closes the panel after another window has come up.
 */
#include "PanelSetup.h"

#include "HandOvers.h"
#include "ShellWindow.h"
#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"
#include "common/Quit.h"

namespace {

const QString kFont = "Times New Roman";

// The run-count lines: lead-in and counter, top to bottom.
struct RunCount {
  const char* name;
  int top;
  const char* leadIn;
  // A pointer to a member, not a number: the count is looked up in F7Module when Event_Open runs,
  // so the table can be constant and still show the counts of that moment.
  int F7ModuleState::*counter;
};
// One row makes one line. The name serves twice, for the design in the constructor and for the
// lookup in Event_Open, so a new row needs a name no other control has.
const RunCount kRunCounts[] = {
    {"LabelLetterfen", 167, "Letterfen : ", &F7ModuleState::LetterfenRT},
    {"Label2Quill", 196, "2Quill Spelling has run ", &F7ModuleState::TwoQuillRT},
    {"Label3Quill", 223, "3Quill Spelling has run ", &F7ModuleState::ThreeQuillRT},
    {"Label4Quill", 252, "4Quill Spelling has run ", &F7ModuleState::FourQuillRT},
    {"Label5Quill", 281, "5Quill Spelling has run ", &F7ModuleState::FiveQuillRT},
    {"LabelNumbrook", 311, "Numbrook : ", &F7ModuleState::NumbrookRT},
};

fw::WindowDesign design() {
  return fw::WindowDesign{.title = "Control Panel",
                          .width = 800,
                          .height = 600,
                          .backColor = kPanelBlue,
                          .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

}  // namespace

// The switched panel stands at top 3, left 3, unlike the windows that open in mode 2.
NumbrookPanel::NumbrookPanel() : WindowOf(design(), {8, 4, 3, 3}) {
  // The panel's texts quit the program when clicked; the run counts only click.
  const std::function<void()> quit = ClickThenQuit;
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelControl",
                      .at = {20, 30, 410, 36},
                      .text = "Orvanta Control Panel",
                      .font = {kFont, 40, false, false, true},
                      .click = quit},
      fw::LabelDesign{.name = "LabelDate",
                      .at = {20, 70, 280, 22},
                      .text = "Date",
                      .font = {kFont, 18, true},
                      .click = quit},
      fw::LabelDesign{.name = "LabelTechSupport",
                      .at = {20, 122, 375, 20},
                      .text = SUITE_TECH_SUPPORT,
                      .font = {kFont, 18, true},
                      .color = kSupportYellow,
                      .click = quit},
      fw::LineDesign{.name = "Line1", .x1 = 25, .y1 = 155, .x2 = 545, .y2 = 155, .width = 2},
  };
  for (const RunCount& r : kRunCounts)
    controls.push_back(
        fw::LabelDesign{.name = r.name, .at = {20, r.top, 320, 24}, .font = {kFont, 20, true}, .click = [] {
                          fw::Sound::Play(SND("Click"));
                        }});
  // RadioFull is designed as selected whatever the mode; Event_Open puts that right. The two radio
  // pointers are filled through .to, and their null initialisers have run before this body, so
  // they cannot wipe the result.
  controls.insert(
      controls.end(),
      {
          fw::RadioDesign{.name = "RadioFull",
                          .at = {440, 170, 105, 20},
                          .caption = "Full Screen",
                          .font = {kFont, 16, true},
                          .value = true,
                          .action = [this] { SwitchTo(2); },
                          .to = &RadioFull},
          fw::RadioDesign{.name = "Radio800",
                          .at = {440, 200, 105, 20},
                          .caption = "800x600",
                          .font = {kFont, 16, true},
                          .action = [this] { SwitchTo(1); },
                          .to = &Radio800},
          fw::CanvasDesign{
              .name = "CanvasAuthor", .at = {580, 30, 150, 150}, .picture = PIC("AuthorPhoto150")},
          fw::LabelDesign{.name = "LabelRep1",
                          .at = {580, 185, 158, 35},
                          .text = SUITE_AUTHOR_CREDIT,
                          .font = {kFont, 16, true},
                          .multiline = true,
                          .click = quit},
          fw::CanvasDesign{.name = "CanvasTalvesh",
                           .at = {380, 330, 175, 140},
                           .picture = PIC("TalveshAward141"),
                           .click = [this] { HandOver(ShowAwardWindow(2)); }},
          fw::CanvasDesign{.name = "CanvasQuorvin",
                           .at = {569, 330, 175, 140},
                           .picture = PIC("QuorvinAward141"),
                           .click = [this] { HandOver(ShowAwardWindow(1)); }},
          fw::CanvasDesign{.name = "CanvasCheckScores",
                           .at = {15, 360, 350, 112},
                           .picture = PIC("CheckScores350x112"),
                           .click =
                               [this] {
                                 fw::Sound::Play(SND("Click"));
                                 HandOver(ShowScoreBrowser());
                               }},
          fw::CanvasDesign{.name = "CanvasMenu",
                           .at = {14, 480, 350, 50},
                           .picture = PIC("OrvantaMenu350"),
                           .click =
                               [this] {
                                 fw::Sound::Play(SND("Click"));
                                 GoBack();
                               }},
          fw::CanvasDesign{
              .name = "QuitButton", .at = {569, 480, 175, 50}, .picture = PIC("Quit175x50"), .click = quit},
      });
  AddControls(controls);
}

void NumbrookPanel::Event_Open() {
  // Opening in a mode selects that mode's radio button; selecting the one already in force
  // only clicks.
  const int mode = F7Module.ScreenStatus;
  // In mode 2 RadioFull is selected and Radio800 is cleared. In a mode such as 0 neither branch
  // runs, and ShowModeInForce then clears the selection RadioFull has by design.
  if (mode == 1) Radio800->SetValue(true);
  else if (mode == 2) RadioFull->SetValue(true);
  ShowModeInForce();

  for (const RunCount& r : kRunCounts) {
    // With a counter of 3 the second row reads "2Quill Spelling has run 3 times".
    Control<fw::Label>(r.name)->SetText(QString::fromLatin1(r.leadIn) +
                                        QString::number(F7Module.*(r.counter)) + " times");
  }
  // The launcher sets the date before the panel can open; a missing one shows the design text.
  if (const auto& today = NumbrookToday()) Control<fw::Label>("LabelDate")->SetText(today->LongDate());
}

// The key handed in is ignored; the test asks which keys are down at this moment. A key that leads
// nowhere still clicks and still returns true.
bool NumbrookPanel::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (Keyboard::AsyncKeyDown(K::F7) || Keyboard::AsyncKeyDown(K::Escape) || Keyboard::AsyncKeyDown(K::M))
    GoBack();
  return true;
}

ProgramDatabase& NumbrookPanel::Db() { return NumbrookDatabase(); }

void NumbrookPanel::Back() { ShellWindow::Show(); }

// Each button is compared with ScreenStatus by itself, so mode 1 gives true and false, mode 2
// false and true, and another number clears both.
void NumbrookPanel::ShowModeInForce() {
  Radio800->ShowValue(F7Module.ScreenStatus == 1);
  RadioFull->ShowValue(F7Module.ScreenStatus == 2);
}

// Takes the result of showing the next window. On false the timer stays untouched and the panel
// remains open, so a window that could not be shown does not leave the user with nothing on
// screen.
void NumbrookPanel::HandOver(bool shown) {
  if (shown) Page()->SetMode(fw::Timer::Single);
}
