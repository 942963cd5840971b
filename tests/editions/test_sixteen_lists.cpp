// The sixteen-word editions' week menu, on-screen list and printed list.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "EditionTest.h"
#include "common/NameEntry.h"

namespace {
class SixteenMenuTest : public SecondGradeTest {
 protected:
  // Opens the menu and lets 300 ms pass before a test sends it keys or the mouse.
  MenuWindow* Menu() {
    MenuWindow* m = MenuWindow::Show();
    Advance(300);
    return m;
  }
};
}  // namespace

TEST_F(SixteenMenuTest, TypedWeeksAreNamedInWordsAndSignsOnlyClick) {
  MenuWindow* m = Menu();
  Digit(m, 2);
  // Two digits typed with no time between them are read as one number, 2 and 5 as week 25.
  Digit(m, 5);
  EXPECT_EQ(QuillModule.WeekNumber, 25);
  EXPECT_EQ(m->TextWeek->Text(), "Week Twenty-Five");
  EXPECT_EQ(m->Text[1]->Text(), "fresher");
  // The array of labels reaches past sixteen; slots without a label hold null, so code that runs
  // over them must stop at the edition's word count.
  EXPECT_EQ(m->Text[17], nullptr) << "sixteen word labels";
  fw::testing::SoundLog().clear();
  // The arrow and the plus sign, which step through the weeks in the list window, leave the menu's
  // week alone and only click.
  Key(m, fw::Keys::Right);
  fw::testing::PressKey(m, fw::Keyboard::MacCodeFromQt(Qt::Key_Plus, {}), "+");
  EXPECT_EQ(QuillModule.WeekNumber, 25);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  // After 400 ms the typed number is finished, so the 3 starts a new one instead of following the
  // 25. The 1 would make 31, and week 3 stays.
  Advance(400);
  Digit(m, 3);
  Digit(m, 1);
  EXPECT_EQ(QuillModule.WeekNumber, 3) << "there is no week 31";
  fw::testing::Hover(m->Push[12]);
  EXPECT_EQ(m->TextWeek->Text(), "Week Twelve");
}

TEST_F(SixteenMenuTest, PrintKeyHidesTheMenuAndTheWayBackFindsItAsLeft) {
  MenuWindow* m = Menu();
  fw::testing::Hover(m->Push[7]);
  Key(m, fw::Keys::P, "p");
  PrintWindow* p = PrintWindow::Current();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(MenuWindow::Current(), m) << "hidden, not closed";
  // The print window goes back to the menu that was hidden, so the week pointed at before, 7, is
  // still chosen and its last word, "year", still shown.
  Key(p, fw::Keys::Return);
  EXPECT_TRUE(m->Visible());
  EXPECT_EQ(m->TextWeek->Text(), "Week Seven");
  EXPECT_EQ(m->Text[16]->Text(), "year");
}

// Unlike printing, this way out really closes the menu: there is no window left to come back to
// once the name entry is open.
TEST_F(SixteenMenuTest, NewStudentClosesTheMenu) {
  MenuWindow* m = Menu();
  fw::testing::Click(m->PushNew);
  Advance(50);
  EXPECT_EQ(MenuWindow::Current(), nullptr);
  EXPECT_NE(NameEntry::Current(), nullptr);
}

// The list is filled by a 25 ms timer, one line at a time, so the test looks at it after the first
// step and again when all lines are done.
TEST_F(SixteenMenuTest, TheListWindowFillsLineByLineWithTheListsDefinitions) {
  MenuWindow* m = Menu();
  fw::testing::Hover(m->Push[22]);
  fw::testing::Click(m->TextWeek);
  ListWindow* l = ListWindow::Current();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(m->Visible());
  EXPECT_EQ(l->windowTitle(), "2Quill Spelling List");
  EXPECT_EQ(l->TextGW->Text(), "Second Grade Spelling - Week 22");
  fw::testing::SoundLog().clear();
  Advance(25);
  EXPECT_EQ(l->TextGW->Text(), "Spelling List - Week 22");
  EXPECT_EQ(l->Text[1]->Text(), "can't - the contraction of can not");
  EXPECT_EQ(l->Text[2]->Text(), "Word 2");
  Advance(16 * 25);
  EXPECT_EQ(l->Text[2]->Text(), "don't - do not");
  EXPECT_EQ(l->Text[4]->Text(), "isn't - is not");
  EXPECT_TRUE(l->Text[6]->Text().startsWith("kittens - baby")) << l->Text[6]->Text().toStdString();
  EXPECT_EQ(l->Text[15]->Text(), "we'll - we will");
  // Counted from the clearing above over 17 steps: the click comes with about every second line,
  // not with each one.
  EXPECT_EQ(Sounds().count("SoftClick"), 9);
  // The database must not stay open once the list is filled. A missing connection object counts as
  // closed too.
  EXPECT_EQ(QuillModule.db && QuillModule.db->IsConnected(), false);

  // A week step blanks the list at once and fills the next week.
  fw::testing::PressKey(l, fw::Keyboard::MacCodeFromQt(Qt::Key_Minus, {}), "-");
  // Read before any time passes: the old week's lines must be gone at once, not written over one
  // by one.
  EXPECT_EQ(l->TextGW->Text(), "2Quill Spelling List...");
  EXPECT_TRUE(l->Text[1]->Text().isEmpty());
  Advance(17 * 25);
  EXPECT_EQ(QuillModule.WeekNumber, 21);
  EXPECT_EQ(l->TextGW->Text(), "Spelling List - Week 21");

  // Return goes back to the menu with the list blanked.
  Key(l, fw::Keys::Return);
  EXPECT_TRUE(m->Visible());
  // The list window is only hidden, and since it is blanked it cannot show an old week for a
  // moment when it is opened again.
  EXPECT_FALSE(l->Visible());
  EXPECT_EQ(l->TextGW->Text(), "2Quill Spelling List...");
}

// The weeks form a ring: back from week 1 leads to week 30 and forward from week 30 to week 1. The
// list gets its 17 steps to fill before each key.
TEST_F(SecondGradeTest, TheListWrapsAtTheEndsOfTheYear) {
  QuillModule.LoadWeek(1);
  ListWindow* l = ListWindow::Show();
  Advance(17 * 25);
  Key(l, fw::Keys::Left);
  Advance(17 * 25);
  EXPECT_EQ(QuillModule.WeekNumber, 30);
  EXPECT_EQ(l->TextGW->Text(), "Spelling List - Week 30");
  Key(l, fw::Keys::Right);
  Advance(17 * 25);
  EXPECT_EQ(QuillModule.WeekNumber, 1);
}

TEST_F(SecondGradeTest, ListAndPrintWindowsTakeTheirOwnPlaceInDisplayMode1) {
  fw::testing::SetScreenSize(1024, 768);
  // In this mode the windows are shifted from the corner: list and print window by 28 and 42,
  // twice the quiz's 14 and 21.
  F7Module.ScreenStatus = 1;
  ListWindow* l = ListWindow::Show();
  EXPECT_EQ(l->Left(), 28);
  EXPECT_EQ(l->Top(), 42);
  PrintWindow* p = PrintWindow::Show();
  EXPECT_EQ(p->Left(), 28);
  EXPECT_EQ(p->Top(), 42);
  VocabWindow* v = VocabWindow::Show();
  EXPECT_EQ(v->Left(), 14);
  EXPECT_EQ(v->Top(), 21);
}

TEST_F(ThirdGradeTest, ThePrintedPageHasSixteenLinesWithTheListsDefinitions) {
  QuillModule.LoadWeek(28);
  const QString pdf = File("page.pdf");
  // Sends the page to a file instead of a printer, so its text can be read back; this must be set
  // before the print button is clicked.
  fw::testing::PrintToPdf(pdf);
  PrintWindow* p = PrintWindow::Show();
  ASSERT_NE(p, nullptr);
  // This edition's print window has no menu button, so code shared by the editions must expect a
  // null pointer here.
  EXPECT_EQ(p->PushMenu, nullptr);
  fw::testing::Click(p->PushPrint1);
  // The page's text as laid out (pdftotext, poppler-utils), blanks run together.
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  // A missing tool fails the test instead of skipping it, so the printed page is never left
  // unchecked without notice.
  ASSERT_FALSE(tool.isEmpty()) << "pdftotext missing: install poppler-utils";
  QProcess proc;
  proc.start(tool, {"-layout", pdf, "-"});
  proc.waitForFinished(20000);
  // simplified() turns line breaks and runs of blanks into single blanks, so the expected lines
  // match whatever spacing -layout puts between the words.
  const QString text = QString::fromUtf8(proc.readAllStandardOutput()).simplified();
  EXPECT_FALSE(text.contains('\f' + QString("Spelling")));
  EXPECT_TRUE(text.contains("Spelling List - Week 28")) << text.toStdString();
  EXPECT_TRUE(text.contains("4. he'd - he would")) << text.toStdString();
  EXPECT_TRUE(text.contains("16. you've - you have")) << text.toStdString();
  EXPECT_FALSE(text.contains("Orvanta")) << "no logo, no maker's name";
}

// The list window reads each of its sixteen lines from the suite database: a missing or
// damaged file is told once, not once per line, and the list still shows its words.
TEST_F(ThirdGradeTest, TheListWindowTellsAMissingOrDamagedSuiteDatabaseOnce) {
  const struct {
    const char* what;
    QByteArray bytes;  // empty: the file is removed
  } cases[] = {
      {"missing", {}},
      {"random bytes", QByteArray(4096, '\x71')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts afresh; a message left from the missing file would otherwise be counted
    // again in the case of the damaged one.
    fw::testing::Reset();
    ResetModules();
    if (c.bytes.isEmpty()) {
      QFile::remove(File("OVDB7.rsd"));
    } else {
      // Truncating replaces the whole database, so none of the real file is left behind the 4096
      // bytes.
      QFile f(File("OVDB7.rsd"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.bytes);
    }
    MenuWindow* m = MenuWindow::Show();
    Advance(300);
    fw::testing::Hover(m->Push[4]);
    fw::testing::Click(m->TextWeek);
    ListWindow* l = ListWindow::Current();
    ASSERT_NE(l, nullptr);
    // 20 steps are more than the 17 the list needs, so all sixteen lines have tried to read their
    // definition before the messages are counted.
    Advance(20 * 25);
    EXPECT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
    // Only the start of the line is compared, because the word must be there even when its
    // definition could not be read.
    EXPECT_TRUE(l->Text[16]->Text().startsWith(QuillModule.Word[16])) << l->Text[16]->Text().toStdString();
    // The printed list of the same week tells nothing more.
    fw::testing::PrintToPdf(File("list.pdf"));
    PrintWindow* p = PrintWindow::Show();
    ASSERT_NE(p, nullptr);
    fw::testing::Click(p->PushPrint1);
    // The count runs on from the list window: still one means that printing added no message of
    // its own.
    EXPECT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
  }
}

// Follows the three windows in a circle: menu to list, list to print, print to menu. List and menu
// are hidden and used again, so each must take its week from QuillModule and not from what it
// showed last.
TEST_F(SecondGradeTest, PrintListFromTheListWindowAndBackToTheMenuByKey) {
  MenuWindow* m = MenuWindow::Show();
  Advance(300);
  fw::testing::Hover(m->Push[9]);
  fw::testing::Click(m->TextWeek);
  ListWindow* l = ListWindow::Current();
  ASSERT_NE(l, nullptr);
  Advance(17 * 25);
  fw::testing::Click(l->PushPrint);
  PrintWindow* p = PrintWindow::Current();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(l->Visible());
  EXPECT_EQ(ListWindow::Current(), l) << "hidden, never closed";
  fw::testing::PressKey(p, fw::Keyboard::MacCodeFromQt(Qt::Key_Plus, {}), "+");
  EXPECT_EQ(QuillModule.WeekNumber, 10);
  EXPECT_EQ(QuillModule.Word[1], "alarm");
  Key(p, fw::Keys::Space, " ");
  // Space goes back to the menu even though the print window was opened from the list.
  EXPECT_TRUE(m->Visible());
  EXPECT_FALSE(p->Visible());
  // The list shown again lists the week loaded now.
  fw::testing::Click(m->TextWeek);
  Advance(17 * 25);
  // The menu was left at week 9 and the print window moved on to 10, so the reused list must be
  // filled anew for week 10.
  EXPECT_EQ(l->TextGW->Text(), "Spelling List - Week 10");
  EXPECT_TRUE(l->Text[1]->Text().startsWith("alarm - ")) << l->Text[1]->Text().toStdString();
}
