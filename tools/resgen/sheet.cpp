// resgen --sheet: a contact sheet of a program's pictures, so that a person can look at them all in
// one go (every picture at one size, its name underneath, in name order). Drawn from the manifests
// themselves it needs no build folder; folders of made pictures (the quiz bank's) work too.
#include "sheet.h"

#include "manifest.h"
#include "recipes.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace resgen {

int makeContactSheet(const QString& outPng, const QStringList& sources, int cell) {
  QTextStream err(stderr);
  struct Item {
    QString name;
    QImage image;  // null: could not be drawn
  };
  QList<Item> files;
  bool failed = false;
  for (const QString& source : sources) {
    const QFileInfo info(source);
    if (info.isFile() && source.endsWith(QLatin1String(".tsv"))) {
      QList<Line> lines;
      QString error;
      if (!parseManifest(source, lines, error)) {
        err << "resgen: " << error << '\n';
        return 1;
      }
      for (const Line& l : lines) {
        if (l.isSound()) continue;
        try {
          QImage image = drawPicture(l);
          if (l.kind == Kind::Jpeg) {  // as the program shows it: JPEG keeps no transparency
            QImage flat(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::white);
            QPainter(&flat).drawImage(0, 0, image);
            image = flat;
          }
          files.append({l.name, image});
        } catch (const LineError& e) {
          err << "resgen: " << describe(l, e.message) << '\n';
          files.append({l.name, QImage()});
          failed = true;
        }
      }
      continue;
    }
    const QDir dir(source);
    if (!info.isDir()) {
      err << "resgen: " << source << " is neither a manifest (.tsv) nor a folder of pictures\n";
      return 1;
    }
    for (const QFileInfo& f :
         dir.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files))
      files.append({f.completeBaseName(), QImage(f.filePath())});
  }
  if (files.isEmpty()) {
    err << "resgen: no pictures in " << sources.join(QStringLiteral(", ")) << '\n';
    return 1;
  }
  QCollator order;
  order.setNumericMode(true);
  order.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(files.begin(), files.end(),
                   [&](const Item& a, const Item& b) { return order.compare(a.name, b.name) < 0; });
  const int label = std::max(14, cell / 9);
  const int gap = 8;
  const int columns = std::max(1, int(std::ceil(std::sqrt(files.size() * 1.4))));
  const int rows = int((files.size() + columns - 1) / columns);
  QImage sheet(columns * (cell + gap) + gap, rows * (cell + label + gap) + gap, QImage::Format_RGB32);
  sheet.fill(QColor(0x5a, 0x5a, 0x66));  // a mid grey, so white and black pictures both show their edges
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(label - 3);
  p.setFont(f);
  for (int i = 0; i < files.size(); ++i) {
    const QImage& img = files[i].image;
    const int x = gap + (i % columns) * (cell + gap);
    const int y = gap + (i / columns) * (cell + label + gap);
    if (!img.isNull()) {
      const QImage fit = img.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.drawImage(x + (cell - fit.width()) / 2, y + (cell - fit.height()) / 2, fit);
    }
    p.setPen(Qt::white);
    p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, files[i].name);
  }
  p.end();
  if (!sheet.save(outPng)) {
    err << "resgen: cannot write " << outPng << '\n';
    return 1;
  }
  QTextStream(stdout) << "resgen: " << files.size() << " pictures on " << outPng << '\n';
  return failed ? 1 : 0;
}

}  // namespace resgen
