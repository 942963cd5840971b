#pragma once
// What the quiz program's windows share of their look: the design of a document window of
// 810 by 600, and the screen-sized placement every quiz window but the score window takes.
#include "framework/fw.h"

namespace sumquest {
fw::WindowDesign Design(const QString& title, const QColor& back);
// The display-mode placement of the quiz windows (the program always runs in mode 2).
void Place(fw::Window* w);
}  // namespace sumquest
