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

void ShowWhole(QLabel* label, const QString& text, int width) {
  QVariant design = label->property(kDesignPx);
  if (!design.isValid()) {
    const int px = label->font().pixelSize();
    design = px > 0 ? px : QFontMetrics(label->font()).height();
    label->setProperty(kDesignPx, design);
  }
  QFont f = label->font();
  f.setPixelSize(FittedSize(label, text, width > 0 ? width : label->width(), design.toInt()));
  label->setFont(f);
  label->setText(text);
}

}  // namespace textfit
