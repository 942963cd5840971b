#pragma once
// Design elements that the intro, the name window and both menus share: the staircase of
// menu buttons, the four operator signs and the logo, at the same places in every window.
#include <QString>
#include <vector>

#include "framework/fw.h"

namespace front {

// The black background of the front windows.
inline const QColor kBlack(0, 0, 0);
// Captions of the menu-style buttons.
inline const fw::FontSpec kButtonFont{"Times New Roman", 20, true};
inline constexpr int kButtonWidth = 160;
inline constexpr int kButtonHeight = 32;

struct ButtonPlace {
  const char* name;
  const char* caption;
  int left, top;
};

// The main menu's buttons in design order; the fractions menu's look-alikes copy them.
inline constexpr ButtonPlace kMenuButtons[] = {
    {"PushAdd", "Add", 30, 80},           {"PushSubtract", "Subtract", 70, 120},
    {"PushMultiply", "Multiply", 110, 160}, {"PushDivide", "Divide", 150, 200},
    {"PushTime", "Time", 200, 240},       {"PushMoney", "Money", 250, 280},
    {"PushFractions", "Fractions", 300, 320}, {"PushQuit", "Quit", 350, 360},
};

// A menu-style button (160 by 32, bold 20 px caption), visible or hidden at start.
fw::PushButton* AddMenuButton(fw::Window* w, const ButtonPlace& b, bool visible);

// The operator signs by picture name; each window gives its own control names.
enum Sign { Times, Divide, Plus, Equals };
struct SignNames {
  const char* times;
  const char* divide;
  const char* plus;
  const char* equals;
};
// Adds the four signs in the order times, divide, plus, equals; returns them in that order.
std::vector<fw::Canvas*> AddSigns(fw::Window* w, const SignNames& names, bool visible);

// The logo canvas "LabelMath" at 20, 20 (its size differs a little from window to window).
fw::Canvas* AddLogo(fw::Window* w, int width, int height);

// The design of a front window: black, 800 by 600, with the given title.
fw::WindowDesign WindowDesign(const QString& title);

// Places a front window by the display mode with the arithmetic program's numbers.
void Place(fw::Window* w);

}  // namespace front
