#pragma once
// Posting one typed score, with the installation's school and teacher details, as a row of the
// remote table NumbrookScores. The server, login and school details come from the posting
// settings file (see PostSettings); the connection lives only while one post is handled.
#include <QString>
#include <optional>

#include "framework/fw.h"

// The posting settings of one installation, read from "NumbrookPost.ini" beside the programs
// at each post. Nothing of them is built into the program. An INI file, section [server]:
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
  // Nothing when the file is missing or names no host, database or user.
  static std::optional<PostSettings> Load();
};

class PostScoreWindow : public fw::WindowOf<PostScoreWindow> {
 public:
  PostScoreWindow();

  void PushButton1_Action();
  void Label3_MouseDown();
  // Posts the typed row; false (after saying why) when nothing was posted.
  bool PostNewScore();

  fw::Canvas* Canvas1;
  fw::TextField* NameField;
  fw::Label* Label1;
  fw::Label* Label2;
  fw::TextField* ScoreField;
  fw::TextField* GradeField;
  fw::Label* Label3;
  fw::PushButton* PushButton1;
};
