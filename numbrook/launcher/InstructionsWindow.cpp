/*
 * Shows a fixed page of hints and closes on the first key or mouse press. The constructor turns
 * the rows of one table into labels, so wording and layout change there without touching the code.
 * No control is kept in a field, as nothing on the page changes after it is built.
 */
#include "InstructionsWindow.h"

#include "common/Colours.h"

namespace {
fw::WindowDesign design() {
  return fw::WindowDesign{
      .title = "Orvanta Hints, Secrets and Instructions", .width = 800, .height = 600, .backColor = kBlue};
}

struct HintLine {
  const char* name;
  int left, top, width, height;
  const char* text;
  int size;
  bool underline;
  QColor color;
};

// Hints stand 20 apart from 335 to 435, and the closing line is at 500. Two more fit between them,
// at 455 and 475, the second ending at 497.
const HintLine kLines[] = {
    {"LabelGeneral1", 20, 305, 325, 25, "Secret Hints and Shortcuts", 24, true, Qt::black},
    {"Label41", 20, 335, 740, 22,
     "Press the \"space bar\" to skip the intro music and go to the name entry screen", 18, false, Qt::black},
    {"Label411", 20, 355, 740, 22,
     "Press the \"esc\" key (escape key) to end the current session and go to the score screen", 18, false,
     Qt::black},
    {"Label4111", 20, 375, 740, 22,
     "From the Numbrook menu press \"a\" for addition, \"m\" for multiplication... etc.", 18, false,
     Qt::black},
    {"Label41111", 20, 395, 740, 22,
     "From the Multiplication page press the Space Bar to reset your answer...", 18, false, Qt::black},
    {"Label411111", 20, 415, 740, 22, "From the Multiplication page press \"j\" to jump to Level 7!", 18,
     false, Qt::black},
    {"Label4111112", 20, 435, 740, 22, "From the Scores page press \"j\" to jump past a MaxOut!!", 18, false,
     Qt::black},
    {"Label4111111", 20, 500, 390, 22, "Press any key to return to the Orvanda Menu", 18, false,
     kReturnYellow},
};
}  // namespace

InstructionsWindow::InstructionsWindow() : WindowOf(design()) {
  std::vector<fw::ControlDesign> controls{fw::CanvasDesign{.name = "Canvas1", .at = {20, 25, 725, 110}}};
  for (const HintLine& l : kLines)
    controls.push_back(fw::LabelDesign{.name = l.name,
                                       .at = {l.left, l.top, l.width, l.height},
                                       .text = l.text,
                                       .font = {"Times New Roman", l.size, true, false, l.underline},
                                       .color = l.color,
                                       // Opaque labels on the blue page.
                                       .back = kBlue});
  AddControls(controls);
}

// Close comes last, so nothing touches the window after it. The key is not looked at, which keeps
// the promise of the page's last line that any key returns.
bool InstructionsWindow::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  Close();
  return false;
}

// A press counts wherever it lands, so the position is left unnamed.
bool InstructionsWindow::Event_MouseDown(int, int) {
  fw::Sound::Play(SND("Click"));
  Close();
  return false;
}
