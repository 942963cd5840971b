// The picture-matching game: its flow, picks, mistakes, keys, rounds and hand-over.
#include "VarnelTest.h"
#include "presidents/MatchWindow.h"
#include "presidents/Presidents.h"
#include "presidents/VarnelMenu.h"
#include "common/NameEntry.h"

namespace K = fw::Keys;

namespace {
// Fixture for the picture-matching tests. Delays are stepped with Advance and slot draws are
// scripted, so a test can pin an event to an exact millisecond. CanvasMatch[1] holds the right
// picture wherever it stands, so most tests pick by canvas and need no knowledge of the slot.
class MatchTest : public VarnelTest {
 protected:
  // A game started as the menu starts it, run up to its first deal (RNum scripted).
  MatchWindow* Start(int firstRNum = 1) {
    VarnelModule.StudentName = "Ann";
    MatchWindow* m = MatchWindow::Show();
    EXPECT_NE(m, nullptr);
    // The draw is scripted after Show but before time moves, because the deal at the end of the
    // 5200 ms uses it. The first 200 ms fill in the name and score, and the other 5000 ms are the
    // wait before the first deal.
    fw::testing::ScriptRandom({firstRNum});
    Advance(200 + 5000);
    return m;
  }
  QString Score(MatchWindow* m) { return m->LabelStudentScore->Text(); }
  // The canvas standing in slot s.
  fw::Canvas* InSlot(MatchWindow* m, int s) {
    // Slots and canvases both count from 1. A canvas belongs to a slot when both its left and top
    // match exactly, so a picture in mid-glide matches none, and an empty slot gives nullptr.
    for (int k = 1; k <= 4; ++k)
      if (m->CanvasMatch[k]->Left() == MatchWindow::kSlotLeft[s] &&
          m->CanvasMatch[k]->Top() == MatchWindow::kSlotTop[s])
        return m->CanvasMatch[k];
    return nullptr;
  }
};
}  // namespace

TEST_F(MatchTest, OpensOnTheFirstPresidentAndDealsAfterFiveSeconds) {
  // A leftover score of 70 shows that opening the game resets it: the label must read 0 after 200
  // ms.
  VarnelModule.StudentScore = 70;
  VarnelModule.StudentName = "Ann";
  MatchWindow* m = MatchWindow::Show();
  EXPECT_EQ(m->LabelFirst->Text(), "Presidential Vevudiv");
  EXPECT_EQ(m->LabelPName->Text(), "George Washington");
  EXPECT_EQ(m->CanvasMatch[1]->BackdropName(), "Delaware150");
  EXPECT_FALSE(m->LabelInfo->Visible());
  EXPECT_FALSE(m->LabelClick->Visible());
  Advance(200);
  EXPECT_EQ(m->LabelStudentName->Text(), "Name: Ann");
  EXPECT_EQ(Score(m), "Score: 0");
  EXPECT_EQ(VarnelModule.PNumber, 1);
  EXPECT_EQ(VarnelModule.CurrentModule, "Presidential Match");
  fw::testing::ScriptRandom({3});
  // Stopping at 4999 ms and then adding one more pins the deal to exactly 5000 ms after the name
  // appears; a deal that came early would already have clicked.
  Advance(4999);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(m->LabelClick->Visible());
  EXPECT_EQ(m->RNum, 3);
  EXPECT_EQ(InSlot(m, 3), m->CanvasMatch[1]);
  EXPECT_EQ(InSlot(m, 1), m->CanvasMatch[3]);
  EXPECT_EQ(m->Canvas1->BackdropName(), "Portrait1");
}

TEST_F(MatchTest, EverySlotOrderPutsTheRightPictureInSlotRNum) {
  MatchWindow* m = Start();
  for (int r = 1; r <= 4; ++r) {
    // Each shuffle takes a fresh draw, so the value is scripted again right before the call.
    fw::testing::ScriptRandom({r});
    m->ShufflePictures();
    EXPECT_EQ(InSlot(m, r), m->CanvasMatch[1]) << r;
    QSet<fw::Canvas*> seen;
    for (int s = 1; s <= 4; ++s) seen.insert(InSlot(m, s));
    EXPECT_EQ(seen.size(), 4) << r;
  }
}

TEST_F(MatchTest, ARightPickScoresShowsTheFactGlidesAndLeadsOn) {
  MatchWindow* m = Start(2);
  ClearSounds();
  fw::testing::Click(m->CanvasMatch[1]);
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  EXPECT_EQ(Score(m), "Score: 100");
  // PNumber moves on at the pick, not at the next deal. During the pause it is already 2 while the
  // fact shown is still that of row 1.
  EXPECT_EQ(VarnelModule.PNumber, 2);
  EXPECT_TRUE(m->LabelInfo->Visible());
  EXPECT_EQ(m->LabelInfo->Text(), PresidentRow(1)->fact);
  for (int k = 2; k <= 4; ++k) EXPECT_FALSE(m->CanvasMatch[k]->Visible());
  // The glide has two stops: the picture is at 435, 120 at once and at 345, 160 after 50 ms.
  EXPECT_EQ(m->CanvasMatch[1]->Left(), 435);
  EXPECT_EQ(m->CanvasMatch[1]->Top(), 120);
  Advance(50);
  EXPECT_EQ(m->CanvasMatch[1]->Left(), 345);
  EXPECT_EQ(m->CanvasMatch[1]->Top(), 160);
  // Clicking again in the pause counts nothing more.
  fw::testing::Click(m->CanvasMatch[1]);
  fw::testing::Click(m->LabelStudentScore);
  EXPECT_EQ(VarnelModule.StudentScore, 100);
  EXPECT_EQ(VarnelModule.PNumber, 2);
  // Together with the 50 ms above this makes the 5000 ms pause, after which the next president is
  // dealt and the hidden pictures return.
  Advance(4950);
  EXPECT_EQ(m->LabelPName->Text(), "John Adams");
  EXPECT_FALSE(m->LabelClick->Visible());
  EXPECT_FALSE(m->LabelInfo->Visible());
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(m->CanvasMatch[k]->Visible());
}

TEST_F(MatchTest, WrongPicksCostThirtyRemoveThePictureAndWarnInColour) {
  MatchWindow* m = Start(1);
  ClearSounds();
  // One warning colour for each wrong pick in turn. Pictures 2 to 4 are clicked in order, so
  // picture k expects entry k - 2.
  const QColor expected[] = {{255, 255, 80}, {255, 180, 0}, {255, 100, 0}};
  for (int k = 2; k <= 4; ++k) {
    fw::testing::Click(m->CanvasMatch[k]);
    EXPECT_FALSE(m->CanvasMatch[k]->Visible());
    EXPECT_EQ(m->LabelPName->TextColor(), expected[k - 2]) << k;
  }
  EXPECT_EQ(Score(m), "Score: -90");
  // A wrong pick adds 2 to WrongStatus, not 1, so three picks give 6 and cost 3 x 30 = 90 points.
  EXPECT_EQ(m->WrongStatus, 6);
  EXPECT_EQ(Sounds(), QStringList(3, "Click"));
  EXPECT_TRUE(m->CanvasMatch[1]->Visible());
}

TEST_F(MatchTest, TheSixthWrongPickEndsTheGameAndNothingBelowOneIsStored) {
  MatchWindow* m = Start(1);
  // Wrong picks over two rounds: Space deals the round again with every picture back.
  for (int k = 2; k <= 4; ++k) fw::testing::Click(m->CanvasMatch[k]);
  // A round has three wrong pictures and a picked one disappears, so six mistakes need a second
  // deal. WrongStatus carries over from the first: 6 after round one, 10 after two more picks,
  // which brings the last warning colours, and 12 at the end.
  fw::testing::ScriptRandom({1});
  fw::testing::PressKey(m, K::Space);
  Advance(5000);
  for (int k = 2; k <= 3; ++k) fw::testing::Click(m->CanvasMatch[k]);
  EXPECT_EQ(m->LabelFirst->TextColor(), QColor(250, 0, 0));
  EXPECT_EQ(m->LabelPName->TextColor(), QColor(255, 0, 0));
  fw::testing::Click(m->CanvasMatch[4]);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(m->CanvasMatch[k]->Visible());
  EXPECT_EQ(m->WrongStatus, 12);
  Advance(1999);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  Advance(1);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_EQ(MatchWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(ScoreRows(), 0) << "a score of -180 is not stored";
}

TEST_F(MatchTest, EndSessionHandsTheScoreOverOnceAndItIsStoredOnce) {
  MatchWindow* m = Start(1);
  fw::testing::Click(m->CanvasMatch[1]);
  fw::testing::Click(m->CanvasEndSession);
  // The second click comes 1000 ms into the hand-over that the first one started. If it began
  // another, the score would be stored twice and ScoreRows would be 2.
  Advance(1000);
  fw::testing::Click(m->CanvasEndSession);  // the game has already ended: still one hand-over
  Advance(2000);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_EQ(MatchWindow::Current(), nullptr);
  EXPECT_EQ(ScoreRows(), 1);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT ModuleName FROM scores").toString(),
            "Presidential Match");
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT StudentScore FROM scores").toInt(), 100);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT GradeLevel FROM scores").toString(), "Fifth grade");
  EXPECT_FALSE(VarnelModule.db->IsConnected()) << "the score file's handle, closed after listing";
}

TEST_F(MatchTest, DigitKeysNameSlotsAWrongSlotOnlyClicks) {
  MatchWindow* m = Start(2);
  ClearSounds();
  // RNum 2 puts the right picture in slot 2, so keys 1 and 3 name wrong slots. Unlike a mouse
  // click on a wrong picture, they cost no points, add no mistake and hide nothing. Main-row and
  // keypad digits are mixed to cover both.
  fw::testing::PressKey(m, K::N1);
  fw::testing::PressKey(m, K::Keypad3);
  EXPECT_EQ(Sounds(), QStringList(2, "Click"));
  EXPECT_EQ(VarnelModule.StudentScore, 0);
  EXPECT_EQ(m->WrongStatus, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(m->CanvasMatch[k]->Visible());
  fw::testing::PressKey(m, K::Keypad2);
  EXPECT_EQ(VarnelModule.StudentScore, 100);
  EXPECT_EQ(VarnelModule.PNumber, 2);
  fw::testing::PressKey(m, K::N2);
  EXPECT_EQ(VarnelModule.StudentScore, 100) << "the round counts once";
}

TEST_F(MatchTest, ARightPickBeforeTheFirstDealMakesNoHalfwayMove) {
  VarnelModule.StudentName = "Ann";
  MatchWindow* m = MatchWindow::Show();
  // 300 ms is past the 200 ms set-up but well before the first deal at 5200 ms, so the picture
  // still stands in its opening place. Its left is already 345, and just the top changes, from 70
  // to 160.
  Advance(300);
  fw::testing::Click(m->CanvasMatch[1]);
  EXPECT_EQ(VarnelModule.PNumber, 2);
  EXPECT_EQ(m->CanvasMatch[1]->Left(), 345);
  EXPECT_EQ(m->CanvasMatch[1]->Top(), 70);
  Advance(50);
  EXPECT_EQ(m->CanvasMatch[1]->Top(), 160);
  Advance(5000);
  EXPECT_EQ(m->LabelPName->Text(), "John Adams") << "the first round dealt is the second";
}

TEST_F(MatchTest, AFullGameRunsThroughAll44AndEndsWithTada) {
  MatchWindow* m = Start(1);
  for (int n = 1; n <= 44; ++n) {
    const President& p = *PresidentRow(n);
    EXPECT_EQ(m->LabelPName->Text(), p.name) << n;
    EXPECT_EQ(m->Canvas1->BackdropName(), p.portrait) << n;
    EXPECT_EQ(m->CanvasMatch[1]->BackdropName(), p.right) << n;
    // The heading changes to the president's ordinal from round 36 on; earlier rounds keep the
    // game's title.
    EXPECT_EQ(m->LabelFirst->Text(), n >= 36 ? QString(p.ordinal) : "Presidential Vevudiv") << n;
    fw::testing::Click(m->CanvasMatch[1]);
    Advance(5000);
  }
  // The 44th right pick raises PNumber to 45, which ends the game instead of dealing, so the name
  // of the last round stays on the label.
  EXPECT_EQ(VarnelModule.PNumber, 45);
  EXPECT_EQ(Sounds().mid(Sounds().size() - 2), (QStringList{"Click", "Tada"}));
  EXPECT_EQ(m->LabelPName->Text(), "Barack Obama");
  EXPECT_FALSE(m->LabelInfo->Visible());
  Advance(2000);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  // The row is read 100 ms after the score window appears, to leave time for it to be stored. The
  // total is 44 x 100 = 4400.
  Advance(100);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT StudentScore FROM scores").toInt(), 4400);
  // The menu button leads to a fresh menu with the score reset.
  scores::ScoreWindow::Current()->Control<fw::PushButton>("PushMenu")->Push();
  EXPECT_EQ(VarnelModule.StudentScore, 0);
  ASSERT_NE(VarnelMenu::Current(), nullptr);
}

// However the game ends, what the child clicks or types until the score window takes over
// changes nothing: the stored row holds the score at the end.
TEST_F(MatchTest, NothingChangesTheScoreOnceTheGameHasEnded) {
  enum Ending { LastRound, MistakeLimit, EndPicture };
  for (Ending ending : {LastRound, MistakeLimit, EndPicture}) {
    fw::testing::Reset();
    MatchWindow* m = Start(1);
    // The score at the end must be above zero, since lower ones are not stored. Six mistakes cost
    // 180, so three right picks leave 300 - 180 = 120.
    const int rightPicks = ending == LastRound ? 44 : 3;
    for (int n = 1; n <= rightPicks; ++n) {
      fw::testing::ScriptRandom({1});
      fw::testing::Click(m->CanvasMatch[1]);
      Advance(5000);
    }
    if (ending == MistakeLimit) {
      for (int deal = 0; deal < 2; ++deal) {
        for (int k = 2; k <= 4; ++k) fw::testing::Click(m->CanvasMatch[k]);
        // The first three mistakes need a new deal to bring the pictures back. The second three
        // reach the limit, so no deal follows them.
        if (deal == 0) {
          fw::testing::ScriptRandom({1});
          fw::testing::PressKey(m, K::Space);
          Advance(5000);
        }
      }
    } else if (ending == EndPicture) {
      fw::testing::Click(m->CanvasEndSession);
    }
    const int atEnd = VarnelModule.StudentScore;
    const int round = VarnelModule.PNumber;
    ASSERT_GT(atEnd, 0) << ending;
    // Two passes of 900 ms make 1800 ms, just under the 2000 ms before the score window opens, so
    // the input falls within the wait. Space is among the keys because during play it deals the
    // round again.
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 1; k <= 4; ++k)
        if (m->CanvasMatch[k]->Visible()) fw::testing::Click(m->CanvasMatch[k]);
      for (fw::Label* l : {m->LabelPName, m->LabelStudentName, m->LabelStudentScore, m->LabelInfo})
        if (l->Visible()) fw::testing::Click(l);
      fw::testing::Click(m->CanvasEndSession);
      for (int key : {K::N1, K::N2, K::N3, K::N4, K::Space}) fw::testing::PressKey(m, key);
      Advance(900);
    }
    SCOPED_TRACE(ending);
    ExpectEndStored(m->LabelStudentScore, atEnd, round, 200);
  }
}

// The ordinal heading of rounds 36 to 44 and every fact are read whole.
TEST_F(MatchTest, HeadingsAndFactsAreShownWhole) {
  MatchWindow* m = Start(1);
  for (int n = 1; n <= 44; ++n) {
    // The fact is visible in the pause after a right pick, so both labels are measured after the
    // click and before the next round.
    fw::testing::Click(m->CanvasMatch[1]);
    EXPECT_TRUE(ShownWhole(m->LabelFirst)) << m->LabelFirst->Text().toStdString();
    EXPECT_TRUE(ShownWhole(m->LabelInfo)) << n;
    Advance(5000);
  }
  EXPECT_EQ(m->LabelFirst->Text(), "Forty-fourth President");
}

TEST_F(MatchTest, PNumberOutsideTheGameDealsThePicturesOnly) {
  MatchWindow* m = Start(1);
  fw::testing::Click(m->CanvasMatch[2]);
  // 45 is the value that ends the game, so 46 is used to reach a number that is neither a round
  // nor the end. The deal still clicks and brings picture 2 back, but the name stays and
  // ScoresTimer is not started.
  VarnelModule.PNumber = 46;
  ClearSounds();
  fw::testing::PressKey(m, K::Space);
  Advance(5000);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_EQ(m->LabelPName->Text(), "George Washington");
  EXPECT_TRUE(m->CanvasMatch[2]->Visible());
  EXPECT_EQ(m->ScoresTimer->Mode(), fw::Timer::Off);
}

TEST_F(MatchTest, QuitAndTheTitleQuitWithoutStoring) {
  MatchWindow* m = Start(1);
  // The pick leaves 100 points on the score, so quitting is tried with something that could have
  // been handed over.
  fw::testing::Click(m->CanvasMatch[1]);
  fw::testing::Click(m->CanvasQuit);
  EXPECT_TRUE(Quit());
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
}

TEST_F(MatchTest, TheScoreWindowLeadsToANewStudentAndQuitClosesItsScoreFile) {
  // Opening the application first gives the module its suite database, so the later path check
  // shows that the hand-over switched to the score file.
  VarnelAppOpen();
  MatchWindow* m = Start(1);
  fw::testing::Click(m->CanvasMatch[1]);
  fw::testing::Click(m->CanvasEndSession);
  Advance(2000);
  scores::ScoreWindow* s = scores::ScoreWindow::Current();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(VarnelModule.db->Path(), File("VarnelScores.rsd")) << "the suite database is let go";
  Advance(100);
  ASSERT_EQ(s->ListBoxScores->ListCount(), 1);
  EXPECT_EQ(s->ListBoxScores->Cell(0, 0), "Ann");
  EXPECT_EQ(s->ListBoxScores->Cell(0, 2), "Presidential Match");
  s->Control<fw::PushButton>("PushNew")->Push();
  EXPECT_EQ(VarnelModule.StudentScore, 0);
  ASSERT_NE(NameEntry::Current(), nullptr);
  EXPECT_EQ(NameEntry::Current()->NameField->Text(), "");
  Advance(1000);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  // OnClose returns the registered handler, and the second pair of brackets runs it, as closing
  // the application would.
  fw::Application::OnClose()();
  EXPECT_FALSE(VarnelModule.db->IsConnected());
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("; ").toStdString();
}
