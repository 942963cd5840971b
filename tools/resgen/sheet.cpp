// resgen --sheet: a contact sheet of made pictures, so that a person can look at a whole program's
// pictures in one go (every picture at one size, its name underneath, in name order).
#include "sheet.h"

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

int makeContactSheet(const QString& outPng, const QStringList& folders, int cell) {
  QTextStream err(stderr);
  QList<QFileInfo> files;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    if (!dir.exists()) {
      err << "resgen: no folder " << folder << '\n';
      return 1;
    }
    files += dir.entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files);
  }
  if (files.isEmpty()) {
    err << "resgen: no pictures in " << folders.join(QStringLiteral(", ")) << '\n';
    return 1;
  }
  QCollator order;
  order.setNumericMode(true);
  order.setCaseSensitivity(Qt::CaseInsensitive);
  std::sort(files.begin(), files.end(), [&](const QFileInfo& a, const QFileInfo& b) {
    return order.compare(a.completeBaseName(), b.completeBaseName()) < 0;
  });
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
    const QImage img(files[i].filePath());
    const int x = gap + (i % columns) * (cell + gap);
    const int y = gap + (i / columns) * (cell + label + gap);
    if (!img.isNull()) {
      const QImage fit = img.scaled(cell, cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      p.drawImage(x + (cell - fit.width()) / 2, y + (cell - fit.height()) / 2, fit);
    }
    p.setPen(Qt::white);
    p.drawText(QRect(x, y + cell, cell, label), Qt::AlignCenter, files[i].completeBaseName());
  }
  p.end();
  if (!sheet.save(outPng)) {
    err << "resgen: cannot write " << outPng << '\n';
    return 1;
  }
  QTextStream(stdout) << "resgen: " << files.size() << " pictures on " << outPng << '\n';
  return 0;
}

}  // namespace resgen
