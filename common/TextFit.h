#pragma once
// Texts shown whole: a label whose text would run past its width is drawn at the largest
// smaller pixel size that fits on one line, never cut off or wrapped out of sight. Every window
// that fits a text to its label does it through here.
#include <QString>

namespace fw {
class Label;
}

namespace textfit {

// The largest pixel size from `designPx` down to `minPx` at which `text`, in the label's
// font, fits on one line of `width` pixels (`minPx` when none does).
int FittedSize(const fw::Label* label, const QString& text, int width, int designPx, int minPx = 8);

// The label's design pixel size: its font's pixel size the first time the label passes
// through here (through this or ShowWhole), so that shrinking it for one long text does not
// make the next text small too.
int DesignPx(fw::Label* label);

// Shows `text` in `label` at `px` pixels.
void ShowAtSize(fw::Label* label, const QString& text, int px);

// Shows `text` in `label` at the label's design size, or smaller (down to `minPx`) when it
// needs to be to fit `width` pixels (the label's own width when `width` is 0), so a short text
// after a long one goes back to full size.
void ShowWhole(fw::Label* label, const QString& text, int width = 0, int minPx = 8);

}  // namespace textfit
