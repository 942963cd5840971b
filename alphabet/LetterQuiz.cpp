/*
 * Runs a quiz from A to Z for two windows, each with its own edition of pictures, words and
 * switches. The letter asked is held in CurrentLetter and its place among the three big labels in
 * LPosition. A right key or click goes to Correct, which starts the praise script; the script's
 * last tick moves to the next letter through GetNextLetter and starts NextTimer, which asks the
 * new question. After Z, CurrentLetter becomes the end mark "7", which counts as no letter, and
 * the chase along the letter row leads back to the menu.
 */
#include "LetterQuiz.h"

#include "Alpha.h"
#include "common/Colours.h"

// Pictures and words are indexed by letter, A at 0, so both lists must stay in alphabet order. The
// entry for X is a word that ends with X. All four switches are on here: the first picture is set
// again at the start, each praise tick takes the focus, the end mark brings back A B C, and
// letters are read from the key state.
const QuizEdition kAnimalEdition{
    "Letterfen - Alpha Animals",
    1500,
    {PIC("Alligator250"), PIC("Bird250"),    PIC("Cat250"),    PIC("Dog250"),    PIC("Elephant250"),
     PIC("Fish250"),      PIC("Goose250"),   PIC("Horse250"),  PIC("Iguana250"), PIC("Jaguar250"),
     PIC("Kangaroo250"),  PIC("Lion250"),    PIC("Moose250"),  PIC("Newt250"),   PIC("Owl250"),
     PIC("Porcupine250"), PIC("Quail250"),   PIC("Rabbit250"), PIC("Snake250"),  PIC("Tiger250"),
     PIC("Urchin250"),    PIC("Vulture250"), PIC("Wolf250"),   PIC("Fox250"),    PIC("Yak250"),
     PIC("Zebra250")},
    {SND("Alligator"), SND("Bird"),  SND("Cat"),    SND("Dog"),       SND("Elephant"), SND("fish"),
     SND("Goose"),     SND("Horse"), SND("Iguana"), SND("Jaguar"),    SND("Kangaroo"), SND("Lion"),
     SND("Moose"),     SND("Newt"),  SND("Owl"),    SND("Porcupine"), SND("Quail"),    SND("Rabbit"),
     SND("Snake"),     SND("Tiger"), SND("Urchin"), SND("Vulture"),   SND("Wolf"),     SND("Fox"),
     SND("Yak"),       SND("Zebra")},
    "ARedTimer",
    true,
    true,
    true,
    true,
};

// With the four switches off, letters are read from the typed text and the end mark leaves the
// last group's labels as they are.
const QuizEdition kFoodEdition{
    "Letterfen - Alpha Food",
    1000,
    {PIC("Apple250"),        PIC("Banana250"),     PIC("Carrot250"),     PIC("Doughnut250"),
     PIC("Egg250"),          PIC("Fig250"),        PIC("Grapes250"),     PIC("Honeybear250"),
     PIC("IceCream250"),     PIC("Jellybeans250"), PIC("Kiwi250"),       PIC("Lemon250"),
     PIC("Milk250"),         PIC("Nectarine250"),  PIC("Orange251"),     PIC("Pineapple250"),
     PIC("Queso250"),        PIC("Raisins250"),    PIC("Strawberry250"), PIC("Tomato250"),
     PIC("Utensils250"),     PIC("Vegetables250"), PIC("Walnut250"),     PIC("Chex250"),
     PIC("YellowSquash250"), PIC("Zucchini250")},
    {SND("Apple"),        SND("Banana"),    SND("Carrot"),   SND("Doughnut"),   SND("Egg"),    SND("Fig"),
     SND("Grapes"),       SND("Honey"),     SND("IceCream"), SND("Jellybeans"), SND("Kiwi"),   SND("Lemon"),
     SND("Milk"),         SND("Nectarine"), SND("Orange"),   SND("Pineapple"),  SND("Queso"),  SND("Raisins"),
     SND("Strawberry"),   SND("Tomato"),    SND("Utensils"), SND("Vegetables"), SND("Walnut"), SND("Chex"),
     SND("YellowSquash"), SND("Zuchinni")},
    "RedTimer",
    false,
    false,
    false,
    false,
};

namespace {

// The groups of three big letters and the place of each letter in its group. P and Q are
// asked under P Q R (with a smaller, shifted Q); R is asked first under R S T.
struct Group {
  const char* asked;  // the letters asked under this group
  const char* shown;  // LabelA, LabelB, LabelC
  int bSize = 0;      // LabelB's text size and Left, when the group sets them
  int bLeft = 0;
};
// Q's size and Left would stay on LabelB for later groups, so R S T sets 85 and 110 again, the
// values the constructor gives.
const Group kGroups[] = {
    {"ABC", "ABC"},         {"DEF", "DEF"},          {"GHI", "GHI"}, {"JKL", "JKL"}, {"MNO", "MNO"},
    {"PQ", "PQR", 79, 100}, {"RST", "RST", 85, 110}, {"UVW", "UVW"}, {"XYZ", "XYZ"},
};

// Searches the letters asked, not those shown: R appears under P Q R too, but must find R S T.
// Null for a character no group asks.
const Group* groupOf(QChar letter) {
  for (const Group& g : kGroups)
    if (QString::fromLatin1(g.asked).contains(letter)) return &g;
  return nullptr;
}

// Letter keys by their position (ANSI layout), for the edition that reads the key state.
constexpr int kLetterCodes[26] = {
    fw::Keys::A, fw::Keys::B, fw::Keys::C, fw::Keys::D, fw::Keys::E, fw::Keys::F, fw::Keys::G,
    fw::Keys::H, fw::Keys::I, fw::Keys::J, fw::Keys::K, fw::Keys::L, fw::Keys::M, fw::Keys::N,
    fw::Keys::O, fw::Keys::P, fw::Keys::Q, fw::Keys::R, fw::Keys::S, fw::Keys::T, fw::Keys::U,
    fw::Keys::V, fw::Keys::W, fw::Keys::X, fw::Keys::Y, fw::Keys::Z};

}  // namespace

// The place from 1 to 3 of a letter in its group, or 0 if it has none. Q is second in "PQ" and
// gives 2; R is first in "RST" and gives 1.
int QuizPlaceOf(QChar letter) {
  const Group* g = groupOf(letter.toUpper());
  return g ? int(QString::fromLatin1(g->asked).indexOf(letter.toUpper())) + 1 : 0;
}

template <class W>
LetterQuiz<W>::LetterQuiz(const QuizEdition& edition)
    : fw::WindowOf<W>(alpha::kLook.Window(edition.title, 800, 600)), edition_(edition) {
  // The base class depends on W, so its members are not found by their bare names; a plain Window
  // pointer reaches them.
  auto* self = static_cast<fw::Window*>(this);
  using alpha::Times;
  // A click on a big letter is an answer for its place.
  const auto bigLetter = [this](const char* name, int l, const char* text, QColor c, int place,
                                fw::Label** to) {
    return fw::LabelDesign{.name = name,
                           .at = {l, 85, 85, 85},
                           .text = text,
                           .font = Times(85),
                           .color = c,
                           .click = [this, place] { JudgeClick(place); },
                           .to = to};
  };
  std::vector<fw::ControlDesign> controls{
      bigLetter("LabelA", 25, "A", kLetterYellow, 1, &LabelA),
      fw::CanvasDesign{.name = "ImageKey",
                       .at = {225, 35, 65, 30},
                       .picture = PIC("BlueKey65"),
                       .click = [this] { ImageKey_MouseDown(); },
                       .to = &ImageKey},
      alpha::Title(&LabelSpellingQuill),
      bigLetter("LabelB", 110, "B", kLetterGreen, 2, &LabelB),
      bigLetter("LabelC", 200, "C", kLetterRed, 3, &LabelC),
      fw::CanvasDesign{.name = "CanvasApple",
                       .at = {20, 175, 250, 250},
                       .picture = edition.pictures[0],
                       .to = &CanvasApple},
  };
  alpha::AddLetterRow(controls, Row, 20, 450);
  controls.push_back(fw::LabelDesign{.name = "LabelClick",
                                     .at = {20, 500, 300, 30},
                                     .text = "Click here for menu",
                                     .font = Times(24),
                                     .color = kLetterYellow,
                                     .visible = false,
                                     .click = [this] { LabelClick_MouseDown(); },
                                     .to = &LabelClick});
  self->AddControls(controls);

  StartTimer = self->AddTimer("StartTimer", edition.startPeriod, [this] { StartTimer_Action(); });
  NextTimer = self->AddTimer("NextTimer", 500, [this] { NextTimer_Action(); });
  CorrectTimer = self->AddTimer("CorrectTimer", 100, [this] { CorrectTimer_Action(); });
  PageTimer = self->AddPageTimer("PageTimer", 1000);
  ChaseTimer = self->AddTimer(edition.chaseTimer, 60, [this] { ChaseTimer_Action(); });
}

namespace {
// The ticks are CorrectTimer's, 100 ms each: the word comes after half a second and the next
// letter after nine. Q is the quiz class, so that the steps can name its methods.
template <class Q>
script::Table buildPraise() {
  using namespace script;
  {
    Table p;
    p.At(5, {Call(&Q::SayCurrentWord)});
    p.At(15, {Call(&Q::SayEndOfWord)});
    p.At(30, {Call(&Q::SayCurrentLetter)});  // silent for X, whose word ends with it
    // The right big letter blinks and goes; the progress letter flashes and stays.
    for (int tick = 40; tick <= 48; ++tick)
      p.At(tick, {Call(tick % 2 == 0 ? &Q::HideLabelA : &Q::ShowLabelA)});
    // Even ticks hide, so tick 58 leaves the progress letter hidden and tick 59 has to show it
    // once more for it to stay.
    for (int tick = 49; tick <= 58; ++tick)
      p.At(tick, {Call(tick % 2 == 1 ? &Q::ShowLittleLabel : &Q::HideLittleLabel)});
    p.At(59, {Call(&Q::ShowLittleLabel), Play(SND("SoftClick"))});
    p.At(90, {Call(&Q::GetNextLetter), Call(&Q::StartNextTimer)});
    return p;
  }
}
}  // namespace

template <class W>
const script::Table& LetterQuiz<W>::Praise() {
  // Each edition's class has its own table, built on the first call.
  static const script::Table t = buildPraise<LetterQuiz<W>>();
  return t;
}

template <class W>
void LetterQuiz<W>::Event_Open() {
  StartTimer->SetMode(fw::Timer::Single);
}

template <class W>
void LetterQuiz<W>::StartTimer_Action() {
  CurrentLetter = "A";
  LPosition = 1;
  if (edition_.setsFirstPicture) CanvasApple->Backdrop(edition_.pictures[0]);
  fw::Sound::Play(SND("PressTheKey"));
  alpha::TakeFocus(this);
}

template <class W>
void LetterQuiz<W>::CorrectTimer_Action() {
  // Set before the step and asked after it: edition_ is read and the focus taken only while the
  // window is still open.
  const fw::WindowGuard alive(this);
  Praise().Step(*this, VQ);
  if (alive.Open() && edition_.focusEveryPraiseTick) alpha::TakeFocus(this);
}

template <class W>
void LetterQuiz<W>::NextTimer_Action() {
  // After Z this says nothing, since the end mark has no word. The labels are all shown again
  // because Correct and Wrong hide them.
  SayCurrentWord();
  SetLabelABC();
  for (fw::Label* l : {LabelA, LabelB, LabelC}) l->SetVisible(true);
  alpha::TakeFocus(this);
}

template <class W>
int LetterQuiz<W>::LetterIndex() const {
  // Gives 1 for A to 26 for Z, and 0 for the end mark, which indexOf reports as -1. Without the
  // size check a run such as "BC" would be found at 1 and pass for B.
  if (CurrentLetter.size() != 1) return 0;
  return int(alpha::kLetters.indexOf(CurrentLetter.toUpper())) + 1;
}

template <class W>
void LetterQuiz<W>::SayEndOfWord() {
  fw::Sound::Play(LetterIndex() == 24 ? SND("EndsWithX") : SND("StartsWithTheLetter"));
}

template <class W>
void LetterQuiz<W>::SayCurrentLetter() {
  const int i = LetterIndex();
  if (i == 0 || i == 24) return;  // X ends its word: no letter is said
  fw::Sound::Play(alpha::kLetterSounds[i - 1]);
}

template <class W>
void LetterQuiz<W>::SayCurrentWord() {
  if (const int i = LetterIndex()) fw::Sound::Play(edition_.words[i - 1]);
}

template <class W>
void LetterQuiz<W>::SetLittleVisible(bool v) {
  if (const int i = LetterIndex()) Row[i - 1]->SetVisible(v);
}

template <class W>
fw::Label* LetterQuiz<W>::Place(int place) const {
  switch (place) {
    case 1:
      return LabelA;
    case 2:
      return LabelB;
    case 3:
      return LabelC;
    default:
      return nullptr;
  }
}

template <class W>
void LetterQuiz<W>::SetPlaceVisible(bool v) {
  // Uses the place of the letter asked, not of a label clicked, so it also serves answers given by
  // key.
  if (fw::Label* l = Place(LPosition)) l->SetVisible(v);
}

template <class W>
void LetterQuiz<W>::SetLabelABC() {
  const Group* g = nullptr;
  if (CurrentLetter == "7") {
    if (!edition_.endMarkShowsABC) return;
    g = &kGroups[0];
  } else if (LetterIndex()) {
    g = groupOf(CurrentLetter.toUpper().at(0));
  }
  if (!g) return;
  LabelA->SetText(QString(QChar(g->shown[0])));
  LabelB->SetText(QString(QChar(g->shown[1])));
  // Zero means the group leaves LabelB's size and position alone.
  if (g->bSize) {
    LabelB->SetTextSize(g->bSize);
    LabelB->SetLeft(g->bLeft);
  }
  LabelC->SetText(QString(QChar(g->shown[2])));
}

template <class W>
void LetterQuiz<W>::JudgeClick(int place) {
  // A click is right when the letter asked belongs to the clicked label's place.
  const int i = LetterIndex();
  // With no letter asked, i is 0 and any click counts as wrong.
  if (i && QuizPlaceOf(alpha::kLetters.at(i - 1)) == place) Correct(place);
  else Wrong(place);
}

template <class W>
void LetterQuiz<W>::Correct(int place) {
  fw::Sound::Play(SND("Chimes"));
  for (int other = 1; other <= 3; ++other)
    if (other != place) Place(other)->SetVisible(false);
  // The praise starts from its first tick; a second right answer while it runs starts it over.
  VQ = 0;
  CorrectTimer->SetMode(fw::Timer::Multiple);
}

template <class W>
void LetterQuiz<W>::Wrong(int place) {
  fw::Sound::Play(SND("Click"));
  // The place must be 1 to 3, as the big letters' clicks pass it, because Place gives null for
  // others. The label stays hidden until NextTimer shows all three again.
  Place(place)->SetVisible(false);
}

template <class W>
void LetterQuiz<W>::GetNextLetter() {
  // The index counts from 1, so it is also the next letter's index counted from 0: for A, i is 1,
  // and both mid(1, 1) and pictures[1] belong to B. At the end mark i is 0 and nothing changes.
  const int i = LetterIndex();
  if (i >= 1 && i <= 25) {
    CurrentLetter = alpha::kLetters.mid(i, 1);
    CanvasApple->Backdrop(edition_.pictures[i]);
    LPosition = QuizPlaceOf(CurrentLetter.at(0));
    // The menu link appears once C is done.
    if (i == 3) LabelClick->SetVisible(true);
  } else if (i == 26) {
    CurrentLetter = "7";
    RR = 0;
    fw::Sound::Play(SND("Tada"));
    ChaseTimer->SetMode(fw::Timer::Multiple);
  }
}

template <class W>
void LetterQuiz<W>::StartNextTimer() {
  NextTimer->SetMode(fw::Timer::Single);
}

// Takes the letter before the one to ask, as GetNextLetter steps on by one. The two must share a
// group, because the labels are set before that step.
template <class W>
void LetterQuiz<W>::Jump(const char* letter) {
  CurrentLetter = letter;
  SetLabelABC();
  GetNextLetter();
}

template <class W>
bool LetterQuiz<W>::Event_KeyDown(const fw::Key& key) {
  namespace K = fw::Keys;
  using fw::Keyboard;
  fw::Sound::Play(SND("Click"));
  if (Keyboard::AsyncKeyDown(K::Escape)) alpha::BackToMenu(PageTimer);
  if (Keyboard::AsyncKeyDown(K::Slash)) SayCurrentWord();
  if (Keyboard::AsyncKeyDown(K::Minus)) Jump("N");  // asks O, in the group M N O
  if (Keyboard::AsyncKeyDown(K::Equal)) Jump("U");  // asks V, in the group U V W
  // Typing has no wrong answer: only the letter asked counts.
  if (edition_.lettersByKeyState) {
    // Correct leaves CurrentLetter as it is, so at most one pass of the loop can match.
    for (int i = 0; i < 26; ++i)
      if (Keyboard::AsyncKeyDown(kLetterCodes[i]) && LetterIndex() == i + 1)
        Correct(QuizPlaceOf(alpha::kLetters.at(i)));
  } else {
    const QString typed = key.text.toUpper();
    if (typed.size() == 1 && alpha::kLetters.contains(typed) && LetterIndex() &&
        typed == CurrentLetter.toUpper())
      Correct(QuizPlaceOf(typed.at(0)));
  }
  return false;
}

template <class W>
void LetterQuiz<W>::ImageKey_MouseDown() {
  // A short way out: the full row is shown and the chase run at once, which ends at the menu
  // without touching CurrentLetter.
  fw::Sound::Play(SND("Click"));
  for (fw::Label* l : Row) l->SetVisible(true);
  RR = 0;
  ChaseTimer->SetMode(fw::Timer::Multiple);
}

template <class W>
void LetterQuiz<W>::ChaseTimer_Action() {
  // A red head runs from A to Z with a yellow tail three letters behind; then the menu. It
  // stays code rather than a script: each tick's letters are reckoned from the tick itself.
  const int k = ++RR;
  // At tick 4 D turns red and A yellow. The head reaches Z at tick 26, and ticks 27 to 29 only
  // bring the tail over X, Y and Z. Nothing happens from 30 to 49; at 60 ms a tick the menu
  // follows three seconds after the start.
  if (k >= 1 && k <= 29) {
    if (k >= 4) Row[k - 4]->SetTextColor(kYellow);
    if (k <= 26) Row[k - 1]->SetTextColor(kRed);
  } else if (k == 50) {
    alpha::BackToMenu(PageTimer);
  }
}

template <class W>
void LetterQuiz<W>::LabelClick_MouseDown() {
  alpha::BackToMenu(PageTimer);
}

template class LetterQuiz<AlphaAnimals>;
template class LetterQuiz<AlphaFood>;
