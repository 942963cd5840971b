#include "FinalPage.h"

#include "Alpha.h"
#include "common/Quit.h"

const std::vector<FinalPage::Card>& FinalPage::Cards() {
  static const std::vector<Card> cards = [] {
    std::vector<Card> c;
    // The capitals first; the letter F's card is named FF2.
    static const Card kLetterCards[26] = {
        {"A2", RES("AA99")}, {"B2", RES("BB99")}, {"C2", RES("CC99")}, {"D2", RES("DD99")}, {"E2", RES("EE99")},
        {"FF2", RES("FF99")}, {"G2", RES("GG99")}, {"H2", RES("HH99")}, {"I2", RES("II99")}, {"J2", RES("JJ99")},
        {"K2", RES("KK99")}, {"L2", RES("LL99")}, {"M2", RES("MM99")}, {"N2", RES("NN99")}, {"O2", RES("OO99")},
        {"P2", RES("PP99")}, {"Q2", RES("QQ99")}, {"R2", RES("RR99")}, {"S2", RES("SS99")}, {"T2", RES("TT99")},
        {"U2", RES("UU99")}, {"V2", RES("VV99")}, {"W2", RES("WW99")}, {"X2", RES("XX99")}, {"Y2", RES("YY99")},
        {"Z2", RES("ZZ99")}};
    for (const Card& l : kLetterCards) c.push_back(l);
    for (const Card& p : std::initializer_list<Card>{
             {"BlackButton", RES("Black99")}, {"Bird", RES("Bird99")}, {"Pig", RES("Pig99")},
             {"Bunny", RES("Rabbit99")}, {"Horse", RES("Horse99")}, {"Dog", RES("Dog99")},
             {"Cat", RES("Cat99")}, {"Roo", RES("Roo99")}, {"Zebra", RES("Zebra99")},
             {"Strawberry", RES("Strawberry99")}, {"Apple", RES("Apple99")}, {"Banana", RES("Banana99")},
             {"Icecream", RES("IceCream99")}, {"Carrot", RES("Carrot99")}, {"Zucchini", RES("Zucchini99")}})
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
  fw::Sound::Play(RES("Click"));
  Parade().Step(*this, FN);
}

void FinalPage::StopParade() { StartTimer->SetMode(fw::Timer::Off); }

void FinalPage::LabelClick_MouseDown() {
  fw::Sound::Play(RES("Click"));
  alpha::BackToMenu(PageTimer);
}

bool FinalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(RES("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
