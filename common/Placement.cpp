#include "Placement.h"

#include <algorithm>

#include "framework/System.h"
#include "framework/Window.h"

Placement::Rect Placement::Compute(int mode, const PlacementParams& p, int w, int h, int sw, int sh) {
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

Placement::Rect Placement::Fit(Rect r, int menuBar, int sw, int sh, bool screenSized) {
  // One axis: the window's edge at pos, its size, what sits before the content (the menu bar)
  // and the screen's extent.
  auto fit = [screenSized](int& pos, int& size, int before, int screen) {
    const int room = screen - before;  // the most content the screen can show
    pos = std::max(pos, 0);
    if (screenSized || size > room) {
      size = std::min(size, room - (screenSized ? pos : 0));
      if (!screenSized) pos = 0;
    }
    if (pos + before + size > screen) pos = screen - before - size;
  };
  fit(r.left, r.width, 0, sw);
  fit(r.top, r.height, menuBar, sh);
  r.width = std::max(r.width, 1);
  r.height = std::max(r.height, 1);
  return r;
}

void PlaceWindowAt(fw::Window* w, Placement::Rect r, bool screenSized) {
  if (!w) return;
  r = Placement::Fit(r, w->MenuBarHeight(), fw::Screen::Width(), fw::Screen::Height(), screenSized);
  w->SetLeft(r.left);
  w->SetTop(r.top);
  w->SetWidth(r.width);
  w->SetHeight(r.height);
  // Under a window manager, the frame it adds is known only once the window is on screen.
  w->SetScreenSized(screenSized);
}

void PlaceWindow(fw::Window* w, int mode, const PlacementParams& p) {
  if (!w) return;
  const auto r =
      Placement::Compute(mode, p, w->Width(), w->Height(), fw::Screen::Width(), fw::Screen::Height());
  if (!r.changed) return;
  PlaceWindowAt(w, r, mode == 2);
}

std::function<void(fw::Window&)> PlaceByMode(const int& mode, const PlacementParams& p) {
  return [&mode, p](fw::Window& w) { PlaceWindow(&w, mode, p); };
}
