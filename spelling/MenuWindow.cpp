#include "MenuWindow.h"

#include <algorithm>

#include "common/F7Module.h"
#include "spelling/ListWindow.h"
#include "spelling/PrintWindow.h"
#include "spelling/QuillLook.h"
#include "common/ControlPanel.h"
#include "common/NameEntry.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace K = fw::Keys;

QString SpelledWeekCaption(int week) {
  static const char* kOnes[] = {"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
  static const char* kTeens[] = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                 "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
  QString n;
  if (week >= 1 && week <= 9) n = kOnes[week];
  else if (week >= 10 && week <= 19) n = kTeens[week - 10];
  else if (week == 20) n = "Twenty";
  else if (week >= 21 && week <= 29) n = QString("Twenty-") + kOnes[week - 20];
  else if (week == 30) n = "Thirty";
  else n = QString::number(week);
  return "Week " + n;
}

namespace {}

MenuWindow::MenuWindow() : WindowOf(quill::kLook.Window(quill::Edition().program + " Menu ")) {
  SetMenu();
  const QuillEdition& e = quill::Edition();
  std::vector<fw::ControlDesign> controls;
  const auto weekButton = [&](int week) {
    const int c = (week - 1) / 10, r = (week - 1) % 10;
    controls.push_back(fw::ButtonDesign{.name = QString("Push%1").arg(week),
                                        .at = {week == 1 ? 21 : 20 + 180 * c, 100 + 40 * r, 170, 32},
                                        .caption = QString("Week %1").arg(week),
                                        .font = {"Times New Roman", 16},
                                        .action = [this, week] { PushWeek_Action(week); },
                                        .enter = [this, week] { PushWeek_MouseEnter(week); },
                                        .to = &Push[week]});
  };
  const auto wordLabel = [&](int i) {
    if (i > e.wordsPerWeek) return;
    const int top = e.menuWordTop + e.menuWordStep * (i - 1);
    controls.push_back(fw::LabelDesign{.name = QString("Text%1").arg(i),
                                       .at = {590, top, 160, e.menuWordHeight},
                                       .text = QString("Word %1").arg(i),
                                       .font = {"Times New Roman", e.menuWordPx},
                                       .color = kGreen,
                                       .click = [this, i] { Text_MouseDown(i); },
                                       .to = &Text[i]});
  };

  // Controls in the design's creation order.
  weekButton(1);
  controls.push_back(quill::Title("StaticText1", 21, 20, &StaticText1));
  for (int w = 2; w <= 18; ++w) weekButton(w);
  controls.push_back(quill::GradeLine(20, 60, 300, &StaticText2));
  quill::AddBees(controls, e.menuBees, 0, 3);
  weekButton(21);
  for (int i = 1; i <= 5; ++i) wordLabel(i);
  controls.push_back(fw::ButtonDesign{.name = "PushNew",
                                      .at = {20, 500, 350, 32},
                                      .caption = "New Student",
                                      .font = {"Times New Roman", 16},
                                      .action = [this] { PushNew_Action(); },
                                      .enter = [this] { PushNew_MouseEnter(); },
                                      .to = &PushNew});
  controls.push_back(fw::ButtonDesign{.name = "PushQuit",
                                      .at = {380, 500, 170, 32},
                                      .caption = "Quit",
                                      .font = {"Times New Roman", 16},
                                      .action = ClickThenQuit,
                                      .enter = [this] { PushQuit_MouseEnter(); },
                                      .to = &PushQuit});
  for (int i = 6; i <= 16; ++i) wordLabel(i);
  controls.push_back(
      fw::LabelDesign{.name = "TextWeek",
                      .at = e.Sixteen() ? fw::Bounds{590, 60, 175, 24} : fw::Bounds{590, 65, 175, 22},
                      .text = "Spelling Week 1",
                      .font = {"Times New Roman", e.Sixteen() ? 22 : 21},
                      .color = kGreen,
                      .click = [this] { TextWeek_MouseDown(); },
                      .to = &TextWeek});
  weekButton(19);
  weekButton(20);
  for (int w = 22; w <= 30; ++w) weekButton(w);
  quill::AddBees(controls, e.menuBees, 3, e.menuBees.size());
  wordLabel(17);
  wordLabel(18);
  controls.push_back(quill::Rule(20, 780, 90));
  wordLabel(19);
  wordLabel(20);
  if (e.Sixteen()) {
    controls.push_back(fw::LabelDesign{.name = "TextVersion",
                                       .at = {230, 37, 65, 20},
                                       .text = "v " + e.version.mid(e.version.indexOf('.') - 1),
                                       .font = {"Times New Roman", 16, e.menuVersionBold},
                                       .color = kVersionYellow,
                                       .to = &TextVersion});
  } else {
    controls.push_back(fw::LabelDesign{.name = "TextVersion",
                                       .at = {235, 38, 65, 20},
                                       .text = e.version,
                                       .font = {"Times New Roman", 16},
                                       .color = kVersionYellow,
                                       .to = &TextVersion});
  }
  AddControls(controls);
  // The title's font draws it wider than its design allowed for, so the version stands just
  // right of the title's last letter rather than on it (the bees begin well to its right).
  const int titleEnd = StaticText1->Left() + StaticText1->TextWidth(StaticText1->Text());
  TextVersion->SetLeft(std::max(TextVersion->Left(), titleEnd + 6));

  StartTimer = AddTimer("StartTimer", 300, [this] { StartTimer_Action(); });
  Timer12 = AddTimer("Timer12", 400, [this] { Timer12_Action(); });
  // Closing the menu: while it is armed, showing the menu builds a fresh one.
  EndTimer = AddPageTimer("EndTimer", 50);
}

void MenuWindow::Event_Open() {
  // The sixteen-word editions show the module's version text ("2.50", "v 3.50").
  if (quill::Edition().Sixteen()) TextVersion->SetText(QuillModule.QuillVersion);
  Enable30();
  UnloadMenuList();
  // A first digit typed just before the previous menu closed does not carry over.
  QuillModule.OneKey = 0;
  SetFocus();
  StartTimer->SetMode(fw::Timer::Single);
}

bool MenuWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  auto& m = QuillModule;
  const bool sixteen = quill::Edition().Sixteen();

  // Stage 1: physical keys, the first match wins.
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter)) {
    PushWeekButton();
  } else if (Keyboard::AsyncKeyDown(K::P) || Keyboard::AsyncKeyDown(K::L)) {
    fw::Sound::Stop(SND("Bumblebee"));  // every key ends the buzz
    fw::Sound::Play(SND("Click"));
    if (sixteen) {
      // The sixteen-word menu waits hidden, as it was, for the print window's way back.
      PrintWindow::ShowDrawn();
      Hide();
      return false;
    }
    PrintWindow::Show();
    Close();
    return false;  // the menu is gone: nothing more of this key press
  } else if (Keyboard::AsyncKeyDown(K::F7)) {
    fw::Sound::Stop(SND("Bumblebee"));
    fw::Sound::Play(SND("Click"));
    ControlPanel::Show();
    EndTimer->SetMode(fw::Timer::Single);
    return false;  // the menu is closing: nothing more of this key press
  } else {
    fw::Sound::Play(SND("Click"));
  }

  // Stage 2: digits, a week number of one or two digits.
  const QString t = key.text;
  if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') {
    const int d = t[0].unicode() - '0';
    // The sixteen-word menu names the typed week in words, as pointing at it does.
    auto load = [this, sixteen](int week) {
      QuillModule.LoadWeek(week);
      if (sixteen) TextWeek->SetText(SpelledWeekCaption(week));
    };
    if (m.OneKey == 0) {
      if (d != 0) {
        load(d);
        if (d <= 3) {
          m.OneKey = d;
          Timer12->SetMode(fw::Timer::Single);
        }
      }
    } else if (m.OneKey == 1 || m.OneKey == 2) {
      load(10 * m.OneKey + d);
    } else if (m.OneKey == 3 && d == 0) {
      load(30);
    }
  }

  if (!sixteen) {
    // Stage 3: signs step the week.
    if (t == "+") m.StepWeek(+1);
    else if (t == "-") m.StepWeek(-1);

    // Stage 4: arrow keys step the week.
    if (Keyboard::AsyncKeyDown(K::Left)) m.StepWeek(-1);
    if (Keyboard::AsyncKeyDown(K::Right)) m.StepWeek(+1);
  }

  // Stage 5
  ShowMenuList();
  return false;
}

void MenuWindow::ShowMenuList() {
  fw::Sound::Stop(SND("Bumblebee"));
  const int week = QuillModule.WeekNumber;
  // With no week selected there is no list to show: the labels stay empty, so what is
  // listed is always what Return would start.
  const bool selected = week >= 1 && week <= 30;
  // The sixteen-word menu keeps the week's name in words that pointing or typing wrote.
  if (!quill::Edition().Sixteen())
    TextWeek->SetText(selected ? "Spelling Week " + QString::number(week) : QString());
  for (int i = 1; i < static_cast<int>(Text.size()); ++i)
    if (Text[i]) Text[i]->SetText(selected ? QuillModule.Word[i] : QString());
}

void MenuWindow::UnloadMenuList() {
  TextWeek->SetText(QString());
  for (fw::Label* l : Text)
    if (l) l->SetText(QString());
}

void MenuWindow::PushWeekButton() {
  const int week = QuillModule.WeekNumber;
  if (week == 0) PushNew->Push();
  else if (week >= 1 && week <= 30) Push[week]->Push();
}

void MenuWindow::Enable30() {
  for (int w = 1; w <= 30; ++w) Push[w]->SetEnabled(true);
}

void MenuWindow::PushWeek_MouseEnter(int week) {
  fw::Sound::Play(SND("SoftClick"));
  TextWeek->SetText(SpelledWeekCaption(week));
  QuillModule.LoadWeek(week);
  ShowMenuList();
}

void MenuWindow::PushWeek_Action(int week) {
  fw::Sound::Play(SND("Click"));
  QuillModule.WeekNumber = week;
  if (week <= quill::Edition().clickSetsModuleUpTo)
    QuillModule.CurrentModule = "Week " + QString::number(week);
  // The lesson starts in the vocabulary quiz; without it the menu stays where it is.
  if (!QuillHooks::ShowVocabWindow) return;
  QuillHooks::ShowVocabWindow();
  Hide();
}

bool MenuWindow::Text_MouseDown(int index) {
  fw::Sound::Stop(SND("Bumblebee"));
  QuillModule.SndName = Text[index]->Text();
  QuillModule.db.OpenOVDB7();
  QuillModule.PlaySound();
  QuillModule.CloseDb();
  return false;
}

bool MenuWindow::TextWeek_MouseDown() {
  fw::Sound::Play(SND("Click"));
  if (!quill::Edition().Sixteen()) return false;
  // The on-screen list of the week last loaded; a hidden list starts a new fill for it.
  const bool existed = ListWindow::Current() != nullptr;
  ListWindow* l = ListWindow::Show();
  if (l && existed) l->StartFill();
  Hide();
  return false;
}

void MenuWindow::PushNew_MouseEnter() {
  fw::Sound::Stop(SND("Bumblebee"));
  fw::Sound::Play(SND("SoftClick"));
  UnloadMenuList();
}

void MenuWindow::PushQuit_MouseEnter() { PushNew_MouseEnter(); }

void MenuWindow::PushNew_Action() {
  fw::Sound::Play(SND("Click"));
  NameEntry* w = NameEntry::Show();
  if (w) w->Prompt()->SetMode(fw::Timer::Single);
  // The sixteen-word menu closes, so that the next student's menu starts afresh.
  if (quill::Edition().Sixteen()) EndTimer->SetMode(fw::Timer::Single);
  else Hide();
}

void MenuWindow::StartTimer_Action() {
  fw::Sound::Play(SND("Bumblebee"));
  QuillModule.WeekNumber = 0;
}

void MenuWindow::Timer12_Action() {
  QuillModule.OneKey = 0;
  Timer12->SetMode(fw::Timer::Off);
}
