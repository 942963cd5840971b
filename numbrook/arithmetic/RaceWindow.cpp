/*
 * One window runs four kinds of arithmetic race; what differs between them, from layout to the
 * drawing of numbers and the cost of a mistake, comes from a RaceRules set. UpdateLevel settles
 * the level, NextTimer_Action draws and shows a problem, and Event_KeyDown passes typed characters
 * to TypedCharacter and then to Judge. A right answer starts NextTimer for a new problem, while a
 * wrong one starts OopsTimer, which clears the field and reopens the same problem. These steps
 * share MathModule, which holds the numbers, score, levels and KBoard; typed characters count only
 * while KBoard is 1. The rule sets at the end pair each race's table with its functions, and each
 * window class picks one set.
 */
#include "RaceWindow.h"

#include "FrontDesign.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace {

// Judge also relies on this for the digit count of the expected answer: Num(12).size() is 2.
QString Num(int v) { return QString::number(v); }

}  // namespace

// ---- The mechanism --------------------------------------------------------------------

RaceWindow::RaceWindow(const races::RaceRules& r)
    : RaceBase(
          [&r] {
            // The base class is built before rules_, so its arguments must read r directly and not
            // the member.
            return fw::WindowDesign{.title = r.title, .width = 800, .height = 600, .backColor = *r.back};
          }(),
          races::Flow{r.moduleName, r.scoreDesignText, r.level, r.sayLevel, r.ticks, r.endText, r.mathPage,
                      r.timeOut, r.escape, r.endLabel}),
      rules_(r) {
  using fw::Align;
  using races::LabelFrom;
  const std::function<void()> quit = ClickThenQuit;
  // The number labels are created in name order; each takes the place of its role.
  const races::LabelSpec& n1 = r.topIsN3 ? r.answer : r.top;
  // With topIsN3 set, LabelN3 stands on top and LabelN1 takes the answer's place; otherwise it is
  // the other way round. Code that needs a role should go through TopLabel and AnswerLabel, not
  // through a fixed label.
  const races::LabelSpec& n3 = r.topIsN3 ? r.top : r.answer;
  // The hint is built ahead of the list because its colour is changed before it is added.
  fw::LabelDesign hint = LabelFrom("LabelHint", r.hint, &LabelHint, false, quit);
  hint.color = kHintYellow;
  // The award pictures, hidden until a score earns them.
  const auto quorvin = [](const char* name, int left, fw::Canvas** to) {
    return fw::CanvasDesign{
        .name = name, .at = {left, 136, 130, 116}, .picture = PIC("Quorvin131"), .visible = false, .to = to};
  };

  std::vector<fw::ControlDesign> controls{
      LabelFrom("LabelX", r.labelX, &LabelX, false),
      fw::LineDesign{.name = "Line1",
                     .x1 = r.line1[0],
                     .y1 = r.line1[1],
                     .x2 = r.line1[2],
                     .y2 = r.line1[3],
                     .color = kBlack,
                     .width = 4,
                     .visible = false,
                     .to = &Line1},
      LabelFrom("LabelModule", r.labelModule, &LabelModule, true, ClickAction(r.clickModule)),
      LabelFrom("LabelName", {30, 75, 250, 25, "Student Name", 24, true, Align::Left}, &LabelName, true,
                quit),
      LabelFrom("LabelScore", {30, 100, 250, 25, r.scoreDesignText, 24, true, Align::Left}, &LabelScore, true,
                quit),
      LabelFrom("LabelTime", {30, 125, 250, 25, "Time remaining: 60", 24, true, Align::Left}, &LabelTime,
                true, ClickAction(r.clickTime)),
      LabelFrom("LabelLevel", r.labelLevel, &LabelLevel, true, ClickAction(r.clickLevel)),
  };
  // The list order is the creation order, so optional controls are pushed at their own place
  // between the batches, not gathered at the end.
  if (r.awards) controls.push_back(quorvin("CanvasQuorvin1", 380, &CanvasQuorvin1));
  controls.insert(
      controls.end(),
      {
          LabelFrom("LabelGo", r.labelGo, &LabelGo, false, quit),
          LabelFrom("LabelN1", n1, &LabelN1, false),
          LabelFrom("LabelN2", r.second, &LabelN2, false),
          LabelFrom("LabelN3", n3, &LabelN3, false),
          hint,
          LabelFrom("LabelEnd", {520, 540, 260, 25, "Click here to end session", 24, true, Align::Left},
                    &LabelEnd, true, [this] { LabelEnd_MouseDown(); }),
      });
  if (r.awards) controls.push_back(quorvin("CanvasQuorvin2", 542, &CanvasQuorvin2));
  // LabelPeriod exists only for rules with periodLabel, so code shared by the races must test the
  // pointer first.
  if (r.periodLabel)
    controls.push_back(LabelFrom("LabelPeriod", {700, 200, 80, 25, "Period", 24, true, Align::Left},
                                 &LabelPeriod, false, quit));
  controls.push_back(
      fw::CanvasDesign{.name = "LabelMath",
                       .at = {20, 20, r.logoWidth, r.logoHeight},
                       .click = r.clickMath != races::Click::None ? quit : std::function<void()>(),
                       .to = &LabelMath});
  controls.push_back(LabelFrom(r.bigName, r.big, &LabelBig));
  AddControls(controls);
  // LabelMath is filled in through its .to pointer when the controls are added, so the picture can
  // only be set after AddControls.
  LabelMath->SetBackdropPicture(fw::Picture::Named(r.logo));

  StartTimer = AddTimer("StartTimer", r.startPeriod, [this] { StartTimer_Action(); });
  TimeTimer = AddTimer("TimeTimer", r.clockPeriod, [this] { TimeTimer_Action(); });
  NextTimer = AddTimer("NextTimer", r.nextPeriod, [this] { NextTimer_Action(); });
  // A wrong answer leaves the worked solution on show for 3.5 seconds before the field is cleared.
  OopsTimer = AddTimer("OopsTimer", 3500, [this] { OopsTimer_Action(); });
  ScoreTimer = AddTimer("ScoreTimer", 2000, [this] { ScoreTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", r.pagePeriod);
}

// Turns a table's click choice into a handler. None gives an empty function, so there is no action
// at all, while Nothing still plays the click sound.
std::function<void()> RaceWindow::ClickAction(races::Click what) {
  switch (what) {
    case races::Click::None:
      return {};
    case races::Click::Quit:
      return ClickThenQuit;
    case races::Click::Nothing:
      return [] { fw::Sound::Play(SND("Click")); };
    case races::Click::ShowPeriod:
      return [this] {
        fw::Sound::Play(SND("Click"));
        if (LabelPeriod) LabelPeriod->SetVisible(true);
      };
  }
  // Reached only by a value outside the listed cases, which then gets no action.
  return {};
}

// openLevel must come first: it may change the level, and highLow has to work from the new one.
// SetLevel keeps the same order.
void RaceWindow::UpdateLevel() {
  rules_.openLevel(*this);
  (MathModule.*(rules_.highLow))();
}

void RaceWindow::AddCountdownSteps(script::Table& countdown) const {
  countdown.At(flow_.ticks.start, {script::Hide(rules_.bigName)});
}

// Poses the next problem: clears the answer field and hint, draws new numbers, shows them, and
// reopens the keyboard that Judge closed after a right answer.
void RaceWindow::NextTimer_Action() {
  fw::Sound::Play(SND("Click"));
  AnswerLabel()->SetTextColor(kBlack);
  AnswerLabel()->SetText("");
  LabelHint->SetVisible(false);
  if (rules_.posingBlackensNameScore) {
    LabelName->SetTextColor(kBlack);
    LabelScore->SetTextColor(kBlack);
  }
  // The old text of LabelN2 must be read before it is overwritten below, because the
  // multiplication draw compares its new operand with it.
  rules_.draw(LabelN2->Text());
  TopLabel()->SetText(Num(TopValue(rules_)));
  LabelN2->SetText(Num(MathModule.N2));
  // The operator sign moves with the width of the lower number: 7 uses xNarrow, 12 uses xWide.
  LabelX->SetLeft(LabelN2->Text().size() == 1 ? rules_.xNarrow : rules_.xWide);
  for (fw::Label* l : {LabelN1, LabelN2, LabelN3, LabelX}) l->SetVisible(true);
  Line1->SetVisible(true);
  if (rules_.posingShowsEnd) LabelEnd->SetVisible(true);
  MathModule.KBoard = 1;
  SetFocus();
}

// Ends the pause after a wrong answer. No new numbers are drawn, so the child tries the same
// problem again.
void RaceWindow::OopsTimer_Action() {
  SetBackColor(kRed);
  AnswerLabel()->SetTextColor(kBlack);
  AnswerLabel()->SetText("");
  MathModule.KBoard = 1;
}

void RaceWindow::HideProblem() {
  for (fw::Label* l : {LabelN1, LabelN2, LabelX, LabelN3}) l->SetVisible(false);
  Line1->SetVisible(false);
}

// The limits are exclusive and add up: 300 shows nothing, 301 shows the first picture, and 601
// shows both. Races without awards never create the pictures, hence the pointer tests.
void RaceWindow::RaceEnded(const races::Ending& how) {
  if (how.badges && CanvasQuorvin1 && CanvasQuorvin2) {
    if (MathModule.StudentScore > 300) CanvasQuorvin1->SetVisible(true);
    if (MathModule.StudentScore > 600) CanvasQuorvin2->SetVisible(true);
  }
}

// Handles a key in a fixed order: typing and judging, the score label, Escape, then the level
// keys. Space, Escape and the level keys are read from the keyboard state, not from the event, so
// they work even while KBoard is 0.
bool RaceWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  // Depending on the rules, Space clears the field before judging or after it. Cleared before, the
  // old digits are gone when Judge reads the field; cleared after, they are judged once more.
  if (!rules_.spaceAfterJudging && Keyboard::AsyncKeyDown(K::Space)) AnswerLabel()->SetText("");
  if (MathModule.KBoard == 1 && !Ended()) {
    TypedCharacter(key.ch());
    Judge();
  }
  // TypedCharacter and Judge change only the stored score, so this line is what puts hint costs,
  // penalties and rewards on the screen.
  LabelScore->SetText("Score: " + Num(MathModule.StudentScore));
  if (Keyboard::AsyncKeyDown(K::Escape)) EndRace(rules_.escape);
  if (rules_.spaceAfterJudging && Keyboard::AsyncKeyDown(K::Space)) {
    fw::Sound::Play(SND("Click"));
    AnswerLabel()->SetText("");
  }
  // The level can be changed with these keys only while the score is 0. The test comes after
  // judging, so a key that has just earned points no longer changes it. Ended is asked again
  // because Escape may have closed the race a moment before.
  if (MathModule.StudentScore == 0 && !Ended()) LevelKeys();
  return false;
}

// Letters work in either case: h buys a hint and j jumps to the rule's level. Digits are appended,
// and other characters leave the field as it is.
void RaceWindow::TypedCharacter(QChar c) {
  const QChar lower = c.toLower();
  fw::Label* answer = AnswerLabel();
  if (lower == 'h') {
    LabelHint->SetText(rules_.worked());
    LabelHint->SetVisible(true);
    // The problem stays open: the child may still type the answer and earn its reward.
    MathModule.StudentScore -= rules_.hintCost();
    // A hint never takes the score below zero: with 10 points and a cost of 13, the result is 0,
    // not -3.
    if (MathModule.StudentScore < 0) MathModule.StudentScore = 0;
  } else if (lower == 'j') {
    SetLevel(rules_.jumpLevel, rules_.jumpPrefix);
  } else if (c >= '1' && c <= '9') {
    answer->SetText(answer->Text() + c);
  } else if (c == '0') {
    // Under zeroNeedsJudgedZero, a 0 typed into an empty field is taken only if the value judged
    // last was 0. Judge has not run yet for this key, so MathModule.Answer still holds the result
    // of the key before.
    if (!rules_.zeroNeedsJudgedZero || !answer->Text().isEmpty()) answer->SetText(answer->Text() + c);
    else if (MathModule.Answer == 0) answer->SetText("0");
  }
}

// Runs after each typed character, so no Enter key is needed. For an expected 12, typing 1 matches
// neither value nor length and simply waits; 12 is then right, and 15 is wrong because it has as
// many digits.
void RaceWindow::Judge() {
  fw::Label* answer = AnswerLabel();
  // Only digits ever reach the field, and never more than the answer has; empty reads as 0.
  MathModule.Answer = answer->Text().isEmpty() ? 0 : answer->Text().toInt();
  const int expected = AnswerValue(rules_);
  if (MathModule.Answer == expected) {
    // Closing the keyboard keeps further keys from being judged, and so from scoring the same
    // problem twice, until NextTimer opens it again.
    MathModule.KBoard = 0;
    if (MathModule.Answer != 0) {
      // The reward is N3, not the typed answer: 12 - 7 = 5 earns 12 points.
      MathModule.StudentScore += MathModule.N3;
    } else {
      // A zero answer earns a fixed point, since N3 can itself be 0 here, as in 0 + 0. The text is
      // written out because an empty field also counts as 0.
      MathModule.StudentScore += 1;
      answer->SetText("0");
    }
    NextTimer->SetMode(fw::Timer::Single);
  } else if (answer->Text().size() == Num(expected).size()) {
    SetBackColor(kBlack);
    // The solution replaces the typed digits in the answer field itself, so OopsTimer_Action must
    // clear it before typing goes on.
    answer->SetText(rules_.worked());
    answer->SetTextColor(kYellow);
    MathModule.StudentScore -= rules_.wrongCost();
    fw::Sound::Play(SND("Oops"));
    MathModule.KBoard = 0;
    OopsTimer->SetMode(fw::Timer::Single);
  }
}

// Does not check the level; callers keep it within their limits. The problem on screen stays as it
// is, because numbers are drawn only in NextTimer_Action.
void RaceWindow::SetLevel(int level, const QString& prefix) {
  Level() = level;
  LabelLevel->SetText(prefix + Num(level));
  (MathModule.*(rules_.highLow))();
}

void RaceWindow::LevelKeys() {
  using fw::Keyboard;
  namespace K = fw::Keys;
  // The main and keypad minus keys have separate floors. With a floor of 1, level 5 goes to 4,
  // while level 1 stays and only clicks.
  const auto minus = [this](int floor) {
    fw::Sound::Play(SND("Click"));
    if (Level() > floor) SetLevel(Level() - 1, "Level ");
  };
  const auto plus = [this] {
    fw::Sound::Play(SND("Click"));
    // With plusJumps, one press goes straight to plusCeiling; otherwise the level rises by one and
    // stops there.
    if (Level() < rules_.plusCeiling) SetLevel(rules_.plusJumps ? rules_.plusCeiling : Level() + 1, "Level ");
  };
  if (Keyboard::AsyncKeyDown(K::Minus)) minus(rules_.minusFloor);
  if (Keyboard::AsyncKeyDown(K::KeypadMinus)) minus(rules_.keypadMinusFloor);
  if (Keyboard::AsyncKeyDown(K::Equal)) plus();
  if (Keyboard::AsyncKeyDown(K::KeypadPlus)) plus();
}

// ---- The four races -------------------------------------------------------------------

namespace races {
namespace {

// This is a reference, so the functions below write to the same state the window reads.
auto& M = MathModule;

// The multiplication race's clock period by the level its rule reached (levels 8 to 12 and
// above slow the clock; below 8 it keeps 990 ms).
int MultiplicationPeriod(int level) {
  // Each level from 8 adds 5 ms to the tick, up to 1030 ms at level 12.
  if (level == 8) return 1010;
  if (level == 9) return 1015;
  if (level == 10) return 1020;
  if (level == 11) return 1025;
  if (level >= 12) return 1030;
  return 990;
}

// The range is read at each draw, so a level change takes effect with the next problem.
int Draw() { return fw::Random::InRange(M.LowNumber, M.HighNumber); }

// Addition: the clock slows by 20 ms a level up to level 16.
void OpenAddition(RaceWindow& w) {
  M.GetALevel();
  const int level = M.ALevel;
  // Level 1 ticks every 1000 ms, level 6 every 1100 and level 16 every 1300. A level outside 1 to
  // 16 also gets 1300.
  w.TimeTimer->SetPeriod(level >= 1 && level <= 16 ? 1000 + 20 * (level - 1) : 1300);
}
// Subtraction and division leave the clock at the period from their table.
void OpenSubtraction(RaceWindow&) { M.GetSLevel(); }
void OpenDivision(RaceWindow&) { M.GetDLevel(); }

// Multiplication keeps its own rule: below level 4 the level comes from the previous score;
// from level 4 on it moves one step by the sign of the improvement, and the clock and the
// period label follow the new level.
void OpenMultiplication(RaceWindow& w) {
  if (M.MLevel < 4) {
    const int p = M.PreviousScore;
    // A previous score of 250 gives level 3, and 300 or more gives level 4. The early return
    // leaves the clock and period label untouched.
    M.MLevel = p >= 300 ? 4 : p >= 200 ? 3 : p >= 100 ? 2 : 1;
    return;
  }
  // An improvement of zero keeps the level. Level 8 after a better race becomes 9 with a 1015 ms
  // clock; level 4 after a worse one becomes 3, so the next opening goes by the score rule again.
  if (M.Improvement > 0) M.MLevel += 1;
  if (M.Improvement < 0) M.MLevel -= 1;
  w.TimeTimer->SetPeriod(MultiplicationPeriod(M.MLevel));
  // The label is used without a test, so the multiplication table must have periodLabel set.
  w.LabelPeriod->SetText(QString::number(w.TimeTimer->Period()));
}

void DrawAddition(const QString&) {
  M.N1 = Draw();
  M.N2 = Draw();
  M.N3 = M.N1 + M.N2;
}
void DrawSubtraction(const QString&) {
  M.N3 = Draw();
  M.N2 = Draw();
  // Keeps the difference from going negative: draws of 4 and 9 become 12 - 9 = 3. Equal draws stay
  // and give 0.
  if (M.N3 < M.N2) M.N3 = M.N2 + 3;
  M.N1 = M.N3 - M.N2;
}
void DrawDivision(const QString&) {
  // The dividend is built from the quotient and divisor, so the division comes out even: draws of
  // 4 and 6 give N1 = 5 and N3 = 30, posed as 30 ÷ 6.
  M.N1 = Draw() + 1;
  M.N2 = Draw();
  M.N3 = M.N1 * M.N2;
}
void DrawMultiplication(const QString& lowerShown) {
  M.N1 = Draw() + 1;
  M.N2 = Draw();
  // A zero operand is replaced while more than 30 remains on the clock, and may appear after that.
  // This comes before the repeat test, so a drawn 0 following a shown 3 becomes 3 and then 4.
  if (M.TimeRemaining > 30 && M.N2 == 0) M.N2 = 3;
  // Never the same lower operand twice in a row.
  if (QString::number(M.N2) == lowerShown) M.N2 += 1;
  // The product comes last because both steps above may still change N2.
  M.N3 = M.N1 * M.N2;
}

// These solutions serve both the hint and the wrong-answer display. They read the current numbers,
// so they hold only until the next draw.
QString WorkedAddition() { return QString("%1 + %2 = %3").arg(M.N2).arg(M.N1).arg(M.N1 + M.N2); }
QString WorkedSubtraction() { return QString("%1 - %2 = %3").arg(M.N3).arg(M.N2).arg(M.N3 - M.N2); }
QString WorkedDivision() { return QString("%1 \u00F7 %2 = %3").arg(M.N3).arg(M.N2).arg(M.N1); }
QString WorkedMultiplication() { return QString("%1 x %2 = %3").arg(M.N2).arg(M.N1).arg(M.N1 * M.N2); }

int CostN3Plus2() { return M.N3 + 2; }
int CostOne() { return 1; }
// A hint costs one more than the right answer earns: for 5 + 7 it takes 13 and the answer gives
// back 12, unless the score was stopped at zero.
int HintN3Plus1() { return M.N3 + 1; }
// Hints grow dear above multiplication level 6.
int HintMultiplication() { return M.N3 + 1 + (M.MLevel > 6 ? 50 : 0); }

}  // namespace

// The tables come from data/arithmetic/races.tsv; the arithmetic of each race is its own.
const RaceRules kAddition{kAdditionTable,
                          {
                              .level = &MathModuleState::ALevel,
                              .openLevel = OpenAddition,
                              .highLow = &MathModuleState::GetHighLowA,
                              .sayLevel = &MathModuleState::SayALevel,
                              .draw = DrawAddition,
                              .worked = WorkedAddition,
                              .wrongCost = CostN3Plus2,
                              .hintCost = HintN3Plus1,
                          }};

// Subtraction is the one race where a wrong answer costs a single point; in the others it costs N3
// + 2.
const RaceRules kSubtraction{kSubtractionTable,
                             {
                                 .level = &MathModuleState::SLevel,
                                 .openLevel = OpenSubtraction,
                                 .highLow = &MathModuleState::GetHighLowS,
                                 .sayLevel = &MathModuleState::SaySLevel,
                                 .draw = DrawSubtraction,
                                 .worked = WorkedSubtraction,
                                 .wrongCost = CostOne,
                                 .hintCost = HintN3Plus1,
                             }};

const RaceRules kDivision{kDivisionTable,
                          {
                              .level = &MathModuleState::DLevel,
                              .openLevel = OpenDivision,
                              .highLow = &MathModuleState::GetHighLowD,
                              .sayLevel = &MathModuleState::SayDLevel,
                              .draw = DrawDivision,
                              .worked = WorkedDivision,
                              .wrongCost = CostN3Plus2,
                              .hintCost = HintN3Plus1,
                          }};

// Only multiplication has its own hint cost: 6 x 7 costs 43 up to level 6 and 93 from level 7.
const RaceRules kMultiplication{kMultiplicationTable,
                                {
                                    .level = &MathModuleState::MLevel,
                                    .openLevel = OpenMultiplication,
                                    .highLow = &MathModuleState::GetHighLowM,
                                    .sayLevel = &MathModuleState::SayMLevel,
                                    .draw = DrawMultiplication,
                                    .worked = WorkedMultiplication,
                                    .wrongCost = CostN3Plus2,
                                    .hintCost = HintMultiplication,
                                }};

}  // namespace races

// The windows differ only in the rule set they pass on; a change in RaceWindow reaches all four.
AddWindow::AddWindow() : WindowOf(races::kAddition) {}
SubtractWindow::SubtractWindow() : WindowOf(races::kSubtraction) {}
DivideWindow::DivideWindow() : WindowOf(races::kDivision) {}
TimesWindow::TimesWindow() : WindowOf(races::kMultiplication) {}
