#pragma once
// The display-mode placement every window applies when it opens.
//
// Mode 1: an 800 by 600 window whose left and top edges are 1/a and 1/b of the offsets
// that would centre the window (computed from its size before the resize); mode 2: a
// window as large as the main screen at top t, left l; any other mode: the design place.
#include <functional>

namespace fw {
class Window;
}

struct PlacementParams {
  int a;  // divisor of the horizontal centring offset in mode 1
  int b;  // divisor of the vertical centring offset in mode 1
  int t;  // top edge in mode 2
  int l;  // left edge in mode 2
};

namespace Placement {
inline constexpr PlacementParams Numbrook{8, 4, 5, 0};
inline constexpr PlacementParams Quill{8, 4, 45, 3};           // 4Quill, 5Quill; most 2Quill/3Quill windows
inline constexpr PlacementParams QuillListPrint{4, 2, 45, 3};  // 2Quill/3Quill list and print windows
inline constexpr PlacementParams Letterfen{8, 4, 40, 4};       // always mode 2
inline constexpr PlacementParams Varnelby{4, 2, 40, 4};        // always mode 2
inline constexpr PlacementParams VarnelbyScore{8, 4, 45, 3};   // always mode 2
inline constexpr PlacementParams Sumquest{8, 4, 10, 0};        // always mode 2

struct Rect {
  int left, top, width, height;
  bool changed;
};
// The pure rule: where a window of size w x h goes on a screen sw x sh.
Rect Compute(int mode, const PlacementParams& p, int w, int h, int sw, int sh);
// Keeps the whole content area of a placed window on the screen, below the window's menu bar
// (menuBar pixels high, above the content). A screen-sized window keeps its place and gives
// up what would lie beyond the screen's right and bottom edges; any other window is moved
// back onto the screen, and shrunk only where the screen is smaller than it.
Rect Fit(Rect r, int menuBar, int sw, int sh, bool screenSized);
// A screen-sized window whose controls reach needWidth x needHeight of its content: its offsets
// from the screen's top and left edge shrink (down to none) as far as the controls need, so
// that a small screen cuts none of them off that it could show.
Rect MakeRoom(Rect r, int needWidth, int needHeight, int menuBar, int sw, int sh);
}  // namespace Placement

// Places the window by the display mode on the main screen, wholly on it.
void PlaceWindow(fw::Window* w, int mode, const PlacementParams& p);
// Places the window at this place and size, wholly on the main screen.
void PlaceWindowAt(fw::Window* w, Placement::Rect r, bool screenSized);
// The placement a window's design asks for (fw::WindowDesign::place): by the display mode
// `mode` holds when the window opens.
std::function<void(fw::Window&)> PlaceByMode(const int& mode, const PlacementParams& p);
