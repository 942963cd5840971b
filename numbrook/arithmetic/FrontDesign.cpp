/*
 * Builds the design records of the front windows' buttons, signs and logo, and polls the menus'
 * physical keys. The builders create no control: each returns a record that carries the caller's
 * `to` pointer for the window to add. The key poll runs the caller's actions itself, before it
 * returns.
 */
#include "FrontDesign.h"

#include <algorithm>

#include "HandOvers.h"
#include "common/ControlPanel.h"

namespace front {

fw::ButtonDesign MenuButton(const ButtonPlace& b, bool visible, std::function<void()> action,
                            fw::PushButton** to) {
  return {.name = b.name,
          .at = {b.left, b.top, kButtonWidth, kButtonHeight},
          .caption = b.caption,
          .font = kButtonFont,
          .visible = visible,
          .action = std::move(action),
          .to = to};
}

fw::CanvasDesign SignDesign(Sign sign, const char* name, bool visible, fw::Canvas** to) {
  struct Place {
    fw::PicName picture;
    int left, top;
  };
  // Indexed by the Sign value, so the rows must keep the enum's order: Plus is 2 and gives Plus80
  // at 140, 320.
  static constexpr Place kPlaces[] = {
      {PIC("Times801"), 260, 75},
      {PIC("Divide801"), 20, 180},
      {PIC("Plus80"), 140, 320},
      {PIC("Equals801"), 400, 215},
  };
  const Place& p = kPlaces[sign];
  return {.name = name, .at = {p.left, p.top, 80, 80}, .picture = p.picture, .visible = visible, .to = to};
}

fw::CanvasDesign Logo(int width, int height, std::function<void()> click, fw::Canvas** to) {
  // A canvas laid out smaller than the logo would cut its bottom or its right side off.
  const fw::Picture logo = fw::Picture::Named(PIC("Numbrook250"));
  return {.name = "LabelMath",
          .at = {20, 20, std::max(width, logo.Width()), std::max(height, logo.Height())},
          .picture = PIC("Numbrook250"),
          .click = std::move(click),
          .to = to};
}

RaceKeysDone PhysicalMenuKeys(fw::Timer* page, const std::function<void()>& add,
                              const std::function<void()>& multiply) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  RaceKeysDone done;
  // The three tests are independent, so keys held down together all act, in this order.
  if (Keyboard::AsyncKeyDown(K::F7)) {
    if (ControlPanel::Show() != nullptr) page->SetMode(fw::Timer::Single);
  }
  if (Keyboard::AsyncKeyDown(K::A)) {
    add();
    // Set even if the action opened no window, so the typed letter does not try again.
    done.add = true;
  }
  if (Keyboard::AsyncKeyDown(K::M)) {
    multiply();
    done.multiply = true;
  }
  return done;
}

}  // namespace front
