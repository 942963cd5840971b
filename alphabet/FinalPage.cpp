/*
 * Fills a nine-column grid with cards one at a time, then waits for the child to go to the menu or
 * quit. The constructor makes a hidden canvas for each entry of Cards(), and Parade() builds its
 * script from the same table, so a canvas and the step that shows it share one name. Opening the
 * window starts StartTimer, whose ticks step the script with FN as its place, until the last step
 * turns the timer off.
 */
#include "FinalPage.h"

#include "Alpha.h"
#include "LessonContent.h"
#include "common/Quit.h"

// The capitals A to Z (the letter F's card is named FF2), then the boards' pictures: the
// table is data/letterfen/finale.tsv.
std::span<const FinalPage::Card> FinalPage::Cards() { return alpha::content::kFinaleCards; }

const script::Table& FinalPage::Parade() {
  static const script::Table t = [] {
    script::Table p;
    int tick = 0;
    for (const Card& c : Cards()) p.At(++tick, {script::Show(c.name)});
    p.At(tick + 1, {script::Call(&FinalPage::StopParade)});
    return p;
  }();
  return t;
}

FinalPage::FinalPage() : WindowOf(alpha::kLook.Window("Letterfen - VevudIv Finale", 1088, 793)) {
  using alpha::Times;
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelVevudIv",
                      .at = {40, 10, 300, 60},
                      .text = "Good Job!",
                      .font = Times(50, true),
                      .color = kTitleYellow,
                      .multiline = true,
                      .click = ClickThenQuit,
                      .to = &LabelVevudIv},
      fw::LabelDesign{.name = "LabelClick",
                      .at = {355, 35, 180, 30},
                      .text = "Click here for menu",
                      .font = Times(20),
                      .color = kLetterYellow,
                      .click = [this] { LabelClick_MouseDown(); },
                      .to = &LabelClick},
  };
  // Nine columns on the boards' 105-pixel pitch, filled in reading order.
  int i = 0;
  for (const Card& c : Cards()) {
    // Card 10, counted from 0, has column 10 % 9 = 1 and row 10 / 9 = 1, so it sits at 145, 185.
    controls.push_back(fw::CanvasDesign{.name = c.name,
                                        .at = {40 + 105 * (i % 9), 80 + 105 * (i / 9), 99, 99},
                                        .picture = c.picture,
                                        .visible = false});
    ++i;
  }
  AddControls(controls);
  StartTimer = AddTimer("StartTimer", 75, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
}

void FinalPage::Event_Open() {
  StartTimer->SetMode(fw::Timer::Multiple);
  alpha::TakeFocus(this);
}

void FinalPage::StartTimer_Action() {
  // The tick that stops the parade clicks as well, though it shows no card.
  fw::Sound::Play(SND("Click"));
  Parade().Step(*this, FN);
}

void FinalPage::StopParade() { StartTimer->SetMode(fw::Timer::Off); }

void FinalPage::LabelClick_MouseDown() {
  fw::Sound::Play(SND("Click"));
  alpha::BackToMenu(PageTimer);
}

bool FinalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
