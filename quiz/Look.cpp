/*
 * Gives the quiz windows their shared 810 by 600 design and places them by the current
 * SQ1.ScreenStatus.
 */
#include "Look.h"

#include "SQ1.h"
#include "common/Placement.h"

namespace sumquest {

fw::WindowDesign Design(const QString& title, const QColor& back) {
  return {.title = title, .width = 810, .height = 600, .backColor = back};
}

void Place(fw::Window* w) { PlaceWindow(w, SQ1.ScreenStatus, Placement::Sumquest); }

}  // namespace sumquest
