// The later boards: each opens from the menu's keypad, deals its own cards, and finding every
// pair hands over to the next board and at last to the finale; pop cards, the bonus card and
// the clicking pink cards.
#include "BoardsTest.h"
#include "alphabet/FinalPage.h"

namespace {
// The two cards of each pair of a board, in the order of its card table.
std::vector<std::pair<QString, QString>> PairsOf(const match::BoardSpec& b) {
  std::vector<std::pair<QString, QString>> out;
  // Both cards of a pair name each other as partner, so only the one whose name sorts first is
  // kept: M1 with partner M2 passes, M2 with partner M1 does not, and the pair is listed once.
  for (const auto& c : b.cards)
    if (c.kind == match::CardKind::Pair && QString(c.name) < QString(c.partner))
      out.push_back({c.name, c.partner});
  return out;
}
}  // namespace

class BoardChain : public BoardsTest {
 protected:
  // Finds every pair the board shows, one after the other.
  void PlayAllPairs(match::MatchBoard* b) {
    // Clicks the second card before the first, so the boards are also played against the order of
    // their table. Each pair gets its full second to leave, because cards clicked while a pair is
    // judged are ignored.
    for (const auto& [first, second] : PairsOf(b->Spec())) {
      if (!b->CardNamed(first)->Visible()) continue;  // a pair this deal leaves out
      Click(b->CardNamed(second));
      Click(b->CardNamed(first));
      Advance(1000);
    }
  }
};

TEST_F(BoardChain, EachBoardOpensByItsKeyDealsAndHandsOverToTheNext) {
  // Each row scripts the layout number through rbs and names one card whose cell is known for that
  // layout, so a wrong deal shows up as a wrong position.
  const struct {
    int key;
    std::function<match::MatchBoard*()> current;
    std::function<bool()> nextShown;
    int rbs;
    const char* intro;  // nullptr: the board says nothing
    const char* card;   // a card and its cell after the deal
    QPoint cell;
  } cases[] = {
      {fw::Keys::Keypad3,
       [] { return Match3::Current(); },
       [] { return Shown(Match4::Current()); },
       3,
       "LetsAddMore",
       "FF2",
       {40, 185}},
      {fw::Keys::Keypad4,
       [] { return Match4::Current(); },
       [] { return Shown(Match5::Current()); },
       1,
       "LetsAddMore",
       "K1",
       {40, 290}},
      {fw::Keys::Keypad5,
       [] { return Match5::Current(); },
       [] { return Shown(Match6::Current()); },
       3,
       nullptr,
       "Saturn1",
       {145, 80}},
      {fw::Keys::Keypad6,
       [] { return Match6::Current(); },
       [] { return Shown(Match7::Current()); },
       1,
       nullptr,
       "O2",
       {670, 185}},
      {fw::Keys::Keypad7,
       [] { return Match7::Current(); },
       [] { return Shown(Match8::Current()); },
       2,
       nullptr,
       "Blank2",
       {40, 290}},
      {fw::Keys::Keypad8,
       [] { return Match8::Current(); },
       [] { return Shown(FinalPage::Current()); },
       3,
       nullptr,
       "Pink1",
       {145, 185}},
  };
  for (const auto& c : cases) {
    // Every board starts from a clean state; otherwise the sounds of earlier rows would add up and
    // the count of one Tada would fail from the second row on.
    fw::testing::Reset();
    AlphaMenu* m = RevealedMenu();
    fw::testing::ScriptRandom({c.rbs});
    MarkSounds();
    Key(m, c.key);
    match::MatchBoard* b = c.current();
    ASSERT_TRUE(Shown(b)) << c.key;
    const std::string board = b->Title().toStdString();
    // Checked before the deal, and for pair cards only, since pop cards show their own face from
    // the start.
    for (const auto& card : b->Spec().cards) {
      if (card.kind == match::CardKind::Pair) {
        EXPECT_EQ(FaceOf(b, card.name), "Blank99") << board << " " << card.name;
      }
    }
    // The deal comes 50 ms after opening; only then are rbs and the card positions those of the
    // scripted layout.
    Advance(50);
    EXPECT_EQ(b->rbs, c.rbs) << board;
    EXPECT_EQ(Cell(b, c.card), c.cell) << board;
    // The first Click belongs to the key pressed in the menu, so a board without an intro still
    // leaves one sound.
    const QStringList expected = c.intro ? QStringList{"Click", c.intro} : QStringList{"Click"};
    EXPECT_EQ(SoundsSinceMark(), expected) << board;
    Advance(2000);
    EXPECT_EQ(AlphaMenu::Current(), nullptr) << board << ": the menu closed after handing over";
    PlayAllPairs(b);
    EXPECT_EQ(b->MatchTotal, b->Spec().pairs) << board;
    EXPECT_EQ(Sounds().count("Tada"), 1) << board;
    // PlayAllPairs returns at the moment the last pair leaves, so the hand-over is due exactly
    // 3000 ms from here; the steps of 2999 and 1 check both sides of that limit.
    Advance(2999);
    EXPECT_FALSE(c.nextShown()) << board;
    Advance(1);
    EXPECT_TRUE(c.nextShown()) << board;
    Advance(1000);
    EXPECT_EQ(c.current(), nullptr) << board << " closes a second after handing over";
  }
}

TEST_F(BoardChain, PopCardsOnlyPopAndLeaveTheTurnAsItWas) {
  // Board five's pop card leaves with the deal; board seven's stay until popped.
  Match5* five = Match5::Show();
  EXPECT_TRUE(CardOf(five, "EmptyButton")->Visible());
  EXPECT_EQ(FaceOf(five, "EmptyButton"), "White99") << "a pop card is never face down";
  Advance(50);
  EXPECT_FALSE(CardOf(five, "EmptyButton")->Visible());

  Match7* b = Match7::Show();
  Advance(50);
  ClickCard(b, "T1");
  MarkSounds();
  ClickCard(b, "Blank1");
  EXPECT_EQ(SoundsSinceMark(), QStringList{"Popp"});
  EXPECT_FALSE(CardOf(b, "Blank1")->Visible());
  // Still 1, one card turned and waiting for its partner: the pop between T1 and T2 neither
  // completes nor cancels the turn.
  EXPECT_EQ(b->ButtonStatus, 1);
  ClickCard(b, "T2");
  EXPECT_EQ(SoundsSinceMark().last(), "Chimes") << "the pop kept the turn";
  ClickCard(b, "Blank2");  // while a pair is judged
  EXPECT_FALSE(CardOf(b, "Blank2")->Visible());
  Advance(1000);
  EXPECT_EQ(b->MatchTotal, 1) << "pop cards never count";
  EXPECT_FALSE(CardOf(b, "T1")->Visible());
}

TEST_F(BoardChain, BoardSixFirstDealPlaysTheOPairAndNeverShowsTheBonusCard) {
  fw::testing::ScriptRandom({1});
  Match6* b = Match6::Show();
  EXPECT_FALSE(CardOf(b, "EmptyButton5")->Visible());
  Advance(50);
  EXPECT_TRUE(CardOf(b, "O1")->Visible());
  EXPECT_FALSE(CardOf(b, "EmptyButton4")->Visible());
  EXPECT_FALSE(CardOf(b, "EmptyButton5")->Visible());
  // With the O pair in play there is no bonus to collect, so three pops leave the total at 0.
  for (const char* pop : {"EmptyButton1", "EmptyButton2", "EmptyButton3"}) ClickCard(b, pop);
  EXPECT_EQ(b->MatchTotal, 0);
  EXPECT_EQ(Sounds().count("Popp"), 3);
}

TEST_F(BoardChain, BoardSixSecondDealCountsTheBonusCardForTheOPairWhenEverItIsPopped) {
  // This deal hides the O pair, and the bonus card stands in for it: eight pairs and the bonus
  // make 9. Popped first, it counts 1 before any pair; popped last, it lifts the total from 8 to
  // 9; popped during the last match, it must not be lost while that pair is judged.
  for (const char* when : {"first", "last", "during the last match"}) {
    fw::testing::Reset();
    fw::testing::ScriptRandom({2});
    Match6* b = Match6::Show();
    Advance(50);
    ASSERT_EQ(b->rbs, 2);
    EXPECT_FALSE(CardOf(b, "O1")->Visible());
    EXPECT_FALSE(CardOf(b, "O2")->Visible());
    EXPECT_TRUE(CardOf(b, "EmptyButton5")->Visible());
    ClickCard(b, "EmptyButton4");
    EXPECT_EQ(b->MatchTotal, 0) << "an ordinary pop card does not count";
    if (QString(when) == "first") ClickCard(b, "EmptyButton5");
    const char* pairs[][2] = {{"M1", "M2"},
                              {"N1", "N2"},
                              {"P1", "P2"},
                              {"Q1", "Q2"},
                              {"R1", "R2"},
                              {"OrangeButton1", "OrangeButton2"},
                              {"Icecream1", "Icecream2"}};
    for (const auto& p : pairs) MatchPair(b, p[0], p[1]);
    // The eighth pair is turned by hand instead of through MatchPair, which would let the second
    // run out before the bonus card could be popped.
    ClickCard(b, "Zucchini1");
    ClickCard(b, "Zucchini2");
    if (QString(when) == "during the last match") ClickCard(b, "EmptyButton5");
    Advance(1000);
    if (QString(when) == "last") {
      EXPECT_EQ(b->MatchTotal, 8);
      EXPECT_EQ(Sounds().count("Tada"), 0) << "the board waits for the bonus card";
      ClickCard(b, "EmptyButton5");
    }
    EXPECT_EQ(b->MatchTotal, 9) << when;
    // In the "last" case no time passes between the pop and this check, so the pop itself has to
    // end the board.
    EXPECT_EQ(Sounds().count("Tada"), 1) << when;
    Advance(3000);
    EXPECT_TRUE(Shown(Match7::Current())) << when;
  }
}

TEST_F(BoardChain, BoardEightPinkCardsClickAsTheyAreTouchedEvenWhenIgnored) {
  fw::testing::ScriptRandom({1});
  Match8* b = Match8::Show();
  Advance(50);
  MarkSounds();
  ClickCard(b, "Pink1");
  // One Click comes from the touch of a pink card and one from turning it. The matching second
  // card gives its touch Click and then Chimes, which makes four sounds in all.
  EXPECT_EQ(SoundsSinceMark(), (QStringList{"Click", "Click"}));
  ClickCard(b, "Pink2");
  EXPECT_EQ(SoundsSinceMark(), (QStringList{"Click", "Click", "Click", "Chimes"}));
  MarkSounds();
  ClickCard(b, "Pink1");  // while the pair is judged
  ClickCard(b, "X1");
  // Two ignored clicks leave one sound: Pink1 still clicks when touched, while X1, an ordinary
  // card, stays silent and face down.
  EXPECT_EQ(SoundsSinceMark(), QStringList{"Click"});
  // A matched pair waits in state 4, whereas a wrong pair waits in state 3.
  EXPECT_EQ(b->ButtonStatus, 4);
  EXPECT_EQ(FaceOf(b, "X1"), "Blank99");
  Advance(1000);
  EXPECT_EQ(b->CurrentLetter, "Pink");
  EXPECT_FALSE(CardOf(b, "Pink1")->Visible());
}
