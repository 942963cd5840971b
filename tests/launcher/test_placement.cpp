// The display-mode placement rule, as a table of screens, windows and programs.
#include <gtest/gtest.h>

#include "common/Placement.h"

namespace {
// A window of w x h placed in a mode on a screen sw x sh, and where it goes.
struct PlacementCase {
  int mode;
  PlacementParams p;
  int w, h, sw, sh;
  int left, top, width, height;
};
}  // namespace

TEST(Placement, RuleTable) {
  const PlacementCase cases[] = {
      {1, Placement::Numbrook, 800, 600, 1024, 768, 14, 21, 800, 600},
      {1, Placement::Numbrook, 800, 600, 1280, 800, 30, 25, 800, 600},
      {1, Placement::Quill, 800, 600, 1024, 768, 14, 21, 800, 600},
      {1, Placement::QuillListPrint, 800, 600, 1024, 768, 28, 42, 800, 600},
      {1, Placement::Numbrook, 1200, 900, 1440, 900, 15, 0, 800, 600},
      {1, Placement::Numbrook, 1200, 900, 1024, 768, -11, -16, 800, 600},
      {1, Placement::Numbrook, 800, 600, 1024, 900, 14, 37, 800, 600},  // 37.5 truncates
      {2, Placement::Numbrook, 800, 600, 1280, 800, 0, 5, 1280, 800},
      {2, Placement::Quill, 800, 600, 1280, 800, 3, 45, 1280, 800},
      {2, Placement::Letterfen, 800, 600, 1280, 800, 4, 40, 1280, 800},
      {2, Placement::VarnelbyScore, 800, 600, 1280, 800, 3, 45, 1280, 800},
      {2, Placement::Sumquest, 800, 600, 1280, 800, 0, 10, 1280, 800},
  };
  for (const auto& c : cases) {
    const auto r = Placement::Compute(c.mode, c.p, c.w, c.h, c.sw, c.sh);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.left, c.left) << c.sw << "x" << c.sh << " mode " << c.mode;
    EXPECT_EQ(r.top, c.top) << c.sw << "x" << c.sh << " mode " << c.mode;
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
  }
}

TEST(Placement, AnyOtherModeChangesNothing) {
  for (int mode : {0, 3, -1})
    EXPECT_FALSE(Placement::Compute(mode, Placement::Numbrook, 800, 600, 1024, 768).changed);
}

// Whatever the mode and the screen, the content area lies wholly on the screen below the menu
// bar (19 pixels here).
TEST(Placement, TheWholeContentAreaStaysOnTheScreen) {
  const PlacementCase cases[] = {
      // Screen-sized windows keep their place and end at the screen's edges.
      {2, Placement::Sumquest, 800, 600, 1024, 768, 0, 10, 1024, 739},
      {2, Placement::Numbrook, 800, 600, 1024, 768, 0, 5, 1024, 744},
      {2, Placement::Quill, 800, 600, 1280, 800, 3, 45, 1277, 736},
      {2, Placement::Letterfen, 800, 600, 1024, 768, 4, 40, 1020, 709},
      // An 800 by 600 window moves up onto a small screen, and shrinks only on a smaller one.
      {1, Placement::Numbrook, 800, 600, 1024, 768, 14, 21, 800, 600},
      {1, Placement::Numbrook, 800, 600, 800, 600, 0, 0, 800, 581},
      {1, Placement::Numbrook, 800, 600, 1024, 620, 14, 1, 800, 600},
      {1, Placement::Numbrook, 1200, 900, 1024, 768, 0, 0, 800, 600},
  };
  for (const auto& c : cases) {
    const auto r =
        Placement::Fit(Placement::Compute(c.mode, c.p, c.w, c.h, c.sw, c.sh), 19, c.sw, c.sh, c.mode == 2);
    const std::string what = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " mode " +
                             std::to_string(c.mode) + " top " + std::to_string(c.p.t);
    EXPECT_EQ(r.left, c.left) << what;
    EXPECT_EQ(r.top, c.top) << what;
    EXPECT_EQ(r.width, c.width) << what;
    EXPECT_EQ(r.height, c.height) << what;
    EXPECT_GE(r.left, 0) << what;
    EXPECT_GE(r.top, 0) << what;
    EXPECT_LE(r.left + r.width, c.sw) << what;
    EXPECT_LE(r.top + 19 + r.height, c.sh) << what;
  }
}

// A screen-sized window keeps its offsets while its controls fit beside them, and gives them up
// (down to none) as far as its controls need on a smaller screen.
TEST(Placement, TheOffsetsGiveWayToTheControls) {
  const struct {
    PlacementParams p;
    int needW, needH, sw, sh;
    int left, top;
  } cases[] = {
      {Placement::Letterfen, 980, 670, 1024, 768, 4, 40},  // room to spare
      {Placement::Quill, 775, 572, 800, 600, 3, 9},        // up as far as needed
      {Placement::Numbrook, 800, 600, 800, 600, 0, 0},     // up to the screen's edge
      {Placement::Letterfen, 780, 599, 800, 600, 4, 0},    // too tall only
      {Placement::Varnelby, 798, 500, 800, 600, 2, 40},    // too wide only
      {Placement::Letterfen, 980, 670, 800, 600, 0, 0},    // more than the screen: all of it
  };
  for (const auto& c : cases) {
    const auto r = Placement::MakeRoom(Placement::Compute(2, c.p, 800, 600, c.sw, c.sh), c.needW, c.needH, 19,
                                       c.sw, c.sh);
    EXPECT_EQ(r.left, c.left) << c.needW << "x" << c.needH << " on " << c.sw << "x" << c.sh;
    EXPECT_EQ(r.top, c.top) << c.needW << "x" << c.needH << " on " << c.sw << "x" << c.sh;
  }
}
