/*
 * Supplies what the windows of this program have in common: control designs that they put into
 * their own lists, and the rules a game follows as mistakes add up and it ends. A window first
 * collects the designs, then has its controls made, and only then fits the captions. In a game,
 * WarnByMistakes colours the labels and reports when the limit is reached, while GameEnd keeps two
 * one-way flags, one for the end and one for the hand-over.
 */
#include "VarnelLook.h"

#include "common/ScoreWindow.h"
#include "common/TextFit.h"
#include "presidents/Presidents.h"
#include "common/Quit.h"

namespace varnel {

fw::LabelDesign Title(fw::Label** to) {
  return {.name = "LabelVarnel",
          .at = {20, 20, 220, 60},
          .text = "Varnelby",
          .font = {kTimes, 48, false, false, true},
          .color = kGrey,
          .multiline = true,
          .click = ClickThenQuit,
          .to = to};
}

fw::CanvasDesign Portrait(fw::Canvas** to) {
  return {.name = "PresidentialCanvas", .at = {20, 80, 275, 275}, .picture = PIC("Portrait360"), .to = to};
}

// The designs hold the addresses of elements in row, so row must stay in place and its vectors
// must keep their length of 8 until the controls are made. Portrait 3, for example, gets left 20 +
// 100 * 2 = 220.
void AddPortraitRow(std::vector<fw::ControlDesign>& controls, PortraitRow& row, bool visible) {
  for (int n = 8; n >= 1; --n)
    controls.push_back(fw::CanvasDesign{.name = QString("CanvasPres%1").arg(n),
                                        .at = {20 + 100 * (n - 1), 400, 90, 110},
                                        .picture = PresidentRow(n)->thumb,
                                        .visible = visible,
                                        .to = &row.canvases[n - 1]});
  for (int n = 8; n >= 1; --n)
    controls.push_back(fw::LabelDesign{.name = QString("LabelPres%1").arg(n),
                                       .at = {20 + 100 * (n - 1), 510, 90, 20},
                                       .text = PresidentRow(n)->caption,
                                       .font = {kTimes, 14, true},
                                       .color = kGrey,
                                       .align = fw::Align::Center,
                                       .visible = visible,
                                       .click = ClickThenQuit,
                                       .to = &row.captions[n - 1]});
}

void FitCaptions(const PortraitRow& row) {
  for (int n = 1; n <= 8; ++n) textfit::ShowWhole(row.captions[n - 1], PresidentRow(n)->caption);
}

namespace {
// One row of colours, in the same order as the labels in StatusLabels.
struct Warning {
  QColor first, president, student, score;
};
// Label colours by the mistake count 0, 2, 4, 6, 8, 10.
const Warning kWarnings[] = {
    {{181, 181, 181}, {181, 181, 181}, {181, 181, 181}, {181, 181, 181}},
    {{255, 255, 80}, {255, 255, 80}, {255, 255, 80}, {255, 255, 80}},
    {{255, 180, 0}, {255, 180, 0}, {255, 180, 0}, {255, 180, 0}},
    {{255, 100, 0}, {255, 100, 0}, {255, 100, 0}, {255, 100, 0}},
    {{250, 60, 0}, {255, 60, 0}, {255, 60, 0}, {255, 60, 0}},
    {{250, 0, 0}, {255, 0, 0}, {250, 0, 0}, {250, 0, 0}},
};
}  // namespace

// The range and parity test keeps the index within the six rows: 6 mistakes pick row 3. Both 11
// and 12 count as the end because in the names game a wrong pick adds 2 and can step from 10
// straight over 11.
bool WarnByMistakes(int wrongStatus, const StatusLabels& labels) {
  if (wrongStatus >= 0 && wrongStatus <= 10 && wrongStatus % 2 == 0) {
    const Warning& w = kWarnings[wrongStatus / 2];
    labels.first->SetTextColor(w.first);
    labels.president->SetTextColor(w.president);
    labels.student->SetTextColor(w.student);
    labels.score->SetTextColor(w.score);
    return false;
  }
  return wrongStatus == 11 || wrongStatus == 12;
}

void ShowScore(fw::Label* score, int value) { score->SetText("Score: " + QString::number(value)); }

void GameEnd::End(fw::Timer* scoresTimer) {
  if (ended_) return;
  ended_ = true;
  scoresTimer->SetMode(fw::Timer::Single);
}

void GameEnd::HandOver(fw::Timer* pageTimer) {
  // This needs a flag of its own, since ended_ may long be set when the hand-over comes.
  if (handedOver_) return;
  handedOver_ = true;
  scores::ScoreWindow::Show();
  pageTimer->SetMode(fw::Timer::Single);
}

}  // namespace varnel
