#pragma once
// Small platform services: message boxes, the main screen, files of the programs' folder
// and the temporary folder, random numbers, dates and launching a sibling program.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace fw {

// Modal for the user (through the installed message-box back-end).
void MsgBox(const QString& text);

namespace Screen {
int Width();  // main screen
int Height();
}  // namespace Screen

namespace Files {
// The folder of the running program, unless another was set (empty: back to that). Sibling
// programs are started from here.
QString ProgramsFolder();
// Sets the programs' folder and the data folder together (tests: one temporary folder).
void SetProgramsFolder(const QString& path);
// Path of a bare file name in the programs' folder.
QString InPrograms(const QString& name);

// The folder of the suite's data: its databases, the seller file, the photo, the posting
// settings and the pictures it writes. All programs of one installation find the same folder.
QString DataFolder();
// Path of a bare file name in the data folder.
QString InData(const QString& name);
// How the data folder is described to a person: "the programs' folder" while the data lie
// beside the programs, "the data folder" otherwise.
QString DataFolderWords();

// Where a program in `programsDir` keeps its data, and where the first start copies them from.
struct DataPlace {
  QString folder;
  QString initialCopies;  // empty: nothing to copy (the data are the programs' own folder)
  bool shared = false;    // one folder for every user of the machine
};
// An installed program (the initial copies found relative to it) uses the machine's shared
// folder `machineDir`; a program in a folder of its own (a build, a copied folder) keeps its
// data beside itself, as it always has. `overrideDir`, when given, is the data folder either
// way (set by tests and administrators through ORVANTA_DATA_DIR).
DataPlace LocateData(const QString& programsDir, const QString& overrideDir, const QString& machineDir);
// Creates `folder` if needed and copies into it each file of `initialCopies` that it does not
// have yet. A file that is there is never replaced, even by two programs starting at once.
// Copies made for a shared folder can be written by the folder's group. False, with the cause
// in `why`, when the folder cannot be made or a missing file cannot be copied.
bool FillDataFolder(const DataPlace& place, QString* why);
// Why this run could not make or fill its data folder (FillDataFolder's cause, with what an
// administrator does); empty when it could. A missing database is told with this cause, which
// is the real one.
QString DataFolderProblem();
// Sets it (the data folder's first use; tests).
void SetDataFolderProblem(const QString& why);
bool Exists(const QString& path);
// Reads the whole text of a file into `out` (UTF-8; Latin-1 where the bytes are not valid
// UTF-8). Returns false, leaving `out` as it was, when the file cannot be read.
bool ReadText(const QString& path, QString* out);
// Writes via a temporary file and rename; false on any failure (nothing half-written).
bool WriteBinary(const QString& path, const QByteArray& bytes);
bool Remove(const QString& path);
}  // namespace Files

namespace Random {
// Inclusive on both ends; lo > hi gives lo.
int InRange(int lo, int hi);
void Seed(quint32 seed);
}  // namespace Random

// Date and time of the programs (from the installed clock back-end).
class Date {
 public:
  Date() : dt_(Now().dt_) {}
  explicit Date(const QDateTime& dt) : dt_(dt) {}
  static Date Now();
  // "YYYY-MM-DD HH:MM:SS", the form dates are stored in.
  QString SQLDateTime() const;
  // Locale-independent long form: "Wednesday, December 16, 2026".
  QString LongDate() const;
  QString ShortDate() const;  // "12/16/2026"
  const QDateTime& Value() const { return dt_; }

 private:
  QDateTime dt_;
};

// Starts the sibling "X.app" as the executable X of the programs' folder, detached.
// A missing program is not reported. Asked again for the same program while it is starting
// (within kLaunchSettleMs of the start, on the framework's clock), it does nothing.
inline constexpr qint64 kLaunchSettleMs = 3000;
void LaunchSibling(const QString& bundleName);
// Forgets the programs started so far (a test's fresh start).
void ForgetLaunches();

}  // namespace fw
