#pragma once
// What the spelling windows share of their look and start: the black window of the design
// size, the heading (title, grade line, bees) and the display-mode placement.
#include <functional>
#include <vector>

#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/ProgramLook.h"
#include "common/Quit.h"
#include "framework/fw.h"
#include "spelling/QuillModule.h"

namespace quill {

inline const QuillEdition& Edition() { return *QuillModule.Edition; }

// The black window of the design size, placed by the display mode when it opens (mode 1:
// 800 by 600 at an eighth and a quarter of the centring offsets; mode 2: the main screen's
// size at Left 3, Top 45; any other mode: as designed).
inline const ProgramLook kLook{.back = kBlack, .placement = Placement::Quill, .mode = &F7Module.ScreenStatus};
// The list and print windows of the sixteen-word editions sit at a quarter and a half of the
// centring offsets.
inline const ProgramLook kListPrintLook = kLook.PlacedBy(Placement::QuillListPrint);

// The title label "4Quill Spelling" (Times New Roman 36, underlined, yellow); a click on it
// quits.
fw::LabelDesign Title(const QString& name, int left, int top, fw::Label** to,
                      std::function<void()> click = ClickThenQuit);
// The grade line "Fourth Grade Spelling and  Vocabulary" (18, green).
fw::LabelDesign GradeLine(int left, int top, int width, fw::Label** to);
// Appends the bee mascots Bee<from + 1> .. Bee<to> at the given Left, Top 15, 60 by 45,
// backdrop Bee60.
void AddBees(std::vector<fw::ControlDesign>& controls, const std::vector<int>& lefts, size_t from, size_t to);
// The rule under the heading, green, 3 pixels wide.
fw::LineDesign Rule(int x1, int x2, int y);

}  // namespace quill
