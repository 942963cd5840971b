#pragma once
// How a window's layout fits a content area shorter than its controls need: the rows of the
// layout that no control covers (the margins and gaps between them) are drawn thinner, and
// where that is not enough, the rows only scrolling lists cover (a shorter list scrolls to
// the rest); every other control keeps its size, its text and its pictures. The controls move
// up with the rows, so that the lowest row of buttons stays on screen and can be clicked. A
// layout that fits is left as it is.
#include <vector>

namespace fw {

class RowFit {
 public:
  // The rows a control covers in the design, [top, bottom); an elastic control (a list that
  // scrolls) may be drawn shorter.
  struct Span {
    int top = 0;
    int bottom = 0;
    bool elastic = false;
  };
  // A gap keeps at least this many rows, and the layout at most this much margin below its
  // lowest control, where it had one.
  static constexpr int kMinGap = 2;
  static constexpr int kBottomMargin = 8;

  // Identity: the layout as designed.
  RowFit() = default;
  // The rows these controls need: down to the lowest one's bottom, with the margin the design
  // leaves below it (up to kBottomMargin). Controls parked below the layout do not count.
  static int Need(const std::vector<Span>& spans, int layoutHeight);
  // The fit of these controls (rows [0, layoutHeight) of the design) into `room` rows.
  static RowFit Compute(const std::vector<Span>& spans, int layoutHeight, int room);

  bool Identity() const { return bands_.empty(); }
  // Where a row of the design is drawn.
  int Map(int y) const;
  // The row of the design drawn at y (inside a thinned band: the nearest row in proportion).
  int Unmap(int y) const;
  // How many rows the fit gives up, and how many more it would have needed.
  int Saved() const;
  int Short() const { return short_; }

 private:
  // Rows [from, to) of the design drawn in `keep` rows; bands in order, not overlapping.
  struct Band {
    int from, to, keep;
  };
  std::vector<Band> bands_;
  int short_ = 0;
};

}  // namespace fw
