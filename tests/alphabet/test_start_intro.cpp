// Start-up and the sung intro: the song's steps at their ticks, skipping, restarting, leaving.
#include <QMenu>
#include <QMenuBar>

#include "LetterfenTest.h"

namespace K = fw::Keys;

namespace {
// Milliseconds from the intro's opening to tick n of an undisturbed song.
qint64 TickTime(int n) { return 1000 + 190 * std::min(n, 42) + 160 * std::max(0, n - 42); }

// The tests open the intro, move time to chosen ticks of its song and compare the labels,
// pictures, timers and sound log with what the song should have reached. Open sets now_ to 0, and
// ToTick advances by the gap between now_ and the target's TickTime, so targets must rise after an
// Open. A direct Advance is not added to now_, so no test calls ToTick after one without opening
// the intro again. SoundsSince narrows the log to what was added after a remembered size.
class IntroTest : public LetterfenTest {
 protected:
  AlphaIntro* Open() {
    AlphaIntro* w = AlphaIntro::Show();
    now_ = 0;
    return w;
  }
  void ToTick(int n) {
    // From a fresh Open, ToTick(1) advances 1190 ms, and a ToTick(2) after it advances the
    // remaining 190.
    Advance(TickTime(n) - now_);
    now_ = TickTime(n);
  }
  QStringList SoundsSince(size_t from) const {
    QStringList out;
    const auto& log = fw::testing::SoundLog();
    for (size_t i = from; i < log.size(); ++i) out << log[i].name;
    return out;
  }
  qint64 now_ = 0;
};
}  // namespace

TEST_F(IntroTest, StartUpShowsOnlyTheIntroWithTwoClicks) {
  StartWindow::Show();
  StartWindow* start = StartWindow::Current();
  ASSERT_NE(start, nullptr);
  EXPECT_FALSE(start->Visible()) << "the start window is never displayed";
  AlphaIntro* intro = AlphaIntro::Current();
  ASSERT_TRUE(Shown(intro));
  EXPECT_EQ(intro->Title(), "Letterfen");
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  Advance(50);
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  // The log keeps the time of a sound, so this pins the gap itself, not just that a second click
  // had come by now.
  EXPECT_EQ(fw::testing::SoundLog()[1].ms - fw::testing::SoundLog()[0].ms, 50);
  Advance(50);
  EXPECT_EQ(StartWindow::Current(), nullptr) << "closed 100 ms after start-up";
  EXPECT_TRUE(Shown(AlphaIntro::Current()));
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
}

TEST_F(IntroTest, OpensScreenSizedWithTheVersionLine) {
  AlphaIntro* w = Open();
  EXPECT_EQ(w->Left(), 4);
  EXPECT_EQ(w->Top(), 40);
  // Screen-sized, with the whole content area on the screen below the menu bar.
  EXPECT_EQ(w->Width(), 1024 - 4);
  EXPECT_EQ(w->Height(), 768 - 40 - w->MenuBarHeight());
  EXPECT_EQ(w->LabelVersion->Text(), "Letterfen  10.00.06");
  EXPECT_FALSE(w->LabelA->Visible());
  EXPECT_EQ(w->CanvasApple->BackdropName(), "Apple250");
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Off);
  // The song's timer starts exactly 1000 ms after opening, which is the constant term in TickTime.
  // ABC is still 0 then, because the first tick comes one period later.
  Advance(999);
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Off);
  Advance(1);
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Multiple);
  EXPECT_EQ(w->ABC, 0);
}

TEST_F(IntroTest, FirstLineAppearsAndSettles) {
  AlphaIntro* w = Open();
  ToTick(1);
  EXPECT_TRUE(Sounds().isEmpty()) << "tick 1 has no step";
  ToTick(2);
  EXPECT_EQ(Sounds(), QStringList{"AA"});
  EXPECT_TRUE(w->LabelA->Visible());
  EXPECT_FALSE(w->LabelB->Visible());
  ToTick(17);
  EXPECT_EQ(Sounds(), (QStringList{"AA", "BB", "CC", "DD", "EE", "FF"}));
  // E and G sink 70 pixels over ticks 20 to 24, then the second line stands at 160.
  const struct {
    int tick, yTop;
  } sink[] = {{20, 105}, {21, 125}, {22, 135}, {23, 145}, {24, 155}, {25, 160}};
  // The drop slows down as it lands: 20 pixels, then 10 three times, then 5. Both labels are held
  // to the same value, so they must sink together.
  for (const auto& s : sink) {
    ToTick(s.tick);
    EXPECT_EQ(w->LabelY->Top(), s.yTop) << "tick " << s.tick;
    EXPECT_EQ(w->LabelG->Top(), s.yTop) << "tick " << s.tick;
  }
  EXPECT_EQ(w->LabelX->Top(), 160);
  EXPECT_EQ(w->LabelZ->Top(), 160);
  EXPECT_EQ(w->LabelX->Text(), "D");
  EXPECT_EQ(w->LabelG->Text(), "G");
}

TEST_F(IntroTest, SecondLineRunsThroughTheAlphabetAndSpeedsUp) {
  AlphaIntro* w = Open();
  const struct {
    int tick;
    const char* sound;
    const char* text;
  } line[] = {{30, "HH", "H"}, {33, "II", "I"},   {36, "JJ", "J"}, {39, "KK", "K"},
              {42, "LL", "L"}, {44, "LLLL", "M"}, {46, "NN", "N"}, {48, "OO", "O"}};
  QMap<QString, QString> sung;  // each fragment sings one letter: the one shown while it sounds
  for (const auto& s : line) {
    // Taken before the advance, so that the fragment found below belongs to this row's stretch of
    // the song and not to an earlier one.
    const size_t before = fw::testing::SoundLog().size();
    ToTick(s.tick);
    const QString fragment = SoundsSince(before).last();
    EXPECT_EQ(fragment, s.sound) << "tick " << s.tick;
    // On a fragment's first appearance value() falls back to the row's own letter and the check
    // passes. If tick 44 played "LL" again, the map would return "L" against "M" and fail.
    EXPECT_EQ(sung.value(fragment, s.text), s.text) << fragment.toStdString() << " sung for two letters";
    sung[fragment] = s.text;
    for (fw::Label* l : {w->LabelX, w->LabelY, w->LabelZ, w->LabelG}) EXPECT_EQ(l->Text(), s.text);
  }
  // The period drops from 190 to 160 ms at tick 42, which is why TickTime counts the ticks beyond
  // 42 at the shorter rate.
  EXPECT_EQ(w->ABCTimer->Period(), 160);
  ToTick(50);
  EXPECT_FALSE(w->LabelVersion->Visible());
  EXPECT_EQ(w->LabelX->Left(), 260);
  EXPECT_EQ(w->LabelG->Left(), 500);
  // From here a single label, moved to 285 and coloured yellow, carries the letter, while the
  // other three of the second line are hidden.
  ToTick(54);
  EXPECT_TRUE(w->LabelX->Visible());
  EXPECT_FALSE(w->LabelY->Visible());
  EXPECT_FALSE(w->LabelZ->Visible());
  EXPECT_FALSE(w->LabelG->Visible());
  EXPECT_EQ(w->LabelX->Left(), 285);
  EXPECT_EQ(w->LabelX->TextColor(), QColor(255, 255, 0));
  EXPECT_EQ(w->LabelX->Text(), "P");
  ToTick(63);
  EXPECT_EQ(w->LabelX->Text(), "Q");
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelX)->font().pixelSize(), 78);
  ToTick(106);
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelX)->font().pixelSize(), 85);
  // The first line's three labels and three of the second line's are read together. LabelG takes
  // no part in the closing "ABC XYZ".
  const QString read = w->LabelA->Text() + w->LabelB->Text() + w->LabelC->Text() + " " + w->LabelX->Text() +
                       w->LabelY->Text() + w->LabelZ->Text();
  EXPECT_EQ(read, "ABC XYZ");
  for (fw::Label* l : {w->LabelA, w->LabelB, w->LabelC, w->LabelX, w->LabelY, w->LabelZ})
    EXPECT_TRUE(l->Visible());
  EXPECT_EQ(Sounds().count("WW"), 2);
  EXPECT_EQ(Sounds().count("YY"), 2);
}

TEST_F(IntroTest, SecondVerseChangesTheFoodPictureThenTheMenuOpens) {
  AlphaIntro* w = Open();
  const struct {
    int tick;
    const char* sound;
    const char* picture;
  } verse[] = {{112, "AA", "Banana250"},
               {127, "FF", "Honeybear250"},
               {152, "LLLL", "Orange251"},
               {155, "PP", "Apple250"}};
  for (const auto& v : verse) {
    const size_t before = fw::testing::SoundLog().size();
    ToTick(v.tick);
    EXPECT_EQ(SoundsSince(before).last(), v.sound) << "tick " << v.tick;
    EXPECT_EQ(w->CanvasApple->BackdropName(), v.picture) << "tick " << v.tick;
  }
  // Ticks 159 and 160 bracket the end step: the menu must be absent one tick before and present on
  // the tick itself.
  ToTick(159);
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  ToTick(160);
  EXPECT_EQ(TickTime(160), 27860);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Off);
  // The menu opens over the intro, and both stay open for 1000 ms before the intro closes.
  Advance(999);
  EXPECT_TRUE(Shown(AlphaIntro::Current()));
  Advance(1);
  EXPECT_EQ(AlphaIntro::Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(IntroTest, EachSkipKeyShowsTheMenuAndTheNextTickEndsTheSong) {
  for (int code : {K::Space, K::Return, K::KeypadEnter, K::Escape}) {
    fw::testing::Reset();
    AlphaIntro* w = Open();
    // Tick 10 is well before tick 42, so the period is still 190 ms and the Advance(190) below
    // covers exactly one tick.
    ToTick(10);
    Key(w, code);
    // The key moves the counter to 159 instead of running the end step itself. The next tick makes
    // it 160, and the song ends by its usual route.
    EXPECT_EQ(w->ABC, 159) << code;
    EXPECT_EQ(Sounds().last(), "Click") << code;
    ASSERT_TRUE(Shown(AlphaMenu::Current())) << code;
    EXPECT_EQ(w->PageTimer->Mode(), fw::Timer::Single);
    Advance(190);
    EXPECT_EQ(w->ABC, 160);
    EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Off) << "the end step ran";
    Advance(1000);
    EXPECT_EQ(AlphaIntro::Current(), nullptr) << code;
    EXPECT_TRUE(Shown(AlphaMenu::Current())) << code;
  }
}

TEST_F(IntroTest, AHeldSkipKeyClicksEveryTickUntilReleased) {
  AlphaIntro* w = Open();
  ToTick(5);
  fw::testing::KeyDownOnly(w, K::Space);
  // Counted after the press, so the click of the press itself is left out and the three ticks
  // below must add exactly three.
  const int clicks = SoundCount("Click");
  Advance(190 * 3);
  EXPECT_EQ(SoundCount("Click"), clicks + 3);
  // While the key is down the counter is held at 159, so 160 and its end step are not reached
  // until a tick after the release.
  EXPECT_EQ(w->ABC, 159);
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Multiple) << "no end step while the key is down";
  fw::testing::KeyUpOnly(w, K::Space);
  Advance(190);
  EXPECT_EQ(w->ABCTimer->Mode(), fw::Timer::Off);
}

TEST_F(IntroTest, ASkipBeforeTheSongStillLetsItRunUntilTheIntroCloses) {
  AlphaIntro* w = Open();
  // The key comes at 0 ms, before the song's timer has started, so no tick can end the song here.
  Key(w, K::Return);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  Advance(1000);
  EXPECT_EQ(AlphaIntro::Current(), nullptr) << "the page timer closes the intro";
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(IntroTest, TheAppleRestartsTheSongKeepingWhatItDoesNotSet) {
  AlphaIntro* w = Open();
  // Tick 65 lies past the shorter period (42), the hidden version line (50) and the smaller font
  // (63), so the checks below can tell what a restart puts back from what it keeps.
  ToTick(65);
  Click(w->CanvasApple);
  EXPECT_EQ(w->ABC, 0);
  for (fw::Label* l : {w->LabelA, w->LabelB, w->LabelC, w->LabelX, w->LabelY, w->LabelZ, w->LabelG})
    EXPECT_FALSE(l->Visible());
  EXPECT_EQ(w->LabelY->Top(), 70);
  EXPECT_EQ(w->LabelG->Left(), 630);
  EXPECT_EQ(w->LabelX->Text(), "D");
  // The letter must not be left in the background's colour, or it would be shown but unreadable.
  EXPECT_NE(w->LabelX->TextColor(), w->BackColor());
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelX)->font().pixelSize(), 78) << "kept until tick 76 of the rerun";
  EXPECT_EQ(w->ABCTimer->Period(), 160) << "a restart after tick 42 runs at 160 ms";
  // TickTime holds for an undisturbed song only, so time is counted by hand here. The rerun has no
  // 1000 ms lead-in: two periods of 160 ms already give tick 2.
  Advance(160 * 2);
  EXPECT_EQ(w->ABC, 2);
  EXPECT_TRUE(w->LabelA->Visible());
  EXPECT_EQ(Sounds().last(), "AA");
  EXPECT_FALSE(w->LabelVersion->Visible()) << "stays hidden once tick 50 passed";
  EXPECT_EQ(w->CanvasApple->BackdropName(), "Apple250");
}

TEST_F(IntroTest, TheTitleQuits) {
  AlphaIntro* w = Open();
  Click(w->LabelSpellingQuill);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

TEST_F(IntroTest, ThePrintMenuDoesNothingHereAndQuitQuits) {
  AlphaIntro* w = Open();
  QMenuBar* mb = w->MenuBarWidget();
  ASSERT_NE(mb, nullptr);
  // The sizes are asserted, not just expected, because the menus and weeks are reached by index
  // below.
  ASSERT_EQ(mb->actions().size(), 3);
  EXPECT_EQ(mb->actions()[2]->text(), "Print List");
  const QList<QAction*> weeks = mb->actions()[2]->menu()->actions();
  ASSERT_EQ(weeks.size(), 10);
  // trigger() runs an action as if it had been chosen. The checks after it show that none of the
  // ten made a sound, opened a window or asked to quit.
  for (QAction* a : weeks) a->trigger();
  EXPECT_EQ(weeks[0]->text(), "Week 1");
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_EQ(fw::Window::OpenWindows().size(), 1u);
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  mb->actions()[0]->menu()->actions().value(0)->trigger();
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}
