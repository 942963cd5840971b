#include "ListWindow.h"

#include "common/F7Module.h"
#include "spelling/MenuWindow.h"
#include "spelling/PrintWindow.h"
#include "spelling/QuillLook.h"
#include "common/Colours.h"

namespace K = fw::Keys;

ListWindow::ListWindow()
    : WindowOf(quill::kListPrintLook.Window(quill::Edition().program + " Spelling List")) {
  const QuillEdition& e = quill::Edition();
  std::vector<fw::ControlDesign> controls{
      quill::Title("Text" + e.program, 20, 20, &TextTitle),
      fw::LabelDesign{.name = "TextGW",
                      .at = {20, 65, 300, 20},
                      .text = e.gradeWord + " Grade Spelling List - Week 1",
                      .font = {"Times New Roman", 18},
                      .color = kGreen,
                      .click = [this] { TextGW_MouseDown(); },
                      .to = &TextGW},
  };
  quill::AddBees(controls, e.listBees, 0, e.listBees.size());
  controls.push_back(quill::Rule(20, 790, 90));
  for (int n = 1; n <= 16; ++n)
    controls.push_back(fw::LabelDesign{.name = QString("Text%1").arg(n),
                                       .at = {25, 100 + 25 * (n - 1), 600, 22},
                                       .text = QString("Word %1").arg(n),
                                       .font = {"Times New Roman", 20},
                                       .color = kQuillGreen,
                                       .to = &Text[n]});
  controls.push_back(fw::ButtonDesign{.name = "PushPrint",
                                      .at = {50, 532, 187, 20},
                                      .caption = "Print List",
                                      .font = {"Times New Roman", 16},
                                      .action = [this] { PushPrint_Action(); },
                                      .to = &PushPrint});
  AddControls(controls);
  StartTimer = AddTimer("StartTimer", 25, [this] { StartTimer_Action(); });
}

void ListWindow::Event_Open() {
  // This title lasts only until the first tick, which writes its own. sl needs no reset here, as a
  // new window starts with it at 0.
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
  // Ticks 1 to 16 write a line each; tick 17 stops the timer and leaves sl at 0 for the next fill.
  // The soft click sounds on odd ticks, nine times in a full fill.
  sl += 1;
  if (sl == 1) {
    fw::Sound::Play(SND("SoftClick"));
    TextGW->SetText("Spelling List - Week " + QString::number(QuillModule.WeekNumber));
    fillLine(1);
  } else if (sl <= 16) {
    if (sl % 2 == 1) fw::Sound::Play(SND("SoftClick"));
    fillLine(sl);
  } else {
    fw::Sound::Play(SND("SoftClick"));
    StartTimer->SetMode(fw::Timer::Off);
    sl = 0;
  }
}

void ListWindow::fillLine(int n) {
  auto& m = QuillModule;
  // The order matters because the calls share the module's fields: SndName names the word, the
  // lookups run while the connection is open, and the label is made from SndName and CurrentDef
  // afterwards.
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
  fw::Sound::Play(SND("Click"));
  // Signs come from the typed text, the other keys from the keyboard's state.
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

bool ListWindow::TextGW_MouseDown() {
  fw::Sound::Play(SND("Click"));
  backToMenu();
  return false;
}

void ListWindow::PushPrint_Action() {
  fw::Sound::Play(SND("Click"));
  PrintWindow::ShowDrawn();
  // The window is kept, so the menu finds it through Current and refills it with StartFill.
  Hide();
}
