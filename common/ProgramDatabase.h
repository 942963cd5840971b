#pragma once
// The program's database object for its reads on the window's thread. It owns the connection
// the program reads through now (the suite database, the picture database, a score file, ...):
// opening another file closes the one held before, so these reads never hold two connections
// at once. Other connections exist beside it, each for as long as its one job lasts:
//  - a list box that shows a query (fw::ListQuery) reads its rows through a connection of its
//    own to the file it is given, for as long as it shows them;
//  - each try of a write that must not be lost (a score, a count, a setting:
//    fw::PendingWrites) opens a connection of its own and closes it before the try ends, on
//    the window's thread or, while another program holds the file locked, on the program's
//    writer thread; so while a write waits, the program holds one connection to the file more.
// The program's module owns this object; the shared windows and helpers that use a database
// are handed it.
//
// It reads like the handle it holds: `db->SQLSelect(...)`, `if (db && db->IsConnected())`.
#include <QString>
#include <cstddef>
#include <memory>

#include "framework/Database.h"

class ProgramDatabase {
 public:
  // Makes the database file `fileName` of the programs' folder the open one. A missing file
  // gets one message, "Could not find the database <label>", a file that cannot be connected
  // to "Could not connect to <label>", each with what a teacher can do about it, once in a
  // program's run (see DatabaseFaultsTold); the file is never created. With `quiet`,
  // says nothing. Returns whether the connection is usable, so
  // callers can skip their reads.
  bool Open(const QString& fileName, const QString& label, bool quiet = false);
  // The suite database ("OVDB7.rsd") and the certificate database ("Q500.rsd").
  bool OpenOVDB7() { return Open("OVDB7.rsd", "OVDB7"); }
  bool OpenQ500() { return Open("Q500.rsd", "Q500"); }
  // Why the last Open or Connect failed: Missing when there is no file, else the fault the
  // engine gave.
  fw::Database::Fault OpenFault() const {
    if (!db_ || !db_->FileExists()) return fw::Database::Fault::Missing;
    return db_->LastFault() == fw::Database::Fault::None ? fw::Database::Fault::Other : db_->LastFault();
  }
  // Makes a connection to `path` the open one without any message (the file is never
  // created); returns whether it connected.
  bool Connect(const QString& path);

  // Closes the connection and keeps it (its path stays readable); nothing when there is none.
  void Close() {
    if (db_) db_->Close();
  }
  // Lets the connection go (closing it).
  void reset() { db_.reset(); }

  fw::Database* get() const { return db_.get(); }
  fw::Database* operator->() const { return db_.get(); }
  fw::Database& operator*() const { return *db_; }
  explicit operator bool() const { return db_ != nullptr; }
  bool operator==(std::nullptr_t) const { return db_ == nullptr; }

  // The holder itself, for the score files, which open and close it by their own rules.
  std::unique_ptr<fw::Database>& Slot() { return db_; }

 private:
  std::unique_ptr<fw::Database> db_;
};
