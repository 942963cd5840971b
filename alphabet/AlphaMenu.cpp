/*
 * Shows the program's menu, brings its buttons in one after another and plays a farewell animation
 * before some of the lessons open. The animations are tables of ticks, each stepped by its own
 * timer against a counter held in the window, and the last entry of each exit calls a hand-over
 * method that opens the next window and arms PageTimer. Other lessons open at once, without an
 * animation. The flag Leaving ties it together: the first exit that succeeds sets it, and from
 * then on buttons and keys start no other exit.
 */
#include "AlphaMenu.h"

#include "KeyboardLetters.h"
#include "LetterQuiz.h"
#include "common/Colours.h"
#include "common/Quit.h"

using alpha::Lesson;

namespace {

// The three big letters X, Y and Z, all at one Top.
std::vector<script::Op> lettersTop(int top) {
  // Only Top changes, so the letters keep their distances from each other while they sink.
  return script::Each(script::Top, {"LabelX", "LabelY", "LabelZ"}, top);
}
}  // namespace

AlphaMenu::AlphaMenu() : WindowOf(alpha::kLook.Window("Letterfen - Menu", 800, 600)) {
  SetMenu();
  const fw::FontSpec buttonFont{"Times New Roman", 16, true};
  // The menu's buttons wait hidden for the menu's animation.
  const auto button = [&](const char* name, int l, int t, int w, const char* caption,
                          std::function<void()> action, fw::PushButton** to) {
    // The design gives the left column a width of 125; the reveal widens those buttons to 225 one
    // tick after it shows them.
    return fw::ButtonDesign{.name = name,
                            .at = {l, t, w, 30},
                            .caption = caption,
                            .font = buttonFont,
                            .visible = false,
                            .action = std::move(action),
                            .to = to};
  };
  const auto letter = [](const char* name, int l, int t, int w, const char* text, QColor c, fw::Label** to) {
    return fw::LabelDesign{
        .name = name, .at = {l, t, w, 85}, .text = text, .font = alpha::Times(85), .color = c, .to = to};
  };
  // The letter helper has no parameter for a click, so this design is made apart and given one
  // before it joins the list.
  fw::LabelDesign labelA = letter("LabelA", 25, 85, 85, "A", kLetterYellow, &LabelA);
  labelA.click = [this] { LabelA_MouseDown(); };
  AddControls({
      button(
          "PushAnimals", 280, 245, 125, "Animal Alphabet ", [this] { PushAnimals_Action(); }, &PushAnimals),
      button("PushQuit", 280, 385, 125, "Quit", ClickThenQuit, &PushQuit),
      labelA,
      alpha::Title(&LabelSpellingQuill),
      letter("LabelB", 110, 85, 85, "B", kLetterGreen, &LabelB),
      letter("LabelC", 200, 85, 85, "C", kLetterRed, &LabelC),
      letter("LabelX", 285, 160, 80, "X", kLetterX, &LabelX),
      letter("LabelY", 370, 160, 80, "Y", kLetterOrange, &LabelY),
      letter("LabelZ", 455, 160, 80, "Z", kLetterSky, &LabelZ),
      fw::CanvasDesign{
          .name = "CanvasApple", .at = {20, 175, 250, 250}, .picture = PIC("Apple250"), .to = &CanvasApple},
      button(
          "PushFood", 280, 280, 125, "Food Alphabet", [this] { PushFood_Action(); }, &PushFood),
      button(
          "PushColors", 280, 315, 125, "Colors of the Rainbow", [this] { PushColors_Action(); }, &PushColors),
      button(
          "PushKeyboard", 280, 350, 125, "Letters of the Keyboard", [this] { PushKeyboard_Action(); },
          &PushKeyboard),
      button(
          "PushHelp", 520, 385, 225, "Help Button", [this] { PushHelp_Action(); }, &PushHelp),
      button(
          "PushAfrican", 520, 280, 225, "African Safari", [this] { PushAfrican_Action(); }, &PushAfrican),
      button(
          "PushAmerican", 520, 315, 225, "North American Mammals", [this] { PushAmerican_Action(); },
          &PushAmerican),
      button(
          "PushInsect", 520, 350, 225, "Insect Collection", [this] { PushInsect_Action(); }, &PushInsect),
      button(
          "PushVevudIv", 520, 245, 225, "VevudIv", [this] { PushVevudIv_Action(); }, &PushVevudIv),
  });

  // Each period sets the pace of one table, so the same number of ticks lasts differently. Up to
  // the hand-over the animal exit takes 40 x 50 ms = 2 s, the food exit 28 x 75 ms = 2.1 s, the
  // colour exit 20 x 150 ms = 3 s and the keyboard exit 80 x 100 ms = 8 s.
  StartTimer = AddTimer("StartTimer", 50, [this] { StartTimer_Action(); });
  ButtonTimer = AddTimer("ButtonTimer", 90, [this] { ButtonTimer_Action(); });
  AnimalTimer = AddTimer("AnimalTimer", 50, [this] { AnimalTimer_Action(); });
  FoodTimer = AddTimer("FoodTimer", 75, [this] { FoodTimer_Action(); });
  ColorTimer = AddTimer("ColorTimer", 150, [this] { ColorTimer_Action(); });
  KeyboardTimer = AddTimer("KeyboardTimer", 100, [this] { KeyboardTimer_Action(); });
  // Armed only after the next window has been asked to open, so the menu does not go before its
  // successor is there.
  PageTimer = AddPageTimer("PageTimer", 1000);
}

// ---- Scripts

namespace {

// A left button appears narrow on one tick and takes its full width on the next, together with the
// following button. At 280 with a width of 225 it ends at 505, which leaves 15 before the right
// column at 520. The last click sounds at tick 8, and the timer runs on to 14 before it is
// stopped.
script::Table buildReveal() {
  using namespace script;
  return Table()
      .At(2, {Play(SND("SoftClick")), Show("PushAfrican"), Show("PushAnimals")})
      .At(3, {Play(SND("SoftClick")), Left("PushAnimals", 280), Width("PushAnimals", 225), Show("PushFood")})
      .At(4, {Play(SND("SoftClick")), Show("PushAmerican"), Left("PushFood", 280), Width("PushFood", 225),
              Show("PushColors")})
      .At(5, {Play(SND("SoftClick")), Show("PushInsect"), Left("PushColors", 280), Width("PushColors", 225),
              Show("PushKeyboard")})
      .At(6, {Play(SND("SoftClick")), Show("PushVevudIv"), Left("PushKeyboard", 280),
              Width("PushKeyboard", 225), Show("PushQuit")})
      .At(7, {Play(SND("SoftClick")), Show("PushHelp"), Left("PushQuit", 280), Width("PushQuit", 225)})
      .At(8, {Play(SND("SoftClick"))})
      .At(14, {Call(&AlphaMenu::StopReveal)});
}

// The right column is not mentioned here, so StartExit must hide it first. The letters go from 160
// down to 195, spring back to 192 and settle at 195 before they fall; at tick 24 their Top is 600,
// the design height of the window. They are hidden at 27, one tick before the hand-over.
script::Table buildFoodExit() {
  using namespace script;
  // Each button is pushed to the right with a swoosh and vanishes a tick later; the letters
  // sink, bounce and fall out of the window.
  return Table()
      .At(5, {Play(SND("Schrt")), Left("PushAnimals", 800)})
      .At(6, {{Hide("PushAnimals")}, lettersTop(170)})
      .At(7, {lettersTop(180)})
      .At(8, {lettersTop(190)})
      .At(9, {lettersTop(195)})
      .At(10, {lettersTop(192)})
      .At(11, {lettersTop(195)})
      .At(13, {{Play(SND("Schrt")), Left("PushFood", 700)}, lettersTop(200)})
      .At(14, {{Hide("PushFood")}, lettersTop(210)})
      .At(15, {{Play(SND("Schrt")), Left("PushColors", 700)}, lettersTop(220)})
      .At(16, {{Hide("PushColors")}, lettersTop(230)})
      .At(17, {{Play(SND("Schrt")), Left("PushKeyboard", 700)}, lettersTop(250)})
      .At(18, {{Hide("PushKeyboard")}, lettersTop(280)})
      .At(19, {{Play(SND("Schrt")), Left("PushQuit", 700)}, lettersTop(300)})
      .At(20, {{Hide("PushQuit")}, lettersTop(330)})
      .At(21, {lettersTop(400)})
      .At(22, {lettersTop(440)})
      .At(23, {lettersTop(500)})
      .At(24, {lettersTop(600)})
      .At(25, {lettersTop(700)})
      .At(26, {lettersTop(800)})
      .At(27, {Each(Hide, {"LabelX", "LabelY", "LabelZ"})})
      .At(28, {Call(&AlphaMenu::FoodHandOver)});
}

// Like the food exit, this relies on StartExit to hide the right column. The letters sink by 10 a
// tick until 290, then drop by 110, 100, 300 and 400. They are hidden at 28, and the hand-over
// waits until 40, which is 12 ticks or 600 ms.
script::Table buildAnimalExit() {
  using namespace script;
  // Each button pops away at once; the letters sink, bounce and drop.
  return Table()
      .At(5, {Play(SND("POP")), Hide("PushAnimals")})
      .At(6, {lettersTop(170)})
      .At(7, {lettersTop(180)})
      .At(8, {lettersTop(190)})
      .At(9, {lettersTop(195)})
      .At(10, {lettersTop(192)})
      .At(11, {lettersTop(195)})
      .At(14, {{Play(SND("POP")), Hide("PushFood")}, lettersTop(200)})
      .At(15, {lettersTop(210)})
      .At(16, {lettersTop(220)})
      .At(17, {{Play(SND("POP")), Hide("PushColors")}, lettersTop(230)})
      .At(18, {lettersTop(240)})
      .At(19, {lettersTop(250)})
      .At(20, {{Play(SND("POP")), Hide("PushKeyboard")}, lettersTop(260)})
      .At(21, {lettersTop(270)})
      .At(22, {lettersTop(280)})
      .At(23, {{Play(SND("POP")), Hide("PushQuit")}, lettersTop(290)})
      .At(24, {lettersTop(400)})
      .At(25, {lettersTop(500)})
      .At(26, {lettersTop(800)})
      .At(27, {lettersTop(1200)})
      .At(28, {Each(Hide, {"LabelX", "LabelY", "LabelZ"})})
      .At(40, {Call(&AlphaMenu::AnimalHandOver)});
}

// This table clears both columns itself, so StartExit must leave the right one visible. PushFood
// shows the pattern: Left 500 at tick 2, 1000 at tick 3, which is beyond the 800 design width, and
// hidden at tick 4. Nothing moves between 11 and 20, a pause of 1,350 ms before the lesson opens.
script::Table buildColorExit() {
  using namespace script;
  // Buttons and letters jump to one or two places and vanish on the tick after their last jump.
  return Table()
      .At(1, {Play(SND("Popp")), Top("PushAnimals", 100), Top("PushVevudIv", 550), Left("PushVevudIv", 700)})
      .At(2, {Play(SND("Popp")), Left("PushFood", 500), Top("PushAfrican", 150), Left("PushAfrican", 700),
              Hide("PushAnimals"), Hide("PushVevudIv")})
      .At(3, {Play(SND("Popp")), Left("PushColors", 650), Top("PushColors", 700), Top("PushAmerican", 550),
              Left("PushAmerican", 50), Left("PushFood", 1000), Hide("PushAfrican")})
      .At(4, {Play(SND("Popp")), Left("PushKeyboard", 100), Top("PushKeyboard", 675), Hide("PushAmerican"),
              Hide("PushFood"), Hide("PushColors")})
      .At(5, {Play(SND("Popp")), Top("PushQuit", 750), Top("PushInsect", 150), Left("PushInsect", 700),
              Hide("PushKeyboard")})
      .At(6, {Play(SND("Popp")), Top("PushQuit", 650), Left("PushQuit", 950), Hide("PushInsect")})
      .At(7, {Play(SND("Popp")), Top("LabelX", 200), Hide("PushQuit")})
      .At(8, {Play(SND("Popp")), Top("PushHelp", 550), Left("PushHelp", 20), Top("LabelX", 300),
              Left("LabelX", 900), Left("LabelY", 700)})
      .At(9, {Play(SND("Popp")), Hide("PushHelp"), Top("LabelY", 500), Left("LabelY", 1000),
              Top("LabelZ", 500), Left("LabelZ", 600), Hide("LabelX")})
      .At(10, {Play(SND("Popp")), Top("LabelZ", 700), Left("LabelZ", 950), Hide("LabelY")})
      .At(11, {Hide("LabelZ")})
      .At(20, {Call(&AlphaMenu::ColorHandOver)});
}

script::Table buildKeyboardExit() {
  using namespace script;
  // The lambda is called on the spot, so the table can be filled by loops and still be returned as
  // one value.
  return [] {
    Table k;
    // X, Y, Z, the button below them and the right column slide out to the right.
    const int slide[5][4] = {{385, 470, 555, 570},
                             {585, 670, 755, 770},
                             {885, 970, 1055, 1070},
                             {1185, 1270, 1355, 1370},
                             {1485, 1570, 1655, 1670}};
    // Row i belongs to tick i + 1. The first three columns are the lefts of X, Y and Z, the fourth
    // that of the right column. X goes from 285 to 385, 585, 885, 1185 and 1485, and Y and Z keep
    // their spacing of 85 behind it. PushAnimals takes the left of X and so moves along under it.
    for (int i = 0; i < 5; ++i) {
      const int* v = slide[i];
      std::vector<Op> ops;
      // The swoosh sounds once, at the start of the slide, not at each of its five steps.
      if (i == 0) ops.push_back(Play(SND("Schrt")));
      for (Op o : {Left("LabelX", v[0]), Left("LabelY", v[1]), Left("LabelZ", v[2]),
                   Left("PushAnimals", v[0]), Left("PushVevudIv", v[3]), Left("PushAfrican", v[3]),
                   Left("PushAmerican", v[3]), Left("PushInsect", v[3]), Left("PushHelp", v[3])})
        ops.push_back(o);
      k.At(i + 1, {ops});
    }
    // They are already out to the right by now. LabelX is needed again at tick 64, where it has to
    // be shown anew.
    k.At(6, {Each(Hide, {"LabelX", "LabelY", "LabelZ", "PushAnimals", "PushVevudIv", "PushAfrican",
                         "PushAmerican", "PushInsect", "PushHelp"})});
    // C, B and A each hop onto a left-column button and push it out to the right.
    const struct Hop {
      // Control names as the script steps take them. A wrong name here is not caught by the
      // compiler.
      const char* letter;
      const char* button;
      int first;       // tick of the first hop
      // The last Top sets the letter on its button: C at 197 with a height of 85 reaches down to
      // 282, and PushFood starts at 280. For B it is 317 against 315, for A 355 against 350. If a
      // button is moved, this value must move with it.
      int hops[3][2];  // Top, Left of the three hop steps
      int lefts[5];    // the letter's Left in the five push steps (the button is 70 behind)
    } hopsTable[] = {
        {"LabelC", "PushFood", 8, {{75, 250}, {120, 300}, {197, 350}}, {450, 650, 950, 1350, 1650}},
        {"LabelB", "PushColors", 21, {{75, 240}, {140, 290}, {232, 340}}, {440, 640, 940, 1340, 1640}},
        {"LabelA", "PushKeyboard", 31, {{75, 230}, {140, 280}, {270, 340}}, {430, 630, 930, 1330, 1630}},
    };
    // The three buttons share these lefts, while the letters have their own, so the lead differs:
    // C is 70 ahead of its button, B 60 and A 50.
    const int buttonLefts[5] = {380, 580, 880, 1280, 1580};
    // The three turns follow each other without overlap: C takes ticks 8 to 19, B 21 to 30 and A
    // 31 to 40. A later first tick for C or B would run into the next turn, and A's last tick is
    // also the one that starts the Quit button.
    for (const Hop& h : hopsTable) {
      // C hops at 8, 10, 11 and pushes from 14; B and A hop on three ticks running and push from +4.
      const bool c = h.first == 8;
      const int hopTicks[3] = {h.first, h.first + (c ? 2 : 1), h.first + (c ? 3 : 2)};
      // For B this gives 21 + 4 = 25 and for A 31 + 4 = 35, two ticks after the last hop. C rests
      // three ticks, from 11 to 14.
      const int push = c ? 14 : h.first + 4;
      for (int s = 0; s < 3; ++s) {
        std::vector<Op> ops;
        if (s == 0) ops.push_back(Play(SND("Popp")));
        ops.push_back(Top(h.letter, h.hops[s][0]));
        ops.push_back(Left(h.letter, h.hops[s][1]));
        k.At(hopTicks[s], {ops});
      }
      for (int s = 0; s < 5; ++s) {
        std::vector<Op> ops;
        if (s == 0) ops.push_back(Play(SND("Schrt")));
        ops.push_back(Left(h.letter, h.lefts[s]));
        // Letter and button are placed in the same tick, so they move as one.
        ops.push_back(Left(h.button, buttonLefts[s]));
        k.At(push + s, {ops});
      }
      // Five push steps take push to push + 4, so this is the first free tick. For C that is 19.
      k.At(push + 5, {Hide(h.letter), Hide(h.button)});
    }
    // The apple hops and falls away while the widened Quit button slides out.
    k.At(40, {Play(SND("Click")), Left("PushQuit", 300), Width("PushQuit", 250)})
        .At(41, {Play(SND("Popp")), Top("CanvasApple", 90), Left("CanvasApple", 50), Left("PushQuit", 350)})
        .At(42, {Top("CanvasApple", 30), Left("CanvasApple", 80), Left("PushQuit", 450)})
        .At(43, {Top("CanvasApple", 90), Left("CanvasApple", 110), Left("PushQuit", 550), Play(SND("Oops"))})
        .At(44, {Top("CanvasApple", 150), Left("CanvasApple", 140)})
        .At(45, {Top("CanvasApple", 280), Left("CanvasApple", 170)})
        .At(46, {Top("CanvasApple", 500), Left("CanvasApple", 200)})
        .At(47, {Top("CanvasApple", 800), Left("CanvasApple", 230)})
        .At(48, {Hide("CanvasApple")})
        .At(52, {Play(SND("Schrt")), Left("PushQuit", 600)})
        .At(53, {Left("PushQuit", 800)})
        .At(54, {Left("PushQuit", 1100)})
        .At(55, {Left("PushQuit", 1500)})
        .At(56, {Left("PushQuit", 1900)});
    // The letter X comes back to its place.
    k.At(64, {Hide("PushQuit"), Play(SND("Schrt")), Show("LabelX"), Left("LabelX", 1200)})
        .At(65, {Left("LabelX", 500)})
        .At(66, {Left("LabelX", 320)})
        .At(67, {Left("LabelX", 285)})
        .At(80, {Call(&AlphaMenu::KeyboardHandOver)});
    // The table ends with LabelX back at 285, its design place, while the other letters and the
    // buttons stay hidden. It comes in from 1200 by way of 500 and 320, each step shorter than the
    // one before.
    return k;
  }();
}

}  // namespace

// This and the four tables below are built on first use and shared by every menu window. Where a
// given menu stands in its animation is kept in the window's own counter, never in the table.
const script::Table& AlphaMenu::Reveal() {
  static const script::Table t = buildReveal();
  return t;
}
const script::Table& AlphaMenu::FoodExit() {
  static const script::Table t = buildFoodExit();
  return t;
}
const script::Table& AlphaMenu::AnimalExit() {
  static const script::Table t = buildAnimalExit();
  return t;
}
const script::Table& AlphaMenu::ColorExit() {
  static const script::Table t = buildColorExit();
  return t;
}
const script::Table& AlphaMenu::KeyboardExit() {
  static const script::Table t = buildKeyboardExit();
  return t;
}

// ---- Opening and the reveal

void AlphaMenu::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

// The reveal starts from 0 here, 50 ms after the menu opens.
void AlphaMenu::StartTimer_Action() {
  ABC = 0;
  ButtonTimer->SetMode(fw::Timer::Multiple);
}

void AlphaMenu::ButtonTimer_Action() {
  // Nothing in this method raises ABC; the counter is handed to Step, which works through the
  // table with it.
  Reveal().Step(*this, ABC);
  // The menu holds the keyboard so that keys reach Event_KeyDown; not once a lesson is in front.
  if (!Leaving) alpha::TakeFocus(this);
}

// This also ends the repeated taking of the focus, which happens only on ticks of this timer.
void AlphaMenu::StopReveal() { ButtonTimer->SetMode(fw::Timer::Off); }

// ---- Exits

void AlphaMenu::StartExit(fw::Timer* timer, bool hideRightColumn) {
  // The flag is not tested here, so a caller must have checked that it is false; otherwise a
  // second exit would move the same controls as the first.
  Leaving = true;
  // The menu is going: no more buttons appear.
  ButtonTimer->SetMode(fw::Timer::Off);
  // True for the food and animal exits, whose tables leave the right column alone. The colour and
  // keyboard exits move and hide those buttons themselves, so they pass false.
  if (hideRightColumn) HideRightButtons();
  timer->SetMode(fw::Timer::Multiple);
}

// The click sounds even while the menu is leaving; only the exit is held back.
void AlphaMenu::PushAnimals_Action() {
  fw::Sound::Play(SND("Click"));
  if (!Leaving) StartExit(AnimalTimer, true);
}

void AlphaMenu::PushFood_Action() {
  fw::Sound::Play(SND("Click"));
  if (!Leaving) StartExit(FoodTimer, true);
}

void AlphaMenu::PushColors_Action() {
  fw::Sound::Play(SND("Click"));
  // The animation ends by opening the colour lesson; without it the menu stays as it is.
  if (!Leaving && alpha::LessonAvailable(Lesson::RainbowOne)) StartExit(ColorTimer, false);
}

// Pressed by two typed letters as well, L and K. The first one starts the exit and later ones only
// click.
void AlphaMenu::PushKeyboard_Action() {
  fw::Sound::Play(SND("Click"));
  if (!Leaving) StartExit(KeyboardTimer, false);
}

// Food, animals and colours share the counter TUV. That works because Leaving lets only one exit
// start in a menu window; the keyboard exit counts in KBT.
void AlphaMenu::FoodTimer_Action() { FoodExit().Step(*this, TUV); }
void AlphaMenu::AnimalTimer_Action() { AnimalExit().Step(*this, TUV); }
void AlphaMenu::ColorTimer_Action() { ColorExit().Step(*this, TUV); }
void AlphaMenu::KeyboardTimer_Action() { KeyboardExit().Step(*this, KBT); }

void AlphaMenu::FoodHandOver() {
  AlphaFood::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void AlphaMenu::AnimalHandOver() {
  AlphaAnimals::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// The result of OpenLesson is not looked at, since PushColors_Action asked for the lesson before
// the animation began.
void AlphaMenu::ColorHandOver() {
  ColorTimer->SetMode(fw::Timer::Off);
  alpha::OpenLesson(Lesson::RainbowOne);
  PageTimer->SetMode(fw::Timer::Single);
}

// The timer is stopped before the new window opens, so no further tick of this exit follows.
void AlphaMenu::KeyboardHandOver() {
  KeyboardTimer->SetMode(fw::Timer::Off);
  KeyboardLetters::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// ---- Lessons that open at once

bool AlphaMenu::HandOver(Lesson lesson) {
  // The flag is tested first, so a menu on its way out opens nothing more. It is set only after
  // the lesson has opened: if a lesson is not registered, OpenLesson returns false and the menu
  // stays usable.
  if (Leaving || !alpha::OpenLesson(lesson)) return false;
  Leaving = true;
  PageTimer->SetMode(fw::Timer::Single);
  return true;
}

void AlphaMenu::PushAfrican_Action() {
  fw::Sound::Play(SND("Click"));
  HandOver(Lesson::AfricaOne);
}

void AlphaMenu::PushAmerican_Action() {
  fw::Sound::Play(SND("Click"));
  HandOver(Lesson::NorthAmericaOne);
}

void AlphaMenu::PushInsect_Action() {
  fw::Sound::Play(SND("Click"));
  HandOver(Lesson::InsectOne);
}

// Does the work of HandOver by itself, because the sound has to come between opening the lesson
// and arming the page timer.
void AlphaMenu::PushVevudIv_Action() {
  // The matching board opens first, then the click sounds.
  const bool opened = !Leaving && alpha::OpenLesson(Lesson::Match1);
  // Sounds in either case, also when the board could not be opened or the menu is already leaving.
  fw::Sound::Play(SND("Click"));
  if (opened) {
    Leaving = true;
    PageTimer->SetMode(fw::Timer::Single);
  }
}

// Opens no window and leaves the flag alone, so the menu remains in use. The new caption stays, as
// no other method here sets it.
void AlphaMenu::PushHelp_Action() {
  fw::Sound::Play(SND("Click"));
  PushHelp->SetCaption("For Emergency... call 911");
}

void AlphaMenu::LabelA_MouseDown() {
  fw::Sound::Play(SND("Click"));
  // Brings the right column back, unless the menu is already on its way to a lesson.
  if (Leaving) return;
  // Shows all five at once, even those whose turn in the reveal has not come; a later Show from
  // the table then changes nothing.
  for (fw::PushButton* b : {PushAfrican, PushAmerican, PushInsect, PushVevudIv, PushHelp})
    b->SetVisible(true);
}

// Called from StartExit after the reveal timer is off. In the other order a reveal tick could
// bring one of these buttons back.
void AlphaMenu::HideRightButtons() {
  for (fw::PushButton* b : {PushVevudIv, PushAfrican, PushAmerican, PushInsect, PushHelp})
    b->SetVisible(false);
}

// ---- Keys

bool AlphaMenu::Event_KeyDown(const fw::Key& key) {
  namespace K = fw::Keys;
  // Every key clicks, and a key that stands for a button clicks again in that button's action.
  fw::Sound::Play(SND("Click"));
  // Tested before the shortcuts and left at once, so no lesson opens while the program is
  // quitting.
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
    fw::Application::Quit();
    return false;
  }
  // Keypad jumps to the matching boards, and keypad 9 (beside them) to the finale page, so that
  // the letter F stays free for the food lesson.
  static const struct {
    int code;
    Lesson lesson;
  } kJumps[] = {{K::Keypad3, Lesson::Match3},   {K::Keypad4, Lesson::Match4}, {K::Keypad5, Lesson::Match5},
                {K::Keypad6, Lesson::Match6},   {K::Keypad7, Lesson::Match7}, {K::Keypad8, Lesson::Match8},
                {K::Keypad9, Lesson::FinalPage}};
  // The loop has no break, yet at most one lesson opens. With keypad 3 and 4 both down, Match3
  // opens and sets Leaving, and the call for Match4 returns false. If Match3 is not registered,
  // Match4 gets its turn.
  for (const auto& j : kJumps)
    if (fw::Keyboard::AsyncKeyDown(j.code)) HandOver(j.lesson);

  // Typed letters push their buttons, shown yet or not.
  static const struct {
    // Letters must be given as capitals, because the typed character is turned into upper case
    // before it is compared.
    QChar letter;
    void (AlphaMenu::*action)();
  } kLetterKeys[] = {{'A', &AlphaMenu::PushAnimals_Action},  {'C', &AlphaMenu::PushColors_Action},
                     {'F', &AlphaMenu::PushFood_Action},     {'L', &AlphaMenu::PushKeyboard_Action},
                     {'K', &AlphaMenu::PushKeyboard_Action}, {'M', &AlphaMenu::PushVevudIv_Action},
                     {'H', &AlphaMenu::PushAmerican_Action}, {'N', &AlphaMenu::PushAmerican_Action},
                     {'S', &AlphaMenu::PushAfrican_Action}};
  // Taken from the event and not from the key state, so it is the typed character that counts,
  // whatever key made it.
  const QChar typed = key.ch().toUpper();
  for (const auto& k : kLetterKeys)
    if (typed == k.letter) {
      (this->*k.action)();
      // Each letter stands in the table once, so the search can end at the first match.
      break;
    }
  return false;
}
