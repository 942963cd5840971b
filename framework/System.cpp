#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "Backends.h"
#include "Clock.h"

namespace fw {

void MsgBox(const QString& text) { Installed().messageBox(text); }

int Screen::Width() { return Installed().screenSize().width(); }

int Screen::Height() { return Installed().screenSize().height(); }

namespace {
QString& programsOverride() {
  static QString p;
  return p;
}
}  // namespace

void Files::SetProgramsFolder(const QString& path) { programsOverride() = path; }

QString Files::ProgramsFolder() {
  if (!programsOverride().isEmpty()) return programsOverride();
  return QCoreApplication::applicationDirPath();
}

QString Files::InPrograms(const QString& name) { return ProgramsFolder() + "/" + name; }

Files::DataPlace Files::LocateData(const QString& programsDir, const QString& overrideDir,
                                   const QString& machineDir) {
  // The installed layout puts the databases' initial copies at a fixed place relative to the
  // programs (never an absolute path of the machine that built them).
  const QString installed =
      QDir::cleanPath(programsDir + "/" + QStringLiteral(SUITE_INITIAL_DATA_FROM_PROGRAMS));
  const bool isInstalled = QFileInfo(installed).isDir();
  DataPlace place;
  if (!overrideDir.isEmpty()) {
    place.folder = QDir::cleanPath(QDir(programsDir).absoluteFilePath(overrideDir));
    place.initialCopies = isInstalled ? installed : programsDir;
  } else if (isInstalled) {
    place.folder = machineDir;
    place.initialCopies = installed;
  } else {
    place.folder = programsDir;
  }
  if (QDir::cleanPath(place.folder) == QDir::cleanPath(programsDir)) place.initialCopies.clear();
  place.shared = !place.initialCopies.isEmpty();
  return place;
}

namespace {

// Copies `from` to `to` unless `to` exists: the bytes go to a temporary file of the same folder,
// which is then linked under the final name; linking fails on an existing name, so a copy made
// meanwhile by another program (with perhaps a score in it already) is never replaced.
bool copyIfMissing(const QString& from, const QString& to, bool groupWrites, QString* why) {
  QFile in(from);
  if (!in.open(QIODevice::ReadOnly)) {
    *why = in.errorString();
    return false;
  }
  QTemporaryFile tmp(QFileInfo(to).absolutePath() + "/." + QFileInfo(to).fileName() + ".XXXXXX");
  if (!tmp.open()) {
    *why = tmp.errorString();
    return false;
  }
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 20);
    if (chunk.isEmpty() || tmp.write(chunk) != chunk.size()) {
      *why = chunk.isEmpty() ? in.errorString() : tmp.errorString();
      return false;
    }
  }
  QFileDevice::Permissions perms =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  if (groupWrites) perms |= QFileDevice::WriteGroup;
  if (!tmp.flush() || !tmp.setPermissions(perms)) {
    *why = tmp.errorString();
    return false;
  }
  if (::link(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(to).constData()) != 0 &&
      errno != EEXIST) {
    *why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

bool Files::FillDataFolder(const DataPlace& place, QString* why) {
  if (place.initialCopies.isEmpty()) return true;
  errno = 0;
  if (!QDir().mkpath(place.folder)) {
    const QString cause = errno ? QString::fromLocal8Bit(std::strerror(errno)) : QString("unknown cause");
    *why = QString(
               "The data folder %1 could not be made (%2). An administrator makes it, for "
               "the students' group to write: as root, mkdir -p %1; chgrp users %1; chmod "
               "2775 %1 (reinstalling the package does the same).")
               .arg(place.folder, cause);
    return false;
  }
  // Only the databases: a program folder used as the source holds programs beside them.
  const QFileInfoList copies =
      QDir(place.initialCopies).entryInfoList({"*.rsd"}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& copy : copies) {
    const QString target = place.folder + "/" + copy.fileName();
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) continue;
    QString cause;
    if (!copyIfMissing(copy.filePath(), target, place.shared, &cause)) {
      *why = QString(
                 "The file %1 could not be copied into the data folder %2 (%3). An "
                 "administrator lets the students' group write that folder: as root, chgrp "
                 "users %2; chmod 2775 %2 (and puts the students' accounts in that group).")
                 .arg(copy.fileName(), place.folder, cause);
      return false;
    }
  }
  return true;
}

QString Files::DataFolder() {
  if (!programsOverride().isEmpty()) return programsOverride();
  // Resolved, and filled from the initial copies, once per run.
  static const QString folder = [] {
    const DataPlace place =
        LocateData(QCoreApplication::applicationDirPath(), qEnvironmentVariable("ORVANTA_DATA_DIR"),
                   QStringLiteral(SUITE_MACHINE_DATA_DIR));
    if (place.shared) {
      // Databases and their journals made here by one student are written by the next one.
      const mode_t old = ::umask(0);
      ::umask(old & ~mode_t(S_IWGRP));
    }
    QString why;
    if (!FillDataFolder(place, &why)) {
      std::fprintf(stderr, "%s\n", qPrintable(why));
      SetDataFolderProblem(why);
    }
    return place.folder;
  }();
  return folder;
}

namespace {
QString& dataFolderProblem() {
  static QString why;
  return why;
}
}  // namespace

QString Files::DataFolderProblem() { return dataFolderProblem(); }

void Files::SetDataFolderProblem(const QString& why) { dataFolderProblem() = why; }

QString Files::InData(const QString& name) { return DataFolder() + "/" + name; }

QString Files::DataFolderWords() {
  return QDir::cleanPath(DataFolder()) == QDir::cleanPath(ProgramsFolder()) ? "the programs' folder"
                                                                            : "the data folder";
}
bool Files::Exists(const QString& path) { return QFileInfo::exists(path); }

bool Files::ReadText(const QString& path, QString* out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = QString::fromLatin1(bytes);
  *out = text;
  return true;
}

bool Files::WriteBinary(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  if (f.write(bytes) != bytes.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool Files::Remove(const QString& path) { return QFile::remove(path); }

int Random::InRange(int lo, int hi) {
  if (hi < lo) return lo;
  return std::clamp(Installed().random(lo, hi), lo, hi);
}

Date Date::Now() { return Date(Installed().now()); }

QString Date::SQLDateTime() const { return dt_.toString("yyyy-MM-dd HH:mm:ss"); }
QString Date::LongDate() const {
  static const char* kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  static const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
  const QDate d = dt_.date();
  if (!d.isValid()) return {};
  return QString("%1, %2 %3, %4")
      .arg(kDays[d.dayOfWeek() - 1], kMonths[d.month() - 1])
      .arg(d.day())
      .arg(d.year());
}

QString Date::ShortDate() const {
  const QDate d = dt_.date();
  return QString("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

namespace {
QHash<QString, qint64>& launchTimes() {
  static QHash<QString, qint64> t;
  return t;
}
}  // namespace

void ForgetLaunches() { launchTimes().clear(); }

void LaunchSibling(const QString& bundleName) {
  QString exe = bundleName;
  if (exe.endsWith(".app")) exe.chop(4);
  // Only a bare program name of the suite's own folder is ever started.
  if (exe.isEmpty() || exe.contains('/') || exe.contains("..")) return;
  const QString path = Files::InPrograms(exe);
  // A double click (or a second click while the program is still coming up) starts it once: a
  // program started within the last kLaunchSettleMs is taken to be starting still.
  auto& startedAt = launchTimes();
  const qint64 now = Clock::NowMs();
  const auto it = startedAt.constFind(path);
  if (it != startedAt.constEnd() && now >= *it && now - *it < kLaunchSettleMs) return;
  startedAt[path] = now;
  Installed().launch(path);
}

}  // namespace fw
