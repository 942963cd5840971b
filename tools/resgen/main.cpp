// resgen: makes the named pictures and sounds of one manifest at build time.
//
//   resgen [-j N] [--force] <manifest.tsv> <output folder>
//       writes <out>/pic/<Name>.png|.jpg, <out>/snd/<Name>.wav, <out>/<manifest>.qrc (aliases pic/<Name>,
//       snd/<Name>, so programs load ":/pic/Numbrook161" and "qrc:/snd/Click") and <out>/<manifest>.names
//       (kind TAB name per line). Any bad line, unknown recipe or failing flite/sox call prints the
//       manifest line and exits 1; the .qrc is then absent, so nothing half-made is embedded.
//       A resource whose manifest line and recipe code are unchanged since the last run is kept
//       (see <out>/.resgen-cache); --force remakes everything. Files are rewritten only when
//       their bytes change, and <out>/<manifest>.stamp only when anything did.
//   resgen --check --manifest <m.tsv> [--manifest ...] <source file or folder>...
//       fails when the code names a resource no manifest makes, directly or marked PIC("...") / SND("...")
//       (see check.cpp).
//   resgen --sheet <out.png> <manifest.tsv or picture folder>...
//       draws every picture of the manifests (straight from their recipes, so no build folder is
//       needed) and of the folders on one contact sheet, each with its name (see sheet.cpp).
//
// Manifest format: manifest.h. Recipes: recipes.h (dispatch tables in pictures.cpp and sounds.cpp).
#include "check.h"
#include "manifest.h"
#include "recipes.h"
#include "sound_fingerprint.h"
#include "sheet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

using namespace resgen;

static QByteArray fileHash(const QString& path) {
  QFile f(path);
  QCryptographicHash h(QCryptographicHash::Sha1);
  if (f.open(QIODevice::ReadOnly)) h.addData(&f);
  return h.result().toHex();
}

// Replaces path by tmpPath when their bytes differ; returns whether path changed. Rewriting an
// identical file would make the build repack and relink everything that embeds it.
static bool replaceIfChanged(const QString& tmpPath, const QString& path) {
  QFile fresh(tmpPath), old(path);
  if (fresh.open(QIODevice::ReadOnly) && old.open(QIODevice::ReadOnly) && fresh.size() == old.size() &&
      fresh.readAll() == old.readAll()) {
    QFile::remove(tmpPath);
    return false;
  }
  fresh.close();
  old.close();
  QFile::remove(path);
  if (!QFile::rename(tmpPath, path)) throw LineError{QStringLiteral("cannot write %1").arg(path)};
  return true;
}

// Makes one resource; returns whether its file changed.
static bool makeOne(const Line& line, const QString& outDir) {
  const QString path = outDir + QLatin1Char('/') + line.relativeFile();
  const QString tmpPath = path + QStringLiteral(".part");
  QFile::remove(tmpPath);
  if (line.isSound()) {
    const auto& table = soundRecipes();
    const auto it = table.find(line.recipe);
    if (it == table.end())
      throw LineError{QStringLiteral("unknown sound recipe '%1' (known: %2)")
                          .arg(line.recipe, table.keys().join(QStringLiteral(", ")))};
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/resgen-XXXXXX"));
    if (!work.isValid()) throw LineError{QStringLiteral("cannot make a scratch folder")};
    const QString wav = work.path() + QStringLiteral("/out.wav");
    (*it)(line, wav, work.path());
    if (!QFileInfo(wav).exists() || QFileInfo(wav).size() <= 44)
      throw LineError{QStringLiteral("the recipe wrote no sound")};
    if (!QFile::copy(wav, tmpPath)) throw LineError{QStringLiteral("cannot write %1").arg(path)};
    return replaceIfChanged(tmpPath, path);
  }
  const QImage image = drawPicture(line);
  bool ok;
  if (line.kind == Kind::Jpeg) {
    // JPEG has no alpha: flatten onto white.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    QImageWriter w(tmpPath, "jpeg");
    w.setQuality(int(line.number_(QStringLiteral("quality"), 90)));
    ok = w.write(flat);
  } else {
    QImageWriter w(tmpPath, "png");
    ok = w.write(image.convertToFormat(QImage::Format_ARGB32));
  }
  if (!ok) throw LineError{QStringLiteral("cannot write %1").arg(path)};
  return replaceIfChanged(tmpPath, path);
}

// Writes text to path only when it differs from what the file holds (see replaceIfChanged).
static bool writeIfChanged(const QString& path, const QByteArray& text, bool* changed) {
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == text) return true;
  old.close();
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size() || !f.commit()) return false;
  *changed = true;
  return true;
}

static int generate(const QString& manifest, const QString& outDir, int jobs, bool force) {
  QTextStream err(stderr);
  QList<Line> lines;
  QString error;
  if (!parseManifest(manifest, lines, error)) {
    err << "resgen: " << error << '\n';
    return 1;
  }
  const QString base = QFileInfo(manifest).completeBaseName();
  QDir out(outDir);
  if (!out.mkpath(QStringLiteral("pic")) || !out.mkpath(QStringLiteral("snd"))) {
    err << "resgen: cannot create " << outDir << '\n';
    return 1;
  }
  const QString qrcPath = out.filePath(base + QStringLiteral(".qrc"));
  const QString namesPath = out.filePath(base + QStringLiteral(".names"));
  const QString cachePath = out.filePath(QStringLiteral(".resgen-cache"));
  const QString stampPath = out.filePath(base + QStringLiteral(".stamp"));

  // Cache: name -> hash(recipe code, manifest line). Unchanged lines with an existing file are
  // kept. Pictures are cheap to draw: their key is the whole resgen binary, so any change to the
  // drawing code redraws them (and only files whose bytes change are rewritten). Sounds call
  // flite and sox, which is slow: their key is the code of the sound recipes alone.
  const QByteArray self = fileHash(QCoreApplication::applicationFilePath());
  const QByteArray soundCode = QByteArrayLiteral(RESGEN_SOUND_FINGERPRINT);
  QHash<QString, QByteArray> cache;
  if (!force) {
    QFile c(cachePath);
    if (c.open(QIODevice::ReadOnly | QIODevice::Text))
      while (!c.atEnd()) {
        const QList<QByteArray> parts = c.readLine().trimmed().split('\t');
        if (parts.size() == 2) cache.insert(QString::fromUtf8(parts[0]), parts[1]);
      }
  }
  auto keyOf = [&](const Line& l) {
    QByteArray cleaned = l.text.trimmed().toUtf8();
    return QCryptographicHash::hash((l.isSound() ? soundCode : self) + '\n' + cleaned,
                                    QCryptographicHash::Sha1)
        .toHex();
  };

  // Make the resources, several at a time (flite and sox calls dominate).
  std::atomic<int> next{0};
  std::mutex mutex;
  QMap<int, QString> failures;  // line index -> message
  int made = 0, kept = 0;
  std::atomic<bool> changed{!QFileInfo::exists(stampPath)};
  auto worker = [&] {
    for (int i = next++; i < lines.size(); i = next++) {
      const Line& l = lines[i];
      const QString path = out.filePath(l.relativeFile());
      if (!force && cache.value(l.alias()) == keyOf(l) && QFileInfo::exists(path)) {
        std::lock_guard lock(mutex);
        ++kept;
        continue;
      }
      try {
        if (makeOne(l, out.path())) changed = true;
        std::lock_guard lock(mutex);
        ++made;
      } catch (const LineError& e) {
        std::lock_guard lock(mutex);
        failures.insert(i, describe(l, e.message));
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!failures.isEmpty()) {
    for (const QString& f : failures) err << "resgen: " << f << '\n';
    err << "resgen: " << failures.size() << " resource(s) of " << manifest << " could not be made\n";
    QFile::remove(qrcPath);  // nothing half-made is embedded
    QFile::remove(stampPath);
    return 1;
  }

  // Remove files of resources no longer in the manifest, so the output folder mirrors it.
  QSet<QString> wanted;
  for (const Line& l : lines) wanted.insert(l.relativeFile());
  for (const QString sub : {QStringLiteral("pic"), QStringLiteral("snd")})
    for (const QString& f : QDir(out.filePath(sub)).entryList(QDir::Files))
      if (!wanted.contains(sub + QLatin1Char('/') + f)) {
        QFile::remove(out.filePath(sub + QLatin1Char('/') + f));
        changed = true;
      }

  QByteArray names, qrc, cacheText;
  QTextStream n(&names), q(&qrc), c(&cacheText);
  q << "<!DOCTYPE RCC>\n<!-- generated by resgen from " << manifest.toHtmlEscaped() << "; do not edit -->\n"
    << "<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const Line& l : lines) {
    n << l.kindWord() << '\t' << l.name << '\n';
    q << "  <file alias=\"" << l.alias().toHtmlEscaped() << "\">" << l.relativeFile().toHtmlEscaped()
      << "</file>\n";
    c << l.alias() << '\t' << keyOf(l) << '\n';
  }
  q << "</qresource>\n</RCC>\n";
  n.flush();
  q.flush();
  c.flush();
  bool listsChanged = false, cacheChanged = false;
  if (!writeIfChanged(namesPath, names, &listsChanged) || !writeIfChanged(qrcPath, qrc, &listsChanged) ||
      !writeIfChanged(cachePath, cacheText, &cacheChanged)) {
    err << "resgen: cannot write into " << outDir << '\n';
    return 1;
  }
  // The stamp tells the build that the packed resources must be made again; it is left alone
  // when nothing that goes into them changed.
  if (changed || listsChanged) {
    QSaveFile stamp(stampPath);
    if (!stamp.open(QIODevice::WriteOnly) || !stamp.commit()) {
      err << "resgen: cannot write " << stampPath << '\n';
      return 1;
    }
  }
  QTextStream(stdout) << "resgen: " << manifest << ": " << lines.size() << " resources (" << made << " made, "
                      << kept << " unchanged) in " << outDir << '\n';
  return 0;
}

static int usage() {
  QTextStream(stderr)
      << "usage: resgen [-j N] [--force] <manifest.tsv> <output folder>\n"
         "       resgen --check --manifest <m.tsv> [--manifest <m2.tsv> ...] <source file or folder>...\n"
         "       resgen --sheet <out.png> <manifest.tsv or picture folder>...\n";
  return 2;
}

// Drops Qt's harmless start-up notice about XDG_RUNTIME_DIR (build machines often have none).
static QtMessageHandler previousHandler = nullptr;
static void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths:"))) return;
  if (previousHandler) previousHandler(type, context, message);
}

int main(int argc, char** argv) {
  previousHandler = qInstallMessageHandler(quietHandler);
  // Drawing needs a QGuiApplication (fonts); no display is ever needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);

  if (args.value(0) == QLatin1String("--check")) {
    QStringList manifests, dirs;
    for (int i = 1; i < args.size(); ++i) {
      if (args[i] == QLatin1String("--manifest") && i + 1 < args.size()) manifests << args[++i];
      else if (args[i].startsWith(QLatin1String("--"))) return usage();
      else dirs << args[i];
    }
    return runCheck(manifests, dirs);
  }

  if (args.value(0) == QLatin1String("--sheet")) {
    if (args.size() < 3) return usage();
    return makeContactSheet(args[1], args.mid(2));
  }

  int jobs = std::max(1, QThread::idealThreadCount());
  bool force = false;
  QStringList positional;
  for (int i = 0; i < args.size(); ++i) {
    if (args[i] == QLatin1String("-j") && i + 1 < args.size()) jobs = args[++i].toInt();
    else if (args[i] == QLatin1String("--force")) force = true;
    else if (args[i].startsWith(QLatin1Char('-'))) return usage();
    else positional << args[i];
  }
  if (positional.size() != 2 || jobs < 1) return usage();
  return generate(positional[0], positional[1], jobs, force);
}
