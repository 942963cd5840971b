#include "ListWindow.h"

#include "common/F7Module.h"
#include "common/Placement.h"
#include "spelling/MenuWindow.h"
#include "spelling/PrintWindow.h"
#include "spelling/QuillLook.h"

namespace K = fw::Keys;

ListWindow::ListWindow()
    : WindowOf(quill::BlackWindow(quill::Edition().program + " Spelling List")) {
  const QuillEdition& e = quill::Edition();
  TextTitle = AddLabel("Text" + e.program, 20, 20, 240, 40, e.SpellingTitle());
  TextTitle->SetFont({"Times New Roman", 36, false, false, true});
  TextTitle->SetTextColor(QColor(255, 254, 0));
  TextTitle->MouseDown = [this](int x, int y) { return TextTitle_MouseDown(x, y); };
  TextGW = AddLabel("TextGW", 20, 65, 300, 20, e.gradeWord + " Grade Spelling List - Week 1");
  TextGW->SetFont({"Times New Roman", 18});
  TextGW->SetTextColor(QColor(0, 238, 0));
  TextGW->MouseDown = [this](int x, int y) { return TextGW_MouseDown(x, y); };
  quill::AddBees(this, e.listBees, 0, e.listBees.size());
  fw::Line* line = AddLine("Line1", 20, 90, 790, 90);
  line->SetLineWidth(3);
  line->SetColor(QColor(25, 255, 7));
  for (int n = 1; n <= 16; ++n) {
    fw::Label* l = AddLabel(QString("Text%1").arg(n), 25, 100 + 25 * (n - 1), 600, 22,
                            QString("Word %1").arg(n));
    l->SetFont({"Times New Roman", 20});
    l->SetTextColor(QColor(26, 255, 2));
    Text[n] = l;
  }
  StartTimer = AddTimer("StartTimer", 25, [this] { StartTimer_Action(); });
  PushPrint = AddPushButton("PushPrint", 50, 532, 187, 20, "Print List");
  PushPrint->SetFont({"Times New Roman", 16});
  PushPrint->Action = [this] { PushPrint_Action(); };
}

void ListWindow::Event_Open() {
  PlaceWindow(this, F7Module.ScreenStatus, Placement::QuillListPrint);
  TextGW->SetText(quill::Edition().gradeWord + " Grade Spelling - Week " +
                  QString::number(QuillModule.WeekNumber));
  SetFocus();
  StartTimer->SetMode(fw::Timer::Multiple);
}

void ListWindow::StartFill() {
  HideSpellingList();
  sl = 0;
  SetFocus();
  StartTimer->SetMode(fw::Timer::Multiple);
}

void ListWindow::StartTimer_Action() {
  sl += 1;
  if (sl == 1) {
    fw::Sound::Play("SoftClick");
    TextGW->SetText("Spelling List - Week " + QString::number(QuillModule.WeekNumber));
    fillLine(1);
  } else if (sl <= 16) {
    if (sl % 2 == 1) fw::Sound::Play("SoftClick");
    fillLine(sl);
  } else {
    fw::Sound::Play("SoftClick");
    StartTimer->SetMode(fw::Timer::Off);
    sl = 0;
  }
}

void ListWindow::fillLine(int n) {
  auto& m = QuillModule;
  m.SndName = m.Word[n];
  QuillModule.db.OpenOVDB7();
  m.SelectSndName();
  m.GetCurrentDef();
  m.GetConvertedDefs();
  m.CloseDb();
  Text[n]->SetText(m.SndName + " - " + m.CurrentDef);
}

void ListWindow::HideSpellingList() {
  TextGW->SetText(quill::Edition().program + " Spelling List...");
  for (int n = 1; n <= 16; ++n) Text[n]->SetText(QString());
}

void ListWindow::LoadNewList() { QuillModule.LoadNewList(); }

void ListWindow::stepWeek(int by) {
  HideSpellingList();
  sl = 0;
  // From no week selected (0) a step goes to either end of the year, never below it.
  QuillModule.StepWeek(by);
  StartTimer->SetMode(fw::Timer::Multiple);
}

void ListWindow::backToMenu() {
  MenuWindow::Show();
  Hide();
}

bool ListWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  fw::Sound::Play("Click");
  if (key.text == "+") stepWeek(+1);
  else if (key.text == "-") stepWeek(-1);
  if (Keyboard::AsyncKeyDown(K::Left)) stepWeek(-1);
  if (Keyboard::AsyncKeyDown(K::Right)) stepWeek(+1);
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Space)) {
    // The fill stops with the way out: the list is blanked and stays blank while hidden.
    StartTimer->SetMode(fw::Timer::Off);
    sl = 0;
    HideSpellingList();
    backToMenu();
  }
  return false;
}

bool ListWindow::TextGW_MouseDown(int, int) {
  fw::Sound::Play("Click");
  backToMenu();
  return false;
}

bool ListWindow::TextTitle_MouseDown(int, int) {
  quill::ClickAndQuit();
  return false;
}

void ListWindow::PushPrint_Action() {
  fw::Sound::Play("Click");
  PrintWindow::ShowDrawn();
  Hide();
}
