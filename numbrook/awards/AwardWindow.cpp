/*
 * Lets a teacher fill in an award form, checks the score and the name, and passes the finished
 * lines to the certificate window through AwardModule. AwardModule.WhichAward arrives as the
 * form's mode and leaves as the certificate number, so the window keeps its own copy of the mode
 * from opening on. The school details are read from the database at opening and written back at
 * each press of a create button, by a background job that does not need the window any more.
 * Buttons that lead elsewhere start PageTimer only when the next window could be shown, so a
 * failure leaves the form in place.
 */
#include "AwardWindow.h"

#include <mutex>

#include "AwardModule.h"
#include "CertificateStore.h"
#include "HandOvers.h"
#include "PrintAwardWindow.h"
#include "ScoreText.h"
#include "common/Colours.h"
#include "common/ControlPanel.h"
#include "common/F7Module.h"
#include "common/Placement.h"
#include "common/Quit.h"

namespace {

// A function and not a constant, so that the screen mode is read each time a window is made.
fw::WindowDesign design() {
  return fw::WindowDesign{.title = "Award information",
                          .width = 800,
                          .height = 600,
                          .backColor = kPanelBlue,
                          .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

const QString kFont = "Times New Roman";

// The first number goes into AwardModule.WhichAward, the second is the lowest score Create
// accepts: 299 is refused, 300 passes.
const AwardWindow::Award kQuorvin{2, 300, "The score must be 300 points or greater to earn the Quorvin Award",
                                  " points on Numbrook Addition",
                                  "Fill in the name of the student who earned the Quorvin Award..."};
// The 600 here must agree with the 600 in ScoreField_TextChange, or the button on show would
// refuse the score that brought it up.
const AwardWindow::Award kDoubleQuorvin{
    3, 600, "The score must be 600 points or greater to earn the Double Quorvin Award",
    " points on Numbrook Addition", "Fill in the name of the student who earned the Double Quorvin Award..."};
const AwardWindow::Award kTalvesh{
    1, 2000, "The score must be 2,000 points or greater to earn the Talvesh Award", " points on Numbrook",
    "Fill in the name of the student who earned the Talvesh Award..."};

// Both rule texts need four entries, because the constructor and Event_Open run over indices 0 to
// 3 to fill the four labels.
const char* const kTopAwardRules[4] = {"The Talvesh Award is earned by students who",
                                       "score 2,000 points or higher on the multiplication",
                                       "or division modules of Numbrook.", ""};
const char* const kFirstAwardRules[4] = {
    "The Quorvin Award is earned by students", "who score 300 points or higher on addition",
    "or subtraction. The Double Quorvin Award", "is earned for scoring 600 points or more."};

}  // namespace

AwardWindow::AwardWindow() : WindowOf(design()) {
  // One handler serves all six fields; it captures this, so the fields must not outlive the
  // window.
  const auto keys = [this](const fw::Key& k) { return Field_KeyDown(k); };
  const fw::FontSpec font{kFont, 16};
  std::vector<fw::ControlDesign> controls{
      fw::FieldDesign{.name = "StudentField",
                      .at = {158, 58, 175, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .to = &StudentField},
      fw::FieldDesign{.name = "ScoreField",
                      .at = {158, 92, 100, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .textChange = [this] { ScoreField_TextChange(); },
                      .to = &ScoreField},
      fw::FieldDesign{.name = "TeacherField",
                      .at = {158, 150, 250, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .to = &TeacherField},
      fw::FieldDesign{.name = "PrincipalField",
                      .at = {158, 182, 250, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .to = &PrincipalField},
      fw::FieldDesign{.name = "SchoolField",
                      .at = {158, 216, 250, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .to = &SchoolField},
      fw::FieldDesign{.name = "DateField",
                      .at = {440, 58, 250, 22},
                      .font = font,
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = keys,
                      .to = &DateField},
      fw::LabelDesign{.name = "StaticText1",
                      .at = {54, 59, 100, 20},
                      .text = "Student Name:",
                      .font = font,
                      .to = &StaticText1},
      fw::LabelDesign{.name = "StaticText2",
                      .at = {54, 218, 100, 20},
                      .text = "School Name:",
                      .font = font,
                      .to = &StaticText2},
      fw::LabelDesign{.name = "StaticText3",
                      .at = {55, 94, 100, 20},
                      .text = "Student Score:",
                      .font = font,
                      .to = &StaticText3},
      fw::LabelDesign{
          .name = "StaticText4", .at = {390, 59, 40, 20}, .text = "Date:", .font = font, .to = &StaticText4},
      fw::LabelDesign{.name = "StaticText5",
                      .at = {40, 150, 109, 20},
                      .text = "Teacher's Name:",
                      .font = font,
                      .to = &StaticText5},
      fw::LabelDesign{.name = "StaticText6",
                      .at = {31, 184, 115, 20},
                      .text = "Principal's Name:",
                      .font = font,
                      .to = &StaticText6},
      fw::CanvasDesign{.name = "CanvasQ", .at = {435, 143, 250, 225}, .to = &CanvasQ},
      fw::CanvasDesign{.name = "QuitButton1",
                       .at = {554, 510, 175, 50},
                       .picture = PIC("Quit175x50"),
                       .click = [this] { QuitButton1_MouseDown(); },
                       .to = &QuitButton1},
      fw::CanvasDesign{.name = "CanvasMenu1",
                       .at = {15, 510, 350, 50},
                       .picture = PIC("OrvantaMenu350"),
                       .click = [this] { CanvasMenu1_MouseDown(); },
                       .to = &CanvasMenu1},
      fw::CanvasDesign{.name = "CanvasCreateQuorvin",
                       .at = {375, 455, 350, 50},
                       .picture = PIC("CreateQuorvin350"),
                       .click = [this] { CanvasCreateQuorvin_MouseDown(); },
                       .to = &CanvasCreateQuorvin},
      fw::CanvasDesign{.name = "CanvasDoubleQuorvin",
                       .at = {15, 455, 350, 50},
                       .picture = PIC("CreateDoubleQuorvin350"),
                       .visible = false,
                       .click = [this] { CanvasDoubleQuorvin_MouseDown(); },
                       .to = &CanvasDoubleQuorvin},
      fw::CanvasDesign{.name = "QuitButton11",
                       .at = {375, 510, 175, 50},
                       .picture = PIC("ControlPanel175x50"),
                       .click = [this] { QuitButton11_MouseDown(); },
                       .to = &QuitButton11},
      fw::CanvasDesign{.name = "CanvasCreateTalvesh",
                       .at = {375, 390, 350, 50},
                       .picture = PIC("CreateTalvesh350"),
                       .visible = false,
                       .click = [this] { CanvasCreateTalvesh_MouseDown(); },
                       .to = &CanvasCreateTalvesh},
  };
  // Where AddControls stores each label it makes, in the order of the text lines. The tops run
  // 270, 290, 310 and 330. The first-award text is the default, and Event_Open replaces it in mode
  // 2.
  fw::Label** rules[4] = {&StaticTextQ1, &StaticTextQ2, &StaticTextQ3, &StaticTextQ4};
  for (int i = 0; i < 4; ++i)
    controls.push_back(fw::LabelDesign{.name = QString("StaticTextQ%1").arg(i + 1),
                                       .at = {40, 270 + 20 * i, 375, 20},
                                       .text = kFirstAwardRules[i],
                                       .font = {kFont, 18, true},
                                       .to = rules[i]});
  AddControls(controls);

  // Gives the next window 100 ms to appear before this one closes; the buttons that lead elsewhere
  // start it for a single run.
  PageTimer = AddPageTimer("PageTimer", 100);
}

void AwardWindow::Event_Open() {
  fw::Sound::Play(SND("Click"));
  // A missing database or row has been reported by the helper (or holds nothing to offer):
  // the three fields then stay empty for the teacher to fill in.
  ProgramDatabase& db = NumbrookDatabase();
  // Stays empty when the database does not open, which is told apart from a row whose fields are
  // blank.
  std::optional<CertificateStore::SchoolDetails> details;
  if (db.OpenQ500()) details = CertificateStore(*db).Details();
  StudentField->SetText({});
  if (details) {
    SchoolField->SetText(details->school);
    TeacherField->SetText(details->teacher);
    PrincipalField->SetText(details->principal);
  }
  // Copied once, because Create overwrites WhichAward. After a refused Quorvin in mode 1 it holds
  // 2, which read again would look like the top-award mode.
  mode_ = AwardModule.WhichAward;
  if (mode_ == 1) {
    CanvasQ->Backdrop(PIC("Quorvin225"));
  } else if (mode_ == 2) {
    // The top-award mode offers one certificate only: the Quorvin button goes, and the Talvesh
    // button moves down from 390 to 450, about where the other stood.
    CanvasQ->Backdrop(PIC("Talvesh225"));
    CanvasCreateQuorvin->SetVisible(false);
    CanvasCreateTalvesh->SetTop(450);
    CanvasCreateTalvesh->SetVisible(true);
    fw::Label* rules[4] = {StaticTextQ1, StaticTextQ2, StaticTextQ3, StaticTextQ4};
    for (int i = 0; i < 4; ++i) rules[i]->SetText(kTopAwardRules[i]);
  }
  // Reached whether or not the open succeeded; the details were copied out before, so nothing
  // below needs the connection.
  db.Close();
  DateField->SetText(fw::Date::Now().LongDate());
}

void AwardWindow::ScoreField_TextChange() {
  // A fraction is dropped; text that is no number counts 0 while it is being typed.
  const double typed = awards::LeadingNumber(ScoreField->Text());
  // The limits are tested before the cast, since converting a double outside the range of int is
  // undefined in C++. 599.9 becomes 599 and 3000000000 becomes 2147483647. The lowest int is
  // written as a subtraction because 2147483648 itself does not fit an int.
  AwardModule.StudentScore = typed >= 2147483647.0    ? 2147483647
                             : typed <= -2147483648.0 ? -2147483647 - 1
                                                      : int(typed);
  // In mode 2 only the Talvesh button is offered, so the score must not bring the other two back.
  if (mode_ != 1) return;
  const bool doubleAward = AwardModule.StudentScore >= 600;
  // Both buttons are put in the same place and exactly one is visible, so passing 600 looks like
  // one button changing its award.
  CanvasCreateQuorvin->SetLeft(380);
  CanvasDoubleQuorvin->SetLeft(380);
  CanvasCreateQuorvin->SetVisible(!doubleAward);
  CanvasDoubleQuorvin->SetVisible(doubleAward);
}

bool AwardWindow::Field_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  return false;
}

// The button pressed decides the award, not the mode; Create does the rest the same way for all
// three.
void AwardWindow::CanvasCreateQuorvin_MouseDown() { Create(kQuorvin); }
void AwardWindow::CanvasDoubleQuorvin_MouseDown() { Create(kDoubleQuorvin); }
void AwardWindow::CanvasCreateTalvesh_MouseDown() { Create(kTalvesh); }

// Opens the database only to learn its path, then leaves the writing to a job that connects by
// itself. The statics below outlive the window, which is what lets a waiting job finish after the
// form has closed.
void AwardWindow::SaveSchoolDetails() {
  // A database that cannot be opened has been reported by the helper.
  ProgramDatabase& program = NumbrookDatabase();
  if (!program.OpenQ500()) {
    program.Close();
    return;
  }
  const QString path = program->Path();
  program.Close();
  // The save is the program's: while another program holds the file locked it is tried again
  // after this window has gone as well, and the certificate goes on meanwhile. The details
  // typed last are the ones stored, also by a save that is still waiting.
  // The writer thread reads them while the window may type new ones.
  static std::mutex latestMutex;
  static CertificateStore::SchoolDetails latest;
  static fw::PendingWrites::Id waiting = 0;
  {
    // Held just long enough to replace all three texts together, so the writer cannot pick up a
    // mix of old and new ones.
    std::lock_guard<std::mutex> g(latestMutex);
    latest = {SchoolField->Text(), TeacherField->Text(), PrincipalField->Text()};
  }
  // No second job is queued while one is pending; an attempt copies the details when it runs, not
  // when it was queued.
  if (fw::PendingWrites::Pending(waiting)) return;
  using R = fw::PendingWrites::Result;
  fw::PendingWrites::Write write;
  write.what = "the school details of the certificate";
  write.file = path;
  // Why the last try failed, for the message.
  auto fault = std::make_shared<fw::Database::Fault>(fw::Database::Fault::Other);
  // Captures the path and the shared fault by value and nothing of the window, so it may run on
  // another thread and after the window is gone. Each try opens its own connection.
  write.attempt = [path, fault](int) {
    fw::Database db(path);
    if (!db.Connect()) {
      *fault = db.FileExists() ? FaultOf(db) : fw::Database::Fault::Missing;
      return R::Failed;
    }
    CertificateStore::SchoolDetails details;
    {
      // The lock covers the copy alone. Holding it during the database work would make the window
      // wait in SaveSchoolDetails for as long as the write takes.
      std::lock_guard<std::mutex> g(latestMutex);
      details = latest;
    }
    // Each step runs only if the one before it succeeded, so a failed SaveDetails is never
    // committed.
    const bool saved = db.Begin() && CertificateStore(db).SaveDetails(details) && db.Commit();
    // Taken before Outcome and Close work on the connection, so that it describes the step that
    // failed.
    if (!saved) *fault = FaultOf(db);
    // Nothing half-written stays and no connection is left open.
    const R r = fw::PendingWrites::Outcome(db, saved);
    db.Close();
    return r;
  };
  // Success stays silent. A job that ended on a lock is reported as busy whatever the last
  // recorded fault was; any other failure uses the fault that attempt left behind.
  write.finished = [fault](R r) {
    if (r != R::Done)
      fw::MsgBox(DatabaseFaultMessage("Database Update Error", "Q500.rsd",
                                      r == R::Locked ? fw::Database::Fault::Busy : *fault));
  };
  // The id is kept in a static, so that a later press, even in a newly opened form, can tell that
  // this save is still pending.
  waiting = fw::PendingWrites::Start(std::move(write));
}

// The school details are saved before the checks, so they are kept even when the score or the name
// is then refused. The score is checked first and each refusal returns at once, so the teacher
// sees one message at a time and the form stays open for correction.
void AwardWindow::Create(const Award& award) {
  fw::Sound::Play(SND("Click"));
  AwardModule.WhichAward = award.certificate;
  SaveSchoolDetails();

  AwardModule.Student = StudentField->Text();
  AwardModule.Score = "scored  " + ScoreField->Text() + award.scoreSuffix;
  AwardModule.School = "Presented at " + SchoolField->Text();
  const QString teacher = TeacherField->Text();
  const QString principal = PrincipalField->Text();
  // With one name missing the other stands alone; with both the line reads "By", the teacher,
  // "and", the principal.
  if (teacher.isEmpty()) AwardModule.Teacher = "By " + principal;
  else if (principal.isEmpty()) AwardModule.Teacher = "By " + teacher;
  else AwardModule.Teacher = "By " + teacher + " and " + principal;

  // Tests the number as typed and not the whole number in AwardModule.StudentScore, so a fraction
  // below the threshold, such as 299.5 for 300, is refused.
  if (awards::LeadingNumber(ScoreField->Text()) < award.threshold) {
    fw::MsgBox(award.scoreMessage);
    return;
  }
  if (StudentField->Text().isEmpty()) {
    fw::MsgBox(award.nameMessage);
    return;
  }
  AwardModule.dd = DateField->Text();
  // The certificate window is opened only after all the lines, the date included, are in
  // AwardModule.
  if (PrintAwardWindow::Show()) PageTimer->SetMode(fw::Timer::Single);
}

void AwardWindow::CanvasMenu1_MouseDown() {
  fw::Sound::Play(SND("Click"));
  if (ShowLauncher()) PageTimer->SetMode(fw::Timer::Single);
}

// Despite its name this button leads back to the control panel; QuitButton1 is the one that ends
// the program.
void AwardWindow::QuitButton11_MouseDown() {
  fw::Sound::Play(SND("Click"));
  if (ControlPanel::Show() != nullptr) PageTimer->SetMode(fw::Timer::Single);
}

void AwardWindow::QuitButton1_MouseDown() { ClickThenQuit(); }
