// The word scrambler: its title animation, the scrambled orders, picking and typing letters,
// twins, the sting, the heading and week list, the say button and every way out.
#include <QFile>

#include "LessonTest.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {
// Tests drive the real window on the virtual clock. Counted from Show, the title and its
// instruction take 3500 ms and the first word's letters come 2000 ms later, so the sums of Advance
// below are measured against 5500 ms.
class ScrambleTest : public LessonTest {
 protected:
  // The scrambler at its first word, which is `word` (put first in the loaded week), its
  // letters in order `order` (1 or 2).
  ScrambleWindow* WithWord(const QString& word, int order = 1, int week = 1) {
    // The word is replaced after LoadWeek, which fills the week's list, and before Show. Word
    // counts from 1 while the lists returned by Week count from 0, so word 2 of a week is
    // Week(n)[1].
    QuillModule.LoadWeek(week);
    QuillModule.Word[1] = word;
    ScrambleWindow* s = ScrambleWindow::Show();
    Advance(3500);
    // The draw is scripted between the title and the word, so that it is the one that picks the
    // order of the letters; QuillModule.scram then holds `order`.
    fw::testing::ScriptRandom({order});
    Advance(2000);
    return s;
  }
  // The buttons' captions from left to right, visible ones only.
  QString Row(ScrambleWindow* s) const {
    // Push[k] carries letter k of the word wherever it stands, so the row as the child sees it
    // comes from sorting by left edge. For "abc" in order 1 the edges are a 60, b 100, c 20, and
    // the row reads "cab". With no button visible the result is empty.
    std::vector<std::pair<int, QString>> shown;
    for (int k = 1; k <= 12; ++k)
      if (s->Push[k]->Visible()) shown.push_back({s->Push[k]->Left(), s->Push[k]->Caption()});
    std::sort(shown.begin(), shown.end());
    QString out;
    for (const auto& [left, caption] : shown) out += caption;
    return out;
  }
  // Expected definitions are read from the suite database itself, so the tests hold no copy of its
  // texts.
  QString Def(const QString& word) const {
    return QueryValue(File("OVDB7.rsd"), "SELECT Sdef FROM Sounds WHERE SName = ?", {word}).toString();
  }
};

// Least number of exchanges of neighbouring characters that turn `s` into `t` (equal
// characters matched in order).
int Distance(const QString& s, const QString& t) {
  // Each character of `s` is replaced by the place it must reach in `t`. Equal characters keep
  // their order: for "lal" and "all" the targets are 1, 0, 2, which makes one exchange.
  std::vector<int> target;
  std::map<QChar, int> used;
  for (const QChar c : s) {
    // k is the number of earlier occurrences of this character in `s`, which picks the occurrence
    // to look for in `t`. It counts down on matches alone, because the && skips the decrement for
    // other characters.
    int k = used[c]++;
    int at = -1;
    for (int i = 0; i < t.size(); ++i)
      if (t[i] == c && k-- == 0) {
        at = i;
        break;
      }
    // A character that `t` lacks leaves -1 here and the distance then means nothing, so a caller
    // has to check separately that both strings hold the same characters.
    target.push_back(at);
  }
  int n = 0;
  // The pairs standing in the wrong order are counted; that number equals the least number of
  // neighbour exchanges.
  for (size_t i = 0; i < target.size(); ++i)
    for (size_t j = i + 1; j < target.size(); ++j) n += target[i] > target[j];
  return n;
}

// The title's frames as its script shows them, in order of their ticks: frame 1 .. 14, then
// the title itself (index 15); index 0 is empty.
std::vector<QString> TitleFrames(const script::Table& t) {
  // The empty first entry lets frames[f] be frame f without an offset. The order relies on Ticks()
  // giving the ticks in ascending order.
  std::vector<QString> frames{QString()};
  for (int tick : t.Ticks())
    for (const script::Op& op : *t.Row(tick))
      if (op.prop == script::Prop::Text && QString(op.control) == "ScrambleText") frames.push_back(op.text);
  return frames;
}
}  // namespace

TEST_F(ScrambleTest, TheTitleSortsItselfThenTheBeesWaveAndTheFirstWordComes) {
  QuillModule.LoadWeek(3);
  QuillModule.StudentScore = 740;
  ScrambleWindow* s = ScrambleWindow::Show();
  ExpectScriptFitsWindow(s, s->TitleScript(), "title");
  const std::vector<QString> frames = TitleFrames(s->TitleScript());
  // This must stop the test when it fails, since the loop and the checks after it index up to
  // frames[15].
  ASSERT_EQ(frames.size(), 16u);
  const QString title = "4Quill Scrambler";
  const QString bare = "4QuillScrambler";
  // Entry 0 is unused. The distances are taken without blanks, because frames 3 to 14 have none
  // while the title has one. Frame 14 is at distance 0: its letters are sorted and just the blank
  // is still to come.
  const int distance[15] = {0, 15, 14, 15, 14, 12, 10, 9, 8, 7, 5, 3, 2, 1, 0};
  for (int f = 1; f <= 14; ++f) {
    const QString frame = frames[f];
    QString sorted = frame, want = title;
    sorted.remove(' ');
    std::sort(sorted.begin(), sorted.end());
    want.remove(' ');
    std::sort(want.begin(), want.end());
    EXPECT_EQ(sorted, want) << "frame " << f << " holds the title's characters";
    EXPECT_EQ(frame.contains(' '), f <= 2) << f;
    if (f <= 2) {
      EXPECT_EQ(frame.indexOf(' '), 6) << f;
    }
    EXPECT_EQ(Distance(QString(frame).remove(' '), bare), distance[f]) << "frame " << f;
    if (f >= 5) {
      EXPECT_EQ(frame[0], '4') << f;
    }
    if (f >= 10) {
      EXPECT_EQ(frame[1], 'Q') << f;
    }
  }
  // With the blank at index 6 in frame 1, the digit stands at index 7.
  EXPECT_EQ(QString(frames[1]).indexOf('4'), 7) << "the digit right after the blank";
  EXPECT_EQ(QString(frames[15]), title);

  EXPECT_EQ(s->ScrambleText->Text(), frames[1]);
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  740 points");
  EXPECT_EQ(s->List.Title->Text(), "");
  EXPECT_EQ(s->TextDef->Text(), "");
  for (int k = 1; k <= 12; ++k) EXPECT_FALSE(s->Push[k]->Visible());
  const struct {
    int tick;
    QString text;
    int tops[4];
  } steps[] = {
      {3, frames[1], {15, 15, 15, 15}},   {4, frames[2], {15, 15, 15, 15}},
      {9, frames[6], {15, 15, 15, 15}},   {20, frames[14], {15, 15, 15, 15}},
      {21, frames[14], {15, 15, 15, 15}}, {22, frames[15], {0, 5, 10, 15}},
      {25, frames[15], {15, 10, 5, 0}},   {28, frames[15], {15, 15, 15, 15}},
  };
  int now = 0;
  for (const auto& st : steps) {
    // The script's tick is 50 ms, and each step advances by the difference from the last one: from
    // tick 9 to tick 20 that is 550 ms.
    Advance(50 * (st.tick - now));
    now = st.tick;
    EXPECT_EQ(s->ScrambleText->Text(), st.text) << "tick " << st.tick;
    for (int b = 0; b < 4; ++b) EXPECT_EQ(s->Bees.Bee(b + 1)->Top(), st.tops[b]) << st.tick;
  }
  EXPECT_EQ(Sounds().count("Click"), 14);
  EXPECT_EQ(Sounds().count("POP"), 1);
  // The clock stands at tick 28, or 1400 ms. Adding 349 ms reaches 1749 ms, the last moment before
  // the instruction is due at tick 35.
  Advance(50 * (35 - now) - 1);
  EXPECT_FALSE(Sounds().contains("UnscrambleWord"));
  Advance(1);
  EXPECT_EQ(Sounds().count("UnscrambleWord"), 1);
  // From 1750 ms this adds 3749 ms and reaches 5499 ms, one millisecond before the letters may
  // appear.
  Advance(3500 - 1750 + 2000 - 1);
  EXPECT_FALSE(s->WordOnButtons());
  Advance(1);
  EXPECT_TRUE(s->WordOnButtons());
  EXPECT_EQ(QuillModule.CurrentWord, "arrive");
  EXPECT_EQ(s->TextDef->Text(), Def("arrive"));
  EXPECT_TRUE(Sounds().contains(Said("arrive")));
  Advance(5000);
  EXPECT_GT(s->scr, 170) << "the counter runs on";
  EXPECT_EQ(Sounds().count("UnscrambleWord"), 1);
}

TEST_F(ScrambleTest, LettersStandInOneOfTwoFixedOrders) {
  // All letters differ, so a row tells exactly which button stands in which slot; a repeated
  // letter would hide an exchange.
  const QString letters = "abcdefghijkl";
  for (int n = 3; n <= 12; ++n) {
    QSet<QString> seen;
    for (int order = 1; order <= 2; ++order) {
      ScrambleWindow* s = WithWord(letters.left(n), order);
      EXPECT_EQ(QuillModule.scram, order);
      const QString row = Row(s);
      EXPECT_EQ(row.size(), n);
      EXPECT_NE(row, letters.left(n)) << "never in the word's own order";
      seen.insert(row);
      std::vector<int> lefts;
      for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(s->Push[k]->Top(), 120);
        lefts.push_back(s->Push[k]->Left());
      }
      std::sort(lefts.begin(), lefts.end());
      // Up to eight letters stand 40 apart from 20, so three letters take 20, 60 and 100. From
      // nine on they stand 50 apart from 50, so twelve letters end at 600.
      for (int slot = 1; slot <= n; ++slot)
        EXPECT_EQ(lefts[slot - 1], n <= 8 ? 20 + 40 * (slot - 1) : 50 * slot) << n;
      for (int k = n + 1; k <= 12; ++k) EXPECT_FALSE(s->Push[k]->Visible());
      s->Close();
    }
    EXPECT_EQ(seen.size(), 2u) << n;
  }
  ScrambleWindow* s = WithWord("abc", 1);
  EXPECT_EQ(Row(s), "cab");
  s->Close();
  s = WithWord("abcdefghi", 2);
  // Indexed by letter, with entry 0 unused. Read from left to right these edges give "cabdfeihg":
  // c at 50, a at 100, b at 150, and so on to g at 450.
  const int lefts[10] = {0, 100, 150, 50, 200, 300, 250, 450, 400, 350};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(s->Push[k]->Left(), lefts[k]) << k;
}

TEST_F(ScrambleTest, PickingTheLettersInOrderRebuildsTheWord) {
  ScrambleWindow* s = WithWord("blind");  // a word of week 3, with its definition
  const QString def = Def("blind");
  QuillModule.StudentScore = 40;
  ClearSounds();
  const char* shown[] = {"b", "bl", "bli", "blin"};
  for (int k = 1; k <= 4; ++k) {
    // Clicking Push[1] to Push[4] spells the word in order although the buttons stand scrambled,
    // as the index follows the letter and not the slot.
    fw::testing::Click(s->Push[k]);
    EXPECT_FALSE(s->Push[k]->Visible());
    EXPECT_EQ(s->TextDef->Text(), QString(shown[k - 1]) + " - " + def);
  }
  fw::testing::Click(s->Push[5]);
  EXPECT_EQ(s->TextDef->Text(), "blind - " + def);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click", "Click", "Click", "Click", "Chimes"}));
  // A finished word earns 100 points: 40 becomes 140, and the heading shows it at once, unlike a
  // penalty, which waits for the end of the sting.
  EXPECT_EQ(QuillModule.StudentScore, 140);
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  140 points");
  EXPECT_EQ(s->List.Text[1]->Text(), "blind");
  // CurrentWord moves on 2000 ms before the new letters appear. In that gap it no longer names the
  // word on the screen, so code that needs the displayed word cannot read it from here.
  EXPECT_EQ(QuillModule.CurrentWord, Week(1)[1]) << "the next word is current at once";
  EXPECT_FALSE(s->WordOnButtons());
  Advance(1999);
  EXPECT_EQ(Row(s), "");
  Advance(1);
  EXPECT_EQ(Row(s).size(), Week(1)[1].size());
  EXPECT_EQ(s->List.Title->Text(), "Week 1  Word 2") << "the heading follows every word";
}

TEST_F(ScrambleTest, TypedLettersPushTheExpectedButton) {
  // This word mixes a capital, a small letter and a full stop, which has a button of its own and
  // must be typed like a letter.
  ScrambleWindow* s = WithWord("Dr.");
  EXPECT_EQ(s->Push[3]->Caption(), ".");
  ClearSounds();
  Key(s, K::Shift);  // types nothing: no letter at all
  Key(s, -1, "d");   // a capital's small letter counts
  Key(s, -1, "R");
  // No penalty so far means that Shift was ignored and that case was ignored both ways, "d" for D
  // and "R" for r. CurrentL has gone from 1 to 3, one step for each of the two letters.
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_EQ(QuillModule.CurrentL, 3);
  Key(s, K::Period, ".");
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_EQ(s->TextDef->Text().left(6), "Dr. - ");
}

TEST_F(ScrambleTest, ATwinLetterIsAcceptedInThePlaceOfTheExpectedOne) {
  ScrambleWindow* s = WithWord("address");
  fw::testing::Click(s->Push[1]);
  // The edge is kept before the click, since the twin is expected to move there.
  const int left2 = s->Push[2]->Left();
  // Letter 2 (d) is expected; its twin, letter 3, is clicked.
  fw::testing::Click(s->Push[3]);
  // The buttons are used up in the order of the word. Clicking the second d therefore hides button
  // 2 and moves button 3 into its slot: the child sees the clicked d go, and letter 3 is still
  // there to be picked.
  EXPECT_FALSE(s->Push[2]->Visible());
  EXPECT_TRUE(s->Push[3]->Visible());
  EXPECT_EQ(s->Push[3]->Left(), left2);
  EXPECT_EQ(s->TextDef->Text().left(5), "ad - ");
  EXPECT_EQ(QuillModule.StudentScore, 0);
  // The same button now stands for the expected letter 3, so this click takes it and CurrentL goes
  // on to 4.
  fw::testing::Click(s->Push[3]);
  EXPECT_FALSE(s->Push[3]->Visible());
  EXPECT_EQ(QuillModule.CurrentL, 4);
  s->Close();

  // Typed, the expected button itself goes, in its own place.
  s = WithWord("address");
  // No button was pointed at when a letter is typed, so nothing has to move and button 3 keeps its
  // own slot.
  const int left3 = s->Push[3]->Left();
  fw::testing::TypeText(s, "ad");
  EXPECT_FALSE(s->Push[2]->Visible());
  EXPECT_TRUE(s->Push[3]->Visible());
  EXPECT_EQ(s->Push[3]->Left(), left3);
}

TEST_F(ScrambleTest, AWrongLetterStingsAndCostsTen) {
  ScrambleWindow* s = WithWord("blind");
  ClearSounds();
  fw::testing::Click(s->Push[3]);  // i, not b
  // The penalty is booked at once, while the heading keeps the old score until the sting's last
  // tick, 300 ms later.
  EXPECT_EQ(QuillModule.StudentScore, -10);
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  0 points") << "shown when the sting ends";
  EXPECT_TRUE(s->Push[3]->Visible());
  EXPECT_EQ(s->TextDef->Text(), Def("blind"));
  const struct {
    int tick;
    int lefts[4], tops[4];
    const char* picture;
  } sting[] = {
      {1, {300, 375, 450, 525}, {15, 15, 15, 15}, "Bee62R"},
      {2, {300, 375, 450, 525}, {20, 20, 20, 20}, "Bee62R"},
      {3, {270, 300, 330, 360}, {25, 25, 25, 25}, "Bee62R"},
      {4, {270, 280, 290, 300}, {25, 25, 25, 25}, "Bee62R"},
      {5, {290, 340, 410, 460}, {10, 10, 10, 10}, "Bee62R"},
      {6, {300, 375, 450, 525}, {15, 15, 15, 15}, "Bee60"},
  };
  // Each row is the state after one 50 ms tick, with the bees from 1 to 4 in the arrays. They are
  // red for five ticks, and the sixth restores their places and their plain picture.
  for (const auto& t : sting) {
    Advance(50);
    for (int b = 0; b < 4; ++b) {
      EXPECT_EQ(s->Bees.Bee(b + 1)->Left(), t.lefts[b]) << "tick " << t.tick;
      EXPECT_EQ(s->Bees.Bee(b + 1)->Top(), t.tops[b]) << "tick " << t.tick;
      EXPECT_EQ(s->Bees.Bee(b + 1)->BackdropName(), t.picture) << "tick " << t.tick;
    }
    if (t.tick < 6) {
      EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  0 points");
    }
  }
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  -10 points");
  // The whole sting makes one sound, and a wrong letter gives no click.
  EXPECT_EQ(Sounds(), QStringList{"Zzt"});

  // Two wrong letters close together: one sting, restarted, showing both penalties.
  Key(s, -1, "l");  // further on in the word
  Advance(100);
  Key(s, -1, "7");
  // This is 350 ms after the first wrong letter, past the 300 ms its sting would have lasted, but
  // five ticks into the restarted one. The heading still shows -10, which proves the restart; the
  // sixth tick brings -30.
  Advance(250);
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  -10 points");
  Advance(50);
  EXPECT_EQ(s->TextGNS->Text(), "Fourth Grade Scrambler - Ada  -30 points");
}

TEST_F(ScrambleTest, TheBeeScriptsNameTheLessonWindowsOwnSpritesAndEndAtTheirLastTicks) {
  using lesson::Insects;
  ScrambleWindow* s = ScramblerAtFirstWord(1);
  // The scripts address sprites by name, so a renamed or missing control would go unnoticed until
  // the script ran. These checks compare the names with the window, and the LastTick checks keep
  // the constants in step with the scripts.
  ExpectScriptFitsWindow(s, s->Bees.Sting(), "sting");
  ExpectScriptFitsWindow(s, s->Bees.Sting16(3), "short sting");
  ExpectScriptFitsWindow(s, Insects::Flight(0), "flight");
  EXPECT_EQ(s->Bees.Sting().LastTick(), Insects::kStingLastTick);
  EXPECT_EQ(s->Bees.Sting16(3).LastTick(), Insects::kSting16LastTick);
  EXPECT_EQ(Insects::Flight(0).LastTick(), Insects::kFlightLastMove);
  // The scrambler's sting is the bees' sting, ended by the score line on its own timer.
  ExpectScriptFitsWindow(s, s->StingScript(), "scrambler's sting");
  ExpectScriptEnds(s->StingScript(), "StingTimer", "scrambler's sting");
  EXPECT_EQ(s->StingScript().LastTick(), Insects::kStingLastTick);
  // The bell rings on the tick the last bee leaves, and only when asked for.
  EXPECT_EQ(Insects::Flight(19).Sounds(), (QStringList{"Zzt", "Ding"}));
  // An argument of 0 asks for no bell.
  EXPECT_EQ(Insects::Flight(0).Sounds(), QStringList{"Zzt"});
  // The quiz flies the same bees, so the flight's names have to exist in its window too.
  ExpectScriptFitsWindow(QuizAtFirstWord(1), Insects::Flight(Insects::kFlightLastMove), "quiz flight");
}

TEST_F(ScrambleTest, KeysCountOnlyWhileAWordStandsOnTheButtons) {
  QuillModule.LoadWeek(3);
  // The stale letter makes the check sharp: if keys were compared during the title, "x" would be
  // taken as right and "q" would cost 10 points.
  QuillModule.CurrentL = 1;  // left by an earlier activity
  QuillModule.L[1] = "x";
  ScrambleWindow* s = ScrambleWindow::Show();
  Advance(1000);
  fw::testing::TypeText(s, "xq");  // during the title
  EXPECT_EQ(QuillModule.StudentScore, 0);
  Advance(2500 + 2000);
  fw::testing::TypeText(s, "arrive");
  EXPECT_EQ(QuillModule.StudentScore, 100);
  // Between two words: the next word's letters are not on the buttons yet.
  fw::testing::TypeText(s, "bz");
  // Both outcomes of a stray key are covered: a right letter would move CurrentL off 1, and a
  // wrong one would lower the score and start the sting timer.
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_EQ(QuillModule.CurrentL, 1);
  EXPECT_EQ(s->StingTimer->Mode(), fw::Timer::Off);
}

TEST_F(ScrambleTest, SayTheWordSaysTheWordOnTheButtons) {
  QuillModule.LoadWeek(3);
  // If the button simply said CurrentWord, this leftover would be heard during the title.
  QuillModule.CurrentWord = "wild";  // left by an earlier activity
  ScrambleWindow* s = ScrambleWindow::Show();
  ClearSounds();
  fw::testing::Click(s->PushSay);
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "no word put up yet";
  Advance(5500);
  ClearSounds();
  fw::testing::Click(s->Bees.Bee(3));
  fw::testing::TypeText(s, "arrive");
  fw::testing::Click(s->PushSay);  // the word just rebuilt is still on screen
  // The filter keeps the recordings and drops clicks and chimes. One "arrive" comes from the bee
  // and one from the button, although CurrentWord has already moved to the next word when the
  // button is clicked.
  EXPECT_EQ(SoundEvents("play").filter("bytes:"), (QStringList{Said("arrive"), Said("arrive")}));
}

TEST_F(ScrambleTest, TheWeekListShowsTheWordsRebuilt) {
  ScrambleWindow* s = ScramblerAtFirstWord(4);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(s->List.Text[n]->Text(), "") << "not before it is rebuilt";
    fw::testing::TypeText(s, QuillModule.CurrentWord);
    Advance(2000);
    EXPECT_EQ(s->List.Title->Text(), QString("Week 4  Word %1").arg(n + 1));
  }
  // The list is checked to its end, so a word shown ahead of its turn would fail as well.
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(s->List.Text[n]->Text(), n <= 3 ? Week(4)[n - 1] : "");
  ClearSounds();
  fw::testing::Click(s->List.Text[3]);
  EXPECT_TRUE(Sounds().isEmpty()) << "only the last four say their word";
}

TEST_F(ScrambleTest, TheLastWordHandsOverToTheDrillOnly) {
  QuillModule.LoadWeek(4);
  ScrambleWindow* s = ScrambleWindow::Show();
  Advance(3500);
  // The number is set after the title and before the letters are put up at 5500 ms, so the first
  // word to appear is word 20.
  QuillModule.WordNumber = 20;  // as if words 1 to 19 were rebuilt
  Advance(2000);
  EXPECT_EQ(QuillModule.CurrentWord, Week(4)[19]);
  // Word 19 was not typed here, yet its line is filled by the time word 20 stands on the buttons.
  EXPECT_EQ(s->List.Text[19]->Text(), Week(4)[18]);
  // Cleared after word 20 has been said, so a recording found at the end could come from a further
  // word alone.
  ClearSounds();
  fw::testing::TypeText(s, QuillModule.CurrentWord);
  EXPECT_EQ(s->List.Text[20]->Text(), Week(4)[19]);
  ASSERT_NE(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(Sounds().filter("Ding").size(), 1);
  // Already leaving: Escape and the skip button do nothing more.
  Key(s, K::Escape);
  fw::testing::Click(s->PushSpelling);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  EXPECT_EQ(Sounds().filter("Ding").size(), 1);
  // The window stays for 1000 ms after handing over. Keys and clicks still reach it during that
  // time, which is why leaving must work once only.
  Advance(1000);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_TRUE(SoundEvents("play").filter("bytes:").isEmpty()) << "no twenty-first word is said";
}

TEST_F(ScrambleTest, EscapeDuringTheTitleLeadsToTheScoreWindow) {
  QuillModule.LoadWeek(3);
  QuillModule.StudentScore = 310;
  ScrambleWindow* s = ScrambleWindow::Show();
  // The instruction starts at 1750 ms, so at 1800 ms it is playing and Escape has something to
  // stop.
  Advance(1800);
  const int scr = s->scr;
  ClearSounds();
  Key(s, K::Escape);
  EXPECT_EQ(SoundEvents("stop"), QStringList{"UnscrambleWord"});
  EXPECT_EQ(Sounds(), QStringList{"Ding"});
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  // The window is already leaving for the scores; a click that still counted would open the drill
  // as well.
  fw::testing::Click(s->PushSpelling);
  Advance(999);
  EXPECT_EQ(s->scr, scr) << "the title stops";
  EXPECT_NE(ScrambleWindow::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(QuillModule.StudentScore, 310);
  EXPECT_EQ(StoredRows(), 1);
}

TEST_F(ScrambleTest, SkipToTheSpellingLetsTheInstructionPlayOn) {
  QuillModule.LoadWeek(3);
  QuillModule.StudentScore = -20;
  ScrambleWindow* s = ScrambleWindow::Show();
  Advance(1800);
  ClearSounds();
  fw::testing::Click(s->PushSpelling);
  EXPECT_EQ(Sounds(), QStringList{"Ding"});
  // Unlike Escape, the skip button leaves the instruction playing while the drill opens.
  EXPECT_TRUE(SoundEvents("stop").isEmpty());
  ASSERT_NE(SpellingWindow::Current(), nullptr);
  Key(s, K::Escape);
  fw::testing::Click(s->PushSpelling);
  EXPECT_EQ(scores::ScoreWindow::Current(), nullptr);
  Advance(1000);
  EXPECT_EQ(ScrambleWindow::Current(), nullptr);
  EXPECT_EQ(QuillModule.StudentScore, -20);
  // A negative score is carried into the next activity and shown as it is, not raised to 0.
  EXPECT_EQ(SpellingWindow::Current()->TextGNS->Text(), "Fourth Grade Spelling - Ada  -20 points");
}

TEST_F(ScrambleTest, ATwelveLetterWordFillsTheRow) {
  ScrambleWindow* s = WithWord("disadvantage", 1, 17);
  int rightmost = 0;
  for (int k = 1; k <= 12; ++k) {
    EXPECT_TRUE(s->Push[k]->Visible());
    rightmost = std::max(rightmost, s->Push[k]->Left());
  }
  // Twelve letters use all the buttons, and the last slot is 50 * 12 = 600.
  EXPECT_EQ(rightmost, 600);
  fw::testing::TypeText(s, "disadvantage");
  EXPECT_EQ(QuillModule.StudentScore, 100);
  // The letter index is back at 1 for the next word and does not stay at 13, past the last button.
  EXPECT_EQ(QuillModule.CurrentL, 1);
}

TEST_F(ScrambleTest, WithoutTheSuiteDatabaseTheLettersStillStandOnTheButtons) {
  // The file is removed before the window opens, so its first lookup already fails. The words
  // themselves come from the loaded week, so "arrive" still gives its six buttons and its 100
  // points.
  ASSERT_TRUE(QFile::remove(File("OVDB7.rsd")));
  ScrambleWindow* s = ScramblerAtFirstWord(3);
  EXPECT_TRUE(MessagesStartingWith("Could not find the database OVDB7") > 0);
  EXPECT_EQ(Row(s).size(), 6);
  EXPECT_TRUE(Sounds().contains("Click"));
  fw::testing::TypeText(s, "arrive");
  EXPECT_EQ(QuillModule.StudentScore, 100);
}
