/*
 * Teaches colours in two windows, the first opening the second. RainbowOne lets the player turn
 * three rainbows into plain colours and spells each colour's word; once all three are clicked, a
 * closing script clears the letters and hands over. RainbowTwo walks through kColourRounds: pick
 * the swatch, pick the object, hear a sentence, go on. Its state is the text in CurrentColor,
 * which is a round's stage name while the round is being asked and its found name after the right
 * object. In both windows a running PageTimer means the window is already leaving.
 */
#include "ColourLessons.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// A picture of the lessons, 250 by 250; a click on it runs `onClick`.
fw::CanvasDesign picture(const char* name, int l, int t, fw::PicName image, std::function<void()> onClick,
                         fw::Canvas** to, bool visible = true) {
  return {.name = name,
          .at = {l, t, 250, 250},
          .picture = image,
          .visible = visible,
          .click = std::move(onClick),
          .to = to};
}
}  // namespace

// ---- Three rainbows

RainbowOne::RainbowOne() : WindowOf(alpha::kLook.Window("Letterfen - Colors of the Rainbow", 800, 600)) {
  // The index counts from 0 but the design name from 1, so Label[0] is "Label1"; the closing
  // script hides the letters by these names. D, E and F start hidden and first show when a word is
  // long enough to need them.
  const auto letter = [this](int i, int left, const char* text, QColor c, bool visible = true) {
    return fw::LabelDesign{.name = QString("Label%1").arg(i + 1),
                           .at = {left, 70, 100, 100},
                           .text = text,
                           .font = alpha::Times(100),
                           .color = c,
                           .visible = visible,
                           .to = &Label[i]};
  };
  AddControls({
      letter(0, 20, "A", kLetterYellow),
      alpha::Title(&LabelAB, "LabelAB"),
      letter(1, 120, "B", kLetterGreen),
      letter(2, 220, "C", kLetterRed),
      picture(
          "Rainbow1", 20, 180, PIC("Rainbow250a"), [this] { Rainbow1_MouseDown(); }, &Rainbow1),
      picture(
          "Rainbow2", 275, 180, PIC("Rainbow250b"), [this] { Rainbow2_MouseDown(); }, &Rainbow2),
      picture(
          "Rainbow3", 530, 180, PIC("Rainbow250c"), [this] { Rainbow3_MouseDown(); }, &Rainbow3),
      letter(3, 320, "D", kRainbowBlue, false),
      letter(4, 420, "E", kRainbowPurple, false),
      letter(5, 520, "F", kRainbowOrange, false),
  });
  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); });
  R2Timer = AddTimer("R2Timer", 200, [this] { R2Timer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
}

namespace {
// R2Timer ticks every 200 ms, so the praise comes after 1 s and the hand-over after 3.2 s. Letters
// vanish in pairs, 1 with 4, 2 with 5 and 3 with 6, which clears both short and long words in
// three pops; then the pictures move up from 180 to 80 one by one. There is no rewind: the counter
// runs on past 16, so the hand-over is not repeated while the window closes.
script::Table buildClosing() {
  using namespace script;
  return Table()
      .At(5, {Play(SND("VeryGood"))})
      .At(10, {Play(SND("Popp")), Hide("Label1"), Hide("Label4")})
      .At(11, {Play(SND("Popp")), Hide("Label2"), Hide("Label5")})
      .At(12, {Play(SND("Popp")), Hide("Label3"), Hide("Label6")})
      .At(13, {Play(SND("Popp")), Top("Rainbow1", 80)})
      .At(14, {Play(SND("Popp")), Top("Rainbow2", 80)})
      .At(15, {Play(SND("Popp")), Top("Rainbow3", 80)})
      .At(16, {Call(&RainbowOne::HandOver)});
}
}  // namespace

const script::Table& RainbowOne::ClosingScript() {
  static const script::Table t = buildClosing();
  return t;
}

void RainbowOne::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

void RainbowOne::StartTimer_Action() { fw::Sound::Play(SND("ClickOnRainbow")); }

// Closes the gaps between the letters from 100 to 75 or 70, turning the spaced alphabet row into a
// word. Label[0] is left out because it already stands at 20.
void RainbowOne::Adjust5Labels() {
  static constexpr int kLeft[6] = {20, 95, 170, 240, 310, 380};
  for (int i = 1; i < 6; ++i) Label[i]->SetLeft(kLeft[i]);
}

void RainbowOne::Colour(const char* word, QColor colour, fw::Canvas* rainbow, fw::PicName picture,
                        fw::SoundName said) {
  // The length decides how many labels show: "RED" fills the first three and hides the rest,
  // "YELLOW" fills all six. A word of more than six letters would run past the end of Label.
  const int n = int(qstrlen(word));
  for (int i = 0; i < 6; ++i) Label[i]->SetVisible(i < n);
  for (int i = 0; i < n; ++i) Label[i]->SetText(QString(QChar(word[i])));
  LabelAB->SetTextColor(colour);
  for (int i = 0; i < n; ++i) Label[i]->SetTextColor(colour);
  rainbow->Backdrop(picture);
  // Cuts off the opening prompt, which may still be playing, so that the colour's name is heard
  // clearly.
  fw::Sound::Stop(SND("ClickOnRainbow"));
  fw::Sound::Play(said);
}

void RainbowOne::TurnRed() { Colour("RED", kRed, Rainbow1, PIC("Red250"), SND("Red")); }
// A navy word would vanish on the window's blue: the word is a light sky blue instead.
void RainbowOne::TurnBlue() { Colour("BLUE", kWordBlue, Rainbow3, PIC("Blue250"), SND("Blue")); }
void RainbowOne::TurnYellow() { Colour("YELLOW", kYellow, Rainbow2, PIC("Yellow250"), SND("Yellow")); }

// The values 1, 2 and 4 make the sum tell which rainbows were clicked. Each click sets its flag
// rather than adding to it, so red, red, blue gives 1 + 4 = 5, and 7 is reached just when all
// three have been clicked, in any order.
void RainbowOne::Clicked(int& flag, int value) {
  flag = value;
  RainbowTotal = RainbowRed + RainbowYellow + RainbowBlue;
  // The closing script goes on from the tick it has reached; RB1 is never reset.
  if (RainbowTotal == 7) R2Timer->SetMode(fw::Timer::Multiple);
}

void RainbowOne::Rainbow1_MouseDown() {
  fw::Sound::Play(SND("Click"));
  Adjust5Labels();
  TurnRed();
  Clicked(RainbowRed, 1);
}

void RainbowOne::Rainbow2_MouseDown() {
  fw::Sound::Play(SND("Click"));
  Adjust5Labels();
  TurnYellow();
  Clicked(RainbowYellow, 2);
}

void RainbowOne::Rainbow3_MouseDown() {
  fw::Sound::Play(SND("Click"));
  Adjust5Labels();
  TurnBlue();
  Clicked(RainbowBlue, 4);
}

void RainbowOne::R2Timer_Action() { ClosingScript().Step(*this, RB1); }

void RainbowOne::HandOver() {
  // Gone back to the menu meanwhile: the colour rounds do not open over it.
  if (PageTimer->Mode() != fw::Timer::Off) return;
  // The next window opens first and this one closes a second later, when PageTimer ends.
  RainbowTwo::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

bool RainbowOne::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}

// ---- Colour rounds

namespace {
const fw::SoundName kSwatchWrong[3] = {SND("Noope"), SND("NnMm"), SND("Nnno")};
const fw::SoundName kObjectWrong[3] = {SND("Nnno"), SND("Na_ugh"), SND("Noope")};

// Looks a name up among the found names or the stage names, as `found` says, and gives the round's
// index or -1. The two kinds of name must differ, since the handlers tell by them whether a round
// is still being asked.
int roundNamed(const QString& name, bool found) {
  for (int i = 0; i < int(kColourRounds.size()); ++i) {
    const ColourRound& r = kColourRounds[i];
    if (name.compare(found ? r.FoundName() : r.StageName(), Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}
}  // namespace

RainbowTwo::RainbowTwo() : WindowOf(alpha::kLook.Window("Letterfen - Colors of the Rainbow", 800, 800)) {
  std::vector<fw::ControlDesign> controls{
      alpha::Title(&LabelAB, "LabelAB"),
      picture(
          "Rainbow1", 20, 80, kColourRounds[0].swatches[0], [this] { Swatch_MouseDown(1); }, &Swatch[0]),
      fw::LabelDesign{.name = "LabelClick",
                      .at = {586, 40, 194, 30},
                      .text = "Click here for menu",
                      .font = alpha::Times(24),
                      .color = kLetterYellow,
                      .visible = false,
                      .click = [this] { LabelClick_MouseDown(); },
                      .to = &LabelClick},
      picture(
          "Rainbow2", 275, 80, kColourRounds[0].swatches[1], [this] { Swatch_MouseDown(2); }, &Swatch[1]),
      picture(
          "Rainbow3", 530, 80, kColourRounds[0].swatches[2], [this] { Swatch_MouseDown(3); }, &Swatch[2]),
  };
  // Slots count from 1 and the array from 0. The objects stand at left 20, 275 and 530 under the
  // swatches, hidden and without a picture until ChoiceTimer_Action gives them the round's own.
  for (int i = 0; i < 3; ++i)
    controls.push_back(picture(
        QString("Rainbow%1").arg(i + 4).toLatin1().constData(), 20 + 255 * i, 335, {},
        [this, i] { Object_MouseDown(i + 1); }, &Object[i], false));
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 500, [this] { NextTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  SayColorTimer = AddTimer("SayColorTimer", 1600, [this] { SayColorTimer_Action(); });
  ChoiceTimer = AddTimer("ChoiceTimer", 2000, [this] { ChoiceTimer_Action(); });
  SentenceTimer = AddTimer("SentenceTimer", 100, [this] { SentenceTimer_Action(); });
}

int RainbowTwo::StageRound() const { return roundNamed(CurrentColor, false); }
int RainbowTwo::FoundRound() const { return roundNamed(CurrentColor, true); }

void RainbowTwo::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

void RainbowTwo::StartTimer_Action() {
  fw::Sound::Play(SND("ClickOnTheColor"));
  // This must be a round's stage name, or StageRound finds nothing and clicks on the swatches go
  // unanswered.
  CurrentColor = "Red1";
  SayColorTimer->SetMode(fw::Timer::Single);
}

// Serves both the prompt, when the stage name is set, and the end of the sentence, when the found
// name is; hence the two lookups.
void RainbowTwo::SayCurrentColor() {
  int r = StageRound();
  if (r < 0) r = FoundRound();
  if (r >= 0) fw::Sound::Play(kColourRounds[r].colourSaid);
}

void RainbowTwo::SayObjectName() {
  const int r = FoundRound();
  if (r >= 0) fw::Sound::Play(kColourRounds[r].objectSaid);
}

// The right swatch stays alone and the objects follow 2 s later; a wrong one disappears until
// TellAndShow starts the next round. CurrentColor does not change here, because the stage name
// also covers the choice of the object. The first click of either kind brings up the menu label.
void RainbowTwo::Swatch_MouseDown(int slot) {
  fw::Sound::Play(SND("Click"));
  fw::Sound::Stop(SND("ClickOnRainbow"));
  const int r = StageRound();
  if (r >= 0 && kColourRounds[r].rightSwatch == slot) {
    fw::Sound::Play(SND("Chimes"));
    for (int s = 1; s <= 3; ++s)
      if (s != slot) Swatch[s - 1]->SetVisible(false);
    ChoiceTimer->SetMode(fw::Timer::Single);
  } else if (r >= 0) {
    fw::Sound::Play(kSwatchWrong[slot - 1]);
    Swatch[slot - 1]->SetVisible(false);
  }
  LabelClick->SetVisible(true);
  alpha::TakeFocus(this);
}

// Returns early once the right object was found, so the two objects hidden by that pick stay
// hidden during the sentence.
void RainbowTwo::ChoiceTimer_Action() {
  const int r = StageRound();
  if (r < 0) return;
  for (int i = 0; i < 3; ++i) Object[i]->Backdrop(kColourRounds[r].objects[i]);
  ShowAndTell();
}

// The colour's name follows the phrase after SayColorTimer's 1.6 s, so the two are heard as one
// request.
void RainbowTwo::ShowAndTell() {
  for (fw::Canvas* o : Object) o->SetVisible(true);
  fw::Sound::Play(SND("ClickOnSomething"));
  SayColorTimer->SetMode(fw::Timer::Single);
}

void RainbowTwo::Object_MouseDown(int slot) {
  fw::Sound::Play(SND("Click"));
  fw::Sound::Stop(SND("ClickOnSomething"));
  // After a wrong pick this brings the three objects back; after the right one the found
  // name is in place and it does nothing.
  ChoiceTimer->SetMode(fw::Timer::Single);
  const int r = StageRound();
  if (r >= 0 && kColourRounds[r].rightObject == slot) {
    fw::Sound::Play(SND("Chimes"));
    for (int s = 1; s <= 3; ++s)
      if (s != slot) Object[s - 1]->SetVisible(false);
    // Switching to the found name closes the round to further picks. It also has to happen before
    // ChoiceTimer fires: that comes 2 s after this click, well inside the 5.5 s sentence, and
    // finds no stage round to show.
    CurrentColor = kColourRounds[r].FoundName();
    SentenceTimer->SetMode(fw::Timer::Multiple);
  } else if (r >= 0) {
    fw::Sound::Play(kObjectWrong[slot - 1]);
    Object[slot - 1]->SetVisible(false);
  } else {
    fw::Sound::Play(SND("Click"));
  }
  alpha::TakeFocus(this);
}

namespace {
// The sentence after the right object, "The lemon is the color yellow": its words at their
// ticks of 100 ms, then the next round. Which words a round says is its own (ColourRound).
script::Table buildSentence() {
  using namespace script;
  // The words fall at 0.3, 1.0, 2.3 and 3.2 s, and the pause up to tick 55 lets the colour's name
  // end. Without the rewind the next round's sentence would start beyond its last tick and say
  // nothing.
  return Table()
      .At(3, {Call(&RainbowTwo::SayArticle)})
      .At(10, {Call(&RainbowTwo::SayObjectName)})
      .At(23, {Call(&RainbowTwo::SayVerb)})
      .At(32, {Call(&RainbowTwo::SayCurrentColor)})
      .At(55, {StopTimer("SentenceTimer"), Rewind(), StartTimer("NextTimer", fw::Timer::Single)});
}
}  // namespace

const script::Table& RainbowTwo::SentenceScript() {
  static const script::Table t = buildSentence();
  return t;
}

void RainbowTwo::SentenceTimer_Action() { SentenceScript().Step(*this, STQ); }

void RainbowTwo::SayArticle() {
  const int r = FoundRound();
  // A round may have no article, in which case its sentence begins with the object's name.
  if (r >= 0 && kColourRounds[r].article) fw::Sound::Play(kColourRounds[r].article);
}

void RainbowTwo::SayVerb() {
  const int r = FoundRound();
  if (r >= 0) fw::Sound::Play(kColourRounds[r].verb);
}

// Works from the found name, so it does nothing unless a round was just completed. After the last
// round it says farewell and returns to the menu; otherwise it sets the next stage name, which the
// prompt's SayColorTimer reads 1.6 s later.
void RainbowTwo::NextTimer_Action() {
  const int r = FoundRound();
  if (r < 0) return;
  if (r == int(kColourRounds.size()) - 1) {
    // A lesson already on its way back plays no farewell.
    if (PageTimer->Mode() != fw::Timer::Off) return;
    fw::Sound::Play(SND("ThatWasFun"));
    alpha::BackToMenu(PageTimer);
    return;
  }
  const ColourRound& next = kColourRounds[r + 1];
  CurrentColor = next.StageName();
  // A round whose first swatch is empty keeps the swatch pictures already on the page.
  if (next.swatches[0])
    for (int i = 0; i < 3; ++i) Swatch[i]->Backdrop(next.swatches[i]);
  TellAndShow();
}

// Brings back the swatches that were hidden in the round before and puts its remaining object
// away.
void RainbowTwo::TellAndShow() {
  fw::Sound::Play(SND("ClickOnTheColor"));
  SayColorTimer->SetMode(fw::Timer::Single);
  for (fw::Canvas* s : Swatch) s->SetVisible(true);
  for (fw::Canvas* o : Object) o->SetVisible(false);
}

bool RainbowTwo::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  // Slash repeats the request without changing the round. The indexes 0 to 5 get the phrase that
  // fits the stage or found name, then the colour 1.6 s later; from index 6 on the colour comes
  // alone.
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Slash)) {
    // Only the first six rounds repeat their prompt; every round repeats its colour.
    const int stage = StageRound();
    const int found = FoundRound();
    if (stage >= 0 && stage < 6) {
      fw::Sound::Play(SND("ClickOnTheColor"));
    } else if (found >= 0 && found < 6) {
      fw::Sound::Play(SND("ClickOnSomething"));
    }
    SayColorTimer->SetMode(fw::Timer::Single);
  }
  return false;
}

void RainbowTwo::LabelClick_MouseDown() { alpha::BackToMenu(PageTimer); }
