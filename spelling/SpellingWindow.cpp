#include "SpellingWindow.h"

#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "spelling/QuillLook.h"
#include "common/Quit.h"

namespace K = fw::Keys;

SpellingWindow::SpellingWindow() : WindowOf(quill::kLook.Window(quill::Edition().program + " Spelling")) {
  const QuillEdition& e = quill::Edition();
  const bool sixteen = e.Sixteen();
  const int buttonsTop = sixteen ? 520 : 530;
  const fw::FontSpec buttonFont{"Times New Roman", 16};
  std::vector<fw::ControlDesign> controls{
      quill::Title("StaticText1", 20, 20, &StaticText1, [this] { StaticText1_MouseDown(); }),
      fw::LabelDesign{.name = "TextGNS",
                      .at = {20, 65, 480, sixteen ? 25 : 20},
                      .font = {"Times New Roman", 18},
                      .color = kGreen,
                      .to = &TextGNS},
      quill::Rule(20, 790, 90),
      fw::FieldDesign{.name = "WordField",
                      .at = {23, 110, 200, 32},
                      .font = {"Times New Roman", 24},
                      .color = kBlack,
                      .back = kWhite,
                      .keyDown = [this](const fw::Key& k) { return WordField_KeyDown(k); },
                      .textChange = [this] { WordField_TextChange(); },
                      .to = &WordField},
      fw::ButtonDesign{.name = "PushSpell",
                       .at = {240, 110, 120, 32},
                       .caption = "Spell It For Me",
                       .font = buttonFont,
                       .visible = false,
                       .action = [this] { PushSpell_Action(); },
                       .to = &PushSpell},
      fw::LabelDesign{.name = "TextDef",
                      .at = {25, 155, 580, 25},
                      .font = {"Times New Roman", 24},
                      .color = kQuillGreen,
                      .to = &TextDef},
  };
  auto say = [this] { PushSay->Push(); };
  Bees.AddRange(controls, e.spellingBees, 1, 4, say);
  // The fifth grade's fifth bee of the drill has its own name.
  if (e.spellingBees.size() >= 5) Bees.Add(controls, 5, e.spellingBees[4], say, "Bee41");
  if (sixteen) {
    List.AddTitle16(controls, 620, 60);
    List.AddWords16(controls);
    // The word asked, kept out of sight.
    controls.push_back(
        fw::LabelDesign{.name = "TextCW", .at = {75, 570, 160, 22}, .visible = false, .to = &TextCW});
  } else {
    List.AddTitle(controls, 625, 60);
    List.AddWords(controls, 1, 20, 102, 20);
  }
  controls.insert(
      controls.end(),
      {
          lesson::RowButton(
              "PushScores", 20, buttonsTop, 350, "Skip to the Scores", [this] { PushScores_Action(); },
              &PushScores),
          lesson::RowButton(
              "PushSay", 380, buttonsTop, 240, "Say The Word ", [this] { PushSay_Action(); }, &PushSay),
          lesson::RowButton(
              "PushQuit", 630, buttonsTop, 150, "Quit", [this] { PushQuit_Action(); }, &PushQuit),
      });
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 2000, [this] { NextTimer_Action(); });
  // Closing after a way out: while armed, the window counts as closing.
  EndTimer = AddPageTimer("EndTimer", e.spellingEndMs);
  SpellTimer = AddTimer("SpellTimer", 700, [this] { SpellTimer_Action(); });
}

void SpellingWindow::scoreLine() {
  TextGNS->SetText(lesson::ScoreLine(quill::Edition().gradeWord + " Grade Spelling - "));
}

void SpellingWindow::Event_Open() {
  auto& m = QuillModule;
  m.WordNumber = 0;
  m.CurrentL = 1;
  // A help left running by an earlier drill does not carry over into this one.
  m.DoOver = 0;
  m.sp = 0;
  List.Clear();
  TextDef->SetText(QString());
  scoreLine();
  WordField->SetFocus();
  StartTimer->SetMode(fw::Timer::Single);
}

void SpellingWindow::StartTimer_Action() {
  fw::Sound::Play(SND("TimeToSpell"));
  NextTimer->SetMode(fw::Timer::Single);
}

void SpellingWindow::NextTimer_Action() {
  auto& m = QuillModule;
  // The field is emptied before the next word is asked; that is no answer.
  asking_ = false;
  WordField->SetText(QString());
  GreenBees();
  WordField->SetBackColor(kWhite);
  if (m.DoOver != 0) m.DoOver = 0;
  else m.WordNumber += 1;
  NextSpellingWord();
  m.WordLength = m.CurrentWord.size();
  m.SndName = m.CurrentWord;
  PushSpell->SetVisible(true);
  if (m.WordNumber < quill::Edition().wordsPerWeek + 1) {
    QuillModule.db.OpenOVDB7();
    m.SelectSndName();
    m.GetCurrentDef();
    textfit::ShowWhole(TextDef, m.CurrentDef, 0, lesson::kMinTextPx);
    m.PlaySound();
    m.CloseDb();
    asked_ = m.CurrentWord;
    asking_ = !leaving_;
  }
}

void SpellingWindow::NextSpellingWord() {
  auto& m = QuillModule;
  const int n = m.WordNumber;
  if (quill::Edition().Sixteen()) {
    if (n >= 1 && n <= 16) {
      m.CurrentWord = m.Word[n];
      if (n >= 2) List.Text[n - 1]->SetText(m.Word[n - 1]);
      // The heading names the word being asked.
      if (n >= 2)
        List.Title->SetText("Week " + QString::number(m.WeekNumber) + "  Word " + QString::number(n));
    } else if (n == 17) {
      List.Text[16]->SetText(m.Word[16]);
      fw::Sound::Play(SND("Ding"));
      leaveForScores();
    }
    TextCW->SetText(m.CurrentWord);
    return;
  }
  if (n == 1) {
    m.CurrentWord = m.Word[1];
  } else if (n == 2) {
    m.CurrentWord = m.Word[2];
    List.Text[1]->SetText(m.Word[1]);
    List.Title->SetText("Spelling - Week " + QString::number(m.WeekNumber));
  } else if (n >= 3 && n <= 20) {
    m.CurrentWord = m.Word[n];
    List.Text[n - 1]->SetText(m.Word[n - 1]);
  } else if (n == 21) {
    fw::Sound::Play(SND("Ding"));
    List.Text[20]->SetText(m.Word[20]);
    fw::Sound::Play(SND("Ding"));
    leaveForScores();
  }
}

void SpellingWindow::leaveForScores() {
  leaving_ = true;
  asking_ = false;
  // A spell-out still running would go on saying letters over the score window.
  SpellTimer->SetMode(fw::Timer::Off);
  scores::ScoreWindow::Show();
  EndTimer->SetMode(fw::Timer::Single);
}

void SpellingWindow::WordField_TextChange() {
  auto& m = QuillModule;
  if (!asking_ || leaving_) return;
  const QString t = WordField->Text();
  const int k = t.size();
  if (k == 0 || (k <= m.CurrentWord.size() && t.compare(m.CurrentWord.left(k), Qt::CaseInsensitive) == 0)) {
    GreenBees();
  } else {
    fw::Sound::Play(SND("Zzt"));
    m.StudentScore -= 10;
    scoreLine();
    RedBees();
  }
  if (t.compare(m.CurrentWord, Qt::CaseInsensitive) == 0) {
    // The word is answered: nothing more is judged until the next word is asked.
    asking_ = false;
    if (m.DoOver == 0) {
      fw::Sound::Play(SND("Chimes"));
      m.StudentScore += 100;
      scoreLine();
      WordField->SetBackColor(kRightGreen);
    }
    NextTimer->SetMode(fw::Timer::Single);
  }
}

namespace {
// The bees that colour with the typing: the first three, as far as the edition has them.
int colouredBees() { return std::min<int>(3, quill::Edition().spellingBees.size()); }
}  // namespace

void SpellingWindow::GreenBees() {
  for (int n = 1; n <= colouredBees(); ++n) Bees.Normal(n);
}

void SpellingWindow::RedBees() {
  for (int n = 1; n <= colouredBees(); ++n) Bees.Red(n);
}

bool SpellingWindow::WordField_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  // Leaving: the key is swallowed whole, the field does not change.
  if (leaving_) return true;
  if (Keyboard::AsyncKeyDown(K::Escape)) {
    StartTimer->SetMode(fw::Timer::Off);
    NextTimer->SetMode(fw::Timer::Off);
    fw::Sound::Stop(SND("TimeToSpell"));
    fw::Sound::Play(SND("Ding"));
    leaveForScores();
  }
  // Return and keypad Enter ask for the help, which only a shown button gives.
  if ((Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter)) && PushSpell->Visible()) {
    PushSpell->Push();
  } else {
    fw::Sound::Play(SND("Click"));
  }
  return false;
}

void SpellingWindow::GetLetters() { QuillModule.SplitLetters(); }

void SpellingWindow::PushSpell_Action() {
  auto& m = QuillModule;
  // Help is for the word being asked, not for one already in the field.
  if (!asking_ || leaving_) return;
  m.sp = 0;
  m.DoOver = 1;
  m.StudentScore -= 50;
  scoreLine();
  GetLetters();
  m.SndName = m.L[1];
  WordField->SetText(m.L[1]);
  QuillModule.db.OpenOVDB7();
  m.PlaySound();
  m.CloseDb();
  // A one-letter word has had its last letter: the next tick only clears the field.
  if (m.WordLength == m.sp + 1) m.sp = 11;
  SpellTimer->SetMode(fw::Timer::Multiple);
}

void SpellingWindow::SpellTimer_Action() {
  auto& m = QuillModule;
  m.sp += 1;
  QuillModule.db.OpenOVDB7();
  if (m.sp >= 1 && m.sp <= 11) {
    m.SndName = m.L[m.sp + 1];
    QString shown;
    for (int i = 1; i <= m.sp + 1; ++i) shown += m.L[i];
    WordField->SetText(shown);
    m.PlaySound();
  } else if (m.sp == 12) {
    WordField->SetText(QString());
    SpellTimer->SetMode(fw::Timer::Off);
  }
  m.CloseDb();
  if (m.WordLength == m.sp + 1) m.sp = 11;
}

void SpellingWindow::PushScores_Action() {
  if (leaving_) return;
  fw::Sound::Play(SND("Click"));
  StartTimer->SetMode(fw::Timer::Off);
  NextTimer->SetMode(fw::Timer::Off);
  fw::Sound::Stop(SND("UnscrambleWord"));
  // The sixteen-word drill's way out clicks only.
  if (!quill::Edition().Sixteen()) fw::Sound::Play(SND("Ding"));
  leaveForScores();
}

void SpellingWindow::PushQuit_Action() {
  if (!leaving_) ClickThenQuit();
}

bool SpellingWindow::StaticText1_MouseDown() {
  if (!leaving_) ClickThenQuit();
  return false;
}

void SpellingWindow::PushSay_Action() { lesson::SayWord(asked_); }
