// The road into the arithmetic program: launcher -> start window -> intro -> name window.
#include <QFile>
#include <QFileInfo>
#include <map>

#include "numbrook/arithmetic/MathIntro.h"
#include "numbrook/arithmetic/MathMenu.h"
#include "common/NameEntry.h"
#include "numbrook/arithmetic/StartWindow.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/ScriptChecks.h"

namespace K = fw::Keys;

namespace {

// The tests walk the windows in the order a child meets them, sending keys and clicks and moving
// time with Advance to the exact moment a window should open or close. The windows hand on their
// results through two shared modules: F7Module holds the display mode and counters read from the
// settings row, and MathModule holds the intro's tick counter and the student's name. Tests seed
// these before opening a window and read them afterwards. SetSettings must therefore run before
// the start window is shown, since that window reads the row while it opens.
class FrontTest : public NumbrookTest {
 protected:
  // The text goes into the SQL as it stands, so it must be a valid SET list. A failed ASSERT
  // leaves only this helper, and the calling test carries on.
  void SetSettings(const QString& assignments) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET " + assignments + " WHERE RandomPC = 1"));
  }
  // Opens the intro as the start window does and runs it to the given tick.
  MathIntro* IntroAtTick(int tick) {
    MathIntro* intro = MathIntro::Show();
    // Tick n falls n periods after opening, with no lead-in, so the given tick has just run on
    // return. The pointer is good only while the intro is open, so the tick must stay below the
    // closing one at 120.
    Advance(static_cast<qint64>(tick) * MathIntro::kPeriodMs);
    return intro;
  }
  // The sound log as "name:action" from entry `from` on.
  QStringList SoundEvents(size_t from = 0) const {
    // Unlike a list of names alone, this tells a sound that started from one that was stopped,
    // which the skip tests depend on.
    QStringList out;
    const auto& log = fw::testing::SoundLog();
    for (size_t i = from; i < log.size(); ++i) out << log[i].name + ":" + log[i].action;
    return out;
  }
  // Looks a control up as a plain QWidget, so that buttons and canvases can be checked in one loop
  // over their names.
  QWidget* Control(fw::Window* w, const QString& name) const { return w->Control<QWidget>(name); }
};

}  // namespace

// ---- Start window ---------------------------------------------------------------------

TEST_F(FrontTest, StartWindowLoadsTheSettingsRowShowsTheIntroAndClosesAfter100ms) {
  // The four values differ from one another, so a counter filled from the wrong column would show.
  // SixQuillRT gets 66 to prove that it is left unread.
  SetSettings("NumbrookRT = 41, ThreeQuillRT = 3, FourQuillRT = 4, SixQuillRT = 66");
  StartWindow* start = StartWindow::Show();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(F7Module.NumbrookRT, 41);
  EXPECT_EQ(F7Module.ThreeQuillRT, 3);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
  EXPECT_EQ(F7Module.SixQuillRT, 0) << "the start window does not read SixQuillRT";
  ASSERT_NE(MathIntro::Current(), nullptr) << "the intro opens inside the start window's opening";
  EXPECT_EQ(start->BackColor(), QColor(0, 0, 0));
  // Checked at 99 and at 100 ms, so the start window may close neither early nor late.
  Advance(99);
  EXPECT_EQ(StartWindow::Current(), start);
  Advance(1);
  EXPECT_EQ(StartWindow::Current(), nullptr);
  EXPECT_NE(MathIntro::Current(), nullptr);
  EXPECT_FALSE(MathModule.db && MathModule.db->IsConnected()) << "the settings connection is closed";
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FrontTest, StartWindowAndIntroOpenInTheStoredDisplayMode) {
  const struct {
    int mode;
    int left, top, width, height;  // height below the 19-pixel menu bar, wholly on the screen
  } cases[] = {{1, 14, 21, 800, 600}, {2, 0, 5, 1024, 768 - 5 - 19}, {3, -1, -1, 800, 600}};
  // The opening is repeated for each mode. In mode 2 the height is 768 - 5 - 19 = 744, which keeps
  // the bottom edge on the screen.
  for (const auto& c : cases) {
    SetSettings(QString("ScreenSize = %1").arg(c.mode));
    StartWindow* start = StartWindow::Show();
    MathIntro* intro = MathIntro::Current();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(F7Module.ScreenStatus, c.mode);
    for (fw::Window* w : {static_cast<fw::Window*>(start), static_cast<fw::Window*>(intro)}) {
      // A left of -1 means that the place is not checked: for mode 3 only the size is compared.
      if (c.left >= 0) {
        EXPECT_EQ(w->Left(), c.left) << c.mode;
        EXPECT_EQ(w->Top(), c.top) << c.mode;
      }
      EXPECT_EQ(w->Width(), c.width) << c.mode;
      EXPECT_EQ(w->Height(), c.height) << c.mode;
    }
    fw::testing::Reset();
    // The expected sizes count on a screen of 1024 by 768, so it is set again after the reset for
    // the next mode.
    fw::testing::SetScreenSize(1024, 768);
  }
}

TEST_F(FrontTest, AKeyDuringTheStartWindowOnlyClicks) {
  StartWindow* start = StartWindow::Show();
  // Drops whatever the opening logged, so the click below can only come from the key.
  fw::testing::SoundLog().clear();
  fw::testing::PressKey(start, K::Return);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  Advance(100);
  EXPECT_EQ(StartWindow::Current(), nullptr);
  EXPECT_NE(MathIntro::Current(), nullptr);
  // The key must not be passed on to the intro underneath, where it would skip to the name window.
  EXPECT_EQ(NameEntry::Current(), nullptr);
}

TEST_F(FrontTest, WithoutTheSuiteDatabaseTheStartWindowStillLeadsIntoTheIntro) {
  QFile::remove(File("OVDB7.rsd"));
  // Both values are set by hand, so that finding them unchanged below shows the failed read
  // overwrote nothing.
  F7Module.ScreenStatus = 1;
  F7Module.NumbrookRT = 7;
  StartWindow::Show();
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  // Trying to open the missing database must not leave a new file behind.
  EXPECT_FALSE(QFileInfo::exists(File("OVDB7.rsd")));
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(F7Module.NumbrookRT, 7);
  ASSERT_NE(MathIntro::Current(), nullptr);
  // The width of 800 follows from mode 1 in memory, since no row could be read.
  EXPECT_EQ(MathIntro::Current()->Width(), 800);
  Advance(100);
  EXPECT_EQ(StartWindow::Current(), nullptr);
}

TEST_F(FrontTest, WithoutTheSettingsRowTheStartWindowKeepsTheModeAndCounters) {
  ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "DELETE FROM OVK"));
  F7Module.NumbrookRT = 5;
  StartWindow::Show();
  EXPECT_EQ(F7Module.ScreenStatus, 2);
  EXPECT_EQ(F7Module.NumbrookRT, 5);
  EXPECT_NE(MathIntro::Current(), nullptr);
  // An empty table is accepted silently, unlike the missing database, which brings up a message.
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FrontTest, LauncherArithmeticTileAndMKeyLeadToTheStartWindow) {
  for (bool viaKey : {false, true}) {
    // Non-zero values make a reset visible: the tile turns 6 and 80 into 0, while the key leaves
    // them as they are.
    MathModule.RaceCount = 6;
    MathModule.MaxScore = 80;
    ShellWindow* shell = ShellWindow::Show();
    fw::testing::SoundLog().clear();
    if (viaKey) fw::testing::PressKey(shell, K::M, "m");
    else fw::testing::Click(shell->Control<fw::Canvas>("Math"));
    EXPECT_EQ(Sounds().first(), "Click");
    EXPECT_NE(StartWindow::Current(), nullptr);
    EXPECT_EQ(MathModule.RaceCount, viaKey ? 6 : 0) << "only the tile resets the series";
    EXPECT_EQ(MathModule.MaxScore, viaKey ? 80 : 0);
    Advance(100);
    EXPECT_EQ(StartWindow::Current(), nullptr);
    EXPECT_NE(ShellWindow::Current(), nullptr) << "the launcher closes 200 ms after the hand-over";
    // The start window goes at 100 ms and the launcher at 200, so for the last 100 ms the launcher
    // and the intro are open together.
    Advance(100);
    EXPECT_EQ(ShellWindow::Current(), nullptr);
    EXPECT_NE(MathIntro::Current(), nullptr);
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
  }
}

// ---- Intro ----------------------------------------------------------------------------

TEST_F(FrontTest, IntroOpensWithOnlyTheLogoAndStartsMusicAndTheFirstButtonAtTickTwo) {
  MathIntro* intro = IntroAtTick(1);
  EXPECT_EQ(intro->Title(), "Numbrook");
  EXPECT_EQ(MathModule.IntroQ, 1);
  EXPECT_TRUE(intro->LabelMath->Visible());
  // isVisibleTo asks whether the control itself is hidden inside the intro, whether or not the
  // intro is on the screen.
  for (const char* name : {"PushAdd", "PushSubtract", "PushMultiply", "PushDivide", "PushOptions", "PushQuit",
                           "CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEquals"})
    EXPECT_FALSE(Control(intro, name)->isVisibleTo(intro)) << name;
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(MathIntro::kPeriodMs);
  EXPECT_EQ(Sounds(), QStringList{"Fanfrel"});
  EXPECT_TRUE(intro->PushSubtract->Visible());
  // The first button starts 300 pixels left of the window's edge and has its design place at 70,
  // so it flies in from the left.
  EXPECT_EQ(intro->PushSubtract->Left(), -300);
}

namespace {
// The intro's controls at their design places, where every flight ends.
const struct DesignPlace {
  const char* control;
  int left, top;
  // True for the four canvases and false for the six buttons. The order check uses it to compare
  // the two groups.
  bool sign;
} kIntroDesign[] = {{"CanvasTimes", 260, 75, true},    {"CanvasDivide", 20, 180, true},
                    {"CanvasPlus", 140, 320, true},    {"CanvasEquals", 400, 215, true},
                    {"PushAdd", 30, 80, false},        {"PushSubtract", 70, 120, false},
                    {"PushMultiply", 110, 160, false}, {"PushDivide", 150, 200, false},
                    {"PushOptions", 190, 240, false},  {"PushQuit", 230, 280, false}};
}  // namespace

TEST_F(FrontTest, IntroFliesEveryControlInInBoundedStepsAndSettlesAtTheDesignPlaces) {
  MathIntro* intro = MathIntro::Show();
  std::map<std::string, int> shownAt;
  std::map<std::string, QPoint> was;
  // Time moves one tick per pass, so the distance measured below is the step of a single tick.
  for (int tick = 1; tick <= 92; ++tick) {
    Advance(MathIntro::kPeriodMs);
    for (const DesignPlace& d : kIntroDesign) {
      QWidget* c = Control(intro, d.control);
      if (!c->isVisibleTo(intro)) {
        // Being hidden is allowed only before the first appearance. Once a control has an entry in
        // shownAt it may not disappear again.
        EXPECT_EQ(shownAt.count(d.control), 0u) << d.control << " vanished at tick " << tick;
        continue;
      }
      if (!shownAt.count(d.control)) {
        // A control appears on the tick its flight starts, away from where it will settle.
        shownAt[d.control] = tick;
        EXPECT_NE(c->pos(), QPoint(d.left, d.top)) << d.control << " pops up in place at tick " << tick;
      } else {
        const QPoint step = c->pos() - was[d.control];
        // The larger of the two distances counts, so a diagonal step of 300 across and 380 down is
        // judged as 380 and passes.
        EXPECT_LE(std::max(std::abs(step.x()), std::abs(step.y())), 400)
            << d.control << " jumps from " << was[d.control].x() << "," << was[d.control].y() << " at tick "
            << tick;
      }
      was[d.control] = c->pos();
    }
  }
  // Every control came in, the signs after all six buttons.
  ASSERT_EQ(shownAt.size(), std::size(kIntroDesign));
  // The size check above guarantees an entry for each control. Without it, operator[] would insert
  // 0 for a missing one and the order checks would compare a false tick.
  EXPECT_EQ(shownAt["PushSubtract"], 2);
  for (const DesignPlace& s : kIntroDesign)
    for (const DesignPlace& b : kIntroDesign)
      if (s.sign && !b.sign) {
        EXPECT_GT(shownAt[s.control], shownAt[b.control]) << s.control << " before " << b.control;
      }
  // From tick 92 to 99 everything stands at its design place.
  for (int t = 92; t <= 99; ++t) {
    for (const DesignPlace& d : kIntroDesign) {
      QWidget* c = Control(intro, d.control);
      EXPECT_EQ(c->pos(), QPoint(d.left, d.top)) << d.control << " at tick " << t;
      EXPECT_TRUE(c->isVisibleTo(intro)) << d.control << " at tick " << t;
    }
    // The advance comes after the checks, so the first pass looks at tick 92 and the last at 99.
    // The buttons begin to vanish on the tick after that.
    Advance(MathIntro::kPeriodMs);
  }
}

TEST_F(FrontTest, IntroScriptNamesItsOwnControlsEndsOnItsCloseAndLastMovesEachControlToItsPlace) {
  MathIntro* intro = MathIntro::Show();
  const script::Table& t = MathIntro::Script();
  ExpectScriptFitsWindow(intro, t, "intro");
  ExpectScriptEnds(t, "IntroTimer", "intro");
  // The script's last row must be the closing tick, or rows after it would never run.
  EXPECT_EQ(t.LastTick(), MathIntro::kCloseTick);
  // The last Left and the last Top the script gives a control are its design place.
  for (const DesignPlace& d : kIntroDesign) {
    // Starting from the design place lets a control pass on an axis the script never moves. Later
    // moves overwrite earlier ones, so the result is right only if Ticks() runs in ascending
    // order.
    int left = d.left, top = d.top;
    for (int tick : t.Ticks())
      for (const script::Op& op : *t.Row(tick))
        if (op.Moves() && QString(op.control) == d.control)
          (op.prop == script::Prop::Left ? left : top) = op.value;
    EXPECT_EQ(QPoint(left, top), QPoint(d.left, d.top)) << d.control;
  }
}

TEST_F(FrontTest, IntroButtonsVanishWithSoftClicksThenShowsTheNameWindowAndCloses) {
  // One tick before the first button goes, so pass i of the loop below stands at tick 100 + i.
  MathIntro* intro = IntroAtTick(99);
  fw::testing::SoundLog().clear();
  const char* order[] = {"PushQuit", "PushOptions", "PushDivide", "PushMultiply", "PushSubtract", "PushAdd"};
  for (int i = 0; i < 6; ++i) {
    Advance(MathIntro::kPeriodMs);
    EXPECT_FALSE(Control(intro, order[i])->isVisibleTo(intro)) << order[i];
    if (i + 1 < 6) {
      // The next button in the order must still be there, which proves that they leave one at a
      // time and not together.
      EXPECT_TRUE(Control(intro, order[i + 1])->isVisibleTo(intro)) << order[i + 1];
    }
  }
  Advance(MathIntro::kPeriodMs);  // tick 106
  // Six clicks belong to the buttons at ticks 100 to 105, and the seventh comes at tick 106.
  EXPECT_EQ(Sounds(), QStringList(7, "SoftClick"));
  for (const char* sign : {"CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEquals"})
    EXPECT_TRUE(Control(intro, sign)->isVisibleTo(intro));
  Advance(8 * MathIntro::kPeriodMs);  // tick 114
  EXPECT_EQ(NameEntry::Current(), nullptr);
  Advance(MathIntro::kPeriodMs);  // tick 115
  NameEntry* name = NameEntry::Current();
  ASSERT_NE(name, nullptr);
  // The name window opens over the intro, which stays for five more ticks before it closes.
  EXPECT_EQ(MathIntro::Current(), intro);
  Advance(4 * MathIntro::kPeriodMs);  // tick 119
  EXPECT_EQ(MathIntro::Current(), intro);
  Advance(MathIntro::kPeriodMs);  // tick 120
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_EQ(NameEntry::Current(), name);
  // The counter outlives the window in MathModule and keeps the closing tick.
  EXPECT_EQ(MathModule.IntroQ, 120);
  for (const auto& e : fw::testing::SoundLog()) EXPECT_NE(e.action, "stop") << "the music plays on";
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(FrontTest, AnyKeySkipsTheIntroToTheNameWindowAndStopsTheMusic) {
  for (int key : {K::Escape, K::Return, K::Space, K::F7, K::Q, K::Keypad5}) {
    MathIntro* intro = IntroAtTick(30);
    // Marked after 30 ticks, so the start of the music is not among the events compared below.
    const size_t mark = fw::testing::SoundLog().size();
    fw::testing::PressKey(intro, key);
    EXPECT_EQ(SoundEvents(mark), (QStringList{"Click:play", "Fanfrel:stop", "NoSound:play"})) << key;
    EXPECT_EQ(MathIntro::Current(), nullptr) << key;
    EXPECT_NE(NameEntry::Current(), nullptr) << key;
    EXPECT_EQ(MathModule.IntroQ, 30) << "the counter keeps the last tick";
    // Ten more periods would bring the counter to 40 if the script were still running.
    Advance(10 * MathIntro::kPeriodMs);
    EXPECT_EQ(MathModule.IntroQ, 30) << "the script ended with the window";
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, APressOnTheWindowOrASignSkipsButAPressOnAButtonDoesNot) {
  // At tick 95 all controls stand at their design places, so the clicks meet them at rest.
  MathIntro* intro = IntroAtTick(95);
  fw::testing::Click(intro->PushDivide);
  EXPECT_EQ(MathIntro::Current(), intro);
  EXPECT_EQ(NameEntry::Current(), nullptr);
  // Marked after the press on the button, so whatever that press logged does not count here.
  const size_t mark = fw::testing::SoundLog().size();
  fw::testing::ClickWindow(intro, 700, 500);
  // A press stops the music as a key does, but is not followed by the NoSound entry that a key
  // adds.
  EXPECT_EQ(SoundEvents(mark), (QStringList{"Click:play", "Fanfrel:stop"}));
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_NE(NameEntry::Current(), nullptr);

  // The first press has closed the intro, so the press on a sign needs a fresh one.
  fw::testing::Reset();
  intro = IntroAtTick(95);
  fw::testing::Click(intro->CanvasPlus);
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_NE(NameEntry::Current(), nullptr);
}

TEST_F(FrontTest, AKeyAfterTheNameWindowIsShownClosesTheIntroAndLeavesTheNameWindow) {
  // Tick 117 lies between the name window's opening at 115 and the intro's own close at 120, when
  // both are open.
  MathIntro* intro = IntroAtTick(117);
  NameEntry* name = NameEntry::Current();
  ASSERT_NE(name, nullptr);
  fw::testing::PressKey(intro, K::Space, " ");
  EXPECT_EQ(MathIntro::Current(), nullptr);
  // The same pointer shows that the key did not open a second name window in place of the first.
  EXPECT_EQ(NameEntry::Current(), name);
}

TEST_F(FrontTest, APressOnTheLogoQuitsEvenAfterTheNameWindowIsShown) {
  // One tick before the name window's opening and one after it. The check in the loop confirms
  // which side each is on, and that the press itself opens no name window.
  for (int tick : {40, 116}) {
    MathIntro* intro = IntroAtTick(tick);
    fw::testing::Click(intro->LabelMath);
    EXPECT_TRUE(fw::Application::QuitRequested()) << tick;
    EXPECT_EQ(Sounds().last(), "Click");
    EXPECT_EQ(NameEntry::Current() != nullptr, tick >= MathIntro::kNameTick);
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, ASecondShowingReplaysTheIntroFromTheFirstTick) {
  MathIntro* intro = IntroAtTick(50);
  fw::testing::PressKey(intro, K::Space, " ");
  NameEntry::Current()->Close();
  // A stale count that the new showing must discard: two ticks later the counter has to be 2, not
  // 79.
  MathModule.IntroQ = 77;
  fw::testing::SoundLog().clear();
  intro = IntroAtTick(2);
  EXPECT_EQ(MathModule.IntroQ, 2);
  EXPECT_EQ(Sounds(), QStringList{"Fanfrel"});
  EXPECT_FALSE(intro->PushAdd->Visible());
}

TEST_F(FrontTest, IntroIsPlacedByTheModeButItsScriptIsNotScaled) {
  // The mode is set directly in the module, because the intro is opened here without the start
  // window that would read it from the row.
  F7Module.ScreenStatus = 2;
  MathIntro* intro = IntroAtTick(92);
  EXPECT_EQ(intro->Width(), 1024);
  // These are the design places used at a width of 800, unchanged although the window is now 1024
  // wide.
  EXPECT_EQ(intro->PushQuit->Left(), 230);
  EXPECT_EQ(intro->CanvasEquals->Left(), 400);
}

// ---- Name window ----------------------------------------------------------------------

TEST_F(FrontTest, NameWindowAsksForTheNameAfterOneAndAHalfSeconds) {
  NameEntry* w = NameEntry::Show();
  EXPECT_EQ(w->Title(), "Type in your name and click 'Enter'");
  EXPECT_EQ(w->NameField->Text(), "");
  Advance(1499);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  EXPECT_TRUE(fw::testing::WidgetOf(w->NameField)->hasFocus());
}

TEST_F(FrontTest, TypedNameIsCopiedAtEveryChangeAndReturnOpensTheMenu) {
  for (int enterKey : {K::Return, K::KeypadEnter}) {
    NameEntry* w = NameEntry::Show();
    // Waits until the request is playing and the field has the focus, so the first key has
    // something to stop.
    Advance(1500);
    // Three keys follow this mark, J, o and Delete. Each logs a stop and a click, which makes the
    // six events below.
    const size_t mark = fw::testing::SoundLog().size();
    fw::testing::TypeText(w, "Jo");
    EXPECT_EQ(MathModule.StudentName, "Jo");
    // Delete takes away the letter before the cursor, so "Jo" becomes "J". The module must follow
    // deletions as well as typing.
    fw::testing::PressKey(w, K::Delete);
    EXPECT_EQ(MathModule.StudentName, "J");
    // The first key stopped the request; every key clicked.
    EXPECT_EQ(SoundEvents(mark), (QStringList{"TypeInName:stop", "Click:play", "TypeInName:stop",
                                              "Click:play", "TypeInName:stop", "Click:play"}));
    fw::testing::SoundLog().clear();
    fw::testing::PressKey(w, enterKey);
    EXPECT_EQ(Sounds(), QStringList{"Click"}) << "Enter clicks once, from the button's action";
    MathMenu* menu = MathMenu::Current();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LabelName->Text(), "J");
    // The menu is already open while the name window stays for another 50 ms, so the two overlap
    // briefly.
    Advance(49);
    EXPECT_EQ(NameEntry::Current(), w);
    Advance(1);
    EXPECT_EQ(NameEntry::Current(), nullptr);
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, EnterWithoutTypingKeepsTheNameThatWasThere) {
  // The name is copied on a change of the field. With nothing typed no copy is made, and the empty
  // field does not wipe this value.
  MathModule.StudentName = "Previous Kid";
  NameEntry* w = NameEntry::Show();
  fw::testing::Click(Named<fw::PushButton>(w, "PushEnter"));
  EXPECT_EQ(MathModule.StudentName, "Previous Kid");
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "Previous Kid");

  fw::testing::Reset();
  w = NameEntry::Show();
  Advance(1500);  // the field has the focus
  // The field ends as empty as it began, but two changes have passed, and the second copies the
  // empty text.
  fw::testing::TypeText(w, "x");
  fw::testing::PressKey(w, K::Delete);
  EXPECT_EQ(MathModule.StudentName, "") << "typing and deleting leaves an empty name";
  fw::testing::PressKey(w, K::Return);
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "");
}

TEST_F(FrontTest, NamesArePassedOnExactlyAsTyped) {
  // Outer spaces, tags, an apostrophe and an ampersand would each reveal trimming, markup handling
  // or escaping somewhere on the way.
  const QString typed = "  <b>Ann-Marie</b> O'Neil & Co.,;  ";
  NameEntry* w = NameEntry::Show();
  Advance(1500);
  fw::testing::TypeText(w, typed);
  EXPECT_EQ(MathModule.StudentName, typed);
  fw::testing::PressKey(w, K::Return);
  MathMenu* menu = MathMenu::Current();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->LabelName->Text(), typed);
  // text() returns the same string whatever the format, so the format is checked too. With
  // automatic detection a QLabel would show the tags as bold type instead of as typed.
  EXPECT_EQ(fw::testing::WidgetOf<QLabel>(menu->LabelName)->textFormat(), Qt::PlainText);
}

TEST_F(FrontTest, AKeyBeforeTheRequestStopsNothingAndTheRequestStillComes) {
  NameEntry* w = NameEntry::Show();
  Advance(500);
  fw::testing::TypeText(w, "a");
  // 500 + 1000 ms make up the full delay, so the early key neither cancels the request nor starts
  // its wait again.
  Advance(1000);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "TypeInName"}));
}

TEST_F(FrontTest, ClickingTheNameWindowLogoQuitsWithoutOpeningTheMenu) {
  NameEntry* w = NameEntry::Show();
  fw::testing::Click(Named<fw::Canvas>(w, "LabelMath"));
  EXPECT_TRUE(fw::Application::QuitRequested());
  EXPECT_EQ(MathMenu::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}

TEST_F(FrontTest, TheWholeRoadFromTheLauncherToTheMenu) {
  F7Module.ScreenStatus = 1;
  ShellWindow* shell = ShellWindow::Show();
  fw::testing::Click(shell->Control<fw::Canvas>("Math"));
  // The launcher, the start window and the intro open within the one click, so the intro's ticks
  // can be counted from here.
  Advance(MathIntro::kNameTick * MathIntro::kPeriodMs);
  NameEntry* name = NameEntry::Current();
  ASSERT_NE(name, nullptr);
  // Five ticks after the name window the intro closes. The start window and the launcher are long
  // gone, having closed 100 and 200 ms after the click.
  Advance(5 * MathIntro::kPeriodMs);
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_EQ(StartWindow::Current(), nullptr);
  EXPECT_EQ(ShellWindow::Current(), nullptr);
  Advance(1500);
  fw::testing::TypeText(name, "Kim");
  fw::testing::PressKey(name, K::Return);
  // Gives the name window its 50 ms to close, so that the menu is the one window left.
  Advance(50);
  MathMenu* menu = MathMenu::Current();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(fw::Window::OpenWindows().size(), 1u);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(fw::Application::QuitRequested());
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(FrontTest, AClickOnTheNameWindowsBackgroundOrASignLeavesTheFieldTheKeyboard) {
  NameEntry* w = NameEntry::Show();
  Advance(1500);
  ASSERT_TRUE(fw::testing::WidgetOf(w->NameField)->hasFocus());
  fw::testing::TypeText(w, "Ji");
  auto* sign = w->Control<fw::Canvas>("CanvasPlus");
  ASSERT_NE(sign, nullptr);
  fw::testing::Click(sign);
  fw::testing::ClickWindow(w, w->Width() - 5, w->Height() - 5);  // bare background
  // If either click had taken the focus from the field, this letter would be lost and the name
  // would stay "Ji".
  fw::testing::TypeText(w, "m");
  EXPECT_EQ(w->NameField->Text(), "Jim");
  EXPECT_EQ(MathModule.StudentName, "Jim");
  fw::testing::PressKey(w, K::Return);
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "Jim");
}
