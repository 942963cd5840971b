#include "InstructionsWindow.h"

namespace {
fw::WindowDesign design() {
  fw::WindowDesign d;
  d.title = "Orvanta Hints, Secrets and Instructions";
  d.width = 800;
  d.height = 600;
  d.backColor = QColor(0, 0, 255);
  return d;
}

struct HintLine {
  const char* name;
  int left, top, width, height;
  const char* text;
  int size;
  bool underline;
  QColor color;
};

const HintLine kLines[] = {
    {"LabelGeneral1", 20, 305, 325, 25, "Secret Hints and Shortcuts", 24, true, Qt::black},
    {"Label41", 20, 335, 740, 22,
     "Press the \"space bar\" to skip the intro music and go to the name entry screen", 18, false,
     Qt::black},
    {"Label411", 20, 355, 740, 22,
     "Press the \"esc\" key (escape key) to end the current session and go to the score screen",
     18, false, Qt::black},
    {"Label4111", 20, 375, 740, 22,
     "From the Numbrook menu press \"a\" for addition, \"m\" for multiplication... etc.", 18,
     false, Qt::black},
    {"Label41111", 20, 395, 740, 22,
     "From the Multiplication page press the Space Bar to reset your answer...", 18, false,
     Qt::black},
    {"Label411111", 20, 415, 740, 22,
     "From the Multiplication page press \"j\" to jump to Level 7!", 18, false, Qt::black},
    {"Label4111112", 20, 435, 740, 22, "From the Scores page press \"j\" to jump past a MaxOut!!",
     18, false, Qt::black},
    {"Label4111111", 20, 500, 390, 22, "Press any key to return to the Orvanda Menu", 18, false,
     QColor(255, 245, 1)},
};
}  // namespace

InstructionsWindow::InstructionsWindow() : WindowOf(design()) {
  AddCanvas("Canvas1", 20, 25, 725, 110);
  for (const HintLine& l : kLines) {
    fw::Label* label = AddLabel(l.name, l.left, l.top, l.width, l.height, l.text);
    label->SetFont({"Times New Roman", l.size, true, false, l.underline});
    label->SetTextColor(l.color);
    // Opaque labels on the blue page.
    label->SetBackColor(QColor(0, 0, 255));
  }
}

bool InstructionsWindow::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play("Click");
  Close();
  return false;
}

bool InstructionsWindow::Event_MouseDown(int, int) {
  fw::Sound::Play("Click");
  Close();
  return false;
}
