#include "AwardWindow.h"

#include "AwardModule.h"
#include "HandOvers.h"
#include "PrintAwardWindow.h"
#include "ScoreText.h"
#include "common/F7Module.h"
#include "common/Placement.h"

namespace {

fw::WindowDesign design() {
  fw::WindowDesign d;
  d.title = "Award information";
  d.width = 800;
  d.height = 600;
  d.backColor = QColor(29, 29, 255);
  return d;
}

const QString kFont = "Times New Roman";

const AwardWindow::Award kQuorvin{
    2, 300, "The score must be 300 points or greater to earn the Quorvin Award",
    " points on Numbrook Addition", "Fill in the name of the student who earned the Quorvin Award..."};
const AwardWindow::Award kDoubleQuorvin{
    3, 600, "The score must be 600 points or greater to earn the Double Quorvin Award",
    " points on Numbrook Addition",
    "Fill in the name of the student who earned the Double Quorvin Award..."};
const AwardWindow::Award kTalvesh{
    1, 2000, "The score must be 2,000 points or greater to earn the Talvesh Award",
    " points on Numbrook", "Fill in the name of the student who earned the Talvesh Award..."};

const char* const kTopAwardRules[4] = {"The Talvesh Award is earned by students who",
                                       "score 2,000 points or higher on the multiplication",
                                       "or division modules of Numbrook.", ""};
const char* const kFirstAwardRules[4] = {"The Quorvin Award is earned by students",
                                         "who score 300 points or higher on addition",
                                         "or subtraction. The Double Quorvin Award",
                                         "is earned for scoring 600 points or more."};

}  // namespace

AwardWindow::AwardWindow() : WindowOf(design()) {
  auto field = [this](const char* name, int l, int t, int w) {
    fw::TextField* f = AddTextField(name, l, t, w, 22);
    f->SetFont({kFont, 16});
    f->SetTextColor(Qt::black);
    f->SetBackColor(Qt::white);
    f->KeyDown = [this](const fw::Key& k) { return Field_KeyDown(k); };
    return f;
  };
  StudentField = field("StudentField", 158, 58, 175);
  ScoreField = field("ScoreField", 158, 92, 100);
  ScoreField->TextChange = [this] { ScoreField_TextChange(); };
  TeacherField = field("TeacherField", 158, 150, 250);
  PrincipalField = field("PrincipalField", 158, 182, 250);
  SchoolField = field("SchoolField", 158, 216, 250);
  DateField = field("DateField", 440, 58, 250);

  auto label = [this](const char* name, int l, int t, int w, const char* text) {
    fw::Label* lb = AddLabel(name, l, t, w, 20, text);
    lb->SetFont({kFont, 16});
    lb->SetAlignment(fw::Align::Left);
    return lb;
  };
  StaticText1 = label("StaticText1", 54, 59, 100, "Student Name:");
  StaticText2 = label("StaticText2", 54, 218, 100, "School Name:");
  StaticText3 = label("StaticText3", 55, 94, 100, "Student Score:");
  StaticText4 = label("StaticText4", 390, 59, 40, "Date:");
  StaticText5 = label("StaticText5", 40, 150, 109, "Teacher's Name:");
  StaticText6 = label("StaticText6", 31, 184, 115, "Principal's Name:");

  PageTimer = AddPageTimer("PageTimer", 100);

  auto canvas = [this](const char* name, int l, int t, int w, int h, void (AwardWindow::*handler)()) {
    fw::Canvas* c = AddCanvas(name, l, t, w, h);
    if (handler) {
      c->MouseDown = [this, handler](int, int) {
        (this->*handler)();
        return true;
      };
    }
    return c;
  };
  CanvasQ = canvas("CanvasQ", 435, 143, 250, 225, nullptr);
  QuitButton1 = canvas("QuitButton1", 554, 510, 175, 50, &AwardWindow::QuitButton1_MouseDown);
  QuitButton1->Backdrop("Quit175x50");
  CanvasMenu1 = canvas("CanvasMenu1", 15, 510, 350, 50, &AwardWindow::CanvasMenu1_MouseDown);
  CanvasMenu1->Backdrop("OrvantaMenu350");
  CanvasCreateQuorvin = canvas("CanvasCreateQuorvin", 375, 455, 350, 50, &AwardWindow::CanvasCreateQuorvin_MouseDown);
  CanvasCreateQuorvin->Backdrop("CreateQuorvin350");
  CanvasDoubleQuorvin = canvas("CanvasDoubleQuorvin", 15, 455, 350, 50, &AwardWindow::CanvasDoubleQuorvin_MouseDown);
  CanvasDoubleQuorvin->Backdrop("CreateDoubleQuorvin350");
  CanvasDoubleQuorvin->SetVisible(false);
  QuitButton11 = canvas("QuitButton11", 375, 510, 175, 50, &AwardWindow::QuitButton11_MouseDown);
  QuitButton11->Backdrop("ControlPanel175x50");
  CanvasCreateTalvesh = canvas("CanvasCreateTalvesh", 375, 390, 350, 50, &AwardWindow::CanvasCreateTalvesh_MouseDown);
  CanvasCreateTalvesh->Backdrop("CreateTalvesh350");
  CanvasCreateTalvesh->SetVisible(false);

  fw::Label* rules[4];
  for (int i = 0; i < 4; ++i) {
    rules[i] = AddLabel(QString("StaticTextQ%1").arg(i + 1), 40, 270 + 20 * i, 375, 20,
                        kFirstAwardRules[i]);
    rules[i]->SetFont({kFont, 18, true});
    rules[i]->SetAlignment(fw::Align::Left);
  }
  StaticTextQ1 = rules[0];
  StaticTextQ2 = rules[1];
  StaticTextQ3 = rules[2];
  StaticTextQ4 = rules[3];
}

void AwardWindow::Event_Open() {
  fw::Sound::Play("Click");
  PlaceWindow(this, F7Module.ScreenStatus, Placement::Numbrook);
  // A missing database or row has been reported by the helper (or holds nothing to offer):
  // the three fields then stay empty for the teacher to fill in.
  ProgramDatabase& db = NumbrookDatabase();
  std::unique_ptr<fw::RecordSet> rs;
  if (db.OpenQ500()) rs = db->SQLSelect("SELECT * FROM Talvesh WHERE IDNumber = '1'");
  StudentField->SetText({});
  if (rs && !rs->EOF_()) {
    SchoolField->SetText(rs->Column("School").StringValue());
    TeacherField->SetText(rs->Column("Teacher").StringValue());
    PrincipalField->SetText(rs->Column("Principal").StringValue());
  }
  mode_ = AwardModule.WhichAward;
  if (mode_ == 1) {
    CanvasQ->Backdrop("Quorvin225");
  } else if (mode_ == 2) {
    CanvasQ->Backdrop("Talvesh225");
    CanvasCreateQuorvin->SetVisible(false);
    CanvasCreateTalvesh->SetTop(450);
    CanvasCreateTalvesh->SetVisible(true);
    fw::Label* rules[4] = {StaticTextQ1, StaticTextQ2, StaticTextQ3, StaticTextQ4};
    for (int i = 0; i < 4; ++i) rules[i]->SetText(kTopAwardRules[i]);
  }
  db.Close();
  DateField->SetText(fw::Date::Now().LongDate());
}

void AwardWindow::ScoreField_TextChange() {
  // A fraction is dropped; text that is no number counts 0 while it is being typed.
  const double typed = awards::LeadingNumber(ScoreField->Text());
  AwardModule.StudentScore = typed >= 2147483647.0 ? 2147483647
                            : typed <= -2147483648.0 ? -2147483647 - 1
                                                     : int(typed);
  if (mode_ != 1) return;
  const bool doubleAward = AwardModule.StudentScore >= 600;
  CanvasCreateQuorvin->SetLeft(380);
  CanvasDoubleQuorvin->SetLeft(380);
  CanvasCreateQuorvin->SetVisible(!doubleAward);
  CanvasDoubleQuorvin->SetVisible(doubleAward);
}

bool AwardWindow::Field_KeyDown(const fw::Key&) {
  fw::Sound::Play("Click");
  return false;
}

void AwardWindow::CanvasCreateQuorvin_MouseDown() { Create(kQuorvin); }
void AwardWindow::CanvasDoubleQuorvin_MouseDown() { Create(kDoubleQuorvin); }
void AwardWindow::CanvasCreateTalvesh_MouseDown() { Create(kTalvesh); }

void AwardWindow::SaveSchoolDetails() {
  // A database that cannot be opened has been reported by the helper.
  ProgramDatabase& program = NumbrookDatabase();
  if (!program.OpenQ500()) {
    program.Close();
    return;
  }
  fw::Database& db = *program;
  const bool saved =
      db.Begin() &&
      db.SQLExecute("UPDATE Talvesh SET School = ?, Teacher = ?, Principal = ? WHERE IDNumber = '1'",
                    {SchoolField->Text(), TeacherField->Text(), PrincipalField->Text()}) &&
      db.RowsAffected() == 1 && db.Commit();
  if (!saved) {
    // Nothing half-written stays and no connection is left open; the certificate goes on.
    db.Rollback();
    fw::MsgBox("Database Update Error");
  }
  NumbrookDatabase().Close();
}

void AwardWindow::Create(const Award& award) {
  fw::Sound::Play("Click");
  AwardModule.WhichAward = award.certificate;
  SaveSchoolDetails();

  AwardModule.Student = StudentField->Text();
  AwardModule.Score = "scored  " + ScoreField->Text() + award.scoreSuffix;
  AwardModule.School = "Presented at " + SchoolField->Text();
  const QString teacher = TeacherField->Text();
  const QString principal = PrincipalField->Text();
  if (teacher.isEmpty()) AwardModule.Teacher = "By " + principal;
  else if (principal.isEmpty()) AwardModule.Teacher = "By " + teacher;
  else AwardModule.Teacher = "By " + teacher + " and " + principal;

  if (awards::LeadingNumber(ScoreField->Text()) < award.threshold) {
    fw::MsgBox(award.scoreMessage);
    return;
  }
  if (StudentField->Text().isEmpty()) {
    fw::MsgBox(award.nameMessage);
    return;
  }
  AwardModule.dd = DateField->Text();
  if (PrintAwardWindow::Show()) PageTimer->SetMode(fw::Timer::Single);
}

void AwardWindow::CanvasMenu1_MouseDown() {
  fw::Sound::Play("Click");
  if (ShowLauncher()) PageTimer->SetMode(fw::Timer::Single);
}

void AwardWindow::QuitButton11_MouseDown() {
  fw::Sound::Play("Click");
  if (ShowControlPanel()) PageTimer->SetMode(fw::Timer::Single);
}

void AwardWindow::QuitButton1_MouseDown() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}
