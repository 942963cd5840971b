#include "PostScoreWindow.h"

#include <QHash>
#include <QRegularExpression>
#include <utility>

#include "HandOvers.h"
#include "ScoreText.h"
#include "common/Colours.h"
#include "framework/MySQL.h"

namespace {

fw::WindowDesign design() {
  return fw::WindowDesign{
      .title = "Post a Score", .width = 900, .height = 600, .backColor = kPostBlue, .resizable = true};
}

}  // namespace

std::optional<PostSettings> PostSettings::Load(QString* problem) {
  QString text;
  if (!fw::Files::ReadText(fw::Files::InData(FileName()), &text)) {
    // Where the programs keep their data elsewhere, the message names that folder.
    const QString where = fw::Files::DataFolderWords() == "the programs' folder"
                              ? QString("beside the programs")
                              : "in the data folder (" + fw::Files::DataFolder() + ")";
    if (problem)
      *problem = "Score posting is not set up: " + FileName() + " " + where +
                 " must name the server, the database, the user and the password.";
    return std::nullopt;
  }
  return Parse(text, problem);
}

std::optional<PostSettings> PostSettings::Parse(const QString& text, QString* problem) {
  QHash<QString, QString> values;
  QString section;
  for (QString line : text.split('\n')) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith('#') || line.startsWith(';')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      section = line.mid(1, line.size() - 2).trimmed().toLower();
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    if (eq <= 0) continue;
    values.insert(section + "/" + line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
  }
  PostSettings s;
  auto text_ = [&values](const char* key) { return values.value(key); };
  auto number = [&values](const char* key, int fallback) {
    bool ok = false;
    const int v = values.value(key).toInt(&ok);
    return ok ? v : fallback;
  };
  s.host = text_("server/host");
  s.port = number("server/port", 3306);
  s.database = text_("server/database");
  s.user = text_("server/user");
  s.password = text_("server/password");
  s.schoolId = text_("school/schoolid");
  s.schoolName = text_("school/schoolname");
  s.teacherName = text_("school/teachername");
  s.teacherCode = text_("school/teachercode");
  s.teacherId = number("school/teacherid", 12345);
  s.city = text_("school/city");
  s.state = text_("school/state");
  s.county = text_("school/county");
  s.zip = text_("school/zip");
  QStringList missing;
  if (s.host.isEmpty()) missing << "host";
  if (s.database.isEmpty()) missing << "database";
  if (s.user.isEmpty()) missing << "user";
  // An account may have an empty password ("password ="), but a file without the line has
  // most likely lost it: the server would only refuse the login, which says less.
  if (!values.contains("server/password")) missing << "password";
  if (!missing.isEmpty()) {
    if (problem)
      *problem = "Score posting is not set up: " + FileName() + " has no " + missing.join(", ") +
                 " in its [server] section.";
    return std::nullopt;
  }
  // A port that is written must be one; only a missing line means the usual 3306.
  if (values.contains("server/port")) {
    const QString written = values.value("server/port");
    bool ok = false;
    const int port = written.toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
      if (problem)
        *problem = "Score posting is not set up: the port in the [server] section of " + FileName() +
                   " is not a number from 1 to 65535 (\"" + written + "\").";
      return std::nullopt;
    }
  }
  // A detail longer than the server's column would make every post fail: it is told now, with
  // the key to correct.
  const std::pair<const char*, const QString*> school[] = {{"schoolid", &s.schoolId},
                                                           {"schoolname", &s.schoolName},
                                                           {"teachername", &s.teacherName},
                                                           {"teachercode", &s.teacherCode},
                                                           {"city", &s.city},
                                                           {"state", &s.state},
                                                           {"county", &s.county},
                                                           {"zip", &s.zip}};
  for (const auto& [key, value] : school) {
    const int chars = CharsBeyondColumn(key, *value);
    if (chars == 0) continue;
    const int most = PostColumnChars(key);
    if (problem)
      *problem = QString(
                     "Score posting is not set up: the %1 in the [school] section of %2 has "
                     "%3 characters (\"%4\"), but the server stores at most %5. Shorten it "
                     "in %2, then post again.")
                     .arg(key, FileName())
                     .arg(chars)
                     .arg(*value)
                     .arg(most);
    return std::nullopt;
  }
  return s;
}

int PostColumnChars(const char* column) {
  for (const PostColumn& c : kPostColumns)
    if (qstrcmp(c.name, column) == 0) return c.maxChars;
  return 0;
}

int CharsBeyondColumn(const char* column, const QString& text) {
  const int chars = static_cast<int>(text.toUcs4().size());
  return chars > PostColumnChars(column) ? chars : 0;
}

PostOutcome SendScoreRow(const PostSettings& settings, const QString& name, int score, const QString& grade,
                         const fw::Date& when, const std::atomic<bool>* abandoned, QString* serverSaid) {
  const auto gone = [abandoned] { return abandoned && abandoned->load(); };
  fw::MySQLCommunityServer server;
  server.Host = settings.host;
  server.Port = settings.port;
  server.DatabaseName = settings.database;
  server.UserName = settings.user;
  server.Password = settings.password;
  if (!server.Connect()) {
    using F = fw::MySQLCommunityServer::ConnectFault;
    switch (server.LastConnectFault()) {
      case F::ServerDown:
        return PostOutcome::ServerDown;
      case F::Unreachable:
        return PostOutcome::Unreachable;
      case F::Refused:
        return PostOutcome::Refused;
      default:
        return PostOutcome::NotConnected;
    }
  }
  // The connection came after the post was abandoned: it is closed with nothing sent.
  if (gone()) return PostOutcome::NotPosted;
  fw::DatabaseRecord rec;
  rec.Column("schoolid", settings.schoolId);
  rec.Column("schoolname", settings.schoolName);
  rec.Column("teachername", settings.teacherName);
  rec.Column("teachercode", settings.teacherCode);
  rec.IntegerColumn("teacherid", settings.teacherId);
  rec.Column("studentname", name);
  rec.IntegerColumn("score", score);
  rec.DateColumn("date", when);
  rec.Column("grade", grade);
  rec.Column("city", settings.city);
  rec.Column("state", settings.state);
  rec.Column("county", settings.county);
  rec.Column("zip", settings.zip);
  server.InsertRecord("NumbrookScores", rec);
  if (!server.Error() && !gone()) server.Commit();
  if (gone()) {
    server.Rollback();
    server.Close();
    return PostOutcome::NotPosted;
  }
  const bool failed = server.Error();
  const int code = server.ErrorCode();
  if (failed && serverSaid) *serverSaid = server.ErrorMessage();
  if (failed) server.Rollback();
  server.Close();
  if (!failed) return PostOutcome::Posted;
  switch (code) {
    case 1146:
      return PostOutcome::NoTable;  // no such table
    case 1142:
      return PostOutcome::NotAllowed;  // the command is denied to the user
    case 1406:
      return PostOutcome::TooLong;  // data too long for a column
    default:
      return PostOutcome::NotPosted;
  }
}

QString NotConnectedMessage(PostOutcome outcome, const PostSettings& s) {
  const QString where = s.host + " (port " + QString::number(s.port) + ")";
  QString why;
  switch (outcome) {
    case PostOutcome::ServerDown:
      why = "The server is down: " + where +
            " answered, but no database server listens there. Ask whoever looks after the "
            "server to start it, or check the port in " +
            PostSettings::FileName() + ".";
      break;
    case PostOutcome::Unreachable:
      why = "The host is unreachable: " + where +
            " could not be found or did not answer. Check the host in " + PostSettings::FileName() +
            " and this computer's network.";
      break;
    case PostOutcome::Refused:
      why = "Access refused: the server at " + where + " did not let the user \"" + s.user +
            "\" into the database \"" + s.database +
            "\". Check the user, the password and "
            "the database in " +
            PostSettings::FileName() + " with whoever looks after the server.";
      break;
    default:
      why = "The server at " + where + " could not be used. Check the settings in " +
            PostSettings::FileName() + " and that the server is running.";
      break;
  }
  return "Not able to connect to Database\n\n" + why;
}

QString NotPostedMessage(PostOutcome outcome, const PostSettings& s, const QString& serverSaid) {
  const QString where = s.host + " (port " + QString::number(s.port) + ")";
  const QString table = "the table NumbrookScores of the database \"" + s.database + "\" on " + where;
  QString why;
  switch (outcome) {
    case PostOutcome::NoTable:
      why = "The table is missing: the database \"" + s.database + "\" on " + where +
            " has no table NumbrookScores. Ask whoever looks after the "
            "server to run the suite's posting-server.sql there, or check the database in " +
            PostSettings::FileName() + ".";
      break;
    case PostOutcome::NotAllowed:
      why = "Not allowed: the user \"" + s.user + "\" may not add rows to " + table +
            ". Ask whoever looks after the server to let it (posting-server.sql does), or "
            "check the user in " +
            PostSettings::FileName() + ".";
      break;
    case PostOutcome::TooLong: {
      static const QRegularExpression column("column '([^']+)'");
      const auto m = column.match(serverSaid);
      why = "A value is too long: the server's column " +
            (m.hasMatch() ? "\"" + m.captured(1) + "\"" : QString("for it")) + " in " + table +
            " holds fewer characters. Shorten it (a school detail in " + PostSettings::FileName() +
            ") and post again, or ask whoever looks after the server to widen the column.";
      break;
    }
    default:
      why = "The server at " + where + " did not take the score" +
            (serverSaid.trimmed().isEmpty() ? QString(".") : " (it said: " + serverSaid.trimmed() + ").") +
            " Post again; if it fails again, show this message to whoever looks after the server.";
      break;
  }
  return "New score not posted...\n\n" + why + "\n\nWhat was typed is kept.";
}

PostScoreWindow::PostScoreWindow() : WindowOf(design()) {
  AddControls({
      fw::CanvasDesign{
          .name = "Canvas1", .at = {10, 10, 800, 135}, .picture = PIC("OVLogo900"), .to = &Canvas1},
      fw::FieldDesign{.name = "NameField",
                      .at = {118, 166, 173, 22},
                      .color = Qt::black,
                      .back = Qt::white,
                      .to = &NameField},
      fw::LabelDesign{.name = "Label1", .at = {9, 167, 97, 20}, .text = "Name:", .to = &Label1},
      fw::LabelDesign{.name = "Label2", .at = {10, 201, 76, 20}, .text = "Score:", .to = &Label2},
      fw::FieldDesign{.name = "ScoreField",
                      .at = {118, 200, 100, 22},
                      .color = Qt::black,
                      .back = Qt::white,
                      .to = &ScoreField},
      fw::FieldDesign{.name = "GradeField",
                      .at = {118, 234, 40, 22},
                      .color = Qt::black,
                      .back = Qt::white,
                      .to = &GradeField},
      fw::LabelDesign{.name = "Label3",
                      .at = {10, 235, 76, 20},
                      .text = "Grade:",
                      .click = [this] { Label3_MouseDown(); },
                      .to = &Label3},
      fw::ButtonDesign{.name = "PushButton1",
                       .at = {118, 293, 173, 20},
                       .caption = "Post Score",
                       .action = [this] { PushButton1_Action(); },
                       .to = &PushButton1},
  });
  PageTimer = AddPageTimer("PageTimer", 100);
}

bool PostScoreWindow::Event_KeyDown(const fw::Key&) {
  // Escape goes back to the launcher the form was opened from (a post on its way is abandoned,
  // as by the close box). Return posts nothing: "Post Score" is not the form's default button,
  // and a half-typed row must not reach the school's table.
  if (!fw::Keyboard::AsyncKeyDown(fw::Keys::Escape) || PageTimer->Mode() != fw::Timer::Off) return true;
  if (ShowLauncher()) PageTimer->SetMode(fw::Timer::Single);
  return true;
}

void PostScoreWindow::PushButton1_Action() {
  // A post on its way is not sent twice; a failed post keeps what was typed, so the teacher
  // can try again without retyping (the fields are cleared once the row is in).
  if (posting_) return;
  PostNewScore();
}

void PostScoreWindow::Label3_MouseDown() { PushButton1->SetVisible(true); }

void PostScoreWindow::setBusy(bool busy) {
  posting_ = busy;
  PushButton1->SetCaption(busy ? "Connecting..." : "Post Score");
  for (fw::TextField* f : {NameField, ScoreField, GradeField}) f->SetEnabled(!busy);
  PushButton1->SetEnabled(!busy);
}

bool PostScoreWindow::PostNewScore() {
  if (posting_) return false;
  const fw::Date now = fw::Date::Now();
  // A score that is not a number would reach the table as 0: it is refused before anything
  // is sent. A fraction is rounded to the nearest whole number.
  const std::optional<int> score = awards::WholeScore(ScoreField->Text());
  if (!score) {
    fw::MsgBox("The score must be a number, such as 350.");
    return false;
  }
  // The form sends no more than the server stores: a longer name or grade is told before
  // anything is sent, and kept for the teacher to shorten.
  const std::pair<const char*, fw::TextField*> typed[] = {{"name", NameField}, {"grade", GradeField}};
  for (const auto& [what, field] : typed) {
    const char* column = field == NameField ? "studentname" : "grade";
    const int chars = CharsBeyondColumn(column, field->Text());
    if (chars == 0) continue;
    const int most = PostColumnChars(column);
    fw::MsgBox(QString("The %1 is too long to post: the server stores at most %2 characters, "
                       "and this one has %3. Shorten it, then post again.")
                   .arg(what)
                   .arg(most)
                   .arg(chars));
    return false;
  }
  QString problem;
  const std::optional<PostSettings> settings = PostSettings::Load(&problem);
  if (!settings) {
    fw::MsgBox(problem);
    return false;
  }
  // An unreachable server can take seconds to answer: the window keeps drawing, its timers
  // and sounds go on, and the button says that it is connecting meanwhile.
  // The program does not wait for the post when it ends, and a post whose window has closed
  // sends nothing (see Event_Close).
  setBusy(true);
  abandoned_ = std::make_shared<std::atomic<bool>>(false);
  // The server's words, written off the window's thread before the outcome comes back.
  auto serverSaid = std::make_shared<QString>();
  RunInBackground(
      [abandoned = abandoned_, settings = *settings, name = NameField->Text(), score = *score,
       grade = GradeField->Text(), now, serverSaid] {
        return SendScoreRow(settings, name, score, grade, now, abandoned.get(), serverSaid.get());
      },
      [this, abandoned = abandoned_, settings = *settings, serverSaid](PostOutcome outcome) {
        if (!*abandoned) postFinished(outcome, settings, *serverSaid);
      });
  return true;
}

void PostScoreWindow::Event_Close() {
  // A post still connecting is abandoned: it sends nothing, whenever its connection comes.
  if (abandoned_) *abandoned_ = true;
}

void PostScoreWindow::postFinished(PostOutcome outcome, const PostSettings& settings,
                                   const QString& serverSaid) {
  setBusy(false);
  switch (outcome) {
    case PostOutcome::NotConnected:
    case PostOutcome::ServerDown:
    case PostOutcome::Unreachable:
    case PostOutcome::Refused:
      fw::MsgBox(NotConnectedMessage(outcome, settings));
      return;
    case PostOutcome::NotPosted:
    case PostOutcome::NoTable:
    case PostOutcome::NotAllowed:
    case PostOutcome::TooLong:
      fw::MsgBox(NotPostedMessage(outcome, settings, serverSaid));
      return;
    case PostOutcome::Posted:
      break;
  }
  PushButton1->SetVisible(false);
  NameField->SetText({});
  ScoreField->SetText({});
  GradeField->SetText({});
}
