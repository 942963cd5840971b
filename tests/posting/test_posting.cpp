// Posting typed scores to a real MariaDB server: a private server started for this test
// executable (tests/support/MariaDbServer), set up with the same script a school runs
// (data/posting-server.sql).
#include <QGuiApplication>
#include <QStyleHints>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QDeadlineTimer>

#include "numbrook/awards/PostScoreWindow.h"
#include "framework/MySQL.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/MariaDbServer.h"

namespace {
const char* const kPassword = "s3cret,Pa55;\"x=";
const char* const kReaderPassword = "r3ader-Only";

MariaDbServer& server() {
  static MariaDbServer s;
  return s;
}

// One server for the whole executable, stopped (and its folder removed) at the end.
class ServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!server().Start()) {
      ADD_FAILURE() << "the private MariaDB server did not start: " << server().Problem().toStdString();
      return;
    }
    QFile f(QStringLiteral(SUITE_SOURCE_DIR "/data/posting-server.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "data/posting-server.sql is missing";
    // The script as a school runs it, with this installation's password.
    QString script = QString::fromUtf8(f.readAll());
    ASSERT_TRUE(script.contains("'choose-a-password'"));
    script.replace("'choose-a-password'", "'" + QString(kPassword).replace("'", "''") + "'");
    ASSERT_TRUE(server().RunScript(script)) << server().Problem().toStdString();
    // An account of the same server that may read the scores but not add any.
    ASSERT_TRUE(server().RunScript(QString("CREATE USER 'reader'@'%' IDENTIFIED BY '%1';\n"
                                           "GRANT SELECT ON numbrook.* TO 'reader'@'%';")
                                       .arg(kReaderPassword)))
        << server().Problem().toStdString();
    // A database the posting account may add to that has no posting table, and one whose
    // table keeps a shorter zip code than the suite's script makes.
    ASSERT_TRUE(
        server().RunScript("CREATE DATABASE numbrook_bare;\n"
                           "GRANT INSERT ON numbrook_bare.* TO 'numbrook'@'%';\n"
                           "CREATE DATABASE numbrook_narrow;\n"
                           "CREATE TABLE numbrook_narrow.NumbrookScores LIKE numbrook.NumbrookScores;\n"
                           "ALTER TABLE numbrook_narrow.NumbrookScores MODIFY zip VARCHAR(4);\n"
                           "GRANT INSERT ON numbrook_narrow.NumbrookScores TO 'numbrook'@'%';"))
        << server().Problem().toStdString();
  }
  void TearDown() override { server().Stop(); }
};
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

// Every Qt log line of the process while a test runs.
QStringList& qtLog() {
  static QStringList l;
  return l;
}
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text) { qtLog() << text; }

class PostingTest : public NumbrookTest {
 protected:
  void SetUp() override {
    NumbrookTest::SetUp();
    fw::testing::SetNow(QDateTime(QDate(2026, 12, 16), QTime(14, 30, 5)));
    ASSERT_TRUE(server().Running()) << "the private MariaDB server is not running: "
                                    << server().Problem().toStdString();
    ASSERT_TRUE(server().RunScript("DELETE FROM numbrook.NumbrookScores;"))
        << server().Problem().toStdString();
    qtLog().clear();
    previous_ = qInstallMessageHandler(captureLog);
  }
  void TearDown() override {
    qInstallMessageHandler(previous_);
    NumbrookTest::TearDown();
  }
  void WriteSettings(int port, const QString& user = "numbrook", const QString& password = kPassword,
                     const QString& database = "numbrook", const QString& schoolId = "PH4") {
    QFile f(File("NumbrookPost.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[server]\nhost = 127.0.0.1\nport = %1\ndatabase = %4\nuser = %2\npassword = %3\n"
                    "[school]\nschoolid = %5\nschoolname = Smith, Jones Elementary; \"West\"\n"
                    "teachername = Ann Lark\nteachercode = Lark4821999\nteacherid = 777\ncity = Maple\n"
                    "state = OR\ncounty = Lane\nzip = 97401\n")
                .arg(port)
                .arg(user, password, database, schoolId)
                .toUtf8());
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
  // The post runs off the window's thread: the window's events are handled until it ends.
  void WaitForPost(PostScoreWindow* w) {
    const QDeadlineTimer deadline(60000);
    while (w->Posting() && !deadline.hasExpired()) {
      fw::testing::ProcessEvents();
      QThread::msleep(2);
    }
    ASSERT_FALSE(w->Posting()) << "the post never finished";
  }
  void Post(PostScoreWindow* w) {
    fw::testing::Click(w->PushButton1);
    WaitForPost(w);
  }
  // The posted rows, read back over a separate connection.
  QStringList Rows() {
    QStringList out;
    const QString name = "posting-readback";
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", name);
      db.setHostName("127.0.0.1");
      db.setPort(server().Port());
      db.setUserName("reader");
      db.setPassword(kReaderPassword);
      db.setDatabaseName("numbrook");
      EXPECT_TRUE(db.open());
      QSqlQuery q(db);
      EXPECT_TRUE(q.exec(
          "SELECT CONCAT_WS('|', schoolid, schoolname, teachername, teachercode, teacherid, "
          "studentname, score, date, grade, city, state, county, zip) FROM NumbrookScores ORDER BY id"));
      while (q.next()) out << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
  }
  void ExpectNoSecretShown(const char* password = kPassword) {
    for (const QString& m : Messages()) EXPECT_FALSE(m.contains(password)) << m.toStdString();
    for (const QString& m : qtLog()) EXPECT_FALSE(m.contains(password)) << m.toStdString();
    EXPECT_FALSE(server().Log().contains(password)) << "the server's log";
  }
  QtMessageHandler previous_ = nullptr;
};
}  // namespace

TEST_F(PostingTest, EveryColumnArrivesAsTyped) {
  WriteSettings(server().Port());
  PostScoreWindow* w = Open();
  const QString name = QString::fromUtf8("Zoë O'Brien \"Zed\" <b>Łukasz</b> 王");
  Type(w, name, "12.5", "3<b>");
  Post(w);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(",").toStdString();
  EXPECT_FALSE(w->PushButton1->Visible());
  EXPECT_EQ(Fields(w), "||");
  EXPECT_EQ(Rows(), QStringList{"PH4|Smith, Jones Elementary; \"West\"|Ann Lark|Lark4821999|777|" + name +
                                "|13|2026-12-16 14:30:05|3<b>|Maple|OR|Lane|97401"});
  // "Grade:" brings the button back; a second post is a second row.
  fw::testing::Click(w->Label3);
  EXPECT_TRUE(w->PushButton1->Visible());
  Type(w, "Bo", "300", "");
  Post(w);
  EXPECT_EQ(Rows().size(), 2);
  ExpectNoSecretShown();
  EXPECT_TRUE(QSqlDatabase::connectionNames().filter("fwmysql").isEmpty()) << "no connection is left open";
}

TEST_F(PostingTest, EveryFailureSaysWhyKeepsTheEntryAndTheButton) {
  // The sentence first, then which it was and what to do.
  const QString refused = "Not able to connect to Database\n\nAccess refused";
  const QString down = "Not able to connect to Database\n\nThe server is down";
  const QString notPosted = "New score not posted...\n\n";
  const struct {
    const char* what;
    int port;  // 0: the server's port, -1: a port where nothing listens
    const char* user;
    const char* password;
    const char* database;
    const char* schoolId;
    QString name;
    const char* score;
    QString message;
  } cases[] = {
      {"name longer than its column", 0, "numbrook", kPassword, "numbrook", "PH4", QString(41, 'A'), "350",
       "The name is too long to post: the server stores at most 40 characters, and this one has 41."},
      {"school id longer than its column", 0, "numbrook", kPassword, "numbrook", "PH4X", "Ann", "350",
       "Score posting is not set up: the schoolid in the [school] section of NumbrookPost.ini has 4 "
       "characters (\"PH4X\"), but the server stores at most 3."},
      {"a user without insert rights", 0, "reader", kReaderPassword, "numbrook", "PH4", "Ann", "350",
       notPosted + "Not allowed: the user \"reader\" may not add rows to the table NumbrookScores"},
      {"no posting table", 0, "numbrook", kPassword, "numbrook_bare", "PH4", "Ann", "350",
       notPosted + "The table is missing: the database \"numbrook_bare\" on 127.0.0.1"},
      {"a column narrower on the server", 0, "numbrook", kPassword, "numbrook_narrow", "PH4", "Ann", "350",
       notPosted + "A value is too long: the server's column \"zip\""},
      {"wrong password", 0, "numbrook", "not-the-Passw0rd", "numbrook", "PH4", "Ann", "350", refused},
      {"no such user", 0, "nobody-here", kPassword, "numbrook", "PH4", "Ann", "350", refused},
      {"nothing listens", -1, "numbrook", kPassword, "numbrook", "PH4", "Ann", "350", down},
      {"score not a number", 0, "numbrook", kPassword, "numbrook", "PH4", "Ann", "lots",
       "The score must be a number, such as 350."},
  };
  for (const auto& c : cases) {
    WriteSettings(c.port == 0 ? server().Port() : FreeLocalPort(), c.user, c.password, c.database,
                  c.schoolId);
    fw::testing::MessageLog().clear();
    PostScoreWindow* w = Open();
    Type(w, c.name, c.score, "4");
    Post(w);
    ASSERT_EQ(Messages().size(), 1) << c.what;
    EXPECT_TRUE(Messages()[0].startsWith(c.message)) << c.what << ": " << Messages()[0].toStdString();
    EXPECT_EQ(Fields(w), c.name + "|" + c.score + "|4") << c.what << ": nothing typed is lost";
    EXPECT_TRUE(w->PushButton1->Visible()) << c.what;
    EXPECT_TRUE(w->PushButton1->Enabled()) << c.what;
    EXPECT_TRUE(Rows().isEmpty()) << c.what;
    ExpectNoSecretShown(c.password);
    w->Close();
  }
  EXPECT_TRUE(QSqlDatabase::connectionNames().filter("fwmysql").isEmpty()) << "no connection is left open";
}

TEST_F(PostingTest, TheServerStoppedMidSessionKeepsTheEntryAndPostingWorksWhenItIsBack) {
  WriteSettings(server().Port());
  PostScoreWindow* w = Open();
  Type(w, "First", "100", "2");
  Post(w);
  ASSERT_EQ(Rows().size(), 1);
  fw::testing::Click(w->Label3);
  server().Stop();
  Type(w, "Second", "200", "2");
  Post(w);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("Not able to connect to Database\n\nThe server is down"))
      << Messages()[0].toStdString();
  EXPECT_EQ(Fields(w), "Second|200|2");
  ASSERT_TRUE(server().Start()) << server().Problem().toStdString();
  WriteSettings(server().Port());  // a fresh free port
  Post(w);
  EXPECT_EQ(Rows().size(), 2);
  EXPECT_EQ(Fields(w), "||");
}

TEST_F(PostingTest, WhileConnectingTheWindowStaysAliveAndASecondClickSendsNothing) {
  // A server that accepts the connection and then says nothing.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress("127.0.0.1"), 0));
  WriteSettings(silent.serverPort());
  PostScoreWindow* w = Open();
  int ticks = 0;
  w->AddTimer(
      "Tick", 100, [&ticks] { ++ticks; }, fw::Timer::Multiple);
  Type(w, "Ann", "350", "4");
  fw::testing::Click(w->PushButton1);
  EXPECT_TRUE(w->Posting());
  EXPECT_EQ(w->PushButton1->Caption(), "Connecting...");
  QTcpSocket* peer = nullptr;
  const QDeadlineTimer deadline(30000);
  while (!(peer = silent.nextPendingConnection()) && !deadline.hasExpired()) {
    silent.waitForNewConnection(10);
    fw::testing::ProcessEvents();
  }
  ASSERT_NE(peer, nullptr);
  // The window's timers go on and a second click does nothing.
  Advance(1000);
  EXPECT_EQ(ticks, 10);
  fw::testing::Click(w->PushButton1);
  EXPECT_TRUE(w->Posting());
  EXPECT_FALSE(silent.waitForNewConnection(200)) << "one press, one connection";
  EXPECT_EQ(Fields(w), "Ann|350|4");
  peer->close();  // the server goes away
  WaitForPost(w);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("Not able to connect to Database\n\n")) << Messages()[0].toStdString();
  EXPECT_EQ(w->PushButton1->Caption(), "Post Score");
  EXPECT_EQ(Fields(w), "Ann|350|4");
}

namespace {
// A way to the server that keeps a new connection waiting until it is let through, as a slow
// network does: the client has connected and waits for the server's first word.
class HoldingProxy {
 public:
  explicit HoldingProxy(int serverPort) : serverPort_(serverPort) {
    listening_ = in_.listen(QHostAddress("127.0.0.1"), 0);
  }
  bool Listening() const { return listening_; }
  int Port() const { return in_.serverPort(); }
  bool WaitForClient(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!in_.hasPendingConnections() && !deadline.hasExpired()) {
      in_.waitForNewConnection(10);
      fw::testing::ProcessEvents();
    }
    return in_.hasPendingConnections();
  }
  // From now on both ways carry everything at once.
  void LetThrough() {
    client_ = in_.nextPendingConnection();
    up_.connectToHost(QHostAddress("127.0.0.1"), serverPort_);
    QObject::connect(client_, &QTcpSocket::readyRead, [this] { up_.write(client_->readAll()); });
    QObject::connect(&up_, &QTcpSocket::readyRead, [this] { client_->write(up_.readAll()); });
    QObject::connect(&up_, &QTcpSocket::disconnected, [this] { client_->disconnectFromHost(); });
    QObject::connect(client_, &QTcpSocket::disconnected, [this] { up_.disconnectFromHost(); });
  }

 private:
  int serverPort_;
  bool listening_ = false;
  QTcpServer in_;
  QTcpSocket* client_ = nullptr;
  QTcpSocket up_;
};
}  // namespace

// The form is closed while its post still waits for the server; the connection comes after
// that: the abandoned post sends nothing and tells nothing.
TEST_F(PostingTest, APostAbandonedWhileConnectingSendsNothingWhenTheConnectionComes) {
  HoldingProxy proxy(server().Port());
  ASSERT_TRUE(proxy.Listening());
  WriteSettings(proxy.Port());
  PostScoreWindow* w = Open();
  // A close request within the double-click interval after the form was shown is ignored.
  Advance(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
  Type(w, "Ann", "350", "4");
  fw::testing::Click(w->PushButton1);
  ASSERT_TRUE(w->Posting());
  ASSERT_TRUE(proxy.WaitForClient(30000)) << "the post never connected";
  fw::testing::CloseBox(w);
  fw::testing::ProcessEvents();
  EXPECT_EQ(PostScoreWindow::Current(), nullptr);
  proxy.LetThrough();
  const QDeadlineTimer deadline(60000);
  while (fw::Application::UnwaitedRunning() && !deadline.hasExpired()) {
    fw::testing::ProcessEvents();
    QThread::msleep(2);
  }
  ASSERT_FALSE(fw::Application::UnwaitedRunning()) << "the post never ended";
  fw::testing::ProcessEvents();
  EXPECT_TRUE(Rows().isEmpty()) << Rows().join('\n').toStdString();
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}
