// resgen --check: fails when source code names a picture or sound that no manifest makes.
//
// Program code names a resource only as RES("Name") (framework/ResourceName.h): every call that
// shows or plays one takes a fw::ResName, which nothing else makes, so the compiler refuses a
// name the check could not see. The check reads every such literal, in one of three places:
//   - the first argument of a call named Play / PlayLooping / Stop (a sound) or Named /
//     Backdrop (a picture), where the name must be of that kind, e.g.
//       fw::Sound::Play(RES("Click"))   fw::Picture::Named(RES("OVLogo900"))
//   - a control design's picture, `.picture = RES("Bee60")` (a picture);
//   - anywhere else: a table, a field, a helper's argument, a conditional expression. There the
//     name may be a picture or a sound.
// In the first two places a bare literal, `Play("Click")`, is read the same way, for code that
// does not build against fw (the check's own fixtures).
// Comments are skipped, so a name written in a comment is neither checked nor needed. The scan
// runs over whole files (a call may span lines). Each miss is printed as file:line so editors
// and build logs can jump to it.
#include "check.h"
#include "manifest.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace resgen {

namespace {

// Whether the R at i begins a raw string literal (R"..., u8R"..., LR"...), not an identifier's end.
bool startsRawString(const QString& text, qsizetype i) {
  qsizetype k = i;
  while (k > 0 && (text[k - 1] == QLatin1Char('u') || text[k - 1] == QLatin1Char('U') ||
                   text[k - 1] == QLatin1Char('L') || text[k - 1] == QLatin1Char('8')))
    --k;
  const QStringView prefix = QStringView(text).mid(k, i - k);
  if (!prefix.isEmpty() && prefix != u"u8" && prefix != u"u" && prefix != u"U" && prefix != u"L")
    return false;
  return k == 0 || !(text[k - 1].isLetterOrNumber() || text[k - 1] == QLatin1Char('_'));
}

// The text with every comment blanked out (newlines kept, so line numbers stay right). String
// and character literals are stepped over, so "//" inside a literal is not a comment.
QString withoutComments(const QString& text) {
  QString out = text;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto blank = [&](qsizetype from, qsizetype to) {
    for (qsizetype k = from; k < to && k < n; ++k)
      if (out[k] != QLatin1Char('\n')) out[k] = QLatin1Char(' ');
  };
  while (i < n) {
    const QChar c = text[i];
    const QChar next = i + 1 < n ? text[i + 1] : QChar();
    if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
      qsizetype end = text.indexOf(QLatin1Char('\n'), i);
      if (end < 0) end = n;
      blank(i, end);
      i = end;
    } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
      qsizetype end = text.indexOf(QLatin1String("*/"), i + 2);
      end = end < 0 ? n : end + 2;
      blank(i, end);
      i = end;
    } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && startsRawString(text, i)) {
      // Raw string R"delim( ... )delim"
      const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
      if (open < 0) break;
      const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
      const qsizetype end = text.indexOf(close, open + 1);
      i = end < 0 ? n : end + close.size();
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
      // A quote after a digit is a digit separator (1'000), not a character literal.
      if (c == QLatin1Char('\'') && i > 0 && text[i - 1].isDigit()) {
        ++i;
        continue;
      }
      qsizetype k = i + 1;
      while (k < n && text[k] != c && text[k] != QLatin1Char('\n')) k += text[k] == QLatin1Char('\\') ? 2 : 1;
      i = k + 1;
    } else {
      ++i;
    }
  }
  return out;
}

// Every C/C++ source and header under a folder, or the file itself when a file is given.
bool collectSources(const QString& source, QStringList& paths, QTextStream& err) {
  static const QStringList patterns{QStringLiteral("*.cpp"), QStringLiteral("*.cc"),  QStringLiteral("*.cxx"),
                                    QStringLiteral("*.h"),   QStringLiteral("*.hpp"), QStringLiteral("*.hh"),
                                    QStringLiteral("*.inl"), QStringLiteral("*.ipp")};
  const QFileInfo info(source);
  if (info.isFile()) {
    paths << source;
    return true;
  }
  if (!info.isDir()) {
    err << "resgen --check: source file or folder does not exist: " << source << '\n';
    return false;
  }
  QStringList found;
  QDirIterator it(source, patterns, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) found << it.next();
  found.sort();
  paths << found;
  return true;
}

}  // namespace

int runCheck(const QStringList& manifests, const QStringList& sources) {
  QTextStream err(stderr);
  QTextStream out(stdout);
  if (manifests.isEmpty() || sources.isEmpty()) {
    err << "resgen --check: need at least one --manifest and one source file or folder\n";
    return 2;
  }
  QSet<QString> pictures, sounds;
  for (const QString& m : manifests) {
    QList<Line> lines;
    QString error;
    if (!parseManifest(m, lines, error)) {
      err << error << '\n';
      return 2;
    }
    for (const Line& l : lines) (l.isSound() ? sounds : pictures).insert(l.name);
  }

  // The literal may be marked (RES("Click")) or bare ("Click").
  static const QRegularExpression call(QStringLiteral(
      "\\b(Play|PlayLooping|Stop|Named|Backdrop)\\s*\\(\\s*(?:RES\\s*\\(\\s*)?\"([^\"]+)\""));
  static const QRegularExpression marked(QStringLiteral("\\b(RES)\\s*\\(\\s*\"([^\"]*)\"\\s*\\)"));
  // A control design's picture: `.picture = RES("Bee60")`.
  static const QRegularExpression designed(
      QStringLiteral("\\.(picture)\\s*=\\s*(?:RES\\s*\\(\\s*)?\"([^\"]+)\""));
  QStringList paths;
  for (const QString& source : sources)
    if (!collectSources(source, paths, err)) return 2;
  int files = 0, references = 0, missing = 0;
  for (const QString& path : paths) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      err << path << ": cannot read: " << f.errorString() << '\n';
      return 2;
    }
    const QString text = withoutComments(QString::fromUtf8(f.readAll()));
    ++files;
    QList<QRegularExpressionMatch> hits;
    // A marked literal in a call or a design is checked there, for its kind, and only there.
    QSet<qsizetype> placed;
    for (const QRegularExpression* re : {&call, &designed})
      for (auto m = re->globalMatch(text); m.hasNext();) {
        hits << m.next();
        placed.insert(hits.last().capturedStart(2));
      }
    for (auto m = marked.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch hit = m.next();
      if (!placed.contains(hit.capturedStart(2))) hits << hit;
    }
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return a.capturedStart(0) < b.capturedStart(0); });
    for (const auto& hit : hits) {
      ++references;
      const QString fn = hit.captured(1);
      const QString name = hit.captured(2);
      const bool anyKind = fn == QLatin1String("RES");
      const bool sound =
          fn == QLatin1String("Play") || fn == QLatin1String("PlayLooping") || fn == QLatin1String("Stop");
      if (anyKind ? sounds.contains(name) || pictures.contains(name)
                  : (sound ? sounds : pictures).contains(name))
        continue;
      ++missing;
      const int lineNo = int(QStringView(text).left(hit.capturedStart(0)).count(QLatin1Char('\n'))) + 1;
      err << path << ':' << lineNo << ": " << fn << "(\"" << name << "\"): no manifest makes ";
      if (anyKind) {
        err << "a picture or sound named '" << name << "'";
      } else {
        err << "the " << (sound ? "sound" : "picture") << " '" << name << "'";
        if ((sound ? pictures : sounds).contains(name))
          err << " (a " << (sound ? "picture" : "sound") << " of that name exists)";
      }
      err << '\n';
    }
  }
  if (missing) {
    err << "resgen --check: " << missing << " of " << references << " resource references in " << files
        << " files name a resource that none of the manifests makes (" << manifests.join(QStringLiteral(", "))
        << ")\n";
    return 1;
  }
  out << "resgen --check: all " << references << " resource references in " << files
      << " files are made by the manifests\n";
  return 0;
}

}  // namespace resgen
