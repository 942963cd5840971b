// Every line of every printed week list stands whole on the window's canvas: a line too long
// for it is drawn smaller.
#include "EditionTest.h"

namespace {

class PrintLinesTest : public EditionTest, public testing::WithParamInterface<const QuillEdition*> {
 protected:
  PrintLinesTest() : EditionTest(*GetParam()) {}
};

TEST_P(PrintLinesTest, EveryLineOfEveryWeekFitsTheCanvas) {
  QuillModule.LoadWeek(1);
  PrintWindow* p = PrintWindow::Show();
  ASSERT_NE(p, nullptr);
  Advance(100);
  for (int week = 1; week <= 30; ++week) {
    ASSERT_EQ(QuillModule.WeekNumber, week);
    const QImage& drawn = p->Canvas->BackdropPicture().Image();
    ASSERT_FALSE(drawn.isNull());
    // The last pixels of the canvas's width hold no ink: every line ended before them.
    int ink = 0;
    for (int y = 60; y < drawn.height(); ++y)
      for (int x = drawn.width() - 8; x < drawn.width(); ++x)
        if (drawn.pixelColor(x, y).lightness() < 160) ++ink;
    EXPECT_EQ(ink, 0) << "week " << week;
    fw::testing::Click(p->PushPrevious1);  // "Next >"
    Advance(100);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintLinesTest, testing::Values(&Editions::Fourth(), &Editions::Fifth()),
                         [](const testing::TestParamInfo<const QuillEdition*>& info) {
                           return "Grade" + info.param->program.left(1).toStdString();
                         });

}  // namespace
