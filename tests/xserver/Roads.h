#pragma once
// Roads through the programs' windows for the X-server tests: each step waits for a window of
// the program by its title, lets it settle (a window manager's frame, a menu's reveal), looks
// at it, then acts on it as a child or a teacher would.
#include <functional>
#include <string>
#include <vector>

#include "tests/xserver/XServer.h"

namespace roads {

using xserver::XServer;

struct Step {
  std::string title;
  // What is done on that window once it has settled (nothing: the road ends there).
  std::function<void(XServer&, const xserver::Window&)> act;
};

// The launcher's title.
inline std::string Launcher() { return std::string("Orvanta version ") + SUITE_VERSION_TEXT; }

// Keys reach the window that has the keyboard: without a window manager nothing moves it
// there, so each key-step gives it to the window first.
inline std::function<void(XServer&, const xserver::Window&)> Keys(std::vector<std::string> keys) {
  return [keys](XServer& x, const xserver::Window& w) {
    x.Focus(w);
    XServer::Sleep(0.2);
    for (const auto& k : keys) x.Tap(k);
  };
}

inline std::function<void(XServer&, const xserver::Window&)> TypeLine(std::string text) {
  return [text](XServer& x, const xserver::Window& w) {
    x.Focus(w);
    XServer::Sleep(0.2);
    x.Type(text);
    x.Tap("Return");
  };
}

// A point of the window's content area below its menu bar.
inline std::function<void(XServer&, const xserver::Window&)> Click(int cx, int cy) {
  return [cx, cy](XServer& x, const xserver::Window& w) { x.Click(w, cx, cy); };
}

// The close box as the window manager sends it (a close request without one).
inline std::function<void(XServer&, const xserver::Window&)> CloseBox() {
  return [](XServer& x, const xserver::Window& w) { x.RequestClose(w); };
}

// Numbrook from its launcher to the arithmetic menu, its steps before the menu acts.
inline std::vector<Step> ToArithmeticMenu() {
  return {{Launcher(), Click(100, 455)},  // the arithmetic tile
          {"Numbrook", Keys({"space"})},
          {"Type in your name and click 'Enter'", TypeLine("Kim")}};
}

// A Quill edition from its start to its menu: the intro and the name entry share a title.
inline std::vector<Step> QuillToMenu(const std::string& edition) {
  return {{edition + " Spelling and Vocabulary", [](XServer& x, const xserver::Window& w) {
             Keys({"space"})(x, w);
             XServer::Sleep(1.5);
             if (auto name = x.FindWindow(w.title)) TypeLine("Kim")(x, *name);
           }}};
}

std::string Titles(XServer& x, const xserver::Program& p);

// Walks the steps; `look` sees each window once it has settled. The road's failures name the
// step. False when a window never came.
bool Walk(XServer& x, xserver::Program& p, const std::vector<Step>& steps,
          const std::function<void(const xserver::Window&)>& look = {});

}  // namespace roads
