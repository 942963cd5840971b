#include "SuiteTest.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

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
  if (tool.isEmpty()) return {"<pdftotext missing: install poppler-utils>"};
  QProcess p;
  p.start(tool, {"-layout", pdf, "-"});
  p.waitForFinished(20000);
  QStringList lines;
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
    holding_ = q.exec("BEGIN EXCLUSIVE");
  }
}

void HeldLock::Release() {
  if (name_.isEmpty()) return;
  {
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
