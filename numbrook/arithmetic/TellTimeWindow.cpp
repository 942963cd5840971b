/*
 * Runs the telling-time race by drawing an index from the table of 48 times, showing its clock
 * face and judging the typed digits after each key. MathModule.N1 carries the problem through the
 * steps: it starts as the index, picks the face and the name, and from level 2 on is then replaced
 * by the number to type. MathModule.KBoard opens judging when a problem stands and shuts it once
 * an answer is settled, until a timer moves the race on. The countdown, hints and endings come
 * from PictureRace, steered by the rules table here.
 */
#include "TellTimeWindow.h"

#include <array>

#include "common/Quit.h"

using namespace picturerace;

namespace telltime {
namespace {

// The clock faces by hour and quarter (on the hour, a quarter past, half past, a quarter to),
// written out whole so that the build checks every name; twelve o'clock's face is spelt
// "Oclock".
const fw::PicName kFaces[12][4] = {
    {PIC("OneOClock"), PIC("OneFifteen"), PIC("OneThirty"), PIC("OneFortyFive")},
    {PIC("TwoOClock"), PIC("TwoFifteen"), PIC("TwoThirty"), PIC("TwoFortyFive")},
    {PIC("ThreeOClock"), PIC("ThreeFifteen"), PIC("ThreeThirty"), PIC("ThreeFortyFive")},
    {PIC("FourOClock"), PIC("FourFifteen"), PIC("FourThirty"), PIC("FourFortyFive")},
    {PIC("FiveOClock"), PIC("FiveFifteen"), PIC("FiveThirty"), PIC("FiveFortyFive")},
    {PIC("SixOClock"), PIC("SixFifteen"), PIC("SixThirty"), PIC("SixFortyFive")},
    {PIC("SevenOClock"), PIC("SevenFifteen"), PIC("SevenThirty"), PIC("SevenFortyFive")},
    {PIC("EightOClock"), PIC("EightFifteen"), PIC("EightThirty"), PIC("EightFortyFive")},
    {PIC("NineOClock"), PIC("NineFifteen"), PIC("NineThirty"), PIC("NineFortyFive")},
    {PIC("TenOClock"), PIC("TenFifteen"), PIC("TenThirty"), PIC("TenFortyFive")},
    {PIC("ElevenOClock"), PIC("ElevenFifteen"), PIC("ElevenThirty"), PIC("ElevenFortyFive")},
    {PIC("TwelveOclock"), PIC("TwelveFifteen"), PIC("TwelveThirty"), PIC("TwelveFortyFive")},
};

// Fills the table in index order, because TimeOf finds an entry by position alone. The typed form
// joins hour and minutes as hour * 100 + minutes, so 1:30 becomes 130, while a full hour stays 1
// to 12.
std::array<ClockTime, 48> MakeTimes() {
  static const char* const kHours[] = {"One",   "Two",   "Three", "Four", "Five",   "Six",
                                       "Seven", "Eight", "Nine",  "Ten",  "Eleven", "Twelve"};
  std::array<ClockTime, 48> t;
  for (int index = 1; index <= 48; ++index) {
    int hour, minutes;
    if (index <= 12) {
      hour = index;
      minutes = 0;
    } else if (index <= 24) {
      hour = index - 12;
      minutes = 30;
    } else {
      // Two indices share each hour, the odd one a quarter past: 25 gives 0 / 2 + 1 = 1 and 1:15,
      // 26 gives 1 / 2 + 1 = 1 and 1:45, 48 gives 23 / 2 + 1 = 12 and 12:45.
      hour = (index - 25) / 2 + 1;
      minutes = index % 2 == 1 ? 15 : 45;
    }
    const QString word = kHours[hour - 1];
    const fw::PicName picture = kFaces[hour - 1][minutes / 15];
    QString spoken;
    switch (minutes) {
      case 0:
        break;
      case 30:
        spoken = "thirty";
        break;
      case 15:
        spoken = "fifteen";
        break;
      default:
        spoken = "forty-five";
        break;
    }
    // The name is read by the child in hints ("Try three thirty"), so it is written as words
    // are said, not as the picture's joined-up name.
    t[index - 1] = {index, QString("%1:%2").arg(hour).arg(minutes, 2, 10, QChar('0')), picture,
                    minutes == 0 ? word : word.toLower() + ' ' + spoken,
                    minutes == 0 ? hour : hour * 100 + minutes};
  }
  return t;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so spans and pointers
// into it stay valid.
std::span<const ClockTime> Times() {
  static const std::array<ClockTime, 48> times = MakeTimes();
  return times;
}

const ClockTime* TimeOf(int index) { return index >= 1 && index <= 48 ? &Times()[index - 1] : nullptr; }

// Tests against the times of every level, not just the current one: "13" passes because of 130,
// "16" fits nothing. Empty text passes too.
bool BeginsAnAnswer(const QString& typed) {
  for (const ClockTime& t : Times())
    if (QString::number(t.answer).startsWith(typed)) return true;
  return false;
}

}  // namespace telltime

namespace {

const PictureRace::Rules kTimeRules{
    .title = "Telling Time",
    .levelRule = &MathModuleState::GetTimeLevel,
    .flow =
        {
            .moduleName = "Time",
            .scoreText = "Score: 0",
            .level = &MathModuleState::TimeLevel,
            .sayLevel = &MathModuleState::SayTimeLevel,
            .ticks = {5, 15, 35, 45, 54, 55, 65},
            .endText = "",
            .mathPage = 20,
            .timeOut = {.time = races::TimeAtEnd::Keep},
            .escape =
                {.time = races::TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true, .hideEnd = true},
            .endLabel = {.time = races::TimeAtEnd::Hide, .scoreYellow = true, .hideEnd = true},
        },
    .clockPeriod = 1000,
    .nextPeriod = 100,
    .oopsPeriod = 3000,
    .resetPeriod = 3000,
    .scorePeriod = 2000,
};

// Finds a time by its typed form once ConvertN1 has replaced the index; the typed forms are all
// different, so the first match is the only one.
const telltime::ClockTime* TimeByAnswer(int answer) {
  for (const telltime::ClockTime& t : telltime::Times())
    if (t.answer == answer) return &t;
  return nullptr;
}

}  // namespace

TellTimeWindow::TellTimeWindow() : WindowOf(kTimeRules) {
  using fw::Align;
  using races::LabelFrom;
  const Rules& r = kTimeRules;
  const std::function<void()> quit = ClickThenQuit;
  fw::LabelDesign hint =
      LabelFrom("LabelHint", {225, 323, 400, 30, "The time is twelve o'clock", 24, true, Align::Center},
                &LabelHint, false, quit);
  hint.color = kHintYellow;
  // A click on the reset prompt does nothing.
  fw::LabelDesign reset = LabelFrom(
      "LabelReset", {225, 356, 419, 25, "Press the space bar to reset your answer", 24, true, Align::Left},
      &LabelReset, false);
  reset.color = kResetYellow;
  AddControls({
      fw::CanvasDesign{.name = "LabelMath",
                       .at = {20, 20, 240, 50},
                       .picture = PIC("Numbrook240"),
                       .click = quit,
                       .to = &LabelMath},
      LabelFrom("LabelModule", {290, 36, 132, 30, "Telling Time", 24, true, Align::Left}, &LabelModule, true,
                quit),
      LabelFrom("LabelLevel", {434, 36, 150, 30, "", 24, true, Align::Left}, &LabelLevel, true, quit),
      LabelFrom("LabelName", {30, 75, 250, 25, "", 24, true, Align::Left}, &LabelName, true, quit),
      LabelFrom("LabelScore", {30, 100, 250, 25, "Score: 0", 24, true, Align::Left}, &LabelScore, true, quit),
      LabelFrom("LabelTime", {30, 125, 250, 25, "", 24, true, Align::Left}, &LabelTime, true, quit),
      fw::CanvasDesign{
          .name = "CanvasClock", .at = {350, 110, 150, 150}, .picture = PIC("RedClock"), .to = &CanvasClock},
      LabelFrom("LabelGo", {141, 183, 130, 44, "Ready...", 40, false, Align::Left}, &LabelGo, false, quit),
      LabelFrom("LabelN3", {225, 260, 400, 55, "12:00", 48, false, Align::Center}, &LabelN3, false),
      hint,
      reset,
      LabelFrom("LabelEnd", {520, 540, 260, 25, "Click here to end session", 24, true, Align::Left},
                &LabelEnd, true, [this] { LabelEnd_MouseDown(); }),
  });

  // NextTimer_Action and OopsTimer_Action are virtual, so the pointers to the PictureRace members
  // still reach the versions in this class.
  StartTimer = MakeTimer("StartTimer", 100, &PictureRace::StartTimer_Action);
  TimeTimer = MakeTimer("TimeTimer", r.clockPeriod, &PictureRace::TimeTimer_Action);
  NextTimer = MakeTimer("NextTimer", r.nextPeriod, &PictureRace::NextTimer_Action);
  OopsTimer = MakeTimer("OopsTimer", r.oopsPeriod, &PictureRace::OopsTimer_Action);
  ResetTimer = MakeTimer("ResetTimer", r.resetPeriod, &PictureRace::ResetTimer_Action);
  ScoreTimer = MakeTimer("ScoreTimer", r.scorePeriod, &PictureRace::ScoreTimer_Action);
  PageTimer = AddPageTimer("PageTimer", 100);
}

// Hides the clock just before the first countdown tick in kTimeRules, 5, and brings it back at its
// fifth, 54.
void TellTimeWindow::AddCountdownSteps(script::Table& countdown) const {
  countdown.At(4, {script::Hide("CanvasClock")}).At(54, {script::Show("CanvasClock")});
}

void TellTimeWindow::NextTimer_Action() {
  fw::Sound::Play(SND("Click"));
  LabelN3->SetTextColor(kBlack);
  LabelN3->SetText("");
  LabelHint->SetVisible(false);
  LabelReset->SetVisible(false);
  // After a right answer the written-out time, such as "3:00", no longer matches "3", so
  // PromptCheck has started this timer. Stopping it keeps it from firing into the new problem.
  ResetTimer->SetMode(fw::Timer::Off);
  LabelName->SetTextColor(kBlack);
  LabelScore->SetTextColor(kBlack);
  const int top = Level() == 1 ? 12 : Level() == 2 ? 24 : 48;
  int k = fw::Random::InRange(1, top);
  // Never the same time twice in a row: the next one instead, after the last the first.
  if (k == MathModule.OldN1) k = k + 1 > top ? 1 : k + 1;
  // The index is remembered before ConvertN1 can change N1, so the next draw is compared index
  // with index.
  MathModule.OldN1 = k;
  MathModule.N1 = k;
  // Must come before ConvertN1, since it reads N1 as an index: 13 shows the face of 1:30 and then
  // becomes 130, which as an index would find nothing and leave the old face standing.
  GetTheTime();
  if (Level() != 1) ConvertN1();
  LabelN3->SetVisible(true);
  LabelEnd->SetVisible(true);
  MathModule.KBoard = 1;
  SetFocus();
}

void TellTimeWindow::GetTheTime() {
  const telltime::ClockTime* t = telltime::TimeOf(MathModule.N1);
  if (!t) return;
  MathModule.OClock = t->name;
  CanvasClock->Backdrop(t->picture);
}

// Full hours already equal their typed form. Converted numbers start at 115, above the index
// range, so a second call changes nothing.
void TellTimeWindow::ConvertN1() {
  if (MathModule.N1 >= 13 && MathModule.N1 <= 48) MathModule.N1 = telltime::TimeOf(MathModule.N1)->answer;
}

// Expects N1 in its typed form: 3 is written "3 O'Clock" on level 1 and "3:00" above it, 130
// becomes "1:30".
void TellTimeWindow::ShowOClock() {
  const int n = MathModule.N1;
  if (Level() == 1) {
    LabelN3->SetText(QString::number(n) + " O'Clock");
  } else if (n >= 1 && n <= 12) {
    LabelN3->SetText(QString::number(n) + ":00");
  } else if (const telltime::ClockTime* t = TimeByAnswer(n)) {
    LabelN3->SetText(t->text);
  }
}

bool TellTimeWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  ClearOnResetKey();
  if (MathModule.KBoard == 1 && !Ended()) {
    const QChar c = key.ch();
    if (key.text.size() == 1 && (c == 'h' || c == 'H')) {
      TakeHint(Level() == 1 ? MathModule.OClock + " O'Clock" : "Try " + MathModule.OClock, MathModule.N1);
    } else if (key.text.size() == 1 && c >= '0' && c <= '9') {
      TypedDigit(c);
    }
    // Runs after any key, not just digits. Empty text counts as 0, which is never an answer and is
    // shorter than each of them, so nothing is judged.
    Judge();
  }
  // Once the race is over no prompt is arranged any more.
  if (!Ended()) PromptCheck();
  // Stands outside the KBoard test, so the race can also be left while a wrong answer is being
  // shown.
  if (Keyboard::AsyncKeyDown(K::Escape)) EndRace(flow_.escape);
  return false;
}

// A digit that fits is appended; otherwise 2, 6, 7, 8 or 9 starts the answer afresh and the rest
// are ignored. With "1" shown, 3 gives "13" and 6 gives "6"; with "7" shown, 0 changes nothing.
void TellTimeWindow::TypedDigit(QChar digit) {
  const QString s = LabelN3->Text() + digit;
  if (telltime::BeginsAnAnswer(s)) LabelN3->SetText(s);
  else if (QString("26789").contains(digit)) LabelN3->SetText(QString(digit));
}

void TellTimeWindow::Judge() {
  const QString text = LabelN3->Text();
  MathModule.Answer = text.isEmpty() ? 0 : text.toInt();
  if (MathModule.Answer == MathModule.N1) {
    MathModule.KBoard = 0;
    ShowOClock();
    const int a = MathModule.Answer;
    // A full hour earns its own number on every level. Otherwise level 2 divides by 10, so 130
    // earns 13, and level 3 by 5, so 130 earns 26 and 1245 earns 249.
    MathModule.StudentScore += a >= 1 && a <= 12 ? a : Level() == 2 ? a / 10 : a / 5;
    ShowScore();
    NextTimer->SetMode(fw::Timer::Single);
  } else if (text.size() == QString::number(MathModule.N1).size()) {
    // An answer is wrong only once it is as long as the right one: for 130, "13" waits and "145"
    // lands here.
    SetBackColor(kBlack);
    LabelN3->SetText(Level() == 1 ? "Try " + MathModule.OClock + " O'Clock"
                                  : "Try " + QString::number(MathModule.N1));
    LabelN3->SetTextColor(kYellow);
    CanvasClock->SetVisible(false);
    fw::Sound::Play(SND("Oops"));
    // Shut before the pause, so keys pressed meanwhile are not added to the "Try ..." text or
    // judged.
    MathModule.KBoard = 0;
    OopsTimer->SetMode(fw::Timer::Single);
  }
}

void TellTimeWindow::PromptCheck() {
  const QString t = LabelN3->Text();
  const QString a = QString::number(MathModule.N1);
  if (t.isEmpty()) {
    LabelReset->SetVisible(false);
    return;
  }
  // Compares ever longer beginnings, and a difference counts only if that many characters were
  // typed. For 130, "13" differs at n = 3 but is too short to matter, while "14" differs at n = 2
  // and starts the timer for the reset prompt.
  for (int n = 1; n <= 3; ++n) {
    if (t.left(n) != a.left(n)) {
      if (t.size() >= n) ResetTimer->SetMode(fw::Timer::Single);
    } else {
      LabelReset->SetVisible(false);
    }
  }
}

// Brings back the clock that Judge hid and cancels the reset timer, which the "Try ..." text had
// set going through PromptCheck.
void TellTimeWindow::OopsTimer_Action() {
  EndPause();
  CanvasClock->SetVisible(true);
  LabelReset->SetVisible(false);
  ResetTimer->SetMode(fw::Timer::Off);
}
