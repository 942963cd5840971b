/*
 * Fills the one owned connection, through the shared open helper or directly from a path.
 */
#include "ProgramDatabase.h"

#include "common/DatabaseFaults.h"
#include "framework/System.h"

bool ProgramDatabase::Open(const QString& fileName, const QString& label, bool quiet) {
  return OpenProgramDatabase(db_, fileName, label, quiet);
}

bool ProgramDatabase::Connect(const QString& path) {
  // Assigning alone would build the new connection before destroying the old one.
  db_.reset();
  db_ = std::make_unique<fw::Database>(path);
  return db_->Connect();
}
