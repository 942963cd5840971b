#include "SuiteTest.h"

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
