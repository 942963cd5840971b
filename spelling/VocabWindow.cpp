#include "VocabWindow.h"

#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "spelling/QuillLook.h"
#include "spelling/ScrambleWindow.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace K = fw::Keys;

namespace {
constexpr int kPlaceTop[5] = {0, 135, 165, 195, 225};

// The wrong words of a round by the right answer's place `sh` (1 to 4): a first set of three
// word numbers, and a second set for the word numbers that the first set holds, so that the
// word asked is never among its own wrong answers. The twenty-word lists take the second set
// for two more word numbers as well.
struct WrongSets {
  std::array<int, 3> first, second;
  std::array<int, 2> alsoSecond;
};
const WrongSets kWrongSets[5] = {
    {},
    {{2, 4, 6}, {3, 5, 7}, {}},
    {{3, 5, 7}, {4, 6, 8}, {}},
    {{8, 10, 12}, {9, 11, 13}, {14, 16}},
    {{9, 11, 13}, {10, 12, 14}, {15, 17}},
};

const std::array<int, 3>& wrongWords(int sh, int asked, bool sixteen) {
  const WrongSets& s = kWrongSets[sh];
  auto holds = [asked](const auto& set) { return std::find(set.begin(), set.end(), asked) != set.end(); };
  return holds(s.first) || (!sixteen && holds(s.alsoSecond)) ? s.second : s.first;
}

}  // namespace

const AbbrRow* AbbreviationRow(int n) {
  const auto& rows = quill::content::kAbbreviations;
  return n >= 1 && n <= static_cast<int>(rows.size()) ? &rows[n - 1] : nullptr;
}

VocabWindow::VocabWindow() : WindowOf(quill::kLook.Window(quill::Edition().program + " Vocabulary")) {
  const QuillEdition& e = quill::Edition();
  const QString grade = e.gradeWord;
  const bool sixteen = e.Sixteen();
  const int buttonsTop = sixteen ? 520 : 525;
  // The four answers, one under the other.
  const auto answer = [](const QString& name, int top, const QString& text, std::function<void()> click,
                         fw::Label** to) {
    return fw::LabelDesign{.name = name,
                           .at = {30, top, 525, 25},
                           .text = text,
                           .font = {"Times New Roman", 20},
                           .color = kAnswerGreen,
                           .click = std::move(click),
                           .to = to};
  };
  std::vector<fw::ControlDesign> controls{
      quill::Title("StaticText1", 20, 20, &StaticText1, [this] { StaticText1_MouseDown(); }),
      fw::LabelDesign{.name = "TextGNS",
                      .at = {20, 65, 480, 25},
                      .text = grade + " Grade Vocabulary",
                      .font = {"Times New Roman", 18},
                      .color = kGreen,
                      .to = &TextGNS},
  };
  auto say = [this] { PushSay->Push(); };
  Bees.AddRange(controls, e.vocabBees, 1, 3, say);
  controls.push_back(fw::LabelDesign{.name = "TextWord",
                                     .at = {20, 105, 590, 25},
                                     .text = "Word Definition",
                                     .font = {"Times New Roman", 22},
                                     .color = kQuillYellow,
                                     .to = &TextWord});
  controls.push_back(answer(
      "TextCorrect", 135, "Correct Word", [this] { TextCorrect_MouseDown(); }, &TextCorrect));
  for (int n = 1; n <= 3; ++n)
    controls.push_back(answer(
        QString("TextWrong%1").arg(n), 135 + 30 * n, QString("Wrong Word %1").arg(n),
        [this, n] { TextWrong_MouseDown(n); }, &TextWrong[n]));
  if (sixteen) {
    List.AddWords16(controls);
    List.AddTitle16(controls, 620, 60);
  } else {
    List.AddWords(controls, 1, 16, 100, 22);
    List.AddTitle(controls, 620, 60);
  }
  fw::LineDesign rule = quill::Rule(20, 790, 90);
  if (!sixteen) rule.y1 = rule.y2 = 89;
  controls.insert(
      controls.end(),
      {
          rule,
          lesson::RowButton(
              "PushScores", 20, buttonsTop, 350, "Skip to the Scrambler", [this] { PushScores_Action(); },
              &PushScores),
          lesson::RowButton(
              "PushQuit", 630, buttonsTop, 150, "Quit", [this] { PushQuit_Action(); }, &PushQuit),
          lesson::RowButton(
              "PushSay", 380, buttonsTop, 240, "Say The Word ", [this] { PushSay_Action(); }, &PushSay),
      });
  if (sixteen) {
    Bees.AddRange(controls, e.vocabBees, 4, 5, say);
    controls.push_back(lesson::BonusNotice(
        260, kVocabBonusGreen, [this] { StaticText1_MouseDown(); }, &TextBonus));
  } else {
    List.AddWords(controls, 17, 20, 100, 22);
    Bees.AddRange(controls, e.vocabBees, 4, 5, say);
  }
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 2500, [this] { NextTimer_Action(); });
  if (sixteen) {
    // The sixteen-word quiz's end timer only closes it (the hand-overs come first).
    EndTimer = AddPageTimer("EndTimer", e.vocabEndMs);
  } else {
    EndTimer = AddTimer("EndTimer", e.vocabEndMs, [this] { EndTimer_Action(); });
  }
  BuzzTimer = AddTimer("BuzzTimer", 20, [this] { BuzzTimer_Action(); });
  if (sixteen) {
    TadaTimer = AddTimer("TadaTimer", e.vocabNoticeMs, [this] { TadaTimer_Action(); });
  } else {
    // Closing after the hand-overs: while armed, the window counts as closing.
    GoScoreTimer = AddPageTimer("GoScoreTimer", 1500);
    GoScrambleTimer = AddPageTimer("GoScrambleTimer", 50);
  }
  atPlace_ = {nullptr, TextCorrect, TextWrong[1], TextWrong[2], TextWrong[3]};
}

void VocabWindow::Event_Open() {
  const QuillEdition& e = quill::Edition();
  // A missing or broken suite database is reported now, before the quiz starts.
  if (e.vocabChecksDatabase) {
    QuillModule.db.OpenOVDB7();
    QuillModule.CloseDb();
  }
  // The fifth grade stores its lessons under its own activity name ("5Quill12").
  if (!e.activityPrefix.isEmpty())
    QuillModule.CurrentModule = e.activityPrefix + QString::number(QuillModule.WeekNumber);
  SetFocus();
  StartTimer->SetMode(fw::Timer::Single);
}

void VocabWindow::StartTimer_Action() {
  ResetVocab();
  QuillModule.WordNumber = 0;
  fw::Sound::Play(SND("ClickCorrectDef"));
  QuillModule.BeeStatus = 0;
  NextTimer->SetMode(fw::Timer::Single);
}

bool VocabWindow::Event_KeyDown(const fw::Key& key) {
  if (leaving_) return false;
  const QuillEdition& e = quill::Edition();
  if (e.vocabKeysClick) fw::Sound::Play(SND("Click"));
  QuillModule.KeyNum = key.text;
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
    fw::Sound::Stop(SND("ClickCorrectDef"));
    NextTimer->SetMode(fw::Timer::Off);
    fw::Sound::Play(SND("Ding"));
    leaveForScores();
    (e.Sixteen() ? EndTimer : GoScoreTimer)->SetMode(fw::Timer::Single);
  } else if (fw::Keyboard::AsyncKeyDown(K::S)) {
    fw::Sound::Stop(SND("ClickCorrectDef"));
    NextTimer->SetMode(fw::Timer::Off);
    fw::Sound::Play(SND("Ding"));
    leaving_ = true;
    asking_ = false;
    if (e.Sixteen()) ScrambleWindow::Show();
    EndTimer->SetMode(fw::Timer::Single);
  } else if (key.text.size() == 1 && key.text[0] >= '1' && key.text[0] <= '4') {
    const int k = key.text[0].unicode() - '0';
    // A digit picks the answer standing at its place, while it is there to be picked.
    if (!asking_ || !atPlace_[k]->Visible()) return false;
    if (QuillModule.sh == k) Correct();
    else Wrong(atPlace_[k]);
  }
  return false;
}

void VocabWindow::leaveForScores() {
  leaving_ = true;
  asking_ = false;
  scores::ScoreWindow::Show();
}

bool VocabWindow::StaticText1_MouseDown() {
  if (!leaving_) ClickThenQuit();
  return false;
}

bool VocabWindow::TextCorrect_MouseDown() {
  if (asking_ && !leaving_ && TextCorrect->Visible()) Correct();
  return false;
}

bool VocabWindow::TextWrong_MouseDown(int n) {
  fw::Label* l = TextWrong.at(n);
  if (asking_ && !leaving_ && l->Visible()) Wrong(l);
  return false;
}

void VocabWindow::NextTimer_Action() {
  auto& m = QuillModule;
  m.WordNumber += 1;
  List.Title->SetText("Week " + QString::number(m.WeekNumber) + "   Word " + QString::number(m.WordNumber));
  if (m.WordNumber >= 1 && m.WordNumber <= 20) m.SndName = m.Word[m.WordNumber];
  asked_ = m.SndName;
  if (quill::Edition().Sixteen()) {
    textfit::ShowWhole(TextWord, m.SndName, 0, lesson::kMinTextPx);
    QuillModule.db.OpenOVDB7();
    m.SelectSndName();
    m.PlaySound();
    // The right definition: the built-in text of a possessive or contraction, else the
    // one stored with the recording just found.
    m.GetCurrentDef();
    m.TC = m.CurrentDef;
    Shuffle16();
    m.CloseDb();
  } else if (m.WeekNumber == quill::content::kAbbreviationWeek) {
    QuillModule.db.OpenOVDB7();
    GetAbbrDefs();
    textfit::ShowWhole(TextWord, m.TWord, 0, lesson::kMinTextPx);
    ShuffleAbbr();
    m.PlaySound();
    m.CloseDb();
  } else {
    textfit::ShowWhole(TextWord, m.SndName, 0, lesson::kMinTextPx);
    QuillModule.db.OpenOVDB7();
    m.PlaySound();
    // The right definition is the one stored with the recording just found.
    m.TC = m.rs && !m.rs->AtEnd() ? m.rs->Column("Sdef").StringValue() : QString();
    Shuffle();
    m.CloseDb();
  }
  asking_ = true;
}

void VocabWindow::Shuffle16() {
  auto& m = QuillModule;
  m.sh = fw::Random::InRange(1, 4);
  layWrongWords(wrongWords(m.sh, m.WordNumber, true), nullptr);
}

// The definitions of the three wrong words, then the four answers in the order the shuffle
// `sh` chose. The four answers are four different texts: a wrong word whose definition reads
// like the right one or like a wrong one already chosen (a word a week holds twice, two
// words that share a recording) gives way to the next word of the week, so that no copy of
// the right answer is there to be judged wrong.
void VocabWindow::layWrongWords(const std::array<int, 3>& words, const char* gap) {
  auto& m = QuillModule;
  const int asked = m.WordNumber;
  const int count = quill::Edition().wordsPerWeek;
  QStringList taken{m.TC.trimmed()};
  QString* into[3] = {&m.TW1, &m.TW2, &m.TW3};
  for (int i = 0; i < 3; ++i) {
    int w = words[i];
    for (int tried = 0; tried < count; ++tried, w = w % count + 1) {
      if (w == asked) continue;
      m.SndName = m.Word[w];
      m.SelectSndName();
      m.GetCurrentDef();
      if (!taken.contains(m.CurrentDef.trimmed())) break;
    }
    *into[i] = m.CurrentDef;
    taken << m.CurrentDef.trimmed();
  }
  fw::Label* C = TextCorrect;
  fw::Label* const* W = TextWrong.data();
  switch (m.sh) {
    case 1:
      lay({nullptr, C, W[1], W[2], W[3]}, gap);
      break;
    case 2:
      lay({nullptr, W[1], C, W[2], W[3]}, gap);
      break;
    case 3:
      lay({nullptr, W[2], W[1], C, W[3]}, gap);
      break;
    default:
      lay({nullptr, W[3], W[1], W[2], C}, gap);
      break;
  }
}

void VocabWindow::lay(const std::array<fw::Label*, 5>& order, const char* gap) {
  const auto& m = QuillModule;
  QString text[5];
  // The four answers share one size, so that a long one that had to shrink does not stand
  // out from the others.
  int px = textfit::DesignPx(TextCorrect);
  for (int place = 1; place <= 4; ++place) {
    fw::Label* l = order[place];
    const QString answer = l == TextCorrect    ? m.TC
                           : l == TextWrong[1] ? m.TW1
                           : l == TextWrong[2] ? m.TW2
                                               : m.TW3;
    // No gap: bare definitions without their place numbers.
    text[place] = gap ? QString::number(place) + "." + gap + answer : answer;
    px = std::min(px,
                  textfit::FittedSize(l, text[place], l->Width(), textfit::DesignPx(l), lesson::kMinTextPx));
  }
  for (int place = 1; place <= 4; ++place) {
    fw::Label* l = order[place];
    l->SetTop(kPlaceTop[place]);
    textfit::ShowAtSize(l, text[place], px);
    atPlace_[place] = l;
  }
  for (fw::Label* l : {TextCorrect, TextWrong[1], TextWrong[2], TextWrong[3]}) l->SetVisible(true);
}

void VocabWindow::Shuffle() {
  auto& m = QuillModule;
  m.sh = fw::Random::InRange(1, 4);
  layWrongWords(wrongWords(m.sh, m.WordNumber, false), " ");
}

void VocabWindow::GetAbbrDefs() {
  auto& m = QuillModule;
  const AbbrRow* row = AbbreviationRow(m.WordNumber);
  if (!row) return;
  m.TWord = row->question;
  m.TC = row->right;
  m.TW1 = row->wrong[0];
  m.TW2 = row->wrong[1];
  m.TW3 = row->wrong[2];
}

void VocabWindow::ShuffleAbbr() {
  auto& m = QuillModule;
  m.sh = fw::Random::InRange(1, 4);
  // The wrong answers keep their order; the right one goes in at its place.
  std::array<fw::Label*, 5> order{nullptr, TextWrong[1], TextWrong[2], TextWrong[3], nullptr};
  for (int place = 4; place > m.sh; --place) order[place] = order[place - 1];
  order[m.sh] = TextCorrect;
  lay(order, "  ");
}

void VocabWindow::HideList() {
  List.Clear();
  if (TextBonus) TextBonus->SetVisible(false);
}

void VocabWindow::ShowList() {
  const auto& m = QuillModule;
  const int n = m.WordNumber;
  if (n == 1)
    List.Title->SetText(quill::Edition().Sixteen() ? "Week " + QString::number(m.WeekNumber) + "  Word 1"
                                                   : "Spelling Week " + QString::number(m.WeekNumber));
  if (n >= 1 && n <= 20) List.Text[n]->SetText(m.Word[n]);
}

void VocabWindow::scoreLine() {
  TextGNS->SetText(lesson::ScoreLine(quill::Edition().gradeWord + " Grade Vocabulary - "));
}

void VocabWindow::Correct() {
  auto& m = QuillModule;
  asking_ = false;
  if (quill::Edition().Sixteen()) {
    Correct16();
    return;
  }
  fw::Sound::Play(SND("Chimes"));
  m.StudentScore += 100;
  scoreLine();
  ShowList();
  for (fw::Label* l : {TextWrong[1], TextWrong[2], TextWrong[3], TextCorrect}) l->SetVisible(false);
  textfit::ShowWhole(TextWord, TextWord->Text() + " - " + m.TC, 0, lesson::kMinTextPx);
  if (m.WordNumber < 20) {
    NextTimer->SetMode(fw::Timer::Single);
  } else {
    fw::Sound::Play(SND("Ding"));
    leaving_ = true;
    EndTimer->SetMode(fw::Timer::Single);
  }
}

void VocabWindow::Correct16() {
  auto& m = QuillModule;
  const bool tada = quill::Edition().vocabTadaEnding;
  if (!tada) fw::Sound::Play(SND("Chimes"));
  m.StudentScore += 100;
  scoreLine();
  ShowList();
  for (fw::Label* l : {TextWrong[1], TextWrong[2], TextWrong[3], TextCorrect}) l->SetVisible(false);
  textfit::ShowWhole(TextWord, TextWord->Text() + " - " + m.TC, 0, lesson::kMinTextPx);
  if (m.WordNumber <= 15) {
    if (tada) fw::Sound::Play(SND("Chimes"));
    NextTimer->SetMode(fw::Timer::Single);
    return;
  }
  // The last word: no wrong answer in the whole quiz earns 100 more.
  leaving_ = true;
  const bool bonus = m.StudentScore == 1600;
  if (tada) {
    if (bonus) {
      m.StudentScore = 1700;
      scoreLine();
      TextBonus->SetVisible(true);
      fw::Sound::Play(SND("Tada2"));
    } else {
      fw::Sound::Play(SND("Chimes"));
    }
  } else {
    fw::Sound::Play(SND("Ding"));
    if (bonus) {
      m.StudentScore = 1700;
      TextBonus->SetVisible(true);
    }
  }
  // On to the scrambler once the last word and its notice have been in view for a while, as
  // the other editions' quizzes go: the lesson goes on.
  TadaTimer->SetMode(fw::Timer::Single);
}

void VocabWindow::TadaTimer_Action() {
  ScrambleWindow::Show();
  EndTimer->SetMode(fw::Timer::Single);
}

void VocabWindow::Wrong(fw::Label* picked) {
  auto& m = QuillModule;
  fw::Sound::Play(SND("ZzZo"));
  // The sixteen-word editions' score has no floor.
  m.StudentScore = quill::Edition().Sixteen() ? m.StudentScore - 30 : std::max(0, m.StudentScore - 30);
  scoreLine();
  if (picked) picked->SetVisible(false);
  m.BeeStatus += 1;
  if (quill::Edition().Sixteen()) {
    // One red bee per wrong answer; one wrong answer more than there are bees sends them off.
    const int bees = static_cast<int>(quill::Edition().vocabBees.size());
    if (m.BeeStatus >= 1 && m.BeeStatus <= bees) {
      Bees.Red(m.BeeStatus);
    } else if (m.BeeStatus == bees + 1) {
      leaving_ = true;
      asking_ = false;
      Bz = 0;
      BuzzTimer->SetMode(fw::Timer::Multiple);
    }
    return;
  }
  if (m.BeeStatus >= 1 && m.BeeStatus <= 3) {
    Bees.Red(m.BeeStatus);
  } else if (m.BeeStatus == 4) {
    // The fourth wrong pick ends the quiz: the bees fly off, then the score window.
    leaving_ = true;
    asking_ = false;
    Bz = 0;
    BuzzTimer->SetMode(fw::Timer::Multiple);
  }
}

void VocabWindow::ResetVocab() {
  HideList();
  TextGNS->SetText(quill::Edition().gradeWord + " Grade Vocabulary - " + QuillModule.StudentName);
  for (fw::Label* l : {TextWord, TextCorrect, TextWrong[1], TextWrong[2], TextWrong[3]})
    l->SetText(QString());
}

void VocabWindow::BuzzTimer_Action() {
  Bz += 1;
  // The last bee of the edition to vanish rings the bell.
  const int ding = quill::Edition().vocabDingTick;
  Bees.FlightStep(Bz, true, ding > 0 ? ding : lesson::Insects::kFlightLastMove);
  if (Bz == 100) {
    NextTimer->SetMode(fw::Timer::Off);
    BuzzTimer->SetMode(fw::Timer::Off);
    scores::ScoreWindow::Show();
    Close();
  }
}

void VocabWindow::EndTimer_Action() {
  ScrambleWindow::Show();
  GoScrambleTimer->SetMode(fw::Timer::Single);
}

void VocabWindow::PushScores_Action() {
  if (leaving_) return;
  fw::Sound::Play(SND("Click"));
  fw::Sound::Stop(SND("ClickCorrectDef"));
  StartTimer->SetMode(fw::Timer::Off);
  NextTimer->SetMode(fw::Timer::Off);
  leaving_ = true;
  asking_ = false;
  if (quill::Edition().Sixteen()) {
    fw::Sound::Play(SND("Ding"));
    ScrambleWindow::Show();
  }
  EndTimer->SetMode(fw::Timer::Single);
}

void VocabWindow::PushQuit_Action() {
  if (!leaving_) ClickThenQuit();
}

void VocabWindow::PushSay_Action() { lesson::SayWord(asked_); }
