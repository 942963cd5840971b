/*
 * Runs the naming game: a portrait, four names of which LabelName[1] is the right one, and a strip
 * of presidents already named. StartTimer starts NextTimer, whose action sets up the president
 * numbered VarnelModule.PNumber; Correct raises that number and starts NextTimer again. From round
 * 10 on NextTimer_Action also has CalculateVSP prepare the strip and VSPLeftTimer slide it.
 * Mistakes gather in WrongStatus for the whole game, in ScoreStatus for one president. answered_
 * closes a round and end_ the game, after which ScoresTimer and PageTimer hand over to the scores.
 */
#include "NamesWindow.h"

#include <QByteArray>
#include <vector>

#include "common/TextFit.h"
#include "presidents/Presidents.h"
#include "presidents/VarnelLook.h"
#include "presidents/VarnelModule.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// The Top of LabelName1 .. LabelName4 for each RNum: the right name stands in row RNum.
constexpr int kTops[5][5] = {{0, 0, 0, 0, 0},
                             {0, 100, 150, 200, 250},
                             {0, 150, 200, 250, 100},
                             {0, 200, 100, 250, 150},
                             {0, 250, 200, 150, 100}};

// The design names of the strip's pictures and captions, made once for the program's life (a
// script holds the names it is given, not copies).
const std::vector<QByteArray>& stripNames() {
  // The pointer from constData stays valid only while its array is alive and unchanged, so the
  // vector is static, filled once and handed out const.
  static const std::vector<QByteArray> names = [] {
    std::vector<QByteArray> out;
    for (int n = 1; n <= kPresidentCount; ++n) {
      out.push_back(QByteArray("CanvasPres") + QByteArray::number(n));
      out.push_back(QByteArray("LabelPres") + QByteArray::number(n));
    }
    return out;
  }();
  return names;
}

// The strip slides 100 pixels left in five steps of 20, every picture and caption together.
script::Table buildStripSlide() {
  using namespace script;
  // Hidden thumbnails move too, and so keep their distance to the shown ones. Five steps of -20
  // give -100, the distance from one thumbnail to the next. The stop goes into the fifth step,
  // which ends a timer that would otherwise keep repeating.
  Table t;
  for (int tick = 1; tick <= 5; ++tick)
    for (const QByteArray& name : stripNames()) t.At(tick, {LeftBy(name.constData(), -20)});
  return t.At(5, {StopTimer("VSPLeftTimer")});
}
}  // namespace

// One table serves all windows of this class; how far a slide has come is kept in the window's
// VSPNumber, not here.
const script::Table& NamesWindow::StripSlide() {
  static const script::Table table = buildStripSlide();
  return table;
}

NamesWindow::NamesWindow() : WindowOf(varnel::kLook.Window("Varnelby - Pick a President", 3500, 1000)) {
  using varnel::kTimes;
  const President& first = *PresidentRow(1);
  // A click on the student's name or score answers as a click on the right name does.
  const auto correct = [this] { Correct(); };
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelFirst",
                      .at = {20, 20, 350, 50},
                      .text = first.ordinal,
                      .font = {kTimes, 40, false, false, true},
                      .color = kGrey,
                      .multiline = true,
                      .click = [this] { LabelFirst_MouseDown(); },
                      .to = &LabelFirst},
      fw::CanvasDesign{
          .name = "Canvas1", .at = {20, 80, 275, 275}, .picture = PIC("Portrait360"), .to = &Canvas1},
      fw::CanvasDesign{.name = "CanvasHint2",
                       .at = {290, 550, 260, 54},
                       .picture = PIC("HintTwo54"),
                       .click = [this] { CanvasHint2_MouseDown(); },
                       .to = &CanvasHint2},
      fw::CanvasDesign{.name = "CanvasHint1",
                       .at = {20, 550, 260, 54},
                       .picture = PIC("HintOne54"),
                       .click = [this] { CanvasHint1_MouseDown(); },
                       .to = &CanvasHint1},
      fw::CanvasDesign{.name = "CanvasEnd",
                       .at = {560, 550, 260, 54},
                       .picture = PIC("EndSession260"),
                       .click = [this] { CanvasEnd_MouseDown(); },
                       .to = &CanvasEnd},
  };
  for (int n = 1; n <= 8; ++n) thumbnail(controls, n, 20 + 100 * (n - 1), 400, 90, true, true);

  // Round 1's names in the order round 1 sets them.
  const QString names[5] = {{}, first.name, first.others[0], first.others[1], first.others[2]};
  for (int k = 1; k <= 4; ++k)
    controls.push_back(
        fw::LabelDesign{.name = QString("LabelName%1").arg(k),
                        .at = {305, 50 + 50 * k, 360, 32},
                        .text = names[k],
                        .font = {kTimes, 24, true},
                        .color = kGrey,
                        .click = k == 1 ? std::function<void()>([this] { LabelName1_MouseDown(); })
                                        : std::function<void()>([this, k] { WrongName_MouseDown(k); }),
                        .to = &LabelName[k]});
  controls.insert(controls.end(),
                  {
                      fw::LabelDesign{.name = "LabelHint1",
                                      .at = {305, 300, 550, 24},
                                      .text = "He took the very first oath of office as president...",
                                      .font = {kTimes, 18, true},
                                      .color = kHintGreen,
                                      .visible = false,
                                      .to = &LabelHint1},
                      fw::LabelDesign{.name = "LabelPNumber",
                                      .at = {360, 5, 90, 60},
                                      .text = "1",
                                      .font = {kTimes, 66, true},
                                      .color = kGrey,
                                      .align = fw::Align::Center,
                                      .multiline = true,
                                      .to = &LabelPNumber},
                      fw::LabelDesign{.name = "LabelHint2",
                                      .at = {305, 330, 550, 24},
                                      .text = first.hint2,
                                      .font = {kTimes, 18, true},
                                      .color = kHintGreen,
                                      .visible = false,
                                      .to = &LabelHint2},
                  });
  // These continue the strip to the right, from 820 to 1920, hidden. Number 20 moves 100 left in
  // each of rounds 10 to 20 and so stands at 1920 - 1100 = 820 when round 21 shows it.
  for (int n = 9; n <= 20; ++n) thumbnail(controls, n, 20 + 100 * (n - 1), 400, 90, true, true);
  // Numbers 21 to 44 are parked lower down, hidden, until CalculateVSP moves them to the strip.
  // The two flags let the pictures of 21 to 24 be added before their captions.
  for (int n = 21; n <= 24; ++n) thumbnail(controls, n, 20 + 100 * (n - 21), 640, 90, true, false);
  for (int n = 21; n <= 24; ++n) thumbnail(controls, n, 20 + 100 * (n - 21), 640, 90, false, true);
  thumbnail(controls, 25, 20 + 100 * 4, 640, 90, true, true);
  for (int n = 26; n <= 39; ++n) thumbnail(controls, n, 20 + 100 * (n - 21), 640, 95, true, true);
  for (int n = 40; n <= 44; ++n) thumbnail(controls, n, 1020 + 100 * (n - 40), 840, 95, true, true);
  controls.insert(controls.end(), {
                                      fw::LabelDesign{.name = "LabelStudentName",
                                                      .at = {525, 10, 250, 25},
                                                      .text = "Student Name:",
                                                      .font = {kTimes, 16, true},
                                                      .color = kGrey,
                                                      .click = correct,
                                                      .to = &LabelStudentName},
                                      fw::LabelDesign{.name = "LabelStudentScore",
                                                      .at = {525, 40, 100, 25},
                                                      .text = "Student Score:",
                                                      .font = {kTimes, 16, true},
                                                      .color = kGrey,
                                                      .click = correct,
                                                      .to = &LabelStudentScore},
                                  });
  AddControls(controls);
  for (int n = 1; n <= 44; ++n)
    if (LabelPres[n]) textfit::ShowWhole(LabelPres[n], PresidentRow(n)->caption);

  // Milliseconds: 4000 is the pause between an answer and the next round, and five ticks of 80
  // make a slide of 400, done long before that.
  StartTimer = AddTimer("StartTimer", 200, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  NextTimer = AddTimer("NextTimer", 4000, [this] { NextTimer_Action(); });
  VSPLeftTimer = AddTimer("VSPLeftTimer", 80, [this] { VSPLeftTimer_Action(); });
  ScoresTimer = AddTimer("ScoresTimer", 1000, [this] { ScoresTimer_Action(); });
}

// Adds the picture, the caption or both, the caption directly below the 110-high picture. The
// first eight are designed visible, but Event_Open hides them through HideVSP and the rounds bring
// them back one by one.
void NamesWindow::thumbnail(std::vector<fw::ControlDesign>& controls, int n, int left, int top,
                            int captionWidth, bool canvas, bool caption) {
  const President& p = *PresidentRow(n);
  const bool shown = n <= 8;
  if (canvas)
    controls.push_back(fw::CanvasDesign{.name = QString("CanvasPres%1").arg(n),
                                        .at = {left, top, 90, 110},
                                        .picture = p.thumb,
                                        .visible = shown,
                                        .to = &CanvasPres[n]});
  if (caption) {
    // The ninth caption stands two pixels right of its picture, as designed.
    controls.push_back(fw::LabelDesign{.name = QString("LabelPres%1").arg(n),
                                       .at = {n == 9 ? left + 2 : left, top + 110, captionWidth, 20},
                                       .text = p.caption,
                                       .font = {varnel::kTimes, 14, true},
                                       .color = kGrey,
                                       .align = fw::Align::Center,
                                       .visible = shown,
                                       .to = &LabelPres[n]});
  }
}

// The heading stops short of the round number beside it, shrinking when a long ordinal
// ("Twenty-seventh President") would run into it.
void NamesWindow::ShowOrdinal(const QString& ordinal) {
  textfit::ShowWhole(LabelFirst, ordinal, LabelPNumber->Left() - LabelFirst->Left());
}

void NamesWindow::Event_Open() {
  VarnelModule.PNumber = 1;
  // The design has the right name on top, at 100, so the names stay hidden until ShuffleNames has
  // placed them.
  for (int k = 1; k <= 4; ++k) LabelName[k]->SetVisible(false);
  HideVSP();
  StartTimer->SetMode(fw::Timer::Single);
}

void NamesWindow::StartTimer_Action() {
  LabelStudentName->SetText("Name: " + VarnelModule.StudentName);
  ShowScore();
  WrongStatus = 0;
  VarnelModule.CurrentModule = "Presidential Names";
  NextTimer->SetMode(fw::Timer::Single);
}

void NamesWindow::ShowScore() { varnel::ShowScore(LabelStudentScore, VarnelModule.StudentScore); }

bool NamesWindow::LabelFirst_MouseDown() {
  ClickThenQuit();
  return false;
}

// Buys the hint for 30 points and 1 mistake, half the weight of a wrong pick, and takes
// LabelName[4] away. That label never holds the right name, so a hint cannot remove the answer.
// GetScoreColor comes last because it may end the game.
bool NamesWindow::CanvasHint1_MouseDown() {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  LabelHint1->SetVisible(true);
  LabelName[4]->SetVisible(false);
  VarnelModule.StudentScore -= 30;
  WrongStatus += 1;
  ShowScore();
  GetScoreColor();
  return false;
}

bool NamesWindow::CanvasHint2_MouseDown() {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  LabelHint2->SetVisible(true);
  LabelName[3]->SetVisible(false);
  VarnelModule.StudentScore -= 30;
  WrongStatus += 1;
  ShowScore();
  GetScoreColor();
  return false;
}

bool NamesWindow::CanvasEnd_MouseDown() {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  end_.End(ScoresTimer);
  return false;
}

void NamesWindow::ScoresTimer_Action() { end_.HandOver(PageTimer); }

void NamesWindow::ShowThumbnail(int n, bool shown) {
  if (n < 1 || n > kPresidentCount) return;
  CanvasPres[n]->SetVisible(shown);
  LabelPres[n]->SetVisible(shown);
}

void NamesWindow::NextTimer_Action() {
  // An ended game sets up no round: its names would come back to be clicked.
  if (end_.Ended()) return;
  fw::Sound::Play(SND("Click"));
  const int n = VarnelModule.PNumber;
  // Round n brings president n - 1 into the strip. Up to round 9 he takes the next free place;
  // from round 10 the oldest must go and the row slides. Round 45 takes this way too, so that
  // president 44 still enters as the game ends. Round 1 has nobody to add.
  if (n >= 10 && n <= kPresidentCount + 1) {
    // The strip moves on once per president: presenting the same president again (Space)
    // would slide it a second time and leave a gap in the row of the last eight.
    if (n != stripRound_) {
      stripRound_ = n;
      CalculateVSP();
      // Multiple, as the slide needs five ticks; the script stops the timer.
      VSPLeftTimer->SetMode(fw::Timer::Multiple);
    }
  } else if (n >= 2 && n <= 9) {
    ShowThumbnail(n - 1, true);
  }
  if (const President* p = PresidentRow(n)) {
    if (n >= 2) {
      ShowOrdinal(p->ordinal);
      Canvas1->Backdrop(p->portrait);
    }
    VarnelModule.PName = p->name;
    LabelName[1]->SetText(VarnelModule.PName);
    for (int k = 2; k <= 4; ++k) LabelName[k]->SetText(p->others[k - 2]);
    LabelHint1->SetText(p->hint1);
    LabelHint2->SetText(p->hint2);
    answered_ = false;
  } else if (n == kPresidentCount + 1) {
    // The last president is answered: his round stays on show as answered until the score
    // window takes over.
    end_.End(ScoresTimer);
    // Returning here skips ShuffleNames, which would bring back the wrong names and reset the
    // colours.
    return;
  }
  ShuffleNames();
}

void NamesWindow::ShuffleNames() {
  RNum = fw::Random::InRange(1, 4);
  // With RNum 2 the tops are 150, 200, 250 and 100: the right name stands in row 2 and
  // LabelName[4] in row 1.
  for (int k = 1; k <= 4; ++k) LabelName[k]->SetTop(kTops[RNum][k]);
  for (int k = 1; k <= 4; ++k) {
    LabelName[k]->SetTextColor(kNameGrey);
    LabelName[k]->SetVisible(true);
  }
  LabelHint1->SetVisible(false);
  LabelHint2->SetVisible(false);
  // Correct moved the hints under the answered name, so they go back to their places below the
  // four names.
  LabelHint1->SetTop(300);
  LabelHint2->SetTop(325);
  LabelPNumber->SetText(QString::number(VarnelModule.PNumber));
}

bool NamesWindow::LabelName1_MouseDown() {
  Correct();
  return false;
}

bool NamesWindow::WrongName_MouseDown(int k) {
  if (end_.Ended()) return false;
  fw::Sound::Play(SND("Click"));
  Incorrect();
  LabelName[k]->SetTextColor(kWrongNameGrey);
  return false;
}

void NamesWindow::Correct() {
  // A president counts once: another click on the green name (or on the student labels, or
  // the right key) in the pause would add 100 more and skip the next president.
  if (answered_ || end_.Ended()) return;
  answered_ = true;
  fw::Sound::Play(SND("Chimes"));
  LabelName[1]->SetTextColor(kRightGreen);
  for (int k = 2; k <= 4; ++k) LabelName[k]->SetVisible(false);
  VarnelModule.StudentScore += 100;
  ShowScore();
  ScoreStatus = 0;
  LabelHint1->SetVisible(true);
  // The other names are hidden because the hints now take their rows: with RNum 3 the name stands
  // at 200 and the hints at 230 and 255, where row 4 was at 250. LabelHint2 is moved too but shows
  // only if it was asked for.
  if (RNum >= 1 && RNum <= 4) {
    const int rowTop = 100 + 50 * (RNum - 1);
    LabelHint1->SetTop(rowTop + 30);
    LabelHint2->SetTop(rowTop + 55);
  }
  VarnelModule.PNumber += 1;
  NextTimer->SetMode(fw::Timer::Single);
}

// Wrong picks for one president cost 50, 40, 5 and then nothing, 95 in all, so that, hints apart,
// a right answer worth 100 still gains. ScoreStatus runs 0, -1, -2, -3, and its test keeps the
// index within 0 to 2. WrongStatus goes up by 2 even when no points are taken.
void NamesWindow::Incorrect() {
  static const int kPenalty[] = {50, 40, 5};  // by -ScoreStatus
  if (ScoreStatus > -3) {
    VarnelModule.StudentScore -= kPenalty[-ScoreStatus];
    ScoreStatus -= 1;
    ShowScore();
  }
  WrongStatus += 2;
  GetScoreColor();
}

// WarnByMistakes gives true once the shared count of picks and hints is used up. With 12 as the
// limit, five wrong picks and two hints reach it: 5 * 2 + 2 = 12.
void NamesWindow::GetScoreColor() {
  if (varnel::WarnByMistakes(WrongStatus, {LabelFirst, LabelPNumber, LabelStudentName, LabelStudentScore})) {
    for (int k = 1; k <= 4; ++k) LabelName[k]->SetVisible(false);
    end_.End(ScoresTimer);
  }
}

void NamesWindow::HideVSP() {
  for (int n = 1; n <= 8; ++n) ShowThumbnail(n, false);
}

// Takes the oldest president out and puts the newest in at the ninth place, from where the slide
// brings him to the eighth. In round 10 number 1 goes and number 9 appears at 820, then slides to
// 720. VSPNumber returns to 0 so that the script starts at its first step.
void NamesWindow::CalculateVSP() {
  VSPNumber = 0;
  const int n = VarnelModule.PNumber;
  if (n < 10 || n > kPresidentCount + 1) return;
  ShowThumbnail(n - 9, false);
  // Numbers 9 to 20 already stand in the row and have slid to 820 by their turn; from round 22 on
  // the newcomer is fetched from his parking place. 510 is 400 plus the picture's height of 110.
  if (n >= 22) {
    CanvasPres[n - 1]->SetLeft(820);
    CanvasPres[n - 1]->SetTop(400);
    LabelPres[n - 1]->SetLeft(820);
    LabelPres[n - 1]->SetTop(510);
  }
  ShowThumbnail(n - 1, true);
}

void NamesWindow::VSPLeftTimer_Action() { StripSlide().Step(*this, VSPNumber); }

bool NamesWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (end_.Ended()) return false;
  if (Keyboard::AsyncKeyDown(K::Space)) NextTimer->SetMode(fw::Timer::Single);
  const struct {
    int code, row;
  } keys[] = {{K::N1, 1}, {K::Keypad1, 1}, {K::N2, 2}, {K::Keypad2, 2},
              {K::N3, 3}, {K::Keypad3, 3}, {K::N4, 4}, {K::Keypad4, 4}};
  for (const auto& k : keys) {
    if (!Keyboard::AsyncKeyDown(k.code)) continue;
    if (k.row == RNum) {
      Correct();
    } else {
      fw::Sound::Play(SND("Click"));
      // k.row is a place on screen, while LabelName goes by design number, so kRows translates.
      // With RNum 2, row 1 holds LabelName[4], as kTops shows. An RNum outside 1 to 4 has no such
      // order, and the number is used as it is. A wrong key costs nothing and is only marked red.
      const int label = RNum >= 1 && RNum <= 4 ? kRows[RNum][k.row] : k.row;
      LabelName[label]->SetTextColor(kRed);
    }
  }
  return false;
}
