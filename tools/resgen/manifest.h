// Manifest model of resgen: one line of a resources/<m>.tsv file.
//
// Format (tab separated, one resource per line, '#' starts a comment line, blank lines ignored):
//
//   name <TAB> kind <TAB> width <TAB> height <TAB> recipe [<TAB> argument]...
//
//   name     the resource name, exact case, as the code names it ("Numbrook161", "Click").
//            Letters, digits, '_', '-', '.' only.
//   kind     picture  -> pic/<name>.png   (PNG, alpha kept)
//            jpeg     -> pic/<name>.jpg   (a picture stored as JPEG; alias is still pic/<name>)
//            sound    -> snd/<name>.wav   (16-bit PCM, mono, 22050 or 44100 Hz)
//   width,   size in pixels of a picture (1..4096). Sounds write "-" in both.
//   height
//   recipe   how it is made: a key of the picture or sound dispatch table (pictures.cpp, sounds.cpp).
//   argument either key=value (value may contain spaces, never a tab) or a bare word (positional).
//
// Examples:
//   Numbrook161  picture  160  70  tile    title=Numbrook  subtitle=1+2=3  bg=#ffd23c,#ff9a00  emoji=1F522
//   Apple250     picture  250  250 emoji   emoji=1F34E
//   Click        sound    -    -   effect  click
//   SayHello     sound    -    -   speak   text=Hello there!  speed=0.9
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace resgen {

enum class Kind { Picture, Jpeg, Sound };

struct Line {
  QString file;    // manifest path
  int number = 0;  // 1-based line number
  QString text;    // the line as written (for error messages)
  QString name;
  Kind kind = Kind::Picture;
  int width = 0;
  int height = 0;
  QString recipe;
  QStringList positional;        // bare-word arguments in order
  QHash<QString, QString> args;  // key=value arguments

  bool isSound() const { return kind == Kind::Sound; }
  QString kindWord() const { return isSound() ? QStringLiteral("sound") : QStringLiteral("picture"); }
  // Alias inside the qrc: pic/<name> or snd/<name>.
  QString alias() const { return (isSound() ? QStringLiteral("snd/") : QStringLiteral("pic/")) + name; }
  // File name relative to the output folder.
  QString relativeFile() const;

  QString arg(const QString& key, const QString& fallback = {}) const { return args.value(key, fallback); }
  bool has(const QString& key) const { return args.contains(key); }
  double number_(const QString& key, double fallback) const;
};

// Thrown for any problem with one line (bad syntax, unknown recipe, failing tool).
struct LineError {
  QString message;
};

// Parses a manifest. Returns false and fills `error` (with the offending line quoted) on the first bad line.
bool parseManifest(const QString& path, QList<Line>& out, QString& error);

// "manifest.tsv:12: <message>\n    <line text>"
QString describe(const Line& line, const QString& message);

}  // namespace resgen
