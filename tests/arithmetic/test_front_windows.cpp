// The road into the arithmetic program: launcher -> start window -> intro -> name window.
#include <QFile>
#include <QFileInfo>

#include "numbrook/arithmetic/MathIntro.h"
#include "numbrook/arithmetic/MathMenu.h"
#include "numbrook/arithmetic/MathName.h"
#include "numbrook/arithmetic/StartWindow.h"
#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace K = fw::Keys;

namespace {

class FrontTest : public NumbrookTest {
 protected:
  void SetSettings(const QString& assignments) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"), "UPDATE OVK SET " + assignments + " WHERE RandomPC = 1"));
  }
  // Opens the intro as the start window does and runs it to the given tick.
  MathIntro* IntroAtTick(int tick) {
    MathIntro* intro = MathIntro::Show();
    Advance(static_cast<qint64>(tick) * MathIntro::kPeriodMs);
    return intro;
  }
  // The sound log as "name:action" from entry `from` on.
  QStringList SoundEvents(size_t from = 0) const {
    QStringList out;
    const auto& log = fw::testing::SoundLog();
    for (size_t i = from; i < log.size(); ++i) out << log[i].name + ":" + log[i].action;
    return out;
  }
  QWidget* Control(fw::Window* w, const QString& name) const {
    return w->Content()->findChild<QWidget*>(name);
  }
};

}  // namespace

// ---- Start window ---------------------------------------------------------------------

TEST_F(FrontTest, StartWindowLoadsTheSettingsRowShowsTheIntroAndClosesAfter100ms) {
  SetSettings("NumbrookRT = 41, ThreeQuillRT = 3, FourQuillRT = 4, SixQuillRT = 66");
  StartWindow* start = StartWindow::Show();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(F7Module.NumbrookRT, 41);
  EXPECT_EQ(F7Module.ThreeQuillRT, 3);
  EXPECT_EQ(F7Module.FourQuillRT, 4);
  EXPECT_EQ(F7Module.SixQuillRT, 0) << "the start window does not read SixQuillRT";
  ASSERT_NE(MathIntro::Current(), nullptr) << "the intro opens inside the start window's opening";
  EXPECT_EQ(start->BackColor(), QColor(0, 0, 0));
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
  for (const auto& c : cases) {
    SetSettings(QString("ScreenSize = %1").arg(c.mode));
    StartWindow* start = StartWindow::Show();
    MathIntro* intro = MathIntro::Current();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(F7Module.ScreenStatus, c.mode);
    for (fw::Window* w : {static_cast<fw::Window*>(start), static_cast<fw::Window*>(intro)}) {
      if (c.left >= 0) {
        EXPECT_EQ(w->Left(), c.left) << c.mode;
        EXPECT_EQ(w->Top(), c.top) << c.mode;
      }
      EXPECT_EQ(w->Width(), c.width) << c.mode;
      EXPECT_EQ(w->Height(), c.height) << c.mode;
    }
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
  }
}

TEST_F(FrontTest, AKeyDuringTheStartWindowOnlyClicks) {
  StartWindow* start = StartWindow::Show();
  fw::testing::SoundLog().clear();
  fw::testing::PressKey(start, K::Return);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  Advance(100);
  EXPECT_EQ(StartWindow::Current(), nullptr);
  EXPECT_NE(MathIntro::Current(), nullptr);
  EXPECT_EQ(MathName::Current(), nullptr);
}

TEST_F(FrontTest, WithoutTheSuiteDatabaseTheStartWindowStillLeadsIntoTheIntro) {
  QFile::remove(File("OVDB7.rsd"));
  F7Module.ScreenStatus = 1;
  F7Module.NumbrookRT = 7;
  StartWindow::Show();
  EXPECT_TRUE(OneMessage("Could not find the database OVDB7", "OVDB7.rsd"));
  EXPECT_FALSE(QFileInfo::exists(File("OVDB7.rsd")));
  EXPECT_EQ(F7Module.ScreenStatus, 1);
  EXPECT_EQ(F7Module.NumbrookRT, 7);
  ASSERT_NE(MathIntro::Current(), nullptr);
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
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(FrontTest, LauncherArithmeticTileAndMKeyLeadToTheStartWindow) {
  for (bool viaKey : {false, true}) {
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
  for (const char* name : {"PushAdd", "PushSubtract", "PushMultiply", "PushDivide", "PushOptions",
                           "PushQuit", "CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEquals"})
    EXPECT_FALSE(Control(intro, name)->isVisibleTo(intro)) << name;
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(MathIntro::kPeriodMs);
  EXPECT_EQ(Sounds(), QStringList{"Fanfrel"});
  EXPECT_TRUE(intro->PushSubtract->Visible());
  EXPECT_EQ(intro->PushSubtract->Left(), -300);
}

TEST_F(FrontTest, IntroMovesItsControlsByTheTableAndSettlesAtTheDesignPlaces) {
  MathIntro* intro = MathIntro::Show();
  struct Probe {
    int tick;
    const char* control;
    bool top;
    int value;
  };
  const Probe probes[] = {
      {7, "PushSubtract", false, 450},   {8, "PushSubtract", false, 600},
      {16, "PushSubtract", false, 1900}, {34, "PushSubtract", false, 100},
      {8, "PushAdd", false, 1830},       {14, "PushAdd", false, 730},
      {24, "PushMultiply", false, -210}, {37, "PushMultiply", false, 2110},
      {24, "PushDivide", false, -50},    {36, "PushDivide", false, 1500},
      {50, "PushDivide", false, -150},   {29, "PushOptions", false, 1000},
      {30, "PushOptions", false, 790},   {43, "PushOptions", false, -310},
      {80, "PushOptions", true, 230},    {82, "PushOptions", false, 300},
      {47, "PushQuit", false, 1800},     {73, "CanvasEquals", false, 1600},
      {76, "CanvasPlus", true, 560},     {78, "CanvasTimes", true, -80},
      {80, "CanvasDivide", false, -60},
  };
  int tick = 0;
  for (const Probe& p : probes) {
    if (p.tick < tick) {
      intro->Close();
      intro = MathIntro::Show();
      tick = 0;
    }
    Advance(static_cast<qint64>(p.tick - tick) * MathIntro::kPeriodMs);
    tick = p.tick;
    QWidget* c = Control(intro, p.control);
    EXPECT_EQ(p.top ? c->y() : c->x(), p.value) << p.control << " at tick " << tick;
  }
  // From tick 92 to 99 everything stands at its design place.
  intro->Close();
  intro = IntroAtTick(92);
  const struct {
    const char* control;
    int left, top;
  } design[] = {{"CanvasTimes", 260, 75},  {"CanvasDivide", 20, 180}, {"CanvasPlus", 140, 320},
                {"CanvasEquals", 400, 215}, {"PushAdd", 30, 80},      {"PushSubtract", 70, 120},
                {"PushMultiply", 110, 160}, {"PushDivide", 150, 200}, {"PushOptions", 190, 240},
                {"PushQuit", 230, 280}};
  for (int t = 92; t <= 99; ++t) {
    for (const auto& d : design) {
      QWidget* c = Control(intro, d.control);
      EXPECT_EQ(c->pos(), QPoint(d.left, d.top)) << d.control << " at tick " << t;
      EXPECT_TRUE(c->isVisibleTo(intro)) << d.control << " at tick " << t;
    }
    Advance(MathIntro::kPeriodMs);
  }
}

TEST_F(FrontTest, IntroMovementTableHasOneValuePerTickOfEachRunAndEndsAtTheDesignPlaces) {
  for (const MathIntro::Track& t : MathIntro::Tracks()) {
    EXPECT_EQ(static_cast<int>(t.values.size()), t.lastTick - t.firstTick + 1) << t.control;
  }
  // The last value of each control's last track is its design place.
  MathIntro* intro = MathIntro::Show();
  for (const MathIntro::Track& t : MathIntro::Tracks()) {
    QWidget* c = Control(intro, t.control);
    if (QString(t.control) == "PushOptions" && t.lastTick < 88) continue;
    EXPECT_EQ(t.values.back(), t.top ? c->y() : c->x()) << t.control;
  }
}

TEST_F(FrontTest, IntroButtonsVanishWithSoftClicksThenShowsTheNameWindowAndCloses) {
  MathIntro* intro = IntroAtTick(99);
  fw::testing::SoundLog().clear();
  const char* order[] = {"PushQuit", "PushOptions", "PushDivide", "PushMultiply", "PushSubtract", "PushAdd"};
  for (int i = 0; i < 6; ++i) {
    Advance(MathIntro::kPeriodMs);
    EXPECT_FALSE(Control(intro, order[i])->isVisibleTo(intro)) << order[i];
    if (i + 1 < 6) { EXPECT_TRUE(Control(intro, order[i + 1])->isVisibleTo(intro)) << order[i + 1]; }
  }
  Advance(MathIntro::kPeriodMs);  // tick 106
  EXPECT_EQ(Sounds(), QStringList(7, "SoftClick"));
  for (const char* sign : {"CanvasTimes", "CanvasDivide", "CanvasPlus", "CanvasEquals"})
    EXPECT_TRUE(Control(intro, sign)->isVisibleTo(intro));
  Advance(8 * MathIntro::kPeriodMs);  // tick 114
  EXPECT_EQ(MathName::Current(), nullptr);
  Advance(MathIntro::kPeriodMs);  // tick 115
  MathName* name = MathName::Current();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(MathIntro::Current(), intro);
  Advance(4 * MathIntro::kPeriodMs);  // tick 119
  EXPECT_EQ(MathIntro::Current(), intro);
  Advance(MathIntro::kPeriodMs);  // tick 120
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_EQ(MathName::Current(), name);
  EXPECT_EQ(MathModule.IntroQ, 120);
  for (const auto& e : fw::testing::SoundLog()) EXPECT_NE(e.action, "stop") << "the music plays on";
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
}

TEST_F(FrontTest, AnyKeySkipsTheIntroToTheNameWindowAndStopsTheMusic) {
  for (int key : {K::Escape, K::Return, K::Space, K::F7, K::Q, K::Keypad5}) {
    MathIntro* intro = IntroAtTick(30);
    const size_t mark = fw::testing::SoundLog().size();
    fw::testing::PressKey(intro, key);
    EXPECT_EQ(SoundEvents(mark), (QStringList{"Click:play", "Fanfrel:stop", "NoSound:play"})) << key;
    EXPECT_EQ(MathIntro::Current(), nullptr) << key;
    EXPECT_NE(MathName::Current(), nullptr) << key;
    EXPECT_EQ(MathModule.IntroQ, 30) << "the counter keeps the last tick";
    Advance(10 * MathIntro::kPeriodMs);
    EXPECT_EQ(MathModule.IntroQ, 30) << "the script ended with the window";
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, APressOnTheWindowOrASignSkipsButAPressOnAButtonDoesNot) {
  MathIntro* intro = IntroAtTick(95);
  fw::testing::Click(intro->PushDivide);
  EXPECT_EQ(MathIntro::Current(), intro);
  EXPECT_EQ(MathName::Current(), nullptr);
  const size_t mark = fw::testing::SoundLog().size();
  fw::testing::ClickWindow(intro, 700, 500);
  EXPECT_EQ(SoundEvents(mark), (QStringList{"Click:play", "Fanfrel:stop"}));
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_NE(MathName::Current(), nullptr);

  fw::testing::Reset();
  intro = IntroAtTick(95);
  fw::testing::Click(intro->CanvasPlus);
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_NE(MathName::Current(), nullptr);
}

TEST_F(FrontTest, AKeyAfterTheNameWindowIsShownClosesTheIntroAndLeavesTheNameWindow) {
  MathIntro* intro = IntroAtTick(117);
  MathName* name = MathName::Current();
  ASSERT_NE(name, nullptr);
  fw::testing::PressKey(intro, K::Space, " ");
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_EQ(MathName::Current(), name);
}

TEST_F(FrontTest, APressOnTheLogoQuitsEvenAfterTheNameWindowIsShown) {
  for (int tick : {40, 116}) {
    MathIntro* intro = IntroAtTick(tick);
    fw::testing::Click(intro->LabelMath);
    EXPECT_TRUE(fw::Application::QuitRequested()) << tick;
    EXPECT_EQ(Sounds().last(), "Click");
    EXPECT_EQ(MathName::Current() != nullptr, tick >= MathIntro::kNameTick);
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, ASecondShowingReplaysTheIntroFromTheFirstTick) {
  MathIntro* intro = IntroAtTick(50);
  fw::testing::PressKey(intro, K::Space, " ");
  MathName::Current()->Close();
  MathModule.IntroQ = 77;
  fw::testing::SoundLog().clear();
  intro = IntroAtTick(2);
  EXPECT_EQ(MathModule.IntroQ, 2);
  EXPECT_EQ(Sounds(), QStringList{"Fanfrel"});
  EXPECT_FALSE(intro->PushAdd->Visible());
}

TEST_F(FrontTest, IntroIsPlacedByTheModeButItsScriptIsNotScaled) {
  F7Module.ScreenStatus = 2;
  MathIntro* intro = IntroAtTick(92);
  EXPECT_EQ(intro->Width(), 1024);
  EXPECT_EQ(intro->PushQuit->Left(), 230);
  EXPECT_EQ(intro->CanvasEquals->Left(), 400);
}

// ---- Name window ----------------------------------------------------------------------

TEST_F(FrontTest, NameWindowAsksForTheNameAfterOneAndAHalfSeconds) {
  MathName* w = MathName::Show();
  EXPECT_EQ(w->Title(), "Type in your name and click 'Enter'");
  EXPECT_EQ(w->NameField->Text(), "");
  Advance(1499);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  EXPECT_TRUE(w->NameField->hasFocus());
}

TEST_F(FrontTest, TypedNameIsCopiedAtEveryChangeAndReturnOpensTheMenu) {
  for (int enterKey : {K::Return, K::KeypadEnter}) {
    MathName* w = MathName::Show();
    Advance(1500);
    const size_t mark = fw::testing::SoundLog().size();
    fw::testing::TypeText(w, "Jo");
    EXPECT_EQ(MathModule.StudentName, "Jo");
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
    Advance(49);
    EXPECT_EQ(MathName::Current(), w);
    Advance(1);
    EXPECT_EQ(MathName::Current(), nullptr);
    fw::testing::Reset();
  }
}

TEST_F(FrontTest, EnterWithoutTypingKeepsTheNameThatWasThere) {
  MathModule.StudentName = "Previous Kid";
  MathName* w = MathName::Show();
  fw::testing::Click(w->PushEnter);
  EXPECT_EQ(MathModule.StudentName, "Previous Kid");
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "Previous Kid");

  fw::testing::Reset();
  w = MathName::Show();
  Advance(1500);  // the field has the focus
  fw::testing::TypeText(w, "x");
  fw::testing::PressKey(w, K::Delete);
  EXPECT_EQ(MathModule.StudentName, "") << "typing and deleting leaves an empty name";
  fw::testing::PressKey(w, K::Return);
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "");
}

TEST_F(FrontTest, NamesArePassedOnExactlyAsTyped) {
  const QString typed = "  <b>Ann-Marie</b> O'Neil & Co.,;  ";
  MathName* w = MathName::Show();
  Advance(1500);
  fw::testing::TypeText(w, typed);
  EXPECT_EQ(MathModule.StudentName, typed);
  fw::testing::PressKey(w, K::Return);
  MathMenu* menu = MathMenu::Current();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->LabelName->Text(), typed);
  EXPECT_EQ(menu->LabelName->textFormat(), Qt::PlainText);
}

TEST_F(FrontTest, AKeyBeforeTheRequestStopsNothingAndTheRequestStillComes) {
  MathName* w = MathName::Show();
  Advance(500);
  fw::testing::TypeText(w, "a");
  Advance(1000);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "TypeInName"}));
}

TEST_F(FrontTest, ClickingTheNameWindowLogoQuitsWithoutOpeningTheMenu) {
  MathName* w = MathName::Show();
  fw::testing::Click(w->LabelMath);
  EXPECT_TRUE(fw::Application::QuitRequested());
  EXPECT_EQ(MathMenu::Current(), nullptr);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
}

TEST_F(FrontTest, TheWholeRoadFromTheLauncherToTheMenu) {
  F7Module.ScreenStatus = 1;
  ShellWindow* shell = ShellWindow::Show();
  fw::testing::Click(shell->Control<fw::Canvas>("Math"));
  Advance(MathIntro::kNameTick * MathIntro::kPeriodMs);
  MathName* name = MathName::Current();
  ASSERT_NE(name, nullptr);
  Advance(5 * MathIntro::kPeriodMs);
  EXPECT_EQ(MathIntro::Current(), nullptr);
  EXPECT_EQ(StartWindow::Current(), nullptr);
  EXPECT_EQ(ShellWindow::Current(), nullptr);
  Advance(1500);
  fw::testing::TypeText(name, "Kim");
  fw::testing::PressKey(name, K::Return);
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
  MathName* w = MathName::Show();
  Advance(1500);
  ASSERT_TRUE(w->NameField->hasFocus());
  fw::testing::TypeText(w, "Ji");
  auto* sign = w->Control<fw::Canvas>("CanvasPlus");
  ASSERT_NE(sign, nullptr);
  fw::testing::Click(sign);
  fw::testing::ClickWindow(w, w->Width() - 5, w->Height() - 5);  // bare background
  fw::testing::TypeText(w, "m");
  EXPECT_EQ(w->NameField->Text(), "Jim");
  EXPECT_EQ(MathModule.StudentName, "Jim");
  fw::testing::PressKey(w, K::Return);
  ASSERT_NE(MathMenu::Current(), nullptr);
  EXPECT_EQ(MathMenu::Current()->LabelName->Text(), "Jim");
}
