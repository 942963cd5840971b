/*
 * Takes a program through its windows one step at a time. A step waits for its title, lets the
 * window settle, shows it to `look` and then acts on it; the first window that fails to come ends
 * the walk.
 */
#include "tests/xserver/Roads.h"

#include <gtest/gtest.h>

namespace roads {

std::string Titles(XServer& x, const xserver::Program& p) {
  std::string out;
  for (const auto& t : x.VisibleTitles(&p)) out += "[" + t + "] ";
  return out;
}

bool Walk(XServer& x, xserver::Program& p, const std::vector<Step>& steps,
          const std::function<void(const xserver::Window&)>& look) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + s.title);
    if (!x.WaitForWindow(s.title, 40, &p)) {
      ADD_FAILURE() << "never came; on screen: " << Titles(x, p) << "\n" << p.Output();
      return false;
    }
    // Settled: framed, fitted into its frame (up to 1.5 s after it shows), its reveal run.
    XServer::Sleep(2.5);
    // Looked up afresh: framing may have moved the window since the wait, and clicks are reckoned
    // from its position.
    const auto w = x.FindWindow(s.title, &p);
    if (!w) {
      ADD_FAILURE() << "went away by itself; on screen: " << Titles(x, p);
      return false;
    }
    if (look) look(*w);
    if (s.act) s.act(x, *w);
  }
  return true;
}

}  // namespace roads
