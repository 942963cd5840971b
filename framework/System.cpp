#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QStringDecoder>

#include "testing/Testing.h"

namespace fw {

void MsgBox(const QString& text) {
  if (testing::Active()) {
    testing::MessageLog().append(text);
    return;
  }
  QMessageBox box;
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setIcon(QMessageBox::NoIcon);
  box.exec();
}

int Screen::Width() {
  int w, h;
  if (testing::ScreenInjected(&w, &h)) return w;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int Screen::Height() {
  int w, h;
  if (testing::ScreenInjected(&w, &h)) return h;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

namespace {
QString& programsOverride() {
  static QString p;
  return p;
}
}  // namespace

void testing::SetProgramsFolder(const QString& path) { programsOverride() = path; }

QString Files::ProgramsFolder() {
  if (!programsOverride().isEmpty()) return programsOverride();
  return QCoreApplication::applicationDirPath();
}

QString Files::TempFolder() { return QDir::tempPath(); }
QString Files::InPrograms(const QString& name) { return ProgramsFolder() + "/" + name; }
QString Files::InTemp(const QString& name) { return TempFolder() + "/" + name; }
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

namespace {
QRandomGenerator& rng() {
  static QRandomGenerator g(QRandomGenerator::securelySeeded());
  return g;
}
}  // namespace

int Random::InRange(int lo, int hi) {
  if (hi < lo) return lo;
  int v;
  if (testing::NextScripted(&v)) return std::clamp(v, lo, hi);
  return static_cast<int>(rng().bounded(static_cast<qint64>(lo), static_cast<qint64>(hi) + 1));
}

void Random::Seed(quint32 seed) { rng().seed(seed); }

Date Date::Now() {
  QDateTime dt;
  if (testing::NowInjected(&dt)) return Date(dt);
  return Date(QDateTime::currentDateTime());
}

QString Date::SQLDateTime() const { return dt_.toString("yyyy-MM-dd HH:mm:ss"); }
QString Date::SQLDate() const { return dt_.toString("yyyy-MM-dd"); }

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

void LaunchSibling(const QString& bundleName) {
  QString exe = bundleName;
  if (exe.endsWith(".app")) exe.chop(4);
  // Only a bare program name of the suite's own folder is ever started.
  if (exe.isEmpty() || exe.contains('/') || exe.contains("..")) return;
  const QString path = Files::InPrograms(exe);
  if (testing::Active()) {
    testing::LaunchLog().append(path);
    return;
  }
  if (!QFileInfo(path).isExecutable()) return;
  QProcess::startDetached(path, {}, Files::ProgramsFolder());
}

}  // namespace fw
