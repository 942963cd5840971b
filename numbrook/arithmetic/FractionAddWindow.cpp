#include "FractionAddWindow.h"

#include <algorithm>

#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// Left edges of the right answer's column: beside the child's answer, and over it.
constexpr int kBeside = 600;
constexpr int kOver = 525;

QString Num(int v) { return QString::number(v); }

// The number an answer field shows: 0 for "?", -1 for digits beyond the integer range (which
// then equal no expected value).
int FieldValue(const QString& text) {
  if (text == "?") return 0;
  bool ok = false;
  const int v = text.toInt(&ok);
  return ok ? v : -1;
}

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

races::Flow FractionFlow() {
  using races::TimeAtEnd;
  return races::Flow{
      .moduleName = "Add Fractions",
      .scoreText = "Score: 0",
      .level = &MathModuleState::FALevel,
      .sayLevel = &MathModuleState::SayFALevel,
      .ticks = {5, 15, 40, 50, 59, 60, 70},
      .endText = "Click here to end race ",
      .mathPage = 0,  // the fractions menu set 6
      .timeOut = {.time = TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true},
      .escape = {.time = TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true},
      .endLabel = {.time = TimeAtEnd::Keep},
  };
}

fw::WindowDesign FractionDesign() {
  return fw::WindowDesign{.title = "Add Fractions", .width = 800, .height = 600, .backColor = kFractionRed};
}

// The right answer's column (both digits and the bar) at `left`, as PlaceAnswerColumn.
std::vector<script::Op> answerColumnAt(int left) {
  using namespace script;
  return {Left("LabelA1", left), Left("LabelA2", left), X1("LineA", left), X2("LineA", left + 60)};
}

script::Table buildSlideOut() {
  using namespace script;
  Table t;
  // The sum steps a little to the left and the solved answer turns black ...
  t.At(1, {Left("LabelPlus", 345), Left("LabelN2", 390), Left("LabelD2", 390), X2("Line2", 450),
           Left("LabelEquals", 460), TextColor("LabelN3", kBlack), LineColor("Line3", kBlack),
           TextColor("LabelD3", kBlack), Left("LabelN3", 505), Left("LabelD3", 505), X2("Line3", 565)});
  // ... and back with a pop: fresh fields, the solved fraction beside them, the next problem
  // on its way.
  t.At(4, {{Play(SND("Popp")), Left("LabelPlus", 350), Left("LabelN2", 400), Left("LabelD2", 400),
            Show("Line2"), X2("Line2", 460), Left("LabelEquals", 475), Text("LabelN3", "?"),
            Text("LabelD3", "?"), Left("LabelN3", 525), Left("LabelD3", 525), X2("Line3", 585),
            Text("LabelA1", [] { return Num(MathModule.N3); }),
            Text("LabelA2", [] { return Num(MathModule.D3); })},
           Each(Show, {"LabelA1", "LabelA2", "LineA"}),
           {StartTimer("NextTimer", fw::Timer::Single)}});
  // The solved fraction slides off to the right, 100 pixels a tick, and jumps clear ...
  for (int tick = 5; tick <= 18; ++tick) t.At(tick, {answerColumnAt(100 * (tick + 2))});
  t.At(19, {answerColumnAt(2200)});
  // ... and rests hidden at its place beside the fields.
  return t.At(20, {Each(Hide, {"LabelA1", "LabelA2", "LineA"}),
                   answerColumnAt(kBeside),
                   {StopTimer("PrepTimer"), Rewind()}});
}

}  // namespace

const script::Table& FractionAddWindow::SlideOut() {
  static const script::Table table = buildSlideOut();
  return table;
}

void DrawFractionProblem() {
  auto& M = MathModule;
  using fw::Random::InRange;
  // Levels outside the table draw as the nearest level.
  const int level = std::clamp(M.FALevel, 1, 5);
  switch (level) {
    case 1:
      M.N1 = InRange(1, 2);
      M.N2 = InRange(1, 2);
      M.D1 = InRange(2, 8);
      if (M.D1 == 2) M.N1 = M.N2 = 1;
      break;
    case 2:
      M.N1 = InRange(1, 3);
      M.N2 = InRange(1, 3);
      M.D1 = InRange(3, 12);
      if (M.D1 == 3) {
        M.N1 = InRange(1, 2);
        M.N2 = InRange(1, 2);
      }
      break;
    case 3:
      M.D1 = InRange(3, 15);
      M.N1 = InRange(1, 3);
      M.N2 = InRange(1, 5);
      break;
    case 4:
      M.D1 = InRange(3, 20);
      M.N1 = InRange(1, 5);
      M.N2 = InRange(1, 8);
      break;
    default:
      M.D1 = InRange(4, 30);
      M.N1 = InRange(1, 8);
      M.N2 = InRange(1, 10);
      break;
  }
  M.D2 = M.D1;
  M.D3 = M.D1;
  // The sum is never reduced: 1/4 + 1/4 is 2/4.
  M.N3 = M.N1 + M.N2;
}

FractionAddWindow::FractionAddWindow() : WindowOf(FractionDesign(), FractionFlow()) {
  using fw::Align;
  using races::LabelFrom;
  const std::function<void()> quit = ClickThenQuit;
  // The fraction bars and the digits above and below them, hidden until a problem is posed.
  const auto bar = [](const char* name, int x1, int x2, const QColor& color, fw::Line** to) {
    return fw::LineDesign{.name = name,
                          .x1 = x1,
                          .y1 = 245,
                          .x2 = x2,
                          .y2 = 245,
                          .color = color,
                          .width = 4,
                          .visible = false,
                          .to = to};
  };
  const auto digits = [](const char* name, int left, int top, const char* text, fw::Label** to,
                         const QColor& color = kBlack) {
    fw::LabelDesign d = LabelFrom(name, {left, top, 60, 50, text, 52, false, Align::Center}, to, false);
    d.color = color;
    return d;
  };
  AddControls({
      bar("Line1", 280, 340, kBlack, &Line1),
      LabelFrom("LabelModule", {270, 36, 190, 30, "Adding Fractions", 24, true, Align::Left}, &LabelModule,
                true, quit),
      LabelFrom("LabelName", {30, 75, 250, 25, "Student Name", 24, true, Align::Left}, &LabelName, true,
                quit),
      LabelFrom("LabelScore", {30, 100, 250, 25, "Score: 0", 24, true, Align::Left}, &LabelScore, true, quit),
      LabelFrom("LabelTime", {30, 125, 250, 25, "Time remaining: 60", 24, true, Align::Left}, &LabelTime,
                true, quit),
      LabelFrom("LabelLevel", {470, 36, 125, 30, "Level ", 24, true, Align::Left}, &LabelLevel, true, quit),
      LabelFrom("LabelGo", {75, 226, 130, 44, "Ready...", 40, false, Align::Left}, &LabelGo, false, quit),
      digits("LabelN1", 280, 180, "1", &LabelN1),
      digits("LabelD1", 280, 260, "2", &LabelD1),
      digits("LabelN2", 400, 180, "1", &LabelN2),
      LabelFrom("LabelEnd", {550, 540, 260, 25, "Click here to end session", 24, true, Align::Left},
                &LabelEnd, true, [this] { LabelEnd_MouseDown(); }),
      LabelFrom("LabelPlus", {350, 225, 40, 40, "+", 48, true, Align::Center}, &LabelPlus, false),
      bar("Line2", 400, 460, kBlack, &Line2),
      digits("LabelD2", 400, 260, "2", &LabelD2),
      LabelFrom("LabelEquals", {475, 225, 35, 40, "=", 48, true, Align::Center}, &LabelEquals, false),
      digits("LabelN3", 525, 180, "?", &LabelN3),
      digits("LabelD3", 525, 260, "?", &LabelD3),
      bar("Line3", 525, 585, kBlack, &Line3),
      digits("LabelA1", kBeside, 180, "2", &LabelA1, kAnswerDigits),
      digits("LabelA2", kBeside, 260, "2", &LabelA2, kAnswerDigits),
      bar("LineA", kBeside, kBeside + 60, kAnswerBar, &LineA),
      fw::CanvasDesign{.name = "LabelMath",
                       .at = {20, 20, 240, 50},
                       .picture = PIC("Numbrook240"),
                       .click = quit,
                       .to = &LabelMath},
  });

  StartTimer = AddTimer("StartTimer", 90, [this] { StartTimer_Action(); });
  TimeTimer = AddTimer("TimeTimer", 1000, [this] { TimeTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 100, [this] { NextTimer_Action(); });
  OopsTimer = AddTimer("OopsTimer", 3000, [this] { OopsTimer_Action(); });
  ScoreTimer = AddTimer("ScoreTimer", 2000, [this] { ScoreTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 500);
  PrepTimer = AddTimer("PrepTimer", 30, [this] { PrepTimer_Action(); });
}

void FractionAddWindow::UpdateLevel() { MathModule.GetFALevel(); }

// ---- The sum ----------------------------------------------------------------------------

void FractionAddWindow::ShowSum(bool shown) {
  for (fw::Label* l : {LabelN1, LabelN2, LabelN3, LabelPlus}) l->SetVisible(shown);
  for (fw::Line* l : {Line1, Line2, Line3}) l->SetVisible(shown);
  for (fw::Label* l : {LabelEquals, LabelD1, LabelD2, LabelD3}) l->SetVisible(shown);
}

void FractionAddWindow::PlaceAnswerColumn(int left) {
  LabelA1->SetLeft(left);
  LabelA2->SetLeft(left);
  LineA->SetX1(left);
  LineA->SetX2(left + 60);
}

void FractionAddWindow::ShowAnswerColumn(bool shown) {
  LabelA1->SetVisible(shown);
  LabelA2->SetVisible(shown);
  LineA->SetVisible(shown);
}

void FractionAddWindow::HideProblem() { ShowSum(false); }

void FractionAddWindow::StopRaceTimers() {
  RaceBase::StopRaceTimers();
  PrepTimer->SetMode(fw::Timer::Off);
  // A slide-out cut short takes its moving answer away with it.
  if (PrepQ >= 4) {
    ShowAnswerColumn(false);
    PlaceAnswerColumn(kBeside);
  }
  PrepQ = 0;
}

void FractionAddWindow::NextTimer_Action() {
  fw::Sound::Play(SND("Click"));
  DrawFractionProblem();
  ShowAnswerColumn(false);
  LabelD1->SetText(Num(MathModule.D1));
  LabelD2->SetText(Num(MathModule.D2));
  LabelN1->SetText(Num(MathModule.N1));
  LabelN2->SetText(Num(MathModule.N2));
  ShowSum(true);
  LabelEnd->SetVisible(true);
  MathModule.KBoard = 1;
  SetFocus();
}

void FractionAddWindow::OopsTimer_Action() {
  SetBackColor(kRed);
  for (fw::Label* l : {LabelN1, LabelD1, LabelPlus, LabelN2, LabelD2, LabelEquals, LabelN3, LabelD3})
    l->SetTextColor(kBlack);
  Line1->SetColor(kBlack);
  Line2->SetColor(kBlack);
  LabelN3->SetText("?");
  PlaceAnswerColumn(kBeside);
  ShowAnswerColumn(false);
  MathModule.KBoard = 1;
}

// ---- Keys -------------------------------------------------------------------------------

bool FractionAddWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (Keyboard::AsyncKeyDown(K::Escape)) {
    EndRace(flow_.escape);
    EscapeStatus = 1;
  }
  if (Keyboard::AsyncKeyDown(K::Space)) {
    // Space starts the answer over only while a problem waits for it: not before the first
    // problem, not between a right answer and the next problem, not after the end.
    if (MathModule.KBoard != 0 || OopsTimer->Mode() != fw::Timer::Off) {
      if (OopsTimer->Mode() != fw::Timer::Off) {
        // It ends the pause after a wrong numerator at once.
        OopsTimer->SetMode(fw::Timer::Off);
        OopsTimer_Action();
      }
      LabelN3->SetText("?");
      LabelD3->SetText("?");
      MathModule.KBoard = 1;
    }
    EscapeStatus = 1;
  }
  const QChar c = key.ch();
  const bool hint = c == 'h' || c == 'H';
  if (MathModule.KBoard == 1) {
    if (hint) Hint();
    if (IsDigit(c)) TypeDigit(LabelN3, c);
  } else if (MathModule.KBoard == 2) {
    if (hint) Hint();
    if (IsDigit(c)) TypeDigit(LabelD3, c);
  }
  Judge(c);
  return false;
}

void FractionAddWindow::TypeDigit(fw::Label* field, QChar c) {
  field->SetText(field->Text() == "?" ? QString(c) : field->Text() + c);
}

void FractionAddWindow::Hint() {
  // A hint while the last answer still slides away ends that slide-out, so that the bought
  // answer stays where it is shown.
  if (PrepTimer->Mode() != fw::Timer::Off) {
    PrepTimer->SetMode(fw::Timer::Off);
    PrepQ = 0;
  }
  LabelA1->SetText(Num(MathModule.N3));
  LabelA2->SetText(Num(MathModule.D3));
  ShowAnswerColumn(true);
  PlaceAnswerColumn(kBeside);
  MathModule.StudentScore = std::max(0, MathModule.StudentScore - (MathModule.N3 + MathModule.D3));
  LabelScore->SetText("Score: " + Num(MathModule.StudentScore));
}

void FractionAddWindow::Judge(QChar typed) {
  auto& M = MathModule;
  M.Answer = FieldValue(LabelN3->Text());
  M.DAnswer = FieldValue(LabelD3->Text());
  if (EscapeStatus != 0) {
    EscapeStatus = 0;
    return;
  }
  if (M.KBoard != 1 && M.KBoard != 2) return;
  if (M.Answer == M.N3) {
    M.KBoard = 2;
    if (M.DAnswer == M.D3) {
      RightAnswer();
      return;
    }
    // A denominator with as many digits as the right one (leading zeros aside) that is not
    // it is wrong: it is cleared for another try, the numerator stays.
    QString typedDigits = LabelD3->Text();
    while (typedDigits.startsWith('0')) typedDigits.remove(0, 1);
    if (IsDigit(typed) && LabelD3->Text() != "?" && typedDigits.size() >= Num(M.D3).size()) {
      fw::Sound::Play(SND("Oops"));
      LabelD3->SetText("?");
    }
    return;
  }
  const bool hint = typed == 'h' || typed == 'H';
  if (!hint && LabelN3->Text() != "?" && LabelN3->Text().size() == Num(M.N3).size()) WrongNumerator();
}

void FractionAddWindow::RightAnswer() {
  auto& M = MathModule;
  M.KBoard = 0;
  fw::Sound::Play(SND("Click"));
  M.StudentScore += M.Answer + M.DAnswer;
  LabelScore->SetText("Score: " + Num(M.StudentScore));
  LabelN3->SetTextColor(kYellow);
  Line3->SetColor(kYellow);
  LabelD3->SetTextColor(kYellow);
  // A right answer while the previous one still slides away starts its own slide-out from
  // the beginning, so that it too reaches the step that asks for the next problem.
  if (PrepQ != 0) {
    ShowAnswerColumn(false);
    PlaceAnswerColumn(kBeside);
    PrepQ = 0;
  }
  PrepTimer->SetMode(fw::Timer::Multiple);
}

void FractionAddWindow::WrongNumerator() {
  SetBackColor(kBlack);
  LabelA1->SetText(Num(MathModule.N3));
  LabelA2->SetText(Num(MathModule.D3));
  ShowAnswerColumn(true);
  PlaceAnswerColumn(kOver);
  for (fw::Label* l : {LabelN1, LabelD1}) l->SetTextColor(kYellow);
  Line1->SetColor(kYellow);
  for (fw::Label* l : {LabelPlus, LabelN2, LabelD2}) l->SetTextColor(kYellow);
  Line2->SetColor(kYellow);
  LabelEquals->SetTextColor(kYellow);
  fw::Sound::Play(SND("Oops"));
  MathModule.KBoard = 0;
  OopsTimer->SetMode(fw::Timer::Single);
}

// ---- Slide-out of a right answer ----------------------------------------------------------

void FractionAddWindow::PrepTimer_Action() { SlideOut().Step(*this, PrepQ); }
