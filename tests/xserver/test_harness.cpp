// The X-server test layer itself: private servers that never share a display, a real program
// found by its window's title and seen in the frame buffer, and the server's auto-repeat on.
#include <gtest/gtest.h>

#include <set>

#include "tests/xserver/XServer.h"

using xserver::Wm;
using xserver::XServer;

TEST(XServerHarness, ServersStartedTogetherGetDisplaysOfTheirOwn) {
  XServer a, b, c;
  for (XServer* x : {&a, &b, &c}) ASSERT_TRUE(x->Ok()) << x->Problem();
  EXPECT_EQ((std::set<std::string>{a.Display(), b.Display(), c.Display()}).size(), 3u);
}

TEST(XServerHarness, AProgramsWindowIsFoundByTitleAndSeenInTheFrameBuffer) {
  for (Wm wm : {Wm::Bare, Wm::Openbox, Wm::Xfwm4}) {
    SCOPED_TRACE(xserver::WmName(wm));
    // xfwm4 is tried where it is installed (a machine without it runs the others).
    if (wm == Wm::Xfwm4 && !XServer::Missing(wm).empty()) continue;
    XServer x({.wm = wm});
    ASSERT_TRUE(x.Ok()) << x.Problem();
    auto& p = x.Start("Sumquest");
    auto w = x.WaitForWindow("Teaching Quizzes from Orvanta", 40, &p);
    ASSERT_TRUE(w) << p.Output();
    EXPECT_TRUE(p.Alive());
    EXPECT_EQ(w->pid, p.Pid());
    EXPECT_GT(w->width, 0);
    // The name window is blue where nothing covers it (right of its controls).
    const int px0 = w->x + w->width - 20, py0 = w->y + 300;
    ASSERT_TRUE(XServer::WaitUntil([&] { return x.Pixel(px0, py0) != 0; }, 20));
    const uint32_t px = x.Pixel(px0, py0);
    EXPECT_GT(px & 0xff, 0xc0u) << std::hex << px;
    EXPECT_LT((px >> 16) & 0xff, 0x20u) << std::hex << px;
    if (wm != Wm::Bare) {
      const auto e = x.FrameExtents(*w);
      EXPECT_GT(e.top, 0) << "the window manager adds a title bar";
    }
    // The close box (or, without a frame, a close request as a window manager sends it) ends
    // the program from its first window. A close request within the double-click interval
    // after a window was shown is ignored, and a screen-sized window fits itself into its frame
    // up to 1.5 s after it is shown (later on a busy machine): the box is clicked where it is
    // once the window has settled.
    XServer::Sleep(2.5);
    const auto settled = x.FindWindow("Teaching Quizzes from Orvanta", &p);
    ASSERT_TRUE(settled) << p.Output();
    if (wm != Wm::Bare) x.ClickCloseBox(*settled);
    else x.RequestClose(*settled);
    EXPECT_TRUE(XServer::WaitUntil([&] { return !p.Alive(); }, 20)) << p.Output();
  }
}
