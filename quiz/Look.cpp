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

fw::Canvas* AddPicture(fw::Window* w, const QString& name, int l, int t, int wd, int h,
                       const QString& picture) {
  fw::Canvas* c = w->AddCanvas(name, l, t, wd, h);
  if (!picture.isEmpty()) c->Backdrop(picture);
  return c;
}

}  // namespace sumquest
