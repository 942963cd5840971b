// The score-posting form without a server: the statement built, the settings file read as
// written, the checks made before anything is sent, and how the form is reached. Posting to a
// real server is tested in tests/posting.
#include <QFile>
#include <QSqlDatabase>

#include "numbrook/awards/PostScoreWindow.h"
#include "framework/MySQL.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace {
// Unusual enough that finding it in an error message could not be chance.
const char* const kPassword = "s3cret-Pa55";

class PostScoreTest : public NumbrookTest {};
}  // namespace

TEST(MySQLClient, TheInsertBindsEveryValueAndQuotesOnlyPlainNames) {
  fw::DatabaseRecord rec;
  // SQL inside a value is harmless only because the statement holds a "?" for it; the text itself
  // travels separately in Values().
  rec.Column("studentname", "Robert'); DROP TABLE NumbrookScores;--");
  rec.IntegerColumn("score", 350);
  // Despite its name, DateColumn keeps the time as well: the bound text is "2026-12-16 14:30:05".
  rec.DateColumn("date", fw::Date(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5))));
  // Columns keep the order in which they were added, and Values() follows it, so the first "?"
  // belongs to studentname and the last to date.
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", rec),
            "INSERT INTO `NumbrookScores` (`studentname`, `score`, `date`) VALUES (?, ?, ?)");
  EXPECT_EQ(rec.Values(),
            (QVariantList{"Robert'); DROP TABLE NumbrookScores;--", 350, "2026-12-16 14:30:05"}));
  // Names cannot be bound, so a table or column name containing a backtick yields an empty
  // statement rather than an escaped name. A record without columns yields the same.
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("Numbrook`Scores", rec), "");
  fw::DatabaseRecord bad;
  bad.Column("name`) VALUES (1);--", "x");
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", bad), "");
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", fw::DatabaseRecord{}), "");
}

TEST(MySQLClient, AServerThatIsDownFailsToConnect) {
  fw::MySQLCommunityServer server;
  server.Host = "127.0.0.1";
  server.Port = 1;  // nothing listens there
  server.DatabaseName = "scores";
  server.UserName = "poster";
  server.Password = kPassword;
  EXPECT_FALSE(server.Connect());
  EXPECT_TRUE(server.Error());
  // The error text must not carry the password, even though the server object holds it.
  EXPECT_FALSE(server.ErrorMessage().contains(kPassword));
  fw::DatabaseRecord rec;
  rec.IntegerColumn("score", 1);
  // Inserting without a connection must end in an error too, not pass silently.
  server.InsertRecord("NumbrookScores", rec);
  EXPECT_TRUE(server.Error()) << "nothing goes anywhere without a connection";
}

TEST(PostSettingsFile, ValuesAreReadAsWritten) {
  // Each line is split at its first "=" and the blanks around key and value are dropped. "county =
  // Lane = West" gives "Lane = West", and the password loses its outer spaces but keeps its comma,
  // semicolon, quote and "=". A common INI reader might take those for a list, a comment or
  // quoting.
  const QString text =
      "# written by the school's administrator\n"
      "[server]\n"
      "host = 127.0.0.1\n"
      "port=3307\n"
      "database = numbrook\n"
      "user = numbrook\n"
      "password =  a,b;c\"d=e  \n"
      "\n"
      "[school]\n"
      "schoolname = Smith, Jones Elementary\n"
      "teachername = Ann \"Nan\" Lark\n"
      "city = Maple; Old Town\n"
      "county = Lane = West\n"
      "zip = 97401\n";
  const std::optional<PostSettings> s = PostSettings::Parse(text);
  // The lines below dereference the result, so the test has to stop here if parsing failed.
  ASSERT_TRUE(s.has_value());
  const struct {
    const char* what;
    QString got, want;
  } cases[] = {
      {"host", s->host, "127.0.0.1"},
      {"database", s->database, "numbrook"},
      {"a password with a comma, a semicolon, a quote and =", s->password, "a,b;c\"d=e"},
      {"a comma", s->schoolName, "Smith, Jones Elementary"},
      {"a quote keeps the rest of the file", s->teacherName, "Ann \"Nan\" Lark"},
      {"a semicolon", s->city, "Maple; Old Town"},
      {"an =", s->county, "Lane = West"},
      {"after a quote", s->zip, "97401"},
      {"an unset key", s->state, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(s->port, 3307);
  // Optional keys do not make parsing fail: state comes back empty and teacherId takes its
  // default.
  EXPECT_EQ(s->teacherId, 12345) << "unset: the default";
}

TEST(PostSettingsFile, AMissingRequiredKeyIsNamed) {
  // Missing keys are listed in the order host, database, user, password. An empty user counts as
  // missing, whereas a password line may be empty but must be there. Keys count only in their own
  // section, so a host under [school] does not help. A port may be left out, but one that is
  // written must be a number from 1 to 65535, so an empty port is refused as 70000 is.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[server]\nhost=h\ndatabase=d\npassword=p\n",
       "Score posting is not set up: NumbrookPost.ini has no user in its [server] section."},
      {"[server]\ndatabase=d\nuser=\npassword=p\n[school]\nhost=h\n",
       "Score posting is not set up: NumbrookPost.ini has no host, user in its [server] section."},
      {"",
       "Score posting is not set up: NumbrookPost.ini has no host, database, user, password in its "
       "[server] section."},
      // The password line is named like the others; an empty one is an account without one.
      {"[server]\nhost=h\ndatabase=d\nuser=u\n",
       "Score posting is not set up: NumbrookPost.ini has no password in its [server] section."},
      {"[server]\nhost=h\ndatabase=d\nuser=u\n[school]\npassword=p\n",
       "Score posting is not set up: NumbrookPost.ini has no password in its [server] section."},
      // A port that is written must be a port.
      {"[server]\nhost=h\nport=33o6\ndatabase=d\nuser=u\npassword=p\n",
       "Score posting is not set up: the port in the [server] section of NumbrookPost.ini is not a "
       "number from 1 to 65535 (\"33o6\")."},
      {"[server]\nhost=h\nport=\ndatabase=d\nuser=u\npassword=p\n",
       "Score posting is not set up: the port in the [server] section of NumbrookPost.ini is not a "
       "number from 1 to 65535 (\"\")."},
      {"[server]\nhost=h\nport=70000\ndatabase=d\nuser=u\npassword=p\n",
       "Score posting is not set up: the port in the [server] section of NumbrookPost.ini is not a "
       "number from 1 to 65535 (\"70000\")."},
  };
  for (const auto& c : cases) {
    // Parse returns nothing on failure and explains itself through this pointer; a fresh string
    // for each case keeps an earlier explanation from passing.
    QString problem;
    EXPECT_FALSE(PostSettings::Parse(c.text, &problem).has_value()) << c.text;
    EXPECT_EQ(problem, c.message) << c.text;
  }
  // An empty password line and no port line at all are complete settings.
  const std::optional<PostSettings> s =
      PostSettings::Parse("[server]\nhost=h\ndatabase=d\nuser=u\npassword=\n");
  ASSERT_TRUE(s.has_value());
  EXPECT_EQ(s->password, "");
  EXPECT_EQ(s->port, 3306);
}

// Why a connection failed, from the client's error number and text.
TEST(PostSettingsFile, AFailedConnectionIsToldAsServerDownUnreachableOrRefused) {
  using F = fw::MySQLCommunityServer::ConnectFault;
  // The error number alone does not decide. For 2003 the system code in the text does: 111, a
  // refused connection, means the server is down, while 110 and 113 mean it was not reached.
  // Likewise 2013 is Unreachable when lost in the handshake with system error 110, but Other
  // during a query. An unknown database (1049) counts as Refused, since a server did answer.
  const struct {
    int error;
    const char* text;
    F fault;
  } cases[] = {
      {2002, "Can't connect to server on '127.0.0.1' (111)", F::ServerDown},
      {2003, "Unable to connect Can't connect to MySQL server on 'db.school' (111 \"Connection refused\")",
       F::ServerDown},
      {2003, "Can't connect to MySQL server on '10.1.2.3' (110)", F::Unreachable},
      {2003, "Can't connect to MySQL server on '10.1.2.3' (113)", F::Unreachable},
      {2005, "Unknown server host 'db.nowhere' (-2)", F::Unreachable},
      {1045, "Access denied for user 'numbrook'@'localhost' (using password: YES)", F::Refused},
      {1044, "Access denied for user 'numbrook'@'%' to database 'other'", F::Refused},
      {1049, "Unknown database 'numbrok'", F::Refused},
      {2013,
       "Lost connection to server at 'handshake: reading initial communication packet', system "
       "error: 110",
       F::Unreachable},
      {2013, "Lost connection to server during query", F::Other},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fw::MySQLCommunityServer::ConnectFaultOf(c.error, c.text), c.fault) << c.text;
}

TEST_F(PostScoreTest, WhatIsCheckedBeforeSendingSaysWhyAndKeepsTheEntry) {
  // The last two settings have no password line, which Parse would refuse, yet the score's message
  // is expected. So the score is checked before the settings, and a case about settings needs a
  // valid score such as 350.
  const struct {
    const char* what;
    const char* settings;  // null: no settings file
    const char* score;
    const char* message;
  } cases[] = {
      {"no settings", nullptr, "350",
       "Score posting is not set up: NumbrookPost.ini beside the programs must name the server, the database, the user and the password."},
      {"no database", "[server]\nhost=127.0.0.1\nuser=u\npassword=p\n", "350",
       "Score posting is not set up: NumbrookPost.ini has no database in its [server] section."},
      {"score not a number", "[server]\nhost=127.0.0.1\ndatabase=d\nuser=u\n", "lots",
       "The score must be a number, such as 350."},
      {"empty score", "[server]\nhost=127.0.0.1\ndatabase=d\nuser=u\n", "",
       "The score must be a number, such as 350."},
  };
  for (const auto& c : cases) {
    // Removes the file of the previous case, so that a null entry really means no settings file.
    QFile::remove(File("NumbrookPost.ini"));
    if (c.settings) {
      // The file object lives only in this block, so the text is flushed and closed before the
      // form is shown.
      QFile f(File("NumbrookPost.ini"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.settings);
    }
    fw::testing::MessageLog().clear();
    PostScoreWindow* w = PostScoreWindow::Show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Title(), "Post a Score");
    EXPECT_EQ(w->Width(), 900);
    EXPECT_EQ(w->Canvas1->BackdropName(), "OVLogo900");
    w->NameField->SetText("Ann");
    w->ScoreField->SetText(c.score);
    w->GradeField->SetText("4");
    fw::testing::Click(w->PushButton1);
    EXPECT_FALSE(w->Posting()) << c.what << ": nothing is sent";
    EXPECT_EQ(Messages(), QStringList{c.message}) << c.what;
    // The three fields are joined to compare them at once; a failure then shows the whole entry.
    EXPECT_EQ(w->NameField->Text() + "|" + w->ScoreField->Text() + "|" + w->GradeField->Text(),
              QString("Ann|%1|4").arg(c.score))
        << c.what << ": nothing typed is lost";
    // The button must remain, so the teacher can correct the entry and press again.
    EXPECT_TRUE(w->PushButton1->Visible()) << c.what;
    EXPECT_TRUE(Sounds().isEmpty()) << "no control of this window plays a sound";
    w->Close();
  }
}

TEST_F(PostScoreTest, TheLaunchersSellerLabelOpensTheFormAndTheLauncherCloses) {
  ShellWindow* shell = ShellWindow::Show();
  fw::testing::SoundLog().clear();
  fw::testing::Click(shell->Control<fw::Label>("LabelRep"));
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  PostScoreWindow* w = PostScoreWindow::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  // The launcher closes with a delay, so the form is checked again afterwards: it must still be
  // the current one once the window that opened it is gone.
  Advance(200);
  EXPECT_EQ(ShellWindow::Current(), nullptr);
  EXPECT_EQ(PostScoreWindow::Current(), w);
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty());
}
