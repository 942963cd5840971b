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
int Width();   // main screen
int Height();
}  // namespace Screen

namespace Files {
// The folder of the running program, unless another was set (empty: back to that).
QString ProgramsFolder();
void SetProgramsFolder(const QString& path);
// Path of a bare file name in the programs' folder / the temporary folder.
QString InPrograms(const QString& name);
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
