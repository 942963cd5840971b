#include "KeyboardLetters.h"

#include "Alpha.h"
#include "common/Colours.h"

KeyboardLetters::KeyboardLetters()
    : WindowOf(alpha::kLook.Window("Letterfen - Letters of the Keyboard", 1088, 793)) {
  using alpha::Times;
  // The big letters that wait below the row.
  const auto hidden = [](const char* name, int l, const char* text, QColor c, fw::Label** to) {
    return fw::LabelDesign{.name = name,
                           .at = {l, 550, 85, 85},
                           .text = text,
                           .font = Times(85),
                           .color = c,
                           .visible = false,
                           .to = to};
  };
  std::vector<fw::ControlDesign> controls{
      alpha::Title(&LabelSpellingQuill),
      fw::LabelDesign{.name = "LabelX",
                      .at = {285, 160, 160, 160},
                      .text = "X",
                      .font = Times(85),
                      .color = kLetterX,
                      .to = &LabelX},
      fw::LabelDesign{.name = "LabelClick",
                      .at = {40, 520, 300, 30},
                      .text = "Click here for menu",
                      .font = Times(24),
                      .color = kLetterYellow,
                      .visible = false,
                      .click = [this] { LabelClick_MouseDown(); },
                      .to = &LabelClick},
      hidden("LabelA", 25, "A", kLetterYellow, &LabelA),
      hidden("LabelB", 110, "B", kLetterGreen, &LabelB),
      hidden("LabelC", 200, "C", kLetterRed, &LabelC),
      hidden("LabelY", 370, "Y", kLetterOrange, &LabelY),
      hidden("LabelZ", 455, "Z", kLetterSky, &LabelZ),
  };
  alpha::AddLetterRow(controls, Row, 40, 470);
  AddControls(controls);

  XTimer = AddTimer("XTimer", 50, [this] { XTimer_Action(); });
  SpinTimer = AddTimer("SpinTimer", 50, [this] { SpinTimer_Action(); });
  SayLetterTimer = AddTimer("SayLetterTimer", 300, [this] { SayLetterTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 1500, [this] { NextTimer_Action(); });
  FinishTimer = AddTimer("FinishTimer", 1000, [this] { FinishTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 2000);
}

namespace {
script::Table buildZoom() {
  using namespace script;
  {
    Table z;
    const struct {
      int tick;
      bool click;
      int size, top, left;
    } rows[] = {{1, false, 90, 175, 280},   {2, false, 95, 170, 275},  {3, false, 100, 165, 270},
                {4, false, 105, 160, 265},  {5, false, 110, 155, 260}, {6, false, 115, 150, 255},
                {7, true, 120, 145, 250},   {8, false, 125, 140, 245}, {9, true, 130, 135, 240},
                {10, false, 135, 130, 235}, {11, true, 140, 135, 230}, {12, false, 150, 125, 220}};
    for (const auto& r : rows) {
      std::vector<Op> ops;
      if (r.click) ops.push_back(Play(SND("Click")));
      ops.push_back(TextSize("LabelX", r.size));
      ops.push_back(Top("LabelX", r.top));
      ops.push_back(Left("LabelX", r.left));
      z.At(r.tick, {ops});
    }
    z.At(20, {Call(&KeyboardLetters::StartSpin)});
    return z;
  }
}
}  // namespace

const script::Table& KeyboardLetters::Zoom() {
  static const script::Table t = buildZoom();
  return t;
}

void KeyboardLetters::Event_Open() { XTimer->SetMode(fw::Timer::Multiple); }

void KeyboardLetters::XTimer_Action() { Zoom().Step(*this, XQQ); }

void KeyboardLetters::StartSpin() {
  XTimer->SetMode(fw::Timer::Off);
  SpinTimer->SetMode(fw::Timer::Multiple);
}

// The spin stays code: each tick works out the letter from where the last spin stopped, and
// a key or Space may stop it at any tick.
void KeyboardLetters::SpinTimer_Action() {
  ++STQ;
  ++SpinQ;
  alpha::TakeFocus(this);
  if (STQ >= 1 && STQ <= 26) CurrentLetter = alpha::kLetters.mid(STQ - 1, 1);
  if (STQ >= 26) STQ = 0;
  // 27 ticks make a spin, one more than the alphabet: each spin stops one letter further on.
  if (SpinQ > 26) {
    fw::Sound::Play(SND("Click"));
    SpinTimer->SetMode(fw::Timer::Off);
    SpinQ = 0;
    if (CurrentLetter == "A") fw::Sound::Play(SND("PressKey"));
  }
  LabelX->SetText(CurrentLetter);
  alpha::TakeFocus(this);
}

bool KeyboardLetters::RowComplete() const {
  for (const fw::Label* l : Row)
    if (!l->Visible()) return false;
  return true;
}

bool KeyboardLetters::Event_KeyDown(const fw::Key& key) {
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) alpha::BackToMenu(PageTimer);
  if (fw::Keyboard::AsyncKeyDown(K::Space)) {
    fw::Sound::Play(SND("Click"));
    SpinTimer->SetMode(fw::Timer::Off);
  }
  const QString typed = key.text.toUpper();
  const int index = typed.size() == 1 ? alpha::kLetters.indexOf(typed) : -1;
  // Once the row is complete the game is finishing: letters no longer count.
  if (index >= 0 && FinishTimer->Mode() == fw::Timer::Off) {
    if (typed == CurrentLetter) {
      Row[index]->SetVisible(true);
      if (typed == "C") LabelClick->SetVisible(true);
      // The game ends when the whole row is there, not merely when Z is typed: a Z caught
      // early in a spin counts like any other letter.
      if (RowComplete()) {
        fw::Sound::Play(SND("Chimes"));
        FinishTimer->SetMode(fw::Timer::Multiple);
      } else {
        Correct();
      }
    } else {
      Wrong();
    }
  }
  return false;
}

void KeyboardLetters::Correct() {
  SayLetterTimer->SetMode(fw::Timer::Single);
  NextTimer->SetMode(fw::Timer::Single);
}

void KeyboardLetters::Wrong() { fw::Sound::Play(SND("Click")); }

void KeyboardLetters::SayLetterTimer_Action() {
  const qsizetype i = CurrentLetter.size() == 1 ? alpha::kLetters.indexOf(CurrentLetter) : -1;
  if (i >= 0) fw::Sound::Play(alpha::kLetterSounds[i]);
}

void KeyboardLetters::NextTimer_Action() { SpinTimer->SetMode(fw::Timer::Multiple); }

namespace {
// The whole row is there: praise after a second, the menu after three. The finish timer keeps
// counting past the last step, so letters typed meanwhile no longer count.
script::Table buildFinish() {
  using namespace script;
  return Table().At(1, {Play(SND("YouDidIt"))}).At(3, {Call(&KeyboardLetters::GoBack)});
}
}  // namespace

const script::Table& KeyboardLetters::Finish() {
  static const script::Table t = buildFinish();
  return t;
}

void KeyboardLetters::FinishTimer_Action() { Finish().Step(*this, FTQ); }

void KeyboardLetters::GoBack() { alpha::BackToMenu(PageTimer); }

void KeyboardLetters::LabelClick_MouseDown() { alpha::BackToMenu(PageTimer); }
