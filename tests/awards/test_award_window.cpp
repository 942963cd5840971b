// The award form: the remembered school details, today's date, the award of the mode, the
// create button the typed score chooses, and the create buttons' checks and hand-over.
#include <QFile>

#include "numbrook/awards/AwardWindow.h"
#include "numbrook/awards/PostScoreWindow.h"
#include "numbrook/awards/PrintAwardWindow.h"
#include "numbrook/awards/SScoresWindow.h"
#include "common/ControlPanel.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace {
// The form reads its mode from AwardModule.WhichAward and leaves its results in AwardModule, which
// outlives any one window. Cases in a loop therefore share that state, and a test has to set the
// mode again before each opening.
class AwardTest : public NumbrookTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the update below needs Q500.rsd to be in place already.
    NumbrookTest::SetUp();
    // A fixed clock lets the date field and AwardModule.dd be compared with the literal
    // "Wednesday, December 16, 2026".
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    // These texts differ from the built ones ("Your School" and so on), so a form that shows them
    // must have read the row.
    ASSERT_TRUE(ExecSql(Q500(),
                        "UPDATE Talvesh SET School = ?, Teacher = ?, Principal = ? WHERE IDNumber = '1'",
                        {"Pine Hill School", "Ms. Lark", "Mr. Reed"}));
  }
  QString Q500() const { return File("Q500.rsd"); }
  // The mode is set before Show because the form chooses its picture, texts and button while
  // opening. It has to be set each time, since a create press overwrites WhichAward with the
  // certificate's number. EXPECT is used because ASSERT cannot return from a function that has a
  // result.
  AwardWindow* Open(int mode) {
    AwardModule.WhichAward = mode;
    AwardWindow* w = AwardWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  // "Quorvin@380,455" for the one visible create button, several joined by "+".
  QString Buttons(AwardWindow* w) {
    // Names are collected in a fixed order, so two visible buttons would read
    // "Quorvin@380,455+Double@380,455". Comparing with a single name thus also proves that the
    // other two are hidden.
    QStringList shown;
    for (auto [c, name] : {std::pair{w->CanvasCreateQuorvin, "Quorvin"},
                           {w->CanvasDoubleQuorvin, "Double"},
                           {w->CanvasCreateTalvesh, "Talvesh"}})
      if (c->Visible()) shown << QString("%1@%2,%3").arg(name).arg(c->Left()).arg(c->Top());
    return shown.join('+');
  }
  // Setting the score text runs the form's own score handling, so AwardModule.StudentScore and the
  // visible button may change here, before any button is pressed.
  void Fill(AwardWindow* w, const QString& student, const QString& score) {
    w->StudentField->SetText(student);
    w->ScoreField->SetText(score);
  }
  // Reads the row from the file itself, independently of the form's fields. The column name is put
  // into the SQL text because a placeholder can stand for a value but not for a name, so pass only
  // fixed column names.
  QString Stored(const char* column) {
    return QueryValue(Q500(), QString("SELECT %1 FROM Talvesh WHERE IDNumber = '1'").arg(column)).toString();
  }
};
}  // namespace

TEST_F(AwardTest, OpensByModeWithTheRememberedDetailsAndTodaysDate) {
  // The Quorvin button opens at 375,455 and moves to 380,455 once a score is typed, as the next
  // test shows. The two positions are therefore not interchangeable in these tables.
  const struct {
    int mode;
    const char* picture;
    const char* buttons;
    const char* q1;
    const char* q4;
  } cases[] = {
      {1, "Quorvin225", "Quorvin@375,455", "The Quorvin Award is earned by students",
       "is earned for scoring 600 points or more."},
      {2, "Talvesh225", "Talvesh@375,450", "The Talvesh Award is earned by students who", ""},
      {1, "Quorvin225", "Quorvin@375,455", "The Quorvin Award is earned by students",
       "is earned for scoring 600 points or more."},  // after a top-award opening: the form again
  };
  for (const auto& c : cases) {
    // Cleared for each opening, so the single "Click" expected below is the one that this opening
    // plays.
    fw::testing::SoundLog().clear();
    AwardWindow* w = Open(c.mode);
    EXPECT_EQ(w->Title(), "Award information");
    EXPECT_EQ(w->CanvasQ->BackdropName(), c.picture);
    EXPECT_EQ(Buttons(w), c.buttons);
    EXPECT_EQ(w->StaticTextQ1->Text(), c.q1);
    EXPECT_EQ(w->StaticTextQ4->Text(), c.q4);
    EXPECT_EQ(w->StudentField->Text(), "");
    EXPECT_EQ(w->ScoreField->Text(), "");
    EXPECT_EQ(w->SchoolField->Text(), "Pine Hill School");
    EXPECT_EQ(w->TeacherField->Text(), "Ms. Lark");
    EXPECT_EQ(w->PrincipalField->Text(), "Mr. Reed");
    EXPECT_EQ(w->DateField->Text(), "Wednesday, December 16, 2026");
    EXPECT_EQ(Sounds(), QStringList{"Click"});
    // The shared connection is not kept open while the form is up; the details are read and it is
    // closed again.
    EXPECT_FALSE(MathModule.db->IsConnected());
    w->Close();
  }
  // Checked after the loop, so it covers all three openings together.
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(",").toStdString();
}

TEST_F(AwardTest, TheTypedScoreChoosesTheQuorvinOrDoubleQuorvinButton) {
  // One form serves all the steps, so each starts from the button the previous one left. Going
  // from 650 to 65 shows that the Double button gives way again.
  AwardWindow* w = Open(1);
  // The change comes at exactly 600: 599 keeps Quorvin and 600 brings Double. Fractions are cut,
  // not rounded (612.9 gives 612), text without a number counts as 0, and a minus sign is kept, so
  // -700 stays below the limit. A score of 250 still shows the Quorvin button, because the
  // 300-point check waits for the press.
  const struct {
    const char* text;
    int score;
    const char* buttons;
  } steps[] = {
      {"6", 6, "Quorvin@380,455"},      {"65", 65, "Quorvin@380,455"},    {"650", 650, "Double@380,455"},
      {"65", 65, "Quorvin@380,455"},    {"600", 600, "Double@380,455"},   {"599", 599, "Quorvin@380,455"},
      {"250", 250, "Quorvin@380,455"},  {"", 0, "Quorvin@380,455"},       {"abc", 0, "Quorvin@380,455"},
      {"612.9", 612, "Double@380,455"}, {"-700", -700, "Quorvin@380,455"}};
  for (const auto& s : steps) {
    w->ScoreField->SetText(s.text);
    EXPECT_EQ(AwardModule.StudentScore, s.score) << s.text;
    EXPECT_EQ(Buttons(w), s.buttons) << s.text;
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(AwardTest, InTheTopAwardModeTheScoreOnlyStoresItsValue) {
  AwardWindow* w = Open(2);
  // 650 and 2500 are both past the 600 at which mode 1 would switch to the Double button; here the
  // Talvesh button has to stay where it opened.
  for (const char* text : {"650", "2500", "5"}) {
    w->ScoreField->SetText(text);
    EXPECT_EQ(Buttons(w), "Talvesh@375,450") << text;
  }
  EXPECT_EQ(AwardModule.StudentScore, 5);
  // A refused Talvesh create keeps the buttons of the opening: nothing comes to overlap.
  fw::testing::Click(w->CanvasCreateTalvesh);
  // The refused press has set WhichAward to 1, the Talvesh certificate's number, which is also the
  // Quorvin form's mode number. A form that consulted it again now would take 700 for a Double
  // Quorvin score and show that button over the Talvesh one.
  w->ScoreField->SetText("700");
  EXPECT_EQ(Buttons(w), "Talvesh@375,450");
}

TEST_F(AwardTest, EachKeyInAFieldClicksOnceAndIsTyped) {
  AwardWindow* w = Open(1);
  for (fw::TextField* f :
       {w->StudentField, w->ScoreField, w->TeacherField, w->PrincipalField, w->SchoolField, w->DateField}) {
    // Four of these fields open already filled, so each is emptied first; otherwise the typed text
    // would join the old one.
    f->SetText({});
    f->SetFocus();
    // Cleared after the text and focus changes, so only the two keys are counted: "7" and "a" give
    // two clicks.
    fw::testing::SoundLog().clear();
    fw::testing::TypeText(w, "7a");
    // The letter arrives in the score field too: keys are not filtered there, and text that is no
    // number is dealt with at the create press.
    EXPECT_EQ(f->Text(), "7a") << f->Name().toStdString();
    EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"})) << f->Name().toStdString();
  }
}

TEST_F(AwardTest, CreateChecksTheThresholdThenTheNameAndAlwaysSavesTheDetails) {
  // The last column is WhichAward after the press, which numbers certificates and not modes:
  // Talvesh 1, Quorvin 2, Double Quorvin 3. It is set on refused presses too. With both score and
  // name missing, only the score is reported, so that check comes first. A name of two spaces is
  // accepted because only an empty one is refused, and 299.5 does not round up to 300.
  const struct {
    int mode;
    const char* button;
    const char* student;
    const char* score;
    const char* message;  // empty: accepted
    int certificate;
  } cases[] = {
      {1, "CanvasCreateQuorvin", "Ann", "300", "", 2},
      {1, "CanvasCreateQuorvin", "Ann", "299.5",
       "The score must be 300 points or greater to earn the Quorvin Award", 2},
      {1, "CanvasCreateQuorvin", "", "", "The score must be 300 points or greater to earn the Quorvin Award",
       2},
      {1, "CanvasCreateQuorvin", "", "450", "Fill in the name of the student who earned the Quorvin Award...",
       2},
      {1, "CanvasCreateQuorvin", "  ", "450", "", 2},
      {1, "CanvasDoubleQuorvin", "Ann", "600", "", 3},
      {1, "CanvasDoubleQuorvin", "Ann", "599.9",
       "The score must be 600 points or greater to earn the Double Quorvin Award", 3},
      {1, "CanvasDoubleQuorvin", "", "700",
       "Fill in the name of the student who earned the Double Quorvin Award...", 3},
      {2, "CanvasCreateTalvesh", "Ann", "2000", "", 1},
      {2, "CanvasCreateTalvesh", "Ann", "1999",
       "The score must be 2,000 points or greater to earn the Talvesh Award", 1},
      {2, "CanvasCreateTalvesh", "", "abc",
       "The score must be 2,000 points or greater to earn the Talvesh Award", 1},
  };
  int n = 0;
  for (const auto& c : cases) {
    AwardWindow* w = Open(c.mode);
    Fill(w, c.student, c.score);
    // A new name for each case ("School 1", "School 2", ...) proves that this very press saved it,
    // not an earlier one.
    const QString school = QString("School %1").arg(++n);
    w->SchoolField->SetText(school);
    // A marker that only an accepted press replaces with the form's date; after a refusal it must
    // still be there.
    AwardModule.dd = "old date";
    fw::testing::MessageLog().clear();
    fw::testing::SoundLog().clear();
    // The press goes straight to the named control, since the form may be hiding it. A score of
    // 599.9 counts as 599 and shows the Quorvin button, yet the Double button's own check is what
    // that case is after.
    w->Control<fw::Canvas>(c.button)->MouseDown(1, 1);
    EXPECT_EQ(Sounds().first(), "Click");
    EXPECT_EQ(AwardModule.WhichAward, c.certificate) << c.button;
    EXPECT_EQ(Stored("School"), school) << "saved on every press";
    // AwardModule.School takes the certificate's wording, while the database row keeps the bare
    // text.
    EXPECT_EQ(AwardModule.School, "Presented at " + school);
    EXPECT_EQ(AwardModule.Student, c.student);
    EXPECT_FALSE(MathModule.db->IsConnected());
    if (*c.message) {
      EXPECT_EQ(Messages(), QStringList{c.message}) << c.button << " " << c.score;
      EXPECT_EQ(PrintAwardWindow::Current(), nullptr);
      EXPECT_EQ(AwardModule.dd, "old date");
      // Twice the 100 after which an accepted form closes, so a closing wrongly started by the
      // refusal would show.
      Advance(200);
      EXPECT_EQ(AwardWindow::Current(), w) << "a refused press leaves the form open";
      w->Close();
    } else {
      EXPECT_TRUE(Messages().isEmpty()) << c.button << " " << c.score << Messages().join(",").toStdString();
      ASSERT_NE(PrintAwardWindow::Current(), nullptr);
      EXPECT_EQ(AwardModule.dd, "Wednesday, December 16, 2026");
      // The form stays up behind the certificate and closes at exactly 100 on the test clock:
      // still open at 99, gone one step later.
      Advance(99);
      EXPECT_EQ(AwardWindow::Current(), w);
      Advance(1);
      EXPECT_EQ(AwardWindow::Current(), nullptr);
      // Closed so that a later refused case can expect no certificate window at all.
      PrintAwardWindow::Current()->Close();
    }
  }
}

TEST_F(AwardTest, TheCertificateLinesCarryTheTextsAsTyped) {
  // The score is carried as text, so "0450pts" keeps its zero and letters, and "scored" is
  // followed by two spaces. Quorvin lines end in "Numbrook Addition", Talvesh lines in "Numbrook".
  // " and " appears only when both names are non-empty. A teacher of one space counts as a name,
  // hence the three spaces in "By   and Mr. Reed", while two empty names leave just "By ".
  const struct {
    const char* button;
    const char* score;
    const char* teacher;
    const char* principal;
    const char* school;
    const char* scoreLine;
    const char* teacherLine;
    const char* schoolLine;
  } cases[] = {
      {"CanvasCreateQuorvin", "0450pts", "Ms. Lark", "Mr. Reed", "Pine",
       "scored  0450pts points on Numbrook Addition", "By Ms. Lark and Mr. Reed", "Presented at Pine"},
      {"CanvasDoubleQuorvin", "650", "Ms. Lark", "", "", "scored  650 points on Numbrook Addition",
       "By Ms. Lark", "Presented at "},
      {"CanvasCreateTalvesh", "2100", "", "Mr. Reed", "Pine", "scored  2100 points on Numbrook",
       "By Mr. Reed", "Presented at Pine"},
      {"CanvasCreateTalvesh", "2100", "", "", "Pine", "scored  2100 points on Numbrook", "By ",
       "Presented at Pine"},
      {"CanvasCreateTalvesh", "2100", " ", "Mr. Reed", "Pine", "scored  2100 points on Numbrook",
       "By   and Mr. Reed", "Presented at Pine"},
  };
  for (const auto& c : cases) {
    // The Talvesh button belongs to mode 2 and the other two to mode 1.
    AwardWindow* w = Open(QString(c.button) == "CanvasCreateTalvesh" ? 2 : 1);
    Fill(w, "Ann Lee", c.score);
    w->TeacherField->SetText(c.teacher);
    w->PrincipalField->SetText(c.principal);
    w->SchoolField->SetText(c.school);
    w->Control<fw::Canvas>(c.button)->MouseDown(1, 1);
    // AwardModule.Score is the finished sentence for the certificate; the number is kept apart in
    // StudentScore.
    EXPECT_EQ(AwardModule.Score, c.scoreLine);
    EXPECT_EQ(AwardModule.Teacher, c.teacherLine);
    EXPECT_EQ(AwardModule.School, c.schoolLine);
    // The next opening offers the details just saved.
    Advance(100);
    // The accepted form has closed by now, so this is a fresh one. It must show the bare texts,
    // such as "Pine", without the "Presented at " that the certificate's line carries.
    w = Open(1);
    EXPECT_EQ(w->TeacherField->Text(), c.teacher);
    EXPECT_EQ(w->PrincipalField->Text(), c.principal);
    EXPECT_EQ(w->SchoolField->Text(), c.school);
    w->Close();
    if (PrintAwardWindow::Current()) PrintAwardWindow::Current()->Close();
  }
}

TEST_F(AwardTest, AMissingPictureDatabaseIsReportedAndTheCertificateStillWorks) {
  // Removed before the form opens, so both the reading of the details and the later save meet a
  // missing file.
  QFile::remove(Q500());
  AwardWindow* w = Open(1);
  EXPECT_TRUE(OneMessage("Could not find the database Q500", "Q500.rsd"));
  EXPECT_EQ(w->SchoolField->Text(), "");
  EXPECT_TRUE(w->Visible());
  Fill(w, "Ann", "320");
  // Drops the message of the opening, so the check below speaks for the press alone.
  fw::testing::MessageLog().clear();
  fw::testing::Click(w->CanvasCreateQuorvin);
  EXPECT_TRUE(Messages().isEmpty()) << "told once, at the opening: " << Messages().join(" | ").toStdString();
  EXPECT_NE(PrintAwardWindow::Current(), nullptr);
  EXPECT_FALSE(QFile::exists(Q500())) << "never created by opening";
}

TEST_F(AwardTest, AMissingDetailsRowOpensEmptyAndACreateSaysItCouldNotSave) {
  ASSERT_TRUE(ExecSql(Q500(), "DELETE FROM Talvesh"));
  AwardWindow* w = Open(2);
  EXPECT_EQ(w->TeacherField->Text(), "");
  // Unlike a missing file, a missing row is not reported on opening; the message comes only when a
  // save has nowhere to go.
  EXPECT_TRUE(Messages().isEmpty());
  Fill(w, "Ann", "2500");
  fw::testing::Click(w->CanvasCreateTalvesh);
  // The sentence first, then the file, the cause (a row it needs is gone) and what to do.
  EXPECT_TRUE(OneMessage("Database Update Error", "Q500.rsd"));
  EXPECT_TRUE(Messages()[0].contains("incomplete")) << Messages()[0].toStdString();
  EXPECT_NE(PrintAwardWindow::Current(), nullptr) << "the certificate does not depend on the row";
  // The save changes an existing row and reports failure when there is none, instead of inserting
  // one.
  EXPECT_EQ(QueryValue(Q500(), "SELECT COUNT(*) FROM Talvesh").toInt(), 0) << "no row is made up";
  EXPECT_FALSE(MathModule.db->IsConnected());
}

// Another program holds the picture database while the teacher creates the certificate: the
// certificate goes on at once, and the school details are the program's to save, after the
// form has gone as well, once the lock clears; the details typed last are the ones kept.
TEST_F(AwardTest, SchoolDetailsSavedWhileAnotherProgramHoldsTheFileAreStoredOnceTheLockClears) {
  // Taken before the form opens, so the form can neither read the stored details nor save new
  // ones.
  auto lock = std::make_unique<HeldLock>(Q500());
  ASSERT_TRUE(lock->Holding());
  AwardWindow* w = Open(2);
  // At 1999, one point short of 2,000, the press is refused but still hands over its details. "Elm
  // School" is thus waiting to be saved when the second press brings "Oak School".
  Fill(w, "Ann", "1999");
  w->SchoolField->SetText("Elm School");
  fw::testing::Click(w->CanvasCreateTalvesh);  // refused: the score is too low
  // Drops what was reported up to the refusal; from here on, waiting for the lock must produce no
  // message.
  fw::testing::MessageLog().clear();
  w->ScoreField->SetText("2500");
  w->SchoolField->SetText("Oak School");
  w->TeacherField->SetText("Ms. Vale");
  w->PrincipalField->SetText("Mr. Reed");  // the form could not read the stored details
  fw::testing::Click(w->CanvasCreateTalvesh);
  EXPECT_NE(PrintAwardWindow::Current(), nullptr) << "the certificate does not wait";
  EXPECT_EQ(AwardModule.School, "Presented at Oak School");
  Advance(200);
  EXPECT_EQ(AwardWindow::Current(), nullptr);
  // A long wait under the lock: the save must neither give up nor complain in that time.
  Advance(8000);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  lock.reset();
  // The lock is gone but the test clock has not moved since, so no new attempt at saving has been
  // made.
  EXPECT_EQ(Stored("School"), "Pine Hill School") << "nothing yet";
  // The next attempt falls within this step of 1000.
  Advance(1000);
  EXPECT_EQ(Stored("School"), "Oak School");
  EXPECT_EQ(Stored("Teacher"), "Ms. Vale");
  EXPECT_EQ(Stored("Principal"), "Mr. Reed");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  // Nothing may stay queued: a leftover save of "Elm School" could still replace the newer
  // details.
  EXPECT_FALSE(fw::PendingWrites::Any());
}

// A certificate database the teachers' accounts cannot write: the details cannot be kept,
// and the message says so and what to do; the certificate goes on and the file is untouched.
TEST_F(AwardTest, AWriteProtectedPictureDatabaseSaysWhyTheDetailsWereNotSaved) {
  // Accounts such as root write to a file whatever its permissions say, so the failure could not
  // be produced there and the test ends without checking anything.
  if (!RunsAsOrdinaryUser()) return;
  // Reading stays allowed for all three groups, so the form opens normally and only the save
  // fails.
  ASSERT_TRUE(QFile::setPermissions(
      Q500(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  AwardWindow* w = Open(1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  w->SchoolField->SetText("Oak Lane School");
  Fill(w, "Ann", "320");
  fw::testing::Click(w->CanvasCreateQuorvin);
  // ASSERT rather than EXPECT, because the next line takes the first message and needs one to
  // exist.
  ASSERT_TRUE(OneMessage("Database Update Error", "Q500.rsd"));
  EXPECT_TRUE(Messages()[0].contains("cannot be written")) << Messages()[0].toStdString();
  EXPECT_NE(PrintAwardWindow::Current(), nullptr);
  EXPECT_EQ(Stored("School"), "Pine Hill School");
}

TEST_F(AwardTest, NavigationAndTheControlPanelPictures) {
  // CanvasMenu1 leads to the launcher window, QuitButton11 to the control panel.
  const struct {
    const char* control;
    bool panel;
  } cases[] = {{"CanvasMenu1", false}, {"QuitButton11", true}};
  for (const auto& c : cases) {
    AwardWindow* w = Open(1);
    fw::testing::SoundLog().clear();
    fw::testing::Click(w->Control<fw::Canvas>(c.control));
    EXPECT_EQ(Sounds().first(), "Click");
    if (c.panel) {
      EXPECT_NE(ControlPanel::Current(), nullptr);
    } else {
      EXPECT_NE(ShellWindow::Current(), nullptr);
    }
    // Leaving follows the same timing as an accepted create: the new window is up at once and the
    // form closes at 100.
    Advance(99);
    EXPECT_EQ(AwardWindow::Current(), w);
    Advance(1);
    EXPECT_EQ(AwardWindow::Current(), nullptr);
    // Closes what this case opened, so the next one cannot mistake an older window for its own.
    for (fw::Window* open : fw::Window::OpenWindows()) open->Close();
  }
  // QuitButton1, unlike QuitButton11 above, asks the whole application to end, so it is tried last
  // and on a form of its own.
  AwardWindow* w = Open(1);
  fw::testing::Click(w->QuitButton1);
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(AwardTest, TheControlPanelsAwardPicturesOpenTheFormInTheirMode) {
  // WhichAward is not set by the test here; the clicked picture has to do it. As the first picture
  // leaves 2 behind, the second passes only if it really changes the mode to 1.
  for (auto [picture, mode] : {std::pair{"CanvasTalvesh", 2}, {"CanvasQuorvin", 1}}) {
    ControlPanel* panel = ControlPanel::Show();
    fw::testing::SoundLog().clear();
    fw::testing::Click(panel->Control<fw::Canvas>(picture));
    AwardWindow* w = AwardWindow::Current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(AwardModule.WhichAward, mode);
    EXPECT_EQ(w->CanvasQ->BackdropName(), mode == 2 ? "Talvesh225" : "Quorvin225");
    Advance(100);
    EXPECT_EQ(ControlPanel::Current(), nullptr);
    w->Close();
  }
}

TEST_F(AwardTest, TheAdultWindowsPlaceThemselvesByTheDisplayModeButThePostingFormDoesNot) {
  struct Place {
    int left, top, width, height;
  };
  // In mode 2 the height comes to 768 - 5 - 19 = 744: the top offset of 5 and a further 19 are
  // taken off the 768.
  const struct {
    int mode;
    Place placed;
  } modes[] = {{1, {14, 21, 800, 600}}, {2, {0, 5, 1024, 768 - 5 - 19}}};
  for (const auto& m : modes) {
    // Set before the windows below are shown, as they take their place and size when they open.
    F7Module.ScreenStatus = m.mode;
    AwardModule.WhichAward = 1;
    // All three are opened by this initialiser, so they are up together before the first one is
    // measured.
    const std::pair<const char*, fw::Window*> windows[] = {{"award", AwardWindow::Show()},
                                                           {"preview", PrintAwardWindow::Show()},
                                                           {"browser", SScoresWindow::Show()}};
    for (auto [name, w] : windows) {
      ASSERT_NE(w, nullptr) << name;
      EXPECT_EQ(w->Left(), m.placed.left) << name << " mode " << m.mode;
      EXPECT_EQ(w->Top(), m.placed.top) << name << " mode " << m.mode;
      EXPECT_EQ(w->Width(), m.placed.width) << name << " mode " << m.mode;
      EXPECT_EQ(w->Height(), m.placed.height) << name << " mode " << m.mode;
      w->Close();
    }
    // The posting form stays at 900 by 600 in both modes; only its size is checked, not its
    // position.
    PostScoreWindow* post = PostScoreWindow::Show();
    EXPECT_EQ(post->Width(), 900) << "mode " << m.mode;
    EXPECT_EQ(post->Height(), 600) << "mode " << m.mode;
    post->Close();
  }
}
