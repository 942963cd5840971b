// The find-the-animal pages: layouts, the start, correct and wrong scripts, the chain of two
// pages, the ways back to the menu, and the mammals page.
#include "LessonsTest.h"
#include "alphabet/AnimalPage.h"
#include "tests/support/ScriptChecks.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace K = fw::Keys;

namespace {
// Opens the quiz pages in a scripted layout, plays them by clicking pictures while a simulated
// clock advances, and reads the outcome from the sound log, the visible pictures and the current
// windows. A page runs its start script, then a correct or a wrong script after a click; the last
// right answer leads to a second page or to the menu. The later tests compare picture outlines as
// masks and open no page. A page deletes itself after closing, so tests that ask whether it has
// closed hold a QPointer.
class AnimalPageTest : public LessonsTest {
 protected:
  template <class W>
  W* Open(int layout) {
    // The number must be queued before Show, because the page draws its layout while it opens and
    // keeps it in AAR.
    fw::testing::ScriptRandom({layout});
    return W::Show();
  }
  // Lets the start script end, then finds the six animals in order, each after its prompt.
  void FindAll(AnimalPage* p) {
    // LastTick is in script ticks of 100 ms each, hence the factor here and below.
    Advance(p->Data().start.LastTick() * 100);
    for (int i = 0; i < 6; ++i) {
      // Pictures and the animals table share one order, so index i is the animal asked in round i
      // wherever the layout has put it. A failed ASSERT leaves only this helper; the calling test
      // goes on.
      ASSERT_EQ(p->CurrentAnimal, p->Data().animals[i].name);
      Click(p->Pictures[i]);
      // The extra second lets what follows the script's last tick happen too: after the sixth
      // animal the next page is open, or the praise has been played.
      Advance(p->Data().correct.LastTick() * 100 + 1000);
    }
  }
  // The list follows the order of Pictures, not the order on the screen, so entry i can be
  // compared with animal i of the table.
  static QList<QPoint> Places(AnimalPage* p) {
    QList<QPoint> at;
    for (fw::Canvas* c : p->Pictures) at << QPoint(c->Left(), c->Top());
    return at;
  }
  // Counts what is visible at this very moment, so a picture in the dark half of a flash is left
  // out.
  static int ShownPictures(AnimalPage* p) {
    int n = 0;
    for (fw::Canvas* c : p->Pictures) n += c->Visible();
    return n;
  }
};

// These are the tables themselves and not copies, because OpenByData recognises a page by the
// address of its table.
const AnimalPageData* const kPages[] = {&kAfricaOne, &kAfricaTwo, &kInsectOne, &kInsectTwo};

// Picks the window class by comparing addresses. A pointer that matches none of the first three
// opens InsectTwo, so another page in kPages needs its own line here, or the tests would open the
// wrong window for it.
AnimalPage* OpenByData(const AnimalPageData* d) {
  if (d == &kAfricaOne) return AfricaOne::Show();
  if (d == &kAfricaTwo) return AfricaTwo::Show();
  if (d == &kInsectOne) return InsectOne::Show();
  return InsectTwo::Show();
}
}  // namespace

TEST_F(AnimalPageTest, EveryLayoutFillsTheSixSlotsAndLayoutOneIsTheForm) {
  const QList<QPoint> slots = {{20, 80}, {275, 80}, {530, 80}, {20, 335}, {275, 335}, {530, 335}};
  for (const AnimalPageData* d : kPages)
    for (int layout = 1; layout <= 6; ++layout) {
      Restart();
      fw::testing::ScriptRandom({layout});
      AnimalPage* p = OpenByData(d);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->AAR, layout);
      const QList<QPoint> at = Places(p);
      // Six pictures with exactly one on each of six slots means that no two overlap and none lies
      // elsewhere.
      for (const QPoint& s : slots) EXPECT_EQ(at.count(s), 1) << d->title << " layout " << layout;
      for (int i = 0; i < 6; ++i) {
        const PageAnimal& a = d->animals[i];
        if (layout == 1) {
          // The places are indexed from zero, so place[0] is the position in layout 1.
          EXPECT_EQ(at[i], QPoint(a.place[0][0], a.place[0][1])) << a.name;
        }
        // Layouts 4 to 6 move pictures between columns only, so the height stays that of layout 1.
        // Layout 2, for one, exchanges the rows, so the check must not cover the lower numbers.
        if (layout >= 4) {
          EXPECT_EQ(at[i].y(), a.place[0][1]) << a.name << " keeps its row";
        }
      }
      EXPECT_EQ(p->Left(), 4);
      EXPECT_EQ(p->Top(), 40);
      // The page starts at 4 and reaches the right edge of the 1024 pixel screen that Restart has
      // set: 4 + 1020 = 1024.
      EXPECT_EQ(p->Width(), 1024 - 4);
      p->Close();
    }
}

TEST_F(AnimalPageTest, LayoutsMoveThePicturesAsDesigned) {
  // Spot checks: rows exchanged, columns exchanged, and the second insect page's layout 6,
  // which trades only the top row's middle and right pictures.
  AfricaOne* a = Open<AfricaOne>(2);
  EXPECT_EQ(a->Control<fw::Canvas>("LionPicture")->Top(), 335);
  EXPECT_EQ(a->Control<fw::Canvas>("ElephantPicture")->Top(), 80);
  a->Close();
  a = Open<AfricaOne>(5);
  EXPECT_EQ(a->Control<fw::Canvas>("LionPicture")->Left(), 530);
  EXPECT_EQ(a->Control<fw::Canvas>("GorillaPicture")->Left(), 20);
  EXPECT_EQ(a->Control<fw::Canvas>("GiraffePicture")->Left(), 275);
  a->Close();
  InsectTwo* t = Open<InsectTwo>(6);
  const char* topRow[] = {"MothPicture", "AntPicture", "CicadaPicture"};
  const char* bottomRow[] = {"MantisPicture", "LadybugPicture", "MosquitoPicture"};
  // The columns lie 255 pixels apart, the picture's 250 and a gap of 5, which puts them at 20, 275
  // and 530.
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(t->Control<fw::Canvas>(topRow[c])->Left(), 20 + 255 * c) << topRow[c];
    EXPECT_EQ(t->Control<fw::Canvas>(topRow[c])->Top(), 80);
    EXPECT_EQ(t->Control<fw::Canvas>(bottomRow[c])->Left(), 20 + 255 * c) << bottomRow[c];
    EXPECT_EQ(t->Control<fw::Canvas>(bottomRow[c])->Top(), 335);
  }
}

TEST_F(AnimalPageTest, StartScriptsIntroduceThePageAndNameTheFirstAnimal) {
  const struct {
    const AnimalPageData* page;
    QStringList sounds;
    QList<qint64> at;
  } cases[] = {
      {&kAfricaOne, {"ThisIsAfricanSafari", "ToGetStartedClick", "Lion"}, {100, 3500, 7000}},
      {&kAfricaTwo, {"Hmm", "NowClickOnThe", "Hyena"}, {500, 1500, 4500}},
      {&kInsectOne, {"ToGetStartedClick", "Butterfly"}, {3500, 7000}},
      {&kInsectTwo, {"Hmm", "NowClickOnThe", "Moth"}, {500, 1500, 4500}},
  };
  for (const auto& c : cases) {
    Restart();
    fw::testing::ScriptRandom({1});
    AnimalPage* p = OpenByData(c.page);
    // A second more than the last expected sound at 7000 ms, so that a sound too many would also
    // show up in the comparison of the whole list.
    Advance(8000);
    EXPECT_EQ(PlayedSince(0), c.sounds) << c.page->title;
    QList<qint64> at;
    // A sound that was never played gives -1, which equals no expected time, so it fails the
    // comparison instead of reading past an empty list.
    for (const QString& s : c.sounds) at << PlayedAt(s).value(0, -1);
    EXPECT_EQ(at, c.at) << c.page->title;
    EXPECT_EQ(p->StartTimer->Mode(), fw::Timer::Off);
    // The step counter is back at zero once the script has ended and its timer is off.
    EXPECT_EQ(p->STQ, 0);
    EXPECT_EQ(p->CurrentAnimal, c.page->animals[0].name);
  }
}

TEST_F(AnimalPageTest, ARightClickLeavesOnlyThatPictureWhileTheVoiceTellsAboutIt) {
  AfricaOne* p = Open<AfricaOne>(1);
  // At 7000 ms the start script speaks the first animal's name. The click follows at once, and the
  // times below count from it.
  Advance(7000);
  Click(p->Control<fw::Canvas>("LionPicture"));
  const qint64 t0 = Now();
  EXPECT_EQ(Sounds().last(), "Chimes");
  EXPECT_EQ(ShownPictures(p), 1);
  EXPECT_TRUE(p->Pictures[0]->Visible());
  EXPECT_FALSE(p->PushSayAgain->Visible());
  EXPECT_FALSE(p->PushMenu->Visible());
  Advance(5500);
  EXPECT_EQ(PlayedAt("The"), QList<qint64>{t0 + 900});
  // The start script has already said "Lion" once, so only the last time counts. The sounds
  // compared as whole lists must have been played exactly once.
  EXPECT_EQ(PlayedAt("Lion").last(), t0 + 1600);
  EXPECT_EQ(PlayedAt("IsTheKing"), QList<qint64>{t0 + 2500});
  EXPECT_EQ(PlayedAt("ShowMeThe"), QList<qint64>{t0 + 5500});
  EXPECT_EQ(ShownPictures(p), 6);
  EXPECT_TRUE(p->PushMenu->Visible());
  // The next animal is the one asked as soon as the prompt begins, 1200 ms before its name is
  // heard, so a click in that gap is already judged against the gorilla.
  EXPECT_EQ(p->CurrentAnimal, "Gorilla");
  Advance(1200);
  EXPECT_EQ(PlayedAt("Gorilla"), QList<qint64>{t0 + 6700});
}

TEST_F(AnimalPageTest, InsectPagesTellLongerAndPromptSixSecondsAfterTheRightClick) {
  InsectOne* p = Open<InsectOne>(1);
  Advance(7000);
  Click(p->Control<fw::Canvas>("ButterflyPicture"));
  const qint64 t0 = Now();
  // Stops one tick short of the prompt. The next 100 ms must bring it, so a prompt that is early
  // or late by a tick fails.
  Advance(5900);
  EXPECT_TRUE(PlayedAt("ShowMeThe").isEmpty());
  Advance(100);
  EXPECT_EQ(PlayedAt("ShowMeThe"), QList<qint64>{t0 + 6000});
  EXPECT_EQ(PlayedAt("IsCaterpillar"), QList<qint64>{t0 + 2500});
}

TEST_F(AnimalPageTest, AWrongClickNamesTheAnimalClickedAndFlashesTheOneAsked) {
  AfricaOne* p = Open<AfricaOne>(1);
  Advance(7000);
  fw::Canvas* zebra = p->Control<fw::Canvas>("ZebraPicture");
  fw::Canvas* lion = p->Control<fw::Canvas>("LionPicture");
  Click(zebra);
  const qint64 t0 = Now();
  EXPECT_EQ(Sounds().last(), "Oops");
  EXPECT_EQ(p->WrongAnimal, "Zebra");
  EXPECT_FALSE(zebra->Visible());
  // From here the stops are at 2000, 2900, 5000, 5300 and 6200 ms after the click, each at a point
  // where a picture should have just appeared or gone. Changing one step in the list shifts all
  // the later ones.
  Advance(2000);
  EXPECT_EQ(PlayedAt("YouClickedOnThe"), QList<qint64>{t0 + 700});
  EXPECT_EQ(PlayedAt("Zebra"), QList<qint64>{t0 + 2000});
  EXPECT_TRUE(zebra->Visible()) << "shown with its name";
  Advance(900);
  EXPECT_FALSE(zebra->Visible());
  Advance(2100);
  EXPECT_EQ(PlayedAt("ClickOnThe"), QList<qint64>{t0 + 3800});
  EXPECT_EQ(PlayedAt("Lion").last(), t0 + 5000);
  EXPECT_TRUE(lion->Visible());
  Advance(300);
  EXPECT_FALSE(lion->Visible()) << "the lion flashes";
  Advance(900);
  EXPECT_TRUE(lion->Visible());
  EXPECT_FALSE(zebra->Visible()) << "the wrong picture stays off until the next animal";
  EXPECT_EQ(p->WrongTimer->Mode(), fw::Timer::Off);
  EXPECT_EQ(p->WTQ, 0);
  // The zebra alone is missing; the asked lion ends its flashing in the visible state, so it can
  // still be found and clicked.
  EXPECT_EQ(ShownPictures(p), 5);
}

TEST_F(AnimalPageTest, WrongClickSoundsBelongToThePictures) {
  const struct {
    const AnimalPageData* page;
    const char* canvas;
    const char* sound;
  } cases[] = {
      {&kAfricaOne, "GorillaPicture", "Noope"}, {&kAfricaOne, "RhinoPicture", "Oops"},
      {&kAfricaTwo, "HyenaPicture", "Noope"},   {&kAfricaTwo, "CheetahPicture", "Oops"},
      {&kAfricaTwo, "OstrichPicture", "Noope"}, {&kInsectOne, "ButterflyPicture", "Whatt"},
      {&kInsectOne, "BeetlePicture", "Cmon"},   {&kInsectOne, "GrasshopperPicture", "Grasshoppa"},
      {&kInsectOne, "BeePicture", "Oops"},      {&kInsectTwo, "MothPicture", "Noope"},
      {&kInsectTwo, "MantisPicture", "Cmon"},   {&kInsectTwo, "LadybugPicture", "Whatt"},
  };
  for (const auto& c : cases) {
    // Each case needs a new page, because a wrong click hides its picture and sets the wrong
    // script going.
    Restart();
    fw::testing::ScriptRandom({1});
    AnimalPage* p = OpenByData(c.page);
    // Asked for no animal of the page, every picture is a wrong one.
    p->StartTimer->SetMode(fw::Timer::Off);
    // The name is set with the start timer off, so no step of the start script can replace it
    // before the click.
    p->CurrentAnimal = "Unicorn";
    Click(p->Control<fw::Canvas>(c.canvas));
    EXPECT_EQ(Sounds().last(), c.sound) << c.canvas;
  }
}

TEST_F(AnimalPageTest, BeeAndBeetleNeverMatchEachOther) {
  InsectOne* p = Open<InsectOne>(1);
  p->StartTimer->SetMode(fw::Timer::Off);
  // "bee" is also how "Beetle" begins, so a comparison of beginnings would accept the wrong
  // picture; only the whole name may match.
  p->CurrentAnimal = "bee";  // compared without regard to case
  Click(p->Control<fw::Canvas>("BeetlePicture"));
  EXPECT_EQ(p->WrongAnimal, "Beetle");
  // No time passes between the two clicks, so the right picture must be accepted even while the
  // script of the wrong click is running.
  Click(p->Control<fw::Canvas>("BeePicture"));
  EXPECT_EQ(Sounds().last(), "Chimes");
}

TEST_F(AnimalPageTest, TheSafariRunsOverTwoPagesAndEndsWithThePraiseOfItsLayout) {
  AfricaOne* one = Open<AfricaOne>(1);
  FindAll(one);
  AfricaTwo* two = AfricaTwo::Current();
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(Shown(two));
  EXPECT_TRUE(Shown(one)) << "page one stays a second longer";
  Advance(1000);
  EXPECT_EQ(AfricaOne::Current(), nullptr);
  EXPECT_EQ(PlayedSince(0).count("ClickOnThe"), 2);

  // One layout from each pair that shares a praise: (layout - 1) / 2 in whole numbers gives 0 for
  // layout 1, 1 for layout 3 and 2 for layout 6.
  for (int layout : {1, 3, 6}) {
    Restart();
    two = Open<AfricaTwo>(layout);
    FindAll(two);
    const char* praise = two->Data().praise[(layout - 1) / 2];
    EXPECT_EQ(Sounds().last(), praise) << layout;
    EXPECT_EQ(two->CurrentAnimal, "Ostrich");
    // The first animal is introduced with "NowClickOnThe" by the start script, so six animals
    // leave five prompts of this kind.
    EXPECT_EQ(PlayedSince(0).count("ClickOnThe"), 5) << "every later animal is prompted alike";
    EXPECT_EQ(AlphaMenu::Current(), nullptr);
    // The menu must wait the full 2000 ms after the praise: still absent at 1999, there one
    // millisecond later, when the page itself is gone.
    Advance(1999);
    EXPECT_EQ(AlphaMenu::Current(), nullptr);
    Advance(1);
    EXPECT_TRUE(Shown(AlphaMenu::Current()));
    EXPECT_EQ(AfricaTwo::Current(), nullptr);
  }
}

TEST_F(AnimalPageTest, TheInsectLessonHandsOverToItsSecondPageAndBackToTheMenu) {
  InsectOne* one = Open<InsectOne>(4);
  FindAll(one);
  ASSERT_NE(InsectTwo::Current(), nullptr);
  // Checked before the second page is played, since the lesson is only half done here and no
  // closing praise may have been heard yet.
  EXPECT_FALSE(PlayedSince(0).contains("ThatWasFun"));
  Advance(1000);
  EXPECT_EQ(InsectOne::Current(), nullptr);
  InsectTwo* two = InsectTwo::Current();
  // The first page opened this one, and the test asks for no layout. FindAll clicks by index in
  // Pictures, so it works in any arrangement, and its wait for a start script that has partly run
  // is merely longer than needed.
  FindAll(two);
  Advance(2000);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(InsectTwo::Current(), nullptr);
}

TEST_F(AnimalPageTest, TheKeyPictureShowsTheNameOfTheAnimalAsked) {
  AfricaOne* p = Open<AfricaOne>(1);
  EXPECT_FALSE(p->LabelCA->Visible());
  Click(p->ImageKey);
  EXPECT_TRUE(p->LabelCA->Visible());
  // The name can be read straight after opening, well before the voice says it at 7000 ms.
  EXPECT_EQ(p->LabelCA->Text(), "Lion");
  Advance(7000);
  Click(p->Pictures[0]);
  Advance(5500);
  EXPECT_EQ(p->LabelCA->Text(), "Gorilla");
  EXPECT_TRUE(p->LabelCA->Visible());

  InsectOne* i = Open<InsectOne>(1);
  // The insect page has no key picture at all: both the member and the lookup by name give null,
  // so code shared by the pages must test the pointer before using it.
  EXPECT_EQ(i->ImageKey, nullptr);
  EXPECT_EQ(i->Control<fw::Canvas>("ImageKey"), nullptr);
  EXPECT_FALSE(i->LabelCA->Visible());
}

TEST_F(AnimalPageTest, SayAgainAsksAgainForWhateverIsAskedThen) {
  AfricaOne* p = Open<AfricaOne>(1);
  Advance(7000);
  p->PushSayAgain->Push();
  EXPECT_EQ(Sounds().last(), "ClickOnThe");
  // The same gap of 1200 ms between phrase and name as in the prompt after a right click.
  Advance(1200);
  EXPECT_EQ(Sounds().last(), "Lion");
}

TEST_F(AnimalPageTest, EscapeAndTheMenuButtonGoBackOnceAndThePageClosesAfterItsPageTime) {
  const struct {
    const AnimalPageData* page;
    bool byKey;
    // The first safari page closes after 1000 ms, while the second pages of both lessons take 2000
    // ms.
    int closeMs;
  } cases[] = {{&kAfricaOne, true, 1000},
               {&kAfricaOne, false, 1000},
               {&kInsectTwo, true, 2000},
               {&kAfricaTwo, false, 2000}};
  for (const auto& c : cases) {
    Restart();
    fw::testing::ScriptRandom({1});
    QPointer<AnimalPage> p = OpenByData(c.page);
    Advance(500);
    if (c.byKey) {
      Key(p, K::Escape);
      EXPECT_EQ(Sounds().last(), "Click");
    } else {
      p->PushMenu->Push();
    }
    AlphaMenu* m = AlphaMenu::Current();
    ASSERT_TRUE(Shown(m)) << c.page->title;
    // The page is still open and still takes keys while it waits to close, so a repeated Escape
    // must neither open another menu nor replace this one.
    Key(p, K::Escape);  // a second time: nothing more
    EXPECT_EQ(AlphaMenu::Current(), m);
    // One millisecond before the limit the page must still be there, which pins the closing time
    // from both sides.
    Advance(c.closeMs - 1);
    EXPECT_FALSE(Closed(p));
    Advance(1);
    EXPECT_TRUE(Closed(p)) << c.page->title;
    EXPECT_TRUE(Shown(m));
  }
}

TEST_F(AnimalPageTest, OtherKeysOnlyClick) {
  AfricaOne* p = Open<AfricaOne>(1);
  Key(p, K::Space, " ");
  Key(p, K::A, "a");
  // No time is advanced, so the start script, whose first sound comes at 100 ms, adds nothing to
  // the list.
  EXPECT_EQ(Sounds(), (QStringList{"Click", "Click"}));
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  EXPECT_FALSE(p->Closing());
}

TEST_F(AnimalPageTest, APageLeftForTheMenuOpensNoSecondPageAfterwards) {
  // Escape while the last animal's script runs: the menu stays in front.
  QPointer<AfricaOne> p = Open<AfricaOne>(1);
  Advance(7000);
  for (int i = 0; i < 5; ++i) {
    Click(p->Pictures[i]);
    // After 5500 ms the next animal is the one asked, so the following click counts as right
    // although its name has not been spoken yet.
    Advance(5500);
  }
  Click(p->Pictures[5]);
  Advance(1000);
  Key(p, K::Escape);
  // The page closes 1000 ms after Escape, so this wait runs well past its end and would reveal a
  // second page opened late.
  Advance(5000);
  EXPECT_EQ(AfricaTwo::Current(), nullptr);
  EXPECT_TRUE(Closed(p));
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_F(AnimalPageTest, ASecondPageLeftByEscapeDoesNotBuryALessonOpenedFromTheMenu) {
  ProvideLessons({alpha::Lesson::InsectOne});
  QPointer<AfricaTwo> p = Open<AfricaTwo>(1);
  Key(p, K::Escape);
  // This is 1310 ms after Escape, so the page, which needs 2000 ms, is still closing for another
  // 690 ms when the lesson is picked.
  Advance(50 + 14 * 90);  // the menu's buttons are there
  AlphaMenu::Current()->PushInsect->Push();
  ASSERT_EQ(Opened, QList<int>{int(alpha::Lesson::InsectOne)});
  // Long enough for both the page and the menu to finish closing. Neither may bring the menu back
  // in front of the lesson.
  Advance(2000);  // the page closes while the menu is about to
  EXPECT_TRUE(Closed(p));
  EXPECT_TRUE(Shown(StandInLesson::Current()));
  EXPECT_EQ(AlphaMenu::Current(), nullptr) << "the menu closed after its hand-over and came not back";
}

TEST_F(AnimalPageTest, TheTitleQuits) {
  for (const AnimalPageData* d : kPages) {
    Restart();
    AnimalPage* p = OpenByData(d);
    // The label has a different name on each page, so it is looked up through the page's table.
    Click(p->Control<fw::Label>(d->titleLabel));
    EXPECT_TRUE(fw::testing::QuitRequestedFlag()) << d->title;
  }
}

TEST_F(AnimalPageTest, TheMenuOpensTheLessonsOnceTheyAreRegistered) {
  // One registration serves the whole test; the later calls of Restart do not undo it.
  alpha::RegisterLessons();
  const struct {
    const char* typed;
    // The windows have unrelated types, so each case wraps its own Current in a function that
    // returns the common base pointer.
    std::function<fw::Window*()> current;
  } cases[] = {{"s", [] { return AfricaOne::Current(); }}, {"n", [] { return NorthAmericaOne::Current(); }}};
  for (const auto& c : cases) {
    Restart();
    QPointer<AlphaMenu> m = RevealedMenu();
    Type(m, c.typed);
    EXPECT_TRUE(Shown(c.current())) << c.typed;
    Advance(1000);
    EXPECT_TRUE(Closed(m));
  }
  Restart();
  QPointer<AlphaMenu> m = RevealedMenu();
  m->PushInsect->Push();
  EXPECT_TRUE(Shown(InsectOne::Current()));
}

// ---- The mammals page

TEST_F(AnimalPageTest, TheMammalsPageShowsSixPicturesThatDoNothing) {
  NorthAmericaOne* p = NorthAmericaOne::Show();
  EXPECT_EQ(p->Title(), "Letterfen - North American Mammals");
  for (fw::Canvas* c : p->Animal) {
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->Visible());
    Click(c);
  }
  Click(p->LabelClick112);
  Advance(100);
  // The comparison is with the whole log, so a single sound from one of the six picture clicks
  // would fail it. The one click belongs to the label.
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_TRUE(LabelText(p, "LabelClick112").startsWith("North American Mammals will be here soon... check"));
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(" ").toStdString();
}

TEST_F(AnimalPageTest, TheMammalsPagesUpgradeLineIsReadWhole) {
  NorthAmericaOne* p = NorthAmericaOne::Show();
  fw::Label* line = p->LabelClick112;
  const QString text = line->Text();
  ASSERT_TRUE(text.endsWith(kUpgradeAddress));
  // Every line the text wraps into must fit the label's height, and the label the window.
  const QRect need = QFontMetrics(fw::testing::WidgetOf(line)->font())
                         .boundingRect(QRect(0, 0, line->Width(), 10000), Qt::TextWordWrap, text);
  EXPECT_LE(need.height(), line->Height()) << "the text wraps and its last line is cut off";
  // Wrapping breaks between words only, so one long word, such as the address at the end, can
  // still be wider than the label; the height alone would not show that.
  EXPECT_LE(need.width(), line->Width());
  EXPECT_LE(line->Left() + line->Width(), 1088);
}

TEST_F(AnimalPageTest, TheMammalsPageReturnsWithTheMenusRightColumnShown) {
  QPointer<NorthAmericaOne> p = NorthAmericaOne::Show();
  Click(p->LabelClick1);
  AlphaMenu* m = AlphaMenu::Current();
  ASSERT_TRUE(Shown(m));
  for (fw::PushButton* b : {m->PushAfrican, m->PushAmerican, m->PushInsect, m->PushVevudIv, m->PushHelp})
    EXPECT_TRUE(b->Visible()) << b->Name().toStdString();
  // Read before any time passes: the right column is shown at once by the return, while this
  // button still waits for the menu's own reveal.
  EXPECT_FALSE(m->PushAnimals->Visible()) << "the left column comes with the reveal";
  Advance(999);
  EXPECT_FALSE(Closed(p));
  Advance(1);
  EXPECT_TRUE(Closed(p));

  p = NorthAmericaOne::Show();
  // The menu must go first. Its right column is already visible, so if Escape found this menu
  // still open, the check below would look at the wrong one.
  AlphaMenu::Current()->Close();
  Key(p, K::Escape);
  EXPECT_FALSE(AlphaMenu::Current()->PushAfrican->Visible()) << "Escape leaves the buttons to the reveal";
}

TEST_F(AnimalPageTest, EachPagesScriptsNameItsOwnTimersAndEndByStoppingThem) {
  const struct {
    const AnimalPageData* data;
    // A plain function pointer needs the exact return type, so each lambda below names AnimalPage*
    // itself; otherwise it would return its own page class and not convert.
    AnimalPage* (*open)();
  } pages[] = {{&kAfricaOne, []() -> AnimalPage* { return AfricaOne::Show(); }},
               {&kAfricaTwo, []() -> AnimalPage* { return AfricaTwo::Show(); }},
               {&kInsectOne, []() -> AnimalPage* { return InsectOne::Show(); }},
               {&kInsectTwo, []() -> AnimalPage* { return InsectTwo::Show(); }}};
  for (const auto& p : pages) {
    AnimalPage* w = p.open();
    const std::string title = p.data->title;
    // The first check takes the open window along with the script, so the page has to stay open
    // until both scripts are done; Reset clears it away afterwards.
    ExpectScriptFitsWindow(w, p.data->start, title + " start");
    ExpectScriptEnds(p.data->start, "StartTimer", title + " start");
    ExpectScriptFitsWindow(w, p.data->correct, title + " correct");
    ExpectScriptEnds(p.data->correct, "CorrectTimer", title + " correct");
    fw::testing::Reset();
  }
}

TEST_F(AnimalPageTest, EveryPictureAndSoundOfThePagesExists) {
  for (const AnimalPageData* d : kPages) {
    for (const PageAnimal& a : d->animals) {
      for (const char* s : {a.prompt, a.nameSound, a.factSound, a.wrongSound})
        EXPECT_TRUE(fw::Sound::Exists(s)) << s;
      const fw::Picture pic = fw::Picture::Named(a.picture);
      EXPECT_EQ(pic.Width(), 250) << a.picture;
      EXPECT_EQ(pic.Height(), 250) << a.picture;
    }
    for (const script::Table* t : {&d->start, &d->correct})
      for (const QString& s : t->Sounds()) EXPECT_TRUE(fw::Sound::Exists(s)) << s.toStdString();
    for (const fw::SoundName& s : d->praise) {
      // A page without praise leaves these entries empty, so they are skipped and not looked up as
      // sounds.
      if (s) {
        EXPECT_TRUE(fw::Sound::Exists(s)) << s;
      }
    }
  }
  // The mammals page is not among the tables in kPages, so its pictures are listed by hand and
  // must be kept in step with it.
  for (const char* p : {"Antelope250", "Cougar250", "Bear250", "Wolf250", "Moose250", "Porcupine250"})
    EXPECT_TRUE(fw::Picture::Exists(p)) << p;
}

TEST_F(AnimalPageTest, AQuickReturnMeetsTheClosingMenuAndStillEndsOnAMenu) {
  alpha::RegisterLessons();
  QPointer<AlphaMenu> old = RevealedMenu();
  Type(old, "s");
  QPointer<AfricaOne> p = AfricaOne::Current();
  ASSERT_TRUE(Shown(p));
  Advance(300);
  Key(p, K::Escape);  // the menu that opened the page is still closing
  // Covers what is left of the old menu's closing and the page's own 1000 ms. Had Escape relied on
  // the menu that was on its way out, no menu would remain at this point.
  Advance(2000);
  EXPECT_TRUE(Closed(old));
  EXPECT_TRUE(Closed(p));
  EXPECT_TRUE(Shown(AlphaMenu::Current())) << "a fresh menu stands";
}

// ---- The pictures themselves

namespace {
// What a picture draws on its card: the pixels unlike the card's own colour at the left edge of
// their row (the cards are top-to-bottom gradients), on a grid of half the picture's size.
std::vector<bool> Silhouette(const QImage& picture) {
  // One fixed size gives all masks the same length and the same meaning per cell, which the cell
  // by cell comparisons below rely on.
  const QImage img = picture.convertToFormat(QImage::Format_ARGB32).scaled(125, 125);
  std::vector<bool> mask(125 * 125);
  for (int y = 0; y < 125; ++y) {
    // The colour is taken anew for each row because the background changes from top to bottom. The
    // drawing must therefore keep clear of the left edge, or its own colour would pass for the
    // background in that row.
    const QColor edge = img.pixelColor(0, y);
    for (int x = 0; x < 125; ++x) {
      const QColor c = img.pixelColor(x, y);
      // The three channel differences are added up. Against an edge of (200, 220, 240) a pixel of
      // (190, 215, 230) differs by 10 + 5 + 10 = 25 and counts as drawn, while (195, 215, 230)
      // gives 20 and stays background.
      mask[y * 125 + x] = std::abs(c.red() - edge.red()) + std::abs(c.green() - edge.green()) +
                              std::abs(c.blue() - edge.blue()) >=
                          24;
    }
  }
  return mask;
}
}  // namespace

TEST_F(AnimalPageTest, NoPictureIsAnotherPictureRecolouredOrRepeated) {
  // Every quiz and lesson picture names one thing; a second name on the same outline (a quail
  // that is the bird recoloured, a zucchini that is the cucumber) is not a picture of it. The
  // colour rounds' rainbows are one arch in many colours, on purpose.
  static const QStringList kRainbows = {"Red250",      "Yellow250",   "Blue250",    "Green250", "Orange250",
                                        "Purple250",   "Black250",    "White250",   "Brown250", "Gray250",
                                        "Rainbow250a", "Rainbow250b", "Rainbow250c"};
  QStringList names;
  for (const QString& n : QDir(":/pic").entryList())
    if ((n.endsWith("250") || n.endsWith("251") || n.endsWith("250a") || n.endsWith("250b") ||
         n.endsWith("250c")) &&
        !kRainbows.contains(n) && fw::testing::PictureNamed(n).Width() == 250)
      names << n;
  // Without this an empty or misread picture folder would leave the loops nothing to compare, and
  // the test would pass.
  ASSERT_GT(names.size(), 90) << names.join(" ").toStdString();
  std::vector<std::vector<bool>> masks;
  // Each mask is made once, before the pairs are compared: 91 names already make 91 * 90 / 2 =
  // 4095 pairs.
  for (const QString& n : names) masks.push_back(Silhouette(fw::testing::PictureNamed(n).Image()));
  for (int i = 0; i < names.size(); ++i)
    for (int j = i + 1; j < names.size(); ++j) {
      int both = 0, either = 0;
      for (size_t k = 0; k < masks[i].size(); ++k) {
        both += masks[i][k] && masks[j][k];
        either += masks[i][k] || masks[j][k];
      }
      // The share of cells drawn in both among those drawn in either: 900 of 1000 is 0.9 and
      // passes, 980 of 1000 is 0.98 and fails. The 1 keeps two empty masks at 0 instead of
      // dividing by zero.
      EXPECT_LT(double(both) / std::max(1, either), 0.97)
          << names[i].toStdString() << " and " << names[j].toStdString() << " are one outline";
    }
}

namespace {
// The intersection over union of two silhouettes.
double Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  // The loop runs over the length of a, so b must be at least as long; masks from Silhouette are.
  // Order does not matter, and two empty masks give 0.
  int both = 0, either = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    both += a[k] && b[k];
    either += a[k] || b[k];
  }
  return double(both) / std::max(1, either);
}

// An emoji glyph put on `card` the way the quiz pictures put one there: the card's own
// background, the glyph cropped to its ink and fitted inside a margin of a tenth of the side.
QImage GlyphOnCard(const QImage& card, const QString& sequence) {
  QImage glyph(400, 260, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  {
    // The inner block ends the painter before the pixels are read below.
    QPainter p(&glyph);
    QFont f("Noto Color Emoji");
    f.setPixelSize(109);
    p.setFont(f);
    p.drawText(glyph.rect(), Qt::AlignCenter, sequence);
  }
  // An empty rectangle united with another gives the other, so the first inked pixel starts the
  // box and later ones stretch it. Nearly transparent pixels, with alpha up to 8, do not widen it.
  QRect ink;
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x)
      if (qAlpha(glyph.pixel(x, y)) > 8) ink = ink.united(QRect(x, y, 1, 1));
  QImage out = card.convertToFormat(QImage::Format_ARGB32);
  QPainter p(&out);
  // Painting each row in its own left edge colour wipes the old drawing but keeps the gradient, so
  // Silhouette later finds only the glyph on this card.
  for (int y = 0; y < out.height(); ++y) p.fillRect(0, y, out.width(), 1, card.pixelColor(0, y));
  // On a card of 250 the margin is 25 and the room 200 by 200. Ink of 100 by 50 becomes 200 by 100
  // and is drawn at (25, 75), centred both ways.
  const int pad = out.width() / 10;
  const QImage fit = glyph.copy(ink).scaled(out.width() - 2 * pad, out.height() - 2 * pad,
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
  p.drawImage((out.width() - fit.width()) / 2, (out.height() - fit.height()) / 2, fit);
  return out;
}
}  // namespace

TEST_F(AnimalPageTest, NoPictureIsTheGlyphOfAnotherThing) {
  // A picture shows what it names: the deer with branched antlers is no antelope, the plain
  // lizard no iguana, the peach no nectarine, the plain butterfly (recoloured or not) no tiger
  // swallowtail.
  const struct {
    const char* picture;
    char32_t glyph;
    const char* glyphShows;
  } cases[] = {{"Antelope250", 0x1F98C, "a deer"},
               {"Iguana250", 0x1F98E, "a plain lizard"},
               {"Nectarine250", 0x1F351, "a peach"},
               {"TigerSwallowtail250", 0x1F98B, "a plain butterfly"}};
  for (const auto& c : cases) {
    const QImage picture = fw::testing::PictureNamed(c.picture).Image();
    ASSERT_FALSE(picture.isNull()) << c.picture;
    // The code point stands alone without a closing zero, so its length of 1 has to be given.
    // Using the picture as the card gives both masks the same size and background.
    const QImage glyph = GlyphOnCard(picture, QString::fromUcs4(&c.glyph, 1));
    // The limit is lower than the 0.97 between two of the program's own pictures, so a glyph that
    // was only slightly altered is caught as well.
    EXPECT_LT(Overlap(Silhouette(picture), Silhouette(glyph)), 0.8)
        << c.picture << " is the outline of the emoji of " << c.glyphShows;
  }
}

TEST_F(AnimalPageTest, TheBigCatsAndTheHyenaEachStandTheirOwnWay) {
  // Drawn on one body, the jaguar, the cougar, the cheetah and the hyena differ only in their
  // coats; each has its own build and stance, so their outlines overlap little.
  const QStringList beasts = {"Jaguar250", "Cougar250", "Cheetah250", "Hyena250"};
  std::vector<std::vector<bool>> masks;
  for (const QString& n : beasts) masks.push_back(Silhouette(fw::testing::PictureNamed(n).Image()));
  // Each of the six pairs is compared once. The limit of 0.7 is the strictest of the three outline
  // tests, since here a shared body under different coats is what must not happen.
  for (int i = 0; i < beasts.size(); ++i)
    for (int j = i + 1; j < beasts.size(); ++j)
      EXPECT_LT(Overlap(masks[i], masks[j]), 0.7)
          << beasts[i].toStdString() << " and " << beasts[j].toStdString() << " share one outline";
}
