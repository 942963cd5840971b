/*
 * Plays the matching game as a chain of timers that start one another. Event_Open starts
 * StartTimer, which resets the game and starts NextTimer; NextTimer_Action deals the president
 * numbered VarnelModule.PNumber; Correct raises that number and starts NextTimer again. Clicks and
 * keys act between two deals, with answered_ guarding the round and end_ the whole game. An end,
 * by the last president, by mistakes or by the end tile, goes through end_.End to ScoresTimer and
 * from there to PageTimer. Shuffling moves the canvases, not the pictures on them.
 */
#include "MatchWindow.h"

#include "common/TextFit.h"
#include "presidents/Presidents.h"
#include "presidents/VarnelLook.h"
#include "presidents/VarnelModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {
// Which canvas stands in slot 1 .. 4 for each RNum; CanvasMatch1 always stands in slot RNum.
constexpr int kOrder[5][5] = {
    {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}, {0, 2, 1, 4, 3}, {0, 3, 2, 1, 4}, {0, 2, 4, 3, 1}};
// Where the right picture stops halfway to the middle, by RNum.
constexpr int kHalfLeft[5] = {0, 345, 435, 345, 435};
// Halfway between the dealt place and the final one at left 345, top 160. For RNum 2 the picture
// comes from 525, 80, so it stops at (525 + 345) / 2 = 435 and (80 + 160) / 2 = 120. A change of
// kSlotLeft, kSlotTop or ShiftTimer_Action needs new numbers here.
constexpr int kHalfTop[5] = {0, 120, 120, 200, 200};

}  // namespace

MatchWindow::MatchWindow()
    : WindowOf(varnel::kLook.Window("Presidential Match - Click the picture that best matches the president.",
                                    1200, 900)) {
  using varnel::kTimes;
  const President& first = *PresidentRow(1);
  // A click on the game's texts answers as a click on the right picture does.
  const auto correct = [this] { Correct(); };
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelFirst",
                      .at = {20, 20, 350, 45},
                      .text = "Presidential Vevudiv",
                      .font = {kTimes, 36, false, false, true},
                      .color = kGrey,
                      .multiline = true,
                      .click = [this] { LabelFirst_MouseDown(); },
                      .to = &LabelFirst},
      fw::CanvasDesign{
          .name = "CanvasGray", .at = {20, 70, 300, 300}, .picture = PIC("Gray300b"), .to = &CanvasGray},
      fw::CanvasDesign{
          .name = "Canvas1", .at = {32, 82, 275, 275}, .picture = PIC("Portrait360"), .to = &Canvas1},
      fw::CanvasDesign{.name = "CanvasEndSession",
                       .at = {20, 550, 395, 54},
                       .picture = PIC("EndSession54"),
                       .click = [this] { CanvasEndSession_MouseDown(); },
                       .to = &CanvasEndSession},
      fw::CanvasDesign{.name = "CanvasQuit",
                       .at = {425, 550, 260, 54},
                       .picture = PIC("Quit54"),
                       .click = [this] { CanvasQuit_MouseDown(); },
                       .to = &CanvasQuit},
      fw::LabelDesign{.name = "LabelPName",
                      .at = {15, 380, 310, 36},
                      .text = first.name,
                      .font = {kTimes, 28, true},
                      .color = kGrey,
                      .align = fw::Align::Center,
                      .click = correct,
                      .to = &LabelPName},
      fw::LabelDesign{.name = "LabelStudentName",
                      .at = {20, 485, 300, 22},
                      .text = "Name: ",
                      .font = {kTimes, 18, true},
                      .color = kGrey,
                      .click = correct,
                      .to = &LabelStudentName},
  };
  // The form shows the first round until the first deal.
  const int lefts[5] = {0, 345, 525, 345, 525}, tops[5] = {0, 70, 70, 230, 230};
  // Index 0 of the arrays stays unused so that k matches the control names. Canvas 2 takes
  // wrong[0], canvas 4 wrong[2]. Both handlers are wrapped in std::function because two different
  // lambdas have no common type for the conditional, and k is copied since the loop variable is
  // gone when a click comes.
  for (int k = 1; k <= 4; ++k)
    controls.push_back(
        fw::CanvasDesign{.name = QString("CanvasMatch%1").arg(k),
                         .at = {lefts[k], tops[k], 150, 150},
                         .picture = k == 1 ? first.right : first.wrong[k - 2],
                         .click = k == 1 ? std::function<void()>([this] { CanvasMatch1_MouseDown(); })
                                         : std::function<void()>([this, k] { WrongPicture_MouseDown(k); }),
                         .to = &CanvasMatch[k]});
  controls.insert(controls.end(),
                  {
                      fw::LabelDesign{.name = "LabelInfo",
                                      .at = {20, 440, 800, 25},
                                      .text = first.fact,
                                      .font = {kTimes, 20, true},
                                      .color = kFactGreen,
                                      .visible = false,
                                      .click = correct,
                                      .to = &LabelInfo},
                      fw::LabelDesign{.name = "LabelStudentScore",
                                      .at = {20, 510, 125, 22},
                                      .text = "Score: ",
                                      .font = {kTimes, 18, true},
                                      .color = kGrey,
                                      .click = correct,
                                      .to = &LabelStudentScore},
                      fw::LabelDesign{.name = "LabelClick",
                                      .at = {340, 390, 370, 30},
                                      .text = "Click on the picture that matches the president",
                                      .font = {kTimes, 18, true, false, true},
                                      .color = kClickYellow,
                                      .visible = false,
                                      .click = correct,
                                      .to = &LabelClick},
                  });
  AddControls(controls);

  // Intervals in milliseconds. NextTimer's 5000 serves as the wait before the first deal and as
  // the time to read a fact; ShiftTimer's 50 separates the two moves of the right picture.
  StartTimer = AddTimer("StartTimer", 200, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  NextTimer = AddTimer("NextTimer", 5000, [this] { NextTimer_Action(); });
  ScoresTimer = AddTimer("ScoresTimer", 2000, [this] { ScoresTimer_Action(); });
  ShiftTimer = AddTimer("ShiftTimer", 50, [this] { ShiftTimer_Action(); });
}

void MatchWindow::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

// PNumber and StudentScore live in VarnelModule and may hold values from another game, so they are
// set before NextTimer can use them.
void MatchWindow::StartTimer_Action() {
  WrongStatus = 0;
  VarnelModule.PNumber = 1;
  VarnelModule.StudentScore = 0;
  LabelStudentName->SetText("Name: " + VarnelModule.StudentName);
  ShowScore();
  VarnelModule.CurrentModule = "Presidential Match";
  NextTimer->SetMode(fw::Timer::Single);
}

void MatchWindow::ShowScore() { varnel::ShowScore(LabelStudentScore, VarnelModule.StudentScore); }

bool MatchWindow::LabelFirst_MouseDown() {
  ClickThenQuit();
  return false;
}

bool MatchWindow::CanvasQuit_MouseDown() {
  ClickThenQuit();
  return false;
}

bool MatchWindow::CanvasEndSession_MouseDown() {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  end_.End(ScoresTimer);
  return false;
}

void MatchWindow::ScoresTimer_Action() { end_.HandOver(PageTimer); }

void MatchWindow::NextTimer_Action() {
  // An ended game deals no round: its pictures would come back to be clicked.
  if (end_.Ended()) return;
  fw::Sound::Play(SND("Click"));
  const int n = VarnelModule.PNumber;
  if (const President* p = PresidentRow(n)) {
    if (n == 1) LabelClick->SetVisible(true);
    LabelPName->SetText(p->name);
    if (n == 2) LabelClick->SetVisible(false);
    if (n >= 36) textfit::ShowWhole(LabelFirst, p->ordinal);
    Canvas1->Backdrop(p->portrait);
    CanvasMatch[1]->Backdrop(p->right);
    for (int k = 2; k <= 4; ++k) CanvasMatch[k]->Backdrop(p->wrong[k - 2]);
    LabelInfo->SetText(p->fact);
    answered_ = false;
  } else if (n == kPresidentCount + 1) {
    // The last president is answered: his picture stays where the answer put it.
    fw::Sound::Play(SND("Tada"));
    LabelInfo->SetVisible(false);
    end_.End(ScoresTimer);
    // Leaving here skips ShufflePictures, which would make all four pictures visible again.
    return;
  }
  LabelInfo->SetVisible(false);
  ShufflePictures();
}

// With RNum 2, kOrder gives 2, 1, 4, 3: slot 1 gets CanvasMatch2, slot 2 the right picture, slot 3
// CanvasMatch4 and slot 4 CanvasMatch3. Only four of the possible orders occur, one for each place
// of the right picture.
void MatchWindow::ShufflePictures() {
  RNum = fw::Random::InRange(1, 4);
  for (int slot = 1; slot <= 4; ++slot) {
    fw::Canvas* c = CanvasMatch[kOrder[RNum][slot]];
    c->SetTop(kSlotTop[slot]);
    c->SetLeft(kSlotLeft[slot]);
  }
  // Needed because wrong picks and a click on the right picture hid some of them in the round
  // before.
  for (int k = 1; k <= 4; ++k) CanvasMatch[k]->SetVisible(true);
}

// Correct has the same test, but the rest of this method needs its own: a second click would throw
// the picture back to the halfway place and start ShiftTimer again. The test must come before
// Correct, which sets answered_.
bool MatchWindow::CanvasMatch1_MouseDown() {
  if (answered_ || end_.Ended()) return false;
  Correct();
  for (int k = 2; k <= 4; ++k) CanvasMatch[k]->SetVisible(false);
  LabelInfo->SetVisible(true);
  // RNum is 0 before the first deal; the picture then goes to the middle in one move.
  if (RNum >= 1 && RNum <= 4) {
    CanvasMatch[1]->SetTop(kHalfTop[RNum]);
    CanvasMatch[1]->SetLeft(kHalfLeft[RNum]);
  }
  ShiftTimer->SetMode(fw::Timer::Single);
  return false;
}

// Top 160 lies midway between the two rows of slots, 80 and 240.
void MatchWindow::ShiftTimer_Action() {
  CanvasMatch[1]->SetTop(160);
  CanvasMatch[1]->SetLeft(345);
}

bool MatchWindow::WrongPicture_MouseDown(int k) {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  Incorrect();
  CanvasMatch[k]->SetVisible(false);
  return false;
}

void MatchWindow::Correct() {
  // A round counts once: further clicks on the right picture or on the labels during the
  // fact's pause would add 100 more and skip a president.
  if (answered_ || end_.Ended()) return;
  answered_ = true;
  fw::Sound::Play(SND("Chimes"));
  VarnelModule.StudentScore += 100;
  ShowScore();
  LabelInfo->SetVisible(true);
  ScoreStatus = 0;
  // The number moves on at once but the next president appears only when NextTimer fires, so until
  // then PNumber is one ahead of the screen.
  VarnelModule.PNumber += 1;
  NextTimer->SetMode(fw::Timer::Single);
}

void MatchWindow::Incorrect() {
  VarnelModule.StudentScore -= 30;
  ShowScore();
  WrongStatus += 2;
  GetScoreColor();
}

// WarnByMistakes returns true when the mistakes are used up: 6 picks of 2 make 12. The pictures
// then disappear for the wait until the scores.
void MatchWindow::GetScoreColor() {
  if (varnel::WarnByMistakes(WrongStatus, {LabelFirst, LabelPName, LabelStudentName, LabelStudentScore})) {
    for (int k = 1; k <= 4; ++k) CanvasMatch[k]->SetVisible(false);
    end_.End(ScoresTimer);
  }
}

bool MatchWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (end_.Ended()) return false;
  // An unanswered president keeps his number, so Space deals him anew with all four pictures back,
  // 5 seconds later.
  if (Keyboard::AsyncKeyDown(K::Space)) NextTimer->SetMode(fw::Timer::Single);
  const struct {
    int code, slot;
  } keys[] = {{K::N1, 1}, {K::Keypad1, 1}, {K::N2, 2}, {K::Keypad2, 2},
              {K::N3, 3}, {K::Keypad3, 3}, {K::N4, 4}, {K::Keypad4, 4}};
  // The loop does not stop at the first hit, but 1 and keypad 1 held together score once, since
  // Correct tests answered_. A wrong key only clicks: no points go and no mistake is counted.
  for (const auto& k : keys) {
    if (!Keyboard::AsyncKeyDown(k.code)) continue;
    // The key naming the right slot counts as the right pick; the pictures stay as dealt.
    if (k.slot == RNum) Correct();
    else fw::Sound::Play(SND("Click"));
  }
  return false;
}
