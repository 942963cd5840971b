#include "PrintWindow.h"

#include "common/Colours.h"
#include "common/F7Module.h"
#include "framework/Printing.h"
#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"
#include "common/Quit.h"

namespace K = fw::Keys;

namespace {
// The drawing of the page: the white sheet with everything on it, from the top left.
constexpr int kDrawingWidth = 630;
constexpr int kDrawingHeight = 580;
// Where a list line must end: inside the window's canvas (600 wide) with a margin.
constexpr int kLineRight = 590;
constexpr int kLineSize = 18;
constexpr int kSmallestLineSize = 9;

// One line of the list at its baseline; a line too long for the canvas is drawn smaller
// until it fits.
void DrawLine(fw::Graphics& g, const QString& text, int x, int y) {
  int size = kLineSize;
  g.SetTextSize(size);
  while (size > kSmallestLineSize && x + g.StringWidth(text) > kLineRight) g.SetTextSize(--size);
  g.DrawString(text, x, y);
  g.SetTextSize(kLineSize);
}
}  // namespace

namespace {
fw::WindowDesign design() {
  fw::WindowDesign d = quill::kListPrintLook.Window(quill::Edition().printTitle);
  // Only the sixteen-word editions place their print window; the others open where designed.
  if (!quill::Edition().Sixteen()) d.place = nullptr;
  return d;
}
}  // namespace

PrintWindow::PrintWindow() : WindowOf(design()) {
  const fw::FontSpec font{"Times New Roman", 16};
  std::vector<fw::ControlDesign> controls{quill::Title("StaticText1", 20, 20, &StaticText1)};
  quill::AddBees(controls, quill::Edition().printBees, 0, quill::Edition().printBees.size());
  if (quill::Edition().Sixteen()) {
    // The sixteen-word editions' page: no week buttons and no Menu button; the keys step
    // the week and go back.
    PushPrevious = PushPrevious1 = PushMenu = nullptr;
    controls.insert(controls.end(),
                    {
                        fw::CanvasDesign{.name = "Canvas", .at = {10, 70, 600, 500}, .to = &Canvas},
                        fw::ButtonDesign{.name = "PushPrint1",
                                         .at = {630, 490, 150, 30},
                                         .caption = "Print List",
                                         .font = font,
                                         .action = [this] { PushPrint1_Action(); },
                                         .to = &PushPrint1},
                        fw::ButtonDesign{.name = "PushQuit1",
                                         .at = {630, 540, 150, 32},
                                         .caption = "Quit",
                                         .font = font,
                                         .action = ClickThenQuit,
                                         .to = &PushQuit1},
                    });
  } else {
    controls.insert(controls.end(),
                    {
                        fw::CanvasDesign{.name = "Canvas", .at = {5, 60, 600, 500}, .to = &Canvas},
                        fw::ButtonDesign{.name = "PushPrevious",
                                         .at = {620, 410, 75, 32},
                                         .caption = "< Prev",
                                         .font = font,
                                         .action = [this] { PushPrevious_Action(); },
                                         .to = &PushPrevious},
                        fw::ButtonDesign{.name = "PushPrevious1",
                                         .at = {705, 410, 75, 32},
                                         .caption = "Next >",
                                         .font = font,
                                         .action = [this] { PushPrevious1_Action(); },
                                         .to = &PushPrevious1},
                        fw::ButtonDesign{.name = "PushMenu",
                                         .at = {620, 450, 160, 32},
                                         .caption = "Menu",
                                         .font = font,
                                         .action = [this] { PushMenu_Action(); },
                                         .to = &PushMenu},
                        fw::ButtonDesign{.name = "PushPrint1",
                                         .at = {620, 490, 160, 32},
                                         .caption = "Print List",
                                         .font = font,
                                         .action = [this] { PushPrint1_Action(); },
                                         .to = &PushPrint1},
                        fw::ButtonDesign{.name = "PushQuit1",
                                         .at = {620, 530, 160, 32},
                                         .caption = "Quit",
                                         .font = font,
                                         .action = ClickThenQuit,
                                         .to = &PushQuit1},
                    });
  }
  AddControls(controls);
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
}

void PrintWindow::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

PrintWindow* PrintWindow::ShowDrawn() {
  const bool existed = Current() != nullptr;
  PrintWindow* p = Show();
  // Shown again from hiding: the page is drawn anew for the week loaded now.
  if (p && existed) p->StartTimer->SetMode(fw::Timer::Single);
  return p;
}

void PrintWindow::PrintList16(fw::Graphics& g) {
  auto& m = QuillModule;
  g.SetForeColor(kWhite);
  g.FillRect(10, 10, kDrawingWidth - 10, kDrawingHeight - 10);
  g.SetForeColor(kBlack);
  g.SetTextFont("Times New Roman");
  g.SetUnderline(true);
  g.SetTextSize(20);
  g.DrawString("Spelling List - Week " + QString::number(m.WeekNumber), 30, 45);
  g.SetTextSize(18);
  g.SetUnderline(false);
  QuillModule.db.OpenOVDB7();
  for (int i = 1; i <= 16; ++i) {
    m.SndName = m.Word[i];
    m.SelectSndName();
    m.GetCurrentDef();
    m.GetConvertedDefs();
    const QString label = QString::number(i) + (i < 10 ? ".  " : ". ");
    DrawLine(g, label + m.SndName + " - " + m.CurrentDef, 30, 75 + 25 * (i - 1));
  }
  m.CloseDb();
}

void PrintWindow::PrintList(fw::Graphics& g) {
  auto& m = QuillModule;
  if (quill::Edition().Sixteen()) {
    PrintList16(g);
    return;
  }
  g.SetForeColor(kWhite);
  g.FillRect(5, 5, kDrawingWidth - 5, kDrawingHeight - 5);
  g.SetForeColor(kBlack);
  g.SetTextFont("Times New Roman");
  g.SetUnderline(true);
  g.SetTextSize(20);
  g.DrawString(
      "Orvanta's " + quill::Edition().program + " Spelling List - Week " + QString::number(m.WeekNumber), 25,
      45);
  g.DrawPicture(fw::Picture::Named(PIC("OV64")), 520, 10);
  g.SetTextSize(18);
  g.SetUnderline(false);

  // With no week loaded there is no list: the page keeps its frame and title only.
  if (m.WeekNumber < 1 || m.WeekNumber > 30) return;

  // One connection for the whole list, so a missing database is reported once, not for
  // every word; a word without a row gets an empty definition.
  QuillModule.db.OpenOVDB7();
  for (int i = 1; i <= quill::Edition().wordsPerWeek; ++i) {
    const QString word = m.Word[i];
    m.SndName = word;
    m.SelectSndName();
    m.GetCurrentDef();
    const QString number = QString::number(i) + (i < 10 ? ".  " : ". ");
    DrawLine(g, number + word + " - " + m.CurrentDef, 20, 75 + 20 * (i - 1));
  }
  m.CloseDb();
}

void PrintWindow::StartTimer_Action() {
  fw::Sound::Play(SND("Click"));
  fw::Picture page(Canvas->Width(), Canvas->Height());
  {
    fw::Graphics g = page.GetGraphics();
    PrintList(g);
  }
  Canvas->SetBackdropPicture(page);
}

void PrintWindow::PushPrint1_Action() {
  // Cancelled: nothing is drawn or printed.
  // The page is the canvas's drawing made to fit the paper's printable area.
  if (auto printed = fw::OpenPrinterDialog()) {
    printed->FitDrawing(kDrawingWidth, kDrawingHeight);
    PrintList(printed->GetGraphics());
  }
}

void PrintWindow::step(int by) {
  QuillModule.StepWeek(by);
  StartTimer->SetMode(fw::Timer::Single);
}

void PrintWindow::PushPrevious_Action() {
  fw::Sound::Play(SND("Click"));
  step(-1);
}

void PrintWindow::PushPrevious1_Action() {
  fw::Sound::Play(SND("Click"));
  step(+1);
}

void PrintWindow::PushMenu_Action() {
  fw::Sound::Play(SND("Click"));
  MenuWindow::Show();
  Close();
}

bool PrintWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  // The key's click stands for the click of the button it acts as.
  fw::Sound::Play(SND("Click"));
  if (key.text == "+") step(+1);
  else if (key.text == "-") step(-1);
  if (Keyboard::AsyncKeyDown(K::Left)) step(-1);
  if (Keyboard::AsyncKeyDown(K::Right)) step(+1);
  if (Keyboard::AsyncKeyDown(K::Return) || Keyboard::AsyncKeyDown(K::KeypadEnter) ||
      Keyboard::AsyncKeyDown(K::Space)) {
    MenuWindow::Show();
    Hide();
  }
  return false;
}
