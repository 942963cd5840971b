#pragma once
// The look every presidents window shares: black titled windows placed by the display mode
// (as large as the screen), the grey title "Varnelby" that quits on a click, the large
// portrait of the first president, and the portrait row of the first eight presidents.
#include <vector>

#include "framework/fw.h"
#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/ProgramLook.h"

namespace varnel {

// Black resizable windows, placed by the display mode (F7Module.ScreenStatus, which this
// program never changes from 2).
inline const ProgramLook kLook{
    .back = kBlack, .resizable = true, .placement = Placement::Varnelby, .mode = &F7Module.ScreenStatus};

// The face of the presidents' labels, grey unless they say otherwise.
inline const QString kTimes = "Times New Roman";

// `LabelVarnel` and `PresidentialCanvas` of the front windows; the title quits on a click.
fw::LabelDesign Title(fw::Label** to);
fw::CanvasDesign Portrait(fw::Canvas** to);

struct PortraitRow {
  std::vector<fw::Canvas*> canvases = std::vector<fw::Canvas*>(8);  // index 0 is CanvasPres1
  std::vector<fw::Label*> captions = std::vector<fw::Label*>(8);    // index 0 is LabelPres1
};
// Appends CanvasPres8 .. CanvasPres1, then LabelPres8 .. LabelPres1, at Left 20 + 100 (N - 1),
// Tops 400 and 510, to a window's controls; a click on a caption quits.
void AddPortraitRow(std::vector<fw::ControlDesign>& controls, PortraitRow& row, bool visible = true);
// Once the row is made: each caption shrinks until it shows whole.
void FitCaptions(const PortraitRow& row);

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
