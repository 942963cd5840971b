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

// The four status labels of a game that warn by colour as mistakes add up: the title, the
// president's name or number, the student's name and the score.
struct StatusLabels {
  fw::Label* first;
  fw::Label* president;
  fw::Label* student;
  fw::Label* score;
};
// Colours the status labels for the mistake counts 0, 2, 4, 6, 8 and 10 (odd counts change
// nothing); returns true at 11 or 12, the counts that end the game.
bool WarnByMistakes(int wrongStatus, const StatusLabels& labels);
// "Score: N" in the game's score label.
void ShowScore(fw::Label* score, int value);

// Where a game stands on its way to the score window. Once it has ended (after its last
// round, at the mistake limit or by its end button), nothing the child clicks or types
// changes its score or its round: the score window stores the score at the end.
class GameEnd {
 public:
  bool Ended() const { return ended_; }
  // Ends the game and starts its timer to the score window; later calls do nothing.
  void End(fw::Timer* scoresTimer);
  // Shows the score window once per game and starts the game's page timer; later calls do
  // nothing, so the score is stored once.
  void HandOver(fw::Timer* pageTimer);

 private:
  bool ended_ = false;
  bool handedOver_ = false;
};

}  // namespace varnel
