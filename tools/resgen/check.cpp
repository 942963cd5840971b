// resgen --check: fails when source code names a picture or sound that no manifest makes.
//
// Program code names a picture only as PIC("Name") and a sound only as SND("Name")
// (framework/ResourceName.h): every call that shows a picture takes a fw::PicName and every call
// that plays a sound a fw::SoundName, which nothing else makes, and each macro takes one string
// literal as written and nothing else, so the compiler refuses a name the check could not read.
// The check reads every PIC and SND wherever it stands (a call, a design, a table, a field, a
// helper's argument, a conditional expression) and holds it to its kind: PIC to the pictures,
// SND to the sounds of the manifests. A PIC or SND it cannot read as one literal (two literals,
// a macro, a variable: what a macro of its own might hand on) fails the check as well.
// Code that does not build against fw (the check's own fixtures) may write a bare literal as
// the first argument of a call named Play / PlayLooping / Stop (a sound) or Named / Backdrop (a
// picture), or as a control design's `.picture = "Bee60"`; those are read for the call's kind.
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

  // A bare literal in a call or a design (the fixtures' code): read for the call's kind.
  static const QRegularExpression call(
      QStringLiteral("\\b(Play|PlayLooping|Stop|Named|Backdrop)\\s*\\(\\s*\"([^\"]+)\""));
  static const QRegularExpression designed(QStringLiteral("\\.(picture)\\s*=\\s*\"([^\"]+)\""));
  // A marked name: its kind is its macro's. What follows the parenthesis must be one literal.
  static const QRegularExpression marked(QStringLiteral("\\b(PIC|SND)\\s*\\("));
  static const QRegularExpression literal(QStringLiteral("\\G\\s*\"([^\"\\\\\\n]*)\"\\s*\\)"));
  // The macros' own definitions (#define PIC(name) ...) name nothing.
  static const QRegularExpression definition(QStringLiteral("#\\s*define\\s+$"));
  QStringList paths;
  for (const QString& source : sources)
    if (!collectSources(source, paths, err)) return 2;
  int files = 0, references = 0, missing = 0;
  struct Hit {
    qsizetype at;  // where the reference starts, for its line
    QString what;  // as the message names it: the call, the design field or the macro
    QString name;  // empty when the macro's argument is not one literal
    bool sound;
  };
  for (const QString& path : paths) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      err << path << ": cannot read: " << f.errorString() << '\n';
      return 2;
    }
    const QString text = withoutComments(QString::fromUtf8(f.readAll()));
    ++files;
    QList<Hit> hits;
    for (const QRegularExpression* re : {&call, &designed})
      for (auto m = re->globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch hit = m.next();
        const QString fn = hit.captured(1);
        hits << Hit{
            hit.capturedStart(0), fn, hit.captured(2),
            fn == QLatin1String("Play") || fn == QLatin1String("PlayLooping") || fn == QLatin1String("Stop")};
      }
    for (auto m = marked.globalMatch(text); m.hasNext();) {
      const QRegularExpressionMatch hit = m.next();
      const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), hit.capturedStart(0)) + 1;
      if (definition.match(QStringView(text).mid(lineStart, hit.capturedStart(0) - lineStart)).hasMatch())
        continue;
      const QRegularExpressionMatch lit =
          literal.match(text, hit.capturedEnd(0), QRegularExpression::NormalMatch,
                        QRegularExpression::AnchorAtOffsetMatchOption);
      hits << Hit{hit.capturedStart(0), hit.captured(1), lit.hasMatch() ? lit.captured(1) : QString(),
                  hit.captured(1) == QLatin1String("SND")};
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    for (const Hit& hit : hits) {
      ++references;
      if (!hit.name.isEmpty() && (hit.sound ? sounds : pictures).contains(hit.name)) continue;
      ++missing;
      const int lineNo = int(QStringView(text).left(hit.at).count(QLatin1Char('\n'))) + 1;
      err << path << ':' << lineNo << ": ";
      if (hit.name.isEmpty()) {
        // As written, up to its closing parenthesis or the end of its line.
        const qsizetype open = text.indexOf(QLatin1Char('('), hit.at);
        qsizetype end = text.indexOf(QLatin1Char('\n'), open);
        if (end < 0) end = text.size();
        const qsizetype close = text.indexOf(QLatin1Char(')'), open);
        if (close >= 0 && close < end) end = close + 1;
        err << text.mid(hit.at, end - hit.at).trimmed() << ": " << hit.what
            << " takes one string literal, which this is not; write " << hit.what << "(\"Name\") here\n";
        continue;
      }
      const bool sound = hit.sound;
      err << hit.what << "(\"" << hit.name << "\"): no manifest makes the " << (sound ? "sound" : "picture")
          << " '" << hit.name << "'";
      if ((sound ? pictures : sounds).contains(hit.name))
        err << " (a " << (sound ? "picture" : "sound") << " of that name exists)";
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
