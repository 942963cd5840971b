// The certificate preview, drawn half a second after opening, and the printed certificate:
// one page per click, in the PDF the test printer writes.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "numbrook/awards/PrintAwardWindow.h"
#include "common/ControlPanel.h"
#include "tests/launcher/NumbrookTest.h"

namespace {
class PrintAwardTest : public NumbrookTest {
 protected:
  PrintAwardWindow* Open(int type) {
    AwardModule.WhichAward = type;
    AwardModule.dd = "Wednesday, December 16, 2026";
    AwardModule.Student = "Ann Lee";
    AwardModule.Score = "scored  650 points on Numbrook Addition";
    AwardModule.School = "Presented at Pine Hill School";
    AwardModule.Teacher = "By Ms. Lark and Mr. Reed";
    PrintAwardWindow* w = PrintAwardWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // The certificate drawn on a picture of the printed page's size.
  fw::Picture Printed() {
    fw::Picture page(600, 800);
    fw::Graphics g = page.GetGraphics();
    PrintAwardWindow::doTalvesh(g);
    return page;
  }
};

// Rows of the picture that hold non-white pixels in the columns x0..x1.
bool InkIn(const QImage& img, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (img.pixelColor(x, y) != QColor(255, 255, 255)) return true;
  return false;
}
}  // namespace

TEST_F(PrintAwardTest, ThePreviewIsDrawn500MsAfterOpening) {
  PrintAwardWindow* w = Open(3);
  EXPECT_EQ(w->Title(), "Create Talvesh Award");
  EXPECT_TRUE(w->Canvas_T->BackdropPicture().IsNull()) << "blank until the timer";
  Advance(499);
  EXPECT_TRUE(w->Canvas_T->BackdropPicture().IsNull());
  Advance(1);
  const QImage img = w->Canvas_T->BackdropPicture().Image();
  ASSERT_EQ(img.size(), QSize(450, 590));
  EXPECT_EQ(img.pixelColor(449, 589), QColor(255, 255, 255)) << "the whole canvas is the white sheet";
  // The emblem stands at 75,160 at its own size (200 by 200).
  EXPECT_TRUE(InkIn(img, 75, 160, 274, 359));
  EXPECT_FALSE(InkIn(img, 290, 200, 400, 340)) << "nothing right of the emblem";
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(",").toStdString();
}

TEST_F(PrintAwardTest, EachTypePrintsItsTitleAndPictureOnOnePage) {
  const struct {
    int type;
    const char* title;
    int pictureTop;
    int pictureWidth;
  } cases[] = {
      {1, "Talvesh Award", 200, 300}, {2, "Quorvin Award", 210, 300}, {3, "Double Quorvin Award", 210, 350}};
  for (const auto& c : cases) {
    const QString pdf = File(QString("award%1.pdf").arg(c.type));
    fw::testing::PrintToPdf(pdf);
    PrintAwardWindow* w = Open(c.type);
    fw::testing::SoundLog().clear();
    fw::testing::Click(w->CanvasPrintAward);
    EXPECT_EQ(Sounds(), QStringList{"Click"});
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    const QStringList text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Wednesday, December 16, 2026")) << text.join("\n").toStdString();
    EXPECT_TRUE(text.contains("Orvanta's")) << text.join("\n").toStdString();
    EXPECT_TRUE(text.contains(c.title)) << text.join("\n").toStdString();
    for (const char* line : {"Ann Lee", "scored 650 points on Numbrook Addition",
                             "Presented at Pine Hill School", "By Ms. Lark and Mr. Reed"})
      EXPECT_TRUE(text.contains(line)) << line << "\n" << text.join("\n").toStdString();
    // The emblem's top edge: white above it, ink in its first rows.
    const QImage page = Printed().Image();
    EXPECT_FALSE(InkIn(page, 125, c.pictureTop - 8, 125 + c.pictureWidth - 1, c.pictureTop - 1)) << c.type;
    EXPECT_TRUE(InkIn(page, 125, c.pictureTop, 125 + c.pictureWidth - 1, c.pictureTop + 40)) << c.type;
    EXPECT_TRUE(w->Visible());
    w->Close();
  }
}

TEST_F(PrintAwardTest, TwoClicksPrintTwiceAndCancellingPrintsNothing) {
  PrintAwardWindow* w = Open(2);
  fw::testing::Click(w->CanvasPrintAward);  // no PDF chosen: the dialog answers "cancel"
  EXPECT_EQ(fw::testing::PrintDialogsOpened(), 1);
  EXPECT_TRUE(w->Visible());
  fw::testing::PrintToPdf(File("again.pdf"));
  fw::testing::Click(w->CanvasPrintAward);
  fw::testing::Click(w->CanvasPrintAward);
  EXPECT_EQ(fw::testing::PrintDialogsOpened(), 3);
  EXPECT_EQ(PdfPages(File("again.pdf")), 1) << "each print is its own one-page job";
  EXPECT_EQ(PrintAwardWindow::Current(), w);
}

TEST_F(PrintAwardTest, LongTypedTextsShrinkThenAreCutInsideTheBorder) {
  // The page is 600 wide; the gold line of the border stands at x 552, the navy one at 560.
  const struct {
    const char* what;
    QString* field;
    QString text;
    int firstLineTop, firstLineBottom;  // where the line's ink starts
  } cases[] = {
      {"a 300-character name", &AwardModule.Student, QString(300, 'W'), 510, 556},
      {"a long name of words", &AwardModule.Student,
       QString("Maximiliana Bartholomea Wolfeschlegelsteinhausen ").repeated(6), 510, 556},
      {"a long school", &AwardModule.School, "Presented at " + QString("Greater Riverside ").repeated(8), 620,
       636},
  };
  for (const auto& c : cases) {
    Open(1);
    *c.field = c.text;
    const QImage page = Printed().Image();
    EXPECT_FALSE(InkIn(page, 546, 480, 549, 685)) << c.what << ": nothing reaches the border";
    EXPECT_FALSE(InkIn(page, 566, 480, 599, 685)) << c.what << ": nothing runs off the page";
    EXPECT_TRUE(InkIn(page, 95, c.firstLineTop, 300, c.firstLineBottom)) << c.what << ": still printed";
  }
  // A short name keeps its size: its ink is as tall as the design's 44-pixel type makes it.
  Open(1);
  AwardModule.Student = "WWW";
  const QImage page = Printed().Image();
  EXPECT_TRUE(InkIn(page, 95, 525, 200, 528)) << "the capitals reach well above the baseline";
}

// Every typed text stays in its own line's box on the printed page, whatever its length:
// it shrinks down to a readable size, then is cut with an ellipsis; the line below stays
// clear. The box of a line: from the text's left edge to the border's inner margin, from one
// type size above its baseline to three tenths of it below (its descenders).
TEST_F(PrintAwardTest, EachTypedTextStaysInItsOwnLinesBox) {
  const struct {
    const char* line;
    QString* field;
    int baseline, size, minSize;
  } lines[] = {
      {"student", &AwardModule.Student, 555, 44, 22},
      {"score", &AwardModule.Score, 590, 22, 11},
      {"school", &AwardModule.School, 635, 18, 9},
      {"teacher", &AwardModule.Teacher, 655, 18, 9},
  };
  const QString words = QString("Anna Maria Lee ").repeated(5).left(70);
  const struct {
    const char* what;
    QString text;
  } texts[] = {
      {"70 characters", words},
      {"300 characters", QString(300, 'W')},
      {"10,000 characters", QString("Wolfgang ").repeated(1112).left(10000)},
      {"a 67-letter word", QString("Pneumonoultramicroscopicsilicovolcanoconiosis") + QString(22, 'x')},
  };
  const int left = 95, right = 544;
  for (const auto& l : lines) {
    for (const auto& t : texts) {
      SCOPED_TRACE(std::string(l.line) + ", " + t.what);
      Open(1);
      *l.field = QString();
      const QImage without = Printed().Image();
      *l.field = t.text;
      const QImage with = Printed().Image();
      int top = with.height(), bottom = -1, outside = 0;
      for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
          if (with.pixel(x, y) == without.pixel(x, y)) continue;
          top = std::min(top, y);
          bottom = std::max(bottom, y);
          if (x < left || x > right || y < l.baseline - l.size || y > l.baseline + l.size * 3 / 10) ++outside;
        }
      EXPECT_EQ(outside, 0) << "pixels drawn outside the line's box, ink rows " << top << ".." << bottom;
      // Still readable: the ink stands at least as tall as the smallest size's capitals.
      EXPECT_GE(bottom - top, l.minSize / 2) << "ink rows " << top << ".." << bottom;
    }
  }
  // The printed page: one page, the cut text shows its ellipsis, the lines after it are whole.
  const QString pdf = File("long.pdf");
  fw::testing::PrintToPdf(pdf);
  PrintAwardWindow* w = Open(1);
  AwardModule.Student = QString("Wolfgang ").repeated(1112).left(10000);
  fw::testing::Click(w->CanvasPrintAward);
  EXPECT_EQ(PdfPages(pdf), 1);
  const QStringList text = PdfText(pdf);
  bool ellipsis = false;
  for (const QString& line : text)
    ellipsis = ellipsis || (line.startsWith("Wolfgang") && line.endsWith(QChar(0x2026)));
  EXPECT_TRUE(ellipsis) << text.join("\n").toStdString();
  EXPECT_TRUE(text.contains("scored 650 points on Numbrook Addition")) << text.join("\n").toStdString();
  EXPECT_TRUE(text.contains("Presented at Pine Hill School")) << text.join("\n").toStdString();
}

TEST_F(PrintAwardTest, TheControlPanelButtonHandsOverAndQuitEndsTheProgram) {
  PrintAwardWindow* w = Open(1);
  Advance(500);
  fw::testing::Click(w->Canvas_T);
  fw::testing::Click(w->StaticTextQ11);
  EXPECT_TRUE(Sounds().isEmpty()) << "the preview and the label do nothing";
  fw::testing::Click(w->CanvasControl);
  EXPECT_NE(ControlPanel::Current(), nullptr);
  Advance(99);
  EXPECT_EQ(PrintAwardWindow::Current(), w);
  Advance(1);
  EXPECT_EQ(PrintAwardWindow::Current(), nullptr);
  w = Open(1);
  fw::testing::Click(w->QuitButton);
  EXPECT_TRUE(fw::Application::QuitRequested());
}
