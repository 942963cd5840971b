// The spelling drill and its spell-it-for-me help: the word cycle, the typing check and its
// scoring, one right answer per word, the help's spell-out, and the ways out to the scores.
#include <QFile>

#include "LessonTest.h"

namespace K = fw::Keys;

namespace {
// WithWord drives the real window through its opening, so a test starts with word 1 asked, the
// field empty and the help button showing.
class DrillTest : public LessonTest {
 protected:
  // The drill at its first word, which is `word` (put first in week `week`).
  SpellingWindow* WithWord(const QString& word, int week = 3) {
    // LoadWeek fills the word list, so the replacement for word 1 has to be written after it and
    // before the window asks the word.
    QuillModule.LoadWeek(week);
    QuillModule.Word[1] = word;
    SpellingWindow* d = SpellingWindow::Show();
    // 1000 ms to the announcement and 2000 ms more to the first word, the times the opening test
    // below pins down.
    Advance(3000);
    return d;
  }
  // K::Delete is the code the field takes as Backspace: in the step table below it turns "bxd"
  // back into "bx".
  void Backspace(SpellingWindow* d) { Key(d, K::Delete); }
  // Only bee 1 carries the drill's wrong mark; Bee62R is the backdrop it has while the typed text
  // is not a beginning of the word.
  bool Red(SpellingWindow* d) const { return d->Bees.Bee(1)->BackdropName() == "Bee62R"; }
  QString Def(const QString& word) const {
    return QueryValue(File("OVDB7.rsd"), "SELECT Sdef FROM Sounds WHERE SName = ?", {word}).toString();
  }
};
}  // namespace

TEST_F(DrillTest, OpensThenAnnouncesThenAsksTheWeekInOrder) {
  QuillModule.LoadWeek(9);
  QuillModule.StudentScore = 1800;
  QuillModule.CurrentWord = "wild";  // the scrambler's last word
  // DoOver and sp, like the word above, get values that would show if Show() did not reset them; a
  // DoOver still at 1 would make the drill repeat a word instead of moving on.
  QuillModule.DoOver = 1;            // left by an earlier drill's help
  QuillModule.sp = 7;
  SpellingWindow* d = SpellingWindow::Show();
  EXPECT_EQ(d->Title(), "4Quill Spelling");
  EXPECT_EQ(QuillModule.WordNumber, 0);
  EXPECT_EQ(QuillModule.CurrentL, 1);
  EXPECT_EQ(QuillModule.DoOver, 0);
  EXPECT_EQ(QuillModule.sp, 0);
  EXPECT_FALSE(d->PushSpell->Visible());
  EXPECT_EQ(d->TextGNS->Text(), "Fourth Grade Spelling - Ada  1800 points");
  EXPECT_EQ(d->Bees.Bee(4)->Left(), 530);
  EXPECT_EQ(d->List.Text[20]->Top(), 501);
  Advance(1000);
  EXPECT_EQ(Sounds(), QStringList{"TimeToSpell"});
  Advance(2000);
  EXPECT_EQ(QuillModule.WordNumber, 1) << "word 1 comes first, whatever the help left";
  EXPECT_EQ(QuillModule.CurrentWord, "burning");
  EXPECT_EQ(d->TextDef->Text(), Def("burning"));
  EXPECT_TRUE(Sounds().contains(Said("burning")));
  EXPECT_TRUE(d->PushSpell->Visible());
  // The week list stays blank, title included, until the first word has been answered.
  EXPECT_EQ(d->List.Title->Text(), "");
  fw::testing::TypeText(d, "burning");
  Advance(2000);
  EXPECT_EQ(QuillModule.CurrentWord, "curly");
  EXPECT_EQ(d->List.Title->Text(), "Spelling - Week 9");
  EXPECT_EQ(d->List.Text[1]->Text(), "burning");
  // Word 2 is being asked now, so the list must not give its spelling away; only answered words
  // appear.
  EXPECT_EQ(d->List.Text[2]->Text(), "");
  EXPECT_EQ(d->WordField->Text(), "");
}

TEST_F(DrillTest, EveryChangeOfTheFieldIsCheckedAgainstTheWordsBeginning) {
  SpellingWindow* d = WithWord("blind");
  // The steps build on each other and the score is a running total. "bx" and "bxd" cost 10 each,
  // and so does the Backspace that leaves "bx", as the text is judged after every change. The next
  // one leaves "b", a right beginning, and costs nothing. Capitals count as small letters, and the
  // D completes the word: -30 + 100 = 70.
  const struct {
    const char* action;  // text typed, or "<" for Backspace
    int score;
    bool red;
  } steps[] = {
      {"b", 0, false},   {"x", -10, true},    {"d", -20, true}, {"<", -30, true},
      {"<", -30, false}, {"LIN", -30, false}, {"D", 70, false},
  };
  for (const auto& st : steps) {
    if (QString(st.action) == "<") Backspace(d);
    else fw::testing::TypeText(d, st.action);
    EXPECT_EQ(QuillModule.StudentScore, st.score) << st.action;
    EXPECT_EQ(Red(d), st.red) << st.action;
  }
  EXPECT_EQ(d->TextGNS->Text(), "Fourth Grade Spelling - Ada  70 points");
  EXPECT_EQ(fw::testing::WidgetOf(d->WordField)->palette().color(QPalette::Base), QColor(0, 255, 0));
  // One buzz for each charge: the x, the d and the first Backspace.
  EXPECT_EQ(Sounds().count("Zzt"), 3);
  EXPECT_EQ(Sounds().count("Chimes"), 1);
}

TEST_F(DrillTest, EachWordTakesOneRightAnswer) {
  SpellingWindow* d = WithWord("blind");
  QuillModule.StudentScore = 0;
  // The five letters of the word earn 100; the s would cost 10 if the field were still being
  // judged.
  fw::testing::TypeText(d, "blinds");  // the s comes after the word is answered
  EXPECT_EQ(QuillModule.StudentScore, 100);
  Backspace(d);
  Backspace(d);
  fw::testing::TypeText(d, "d");  // the last letter again
  EXPECT_EQ(QuillModule.StudentScore, 100);
  EXPECT_EQ(Sounds().count("Chimes"), 1);
  EXPECT_FALSE(Red(d));
  // The two halves of the wait bracket the 2000 ms: still word 1 at 1999, word 2 at 2000.
  Advance(1999);
  EXPECT_EQ(QuillModule.WordNumber, 1);
  Advance(1);
  EXPECT_EQ(QuillModule.WordNumber, 2) << "two seconds after the word was whole";
  EXPECT_EQ(fw::testing::WidgetOf(d->WordField)->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(DrillTest, TypingBeforeTheFirstWordIsNoAnswer) {
  QuillModule.LoadWeek(3);
  // Show() leaves this word in place, so typing it would match if the drill compared the field
  // before it had asked anything.
  QuillModule.CurrentWord = "wild";  // the scrambler's last word
  SpellingWindow* d = SpellingWindow::Show();
  // Half a second in, neither the announcement (1000 ms) nor the first word (3000 ms) has come.
  Advance(500);
  ClearSounds();
  fw::testing::Click(d->PushSay);
  fw::testing::TypeText(d, "wild");
  Key(d, K::Return);  // the help is not shown yet
  EXPECT_EQ(QuillModule.StudentScore, 0);
  EXPECT_EQ(QuillModule.DoOver, 0);
  EXPECT_FALSE(Sounds().contains("Chimes"));
  // Recordings of words and letters are logged with "bytes:", so the filter leaves out named
  // effects such as Click.
  EXPECT_TRUE(SoundEvents("play").filter("bytes:").isEmpty()) << "no word asked: nothing said";
  // With the 500 ms above this makes 3000 ms, when word 1 is asked on time despite the early
  // typing.
  Advance(2500);
  EXPECT_EQ(QuillModule.WordNumber, 1);
  EXPECT_EQ(d->WordField->Text(), "") << "asking a word empties the field";
}

TEST_F(DrillTest, SpellItForMeSpellsTheWordLetterByLetter) {
  SpellingWindow* d = WithWord("Dr.", 14);
  QuillModule.StudentScore = 30;
  fw::testing::TypeText(d, "x");
  ClearSounds();
  Key(d, K::Return);
  // The wrong x costs 10 and the help 50, which leaves -30: the drill's score may fall below 0,
  // while the quiz stops at 0.
  EXPECT_EQ(QuillModule.StudentScore, 30 - 10 - 50);
  EXPECT_EQ(d->TextGNS->Text(), "Fourth Grade Spelling - Ada  -30 points");
  EXPECT_EQ(QuillModule.DoOver, 1);
  // The first letter replaces the typed x at the press itself, with no wait. A word of n letters
  // therefore stands whole after (n - 1) * 700 ms, here 1400.
  EXPECT_EQ(d->WordField->Text(), "D");
  EXPECT_FALSE(Red(d));
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "Dr");
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "Dr.");
  // sp ends at 11 for these three characters just as it does for the twelve letters of
  // disadvantage in the next test.
  EXPECT_EQ(QuillModule.sp, 11);
  // Letters are said in their own case, and the full stop has a recording of its own, called
  // period.
  EXPECT_EQ(SoundEvents("play").filter("bytes:"), (QStringList{Said("D"), Said("r"), "bytes:period"}));
  EXPECT_FALSE(Sounds().contains("Chimes")) << "the help's word earns nothing";
  EXPECT_EQ(QuillModule.StudentScore, -30);
  // One more tick after the last letter empties the field and stops the timer, so the word cannot
  // be copied from the screen.
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "");
  EXPECT_EQ(d->SpellTimer->Mode(), fw::Timer::Off);
  // The same word again, 2000 ms after it stood whole in the field; typed, it earns 100.
  Advance(1299);
  // 700 + 1299 = 1999 ms since the word stood whole, so the repeat is still pending; the next
  // millisecond clears DoOver and asks word 1 again.
  EXPECT_EQ(QuillModule.DoOver, 1);
  Advance(1);
  EXPECT_EQ(QuillModule.DoOver, 0);
  EXPECT_EQ(QuillModule.WordNumber, 1);
  // A word that the help spelled does not count as answered and stays out of the list.
  EXPECT_EQ(d->List.Text[1]->Text(), "");
  fw::testing::TypeText(d, "Dr.");
  // -30 + 100 = 70: after the repeat the word is worth its full 100.
  EXPECT_EQ(QuillModule.StudentScore, 70);
  Advance(2000);
  EXPECT_EQ(QuillModule.WordNumber, 2);
}

TEST_F(DrillTest, TheHelpSaysApostrophesAndSpellsTwelveLetters) {
  SpellingWindow* d = WithWord("I'd", 26);
  ClearSounds();
  fw::testing::Click(d->PushSpell);
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "I'");
  // The recording's name is spelled apostrophy, and the lookup depends on exactly that spelling.
  EXPECT_EQ(SoundEvents("play").filter("bytes:"), (QStringList{Said("I"), "bytes:apostrophy"}));
  // Closed in the middle of a spell-out, with the d still to come; the next drill must start its
  // own from the first letter.
  d->Close();

  d = WithWord("disadvantage", 17);
  fw::testing::Click(d->PushSpell);
  // One letter at the press and ten ticks make eleven of the twelve letters.
  Advance(700 * 10);
  EXPECT_EQ(d->WordField->Text(), "disadvantag");
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "disadvantage");
  EXPECT_EQ(QuillModule.sp, 11);
  Advance(700);
  EXPECT_EQ(d->WordField->Text(), "");
  EXPECT_EQ(d->SpellTimer->Mode(), fw::Timer::Off);
}

TEST_F(DrillTest, EachPressCostsFiftyAndStartsAgainButNotOnceTheWordIsAnswered) {
  SpellingWindow* d = WithWord("blind");
  fw::testing::Click(d->PushSpell);
  Advance(1400);
  EXPECT_EQ(d->WordField->Text(), "bli");
  // The keypad's Enter works like Return. The press charges another 50 and goes back to the first
  // letter instead of carrying on from "bli".
  Key(d, K::KeypadEnter);
  EXPECT_EQ(QuillModule.StudentScore, -100);
  EXPECT_EQ(d->WordField->Text(), "b");
  // "blind" is whole after 2800 ms and cleared at 3500, and the repeat is due at 4800. The two
  // presses below fall in that gap, when there is no open word to help with, and so are free.
  Advance(700 * 5);  // the whole word: answered by the help
  fw::testing::Click(d->PushSpell);
  Key(d, K::Return);
  EXPECT_EQ(QuillModule.StudentScore, -100);
}

TEST_F(DrillTest, AfterTheTwentiethWordTheScoreWindowStoresTheLesson) {
  QuillModule.LoadWeek(3);
  QuillModule.CurrentModule = "Week 3";
  QuillModule.StudentScore = 3000;
  SpellingWindow* d = SpellingWindow::Show();
  Advance(1000);
  // Set after Show(), which resets the number to 0, and before the step at 3000 ms, which adds one
  // and so asks word 20.
  QuillModule.WordNumber = 19;  // as if words 1 to 19 were spelled
  Advance(2000);
  fw::testing::TypeText(d, QuillModule.CurrentWord);
  EXPECT_EQ(QuillModule.CurrentWord, "wild");
  ClearSounds();
  Advance(2000);
  EXPECT_EQ(Sounds(), (QStringList{"Ding", "Ding"}));
  EXPECT_EQ(d->List.Text[20]->Text(), "wild");
  ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
  // Leaving: Escape, the skip button and typing change nothing.
  Key(d, K::Escape);
  fw::testing::Click(d->PushScores);
  fw::testing::TypeText(d, "zz");
  EXPECT_EQ(QuillModule.StudentScore, 3100);
  // The drill window stays behind the score window for 3000 ms before it closes.
  Advance(2999);
  EXPECT_NE(SpellingWindow::Current(), nullptr);
  Advance(1);
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
  EXPECT_EQ(StoredRows(), 1);
  EXPECT_EQ(QueryValue(ScoresFile(), "SELECT StudentScore FROM scores").toInt(), 3100);
}

TEST_F(DrillTest, EscapeAndSkipLeadToTheScoreWindowOnce) {
  // Both ways out make the same sounds, but in a different order, so each case lists its own.
  const struct {
    bool escape;
    QStringList sounds;
    QStringList stops;
  } cases[] = {
      {true, {"TimeToSpell", "Ding", "Click"}, {"TimeToSpell"}},
      {false, {"TimeToSpell", "Click", "Ding"}, {"UnscrambleWord"}},
  };
  for (const auto& c : cases) {
    // The sound log outlives a window, and the lists below are compared whole.
    fw::testing::SoundLog().clear();
    QuillModule.LoadWeek(3);
    QuillModule.StudentScore = 450;
    SpellingWindow* d = SpellingWindow::Show();
    Advance(1500);  // during the announcement
    if (c.escape) Key(d, K::Escape);
    else fw::testing::Click(d->PushScores);
    EXPECT_EQ(Sounds(), c.sounds);
    EXPECT_EQ(SoundEvents("stop"), c.stops);
    auto* score = scores::ScoreWindow::Current();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(LabelText(score, "LabelScore"), "Ada scored 450 points.");
    // The way out not used the first time must not open a second score window or store a second
    // row.
    if (c.escape) fw::testing::Click(d->PushScores);
    else Key(d, K::Escape);
    // Runs past 3000 ms, when the first word would have been asked, and past the closing of the
    // drill window.
    Advance(5000);
    EXPECT_EQ(QuillModule.WordNumber, 0) << "no word after a way out";
    EXPECT_EQ(SpellingWindow::Current(), nullptr);
    score->Close();
  }
  EXPECT_EQ(StoredRows(), 2) << "one row per drill";
}

TEST_F(DrillTest, LeavingEndsASpellOut) {
  SpellingWindow* d = WithWord("blind");
  fw::testing::Click(d->PushSpell);
  // Two letters are out, and the third is due 700 ms later, well inside the 3000 ms waited after
  // Escape.
  Advance(700);
  ClearSounds();
  Key(d, K::Escape);
  Advance(3000);
  EXPECT_TRUE(SoundEvents("play").filter("bytes:").isEmpty()) << "no letter said over the scores";
  EXPECT_EQ(SpellingWindow::Current(), nullptr);
}

TEST_F(DrillTest, SayTheWordBeesAndLateListWords) {
  SpellingWindow* d = WithWord("blind");
  ClearSounds();
  fw::testing::Click(d->PushSay);
  fw::testing::Click(d->Bees.Bee(4));
  fw::testing::Click(d->List.Text[18]);  // still empty
  fw::testing::Click(d->List.Text[5]);
  // Four clicks make three sounds: the say button and the bee say the word, the empty late label
  // only clicks, and Text[5] is silent.
  EXPECT_EQ(Sounds(), (QStringList{Said("blind"), Said("blind"), "Click"}));
  EXPECT_EQ(d->Bees.Bee(4)->BackdropName(), "Bee60");
  EXPECT_EQ(QuillModule.StudentScore, 0);
}

TEST_F(DrillTest, WithoutTheSuiteDatabaseTheDrillSaysSoAndGoesOn) {
  ASSERT_TRUE(QFile::remove(File("OVDB7.rsd")));
  SpellingWindow* d = WithWord("blind");
  EXPECT_TRUE(MessagesStartingWith("Could not find the database OVDB7") > 0);
  EXPECT_EQ(d->TextDef->Text(), "");
  fw::testing::Click(d->PushSpell);
  // Without recordings the spell-out keeps its pace: whole after 2800 ms, field cleared at 3500.
  Advance(700 * 5);
  EXPECT_EQ(QuillModule.StudentScore, -50);
  // The repeat comes 4800 ms after the press, so at 5500 the word is open again and can earn its
  // 100: -50 + 100 = 50.
  Advance(2000);
  fw::testing::TypeText(d, "blind");
  EXPECT_EQ(QuillModule.StudentScore, 50);
  EXPECT_FALSE(QFile::exists(File("OVDB7.rsd")));
}
