#include "Alpha.h"

#include <map>

#include "AlphaMenu.h"
#include "common/F7Module.h"

namespace alpha {

fw::WindowDesign Design(const QString& title, int width, int height) {
  fw::WindowDesign d;
  d.title = title;
  d.width = width;
  d.height = height;
  d.backColor = QColor(0, 0, 255);
  d.resizable = true;
  return d;
}

void Place(fw::Window* w) { PlaceWindow(w, F7Module.ScreenStatus, kWindowPlacement); }

fw::Label* AddLetter(fw::Window* w, const char* name, int l, int t, int width, int height,
                     const QString& text, int size, QColor color, bool underline) {
  fw::Label* label = w->AddLabel(name, l, t, width, height, text);
  label->SetFont({"Times New Roman", size, false, false, underline});
  label->SetTextColor(color);
  return label;
}

fw::Label* AddTitle(fw::Window* w) {
  fw::Label* title =
      AddLetter(w, "LabelSpellingQuill", 20, 20, 200, 60, "Letterfen", 48, QColor(243, 255, 7), true);
  title->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    fw::Application::Quit();
    return false;
  };
  return title;
}

void TakeFocus(fw::Window* w) {
  if (w && !w->Closing()) w->SetFocus();
}

void BackToMenu(fw::Timer* pageTimer) {
  // A window goes back once. Were it to show the menu again while closing, it could bury a
  // lesson the child has opened from that menu meanwhile under a newly built menu.
  if (pageTimer && pageTimer->Mode() != fw::Timer::Off) return;
  AlphaMenu::Show();
  if (pageTimer) pageTimer->SetMode(fw::Timer::Single);
}

std::vector<fw::Label*> AddLetterRow(fw::Window* w, int firstLeft, int top) {
  // Offsets from A and widths of the design's row (it overlaps and gaps in places).
  static constexpr int kOffset[26] = {0,   30,  60,  90,  120, 150, 175, 205, 235,
                                      250, 270, 300, 325, 360, 390, 420, 445, 475,
                                      505, 530, 560, 595, 625, 665, 695, 725};
  static constexpr int kWidth[26] = {30, 30, 30, 30, 30, 30, 30, 30, 20, 20, 30, 30, 36,
                                     30, 30, 30, 30, 30, 30, 30, 30, 30, 36, 30, 30, 30};
  std::vector<fw::Label*> row;
  for (int i = 0; i < 26; ++i) {
    const QByteArray name = "Letter" + kLetters.mid(i, 1).toLatin1();
    fw::Label* l = AddLetter(w, name.constData(), firstLeft + kOffset[i], top, kWidth[i], 40,
                             kLetters.mid(i, 1), 36, QColor(0xF8, 0xFF, 0x04));
    l->SetVisible(false);
    row.push_back(l);
  }
  return row;
}

namespace {
std::map<Lesson, std::function<void()>>& lessons() {
  static std::map<Lesson, std::function<void()>> m;
  return m;
}
}  // namespace

void RegisterLesson(Lesson lesson, std::function<void()> show) { lessons()[lesson] = std::move(show); }
void UnregisterLessons() { lessons().clear(); }
bool LessonAvailable(Lesson lesson) {
  auto it = lessons().find(lesson);
  return it != lessons().end() && it->second;
}
bool OpenLesson(Lesson lesson) {
  if (!LessonAvailable(lesson)) return false;
  lessons()[lesson]();
  return true;
}

}  // namespace alpha
