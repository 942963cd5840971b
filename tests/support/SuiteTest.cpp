/*
 * Helpers that the suite's tests share: one-shot SQL on a database file, the text and page count
 * of a PDF through the poppler tools, a lock held on an SQLite file, and a rerun of the current
 * test without root's rights. ExpectScoreStoredAfterLeaving joins several of them: it holds the
 * lock while a window closes, then counts rows with QueryValue to see that the waiting score is
 * stored once.
 */
#include "SuiteTest.h"

#include <QPointer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

// Gives the single value a query selects. No connection, no result and no rows all give an invalid
// QVariant, which toInt() turns into 0.
QVariant QueryValue(const QString& dbPath, const QString& sql, const QVariantList& params) {
  fw::Database db(dbPath);
  if (!db.Connect()) return {};
  auto rs = db.SQLSelect(sql, params);
  if (!rs || rs->RecordCount() == 0) return {};
  return rs->IdxField(1).Value();
}

bool ExecSql(const QString& dbPath, const QString& sql, const QVariantList& params) {
  fw::Database db(dbPath);
  return db.Connect() && db.SQLExecute(sql, params);
}

QStringList PdfText(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  // The missing tool is reported as a line of text, so a failed comparison shows the cause.
  if (tool.isEmpty()) return {"<pdftotext missing: install poppler-utils>"};
  QProcess p;
  p.start(tool, {"-layout", pdf, "-"});
  p.waitForFinished(20000);
  QStringList lines;
  // simplified() folds the padding that -layout adds, so "Ann     350" is compared as "Ann 350".
  for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (!l.trimmed().isEmpty()) lines << l.trimmed().simplified();
  return lines;
}

int PdfPages(const QString& pdf) {
  QProcess p;
  p.start(QStandardPaths::findExecutable("pdfinfo"), {pdf});
  p.waitForFinished(20000);
  for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
  return -1;
}

HeldLock::HeldLock(const QString& dbPath) {
  static int n = 0;
  name_ = QString("held-lock-%1").arg(++n);
  QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", name_);
  d.setDatabaseName(dbPath);
  if (d.open()) {
    QSqlQuery q(d);
    // EXCLUSIVE takes the lock at once rather than at the first write. The named connection stays
    // open in Qt's registry after `d` goes, and the lock stays with it until Release.
    holding_ = q.exec("BEGIN EXCLUSIVE");
  }
}

void HeldLock::Release() {
  // An empty name means already released, so a second call does nothing.
  if (name_.isEmpty()) return;
  {
    // The false stops Qt from opening a connection that was not open.
    QSqlDatabase d = QSqlDatabase::database(name_, false);
    if (d.isOpen()) {
      QSqlQuery q(d);
      q.exec("ROLLBACK");
      d.close();
    }
  }
  QSqlDatabase::removeDatabase(name_);
  name_.clear();
  holding_ = false;
}

void ExpectScoreStoredAfterLeaving(const QString& scoreFile, const QString& name,
                                   const std::function<fw::Window*()>& open,
                                   const std::function<void(fw::Window*)>& leave) {
  SCOPED_TRACE(name.toStdString());
  const auto rows = [&] {
    return QueryValue(scoreFile, "SELECT count(*) FROM scores WHERE StudentName = ?", {name}).toInt();
  };
  auto lock = std::make_unique<HeldLock>(scoreFile);
  ASSERT_TRUE(lock->Holding());
  fw::Window* w = open();
  ASSERT_NE(w, nullptr);
  // Turns null if the window is deleted on closing, so the check below doesn't touch a dead
  // pointer.
  QPointer<fw::Window> window(w);
  fw::testing::Advance(1500);
  leave(w);
  fw::testing::Advance(1000);
  EXPECT_TRUE(!window || window->IsClosed()) << "the window has gone";
  fw::testing::Advance(5500);  // the other program still holds the file
  EXPECT_EQ(rows(), 0);
  lock.reset();
  fw::testing::Advance(1000);
  EXPECT_EQ(rows(), 1);
  // Time for a repeated try to show itself as a second row.
  fw::testing::Advance(5000);
  EXPECT_EQ(rows(), 1) << "stored once";
  EXPECT_FALSE(fw::PendingWrites::Any());
  const QStringList& said = fw::testing::MessageLog();
  EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
  for (fw::Window* o : fw::Window::OpenWindows()) o->Close();
  fw::testing::ProcessEvents();
}

// True tells the test to go on in this process. False tells it to return: its body ran in a child,
// or a failure has been recorded.
bool RunsAsOrdinaryUser() {
  if (::geteuid() != 0) return true;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString setpriv = QStandardPaths::findExecutable("setpriv");
  if (setpriv.isEmpty()) {
    ADD_FAILURE() << "setpriv (util-linux) is needed to run this test without root's rights";
    return false;
  }
  constexpr uid_t kNobody = 65534;
  // The child's own home: Qt and fontconfig look there, and root's is closed to it.
  QTemporaryDir home;
  // The folder belongs to root and is closed to others when made, so it is handed to the child's
  // user.
  if (!home.isValid() || ::chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody) != 0) {
    ADD_FAILURE() << "no home folder for the child";
    return false;
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", home.path());
  env.remove("XDG_RUNTIME_DIR");
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // The filter picks just this test. In the child geteuid() is no longer 0, so this function
  // returns true there and the body runs.
  child.start(setpriv,
              {"--reuid=65534", "--regid=65534", "--clear-groups", QCoreApplication::applicationFilePath(),
               QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  const bool finished = child.waitForFinished(10 * 60 * 1000);
  const QString out = QString::fromUtf8(child.readAll());
  // The exit code alone isn't enough: a run that matched or passed no test also exits with 0, so
  // the count of one is checked.
  EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
              out.contains("[  PASSED  ] 1 test"))
      << "the test run as nobody:\n"
      << out.toStdString();
  return false;
}
