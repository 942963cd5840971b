/*
 * Turns a tab-separated manifest into Line records and gives the recipes typed access to their
 * arguments. parseManifest reads row by row and stops at the first bad one, reporting through its
 * return value and error text. Later problems, such as a malformed number, surface as LineError
 * while a resource is being made; generate catches it and adds the row's position with describe.
 */
#include "manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace resgen {

QString Line::relativeFile() const {
  switch (kind) {
    case Kind::Picture:
      return QStringLiteral("pic/") + name + QStringLiteral(".png");
    case Kind::Jpeg:
      return QStringLiteral("pic/") + name + QStringLiteral(".jpg");
    case Kind::Sound:
      return QStringLiteral("snd/") + name + QStringLiteral(".wav");
  }
  return {};
}

double Line::number_(const QString& key, double fallback) const {
  // The fallback covers a missing key only: "pad=" with no value is present, fails to convert and
  // throws.
  if (!args.contains(key)) return fallback;
  bool ok = false;
  const double v = args.value(key).toDouble(&ok);
  if (!ok) throw LineError{QStringLiteral("argument %1=%2 is not a number").arg(key, args.value(key))};
  return v;
}

QString describe(const Line& line, const QString& message) {
  // Message and row text are filled in by one arg call, so a "%1" inside either is not taken for a
  // placeholder.
  return QStringLiteral("%1:%2: %3\n    %4").arg(line.file).arg(line.number).arg(message, line.text);
}

// Appends to out without clearing it; on failure the rows before the bad one stay there.
bool parseManifest(const QString& path, QList<Line>& out, QString& error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("%1: cannot open manifest: %2").arg(path, f.errorString());
    return false;
  }
  static const QRegularExpression nameRe(QStringLiteral("^[A-Za-z0-9_.-]+$"));
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  QHash<QString, int> seen;  // alias -> line number
  int number = 0;
  while (!in.atEnd()) {
    const QString raw = in.readLine();
    ++number;
    const QString trimmed = raw.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
    Line line;
    line.file = path;
    line.number = number;
    line.text = raw;
    auto fail = [&](const QString& msg) {
      error = describe(line, msg);
      return false;
    };
    // Columns are separated by one or more tabs (so manifests may be aligned with tabs).
    QStringList cols = raw.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (QString& c : cols) c = c.trimmed();
    // Blank columns vanish rather than hold a place, so a sound needs its two "-" or the recipe
    // would slide left.
    cols.removeAll(QString());
    if (cols.size() < 5)
      return fail(
          QStringLiteral("expected: name, kind, width, height, recipe [, arguments] separated by tabs"));
    line.name = cols[0];
    if (!nameRe.match(line.name).hasMatch())
      return fail(QStringLiteral("bad resource name '%1' (letters, digits, _ - . only)").arg(line.name));
    const QString kind = cols[1].toLower();
    if (kind == QLatin1String("picture") || kind == QLatin1String("png")) line.kind = Kind::Picture;
    else if (kind == QLatin1String("jpeg") || kind == QLatin1String("jpg")) line.kind = Kind::Jpeg;
    else if (kind == QLatin1String("sound") || kind == QLatin1String("wav")) line.kind = Kind::Sound;
    else return fail(QStringLiteral("unknown kind '%1' (picture, jpeg or sound)").arg(cols[1]));
    if (line.isSound()) {
      if (cols[2] != QLatin1String("-") || cols[3] != QLatin1String("-"))
        return fail(QStringLiteral("a sound has no size: write - and -"));
    } else {
      bool okW = false, okH = false;
      line.width = cols[2].toInt(&okW);
      line.height = cols[3].toInt(&okH);
      if (!okW || !okH || line.width < 1 || line.height < 1 || line.width > 4096 || line.height > 4096)
        return fail(QStringLiteral("bad size '%1 x %2' (whole pixels, 1..4096)").arg(cols[2], cols[3]));
    }
    // Whether the recipe exists is checked only when the resource is made.
    line.recipe = cols[4].toLower();
    for (int i = 5; i < cols.size(); ++i) {
      const QString& a = cols[i];
      const int eq = a.indexOf(QLatin1Char('='));
      // Splits at the first "=", so "subtitle=1+2=3" gives "1+2=3"; a repeated key keeps its last
      // value.
      if (eq > 0) line.args.insert(a.left(eq).trimmed().toLower(), a.mid(eq + 1));
      else line.positional << a;
    }
    // Picture and jpeg share the pic/ prefix, so one name cannot serve both, though a sound may
    // reuse it.
    if (seen.contains(line.alias()))
      return fail(
          QStringLiteral("'%1' is already made by line %2").arg(line.alias()).arg(seen.value(line.alias())));
    seen.insert(line.alias(), number);
    out << line;
  }
  return true;
}

}  // namespace resgen
