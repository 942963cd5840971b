#include "DatabaseFaults.h"

#include <QDir>

#include "framework/System.h"

QSet<QString>& DatabaseFaultsTold() {
  static QSet<QString> told;
  return told;
}

QString DatabaseFaultMessage(const QString& sentence, const QString& fileName, fw::Database::Fault fault) {
  using F = fw::Database::Fault;
  // %1 the file, %2 the data folder's path, %3 its name for a person (the programs' folder
  // while the data lie beside the programs).
  const char* what = nullptr;
  switch (fault) {
    case F::Missing:
      what =
          "The file %1 is not in %3 (%2). Copy it back there from the "
          "suite's installation, then start the program again.";
      break;
    case F::NotADatabase:
      what =
          "The file %1 in %3 (%2) is damaged, incomplete or not a database. "
          "Replace it with the copy from the suite's installation.";
      break;
    case F::ReadOnly:
      what =
          "The file %1 in %3 (%2) cannot be written. Allow the students' "
          "accounts to write it and its folder.";
      break;
    case F::Busy:
      what =
          "Another program kept the file %1 in %3 (%2) busy. Close the "
          "other programs of the suite and try again.";
      break;
    default:
      what =
          "The file %1 in %3 (%2) could not be used. Check that it is "
          "there and can be read and written.";
      break;
  }
  const QString folder = QDir::toNativeSeparators(fw::Files::DataFolder());
  // A file missing because the data folder could not be made or filled: the cause is that,
  // and copying the file back would not help.
  if (fault == F::Missing && !fw::Files::DataFolderProblem().isEmpty())
    return sentence + "\n\n" + fw::Files::DataFolderProblem();
  return sentence + "\n\n" + QString(what).arg(fileName, folder, fw::Files::DataFolderWords());
}

fw::Database::Fault FaultOf(const fw::Database& db) {
  using F = fw::Database::Fault;
  const F f = db.LastFault();
  if (f != F::None && f != F::Other) return f;
  // A table the program needs is gone, or a statement found no row to change.
  if (f == F::None || db.ErrorMessage().contains("no such table", Qt::CaseInsensitive))
    return F::NotADatabase;
  return f;
}

bool TellFaultOnce(const QString& sentence, const QString& fileName, fw::Database::Fault fault) {
  const QString key = fileName + "/" + QString::number(int(fault));
  if (DatabaseFaultsTold().contains(key)) return false;
  DatabaseFaultsTold().insert(key);
  fw::MsgBox(DatabaseFaultMessage(sentence, fileName, fault));
  return true;
}

void ForgetFaultsOf(const QString& fileName) {
  for (auto it = DatabaseFaultsTold().begin(); it != DatabaseFaultsTold().end();) {
    if (it->startsWith(fileName + "/")) it = DatabaseFaultsTold().erase(it);
    else ++it;
  }
}

bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName, const QString& label,
                         bool quiet) {
  // Closing the old handle before the new one replaces it keeps no connection dangling.
  slot.reset();
  slot = std::make_unique<fw::Database>(fw::Files::InData(fileName));
  if (!slot->FileExists()) {
    // The engine would create an empty file; a missing database is reported instead, once:
    // there is nothing more to tell by trying to connect to it.
    if (!quiet) TellFaultOnce("Could not find the database " + label, fileName, fw::Database::Fault::Missing);
    return false;
  }
  if (!slot->Connect()) {
    if (!quiet) TellFaultOnce("Could not connect to " + label, fileName, slot->LastFault());
    return false;
  }
  ForgetFaultsOf(fileName);
  return true;
}
