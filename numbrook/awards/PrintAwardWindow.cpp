#include "PrintAwardWindow.h"

#include <optional>

#include "AwardModule.h"
#include "HandOvers.h"
#include "common/Colours.h"
#include "common/ControlPanel.h"
#include "common/F7Module.h"
#include "common/Placement.h"
#include "common/Quit.h"

namespace {

fw::WindowDesign design() {
  return fw::WindowDesign{.title = "Create Talvesh Award",
                          .width = 800,
                          .height = 600,
                          .backColor = kPanelBlue,
                          .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

const QString kFont = "Times New Roman";

// Where one size of the certificate puts its items: font sizes and text baselines.
struct Layout {
  int width, height;  // the white sheet
  int dateSize, dateX, dateY;
  int makerSize, makerY;
  int titleSize, titleY;
  int pictureX;
  int studentSize, studentY;
  int scoreSize, scoreY;
  int schoolSize, schoolY;
  int teacherY;
  int textX;
  int frame;        // inset of the border from the sheet's edges
  int frameBottom;  // bottom edge of the border
};
const Layout kPrinted{600, 800, 18, 280, 95, 24,  135, 48, 185, 125,
                      44,  555, 22, 590, 18, 635, 655, 95, 40,  700};
const Layout kPreview{450, 590, 14, 210, 75, 18,  105, 36, 150, 75,
                      36,  410, 16, 435, 14, 468, 493, 75, 25,  525};

// The certificate type's title, and its emblem for the page or the preview with the emblem's
// top edge on the printed page. Any other type draws the lines without title or emblem.
struct Certificate {
  QString title;
  fw::Picture emblem;
  int printedTop = 210;
};
std::optional<Certificate> certificate(int type, bool printed) {
  switch (type) {
    case 1:
      return Certificate{
          "Talvesh Award",
          printed ? fw::Picture::Named(PIC("Talvesh300")) : fw::Picture::Named(PIC("Talvesh200")), 200};
    case 2:
      return Certificate{"Quorvin Award", printed ? fw::Picture::Named(PIC("Quorvin300"))
                                                  : fw::Picture::Named(PIC("Quorvin200"))};
    case 3:
      return Certificate{"Double Quorvin Award", printed ? fw::Picture::Named(PIC("DoubleQuorvin350"))
                                                         : fw::Picture::Named(PIC("DoubleQuorvin200"))};
    default:
      return std::nullopt;
  }
}

// A double border in navy and gold, as award certificates have; it stays clear of every line.
void drawBorder(fw::Graphics& g, const Layout& l) {
  const int x = l.frame, y = l.frame, w = l.width - 2 * l.frame, h = l.frameBottom - l.frame;
  const int gap = l.frame / 5;
  g.SetForeColor(kAwardNavy);
  g.SetPenWidth(std::max(2, l.frame / 8));
  g.DrawRect(x, y, w, h);
  g.SetForeColor(kAwardGold);
  g.SetPenWidth(std::max(1, l.frame / 16));
  g.DrawRect(x + gap, y + gap, w - 2 * gap, h - 2 * gap);
  // gold corner squares
  const int c = gap * 2;
  for (int cx : {x - c / 2, x + w - c / 2})
    for (int cy : {y - c / 2, y + h - c / 2}) g.FillRect(cx, cy, c, c);
  g.SetPenWidth(1);
}

void drawCertificate(fw::Graphics& g, const Layout& l, bool printed) {
  g.SetForeColor(kWhite);
  g.FillRect(0, 0, l.width, l.height);
  drawBorder(g, l);
  g.SetForeColor(kBlack);
  g.SetTextFont(kFont);
  g.SetBold(false);
  auto text = [&g](const QString& s, int size, int x, int y) {
    g.SetTextSize(size);
    g.DrawString(s, x, y);
  };
  const std::optional<Certificate> type = certificate(AwardModule.WhichAward, printed);
  text(AwardModule.dd, l.dateSize, l.dateX, l.dateY);
  text("Orvanta's", l.makerSize, l.textX, l.makerY);
  if (type) {
    text(type->title, l.titleSize, l.textX, l.titleY);
    g.DrawPicture(type->emblem, l.pictureX, printed ? type->printedTop : 160);
  }
  // Typed texts shrink to their line inside the border, down to a readable size, then are
  // cut with an ellipsis: each stays in its own line, clear of the next one.
  const int lineWidth = l.width - l.frame - l.frame / 5 * 2 - l.textX;
  auto typed = [&g, &l, lineWidth](const QString& s, int size, int y) {
    g.SetTextSize(size);
    g.DrawStringFitted(s, l.textX, y, lineWidth, std::max(9, size / 2));
  };
  typed(AwardModule.Student, l.studentSize, l.studentY);
  typed(AwardModule.Score, l.scoreSize, l.scoreY);
  typed(AwardModule.School, l.schoolSize, l.schoolY);
  typed(AwardModule.Teacher, l.schoolSize, l.teacherY);
}

}  // namespace

PrintAwardWindow::PrintAwardWindow() : WindowOf(design()) {
  TTimer = AddTimer("TTimer", 500, [this] { TTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 100);
  AddControls({
      fw::CanvasDesign{.name = "Canvas_T", .at = {20, 5, 450, 590}, .to = &Canvas_T},
      fw::CanvasDesign{.name = "QuitButton",
                       .at = {500, 510, 250, 50},
                       .picture = PIC("Quit250"),
                       .click = [this] { QuitButton_MouseDown(); },
                       .to = &QuitButton},
      fw::CanvasDesign{.name = "CanvasControl",
                       .at = {500, 450, 250, 50},
                       .picture = PIC("ControlPanel250"),
                       .click = [this] { CanvasControl_MouseDown(); },
                       .to = &CanvasControl},
      fw::LabelDesign{.name = "StaticTextQ11",
                      .at = {515, 192, 242, 40},
                      .text = "Print Preview",
                      .font = {kFont, 36, true},
                      .to = &StaticTextQ11},
      fw::CanvasDesign{.name = "CanvasPrintAward",
                       .at = {500, 250, 250, 50},
                       .picture = PIC("PrintAward250"),
                       .click = [this] { CanvasPrintAward_MouseDown(); },
                       .to = &CanvasPrintAward},
  });
}

void PrintAwardWindow::Event_Open() { TTimer->SetMode(fw::Timer::Single); }

void PrintAwardWindow::TTimer_Action() {
  // Drawn once into the canvas's own picture, so the preview survives every repaint.
  fw::Picture sheet(Canvas_T->Width(), Canvas_T->Height());
  {
    fw::Graphics g = sheet.GetGraphics();
    dohalfT(g);
  }
  Canvas_T->SetBackdropPicture(sheet);
}

void PrintAwardWindow::doTalvesh(fw::Graphics& g) { drawCertificate(g, kPrinted, true); }
void PrintAwardWindow::dohalfT(fw::Graphics& g) { drawCertificate(g, kPreview, false); }

void PrintAwardWindow::CanvasPrintAward_MouseDown() {
  fw::Sound::Play(SND("Click"));
  // Cancelling the dialog gives no page: nothing is drawn or printed.
  if (std::unique_ptr<fw::PrintedPage> page = fw::OpenPrinterDialog()) doTalvesh(page->GetGraphics());
}

void PrintAwardWindow::CanvasControl_MouseDown() {
  fw::Sound::Play(SND("Click"));
  if (ControlPanel::Show() != nullptr) PageTimer->SetMode(fw::Timer::Single);
}

void PrintAwardWindow::QuitButton_MouseDown() { ClickThenQuit(); }
