// The display-mode placement rule, as a table of screens, windows and programs.
#include <gtest/gtest.h>

#include "common/Placement.h"

TEST(Placement, RuleTable) {
  const struct {
    int mode;
    PlacementParams p;
    int w, h, sw, sh;
    int left, top, width, height;
  } cases[] = {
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
  for (int mode : {0, 3, -1}) EXPECT_FALSE(Placement::Compute(mode, Placement::Numbrook, 800, 600, 1024, 768).changed);
}
