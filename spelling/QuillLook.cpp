#include "QuillLook.h"

#include "common/F7Module.h"
#include "common/Placement.h"

namespace quill {

fw::WindowDesign BlackWindow(const QString& title) {
  fw::WindowDesign d;
  d.title = title;
  d.width = 800;
  d.height = 600;
  d.backColor = QColor(0, 0, 0);
  return d;
}

void Place(fw::Window* w) { PlaceWindow(w, F7Module.ScreenStatus, Placement::Quill); }

fw::Label* AddTitle(fw::Window* w, int left, int top) {
  fw::Label* l = w->AddLabel("StaticText1", left, top, 240, 40, Edition().SpellingTitle());
  l->SetFont({"Times New Roman", 36, false, false, true});
  l->SetTextColor(QColor(255, 254, 0));
  return l;
}

fw::Label* AddGradeLine(fw::Window* w, int left, int top, int width) {
  fw::Label* l = w->AddLabel("StaticText2", left, top, width, 25, Edition().GradeLine());
  l->SetFont({"Times New Roman", 18});
  l->SetTextColor(QColor(0, 238, 0));
  return l;
}

void AddBees(fw::Window* w, const std::vector<int>& lefts, size_t from, size_t to) {
  for (size_t i = from; i < to && i < lefts.size(); ++i)
    w->AddCanvas(QString("Bee%1").arg(i + 1), lefts[i], 15, 60, 45)->Backdrop("Bee60");
}

void ClickAndQuit() {
  fw::Sound::Play("Click");
  fw::Application::Quit();
}

}  // namespace quill
