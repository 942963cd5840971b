#pragma once
// Posting one typed score, with the installation's school and teacher details, as a row of the
// remote table NumbrookScores. The server, login and school details come from the posting
// settings file (see PostSettings); the connection lives only while one post is handled.
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

#include "framework/fw.h"

// The posting settings of one installation, read from "NumbrookPost.ini" beside the programs
// at each post. Nothing of them is built into the program. Plain "key = value" lines: the
// value is everything after the first "=", trimmed, taken as written (commas, semicolons,
// quotes and further "=" are part of it). "[server]" and "[school]" lines start sections;
// blank lines and lines starting with "#" or ";" are skipped. Section [server]:
//   host, port (3306), database, user, password
// and section [school]:
//   schoolid, schoolname, teachername, teachercode, teacherid (12345), city, state, county, zip
// The file holds the server password: keep it readable only by the accounts that post. The
// password is passed to the MySQL client and nowhere else (never shown, never logged).
struct PostSettings {
  QString host;
  int port = 3306;
  QString database;
  QString user;
  QString password;
  QString schoolId, schoolName, teacherName, teacherCode;
  int teacherId = 12345;
  QString city, state, county, zip;

  static QString FileName() { return "NumbrookPost.ini"; }
  // Reads the settings file; nothing (and *problem says why, naming the missing keys) when
  // the file is missing or names no host, database or user, has no password line, names
  // a port that is not a number from 1 to 65535, or gives a school detail longer than the
  // server's column for it stores (kPostColumns).
  static std::optional<PostSettings> Load(QString* problem = nullptr);
  // The same from the file's text.
  static std::optional<PostSettings> Parse(const QString& text, QString* problem = nullptr);
};

// The text columns of the server's table NumbrookScores and the most characters each stores
// (data/posting-server.sql makes the table).
struct PostColumn {
  const char* name;
  int maxChars;
};
inline constexpr PostColumn kPostColumns[] = {
    {"schoolid", 3}, {"schoolname", 100}, {"teachername", 100}, {"teachercode", 11}, {"studentname", 40},
    {"grade", 10},   {"city", 60},        {"state", 2},         {"county", 60},      {"zip", 5},
};
int PostColumnChars(const char* column);
// How many characters `text` has when the server's `column` cannot hold them all; 0 when it can.
int CharsBeyondColumn(const char* column, const QString& text);

// What one post came to. A connection that failed says why: nothing listens on the server's
// port (ServerDown), the host was not reached (Unreachable), the server refused the login or
// the database (Refused), or anything else (NotConnected). A row the server did not take says
// why: the table is missing (NoTable), the user may not add rows to it (NotAllowed), a value
// is longer than its column (TooLong), or anything else (NotPosted).
enum class PostOutcome {
  Posted,
  NotConnected,
  NotPosted,
  ServerDown,
  Unreachable,
  Refused,
  NoTable,
  NotAllowed,
  TooLong
};
// "Not able to connect to Database", then why and what to check, naming the host, the port,
// the user and the database of the settings (never the password).
QString NotConnectedMessage(PostOutcome outcome, const PostSettings& settings);
// "New score not posted...", then why the server did not take the row and what a teacher can
// do, naming the table, the user and the database; `serverSaid` is the server's own words.
QString NotPostedMessage(PostOutcome outcome, const PostSettings& settings, const QString& serverSaid);
// Sends one row (connect, insert, commit, close) on the calling thread. Once `*abandoned`
// is set, nothing more is sent and nothing is committed. A row not taken leaves the server's
// words in *serverSaid.
PostOutcome SendScoreRow(const PostSettings& settings, const QString& name, int score, const QString& grade,
                         const fw::Date& when, const std::atomic<bool>* abandoned = nullptr,
                         QString* serverSaid = nullptr);

class PostScoreWindow : public fw::WindowOf<PostScoreWindow> {
 public:
  PostScoreWindow();

  void Event_Close() override;
  bool Event_KeyDown(const fw::Key& key) override;
  void PushButton1_Action();
  void Label3_MouseDown();
  // Starts posting the typed row: the connection is made off the window's thread while the
  // window stays alive and shows that it is connecting; the result is told when it is known.
  // Closing the window abandons the post (nothing is sent), and the program does not wait
  // for it when it ends. False (after saying why) when nothing could be sent.
  bool PostNewScore();
  // Whether a post is on its way.
  bool Posting() const { return posting_; }

  fw::Canvas* Canvas1;
  fw::TextField* NameField;
  fw::Label* Label1;
  fw::Label* Label2;
  fw::TextField* ScoreField;
  fw::TextField* GradeField;
  fw::Label* Label3;
  fw::PushButton* PushButton1;
  fw::Timer* PageTimer;

 private:
  void postFinished(PostOutcome outcome, const PostSettings& settings, const QString& serverSaid);
  void setBusy(bool busy);
  bool posting_ = false;
  std::shared_ptr<std::atomic<bool>> abandoned_;
};
