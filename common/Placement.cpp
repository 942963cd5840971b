#include "Placement.h"

#include "framework/System.h"
#include "framework/Window.h"

Placement::Rect Placement::Compute(int mode, const PlacementParams& p, int w, int h, int sw,
                                   int sh) {
  if (mode == 1) {
    // Each operand is halved with truncation, the difference divided as a double and the
    // quotient truncated toward zero.
    const int left = static_cast<int>(static_cast<double>(sw / 2 - w / 2) / p.a);
    const int top = static_cast<int>(static_cast<double>(sh / 2 - h / 2) / p.b);
    return {left, top, 800, 600, true};
  }
  if (mode == 2) return {p.l, p.t, sw, sh, true};
  return {0, 0, w, h, false};
}

void PlaceWindow(fw::Window* w, int mode, const PlacementParams& p) {
  if (!w) return;
  const auto r = Placement::Compute(mode, p, w->Width(), w->Height(), fw::Screen::Width(),
                                    fw::Screen::Height());
  if (!r.changed) return;
  w->SetFrame(0);
  w->SetLeft(r.left);
  w->SetTop(r.top);
  w->SetWidth(r.width);
  w->SetHeight(r.height);
}
