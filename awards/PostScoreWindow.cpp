/*
 * Lets a teacher type a name, score and grade and sends them, with the school details from the
 * settings file, as one database row. The button's action calls PostNewScore, which checks the
 * score, loads the settings, connects and inserts, and gives up with a message at the first step
 * that fails. Only a true result empties the fields. Success also hides the button, and a click on
 * the grade label brings it back.
 */
#include "PostScoreWindow.h"

#include <QSettings>

#include "ScoreText.h"
#include "framework/MySQL.h"

namespace {

fw::WindowDesign design() {
  fw::WindowDesign d;
  d.title = "Untitled";
  d.width = 900;
  d.height = 600;
  d.backColor = QColor(6, 14, 255);
  d.resizable = true;
  return d;
}

}  // namespace

std::optional<PostSettings> PostSettings::Load() {
  const QString path = fw::Files::InPrograms(FileName());
  if (!fw::Files::Exists(path)) return std::nullopt;
  QSettings ini(path, QSettings::IniFormat);
  PostSettings s;
  // A missing key gives an empty string, not an error, which is why the required entries are
  // tested at the end.
  auto text = [&ini](const char* key) { return ini.value(key).toString(); };
  // The fallback covers a missing key as well as text that is not a number: "port=abc" gives 3306.
  // A number that parses is kept unchecked, so "port=0" stays 0.
  auto number = [&ini](const char* key, int fallback) {
    bool ok = false;
    const int v = ini.value(key).toInt(&ok);
    return ok ? v : fallback;
  };
  s.host = text("server/host");
  s.port = number("server/port", 3306);
  s.database = text("server/database");
  s.user = text("server/user");
  s.password = text("server/password");
  s.schoolId = text("school/schoolid");
  s.schoolName = text("school/schoolname");
  s.teacherName = text("school/teachername");
  s.teacherCode = text("school/teachercode");
  s.teacherId = number("school/teacherid", 12345);
  s.city = text("school/city");
  s.state = text("school/state");
  s.county = text("school/county");
  s.zip = text("school/zip");
  // Only what a connection needs is required here. An empty password or school entry passes and is
  // used as it is.
  if (s.host.isEmpty() || s.database.isEmpty() || s.user.isEmpty()) return std::nullopt;
  return s;
}

PostScoreWindow::PostScoreWindow() : WindowOf(design()) {
  Canvas1 = AddCanvas("Canvas1", 10, 10, 800, 135);
  Canvas1->Backdrop("OVLogo900");
  NameField = AddTextField("NameField", 118, 166, 173, 22);
  Label1 = AddLabel("Label1", 9, 167, 97, 20, "Name:");
  Label2 = AddLabel("Label2", 10, 201, 76, 20, "Score:");
  ScoreField = AddTextField("ScoreField", 118, 200, 100, 22);
  GradeField = AddTextField("GradeField", 118, 234, 40, 22);
  Label3 = AddLabel("Label3", 10, 235, 76, 20, "Grade:");
  Label3->MouseDown = [this](int, int) {
    Label3_MouseDown();
    return true;
  };
  for (fw::TextField* f : {NameField, ScoreField, GradeField}) {
    f->SetTextColor(Qt::black);
    f->SetBackColor(Qt::white);
  }
  for (fw::Label* l : {Label1, Label2, Label3}) l->SetAlignment(fw::Align::Left);
  PushButton1 = AddPushButton("PushButton1", 118, 293, 173, 20, "Post Score");
  PushButton1->Action = [this] { PushButton1_Action(); };
}

void PostScoreWindow::PushButton1_Action() {
  // A failed post keeps what was typed, so the teacher can try again without retyping.
  if (!PostNewScore()) return;
  NameField->SetText({});
  ScoreField->SetText({});
  GradeField->SetText({});
}

// The way to a second post: after a successful one the button is hidden until this click.
void PostScoreWindow::Label3_MouseDown() { PushButton1->SetVisible(true); }

bool PostScoreWindow::PostNewScore() {
  const fw::Date now = fw::Date::Now();
  // A score that is not a number would reach the table as 0: it is refused before anything
  // is sent. A fraction is rounded to the nearest whole number.
  const std::optional<int> score = awards::WholeScore(ScoreField->Text());
  if (!score) {
    fw::MsgBox("The score must be a number, such as 350.");
    return false;
  }
  // Read again at each post, so an edited settings file takes effect without a restart.
  const std::optional<PostSettings> settings = PostSettings::Load();
  if (!settings) {
    fw::MsgBox("Score posting is not set up: " + PostSettings::FileName() +
               " beside the programs must name the server, the database and the user.");
    return false;
  }
  fw::MySQLCommunityServer server;
  server.Host = settings->host;
  server.Port = settings->port;
  server.DatabaseName = settings->database;
  server.UserName = settings->user;
  server.Password = settings->password;
  if (!server.Connect()) {
    fw::MsgBox("Not able to connect to Database");
    return false;
  }
  fw::DatabaseRecord rec;
  rec.Column("schoolid", settings->schoolId);
  rec.Column("schoolname", settings->schoolName);
  rec.Column("teachername", settings->teacherName);
  rec.Column("teachercode", settings->teacherCode);
  rec.IntegerColumn("teacherid", settings->teacherId);
  rec.Column("studentname", NameField->Text());
  rec.IntegerColumn("score", *score);
  rec.DateColumn("date", now);
  rec.Column("grade", GradeField->Text());
  rec.Column("city", settings->city);
  rec.Column("state", settings->state);
  rec.Column("county", settings->county);
  rec.Column("zip", settings->zip);
  server.InsertRecord("NumbrookScores", rec);
  if (!server.Error()) server.Commit();
  // Catches both failures: after a failed insert the commit is skipped and the error is still set,
  // and a failed commit sets it here. The connection is closed before the message, so it is not
  // held open while the box waits for an answer.
  if (server.Error()) {
    server.Rollback();
    server.Close();
    fw::MsgBox("New score not posted...");
    return false;
  }
  // Reached only after the commit. Hiding the button keeps a repeated click from posting a second
  // row.
  PushButton1->SetVisible(false);
  server.Close();
  return true;
}
