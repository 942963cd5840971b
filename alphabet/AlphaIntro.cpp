/*
 * Plays a song tick by tick with letters and pictures that follow it, then hands over to the menu.
 * Opening the window arms a single one-second timer; that one zeroes the counter ABC and starts
 * the repeating timer, whose every tick raises ABC and runs what the song table holds for that
 * number. The table names the controls by string and calls back into the window for steps that
 * need code, such as the change of pace. Skipping leaves the repeating timer on and moves ABC to
 * just before the last entry, so the song still finishes through EndSong.
 */
#include "AlphaIntro.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Colours.h"

namespace {
constexpr int kLetterSize = 85;
}  // namespace

AlphaIntro::AlphaIntro() : WindowOf(alpha::kLook.Window("Letterfen", 1088, 793)) {
  const auto letter = [](const char* name, int l, int t, const char* text, QColor c, fw::Label** to) {
    return fw::LabelDesign{.name = name,
                           .at = {l, t, 85, 85},
                           .text = text,
                           .font = alpha::Times(kLetterSize),
                           .color = c,
                           .visible = false,
                           .to = to};
  };
  // LabelX, LabelY, LabelZ and LabelG start as D, E, F and G and are given other letters later, so
  // a label's name does not tell what it shows. LabelY and LabelG start 75 above the other two, at
  // 85 against 160.
  AddControls({
      alpha::Title(&LabelSpellingQuill),
      letter("LabelA", 25, 85, "A", kLetterYellow, &LabelA),
      letter("LabelB", 110, 85, "B", kLetterGreen, &LabelB),
      letter("LabelC", 200, 85, "C", kLetterRed, &LabelC),
      letter("LabelX", 285, 160, "D", kLetterViolet, &LabelX),
      letter("LabelY", 370, 85, "E", kLetterOrange, &LabelY),
      letter("LabelZ", 455, 160, "F", kLetterCyan, &LabelZ),
      letter("LabelG", 540, 85, "G", kLetterLime, &LabelG),
      fw::CanvasDesign{.name = "CanvasApple",
                       .at = {20, 175, 250, 250},
                       .picture = PIC("Apple250"),
                       .click = [this] { CanvasApple_MouseDown(); },
                       .to = &CanvasApple},
      fw::LabelDesign{.name = "LabelVersion",
                      .at = {20, 440, 250, 20},
                      .text = "version beta x.xx",
                      .font = alpha::Times(18),
                      .color = kContactYellow,
                      .to = &LabelVersion},
  });
  ABCTimer = AddTimer("ABCTimer", 190, [this] { ABCTimer_Action(); });
  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
}

namespace {
// The food pictures of the second verse all show on the apple's canvas.
constexpr const char* kFoodCanvas = "CanvasApple";
// Inside buildSong this one-argument form is found before script::Backdrop, because the names from
// the using directive count as if they stood at global scope.
script::Op Backdrop(fw::PicName picture) { return script::Backdrop(kFoodCanvas, picture); }

// Ticks are counts of ABCTimer, not times. With 42 ticks of 190 ms and 118 of 160 ms, the last
// entry comes nominally 7,980 + 18,880 = 26,860 ms after the timer starts.
script::Table buildSong() {
  using namespace script;
  {
    const auto secondLine = {"LabelX", "LabelY", "LabelZ", "LabelG"};
    // Seven of these steps move LabelY and LabelG from 85 to 155, and tick 25 then sets 160
    // outright. A replay starts them at 70 and reaches only 140, yet ends on the same line because
    // that last step is absolute.
    const auto down10 = Call(&AlphaIntro::LabelsDown10);
    Table t;
    // First line, A to G, one letter every three ticks; then E and G sink onto the second line.
    t.At(2, {Play(SND("AA")), Show("LabelA")})
        .At(5, {Play(SND("BB")), Show("LabelB")})
        .At(8, {Play(SND("CC")), Show("LabelC")})
        .At(11, {Play(SND("DD")), Show("LabelX")})
        .At(14, {Play(SND("EE")), Show("LabelY")})
        .At(17, {Play(SND("FF")), Show("LabelZ")})
        .At(20, {Play(SND("GG")), Show("LabelG"), down10, down10})
        .At(21, {down10, down10})
        .At(22, {down10})
        .At(23, {down10})
        .At(24, {down10})
        .At(25, {Each(Top, secondLine, 160)});
    // H to P: the four labels of the second line all take the same letter.
    const struct {
      // The letters come three ticks apart up to L at 42, then two ticks apart up to P at 50.
      int tick;
      fw::SoundName sound;
      const char* text;
    } hToO[] = {{30, SND("HH"), "H"}, {33, SND("II"), "I"},   {36, SND("JJ"), "J"}, {39, SND("KK"), "K"},
                {42, SND("LL"), "L"}, {44, SND("LLLL"), "M"}, {46, SND("NN"), "N"}, {48, SND("OO"), "O"}};
    for (const auto& r : hToO) {
      std::vector<Op> texts;
      for (const char* c : secondLine) texts.push_back(Text(c, r.text));
      t.At(r.tick, {{Play(r.sound)}, texts});
    }
    t.At(42, {{Call(&AlphaIntro::SpeedUp)}});  // after the text: 160 ms from the next tick
    // LabelX is hidden at 51, then moved and recoloured out of sight and shown as the last step of
    // 54, so the yellow P appears already in place. Text size stays with a label: Q is set to 78
    // at tick 63, so T on the same label has to set it back at 76.
    t.At(50, {{Play(SND("PP")), Hide("LabelVersion")},
              {Text("LabelX", "P"), Text("LabelY", "P"), Text("LabelZ", "P"), Text("LabelG", "P")},
              {Left("LabelX", 260), Left("LabelY", 330), Left("LabelZ", 410), Left("LabelG", 500)}});
    // The four P's slide together into one yellow P.
    t.At(51, {Hide("LabelX"), Left("LabelY", 280), Left("LabelZ", 370), Left("LabelG", 460)})
        .At(52, {Hide("LabelY"), Left("LabelZ", 320), Left("LabelG", 410)})
        .At(53, {Left("LabelZ", 280), Left("LabelG", 360)})
        .At(54, {Hide("LabelZ"), Hide("LabelG"), Left("LabelG", 630), Left("LabelX", 285),
                 TextColor("LabelX", kYellow), Show("LabelX")});
    // Q to Z on LabelX, LabelY and LabelZ.
    t.At(63, {Play(SND("QQ")), Text("LabelX", "Q"), TextSize("LabelX", 78)})
        .At(67, {Play(SND("RR")), Text("LabelY", "R"), Left("LabelY", 370), Show("LabelY")})
        .At(70, {Play(SND("SSS")), Text("LabelZ", "S"), Left("LabelZ", 455), Show("LabelZ")})
        .At(76, {Play(SND("TT")), Text("LabelX", "T"), TextSize("LabelX", kLetterSize)})
        .At(79, {Play(SND("UU")), Text("LabelY", "U")})
        .At(82, {Play(SND("VV")), Text("LabelZ", "V")})
        .At(88, {Play(SND("WW")), Text("LabelX", "W"), Text("LabelY", "W"), Text("LabelZ", "W")})
        .At(91, {Play(SND("WW"))})
        .At(94, {Play(SND("XX")), Text("LabelX", "X"), Text("LabelY", "X"), Text("LabelZ", "X")})
        .At(100, {Play(SND("YY")), Text("LabelY", "Y"), Text("LabelZ", "Y")})
        .At(103, {Play(SND("YY"))})
        .At(106, {Play(SND("ZZ")), Text("LabelZ", "Z")});
    // Second verse: the first fourteen fragments, each with a new food picture.
    t.At(112, {Play(SND("AA")), Backdrop(PIC("Banana250"))})
        .At(115, {Play(SND("BB")), Backdrop(PIC("Carrot250"))})
        .At(118, {Play(SND("CC")), Backdrop(PIC("Doughnut250"))})
        .At(121, {Play(SND("DD")), Backdrop(PIC("Egg250"))})
        .At(124, {Play(SND("EE")), Backdrop(PIC("Grapes250"))})
        .At(127, {Play(SND("FF")), Backdrop(PIC("Honeybear250"))})
        .At(130, {Play(SND("GG")), Backdrop(PIC("IceCream250"))})
        .At(137, {Play(SND("HH")), Backdrop(PIC("Jellybeans250"))})
        .At(140, {Play(SND("II")), Backdrop(PIC("Kiwi250"))})
        .At(143, {Play(SND("JJ")), Backdrop(PIC("Lemon250"))})
        .At(146, {Play(SND("KK")), Backdrop(PIC("Milk250"))})
        .At(149, {Play(SND("LL")), Backdrop(PIC("Nectarine250"))})
        .At(152, {Play(SND("LLLL")), Backdrop(PIC("Orange251"))})
        .At(155, {Play(SND("PP")), Backdrop(PIC("Apple250"))});
    // This number is tied to StopSong, which sets the counter to one less. Move one and the other
    // must follow, or a skipped song will not reach its end on the next tick.
    t.At(160, {Call(&AlphaIntro::EndSong)});
    return t;
  }
}
}  // namespace

// Built on the first call and kept for the whole run. It holds no window, so Run is given the one
// to act on.
const script::Table& AlphaIntro::Song() {
  static const script::Table table = buildSong();
  return table;
}

void AlphaIntro::Event_Open() {
  LetterfenVersion = "Letterfen  10.00.06";
  LabelVersion->SetText(LetterfenVersion);
  StartTimer->SetMode(fw::Timer::Single);
}

// The counter is raised before it is used, so a song started from 0 plays tick 1 first.
void AlphaIntro::StartTimer_Action() {
  ABC = 0;
  ABCTimer->SetMode(fw::Timer::Multiple);
}

bool AlphaIntro::SkipKeyDown() const {
  namespace K = fw::Keys;
  // Asks for the state of the keys at this moment, so it serves the timer as well as the key
  // event.
  for (int code : {K::Space, K::Return, K::KeypadEnter, K::Escape})
    if (fw::Keyboard::AsyncKeyDown(code)) return true;
  return false;
}

void AlphaIntro::ABCTimer_Action() {
  ++ABC;
  alpha::TakeFocus(this);
  if (SkipKeyDown()) StopIntro();
  // The counter is read again, so that a stop in the key poll counts.
  const fw::WindowGuard alive(this);
  // After a skip ABC is 159, a tick with no entry, so nothing more of the song runs in this call.
  Song().Run(*this, ABC);
  // The entry just run may have ended the song and opened the menu, so the window is touched again
  // only if the guard still holds.
  if (alive) alpha::TakeFocus(this);
}

// Catches a press between two ticks, while the poll in the timer catches a key that is held. Both
// may call StopIntro for one press; BackToMenu then ignores the second call because PageTimer is
// armed.
bool AlphaIntro::Event_KeyDown(const fw::Key&) {
  if (SkipKeyDown()) StopIntro();
  return false;
}

// Starts the song over from any point. The labels are hidden first, so the old letters do not
// change in view while they are reset.
void AlphaIntro::CanvasApple_MouseDown() {
  ABC = 0;
  HideLetters();
  LabelY->SetTop(70);
  LabelG->SetTop(70);
  LabelG->SetLeft(630);
  LabelX->SetText("D");
  // The song turns this label yellow at tick 54, so D needs its violet back.
  LabelX->SetTextColor(kLetterViolet);
  LabelY->SetText("E");
  LabelZ->SetText("F");
  LabelG->SetText("G");
  ABCTimer->SetMode(fw::Timer::Multiple);
}

void AlphaIntro::HideLetters() {
  for (fw::Label* l : {LabelA, LabelB, LabelC, LabelX, LabelY, LabelZ, LabelG}) l->SetVisible(false);
}

void AlphaIntro::LabelsDown10() {
  LabelY->SetTop(LabelY->Top() + 10);
  LabelG->SetTop(LabelG->Top() + 10);
}

// No entry exists for 159, and the next tick makes it 160, which runs EndSong and switches the
// timer off.
void AlphaIntro::StopSong() { ABC = 159; }

void AlphaIntro::StopIntro() {
  StopSong();
  fw::Sound::Play(SND("Click"));
  alpha::BackToMenu(PageTimer);
}

void AlphaIntro::SpeedUp() { ABCTimer->SetPeriod(160); }

// Reached after a skip too. PageTimer is then already armed, so BackToMenu opens no second menu.
void AlphaIntro::EndSong() {
  ABCTimer->SetMode(fw::Timer::Off);
  alpha::BackToMenu(PageTimer);
}
