// Playing a board as a child does: turning cards, pairs, wrong pairs, the end of a board and
// the ways out.
#include "BoardsTest.h"

class BoardPlay : public BoardsTest {
 protected:
  // Board one opened from the menu's VevudIv button, dealt with layout `rbs`.
  Match1* OpenBoardOne(int rbs = 1) {
    // Scripted before the button is clicked, because the click opens the board that will draw its
    // layout from this number.
    fw::testing::ScriptRandom({rbs});
    AlphaMenu* m = RevealedMenu();
    Click(m->Control<fw::PushButton>("PushVevudIv"));
    return Match1::Current();
  }
  // Four pairs and the lone BlackButton, which has no partner.
  static constexpr const char* kCards1[] = {"A1",     "A2",      "B1",      "B2",         "Apple1",
                                            "Apple2", "Banana1", "Banana2", "BlackButton"};
};

TEST_F(BoardPlay, OpensFaceDownThenDealsAndIntroducesItself) {
  Match1* b = OpenBoardOne(2);
  ASSERT_TRUE(Shown(b));
  EXPECT_EQ(b->Title(), "Letterfen - VevudIv Group 1");
  EXPECT_EQ(LabelText(b, "LabelVevudIv"), "VevudIv 1");
  EXPECT_EQ(b->Width(), 1024 - 4) << "screen-sized, wholly on the screen";
  for (const char* c : kCards1) EXPECT_EQ(FaceOf(b, c), "Blank99") << c;
  EXPECT_EQ(Cell(b, "A1"), QPoint(40, 80)) << "the form's place until the deal";
  MarkSounds();
  Advance(50);
  // Layout 2 moves A1 from its place on the form, (40, 80), to (40, 290), so the deal is seen to
  // have happened.
  EXPECT_EQ(Cell(b, "A1"), QPoint(40, 290));
  EXPECT_EQ(Cell(b, "Banana2"), QPoint(250, 80));
  EXPECT_EQ(SoundsSinceMark(), QStringList{"ThisIsVevudiv"});
  // The hint is due 2000 ms after the deal, not after opening; 1999 and 1 check both sides of it.
  Advance(1999);
  EXPECT_EQ(SoundsSinceMark().count("ClickTwoSquares"), 0);
  Advance(1);
  EXPECT_EQ(SoundsSinceMark().last(), "ClickTwoSquares");
  Advance(1000);
  EXPECT_EQ(AlphaMenu::Current(), nullptr) << "the menu closed a second after handing over";
}

TEST_F(BoardPlay, ACardTurnedBeforeTheDealMovesFaceUp) {
  Match1* b = OpenBoardOne(1);
  // The click comes within the 50 ms before the deal. It already counts as the first card of a
  // turn, so the deal may move the card but must not turn it back or reset ButtonStatus.
  ClickCard(b, "Banana1");
  EXPECT_EQ(FaceOf(b, "Banana1"), "Banana99");
  Advance(50);
  EXPECT_EQ(Cell(b, "Banana1"), QPoint(250, 80));
  EXPECT_EQ(FaceOf(b, "Banana1"), "Banana99");
  EXPECT_EQ(b->ButtonStatus, 1);
}

TEST_F(BoardPlay, APairInEitherOrderChimesAndLeavesTheBoardASecondLater) {
  const struct {
    const char* first;
    const char* second;
    const char* label;
  } cases[] = {{"A1", "A2", "A"}, {"A2", "A1", "A"}, {"Apple2", "Apple1", "Apple"}, {"B1", "B2", "B"}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    Match1* b = OpenBoardOne();
    // Three seconds carry the board past its deal, its intro and the hint at 2050 ms, so that the
    // sounds marked next come from the clicks alone.
    Advance(3000);
    MarkSounds();
    ClickCard(b, c.first);
    ClickCard(b, c.second);
    // The second card of a match plays Chimes in place of its Click.
    EXPECT_EQ(SoundsSinceMark(), (QStringList{"Click", "Chimes"})) << c.first;
    EXPECT_EQ(b->CurrentLetter, c.label);
    Advance(999);
    EXPECT_TRUE(CardOf(b, c.first)->Visible());
    Advance(1);
    EXPECT_FALSE(CardOf(b, c.first)->Visible()) << c.first;
    EXPECT_FALSE(CardOf(b, c.second)->Visible()) << c.second;
    EXPECT_EQ(b->MatchTotal, 1);
    EXPECT_EQ(b->ButtonStatus, 0);
    EXPECT_EQ(LabelText(b, "LabelBS"), "0");
    // The pair's leaving has a sound of its own, a Click after the Chimes.
    EXPECT_EQ(SoundsSinceMark().last(), "Click");
  }
}

TEST_F(BoardPlay, AWrongPairTurnsBackFirstCardThenSecondAndIgnoresClicksMeanwhile) {
  // Besides two different cards, the rows cover the same card clicked twice and the lone
  // BlackButton, which matches nothing, not even itself.
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{"A1", "B2"},          {"Apple1", "Banana1"}, {"A1", "A1"},
               {"BlackButton", "A1"}, {"A1", "BlackButton"}, {"BlackButton", "BlackButton"}};
  for (const auto& c : cases) {
    fw::testing::Reset();
    Match1* b = OpenBoardOne();
    Advance(3000);
    MarkSounds();
    ClickCard(b, c.first);
    ClickCard(b, c.second);
    EXPECT_EQ(SoundsSinceMark(), (QStringList{"Click", "Click"})) << c.first << " " << c.second;
    ClickCard(b, "Banana2");  // a third card while two show
    EXPECT_EQ(FaceOf(b, "Banana2"), "Blank99");
    // State 3 holds until both cards are back, and a click in that time neither turns a card nor
    // makes a sound.
    EXPECT_EQ(b->ButtonStatus, 3);
    // The first card goes back after 1000 ms and the second 200 ms later, so there is a moment
    // with just one of them open.
    Advance(1000);
    EXPECT_EQ(FaceOf(b, c.first), "Blank99") << c.first;
    // When one card was clicked twice, it is already face down after the first step, so there is
    // no second face to check.
    if (QString(c.first) != c.second) {
      EXPECT_NE(FaceOf(b, c.second), "Blank99") << c.second;
    }
    ClickCard(b, "B1");  // between the two cards going back: ignored as well
    EXPECT_EQ(FaceOf(b, "B1"), "Blank99");
    Advance(200);
    EXPECT_EQ(FaceOf(b, c.second), "Blank99") << c.second;
    EXPECT_EQ(b->ButtonStatus, 0);
    // Leaves out the two Clicks of the turn. Exactly two SoftClicks remain, even for a card
    // clicked twice, and none for the ignored clicks on Banana2 and B1.
    EXPECT_EQ(SoundsSinceMark().mid(2), (QStringList{"SoftClick", "SoftClick"}))
        << c.first << " " << c.second;
    // The labels keep the names of the last two cards after the turn is over.
    EXPECT_EQ(LabelText(b, "LabelK1"), c.first);
    EXPECT_EQ(LabelText(b, "LabelK2"), c.second);
    EXPECT_EQ(b->MatchTotal, 0);
    ClickCard(b, "B1");
    EXPECT_EQ(b->ButtonStatus, 1) << "ready again: the next click is a first card";
  }
}

TEST_F(BoardPlay, FourPairsEndTheBoardOnceAndHandOverToBoardTwo) {
  Match1* b = OpenBoardOne();
  Advance(3000);
  MatchPair(b, "A1", "A2");
  MatchPair(b, "B2", "B1");
  MatchPair(b, "Apple1", "Apple2");
  EXPECT_TRUE(CardOf(b, "BlackButton")->Visible()) << "the lone card stays until the last pair";
  MarkSounds();
  ClickCard(b, "Banana1");
  ClickCard(b, "Banana2");
  Advance(1000);
  // The last pair adds Tada right after the Click with which it leaves, and the lone card
  // disappears at the same moment.
  EXPECT_EQ(SoundsSinceMark(), (QStringList{"Click", "Chimes", "Click", "Tada"}));
  EXPECT_EQ(b->MatchTotal, 4);
  for (const char* c : kCards1) EXPECT_FALSE(CardOf(b, c)->Visible()) << c;
  Advance(2999);
  EXPECT_EQ(Match2::Current(), nullptr);
  // Scripted just before the last millisecond, because board two is opened inside the next Advance
  // and takes this number for its layout.
  fw::testing::ScriptRandom({3});
  Advance(1);
  Match2* two = Match2::Current();
  ASSERT_TRUE(Shown(two));
  EXPECT_EQ(two->Title(), "Letterfen - VevudIv Group 2");
  EXPECT_EQ(LabelText(two, "LabelClick"), "Click here for menu");
  EXPECT_EQ(two->LabelClick->Top(), 35);
  EXPECT_EQ(FaceOf(two, "Dog1"), "Blank99");
  Advance(999);
  EXPECT_NE(Match1::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(Match1::Current(), nullptr) << "board one closes a second after the hand-over";
  EXPECT_TRUE(Shown(two));
  EXPECT_EQ(Sounds().count("Tada"), 1);
  // Board two introduces itself with its own words and no hint.
  EXPECT_EQ(Sounds().last(), "TryTheseMatches");
  EXPECT_EQ(Cell(two, "C1"), QPoint(145, 185));
  // Runs well past the 2000 ms after which board one gives its hint, so a hint from board two
  // would be counted here.
  Advance(5000);
  EXPECT_EQ(Sounds().count("ClickTwoSquares"), 1) << "only board one's hint";
}

TEST_F(BoardPlay, BoardTwoWithoutABoardThreeGoesBackToTheMenuRatherThanToNothing) {
  // Throws away the lessons that SetUp registered and leaves only board one, so board two finds no
  // successor. SetUp registers them again for the next test.
  alpha::Lessons() = alpha::LessonTable();  // no lesson yet
  alpha::RegisterLesson(alpha::Lesson::Match1, [] { Match1::Show(); });
  fw::testing::ScriptRandom({1});
  Match2* b = Match2::Show();
  Advance(50);
  MatchPair(b, "C1", "C2");
  MatchPair(b, "D1", "D2");
  MatchPair(b, "Dog1", "Dog2");
  MatchPair(b, "Cat1", "Cat2");
  EXPECT_FALSE(CardOf(b, "YellowButton")->Visible());
  // 3000 ms until the hand-over, then 1000 ms until the board closes.
  Advance(3000 + 1000);
  EXPECT_EQ(Match2::Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(BoardPlay, EscapeAndTheMenuLabelLeaveOnceAndOtherKeysOnlyClick) {
  for (const char* way : {"escape", "label", "hidden label"}) {
    fw::testing::Reset();
    Match1* b = OpenBoardOne();
    Advance(3000);
    ASSERT_EQ(AlphaMenu::Current(), nullptr);
    MarkSounds();
    Key(b, fw::Keys::A, "a");
    EXPECT_EQ(SoundsSinceMark(), QStringList{"Click"});
    EXPECT_EQ(AlphaMenu::Current(), nullptr);
    if (QString(way) == "escape") {
      Key(b, fw::Keys::Escape);
    } else if (QString(way) == "label") {
      Click(b->LabelClick);
    } else {
      // The handler is called directly, since a click cannot be aimed at a label that is not
      // shown.
      b->LabelBS->MouseDown(0, 0);
    }
    AlphaMenu* m = AlphaMenu::Current();
    ASSERT_TRUE(Shown(m)) << way;
    // Half of the second in which the board closes has passed, so the second Escape reaches a
    // board that is still there but already leaving. The same menu pointer afterwards shows that
    // no new one was built.
    Advance(500);
    Key(b, fw::Keys::Escape);  // a second way out while leaving builds no second menu
    EXPECT_EQ(AlphaMenu::Current(), m) << way;
    Advance(500);
    EXPECT_EQ(Match1::Current(), nullptr) << way;
    EXPECT_TRUE(Shown(m)) << way;
  }
}

TEST_F(BoardPlay, LeavingJustBeforeTheHandOverOpensNoNextBoard) {
  Match1* b = OpenBoardOne();
  Advance(3000);
  MatchPair(b, "A1", "A2");
  MatchPair(b, "B1", "B2");
  MatchPair(b, "Apple1", "Apple2");
  MatchPair(b, "Banana1", "Banana2");
  // Escape comes 500 ms before the hand-over. The 2000 ms that follow cover both the moment board
  // two would have opened and the closing of board one.
  Advance(2500);
  Key(b, fw::Keys::Escape);
  Advance(2000);
  EXPECT_EQ(Match2::Current(), nullptr);
  EXPECT_EQ(Match1::Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(BoardPlay, TheTitleQuitsAndReopeningStartsAFreshGame) {
  Match1* b = OpenBoardOne();
  Advance(3000);
  MatchPair(b, "A1", "A2");
  // The game is left with one pair found and one card open, so anything carried over would show in
  // MatchTotal, ButtonStatus or the cards.
  ClickCard(b, "B1");
  Key(b, fw::Keys::Escape);
  Advance(1000);
  AlphaMenu* m = AlphaMenu::Current();
  Advance(50 + 14 * 90);
  Click(m->Control<fw::PushButton>("PushVevudIv"));
  b = Match1::Current();
  ASSERT_TRUE(Shown(b));
  EXPECT_EQ(b->MatchTotal, 0);
  EXPECT_EQ(b->ButtonStatus, 0);
  for (const char* c : kCards1) {
    EXPECT_TRUE(CardOf(b, c)->Visible()) << c;
    EXPECT_EQ(FaceOf(b, c), "Blank99") << c;
  }
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  Click(b->LabelVevudIv);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
  EXPECT_EQ(Sounds().last(), "Click");
}

TEST_F(BoardPlay, EscapeHeldGoesBackToTheMenuAndALetterPressedMeanwhileIsTheMenusOwn) {
  const struct {
    int key;
    std::function<match::MatchBoard*()> current;
  } boards[] = {
      {fw::Keys::Keypad3, [] { return Match3::Current(); }},
      {fw::Keys::Keypad5, [] { return Match5::Current(); }},
      {fw::Keys::Keypad6, [] { return Match6::Current(); }},
  };
  for (const auto& board : boards)
    for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX})
      for (bool letter : {false, true}) {
        // Three boards, two kinds of key repeat and two letter settings make twelve runs through
        // the same checks; the trace tells which one failed.
        SCOPED_TRACE(testing::Message()
                     << "keypad code " << board.key
                     << (repeats == fw::testing::Repeats::AsX ? ", unmarked repeats" : ", marked repeats")
                     << (letter ? ", A pressed while Escape is held" : ""));
        fw::testing::Reset();
        Key(RevealedMenu(), board.key);
        match::MatchBoard* b = board.current();
        ASSERT_TRUE(Shown(b));
        Advance(3000);
        // The board closes one second into the hold, so the later repeats of Escape arrive when
        // only the menu is left. The letter at 1500 ms goes to whichever window has the keyboard
        // by then.
        fw::testing::HoldKey(b, fw::Keys::Escape, 3000, {}, repeats, [&](qint64 held) {
          if (letter && held == 1500) fw::testing::PressKey(fw::testing::KeyboardWindow(), fw::Keys::A, "a");
        });
        Advance(3000);
        // Repeats of the held key must not make the menu quit the program.
        EXPECT_FALSE(fw::testing::QuitRequestedFlag());
        EXPECT_EQ(board.current(), nullptr);
        if (letter) {
          EXPECT_TRUE(Shown(AlphaAnimals::Current())) << "A is the menu's own key";
        } else {
          EXPECT_TRUE(Shown(AlphaMenu::Current()));
        }
      }
}
