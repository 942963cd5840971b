#pragma once
// Design elements that the intro, the name window and both menus share: the staircase of
// menu buttons, the four operator signs and the logo, at the same places in every window.
#include <QString>
#include <functional>

#include "framework/fw.h"
#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/ProgramLook.h"

namespace front {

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
    {"PushAdd", "Add", 30, 80},
    {"PushSubtract", "Subtract", 70, 120},
    {"PushMultiply", "Multiply", 110, 160},
    {"PushDivide", "Divide", 150, 200},
    {"PushTime", "Time", 200, 240},
    {"PushMoney", "Money", 250, 280},
    {"PushFractions", "Fractions", 300, 320},
    {"PushQuit", "Quit", 350, 360},
};

// A menu-style button (160 by 32, bold 20 px caption), visible or hidden at start.
fw::ButtonDesign MenuButton(const ButtonPlace& b, bool visible, std::function<void()> action,
                            fw::PushButton** to);

// The operator signs, each at its own place in every front window; each window gives its
// own control names.
enum Sign { Times, Divide, Plus, Equals };
fw::CanvasDesign SignDesign(Sign sign, const char* name, bool visible, fw::Canvas** to);

// The logo canvas "LabelMath" at 20, 20 (its size differs a little from window to window).
fw::CanvasDesign Logo(int width, int height, std::function<void()> click, fw::Canvas** to);

// The front windows and the races: black, 800 by 600, placed by the display mode with the
// arithmetic program's numbers.
inline const ProgramLook kLook{
    .back = kBlack, .placement = Placement::Numbrook, .mode = &F7Module.ScreenStatus};

// The keys both menus share, read as physical keys before the typed character: F7 opens the
// control panel (the menu then closes on `page`), A and M start the addition and the
// multiplication race. A press that both the physical key and its typed letter would act on
// acts once: the result says which races already started, so the typed letter is skipped.
struct RaceKeysDone {
  bool add = false;
  bool multiply = false;
};
RaceKeysDone PhysicalMenuKeys(fw::Timer* page, const std::function<void()>& add,
                              const std::function<void()>& multiply);

}  // namespace front
