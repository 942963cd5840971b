#include "FrontDesign.h"

#include <algorithm>

#include "common/F7Module.h"
#include "common/Placement.h"

namespace front {

fw::PushButton* AddMenuButton(fw::Window* w, const ButtonPlace& b, bool visible) {
  fw::PushButton* p = w->AddPushButton(b.name, b.left, b.top, kButtonWidth, kButtonHeight, b.caption);
  p->SetFont(kButtonFont);
  p->SetVisible(visible);
  return p;
}

std::vector<fw::Canvas*> AddSigns(fw::Window* w, const SignNames& names, bool visible) {
  struct Place {
    const char* name;
    const char* picture;
    int left, top;
  };
  const Place places[] = {
      {names.times, "Times801", 260, 75},
      {names.divide, "Divide801", 20, 180},
      {names.plus, "Plus80", 140, 320},
      {names.equals, "Equals801", 400, 215},
  };
  std::vector<fw::Canvas*> out;
  for (const Place& p : places) {
    fw::Canvas* c = w->AddCanvas(p.name, p.left, p.top, 80, 80);
    c->Backdrop(p.picture);
    c->SetVisible(visible);
    out.push_back(c);
  }
  return out;
}

fw::Canvas* AddLogo(fw::Window* w, int width, int height) {
  // A canvas laid out smaller than the logo would cut its bottom or its right side off.
  const QSize logo = fw::Picture::Named("Numbrook250").Image().size();
  fw::Canvas* c = w->AddCanvas("LabelMath", 20, 20, std::max(width, logo.width()),
                               std::max(height, logo.height()));
  c->Backdrop("Numbrook250");
  return c;
}

fw::WindowDesign WindowDesign(const QString& title) {
  fw::WindowDesign d;
  d.title = title;
  d.width = 800;
  d.height = 600;
  d.backColor = kBlack;
  return d;
}

void Place(fw::Window* w) { PlaceWindow(w, F7Module.ScreenStatus, Placement::Numbrook); }

}  // namespace front
