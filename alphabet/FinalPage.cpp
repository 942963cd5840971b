#include "FinalPage.h"

#include "Alpha.h"
#include "common/Quit.h"

const std::vector<FinalPage::Card>& FinalPage::Cards() {
  static const std::vector<Card> cards = [] {
    std::vector<Card> c;
    // The capitals first; the letter F's card is named FF2.
    static const char* const kLetterCards[26][2] = {
        {"A2", "AA99"}, {"B2", "BB99"}, {"C2", "CC99"},  {"D2", "DD99"}, {"E2", "EE99"}, {"FF2", "FF99"},
        {"G2", "GG99"}, {"H2", "HH99"}, {"I2", "II99"},  {"J2", "JJ99"}, {"K2", "KK99"}, {"L2", "LL99"},
        {"M2", "MM99"}, {"N2", "NN99"}, {"O2", "OO99"},  {"P2", "PP99"}, {"Q2", "QQ99"}, {"R2", "RR99"},
        {"S2", "SS99"}, {"T2", "TT99"}, {"U2", "UU99"},  {"V2", "VV99"}, {"W2", "WW99"}, {"X2", "XX99"},
        {"Y2", "YY99"}, {"Z2", "ZZ99"}};
    for (const auto& l : kLetterCards) c.push_back({l[0], l[1]});
    for (const Card& p : std::initializer_list<Card>{
             {"BlackButton", "Black99"}, {"Bird", "Bird99"}, {"Pig", "Pig99"}, {"Bunny", "Rabbit99"},
             {"Horse", "Horse99"}, {"Dog", "Dog99"}, {"Cat", "Cat99"}, {"Roo", "Roo99"}, {"Zebra", "Zebra99"},
             {"Strawberry", "Strawberry99"}, {"Apple", "Apple99"}, {"Banana", "Banana99"},
             {"Icecream", "IceCream99"}, {"Carrot", "Carrot99"}, {"Zucchini", "Zucchini99"}})
      c.push_back(p);
    return c;
  }();
  return cards;
}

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

FinalPage::FinalPage() : WindowOf(alpha::Design("Letterfen - VevudIv Finale", 1088, 793)) {
  using alpha::Times;
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelVevudIv", .at = {40, 10, 300, 60}, .text = "Good Job!",
                      .font = Times(50, true), .color = kTitleYellow, .multiline = true,
                      .click = ClickThenQuit, .to = &LabelVevudIv},
      fw::LabelDesign{.name = "LabelClick", .at = {355, 35, 180, 30},
                      .text = "Click here for menu", .font = Times(20), .color = kLetterYellow,
                      .click = [this] { LabelClick_MouseDown(); }, .to = &LabelClick},
  };
  // Nine columns on the boards' 105-pixel pitch, filled in reading order.
  int i = 0;
  for (const Card& c : Cards()) {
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
  alpha::Place(this);
  StartTimer->SetMode(fw::Timer::Multiple);
  alpha::TakeFocus(this);
}

void FinalPage::StartTimer_Action() {
  fw::Sound::Play("Click");
  ++FN;
  Parade().Run(*this, FN);
}

void FinalPage::StopParade() { StartTimer->SetMode(fw::Timer::Off); }

void FinalPage::LabelClick_MouseDown() {
  fw::Sound::Play("Click");
  alpha::BackToMenu(PageTimer);
}

bool FinalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play("Click");
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
