// The names game: opening, rounds, picks by mouse and key, hints, mistakes, the strip and
// the hand-over to the score window.
#include "VarnelTest.h"
#include "presidents/NamesWindow.h"
#include "presidents/Presidents.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {
// Fixture for the names-game tests. LabelName[1] carries the right name in whichever row RNum puts
// it, and labels 2 to 4 carry the wrong ones, so tests that click labels do not depend on the
// draw. Tests that use digit keys script it, because keys name rows.
class NamesTest : public VarnelTest {
 protected:
  // A game opened as the menu opens it, run up to round 1 (RNum scripted).
  NamesWindow* Start(int firstRNum = 1) {
    VarnelModule.StudentName = "Ann";
    NamesWindow* w = NamesWindow::Show();
    EXPECT_NE(w, nullptr);
    // The draw must be in place before time moves, as round 1 uses it at the end of the 4200 ms:
    // 200 for the name and score, then 4000 before the names appear.
    fw::testing::ScriptRandom({firstRNum});
    Advance(200 + 4000);
    return w;
  }
  // Answers the current round right and waits for the next.
  void AnswerRight(NamesWindow* w) {
    // Later rounds may draw any row, so the click goes to the label and not to a position. The
    // 4000 ms wait also outlasts the 400 ms strip slide, so one slide is finished before the next
    // can start.
    fw::testing::Click(w->LabelName[1]);
    Advance(4000);
  }
  QString Score(NamesWindow* w) { return w->LabelStudentScore->Text(); }
};
}  // namespace

TEST_F(NamesTest, OpensOnTheFirstPresidentWithNamesHiddenUntilRoundOne) {
  VarnelModule.StudentName = "Ann";
  NamesWindow* w = NamesWindow::Show();
  EXPECT_EQ(w->LabelFirst->Text(), "First President");
  EXPECT_EQ(w->Canvas1->BackdropName(), "Portrait360");
  EXPECT_EQ(w->LabelPNumber->Text(), "1");
  EXPECT_EQ(VarnelModule.PNumber, 1);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w->LabelName[k]->Visible());
  for (int n = 1; n <= 44; ++n) EXPECT_FALSE(w->CanvasPres[n]->Visible()) << n;
  EXPECT_EQ(w->LabelStudentName->Text(), "Student Name:");
  Advance(200);
  EXPECT_EQ(w->LabelStudentName->Text(), "Name: Ann");
  EXPECT_EQ(Score(w), "Score: 0");
  EXPECT_EQ(VarnelModule.CurrentModule, "Presidential Names");
  fw::testing::ScriptRandom({2});
  Advance(3999);
  EXPECT_FALSE(w->LabelName[1]->Visible());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_EQ(VarnelModule.PName, "George Washington");
  EXPECT_EQ(w->LabelFirst->Text(), "First President") << "round 1 keeps the caption";
  EXPECT_EQ(w->Canvas1->BackdropName(), "Portrait360");
  // The rows are at 100, 150, 200 and 250. With RNum 2 the right name takes the second row, the
  // wrong ones follow in order, and the last wraps round to the top. Entry 0 is a filler so that
  // the index matches k.
  const int tops[] = {0, 150, 200, 250, 100};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(w->LabelName[k]->Visible());
    EXPECT_EQ(w->LabelName[k]->Top(), tops[k]) << k;
    EXPECT_EQ(w->LabelName[k]->TextColor(), QColor(175, 175, 175));
  }
  // The wrong names start at label 2 but at index 0 of others, an offset of two.
  EXPECT_EQ(w->LabelName[2]->Text(), PresidentRow(1)->others[0]);
}

TEST_F(NamesTest, ARightPickScoresShowsTheHintUnderItAndLeadsOnOnce) {
  NamesWindow* w = Start(3);
  ClearSounds();
  fw::testing::Click(w->LabelName[1]);
  EXPECT_EQ(Sounds(), QStringList{"Chimes"});
  EXPECT_EQ(Score(w), "Score: 100");
  EXPECT_EQ(w->LabelName[1]->TextColor(), QColor(0, 255, 0));
  for (int k = 2; k <= 4; ++k) EXPECT_FALSE(w->LabelName[k]->Visible());
  EXPECT_TRUE(w->LabelHint1->Visible());
  // The hints follow the right name: RNum 3 puts it at 200, and the hints stand 30 and 55 pixels
  // below that.
  EXPECT_EQ(w->LabelHint1->Top(), 230);
  EXPECT_EQ(w->LabelHint2->Top(), 255);
  EXPECT_EQ(VarnelModule.PNumber, 2);
  // A second pick in the pause counts nothing: no president is skipped.
  fw::testing::Click(w->LabelName[1]);
  fw::testing::Click(w->LabelStudentName);
  // Row 3 holds the right name here, so this key would score again if the round were still open.
  fw::testing::PressKey(w, K::N3);
  EXPECT_EQ(VarnelModule.StudentScore, 100);
  EXPECT_EQ(VarnelModule.PNumber, 2);
  // PNumber was already 2 during the pause; the heading, portrait and names catch up now, and the
  // answered president joins the strip.
  Advance(4000);
  EXPECT_EQ(w->LabelFirst->Text(), "Second President");
  EXPECT_EQ(w->Canvas1->BackdropName(), "Portrait2");
  EXPECT_EQ(w->LabelName[1]->Text(), "John Adams");
  EXPECT_EQ(w->LabelPNumber->Text(), "2");
  EXPECT_TRUE(w->CanvasPres[1]->Visible());
  EXPECT_TRUE(w->LabelPres[1]->Visible());
}

TEST_F(NamesTest, WrongMousePicksCostFiftyFortyFiveThenNothing) {
  NamesWindow* w = Start(1);
  const struct {
    int score;
    int wrong;
    QColor colour;
  } steps[] = {
      {-50, 2, {255, 255, 80}}, {-90, 4, {255, 180, 0}}, {-95, 6, {255, 100, 0}}, {-95, 8, {250, 60, 0}}};
  for (const auto& s : steps) {
    fw::testing::Click(w->LabelName[2]);
    EXPECT_EQ(VarnelModule.StudentScore, s.score);
    EXPECT_EQ(w->WrongStatus, s.wrong);
    EXPECT_EQ(w->LabelFirst->TextColor(), s.colour);
  }
  EXPECT_EQ(Score(w), "Score: -95");
  EXPECT_EQ(w->LabelName[2]->TextColor(), QColor(40, 40, 40));
  EXPECT_TRUE(w->LabelName[2]->Visible()) << "a dimmed name stays clickable";
  EXPECT_EQ(w->LabelPNumber->TextColor(), QColor(255, 60, 0));
}

TEST_F(NamesTest, HintsCostThirtyAndOneMistakeAndHideAWrongName) {
  NamesWindow* w = Start(1);
  // A hint adds 1 to WrongStatus where a wrong pick adds 2. Colours change at even counts, so the
  // first hint changes none and the second, at 2, gives the same yellow as one wrong pick.
  fw::testing::Click(w->CanvasHint1);
  EXPECT_TRUE(w->LabelHint1->Visible());
  EXPECT_FALSE(w->LabelName[4]->Visible());
  EXPECT_EQ(Score(w), "Score: -30");
  EXPECT_EQ(w->WrongStatus, 1);
  EXPECT_EQ(w->LabelFirst->TextColor(), QColor(181, 181, 181)) << "odd counts change no colour";
  fw::testing::Click(w->CanvasHint2);
  EXPECT_TRUE(w->LabelHint2->Visible());
  EXPECT_FALSE(w->LabelName[3]->Visible());
  EXPECT_EQ(VarnelModule.StudentScore, -60);
  EXPECT_EQ(w->LabelStudentScore->TextColor(), QColor(255, 255, 80));
  EXPECT_EQ(w->LabelHint1->Text(), PresidentRow(1)->hint1);
}

TEST_F(NamesTest, ElevenOrTwelveMistakesEndTheGame) {
  for (int hints : {0, 1}) {
    fw::testing::Reset();
    VarnelModule.StudentScore = 0;
    NamesWindow* w = Start(1);
    for (int i = 0; i < hints; ++i) fw::testing::Click(w->CanvasHint1);
    // Six wrong picks alone give 12. One hint and five wrong picks give 1 + 10 = 11, and from
    // there the count would step over 12, so the limit has to catch both values.
    const int wrongs = hints ? 5 : 6;
    for (int i = 0; i < wrongs; ++i) fw::testing::Click(w->LabelName[2]);
    EXPECT_EQ(w->WrongStatus, hints ? 11 : 12);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(w->LabelName[k]->Visible());
    if (hints) {
      // After one hint the count runs 1, 3, 5, 7, 9, 11, never even, so the heading still has its
      // first colour when the game ends.
      EXPECT_EQ(w->LabelFirst->TextColor(), QColor(181, 181, 181));
    }
    Advance(1000);
    ASSERT_NE(scores::ScoreWindow::Current(), nullptr) << hints;
    Advance(1000);
    EXPECT_EQ(NamesWindow::Current(), nullptr);
  }
}

TEST_F(NamesTest, DigitKeysPickByRowAWrongRowTurnsRedAtNoCost) {
  NamesWindow* w = Start(2);  // rows: LabelName4, LabelName1, LabelName2, LabelName3
  ClearSounds();
  // Keys go by row, so with this order key 1 means LabelName4 and key 4 means LabelName3. A wrong
  // row only marks the name red; a mouse click on the same name would cost points and count as a
  // mistake.
  fw::testing::PressKey(w, K::Keypad1);
  EXPECT_EQ(w->LabelName[4]->TextColor(), QColor(255, 0, 0));
  fw::testing::PressKey(w, K::N4);
  EXPECT_EQ(w->LabelName[3]->TextColor(), QColor(255, 0, 0));
  EXPECT_EQ(Sounds(), QStringList(2, "Click"));
  EXPECT_EQ(VarnelModule.StudentScore, 0);
  EXPECT_EQ(w->WrongStatus, 0);
  fw::testing::PressKey(w, K::N2);
  EXPECT_EQ(VarnelModule.StudentScore, 100);
  EXPECT_EQ(Sounds().last(), "Chimes");
}

TEST_F(NamesTest, SpacePresentsTheSameRoundAgain) {
  NamesWindow* w = Start(1);
  fw::testing::Click(w->CanvasHint1);
  // The new draw replaces the first, so the right name moves from the top row to 250. The hint and
  // the name it hid go back to their starting state, but its 30 points are not returned.
  fw::testing::ScriptRandom({4});
  fw::testing::PressKey(w, K::Space);
  Advance(4000);
  EXPECT_EQ(VarnelModule.PNumber, 1);
  EXPECT_TRUE(w->LabelName[4]->Visible());
  EXPECT_FALSE(w->LabelHint1->Visible());
  EXPECT_EQ(w->LabelName[1]->Top(), 250);
  EXPECT_EQ(VarnelModule.StudentScore, -30) << "the hint's cost stays";
}

TEST_F(NamesTest, TheStripKeepsTheLastEightAndSlidesFromRoundTen) {
  NamesWindow* w = Start(1);
  for (int n = 1; n <= 8; ++n) AnswerRight(w);
  EXPECT_EQ(VarnelModule.PNumber, 9);
  for (int k = 1; k <= 8; ++k) {
    EXPECT_TRUE(w->CanvasPres[k]->Visible()) << k;
    // Eight thumbnails fill the row, 100 pixels apart, from 20 to 720.
    EXPECT_EQ(w->CanvasPres[k]->Left(), 20 + 100 * (k - 1));
  }
  fw::testing::Click(w->LabelName[1]);
  Advance(4000);  // round 10: the slide starts
  EXPECT_FALSE(w->CanvasPres[1]->Visible());
  EXPECT_TRUE(w->CanvasPres[9]->Visible());
  // The ninth thumbnail starts one place beyond the right end, at 820, while the first is hidden
  // to make room. The slide then moves the whole row left by 100.
  EXPECT_EQ(w->CanvasPres[9]->Left(), 820);
  EXPECT_EQ(w->LabelPres[9]->Left(), 822);
  ExpectScriptFitsWindow(w, NamesWindow::StripSlide(), "strip");
  ExpectScriptEnds(NamesWindow::StripSlide(), "VSPLeftTimer", "strip");
  // Five steps of 20 pixels, 80 ms apart, pictures and captions together.
  for (int step = 1; step <= 5; ++step) {
    // Thumbnail 9's caption stands 2 pixels right of its picture and thumbnail 2's stands level
    // with it. Both offsets must survive every step, so each item is checked against its own
    // start.
    Advance(80);
    EXPECT_EQ(w->CanvasPres[9]->Left(), 820 - 20 * step) << step;
    EXPECT_EQ(w->LabelPres[9]->Left(), 822 - 20 * step) << step;
    EXPECT_EQ(w->CanvasPres[2]->Left(), 120 - 20 * step) << step;
    EXPECT_EQ(w->LabelPres[2]->Left(), 120 - 20 * step) << step;
  }
  EXPECT_EQ(w->CanvasPres[9]->Left(), 720);
  EXPECT_EQ(w->LabelPres[9]->Left(), 722);
  EXPECT_EQ(w->CanvasPres[2]->Left(), 20);
  EXPECT_EQ(w->VSPLeftTimer->Mode(), fw::Timer::Off);
  // Presenting president 10 again leaves the strip where it is: no gap opens in the row.
  fw::testing::PressKey(w, K::Space);
  // 4000 ms present the round again and 400 ms more would cover a full slide of 5 x 80 ms, so a
  // second slide would be over and visible in the positions below.
  Advance(4400);
  EXPECT_EQ(VarnelModule.PNumber, 10);
  EXPECT_EQ(w->CanvasPres[9]->Left(), 720);
  EXPECT_EQ(w->CanvasPres[2]->Left(), 20);
  EXPECT_TRUE(w->CanvasPres[2]->Visible());
  // Thirteen answers lead from round 10 to round 23. The extra 400 ms lets the last slide finish
  // before positions are read, leaving thumbnails 15 to 22 on show.
  for (int n = 10; n <= 22; ++n) AnswerRight(w);
  Advance(400);
  EXPECT_EQ(VarnelModule.PNumber, 23);
  // Thumbnail 22 came in from its parked place to the right end.
  EXPECT_EQ(w->CanvasPres[22]->Left(), 720);
  EXPECT_EQ(w->CanvasPres[22]->Top(), 400);
  EXPECT_EQ(w->LabelPres[22]->Top(), 510);
  int shown = 0;
  for (int k = 1; k <= 44; ++k) shown += w->CanvasPres[k]->Visible();
  EXPECT_EQ(shown, 8);
  // President 24 is the same man as president 22, so his thumbnail reuses that picture while the
  // caption keeps its own number.
  EXPECT_EQ(w->CanvasPres[24]->BackdropName(), "Thumb22");
  EXPECT_EQ(w->LabelPres[24]->Text(), "24. Cleveland");
}

TEST_F(NamesTest, AFullGameEndsAfterThe44thAndStoresTheScore) {
  NamesWindow* w = Start(1);
  for (int n = 1; n <= 44; ++n) {
    EXPECT_EQ(VarnelModule.PName, PresidentRow(n)->name) << n;
    if (n == 24) {
      EXPECT_EQ(w->Canvas1->BackdropName(), "Portrait22");
    }
    AnswerRight(w);
  }
  // PNumber passes the last round and ends the game, but the screen is not redrawn for a 45th.
  EXPECT_EQ(VarnelModule.PNumber, 45);
  // The last round stays on show as answered: no names come back to be clicked.
  EXPECT_EQ(w->LabelPNumber->Text(), "44");
  EXPECT_EQ(w->LabelName[1]->Text(), "Barack Obama");
  EXPECT_EQ(w->LabelName[1]->TextColor(), QColor(0, 255, 0));
  for (int k = 2; k <= 4; ++k) EXPECT_FALSE(w->LabelName[k]->Visible()) << k;
  // The final slide takes 400 ms of the 1000 ms before the score window opens, so the strip is
  // checked between the two.
  Advance(400);
  for (int k = 37; k <= 44; ++k) EXPECT_TRUE(w->CanvasPres[k]->Visible()) << k;
  EXPECT_EQ(w->CanvasPres[44]->Left(), 720);
  Advance(600);
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  Advance(100);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT StudentScore FROM scores").toInt(), 4400);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT ModuleName FROM scores").toString(),
            "Presidential Names");
  Advance(900);
  EXPECT_EQ(NamesWindow::Current(), nullptr);
  EXPECT_EQ(ScoreRows(), 1);
}

TEST_F(NamesTest, TheCaptionQuitsTheTextsTheChildReadsDoNot) {
  NamesWindow* w = Start(1);
  // The answer comes before the hints because a newly presented round hides hints again. The score
  // is read after both, so their cost is already in it.
  AnswerRight(w);  // thumbnail 1 comes into view
  fw::testing::Click(w->CanvasHint1);
  fw::testing::Click(w->CanvasHint2);
  ASSERT_TRUE(w->LabelHint1->Visible());
  ASSERT_TRUE(w->LabelHint2->Visible());
  const int score = VarnelModule.StudentScore;
  for (const char* name : {"LabelHint1", "LabelHint2", "LabelPNumber", "LabelPres1"})
    fw::testing::Click(w->Control<fw::Label>(name));
  fw::testing::Click(w->Canvas1);
  fw::testing::Click(w->CanvasPres[1]);
  EXPECT_FALSE(Quit());
  EXPECT_EQ(VarnelModule.StudentScore, score);
  EXPECT_EQ(NamesWindow::Current(), w);
  fw::testing::Click(w->LabelFirst);
  EXPECT_TRUE(Quit());
  EXPECT_EQ(Sounds().last(), "Click");
}

// However the game ends, what the child clicks or types until the score window takes over
// changes nothing: the stored row holds the score at the end.
TEST_F(NamesTest, NothingChangesTheScoreOnceTheGameHasEnded) {
  enum Ending { LastRound, MistakeLimit, EndPicture };
  for (Ending ending : {LastRound, MistakeLimit, EndPicture}) {
    fw::testing::Reset();
    VarnelModule.StudentScore = 0;
    NamesWindow* w = Start(1);
    switch (ending) {
      case LastRound:
        for (int n = 1; n <= 44; ++n) AnswerRight(w);
        break;
      case MistakeLimit:
        AnswerRight(w);
        // The first three wrong picks cost 50 + 40 + 5 = 95, so one right answer leaves 5 points,
        // enough for the score to stay above zero and be stored.
        for (int i = 0; i < 6; ++i) fw::testing::Click(w->LabelName[2]);
        break;
      case EndPicture:
        AnswerRight(w);
        fw::testing::Click(w->CanvasEnd);
        break;
    }
    const int atEnd = VarnelModule.StudentScore;
    const int round = VarnelModule.PNumber;
    ASSERT_GT(atEnd, 0) << ending;
    // Two passes of 450 ms make 900 ms, inside the 1000 ms before the score window opens. Hints
    // and Space are tried as well, since during play a hint costs points and Space presents the
    // round again.
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 1; k <= 4; ++k)
        if (w->LabelName[k]->Visible()) fw::testing::Click(w->LabelName[k]);
      fw::testing::Click(w->CanvasHint1);
      fw::testing::Click(w->CanvasHint2);
      fw::testing::Click(w->CanvasEnd);
      for (int key : {K::N1, K::N2, K::N3, K::N4, K::Space}) fw::testing::PressKey(w, key);
      Advance(450);
    }
    SCOPED_TRACE(ending);
    ExpectEndStored(w->LabelStudentScore, atEnd, round, 200);
  }
}

// The heading and the strip's captions are read whole in every round: a long ordinal or
// caption is drawn smaller, and the heading stops before the round number beside it.
TEST_F(NamesTest, HeadingsAndCaptionsAreShownWholeInEveryRound) {
  NamesWindow* w = Start(1);
  for (int n = 1; n <= 44; ++n) {
    EXPECT_EQ(w->LabelFirst->Text(), n == 1 ? "First President" : PresidentRow(n)->ordinal);
    // The second argument is the room up to the round number, so a heading that runs into the
    // number fails even if it would fit its own label.
    EXPECT_TRUE(ShownWhole(w->LabelFirst, w->LabelPNumber->Left() - w->LabelFirst->Left()))
        << w->LabelFirst->Text().toStdString();
    if (n == 2) {
      EXPECT_EQ(fw::testing::WidgetOf(w->LabelFirst)->font().pixelSize(), 40) << "a short one at full size";
    }
    if (n == 17) {
      EXPECT_LT(fw::testing::WidgetOf(w->LabelFirst)->font().pixelSize(), 40) << "\"Seventeenth President\"";
    }
    AnswerRight(w);
  }
  for (int n = 1; n <= 44; ++n) {
    EXPECT_EQ(w->LabelPres[n]->Text(), PresidentRow(n)->caption);
    EXPECT_TRUE(ShownWhole(w->LabelPres[n])) << n;
  }
  // The captions are set at 14 pixels. The long one for 41 must come out smaller, while 16 keeps
  // the full size, which shows that shrinking is applied caption by caption.
  EXPECT_LT(fw::testing::WidgetOf(w->LabelPres[41])->font().pixelSize(), 14)
      << "\"41. G.H.W. Bush\" is drawn smaller";
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelPres[16])->font().pixelSize(), 14);
}
