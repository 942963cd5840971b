#pragma once
// The look every presidents window shares: black titled windows placed by the display mode
// (as large as the screen), the grey title "Varnelby" that quits on a click, the large
// portrait of the first president, and the portrait row of the first eight presidents.
#include <vector>

#include "framework/fw.h"

namespace varnel {

inline const QColor kGrey(181, 181, 181);

fw::WindowDesign Design(const QString& title, int width, int height);
// Display-mode placement of the presidents windows (F7Module.ScreenStatus, which this
// program never changes from 2).
void Place(fw::Window* w);

// `LabelVarnel` and `PresidentialCanvas` of the front windows; the title quits on a click.
fw::Label* AddTitle(fw::Window* w);
fw::Canvas* AddPortrait(fw::Window* w);
fw::Label* AddGreyLabel(fw::Window* w, const QString& name, int l, int t, int width, int height,
                        const QString& text, int size, bool bold = false);

struct PortraitRow {
  std::vector<fw::Canvas*> canvases;  // index 0 is CanvasPres1
  std::vector<fw::Label*> captions;   // index 0 is LabelPres1
};
// CanvasPres8 .. CanvasPres1, then LabelPres8 .. LabelPres1, at Left 20 + 100 (N - 1), Tops
// 400 and 510; a click on a caption quits.
PortraitRow AddPortraitRow(fw::Window* w);

void ClickAndQuit();

}  // namespace varnel
