// Posting one typed score to the remote score table: the statement built, the row sent (to a
// local stand-in of the server), and every way a post can fail without losing the entry.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "awards/PostScoreWindow.h"
#include "framework/MySQL.h"
#include "launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace {
const char* const kPassword = "s3cret-Pa55";

class PostScoreTest : public NumbrookTest {
 protected:
  void SetUp() override {
    NumbrookTest::SetUp();
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)));
  }
  // Only ever the local machine: a port where nothing listens, or the stand-in file.
  void WriteSettings(int port = 1) {
    QFile f(File("NumbrookPost.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[server]\nhost=127.0.0.1\nport=%1\ndatabase=scores\nuser=poster\npassword=%2\n"
                    "[school]\nschoolid=PH4\nschoolname=Pine Hill School\nteachername=Ann Lark\n"
                    "teachercode=Lark4821999\nteacherid=777\ncity=Maple\nstate=OR\ncounty=Lane\nzip=97401\n")
                .arg(port)
                .arg(kPassword)
                .toUtf8());
  }
  QString StandIn(bool withTable = true) {
    const QString path = File("remote.sqlite");
    {
      // The stand-in server's database, made here as the server's administrator would.
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "standin-setup");
      db.setDatabaseName(path);
      EXPECT_TRUE(db.open());
      if (withTable) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("CREATE TABLE NumbrookScores (schoolid TEXT, schoolname TEXT, teachername TEXT, "
                          "teachercode TEXT, teacherid INTEGER, studentname TEXT, score INTEGER, date TEXT, "
                           "grade TEXT, city TEXT, state TEXT, county TEXT, zip TEXT)"));
      }
      db.close();
    }
    QSqlDatabase::removeDatabase("standin-setup");
    fw::testing::UseMySQLStandIn(path);
    return path;
  }
  PostScoreWindow* Open() {
    PostScoreWindow* w = PostScoreWindow::Show();
    EXPECT_NE(w, nullptr);
    return w;
  }
  void Type(PostScoreWindow* w, const QString& name, const QString& score, const QString& grade) {
    w->NameField->SetText(name);
    w->ScoreField->SetText(score);
    w->GradeField->SetText(grade);
  }
  QString Fields(PostScoreWindow* w) {
    return w->NameField->Text() + "|" + w->ScoreField->Text() + "|" + w->GradeField->Text();
  }
  int Rows(const QString& path) { return QueryValue(path, "SELECT COUNT(*) FROM NumbrookScores").toInt(); }
  void ExpectNoSecretShown() {
    for (const QString& m : Messages()) EXPECT_FALSE(m.contains(kPassword)) << m.toStdString();
  }
};
}  // namespace

TEST(MySQLClient, TheInsertBindsEveryValueAndQuotesOnlyPlainNames) {
  fw::DatabaseRecord rec;
  rec.Column("studentname", "Robert'); DROP TABLE NumbrookScores;--");
  rec.IntegerColumn("score", 350);
  rec.DateColumn("date", fw::Date(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5))));
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", rec),
            "INSERT INTO `NumbrookScores` (`studentname`, `score`, `date`) VALUES (?, ?, ?)");
  EXPECT_EQ(rec.Values(), (QVariantList{"Robert'); DROP TABLE NumbrookScores;--", 350, "2026-12-16 14:30:05"}));
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("Numbrook`Scores", rec), "");
  fw::DatabaseRecord bad;
  bad.Column("name`) VALUES (1);--", "x");
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", bad), "");
  EXPECT_EQ(fw::MySQLCommunityServer::InsertStatement("NumbrookScores", fw::DatabaseRecord{}), "");
}

TEST(MySQLClient, AServerThatIsDownFailsToConnect) {
  fw::MySQLCommunityServer server;
  server.Host = "127.0.0.1";
  server.Port = 1;
  server.DatabaseName = "scores";
  server.UserName = "poster";
  server.Password = kPassword;
  EXPECT_FALSE(server.Connect());
  EXPECT_TRUE(server.Error());
  EXPECT_FALSE(server.ErrorMessage().contains(kPassword));
  fw::DatabaseRecord rec;
  rec.IntegerColumn("score", 1);
  server.InsertRecord("NumbrookScores", rec);
  EXPECT_TRUE(server.Error()) << "nothing goes anywhere without a connection";
}

TEST_F(PostScoreTest, APostSendsTheTypedRowWithTheSchoolDetailsAndHidesTheButton) {
  WriteSettings();
  const QString remote = StandIn();
  PostScoreWindow* w = Open();
  EXPECT_EQ(w->Title(), "Untitled");
  EXPECT_EQ(w->Width(), 900);
  EXPECT_EQ(w->Canvas1->BackdropName(), "OVLogo900");
  Type(w, "Ann Lee ", "12.5", "3");
  fw::testing::Click(w->PushButton1);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(",").toStdString();
  EXPECT_FALSE(w->PushButton1->Visible());
  EXPECT_EQ(Fields(w), "||");
  ASSERT_EQ(Rows(remote), 1);
  EXPECT_EQ(QueryValue(remote, "SELECT schoolid || '|' || schoolname || '|' || teachername || '|' || teachercode || '|' "
                               "|| teacherid || '|' || studentname || '|' || score || '|' || date || '|' || grade || '|' "
                               "|| city || '|' || state || '|' || county || '|' || zip FROM NumbrookScores")
                .toString(),
            "PH4|Pine Hill School|Ann Lark|Lark4821999|777|Ann Lee |13|2026-12-16 14:30:05|3|Maple|OR|Lane|97401");
  EXPECT_TRUE(Sounds().isEmpty()) << "no control of this window plays a sound";
  // "Grade:" brings the button back; a second post is a second row.
  fw::testing::Click(w->Label3);
  EXPECT_TRUE(w->PushButton1->Visible());
  Type(w, "Bo", "300", "");
  w->PushButton1->Push();
  EXPECT_EQ(Rows(remote), 2);
  fw::testing::Click(w->Label3);
  fw::testing::Click(w->Label3);
  EXPECT_TRUE(w->PushButton1->Visible()) << "clicking Grade: again changes nothing";
}

TEST_F(PostScoreTest, EveryFailureSaysWhyKeepsTheEntryAndTheButton) {
  const struct {
    const char* what;
    bool settings;
    int standIn;  // 0 none (a real connection to a closed local port), 1 with the table, 2 without
    const char* score;
    const char* message;
  } cases[] = {
      {"server down", true, 0, "350", "Not able to connect to Database"},
      {"insert refused", true, 2, "350", "New score not posted..."},
      {"no settings", false, 1, "350",
       "Score posting is not set up: NumbrookPost.ini beside the programs must name the server, the database and the user."},
      {"score not a number", true, 1, "lots", "The score must be a number, such as 350."},
      {"empty score", true, 1, "", "The score must be a number, such as 350."},
  };
  for (const auto& c : cases) {
    QFile::remove(File("NumbrookPost.ini"));
    QFile::remove(File("remote.sqlite"));
    fw::testing::UseMySQLStandIn({});
    if (c.settings) WriteSettings();
    const QString remote = c.standIn ? StandIn(c.standIn == 1) : QString();
    fw::testing::MessageLog().clear();
    PostScoreWindow* w = Open();
    Type(w, "Ann", c.score, "4");
    w->PushButton1->Push();
    EXPECT_EQ(Messages(), QStringList{c.message}) << c.what;
    EXPECT_EQ(Fields(w), QString("Ann|%1|4").arg(c.score)) << c.what << ": nothing typed is lost";
    EXPECT_TRUE(w->PushButton1->Visible()) << c.what;
    if (c.standIn == 1) { EXPECT_EQ(Rows(remote), 0) << c.what; }
    ExpectNoSecretShown();
    w->Close();
  }
  EXPECT_TRUE(QSqlDatabase::connectionNames().filter("fwmysql").isEmpty()) << "no connection is left open";
}

TEST_F(PostScoreTest, TheLaunchersSellerLabelOpensTheFormAndTheLauncherCloses) {
  ShellWindow* shell = ShellWindow::Show();
  fw::testing::SoundLog().clear();
  fw::testing::Click(shell->Control<fw::Label>("LabelRep"));
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  PostScoreWindow* w = PostScoreWindow::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  Advance(200);
  EXPECT_EQ(ShellWindow::Current(), nullptr);
  EXPECT_EQ(PostScoreWindow::Current(), w);
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty());
}
