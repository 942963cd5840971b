// The tick-script engine every animated window runs on, driven by a window's timer on the
// virtual clock.
#include "common/Script.h"
#include "tests/support/SuiteTest.h"

namespace {

QString g_name;  // what a text made when its step runs reads
int g_calls = 0;

// A 400 by 300 window with one control of each sort the script steps act on. Opening it arms Beat,
// and each firing hands the table the window and Count, the tick reached so far, which the step
// moves on: 1 after the first firing, 8 after the eighth.
class Stage : public fw::WindowOf<Stage> {
 public:
  Stage() : WindowOf(fw::WindowDesign{"Stage", 400, 300}) {
    // Hidden at the start, so that a Show step has something to change.
    Sign = AddLabel("Sign", 10, 10, 100, 20, "start");
    Sign->SetVisible(false);
    Board = AddCanvas("Board", 50, 50, 40, 40);
    Go = AddPushButton("Go", 200, 200, 80, 30, "Go");
    Bar = AddLine("Bar", 10, 250, 70, 250);
    Beat = AddTimer("Beat", 100, [this] { Beat_Action(); });
    // Its action is empty because the tests look only at the mode a step gives it.
    Other = AddTimer("Other", 1000, [] {});
  }
  void Event_Open() override { Beat->SetMode(fw::Timer::Multiple); }
  void Beat_Action() { Play->Step(*this, Count); }
  void Counted() { ++g_calls; }

  // Static because Show takes no argument to carry a table. It must be set before the first
  // firing, and the table must outlive the last one, since only its address is kept.
  static inline const script::Table* Play = nullptr;
  int Count = 0;
  fw::Label* Sign;
  fw::Canvas* Board;
  fw::PushButton* Go;
  fw::Line* Bar;
  fw::Timer* Beat;
  fw::Timer* Other;
};

class ScriptTest : public SuiteTest {
 protected:
  // Both globals outlive a test, so a text or count left by one would reach the next.
  void ResetModules() override {
    g_name.clear();
    g_calls = 0;
  }
  // Opens the stage playing `t` and lets `ticks` firings of its timer pass.
  Stage* PlayFor(const script::Table& t, int ticks) {
    Stage::Play = &t;
    Stage* s = Stage::Show();
    // Beat's period is 100 ms, so 3 ticks take 300 ms. A table that changes the period breaks this
    // sum for the ticks after the change.
    Advance(100LL * ticks);
    // Not to be used when the table closes the window within these ticks.
    return s;
  }
};

// One step of nearly every kind over ticks 1 to 8. Track spreads its values over consecutive ticks
// from 5, so Board's left is 70 at tick 5, 90 at 6 and 110 at 7; tick 6 thus performs a tracked
// value beside its own row.
script::Table Everything() {
  using namespace script;
  return Table()
      .At(1, {Play(SND("Click")), Show("Sign"), Left("Sign", 30)})
      .At(2, {Top("Sign", 40), Width("Sign", 150), Height("Board", 60), Hide("Go")})
      .At(3, {Text("Sign", "three"), TextSize("Sign", 31), TextColor("Sign", QColor(1, 2, 3))})
      .At(4, {Backdrop("Board", PIC("Apple250")), Text("Sign", [] { return "hi " + g_name; })})
      .Track(Left, "Board", 5, {70, 90, 110})
      .At(6, {Play(SND("SoftClick")), Call(&Stage::Counted), StartTimer("Other", fw::Timer::Single)})
      .At(8, {StopTimer("Beat")});
}

}  // namespace

TEST_F(ScriptTest, EachFiringPerformsTheRowOfItsTickInOrderAndTheLastStopsTheTimer) {
  const script::Table t = Everything();
  Stage* s = PlayFor(t, 1);
  EXPECT_EQ(s->Count, 1);
  EXPECT_TRUE(s->Sign->Visible());
  EXPECT_EQ(s->Sign->Left(), 30);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  Advance(100);
  // Tick 2 sets only the top; the left of 30 stays from tick 1.
  EXPECT_EQ(QPoint(s->Sign->Left(), s->Sign->Top()), QPoint(30, 40));
  EXPECT_EQ(s->Sign->Width(), 150);
  EXPECT_EQ(s->Board->Height(), 60);
  EXPECT_FALSE(s->Go->Visible());
  Advance(100);
  EXPECT_EQ(s->Sign->Text(), "three");
  EXPECT_EQ(fw::testing::WidgetOf(s->Sign)->font().pixelSize(), 31);
  EXPECT_EQ(s->Sign->TextColor(), QColor(1, 2, 3));
  g_name = "Amy";  // the text is made when its step runs, not when the table is built
  Advance(100);
  EXPECT_EQ(s->Sign->Text(), "hi Amy");
  EXPECT_EQ(s->Board->BackdropName(), "Apple250");
  const int boardLefts[] = {70, 90, 110};
  for (int left : boardLefts) {
    Advance(100);
    EXPECT_EQ(s->Board->Left(), left) << "tick " << s->Count;
  }
  EXPECT_EQ(g_calls, 1);
  // Started at 600 ms with a period of 1000, it has not fired by 700 ms, so its mode is still
  // Single; a firing would have turned it Off.
  EXPECT_EQ(s->Other->Mode(), fw::Timer::Single);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "SoftClick"}));
  Advance(100);
  EXPECT_EQ(s->Count, 8);
  EXPECT_EQ(s->Beat->Mode(), fw::Timer::Off);
  // Long enough for ten more firings, had tick 8 not stopped the timer.
  Advance(1000);
  EXPECT_EQ(s->Count, 8) << "the script ended at its last step";
}

TEST_F(ScriptTest, RewindLetsTheNextStartPlayFromTheFirstTick) {
  using namespace script;
  // Stopping the timer alone would leave Count at 3, and the next start would go on to tick 4,
  // which has no row. Rewind sets Count to 0, and the step must not count on after it.
  const Table t = Table().At(1, {Play(SND("Click"))}).At(3, {Play(SND("Popp")), StopTimer("Beat"), Rewind()});
  Stage* s = PlayFor(t, 3);
  EXPECT_EQ(s->Count, 0);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Popp"}));
  // Played again from 300 ms: ticks 1 to 3 fall at 400, 500 and 600 ms.
  s->Beat->SetMode(fw::Timer::Multiple);
  Advance(300);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Popp", "Click", "Popp"}));
}

TEST_F(ScriptTest, APeriodSetByAStepAppliesFromTheNextFiring) {
  using namespace script;
  const Table t =
      Table().At(2, {TimerPeriod("Beat", 30)}).At(3, {Play(SND("Click"))}).At(4, {Play(SND("Popp"))});
  Stage* s = PlayFor(t, 2);
  // Tick 2 ran at 200 ms and set 30 ms, so tick 3 is due at 230: at 229 it has not run. Tick 4
  // follows at 260.
  Advance(29);
  EXPECT_EQ(s->Count, 2);
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  Advance(30);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Popp"}));
}

TEST_F(ScriptTest, CloseEndsTheRowAndTheScriptWithTheWindow) {
  using namespace script;
  // The close stands in mid-row, with a sound and a control's step after it, so a row that went on
  // would be heard or would reach for a control of a closed window.
  const Table t = Table()
                      .At(2, {Play(SND("Click")), Close(), Play(SND("Popp")), Show("Sign")})
                      .At(3, {Play(SND("Ding"))});
  PlayFor(t, 2);  // the window is gone by the time it returns
  EXPECT_EQ(Stage::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"}) << "nothing after the close runs";
  // Time for five firings at the old period, enough to reach tick 3 if the timer had survived.
  Advance(500);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}

TEST_F(ScriptTest, ANameTheWindowLacksIsPassedOverAndTheRowGoesOn) {
  using namespace script;
  // The last step is the one that counts: it runs only if the three unknown names before it are
  // skipped without ending the row.
  const Table t = Table().At(1, {Show("Bee5"), Left("Bee5", 3), StopTimer("NoTimer"), Show("Sign")});
  Stage* s = PlayFor(t, 1);
  EXPECT_TRUE(s->Sign->Visible());
  // The table lists the names it was written with, whether or not the window has them, each once:
  // Bee5 is used by two steps. Timers are listed apart.
  EXPECT_EQ(t.Controls(), (QStringList{"Bee5", "Sign"}));
  EXPECT_EQ(t.Timers(), QStringList{"NoTimer"});
}

TEST_F(ScriptTest, ALineMovesByItsEndsAndARowSlidesFromWhereItStands) {
  using namespace script;
  // LeftBy adds to where the control stands: Sign goes from 10 to 25 and then 40, Board from 50 to
  // 30. Tick 2 also aims line steps at a label, which must ignore them: X1 would otherwise put
  // Sign at 300.
  const Table t = Table()
                      .At(1, {X1("Bar", 100), X2("Bar", 160), LineColor("Bar", QColor(4, 5, 6)),
                              LeftBy("Sign", 15), LeftBy("Board", -20)})
                      .At(2, {LeftBy("Sign", 15), X1("Sign", 300), LineColor("Sign", QColor(7, 8, 9))})
                      .At(3, {StopTimer("Beat")});
  Stage* s = PlayFor(t, 1);
  EXPECT_EQ(s->Bar->X1(), 100);
  EXPECT_EQ(s->Bar->X2(), 160);
  EXPECT_EQ(s->Bar->Color(), QColor(4, 5, 6));
  EXPECT_EQ(s->Bar->Left(), 100 - 1) << "the line's box follows its ends";
  EXPECT_EQ(s->Sign->Left(), 25);
  EXPECT_EQ(s->Board->Left(), 30);
  EXPECT_EQ(s->Board->Top(), 50);
  // Read before tick 2, to compare with the colour after the line step has been aimed at the
  // label.
  const QColor signColour = s->Sign->TextColor();
  Advance(100);
  EXPECT_EQ(s->Sign->Left(), 40) << "each step moves on from the last";
  EXPECT_EQ(s->Sign->TextColor(), signColour) << "a line's operations leave a label be";
  EXPECT_EQ(t.Controls(), (QStringList{"Bar", "Sign", "Board"}));
}
