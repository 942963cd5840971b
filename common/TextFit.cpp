#include "TextFit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace textfit {

namespace {
constexpr const char* kDesignPx = "textfitDesignPx";
}

int FittedSize(const QLabel* label, const QString& text, int width, int designPx, int minPx) {
  QFont f = label->font();
  int px = designPx;
  f.setPixelSize(px);
  while (px > minPx && QFontMetrics(f).horizontalAdvance(text) > width) f.setPixelSize(--px);
  return px;
}

int DesignPx(QLabel* label) {
  QVariant design = label->property(kDesignPx);
  if (!design.isValid()) {
    const int px = label->font().pixelSize();
    design = px > 0 ? px : QFontMetrics(label->font()).height();
    label->setProperty(kDesignPx, design);
  }
  return design.toInt();
}

void ShowAtSize(QLabel* label, const QString& text, int px) {
  QFont f = label->font();
  f.setPixelSize(px);
  label->setFont(f);
  label->setText(text);
}

void ShowWhole(QLabel* label, const QString& text, int width, int minPx) {
  const int px = FittedSize(label, text, width > 0 ? width : label->width(), DesignPx(label), minPx);
  ShowAtSize(label, text, px);
}

}  // namespace textfit
