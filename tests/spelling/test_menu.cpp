// The week menu: opening, week buttons, word labels, keys, timers and its hand-overs.
#include "QuillTest.h"
#include "common/NameEntry.h"
#include "spelling/PrintWindow.h"
#include "common/ControlPanel.h"

namespace K = fw::Keys;

namespace {
// Opens the week menu, points, clicks and types at it, and advances the test clock to fire its
// timers. The results are read in the labels, in QuillModule's week, words and half-typed digit,
// and in the sound log. The start timer sets the week back to 0 after 300 ms, so tests that need a
// selection begin with Started() and select a week afterwards. The quiz is reached through
// QuillHooks::ShowVocabWindow, which a test can replace by a counter or an empty function, while
// the name entry, print and control panel windows really open.
class MenuTest : public QuillTest {
 protected:
  MenuWindow* Open() {
    MenuWindow* m = MenuWindow::Show();
    EXPECT_NE(m, nullptr);
    return m;
  }
  // The menu after its start timer: buzz started, no week selected.
  MenuWindow* Started() {
    // The log is emptied after the buzz has begun, so tests see its later stop but not its start.
    MenuWindow* m = Open();
    Advance(300);
    ClearSounds();
    return m;
  }
  // An unfilled label gives an empty string, so the list has 20 entries even with no week shown.
  QStringList Listed(MenuWindow* m) const {
    QStringList out;
    for (int i = 1; i <= 20; ++i) out << m->Text[i]->Text();
    return out;
  }
  // Weeks count from 1 and the table from 0. Week 0 means none selected and has no entry, so n
  // must be 1 to 30.
  static QStringList Week(int n) { return Editions::Fourth().weeks[n - 1]; }
  // A typed character, with the physical key it is on.
  void Type(MenuWindow* m, const QString& ch) {
    // -1 stays for a character without a key here. A digit is found from Qt's consecutive key
    // codes: 7 becomes Qt::Key_0 + 7, then the Mac code of that key.
    int code = -1;
    if (ch == "+") code = K::KeypadPlus;
    else if (ch == "-") code = K::Minus;
    else if (ch[0].isDigit()) code = fw::Keyboard::MacCodeFromQt(Qt::Key_0 + ch[0].digitValue(), {});
    fw::testing::PressKey(m, code, ch);
  }
  int vocabShown_ = 0;
};
}  // namespace

TEST_F(MenuTest, LayoutAsDesigned) {
  MenuWindow* m = Open();
  EXPECT_EQ(m->Title(), "4Quill Menu ");
  EXPECT_EQ(LabelText(m, "StaticText2"), "Fourth Grade Spelling and  Vocabulary");
  EXPECT_EQ(LabelText(m, "TextVersion"), "v 4.50");
  // Samples from three columns of ten weeks, 40 pixels apart: week 10 lies at 100 + 9 * 40 = 460,
  // and week 11 starts the next column at 100. Week 1 is one pixel further right than week 2.
  const struct {
    int week, left, top;
  } buttons[] = {{1, 21, 100}, {2, 20, 140}, {10, 20, 460}, {11, 200, 100}, {30, 380, 460}};
  for (const auto& b : buttons) {
    EXPECT_EQ(m->Push[b.week]->Caption(), QString("Week %1").arg(b.week));
    EXPECT_EQ(m->Push[b.week]->Left(), b.left) << b.week;
    EXPECT_EQ(m->Push[b.week]->Top(), b.top) << b.week;
  }
  EXPECT_EQ(m->Text[20]->Top(), 518);
  EXPECT_EQ(m->Control<fw::Canvas>("Bee4")->Left(), 525);
  // The version label lies above the title where they overlap.
  const auto kids = m->Content()->children();
  // Qt paints later children over earlier ones, so the higher index is the label on top.
  EXPECT_GT(kids.indexOf(fw::testing::WidgetOf(m->TextVersion)),
            kids.indexOf(fw::testing::WidgetOf(m->StaticText1)));
}

TEST_F(MenuTest, OpensEmptyThenBuzzesAndClearsTheWeek) {
  QuillModule.LoadWeek(7);
  QuillModule.OneKey = 2;
  MenuWindow* m = Open();
  EXPECT_EQ(m->TextWeek->Text(), "");
  EXPECT_EQ(Listed(m), QStringList(20, ""));
  EXPECT_EQ(QuillModule.OneKey, 0) << "no half-typed week carries over";
  // At 299 ms the old week still stands; the next millisecond fires the timer that starts the buzz
  // and clears the week.
  Advance(299);
  EXPECT_EQ(QuillModule.WeekNumber, 7);
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"Bumblebee"});
  EXPECT_EQ(QuillModule.WeekNumber, 0);
}

TEST_F(MenuTest, PointingAtAWeekListsIt) {
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[1]);
  EXPECT_EQ(m->TextWeek->Text(), "Spelling Week 1");
  EXPECT_EQ(Listed(m), Week(1));
  EXPECT_EQ(QuillModule.WeekNumber, 1);
  EXPECT_EQ(QuillModule.CurrentModule, "Week 1");
  EXPECT_EQ(Sounds(), QStringList{"SoftClick"});
  EXPECT_EQ(SoundEvents("stop"), QStringList{"Bumblebee"});
  fw::testing::Unhover(m->Push[1]);
  EXPECT_EQ(Listed(m), Week(1)) << "leaving changes nothing";
  fw::testing::Hover(m->Push[14]);
  EXPECT_EQ(Listed(m), Week(14));
}

TEST_F(MenuTest, SpelledCaptions) {
  EXPECT_EQ(SpelledWeekCaption(1), "Week One");
  EXPECT_EQ(SpelledWeekCaption(13), "Week Thirteen");
  EXPECT_EQ(SpelledWeekCaption(20), "Week Twenty");
  EXPECT_EQ(SpelledWeekCaption(27), "Week Twenty-Seven");
  EXPECT_EQ(SpelledWeekCaption(30), "Week Thirty");
}

TEST_F(MenuTest, AWeekClickHandsTheLessonToTheQuizAndHidesTheMenu) {
  QuillHooks::ShowVocabWindow = [this] { ++vocabShown_; };
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[21]);
  fw::testing::Click(m->Push[21]);
  EXPECT_EQ(vocabShown_, 1);
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(QuillModule.WeekNumber, 21);
  EXPECT_EQ(QuillModule.CurrentModule, "Week 21");

  // The click sets only the number; weeks 1 to 7 also the activity name.
  m->Show();
  Type(m, "5");
  // Push() presses without pointing first, so nothing loads week 12: its number now stands beside
  // the name and words of week 5.
  m->Push[12]->Push();
  EXPECT_EQ(QuillModule.WeekNumber, 12);
  EXPECT_EQ(QuillModule.CurrentModule, "Week 5");
  EXPECT_EQ(QuillModule.Word[1], Week(5)[0]);
  m->Show();
  Type(m, "9");
  m->Push[3]->Push();
  EXPECT_EQ(QuillModule.CurrentModule, "Week 3");

  // Shown again after the lesson, the menu is as it was left: no new opening.
  ClearSounds();
  MenuWindow::Show();
  // This is well past the 300 ms of the start timer: a new opening would have buzzed and set the
  // week back to 0.
  Advance(1000);
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_EQ(QuillModule.WeekNumber, 3);
}

TEST_F(MenuTest, WithoutTheQuizAWeekClickKeepsTheMenu) {
  QuillHooks::ShowVocabWindow = nullptr;  // the program installs the quiz at start
  MenuWindow* m = Started();
  m->Push[4]->Push();
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(QuillModule.WeekNumber, 4);
}

TEST_F(MenuTest, TypedWeekNumbers) {
  // Digits within 400 ms join: 1 and 0 give 10, and a following 5 joins the 1 again to give 15. 34
  // exceeds 30, so the week stays 3. In 2|5 the pause drops the 2, and 5 stands alone.
  const struct {
    const char* keys;  // typed within 400 ms of each other unless '|' (a pause of 400 ms)
    int week;          // selected afterwards
  } cases[] = {
      {"25", 25}, {"2|5", 5}, {"105", 15}, {"34", 3},  {"30", 30},
      {"0", 0},   {"9", 9},   {"20", 20},  {"12", 12}, {"7", 7},
  };
  for (const auto& c : cases) {
    MenuWindow* m = Started();
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '|') Advance(400);
      else Type(m, QString(*k));
    }
    EXPECT_EQ(QuillModule.WeekNumber, c.week) << c.keys;
    if (c.week) {
      EXPECT_EQ(m->TextWeek->Text(), QString("Spelling Week %1").arg(c.week)) << c.keys;
      EXPECT_EQ(Listed(m), Week(c.week)) << c.keys;
    }
    // A digit that changes nothing clicks too, such as the 4 of 34. The pause mark is no key: 2|5
    // has three characters and two clicks.
    EXPECT_EQ(Sounds().count("Click"), static_cast<int>(strlen(c.keys)) - (strchr(c.keys, '|') ? 1 : 0));
    Advance(400);
    EXPECT_EQ(QuillModule.OneKey, 0) << c.keys;
    // Without this the next round would get the same menu back from Show() instead of a new
    // opening with its timer.
    fw::testing::Reset();
  }
}

TEST_F(MenuTest, StepsWrapAtBothEnds) {
  MenuWindow* m = Started();
  Type(m, "+");
  EXPECT_EQ(QuillModule.WeekNumber, 1) << "from the start state";
  Type(m, "-");
  EXPECT_EQ(QuillModule.WeekNumber, 30);
  EXPECT_EQ(Listed(m), Week(30));
  fw::testing::PressKey(m, K::Right);
  EXPECT_EQ(QuillModule.WeekNumber, 1);
  fw::testing::PressKey(m, K::Left);
  EXPECT_EQ(QuillModule.WeekNumber, 30);
}

TEST_F(MenuTest, InTheStartStateAKeyListsNothingAndAStepGoesToEitherEnd) {
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[6]);
  // Set directly, the number is 0 while the labels still list week 6, so the empty list below is
  // the work of the key press.
  QuillModule.WeekNumber = 0;
  Type(m, "0");
  EXPECT_EQ(m->TextWeek->Text(), "") << "no week selected: nothing listed";
  EXPECT_EQ(Listed(m), QStringList(20, ""));
  Type(m, "-");
  EXPECT_EQ(QuillModule.WeekNumber, 30);
  EXPECT_EQ(Listed(m), Week(30));
  QuillModule.WeekNumber = 0;
  fw::testing::PressKey(m, K::Right);
  EXPECT_EQ(QuillModule.WeekNumber, 1);
}

TEST_F(MenuTest, ReturnStartsTheSelectedWeekOrANewStudent) {
  QuillHooks::ShowVocabWindow = [this] { ++vocabShown_; };
  MenuWindow* m = Started();
  fw::testing::PressKey(m, K::Return, "\r");
  ASSERT_NE(NameEntry::Current(), nullptr) << "start state: New Student";
  EXPECT_FALSE(m->Visible());
  m->Show();
  Type(m, "8");
  fw::testing::PressKey(m, K::KeypadEnter, "\r");
  EXPECT_EQ(vocabShown_, 1);
  EXPECT_EQ(QuillModule.WeekNumber, 8);
  EXPECT_EQ(QuillModule.Word[1], Week(8)[0]);
}

TEST_F(MenuTest, PrintKeyOpensThePrintWindowAndEndsTheKeyPress) {
  MenuWindow* m = Started();
  Type(m, "1");
  ClearSounds();
  fw::testing::PressKey(m, K::P, "p");
  EXPECT_EQ(MenuWindow::Current(), nullptr);
  ASSERT_NE(PrintWindow::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_EQ(SoundEvents("stop"), QStringList{"Bumblebee"}) << "the buzz ends with the menu";
  // Back from the print window: a new menu, and the digit typed before P has lapsed.
  PrintWindow::Current()->PushMenu->Push();
  MenuWindow* again = MenuWindow::Current();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->TextWeek->Text(), "");
  EXPECT_EQ(QuillModule.OneKey, 0);
  // No time has passed since the 1 typed before P, so a digit carried over would make 15 here.
  Type(again, "5");
  EXPECT_EQ(QuillModule.WeekNumber, 5);
}

TEST_F(MenuTest, F7OpensTheControlPanelAndTheMenuCloses50MsLater) {
  MenuWindow* m = Started();
  fw::testing::PressKey(m, K::F7);
  ASSERT_NE(ControlPanel::Current(), nullptr);
  EXPECT_NE(MenuWindow::Current(), nullptr);
  Advance(50);
  EXPECT_EQ(MenuWindow::Current(), nullptr);
  EXPECT_FALSE(fw::Application::QuitRequested());
  Named<fw::PushButton>(ControlPanel::Current(), "PushMenu")->Push();
  MenuWindow* again = MenuWindow::Current();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->TextWeek->Text(), "");
  ClearSounds();
  // Two timers run side by side: the new menu buzzes after 300 ms, and the old panel closes 500 ms
  // after its button was pressed.
  Advance(300);
  EXPECT_EQ(Sounds(), QStringList{"Bumblebee"});
  EXPECT_EQ(QuillModule.WeekNumber, 0);
  Advance(500);
  EXPECT_EQ(ControlPanel::Current(), nullptr);
}

TEST_F(MenuTest, AWordLabelSaysItsOwnWord) {
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[5]);
  ClearSounds();
  fw::testing::Click(m->Text[7]);
  fw::testing::Click(m->Text[20]);
  // Labels count from 1 and the week's list from 0, so Text[7] says entry 6.
  EXPECT_EQ(Sounds(), (QStringList{"bytes:" + Week(5)[6], "bytes:" + Week(5)[19]}));
  EXPECT_EQ(SoundEvents("stop"), (QStringList{"Bumblebee", "Bumblebee"}));
  ASSERT_TRUE(QuillModule.db);
  EXPECT_FALSE(QuillModule.db->IsConnected()) << "closed after each word";

  fw::testing::Hover(m->Push[26]);
  ClearSounds();
  fw::testing::Click(m->Text[7]);  // I'd
  // The sound's name drops the apostrophe of the word.
  EXPECT_EQ(Sounds(), QStringList{"bytes:Id"});
}

TEST_F(MenuTest, AWordIsSaidRightAfterTheScoreWindow) {
  QuillHooks::ShowVocabWindow = [] {};
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[2]);
  m->Push[2]->Push();
  QuillModule.StudentScore = 0;
  scores::ScoreWindow::Show()->Control<fw::PushButton>("PushButton1")->Push();
  ASSERT_TRUE(QuillModule.db);
  // The score window leaves its own database in QuillModule.db, so the word click below has to
  // change to OVDB7.rsd before it can find the sound.
  EXPECT_TRUE(QuillModule.db->Path().endsWith("SpellingScores.rsd"));
  EXPECT_TRUE(m->Visible());
  ClearSounds();
  fw::testing::Click(m->Text[1]);
  EXPECT_EQ(Sounds(), QStringList{"bytes:agree"});
}

TEST_F(MenuTest, AnEmptyLabelClicksAndAMissingDatabaseIsReported) {
  MenuWindow* m = Started();
  fw::testing::Click(m->Text[3]);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  // Pointing at week 2 still fills the labels after this, as the word lists come from the edition
  // and not from the file; the click on a word is what needs the database.
  QFile::remove(File("OVDB7.rsd"));
  fw::testing::Hover(m->Push[2]);
  ClearSounds();
  fw::testing::Click(m->Text[1]);
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(m->Visible());
}

TEST_F(MenuTest, PointingAtNewStudentEmptiesTheListButKeepsTheWeek) {
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[9]);
  ClearSounds();
  // The labels go empty but QuillModule keeps week 9, so the list shown and the selection differ
  // from here on.
  fw::testing::Hover(m->PushNew);
  EXPECT_EQ(m->TextWeek->Text(), "");
  EXPECT_EQ(Listed(m), QStringList(20, ""));
  EXPECT_EQ(QuillModule.WeekNumber, 9);
  EXPECT_EQ(QuillModule.Word[1], Week(9)[0]);
  EXPECT_EQ(Sounds(), QStringList{"SoftClick"});
  EXPECT_EQ(SoundEvents("stop"), QStringList{"Bumblebee"});
}

TEST_F(MenuTest, NewStudentHidesTheMenuAndTheSameMenuReturns) {
  MenuWindow* m = Started();
  fw::testing::Hover(m->Push[4]);
  fw::testing::Click(m->PushNew);
  EXPECT_FALSE(m->Visible());
  NameEntry* n = NameEntry::Current();
  ASSERT_NE(n, nullptr);
  ClearSounds();
  Advance(900);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  fw::testing::TypeText(n, "Bo");
  Named<fw::PushButton>(n, "PushEnter")->Push();
  EXPECT_EQ(MenuWindow::Current(), m);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(QuillModule.WeekNumber, 4);
  // A new start timer would have buzzed by now and cleared week 4.
  Advance(1000);
  EXPECT_EQ(Sounds().count("Bumblebee"), 0);
}

TEST_F(MenuTest, QuitTitleAndWeekLabel) {
  MenuWindow* m = Started();
  fw::testing::Click(m->TextWeek);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_FALSE(fw::Application::QuitRequested());
  fw::testing::Click(m->PushQuit);
  EXPECT_TRUE(fw::Application::QuitRequested());
  fw::testing::QuitRequestedFlag() = false;
  fw::testing::Click(m->StaticText1);
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(MenuTest, ScreenSizedModeKeepsTheControlsInPlace) {
  fw::testing::SetScreenSize(1440, 900);
  MenuWindow* m = Open();
  EXPECT_EQ(m->Left(), 3);
  EXPECT_EQ(m->Top(), 45);
  EXPECT_EQ(m->Width(), 1440 - 3);
  EXPECT_EQ(m->Height(), 900 - 45 - m->MenuBarHeight());
  EXPECT_EQ(m->Push[30]->Left(), 380);
  F7Module.ScreenStatus = 1;
  m->Close();
  m = Open();
  // Half of 1440 is 720 and half the window is 400: 320 / 8 = 40. For the top, 150 / 4 is 37 after
  // integer division.
  EXPECT_EQ(m->Left(), (720 - 400) / 8);
  EXPECT_EQ(m->Top(), (450 - 300) / 4);
}
