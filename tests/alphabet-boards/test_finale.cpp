// "Good Job!": the parade of the finale page and the ways out of it.
#include "BoardsTest.h"
#include "alphabet/FinalPage.h"

// Runs the finale page on the tests' own clock, where each timer tick of 75 ms raises FN and,
// while cards are left, shows one. The tests check the pictures, step through the parade to its
// end, then leave by Escape or by the label that quits. A closed page is gone, so the tests fetch
// a new pointer afterwards.
class Finale : public BoardsTest {};

TEST_F(Finale, EveryParadePictureExistsAtCardSize) {
  ASSERT_EQ(FinalPage::Cards().size(), 41u);
  for (const auto& c : FinalPage::Cards()) {
    ASSERT_TRUE(fw::Picture::Exists(c.picture)) << c.picture;
    EXPECT_EQ(fw::Picture::Named(c.picture).Width(), 99) << c.picture;
  }
}

TEST_F(Finale, TheParadeShowsOneCardEveryTickInReadingOrderThenStops) {
  AlphaMenu* m = RevealedMenu();
  Key(m, fw::Keys::Keypad9);
  FinalPage* f = FinalPage::Current();
  ASSERT_TRUE(Shown(f));
  EXPECT_EQ(f->Title(), "Letterfen - VevudIv Finale");
  EXPECT_EQ(LabelText(f, "LabelVevudIv"), "Good Job!");
  // Nine cards fill a row, 105 pixels apart from (40, 80). Tick 30 has index 29, so row 3 and
  // column 2, which gives (250, 395).
  const struct {
    int tick;
    const char* card;
    QPoint cell;
  } cases[] = {{1, "A2", {40, 80}},       {6, "FF2", {565, 80}},
               {26, "Z2", {775, 290}},    {27, "BlackButton", {880, 290}},
               {30, "Bunny", {250, 395}}, {41, "Zucchini", {460, 500}}};
  MarkSounds();
  int now = 0;
  for (const auto& c : cases) {
    Advance((c.tick - 1) * 75 - now);
    now = (c.tick - 1) * 75;
    EXPECT_FALSE(Visible(f, c.card)) << c.card;
    Advance(75);
    now += 75;
    EXPECT_TRUE(Visible(f, c.card)) << c.card;
    auto* card = f->Control<fw::Canvas>(c.card);
    EXPECT_EQ(QPoint(card->Left(), card->Top()), c.cell) << c.card;
    EXPECT_EQ(f->FN, c.tick);
  }
  // This tick finds no card left but still clicks, hence 42 clicks for 41 cards, and it stops the
  // timer.
  Advance(75);
  EXPECT_EQ(f->FN, 42);
  EXPECT_EQ(f->StartTimer->Mode(), fw::Timer::Off);
  Advance(1000);
  EXPECT_EQ(SoundsSinceMark().count("Click"), 42);
  Click(f->Control<fw::Canvas>("Apple"));
  EXPECT_EQ(SoundsSinceMark().count("Click"), 42) << "a card is no button";
}

TEST_F(Finale, EscapeDuringTheParadeShowsTheMenuAndClosesOnceAndReopeningStartsOver) {
  FinalPage* f = FinalPage::Show();
  Advance(75 * 10);
  Key(f, fw::Keys::Space, " ");
  EXPECT_EQ(AlphaMenu::Current(), nullptr) << "another key only clicks";
  Key(f, fw::Keys::Escape);
  AlphaMenu* m = AlphaMenu::Current();
  ASSERT_TRUE(Shown(m));
  Advance(500);
  EXPECT_GT(f->FN, 10) << "the parade goes on until the page closes";
  Click(f->LabelClick);
  EXPECT_EQ(AlphaMenu::Current(), m);
  // Together with the 500 ms before the label click this makes 1000 ms from Escape, by when the
  // page has closed.
  Advance(500);
  EXPECT_EQ(FinalPage::Current(), nullptr);
  EXPECT_TRUE(Shown(m));
  f = FinalPage::Show();
  EXPECT_EQ(f->FN, 0);
  EXPECT_FALSE(Visible(f, "A2"));
  Advance(75);
  EXPECT_TRUE(Visible(f, "A2"));
  Click(f->LabelVevudIv);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}
