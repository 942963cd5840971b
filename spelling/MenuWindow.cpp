#include "MenuWindow.h"

#include <QFontMetrics>
#include <algorithm>

#include "common/F7Module.h"
#include "spelling/ListWindow.h"
#include "spelling/NameWindow.h"
#include "spelling/PrintWindow.h"
#include "spelling/QuillLook.h"
#include "spelling/WindowF7.h"

namespace K = fw::Keys;

QString SpelledWeekCaption(int week) {
  static const char* kOnes[] = {"",     "One", "Two",   "Three", "Four",
                                "Five", "Six", "Seven", "Eight", "Nine"};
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

namespace {
const QColor kGreen(0, 238, 0);
}

void MenuWindow::addWeekButton(int week) {
  const int c = (week - 1) / 10, r = (week - 1) % 10;
  const int left = week == 1 ? 21 : 20 + 180 * c;
  fw::PushButton* b =
      AddPushButton(QString("Push%1").arg(week), left, 100 + 40 * r, 170, 32,
                    QString("Week %1").arg(week));
  b->SetFont({"Times New Roman", 16});
  b->MouseEnter = [this, week] { PushWeek_MouseEnter(week); };
  b->Action = [this, week] { PushWeek_Action(week); };
  Push[week] = b;
}

void MenuWindow::addWordLabel(int i) {
  const QuillEdition& e = quill::Edition();
  if (i > e.wordsPerWeek) return;
  // The sixteen-word lists stand taller and further apart (the second grade's most).
  const bool second = e.Sixteen() && e.Digit() == 2;
  const int top = !e.Sixteen() ? 100 + 22 * (i - 1) : 95 + (second ? 28 : 25) * (i - 1);
  const int height = !e.Sixteen() ? 22 : second ? 25 : 22;
  const int size = !e.Sixteen() ? 19 : second ? 22 : 20;
  fw::Label* l = AddLabel(QString("Text%1").arg(i), 590, top, 160, height,
                          QString("Word %1").arg(i));
  l->SetFont({"Times New Roman", size});
  l->SetTextColor(kGreen);
  l->MouseDown = [this, i](int, int) { return Text_MouseDown(i); };
  Text[i] = l;
}

MenuWindow::MenuWindow() : WindowOf(quill::BlackWindow(quill::Edition().program + " Menu ")) {
  SetMenu();
  const QuillEdition& e = quill::Edition();
  // Controls in the design's creation order.
  addWeekButton(1);
  StaticText1 = quill::AddTitle(this, 21, 20);
  StaticText1->MouseDown = [this](int x, int y) { return StaticText1_MouseDown(x, y); };
  for (int w = 2; w <= 18; ++w) addWeekButton(w);
  StaticText2 = quill::AddGradeLine(this, 20, 60, 300);
  quill::AddBees(this, e.menuBees, 0, 3);
  StartTimer = AddTimer("StartTimer", 300, [this] { StartTimer_Action(); });
  addWeekButton(21);
  for (int i = 1; i <= 5; ++i) addWordLabel(i);
  PushNew = AddPushButton("PushNew", 20, 500, 350, 32, "New Student");
  PushNew->SetFont({"Times New Roman", 16});
  PushNew->MouseEnter = [this] { PushNew_MouseEnter(); };
  PushNew->Action = [this] { PushNew_Action(); };
  PushQuit = AddPushButton("PushQuit", 380, 500, 170, 32, "Quit");
  PushQuit->SetFont({"Times New Roman", 16});
  PushQuit->MouseEnter = [this] { PushQuit_MouseEnter(); };
  PushQuit->Action = [this] { PushQuit_Action(); };
  for (int i = 6; i <= 16; ++i) addWordLabel(i);
  if (e.Sixteen()) {
    TextWeek = AddLabel("TextWeek", 590, 60, 175, 24, "Spelling Week 1");
    TextWeek->SetFont({"Times New Roman", 22});
  } else {
    TextWeek = AddLabel("TextWeek", 590, 65, 175, 22, "Spelling Week 1");
    TextWeek->SetFont({"Times New Roman", 21});
  }
  TextWeek->SetTextColor(kGreen);
  TextWeek->MouseDown = [this](int x, int y) { return TextWeek_MouseDown(x, y); };
  addWeekButton(19);
  addWeekButton(20);
  for (int w = 22; w <= 30; ++w) addWeekButton(w);
  Timer12 = AddTimer("Timer12", 400, [this] { Timer12_Action(); });
  quill::AddBees(this, e.menuBees, 3, e.menuBees.size());
  addWordLabel(17);
  addWordLabel(18);
  fw::Line* line = AddLine("Line1", 20, 90, 780, 90);
  line->SetLineWidth(3);
  line->SetColor(QColor(25, 255, 7));
  addWordLabel(19);
  addWordLabel(20);
  // Closing the menu: while it is armed, showing the menu builds a fresh one.
  EndTimer = AddPageTimer("EndTimer", 50);
  if (e.Sixteen()) {
    TextVersion = AddLabel("TextVersion", 230, 37, 65, 20, "v " + e.version.mid(e.version.indexOf('.') - 1));
    TextVersion->SetFont({"Times New Roman", 16, e.Digit() == 3});
  } else {
    TextVersion = AddLabel("TextVersion", 235, 38, 65, 20, e.version);
    TextVersion->SetFont({"Times New Roman", 16});
  }
  TextVersion->SetTextColor(QColor(238, 228, 1));
  // The title's font draws it wider than its design allowed for, so the version stands just
  // right of the title's last letter rather than on it (the bees begin well to its right).
  const int titleEnd = StaticText1->Left() + QFontMetrics(StaticText1->font()).horizontalAdvance(StaticText1->Text());
  TextVersion->SetLeft(std::max(TextVersion->Left(), titleEnd + 6));
}

void MenuWindow::Event_Open() {
  quill::Place(this);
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
    fw::Sound::Stop("Bumblebee");  // every key ends the buzz
    fw::Sound::Play("Click");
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
    fw::Sound::Stop("Bumblebee");
    fw::Sound::Play("Click");
    WindowF7::Show();
    EndTimer->SetMode(fw::Timer::Single);
    return false;  // the menu is closing: nothing more of this key press
  } else {
    fw::Sound::Play("Click");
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
  fw::Sound::Stop("Bumblebee");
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
  fw::Sound::Play("SoftClick");
  TextWeek->SetText(SpelledWeekCaption(week));
  QuillModule.LoadWeek(week);
  ShowMenuList();
}

void MenuWindow::PushWeek_Action(int week) {
  fw::Sound::Play("Click");
  QuillModule.WeekNumber = week;
  if (week <= quill::Edition().clickSetsModuleUpTo)
    QuillModule.CurrentModule = "Week " + QString::number(week);
  // The lesson starts in the vocabulary quiz; without it the menu stays where it is.
  if (!QuillHooks::ShowVocabWindow) return;
  QuillHooks::ShowVocabWindow();
  Hide();
}

bool MenuWindow::Text_MouseDown(int index) {
  fw::Sound::Stop("Bumblebee");
  QuillModule.SndName = Text[index]->Text();
  QuillModule.db.OpenOVDB7();
  QuillModule.PlaySound();
  QuillModule.CloseDb();
  return false;
}

bool MenuWindow::TextWeek_MouseDown(int, int) {
  fw::Sound::Play("Click");
  if (!quill::Edition().Sixteen()) return false;
  // The on-screen list of the week last loaded; a hidden list starts a new fill for it.
  const bool existed = ListWindow::Current() != nullptr;
  ListWindow* l = ListWindow::Show();
  if (l && existed) l->StartFill();
  Hide();
  return false;
}

bool MenuWindow::StaticText1_MouseDown(int, int) {
  quill::ClickAndQuit();
  return false;
}

void MenuWindow::PushNew_MouseEnter() {
  fw::Sound::Stop("Bumblebee");
  fw::Sound::Play("SoftClick");
  UnloadMenuList();
}

void MenuWindow::PushQuit_MouseEnter() { PushNew_MouseEnter(); }

void MenuWindow::PushNew_Action() {
  fw::Sound::Play("Click");
  NameWindow* w = NameWindow::Show();
  if (w) w->StartTimer->SetMode(fw::Timer::Single);
  // The sixteen-word menu closes, so that the next student's menu starts afresh.
  if (quill::Edition().Sixteen()) EndTimer->SetMode(fw::Timer::Single);
  else Hide();
}

void MenuWindow::PushQuit_Action() { quill::ClickAndQuit(); }

void MenuWindow::StartTimer_Action() {
  fw::Sound::Play("Bumblebee");
  QuillModule.WeekNumber = 0;
}

void MenuWindow::Timer12_Action() {
  QuillModule.OneKey = 0;
  Timer12->SetMode(fw::Timer::Off);
}
