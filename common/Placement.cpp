#include "Placement.h"

#include <algorithm>

#include <QSize>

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

Placement::Rect Placement::MakeRoom(Rect r, int needWidth, int needHeight, int menuBar, int sw, int sh) {
  r.left = std::min(r.left, std::max(0, sw - needWidth));
  r.top = std::min(r.top, std::max(0, sh - menuBar - needHeight));
  return r;
}

void PlaceWindow(fw::Window* w, int mode, const PlacementParams& p) {
  if (!w) return;
  const int sw = fw::Screen::Width(), sh = fw::Screen::Height();
  auto r = Placement::Compute(mode, p, w->Width(), w->Height(), sw, sh);
  if (!r.changed) return;
  if (mode == 2) {
    // The offsets suit a screen with room to spare; on a screen too small for the controls
    // below and right of them, the window gives up its offsets before any control is cut off.
    // The controls on show count, and so do hidden ones that the smallest screen the suite
    // runs on (800x600) could show whole (a row of buttons that comes once a lesson's title has
    // played); hidden ones waiting beyond it (a strip of pictures that scrolls in) do not.
    const QSize reach = w->ControlsReach(QSize(std::min(sw, 800), std::min(sh, 600)));
    if (!reach.isEmpty())
      r = Placement::MakeRoom(r, reach.width(), reach.height(), w->MenuBarHeight(), sw, sh);
  }
  PlaceWindowAt(w, r, mode == 2);
}

std::function<void(fw::Window&)> PlaceByMode(const int& mode, const PlacementParams& p) {
  return [&mode, p](fw::Window& w) { PlaceWindow(&w, mode, p); };
}
