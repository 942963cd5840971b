#pragma once
// What the quiz program's windows share of their look: a document window of 810 by 600, and
// the screen-sized placement every quiz window but the score window takes.
#include "SQ1.h"
#include "common/Colours.h"
#include "common/ProgramLook.h"

namespace sumquest {
// Each window gives its own back colour. The program always runs in mode 2.
inline const ProgramLook kLook{
    .back = kBlue, .width = 810, .placement = Placement::Sumquest, .mode = &SQ1.ScreenStatus};
}  // namespace sumquest
