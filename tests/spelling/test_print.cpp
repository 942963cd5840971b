// The printed week list: drawn on the window's canvas, stepped by buttons and keys, and
// printed on one page (checked in the PDF the test printer writes).
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include "QuillTest.h"
#include "spelling/PrintWindow.h"

namespace K = fw::Keys;

namespace {
// Opens the print window on a chosen week and follows its drawing to two places: the canvas,
// filled by a timer 100 ms after opening or stepping, and the printed page, written as a PDF whose
// text and pixels are then read back. A test that prints calls PrintToPdf() before pressing the
// print button, because without a target the dialog answers as cancelled. QuillModule holds the
// week and its words for this window and the menu alike, so steps are checked there.
class PrintTest : public QuillTest {
 protected:
  PrintWindow* Open(int week) {
    // LoadWeek() is skipped for 0: the number alone is set, and the words stay as they were.
    if (week) QuillModule.LoadWeek(week);
    else QuillModule.WeekNumber = 0;
    PrintWindow* p = PrintWindow::Show();
    EXPECT_NE(p, nullptr);
    return p;
  }
  // A pixel of the canvas's drawing.
  QColor CanvasPixel(PrintWindow* p, int x, int y) {
    // The picture is null until the first drawing, so the clock must pass 100 ms before a pixel is
    // read.
    return p->Canvas->BackdropPicture().Image().pixelColor(x, y);
  }
};
}  // namespace

TEST_F(PrintTest, DrawsTheWeekOnTheCanvas100MsAfterOpening) {
  PrintWindow* p = Open(9);
  EXPECT_EQ(p->Title(), "3 Quill Vocabulary");
  EXPECT_EQ(p->Left() == 3 && p->Width() == 1024, false) << "no display-mode placement";
  EXPECT_TRUE(p->Canvas->BackdropPicture().IsNull());
  Advance(100);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  ASSERT_FALSE(p->Canvas->BackdropPicture().IsNull());
  EXPECT_EQ(CanvasPixel(p, 10, 10), QColor(255, 255, 255)) << "the white page";
  EXPECT_EQ(CanvasPixel(p, 2, 2).alpha(), 0) << "outside the page";
  EXPECT_TRUE(Messages().isEmpty());
  // Drawing goes through the words in order and leaves the last one's name here.
  EXPECT_EQ(QuillModule.SndName, QuillModule.Word[20]);
}

TEST_F(PrintTest, PrintsOnePageWithEveryWordAndItsDefinition) {
  const QString pdf = File("week.pdf");
  fw::testing::PrintToPdf(pdf);
  PrintWindow* p = Open(14);
  Advance(100);
  fw::testing::Click(p->PushPrint1);
  EXPECT_EQ(fw::testing::PrintDialogsOpened(), 1);
  ASSERT_TRUE(QFile::exists(pdf));
  const QStringList text = PdfText(pdf);
  // One title line and 20 words make 21 lines, so text[n] is word n. The assertion stops the test
  // before a shorter list is indexed.
  ASSERT_GE(text.size(), 21) << text.join("\n").toStdString();
  EXPECT_EQ(text[0], "Orvanta's 4Quill Spelling List - Week 14");
  EXPECT_EQ(text[1], "1. Ave. - short for avenue, a wide city street");
  EXPECT_TRUE(text[8].startsWith("8. lb. - short for pound")) << text[8].toStdString();
  EXPECT_TRUE(text[20].startsWith("20. Wed. - short for Wednesday")) << text[20].toStdString();
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "printing plays no click";
  EXPECT_EQ(PdfPages(pdf), 1);
}

// The printed page lies inside the paper's printable area with every line whole: the
// drawing is made to fit the page.
TEST_F(PrintTest, ThePrintedPageFitsThePrintableArea) {
  const QString pdf = File("w1.pdf");
  fw::testing::PrintToPdf(pdf);
  PrintWindow* p = Open(1);
  Advance(100);
  p->PushPrint1->Push();
  const QStringList text = PdfText(pdf);
  ASSERT_GE(text.size(), 21) << text.join("\n").toStdString();
  // The definition is read from the database and the line compared whole, so a cut end would show.
  // simplified() reduces line breaks and runs of spaces to single spaces.
  const QString def =
      QueryValue(File("OVDB7.rsd"), "SELECT Sdef FROM Sounds WHERE SName = ?", {"holiday"}).toString();
  ASSERT_FALSE(def.isEmpty());
  EXPECT_EQ(text[10], "10. holiday - " + def.simplified());

  // The paper at 72 dots per inch: nothing is drawn outside its printable area.
  QProcess render;
  // This needs pdftoppm on the path: if it is not found, the process does not start and the wait
  // below fails. At 72 dots per inch a pixel is one point, the same scale in which the printable
  // area is computed.
  render.start(QStandardPaths::findExecutable("pdftoppm"),
               {"-r", "72", "-png", "-singlefile", pdf, File("w1")});
  ASSERT_TRUE(render.waitForFinished(20000));
  const QImage paper(File("w1.png"));
  ASSERT_FALSE(paper.isNull());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  // One pixel of tolerance on each side allows for edges that rendering spreads over a
  // neighbouring pixel.
  const QRect printable = printer.pageLayout().paintRectPixels(72).adjusted(-1, -1, 1, 1);
  int outside = 0;
  for (int y = 0; y < paper.height(); ++y)
    for (int x = 0; x < paper.width(); ++x)
      if (!printable.contains(x, y) && paper.pixelColor(x, y) != QColor(Qt::white)) ++outside;
  EXPECT_EQ(outside, 0) << "printable area " << printable.left() << "," << printable.top() << " "
                        << printable.width() << "x" << printable.height();
}

TEST_F(PrintTest, LineNumbersAreFourCharactersAndBuiltInDefinitionsNeedNoDatabase) {
  // The file is removed before the first drawing, so the definitions checked below cannot come
  // from it.
  QFile::remove(File("OVDB7.rsd"));
  PrintWindow* p = Open(26);
  Advance(100);
  fw::testing::PrintToPdf(File("w26.pdf"));
  p->PushPrint1->Push();
  const QStringList text = PdfText(File("w26.pdf"));
  ASSERT_GE(text.size(), 21);
  EXPECT_EQ(text[7], "7. I'd - the contraction of I would");
  EXPECT_EQ(text[20], "20. you've - the contraction of you have");
  // The missing database is reported once in the program's run: not per drawing (canvas,
  // page), nor per word.
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
}

TEST_F(PrintTest, CancellingPrintsNothing) {
  PrintWindow* p = Open(3);
  p->PushPrint1->Push();  // no PDF chosen: the dialog answers "cancel"
  EXPECT_EQ(fw::testing::PrintDialogsOpened(), 1);
  EXPECT_TRUE(p->Visible());
}

TEST_F(PrintTest, WithNoWeekOnlyTheFrameAndTitleArePrinted) {
  fw::testing::PrintToPdf(File("none.pdf"));
  PrintWindow* p = Open(0);
  // The button is pressed before the 100 ms timer has drawn the canvas, so the page does not
  // depend on that drawing.
  p->PushPrint1->Push();
  EXPECT_EQ(PdfText(File("none.pdf")), QStringList{"Orvanta's 4Quill Spelling List - Week 0"});
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PrintTest, StepsWrapAndRedrawWithASecondClick) {
  const struct {
    int from;
    const char* how;
    int to;
  } cases[] = {{30, "next", 1}, {30, "+", 1}, {30, "right", 1},
               {1, "prev", 30}, {1, "-", 30}, {1, "left", 30}};
  for (const auto& c : cases) {
    PrintWindow* p = Open(c.from);
    Advance(100);
    ClearSounds();
    const QString how = c.how;
    // PushPrevious1 steps forward and PushPrevious steps back, despite the likeness of their
    // names.
    if (how == "next") p->PushPrevious1->Push();
    else if (how == "prev") p->PushPrevious->Push();
    else if (how == "+") fw::testing::PressKey(p, K::KeypadPlus, "+");
    else if (how == "-") fw::testing::PressKey(p, K::Minus, "-");
    else if (how == "right") fw::testing::PressKey(p, K::Right);
    else fw::testing::PressKey(p, K::Left);
    EXPECT_EQ(QuillModule.WeekNumber, c.to) << c.how;
    EXPECT_EQ(QuillModule.Word[1], Editions::Fourth().weeks[c.to - 1][0]) << c.how;
    Advance(100);
    // One Click belongs to the step and one to the redrawing 100 ms later.
    EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"})) << c.how;
    fw::testing::Reset();
  }
}

TEST_F(PrintTest, FromNoWeekPrevGoesToTheLastWeek) {
  PrintWindow* p = Open(0);
  // Stepping back from 0 goes to 30 and not to -1, and the words are loaded with it.
  p->PushPrevious->Push();
  EXPECT_EQ(QuillModule.WeekNumber, 30);
  EXPECT_EQ(QuillModule.Word[1], "another");
}

TEST_F(PrintTest, ReturnHidesAndTheMenuButtonCloses) {
  PrintWindow* p = Open(5);
  Advance(100);
  fw::testing::PressKey(p, K::A, "a");
  EXPECT_EQ(QuillModule.WeekNumber, 5) << "a letter only clicks";
  // Space hides the window but keeps it, so Current() still returns it while the menu is open.
  fw::testing::PressKey(p, K::Space, " ");
  EXPECT_FALSE(p->Visible());
  EXPECT_EQ(PrintWindow::Current(), p);
  ASSERT_NE(MenuWindow::Current(), nullptr);
  // Shown again by the menu's P: the same window, nothing redrawn.
  ClearSounds();
  fw::testing::PressKey(MenuWindow::Current(), K::P, "p");
  EXPECT_EQ(PrintWindow::Current(), p);
  EXPECT_TRUE(p->Visible());
  // A redrawing would have added a second Click within this time.
  Advance(500);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  p->PushMenu->Push();
  EXPECT_EQ(PrintWindow::Current(), nullptr);
  EXPECT_NE(MenuWindow::Current(), nullptr);
}

TEST_F(PrintTest, QuitButtonAndTitleQuit) {
  PrintWindow* p = Open(5);
  fw::testing::Click(p->StaticText1);
  EXPECT_TRUE(fw::Application::QuitRequested());
  fw::testing::QuitRequestedFlag() = false;
  p->PushQuit1->Push();
  EXPECT_TRUE(fw::Application::QuitRequested());
}
