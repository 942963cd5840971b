/*
 * Runs the coin-counting race on top of PictureRace, which gets its settings from one rules table.
 * NextTimer_Action draws an amount into MathModule.N1, shows its coins and opens the keyboard;
 * Event_KeyDown then builds the answer digit by digit, and Judge compares it with N1. A match
 * closes the keyboard, adds the amount to the score and starts NextTimer for the next picture. The
 * entry has no variable of its own: the text of LabelN3 is the only copy and is parsed again at
 * each key.
 */
#include "MoneyWindow.h"

#include "common/Quit.h"

using namespace picturerace;

namespace money {
namespace {

// How a level draws its amounts: lo to hi in cents (times `step`), and the fixed amount that
// replaces a draw equal to the amount just asked.
struct Draw {
  int lo, hi, step, repeat;
};
// Row N - 1 serves level N. The last row draws 10 to 40 and multiplies by 5, so it asks 50 to 200
// cents in fives, which are all amounts TypedAmount lets the child enter.
const Draw kDraws[] = {
    {1, 10, 1, 1},   {5, 25, 1, 5},     {10, 30, 1, 10},  {25, 50, 1, 25},
    {50, 75, 1, 50}, {50, 100, 1, 100}, {10, 40, 5, 100},
};

// Reads the leading digits and stops at the first other character, so "25 cents" gives 2, then 25.
// An empty entry gives 0, which matches no drawn amount.
int EntryAmount(const QString& entry) {
  int n = 0;
  for (QChar c : entry) {
    if (!c.isDigit()) break;
    n = 10 * n + c.digitValue();
  }
  return n;
}

QString EntryText(int amount) { return amount == 1 ? QString("1 cent") : QString::number(amount) + " cents"; }

}  // namespace

// A level outside 1 to 7 takes the last table. NextTimer_Action falls back to the same level for
// its draw, and the two must agree or the amount may have no coins.
std::span<const CoinRow> CoinTable(int level) {
  return kCoinLevels[level >= 1 && level <= 7 ? level - 1 : 6];
}

// Appends a digit, or returns the old amount if the result could not be an answer: 12 and 5 make
// 125, but 12 and 3 would make 123, so 12 stays. A leading zero is refused too.
int TypedAmount(int amount, int digit) {
  const int m = 10 * amount + digit;
  if ((m >= 1 && m <= 99) || (m >= 100 && m <= 200 && m % 5 == 0)) return m;
  return amount;
}

}  // namespace money

namespace {

// The level and its methods are passed as member pointers, so the shared race code works on the
// money level without knowing this activity.
const PictureRace::Rules kMoneyRules{
    .title = "Counting Money Module",
    .levelRule = &MathModuleState::GetMoneyLevel,
    .flow =
        {
            .moduleName = "Money",
            .scoreText = "Score: 0",
            .level = &MathModuleState::MoneyLevel,
            .sayLevel = &MathModuleState::SayMoneyLevel,
            .ticks = {5, 12, 35, 45, 54, 55, 55},
            .endText = "",
            .mathPage = 13,
            // The clock running out leaves the time in yellow; the end label leaves the
            // coins in sight.
            .timeOut = {.time = races::TimeAtEnd::Keep,
                        .nameYellow = true,
                        .scoreYellow = true,
                        .hideEnd = true,
                        .timeYellow = true},
            .escape =
                {.time = races::TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true, .hideEnd = true},
            .endLabel =
                {.time = races::TimeAtEnd::Hide, .scoreYellow = true, .hideEnd = true, .keepPicture = true},
            .goStays = true,
        },
    .clockPeriod = 1050,
    .nextPeriod = 200,
    .oopsPeriod = 3000,
    .resetPeriod = 2000,
    .scorePeriod = 1000,
};

}  // namespace

MoneyWindow::MoneyWindow() : WindowOf(kMoneyRules) {
  using fw::Align;
  using races::LabelFrom;
  const Rules& r = kMoneyRules;
  const std::function<void()> quit = ClickThenQuit;
  // The hint and reset labels are built ahead of the list because their colours are set
  // separately, before AddControls receives them.
  fw::LabelDesign hint =
      LabelFrom("LabelHint", {160, 340, 378, 30, "How much money is shown above?", 24, false, Align::Center},
                &LabelHint, false, quit);
  hint.color = kHintYellow;
  fw::LabelDesign reset = LabelFrom(
      "LabelReset", {160, 425, 480, 25, "Press the space bar to reset your answer", 24, true, Align::Left},
      &LabelReset, false, [this] { LabelReset_MouseDown(); });
  reset.color = kResetYellow;
  AddControls({
      LabelFrom("LabelModule", {340, 36, 88, 32, "Money", 28, true, Align::Left}, &LabelModule, true, quit),
      LabelFrom("LabelName", {30, 75, 250, 25, "Student Name", 24, true, Align::Left}, &LabelName, true,
                quit),
      LabelFrom("LabelScore", {30, 100, 250, 25, "Score: 0", 24, true, Align::Left}, &LabelScore, true, quit),
      LabelFrom("LabelTime", {30, 125, 250, 25, "Time: 60", 24, true, Align::Left}, &LabelTime, true, quit),
      LabelFrom("LabelLevel", {430, 36, 150, 32, "Level ", 28, true, Align::Left}, &LabelLevel, true, quit),
      fw::CanvasDesign{.name = "Canvas1", .at = {160, 140, 250, 200}, .to = &Canvas1},
      LabelFrom("LabelN3", {240, 370, 240, 48, "1 cent", 54, false, Align::Center}, &LabelN3, false),
      hint,
      LabelFrom("LabelEnd", {520, 540, 260, 25, "Click here to end session", 24, true, Align::Left},
                &LabelEnd, true, [this] { LabelEnd_MouseDown(); }),
      fw::CanvasDesign{
          .name = "Canvas2", .at = {410, 140, 250, 200}, .picture = PIC("Red250x200"), .to = &Canvas2},
      LabelFrom("LabelN1", {30, 535, 35, 32, "12", 28, true, Align::Left}, &LabelN1, false, quit),
      reset,
      LabelFrom("LabelN4", {485, 370, 305, 48, "= $1.35 cents", 54, false, Align::Left}, &LabelN4, false),
      LabelFrom("LabelGo", {30, 187, 118, 44, "Ready...", 36, false, Align::Left}, &LabelGo, false, quit),
      fw::CanvasDesign{.name = "LabelMath",
                       .at = {20, 20, 240, 50},
                       .picture = PIC("Numbrook240"),
                       .click = quit,
                       .to = &LabelMath},
  });

  StartTimer = MakeTimer("StartTimer", 100, &PictureRace::StartTimer_Action);
  // The clock goes through ClockTick instead of straight to the PictureRace action, so the label
  // colours can be set after each tick.
  TimeTimer = AddTimer("TimeTimer", r.clockPeriod, [this] { ClockTick(); });
  NextTimer = MakeTimer("NextTimer", r.nextPeriod, &PictureRace::NextTimer_Action);
  OopsTimer = MakeTimer("OopsTimer", r.oopsPeriod, &PictureRace::OopsTimer_Action);
  ScoreTimer = MakeTimer("ScoreTimer", r.scorePeriod, &PictureRace::ScoreTimer_Action);
  PageTimer = AddPageTimer("PageTimer", 100);
  ResetTimer = MakeTimer("ResetTimer", r.resetPeriod, &PictureRace::ResetTimer_Action);
}

void MoneyWindow::AddCountdownSteps(script::Table& countdown) const {
  // The question stays until the first key other than the hint key.
  countdown.At(12, {script::Show("LabelTime"), script::Text("LabelScore", "Score: 0")})
      .At(55, {script::Show("LabelHint"), script::Rewind()});
}

void MoneyWindow::NextTimer_Action() {
  fw::Sound::Play(SND("Click"));
  // Saved before the draw overwrites N1; the repeat test below needs the amount just asked.
  MathModule.OldN1 = MathModule.N1;
  const int level = Level() >= 1 && Level() <= 7 ? Level() : 7;
  const auto& d = money::kDraws[level - 1];
  // At level 7 a draw of 27 becomes 135 cents.
  int amount = d.step * fw::Random::InRange(d.lo, d.hi);
  if (amount == MathModule.OldN1) amount = d.repeat;
  MathModule.N1 = amount;
  ShowCoins(Level());
  MathModule.KBoard = 1;
  // The answer waits in this hidden label until LabelReset_MouseDown shows it.
  LabelN1->SetText(QString::number(MathModule.N1));
  LabelN1->SetVisible(false);
  LabelN3->SetText("");
  LabelN3->SetVisible(true);
  LabelN4->SetVisible(false);
  LabelReset->SetVisible(false);
  SetFocus();
}

// Finds the row for N1 and paints one or two pictures. Both canvases are shown first because an
// earlier row without a right-hand picture may have hidden the second. Each amount a level can
// draw, its repeat amount included, needs a row: without a match the previous coins stay on
// screen.
void MoneyWindow::ShowCoins(int level) {
  Canvas1->SetVisible(true);
  Canvas2->SetVisible(true);
  for (const money::CoinRow& row : money::CoinTable(level)) {
    if (row.amount != MathModule.N1) continue;
    Canvas1->Backdrop(row.left);
    if (row.right) Canvas2->Backdrop(row.right);
    else Canvas2->SetVisible(false);
    return;
  }
}

bool MoneyWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  LabelGo->SetVisible(false);
  if (Keyboard::AsyncKeyDown(K::H)) {
    // A hint costs its amount.
    TakeHint(MathModule.N1 == 1 ? QString("One cent") : QString::number(MathModule.N1) + " cents",
             MathModule.N1);
  } else {
    LabelHint->SetVisible(false);
    ClearOnResetKey();
  }
  // KBoard is 0 from a right answer until the next picture, so further digits cannot change the
  // entry or score the same amount twice.
  if (MathModule.KBoard == 1 && !Ended()) {
    const QString typed = key.text;
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9') {
      const int before = money::EntryAmount(LabelN3->Text());
      const int after = money::TypedAmount(before, typed[0].digitValue());
      // A refused digit leaves the label untouched, so a 0 typed first keeps it empty instead of
      // showing "0 cents".
      if (after != before) LabelN3->SetText(money::EntryText(after));
    }
    // Runs for keys other than digits as well, on the entry as it then stands.
    Judge();
  }
  if (Keyboard::AsyncKeyDown(K::Escape)) EndRace(flow_.escape);
  return false;
}

// Starts the reset prompt for a doubtful entry, then scores the entry if it equals N1. A mismatch
// returns early and leaves the prompt's timer running.
void MoneyWindow::Judge() {
  MathModule.N1Cents = QString::number(MathModule.N1) + " cents";
  const QString entry = LabelN3->Text();
  // The reset prompt follows two seconds after the entry first went wrong; further keys
  // do not put it off.
  const bool wrongLength = entry.size() == MathModule.N1Cents.size();
  // With 25 asked, "2 cents" is shorter and starts correctly, so the child may go on; "3 cents"
  // has the wrong start, and "27 cents" has reached the full length. The right answer has that
  // length too, so it also starts the timer, which the match below turns off.
  const bool wrongStart = !entry.isEmpty() && entry[0] != MathModule.N1Cents[0];
  if ((wrongLength || wrongStart) && ResetTimer->Mode() == fw::Timer::Off)
    ResetTimer->SetMode(fw::Timer::Single);
  MathModule.Answer = money::EntryAmount(entry);
  if (MathModule.Answer != MathModule.N1) return;
  const int amount = MathModule.N1;
  // From 100 cents on, the amount is also shown in dollars. The remainder is padded to two digits,
  // so 105 reads "= $1.05"; 200 has its own text because its remainder of 0 would read as $1.00.
  if (amount > 99) {
    LabelN4->SetText(amount >= 200 ? QString("= $2.00")
                                   : "= $1." + QString::number(amount % 100).rightJustified(2, '0'));
    LabelN4->SetVisible(true);
  }
  MathModule.KBoard = 0;
  ResetTimer->SetMode(fw::Timer::Off);
  // The amount itself is the score, so 135 cents earn 135 points.
  MathModule.StudentScore += amount;
  ShowScore();
  NextTimer->SetMode(fw::Timer::Single);
}

void MoneyWindow::RaceEnded(const races::Ending& how) {
  if (how.keepPicture) return;
  Canvas1->SetVisible(false);
  Canvas2->SetVisible(false);
}

void MoneyWindow::ClockTick() {
  // Runs first, so the test below sees the time this tick left. At zero the colours are not
  // touched, which preserves the yellow of the ending.
  TimeTimer_Action();
  // While the clock runs, name, score and time stay black.
  if (MathModule.TimeRemaining > 0)
    for (fw::Label* l : {LabelName, LabelScore, LabelTime}) l->SetTextColor(kBlack);
}

void MoneyWindow::OopsTimer_Action() { EndPause(); }

// Shows the answer stored in LabelN1 without changing entry or score; NextTimer_Action hides it
// again with the next amount.
bool MoneyWindow::LabelReset_MouseDown() {
  fw::Sound::Play(SND("Click"));
  LabelN1->SetVisible(true);
  return false;
}
