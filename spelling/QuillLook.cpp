/*
 * Builds design records for the heading the spelling windows share, either returned or appended to
 * the caller's control list. The title and grade texts come from the edition in force, so
 * QuillModuleInit must run first: Edition() dereferences a pointer that starts out null.
 */
#include "QuillLook.h"

#include "common/Colours.h"

namespace quill {

fw::LabelDesign Title(const QString& name, int left, int top, fw::Label** to, std::function<void()> click) {
  return {.name = name,
          .at = {left, top, 240, 40},
          .text = Edition().SpellingTitle(),
          .font = {"Times New Roman", 36, false, false, true},
          .color = kQuillYellow,
          .click = std::move(click),
          .to = to};
}

fw::LabelDesign GradeLine(int left, int top, int width, fw::Label** to) {
  return {.name = "StaticText2",
          .at = {left, top, width, 25},
          .text = Edition().GradeLine(),
          .font = {"Times New Roman", 18},
          .color = kGreen,
          .to = to};
}

void AddBees(std::vector<fw::ControlDesign>& controls, const std::vector<int>& lefts, size_t from,
             size_t to) {
  // Index `from` counts from zero and `to` is exclusive; the size check lets an edition with fewer
  // bees pass the same range: three lefts with 0 and 5 give Bee1 to Bee3.
  for (size_t i = from; i < to && i < lefts.size(); ++i)
    controls.push_back(fw::CanvasDesign{
        .name = QString("Bee%1").arg(i + 1), .at = {lefts[i], 15, 60, 45}, .picture = PIC("Bee60")});
}

fw::LineDesign Rule(int x1, int x2, int y) {
  return {.name = "Line1", .x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .color = kRuleGreen, .width = 3};
}

}  // namespace quill
