/*
 * ShowWhole settles the size by measuring alone, and then changes the label.
 */
#include "TextFit.h"

#include "framework/Controls.h"

namespace textfit {

int FittedSize(const fw::Label* label, const QString& text, int width, int designPx, int minPx) {
  // `minPx` itself is not measured, so text may still overrun there; a smaller `designPx` comes
  // back unchanged.
  int px = designPx;
  while (px > minPx && label->TextWidth(text, px) > width) --px;
  return px;
}

int DesignPx(fw::Label* label) { return label->FirstTextSize(); }

void ShowAtSize(fw::Label* label, const QString& text, int px) {
  label->SetTextSize(px);
  label->SetText(text);
}

void ShowWhole(fw::Label* label, const QString& text, int width, int minPx) {
  // The design size is taken before ShowAtSize can shrink the font.
  const int px = FittedSize(label, text, width > 0 ? width : label->Width(), DesignPx(label), minPx);
  ShowAtSize(label, text, px);
}

}  // namespace textfit
