#include "ScrambleWindow.h"

#include <algorithm>

#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "spelling/QuillLook.h"
#include "spelling/SpellingWindow.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace K = fw::Keys;

namespace {

// The two scrambled orders of each word length: the button (letter number) standing in each
// place, left to right. No order shows a word in its own order.
// A word of two letters has one order only, and one of a single letter none to mix.
const std::vector<int> kOrders[13][2] = {
    {},
    {{1}, {1}},
    {{2, 1}, {2, 1}},
    {{3, 1, 2}, {2, 3, 1}},
    {{2, 1, 4, 3}, {4, 3, 1, 2}},
    {{2, 4, 1, 5, 3}, {3, 5, 1, 2, 4}},
    {{3, 1, 2, 4, 6, 5}, {2, 3, 1, 6, 4, 5}},
    {{3, 4, 2, 1, 6, 7, 5}, {2, 1, 3, 4, 6, 5, 7}},
    {{3, 4, 2, 1, 5, 7, 8, 6}, {3, 1, 2, 4, 6, 8, 7, 5}},
    {{3, 1, 2, 4, 5, 9, 8, 6, 7}, {3, 1, 2, 4, 6, 5, 9, 8, 7}},
    {{3, 4, 2, 1, 5, 9, 10, 7, 6, 8}, {4, 5, 2, 3, 6, 1, 10, 8, 7, 9}},
    {{1, 4, 2, 3, 5, 9, 10, 7, 6, 11, 8}, {4, 2, 5, 3, 6, 1, 10, 8, 11, 9, 7}},
    {{1, 4, 2, 3, 5, 9, 10, 7, 12, 11, 8, 6}, {4, 2, 5, 3, 1, 6, 10, 8, 11, 12, 7, 9}},
};

// The title sorts itself from a mix into "4Quill Scrambler": frames 1 and 2 keep the blank
// between the words, later ones drop it until the title itself brings it back. Measured in
// exchanges of neighbouring characters from the title (blank left out) the frames lie 15, 14,
// 15, 14, 12, 10, 9, 8, 7, 5, 3, 2, 1 and 0 away; from frame 4 on every change brings the
// title closer.
const std::array<const char*, 16> kFrames = {
    "",
    "Qilurl 4Scbalmre",  // the digit right after the blank
    "Qilu4r lcSbalmre",  // the digit passes the blank; S and c change places
    "iQl4urlcbSalmre",   // no blank
    "iQ4lurlcbSalmre",
    "4iQlurlcbSalmre",  // the digit back in front
    "4iQlurlcSbamlre",
    "4iQulrlcSbamlre",
    "4iQullrcSbamlre",
    "4iQullrcSabmlre",
    "4QiullcrSabmlre",  // Q back behind the digit
    "4QuillcrSamblre",
    "4QuillcrSambler",
    "4QuillcSrambler",  // the second capital steps left ...
    "4QuillScrambler",  // ... to the start of its word
    "4Quill Scrambler",
};

// The title script of an edition whose frames are `frames` (1 .. 15) and which has `bees`
// sprites: the title sorts itself with a click a frame, pops up whole as a wave runs through
// the bees (each of the first four rises to the top and settles back; a fifth drops in last),
// the activity's spoken title, and the first word. The script's timer runs on after its last
// step.
script::Table buildTitle(const std::vector<QString>& frames, int bees) {
  using namespace script;
  static const int kTicks[15] = {0, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 18, 19, 20};
  static const char* const kBee[] = {nullptr, "Bee1", "Bee2", "Bee3", "Bee4", "Bee5"};
  static const std::vector<int> kWave[] = {{},
                                           {0, 5, 10, 15, 15, 15, 15, 15},
                                           {5, 0, 5, 10, 15, 15, 15, 15},
                                           {10, 5, 0, 5, 10, 15, 15, 15},
                                           {15, 10, 5, 0, 5, 10, 15, 15},
                                           {0, 5, 10, 15}};
  Table t;
  for (int f = 1; f <= 14; ++f) t.At(kTicks[f], {Play(SND("Click")), Text("ScrambleText", frames[f])});
  t.At(22, {Play(SND("POP")), Text("ScrambleText", frames[15])});
  for (int k = 1; k <= std::min(bees, 5); ++k) t.Track(Top, kBee[k], k <= 4 ? 22 : 26, kWave[k]);
  return t.At(35, {Play(SND("UnscrambleWord"))})
      .At(70, {Call(&ScrambleWindow::FirstWord), StartTimer("NextTimer", fw::Timer::Single)});
}
}  // namespace

ScrambleWindow::ScrambleWindow() : WindowOf(quill::kLook.Window(quill::Edition().program + " Scrambler")) {
  const QuillEdition& e = quill::Edition();
  const QString grade = e.gradeWord;
  const bool sixteen = e.Sixteen();
  const int buttonsTop = sixteen ? 520 : 530;
  // The title frames of this edition: the fourth grade's with the edition's digit.
  std::vector<QString> frames;
  for (const char* f : kFrames) frames.push_back(QString(f).replace('4', QString::number(e.Digit())));
  title_ = buildTitle(frames, static_cast<int>(e.scrambleBees.size()));
  std::vector<fw::ControlDesign> controls{
      // Wide enough for the whole title in its 36-pixel serif face; it still ends before the
      // bees.
      fw::LabelDesign{.name = "ScrambleText",
                      .at = {20, 20, 275, 40},
                      .text = frames[1],
                      .font = {"Times New Roman", 36, false, false, true},
                      .color = kQuillYellow,
                      .click = [this] { ScrambleText_MouseDown(); },
                      .to = &ScrambleText},
      fw::LabelDesign{.name = "TextGNS",
                      .at = sixteen ? fw::Bounds{20, 65, 400, 25} : fw::Bounds{20, 60, 400, 22},
                      .text = grade + " Grade Scrambler",
                      .font = {"Times New Roman", 18},
                      .color = kGreen,
                      .to = &TextGNS},
  };
  auto say = [this] { PushSay->Push(); };
  Bees.AddRange(controls, e.scrambleBees, 1, 3, say);
  controls.push_back(fw::LabelDesign{.name = "TextWL",
                                     .at = {30, 570, 27, 22},
                                     .text = "1",
                                     .font = {"Times New Roman", 20},
                                     .color = kGreen,
                                     .visible = false,
                                     .to = &TextWL});
  for (int k = 1; k <= 12; ++k)
    controls.push_back(fw::ButtonDesign{.name = QString("Push%1").arg(k),
                                        .at = {20 + 40 * (k - 1), 120, sixteen ? 37 : 36, 37},
                                        .caption = QString(QChar('a' + k - 1)),
                                        .font = {"Times New Roman", sixteen ? 23 : 22},
                                        .action = [this, k] { Push_Action(k); },
                                        .to = &Push[k]});
  if (sixteen) List.AddTitle16(controls, 625, 60);
  else List.AddTitle(controls, 620, 60);
  controls.insert(
      controls.end(),
      {
          fw::LabelDesign{.name = "TextCW",
                          .at = {75, 570, 160, 22},
                          .text = "Current Word",
                          .font = {"Times New Roman", 20},
                          .color = kGreen,
                          .visible = false,
                          .to = &TextCW},
          fw::LabelDesign{.name = "TextDef",
                          .at = {20, 185, 580, 30},
                          .text = "Word Definition",
                          .font = {"Times New Roman", 22},
                          .color = kQuillGreen,
                          .to = &TextDef},
          quill::Rule(20, 780, 90),
          lesson::RowButton(
              "PushSpelling", 20, buttonsTop, 350, "Skip to the Spelling", [this] { PushSpelling_Action(); },
              &PushSpelling),
          lesson::RowButton(
              "PushQuit", 630, buttonsTop, 150, "Quit", [this] { PushQuit_Action(); }, &PushQuit),
          lesson::RowButton(
              "PushSay", 380, buttonsTop, 240, "Say The Word ", [this] { PushSay_Action(); }, &PushSay),
      });
  if (sixteen) {
    List.AddWords16(controls);
    Bees.AddRange(controls, e.scrambleBees, 4, 5, say);
    controls.push_back(lesson::BonusNotice(
        250, kScrambleBonusGreen, [this] { ScrambleText_MouseDown(); }, &TextBonus));
  } else {
    List.AddWords(controls, 1, 20, 102, 20);
    Bees.AddRange(controls, e.scrambleBees, 4, 5, say);
    controls.push_back(fw::LabelDesign{.name = "TextCurrentLetter",
                                       .at = {760, 15, 30, 25},
                                       .text = "a",
                                       .font = {"Times New Roman", 24},
                                       .color = kGreen,
                                       .visible = false,
                                       .to = &TextCurrentLetter});
  }
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", e.scrambleStartMs, [this] { StartTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 2000, [this] { NextTimer_Action(); });
  // Closing after a hand-over: while armed, the window counts as closing.
  EndTimer = AddPageTimer("EndTimer", e.scrambleEndMs);
  BuzzTimer = AddTimer("BuzzTimer", 20, [this] { BuzzTimer_Action(); });
  StingTimer = AddTimer("StingTimer", e.stingMs, [this] { StingTimer_Action(); });
  // The bees' sting, which ends by writing the score line; and the scrambler's own flight
  // (nothing in the lesson starts it): the quiz's flight without its bell and its hand-over.
  using lesson::Insects;
  sting_ = sixteen ? Bees.Sting16(static_cast<int>(e.scrambleBees.size())) : Bees.Sting();
  sting_.At(sixteen ? Insects::kSting16LastTick : Insects::kStingLastTick,
            {script::Call(&ScrambleWindow::scoreLine), script::StopTimer("StingTimer")});
  flight_ = Insects::Flight(0);
  flight_.At(Insects::kFlightLastMove, {script::StopTimer("BuzzTimer")});
  if (sixteen) {
    DrillTimer = AddTimer("DrillTimer", e.scrambleEndMs, [this] {
      SpellingWindow::Show();
      EndTimer->SetMode(fw::Timer::Single);
    });
  }
}

void ScrambleWindow::Event_Open() {
  ResetScrambler();
  SetFocus();
  StartTimer->SetMode(fw::Timer::Multiple);
}

void ScrambleWindow::scoreLine() {
  TextGNS->SetText(lesson::ScoreLine(quill::Edition().gradeWord + " Grade Scrambler - "));
}

void ScrambleWindow::ResetScrambler() {
  scr = 0;
  QuillModule.BeeStatus = 0;
  QuillModule.WordNumber = 0;
  HideButtons();
  List.Clear();
  TextDef->SetText(QString());
  scoreLine();
}

void ScrambleWindow::StartTimer_Action() { TitleScript().Step(*this, scr); }

void ScrambleWindow::FirstWord() {
  QuillModule.WordNumber = 1;
  SelectNextWord();
}

bool ScrambleWindow::Event_KeyDown(const fw::Key& key) {
  if (leaving_) return false;
  auto& m = QuillModule;
  m.KeyNum = key.text;
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
    StartTimer->SetMode(fw::Timer::Off);
    NextTimer->SetMode(fw::Timer::Off);
    fw::Sound::Stop(SND("UnscrambleWord"));
    fw::Sound::Play(SND("Ding"));
    leave();
    scores::ScoreWindow::Show();
    EndTimer->SetMode(fw::Timer::Single);
    return false;
  }
  // Letters count only while a word stands on the buttons; a key that types nothing is none.
  if (!wordUp_ || key.text.isEmpty()) return false;
  const int n = m.CurrentL;
  if (n < 1 || n > 12) return false;
  // The keyboard always picks the expected button itself, never a twin further on.
  if (key.text.compare(m.L[n], Qt::CaseInsensitive) == 0) Push[n]->Push();
  else Zzit();
  return false;
}

void ScrambleWindow::leave() {
  leaving_ = true;
  wordUp_ = false;
}

bool ScrambleWindow::ScrambleText_MouseDown() {
  if (!leaving_) ClickThenQuit();
  return false;
}

void ScrambleWindow::PushQuit_Action() {
  if (!leaving_) ClickThenQuit();
}

void ScrambleWindow::PushSpelling_Action() {
  if (leaving_) return;
  StartTimer->SetMode(fw::Timer::Off);
  NextTimer->SetMode(fw::Timer::Off);
  BuzzTimer->SetMode(fw::Timer::Off);
  fw::Sound::Play(SND("Ding"));
  leave();
  SpellingWindow::Show();
  EndTimer->SetMode(fw::Timer::Single);
}

void ScrambleWindow::PushSay_Action() { lesson::SayWord(asked_); }

void ScrambleWindow::HideButtons() {
  for (int k = 1; k <= 12; ++k) Push[k]->SetVisible(false);
}

void ScrambleWindow::PlaceLetters() {
  auto& m = QuillModule;
  HideButtons();
  const int n = m.WordLength;
  if (m.SplitLetters()) {
    for (int k = 1; k <= n; ++k) Push[k]->SetCaption(m.L[k]);
    for (int k = 1; k <= n; ++k) Push[k]->SetVisible(true);
  }
  for (int k = 1; k <= 12; ++k) Push[k]->SetTop(120);
}

void ScrambleWindow::Scramble() {
  auto& m = QuillModule;
  m.scram = fw::Random::InRange(1, 2);
  const int n = m.WordLength;
  if (n < 1 || n > QuillModuleState::kMaxLetters) return;
  const std::vector<int>& order = kOrders[n][m.scram == 1 ? 0 : 1];
  for (int s = 1; s <= n; ++s) Push[order[s - 1]]->SetLeft(n <= 8 ? 20 + 40 * (s - 1) : 50 * s);
}

void ScrambleWindow::SelectNextWord() {
  auto& m = QuillModule;
  const int n = m.WordNumber;
  if (quill::Edition().Sixteen()) {
    selectNextWord16();
    return;
  }
  if (n == 1) {
    m.CurrentWord = m.Word[1];
  } else if (n >= 2 && n <= 20) {
    m.CurrentWord = m.Word[n];
    List.Text[n - 1]->SetText(m.Word[n - 1]);
  } else if (n == 21) {
    List.Text[20]->SetText(m.Word[20]);
    leave();
    SpellingWindow::Show();
    fw::Sound::Play(SND("Ding"));
    EndTimer->SetMode(fw::Timer::Single);
  }
  TextCW->SetText(m.CurrentWord);
  m.CurrentL = 1;
  GetCurrentLetter();
}

void ScrambleWindow::selectNextWord16() {
  auto& m = QuillModule;
  const int n = m.WordNumber;
  if (n == 1) {
    m.CurrentWord = m.Word[1];
  } else if (n >= 2 && n <= 16) {
    m.CurrentWord = m.Word[n];
    if (n == 2) List.Title->SetText("Spelling - Week " + QString::number(m.WeekNumber));
    List.Text[n - 1]->SetText(m.Word[n - 1]);
  } else if (n == 17) {
    List.Text[16]->SetText(m.Word[16]);
    fw::Sound::Play(SND("Ding"));
    // No wrong answer in the quiz and no wrong letter here: 100 more.
    if (m.StudentScore == 3300) {
      m.StudentScore = 3400;
      TextBonus->SetVisible(true);
    }
    leave();
    // The lesson goes on to the drill, as the other editions' scramblers do, once the last
    // word and the notice have been in view for a while.
    DrillTimer->SetMode(fw::Timer::Single);
  }
  TextCW->SetText(m.CurrentWord);
  m.CurrentL = 1;
  GetCurrentLetter();
}

void ScrambleWindow::NextTimer_Action() {
  auto& m = QuillModule;
  SelectNextWord();
  m.WordLength = m.CurrentWord.size();
  TextWL->SetText(QString::number(m.WordLength));
  m.SndName = m.CurrentWord;
  PlaceLetters();
  Scramble();
  GetCurrentLetter();
  if (m.WordNumber < (quill::Edition().Sixteen() ? 17 : 21)) {
    // The heading follows the word on the buttons (the sixteen-word heading is set once).
    if (!quill::Edition().Sixteen())
      List.Title->SetText("Week " + QString::number(m.WeekNumber) + "  Word " +
                          QString::number(m.WordNumber));
    QuillModule.db.OpenOVDB7();
    m.SelectSndName();
    m.GetCurrentDef();
    textfit::ShowWhole(TextDef, m.CurrentDef, 0, lesson::kMinTextPx);
    m.PlaySound();
    m.CloseDb();
    asked_ = m.CurrentWord;
    wordUp_ = !leaving_ && m.WordLength >= 1 && m.WordLength <= QuillModuleState::kMaxLetters;
  }
  SetFocus();
}

void ScrambleWindow::Push_Action(int k) {
  auto& m = QuillModule;
  if (leaving_ || !wordUp_) return;
  if (m.CurrentL == k) {
    fw::Sound::Play(SND("Click"));
    Push[k]->SetVisible(false);
    QString done;
    for (int i = 1; i <= k; ++i) done += m.L[i];
    textfit::ShowWhole(TextDef, done + " - " + m.CurrentDef, 0, lesson::kMinTextPx);
    m.CurrentL = k + 1;
  } else if (Push[k]->Caption().compare(CurrentLetter, Qt::CaseInsensitive) == 0) {
    // A twin of the expected letter further on: the expected button goes, and the picked
    // one takes its place, to be picked again when its own letter is due.
    PushCurrentButton();
    Push[k]->SetLeft(CurrentButtonLeft);
  } else {
    Zzit();
  }
  if (m.WordLength == k) {
    if (m.CurrentL == k + 1) Solved();
  } else {
    GetCurrentLetter();
  }
}

void ScrambleWindow::PushCurrentButton() {
  const int n = QuillModule.CurrentL;
  if (n < 1 || n > 12) return;
  CurrentButtonLeft = Push[n]->Left();
  Push[n]->Push();
}

void ScrambleWindow::GetCurrentLetter() {
  const int n = QuillModule.CurrentL;
  if (n >= 1 && n <= 12) CurrentLetter = QuillModule.L[n];
  if (TextCurrentLetter) TextCurrentLetter->SetText(CurrentLetter);
}

void ScrambleWindow::Zzit() {
  zz = 0;
  QuillModule.StudentScore -= 10;
  StingTimer->SetMode(fw::Timer::Multiple);
}

void ScrambleWindow::Solved() {
  auto& m = QuillModule;
  wordUp_ = false;
  fw::Sound::Play(SND("Chimes"));
  m.StudentScore += 100;
  scoreLine();
  m.WordNumber += 1;
  SelectNextWord();
  m.CurrentL = 1;
  GetCurrentLetter();
  // After the last word the window is already leaving for the drill.
  if (!leaving_) NextTimer->SetMode(fw::Timer::Single);
}

void ScrambleWindow::StingTimer_Action() { StingScript().Step(*this, zz); }

void ScrambleWindow::BuzzTimer_Action() { flight_.Step(*this, Bz); }
