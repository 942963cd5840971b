#include "Look.h"

#include "SQ1.h"
#include "common/Placement.h"

namespace sumquest {

fw::WindowDesign Design(const QString& title, const QColor& back) {
  fw::WindowDesign d;
  d.title = title;
  d.width = 810;
  d.height = 600;
  d.backColor = back;
  return d;
}

void Place(fw::Window* w) { PlaceWindow(w, SQ1.ScreenStatus, Placement::Sumquest); }

}  // namespace sumquest
