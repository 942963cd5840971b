#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>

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

Date Date::Now() {
  return Date(Installed().now());
}

QString Date::SQLDateTime() const { return dt_.toString("yyyy-MM-dd HH:mm:ss"); }
QString Date::LongDate() const {
  static const char* kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};
  static const char* kMonths[] = {"January", "February", "March",     "April",
                                  "May",     "June",     "July",      "August",
                                  "September", "October", "November", "December"};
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
