#include "NamesWindow.h"

#include "common/TextFit.h"
#include "presidents/Presidents.h"
#include "presidents/VarnelLook.h"
#include "presidents/VarnelModule.h"

namespace {
const QColor kHintGreen(10, 255, 11);
const QColor kNameGrey(175, 175, 175);

// The Top of LabelName1 .. LabelName4 for each RNum: the right name stands in row RNum.
constexpr int kTops[5][5] = {
    {0, 0, 0, 0, 0}, {0, 100, 150, 200, 250}, {0, 150, 200, 250, 100},
    {0, 200, 100, 250, 150}, {0, 250, 200, 150, 100}};
}  // namespace

NamesWindow::NamesWindow() : WindowOf(varnel::Design("Varnelby - Pick a President", 3500, 1000)) {
  const President& first = *PresidentRow(1);
  StartTimer = AddTimer("StartTimer", 200, [this] { StartTimer_Action(); });
  LabelFirst = varnel::AddGreyLabel(this, "LabelFirst", 20, 20, 350, 50, first.ordinal, 40);
  LabelFirst->SetFont({"Times New Roman", 40, false, false, true});
  LabelFirst->SetMultiline(true);
  LabelFirst->MouseDown = [this](int x, int y) { return LabelFirst_MouseDown(x, y); };
  Canvas1 = AddCanvas("Canvas1", 20, 80, 275, 275);
  Canvas1->Backdrop("Portrait360");
  PageTimer = AddPageTimer("PageTimer", 1000);
  CanvasHint2 = AddCanvas("CanvasHint2", 290, 550, 260, 54);
  CanvasHint2->Backdrop("HintTwo54");
  CanvasHint2->MouseDown = [this](int x, int y) { return CanvasHint2_MouseDown(x, y); };
  CanvasHint1 = AddCanvas("CanvasHint1", 20, 550, 260, 54);
  CanvasHint1->Backdrop("HintOne54");
  CanvasHint1->MouseDown = [this](int x, int y) { return CanvasHint1_MouseDown(x, y); };
  CanvasEnd = AddCanvas("CanvasEnd", 560, 550, 260, 54);
  CanvasEnd->Backdrop("EndSession260");
  CanvasEnd->MouseDown = [this](int x, int y) { return CanvasEnd_MouseDown(x, y); };
  NextTimer = AddTimer("NextTimer", 4000, [this] { NextTimer_Action(); });

  for (int n = 1; n <= 8; ++n) AddThumbnail(n, 20 + 100 * (n - 1), 400, 90, true, true);

  // Round 1's names in the order round 1 sets them.
  const QString names[5] = {{}, first.name, first.others[0], first.others[1], first.others[2]};
  for (int k = 1; k <= 4; ++k) {
    LabelName[k] = varnel::AddGreyLabel(this, QString("LabelName%1").arg(k), 305, 50 + 50 * k, 360,
                                        32, names[k], 24, true);
  }
  LabelName[1]->MouseDown = [this](int x, int y) { return LabelName1_MouseDown(x, y); };
  for (int k = 2; k <= 4; ++k)
    LabelName[k]->MouseDown = [this, k](int, int) { return WrongName_MouseDown(k); };
  LabelHint1 = AddLabel("LabelHint1", 305, 300, 550, 24, "He took the very first oath of office as president...");
  LabelHint1->SetFont({"Times New Roman", 18, true});
  LabelHint1->SetTextColor(kHintGreen);
  LabelHint1->SetVisible(false);
  LabelPNumber = varnel::AddGreyLabel(this, "LabelPNumber", 360, 5, 90, 60, "1", 66, true);
  LabelPNumber->SetAlignment(fw::Align::Center);
  LabelPNumber->SetMultiline(true);
  LabelHint2 = AddLabel("LabelHint2", 305, 330, 550, 24, first.hint2);
  LabelHint2->SetFont({"Times New Roman", 18, true});
  LabelHint2->SetTextColor(kHintGreen);
  LabelHint2->SetVisible(false);

  for (int n = 9; n <= 20; ++n) AddThumbnail(n, 20 + 100 * (n - 1), 400, 90, true, true);
  for (int n = 21; n <= 24; ++n) AddThumbnail(n, 20 + 100 * (n - 21), 640, 90, true, false);
  for (int n = 21; n <= 24; ++n) AddThumbnail(n, 20 + 100 * (n - 21), 640, 90, false, true);
  VSPLeftTimer = AddTimer("VSPLeftTimer", 80, [this] { VSPLeftTimer_Action(); });
  AddThumbnail(25, 20 + 100 * 4, 640, 90, true, true);
  for (int n = 26; n <= 39; ++n) AddThumbnail(n, 20 + 100 * (n - 21), 640, 95, true, true);
  for (int n = 40; n <= 44; ++n) AddThumbnail(n, 1020 + 100 * (n - 40), 840, 95, true, true);

  LabelStudentName = varnel::AddGreyLabel(this, "LabelStudentName", 525, 10, 250, 25, "Student Name:", 16, true);
  LabelStudentName->MouseDown = [this](int, int) {
    Correct();
    return false;
  };
  LabelStudentScore = varnel::AddGreyLabel(this, "LabelStudentScore", 525, 40, 100, 25, "Student Score:", 16, true);
  LabelStudentScore->MouseDown = [this](int, int) {
    Correct();
    return false;
  };
  ScoresTimer = AddTimer("ScoresTimer", 1000, [this] { ScoresTimer_Action(); });
}

void NamesWindow::AddThumbnail(int n, int left, int top, int captionWidth, bool canvas, bool caption) {
  const President& p = *PresidentRow(n);
  const bool shown = n <= 8;
  if (canvas) {
    CanvasPres[n] = AddCanvas(QString("CanvasPres%1").arg(n), left, top, 90, 110);
    CanvasPres[n]->Backdrop(p.thumb);
    CanvasPres[n]->SetVisible(shown);
  }
  if (caption) {
    // The ninth caption stands two pixels right of its picture, as designed.
    LabelPres[n] = varnel::AddGreyLabel(this, QString("LabelPres%1").arg(n), n == 9 ? left + 2 : left,
                                        top + 110, captionWidth, 20, p.caption, 14, true);
    textfit::ShowWhole(LabelPres[n], p.caption);
    LabelPres[n]->SetAlignment(fw::Align::Center);
    LabelPres[n]->SetVisible(shown);
  }
}

// The heading stops short of the round number beside it, shrinking when a long ordinal
// ("Twenty-seventh President") would run into it.
void NamesWindow::ShowOrdinal(const QString& ordinal) {
  textfit::ShowWhole(LabelFirst, ordinal, LabelPNumber->Left() - LabelFirst->Left());
}

void NamesWindow::Event_Open() {
  varnel::Place(this);
  VarnelModule.PNumber = 1;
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

bool NamesWindow::LabelFirst_MouseDown(int, int) {
  varnel::ClickAndQuit();
  return false;
}

bool NamesWindow::CanvasHint1_MouseDown(int, int) {
  if (end_.Ended()) return false;
  fw::Sound::Play("Click");
  LabelHint1->SetVisible(true);
  LabelName[4]->SetVisible(false);
  VarnelModule.StudentScore -= 30;
  WrongStatus += 1;
  ShowScore();
  GetScoreColor();
  return false;
}

bool NamesWindow::CanvasHint2_MouseDown(int, int) {
  if (end_.Ended()) return false;
  fw::Sound::Play("Click");
  LabelHint2->SetVisible(true);
  LabelName[3]->SetVisible(false);
  VarnelModule.StudentScore -= 30;
  WrongStatus += 1;
  ShowScore();
  GetScoreColor();
  return false;
}

bool NamesWindow::CanvasEnd_MouseDown(int, int) {
  if (end_.Ended()) return false;
  fw::Sound::Play("Click");
  end_.End(ScoresTimer);
  return false;
}

void NamesWindow::ScoresTimer_Action() {
  end_.HandOver(PageTimer);
}

void NamesWindow::ShowThumbnail(int n, bool shown) {
  if (n < 1 || n > kPresidentCount) return;
  CanvasPres[n]->SetVisible(shown);
  LabelPres[n]->SetVisible(shown);
}

void NamesWindow::NextTimer_Action() {
  // An ended game sets up no round: its names would come back to be clicked.
  if (end_.Ended()) return;
  fw::Sound::Play("Click");
  const int n = VarnelModule.PNumber;
  if (n >= 10 && n <= kPresidentCount + 1) {
    // The strip moves on once per president: presenting the same president again (Space)
    // would slide it a second time and leave a gap in the row of the last eight.
    if (n != stripRound_) {
      stripRound_ = n;
      CalculateVSP();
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
    return;
  }
  ShuffleNames();
}

void NamesWindow::ShuffleNames() {
  RNum = fw::Random::InRange(1, 4);
  for (int k = 1; k <= 4; ++k) LabelName[k]->SetTop(kTops[RNum][k]);
  for (int k = 1; k <= 4; ++k) {
    LabelName[k]->SetTextColor(kNameGrey);
    LabelName[k]->SetVisible(true);
  }
  LabelHint1->SetVisible(false);
  LabelHint2->SetVisible(false);
  LabelHint1->SetTop(300);
  LabelHint2->SetTop(325);
  LabelPNumber->SetText(QString::number(VarnelModule.PNumber));
}

bool NamesWindow::LabelName1_MouseDown(int, int) {
  Correct();
  return false;
}

bool NamesWindow::WrongName_MouseDown(int k) {
  if (end_.Ended()) return false;
  fw::Sound::Play("Click");
  Incorrect();
  LabelName[k]->SetTextColor(QColor(40, 40, 40));
  return false;
}

void NamesWindow::Correct() {
  // A president counts once: another click on the green name (or on the student labels, or
  // the right key) in the pause would add 100 more and skip the next president.
  if (answered_ || end_.Ended()) return;
  answered_ = true;
  fw::Sound::Play("Chimes");
  LabelName[1]->SetTextColor(QColor(0, 255, 0));
  for (int k = 2; k <= 4; ++k) LabelName[k]->SetVisible(false);
  VarnelModule.StudentScore += 100;
  ShowScore();
  ScoreStatus = 0;
  LabelHint1->SetVisible(true);
  if (RNum >= 1 && RNum <= 4) {
    const int rowTop = 100 + 50 * (RNum - 1);
    LabelHint1->SetTop(rowTop + 30);
    LabelHint2->SetTop(rowTop + 55);
  }
  VarnelModule.PNumber += 1;
  NextTimer->SetMode(fw::Timer::Single);
}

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

void NamesWindow::GetScoreColor() {
  if (varnel::WarnByMistakes(WrongStatus, {LabelFirst, LabelPNumber, LabelStudentName, LabelStudentScore})) {
    for (int k = 1; k <= 4; ++k) LabelName[k]->SetVisible(false);
    end_.End(ScoresTimer);
  }
}

void NamesWindow::HideVSP() {
  for (int n = 1; n <= 8; ++n) ShowThumbnail(n, false);
}

void NamesWindow::CalculateVSP() {
  VSPNumber = 0;
  const int n = VarnelModule.PNumber;
  if (n < 10 || n > kPresidentCount + 1) return;
  ShowThumbnail(n - 9, false);
  if (n >= 22) {
    CanvasPres[n - 1]->SetLeft(820);
    CanvasPres[n - 1]->SetTop(400);
    LabelPres[n - 1]->SetLeft(820);
    LabelPres[n - 1]->SetTop(510);
  }
  ShowThumbnail(n - 1, true);
}

void NamesWindow::VSPLeftTimer_Action() {
  const int tick = ++VSPNumber;
  if (tick >= 1 && tick <= 5) ShiftVSPLeft();
  if (tick == 5) VSPLeftTimer->SetMode(fw::Timer::Off);
}

void NamesWindow::ShiftVSPLeft() {
  for (int n = 1; n <= kPresidentCount; ++n) {
    CanvasPres[n]->SetLeft(CanvasPres[n]->Left() - 20);
    LabelPres[n]->SetLeft(LabelPres[n]->Left() - 20);
  }
}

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
      fw::Sound::Play("Click");
      const int label = RNum >= 1 && RNum <= 4 ? kRows[RNum][k.row] : k.row;
      LabelName[label]->SetTextColor(QColor(255, 0, 0));
    }
  }
  return false;
}
