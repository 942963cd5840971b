// The colour lessons: colouring the three rainbows and the closing script that hands over to
// the colour rounds; the eighteen rounds with their swatch and object stages, sentences,
// wrong picks and the ways back to the menu.
#include "LessonsTest.h"
#include "alphabet/ColourLessons.h"

#include <QSet>
#include <cmath>

namespace K = fw::Keys;

namespace {
// The contrast ratio of two colours as readability guidelines define it: 1 (none) to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class RainbowOneTest : public LessonsTest {
 protected:
  static QString Row(RainbowOne* w) {
    QString s;
    for (fw::Label* l : w->Label)
      if (l->Visible()) s += l->Text();
    return s;
  }
};

class RainbowTwoTest : public LessonsTest {
 protected:
  // Opens the rounds and lets the first round's prompt come.
  RainbowTwo* Opened() {
    RainbowTwo* w = RainbowTwo::Show();
    Advance(1000);
    return w;
  }
  // Plays the current round right: swatch, then the object once it is shown, then the
  // sentence and the pause, up to the next round's start.
  void PlayRound(RainbowTwo* w) {
    const int r = w->StageRound();
    ASSERT_GE(r, 0) << w->CurrentColor.toStdString();
    const ColourRound& round = kColourRounds[r];
    Click(w->Swatch[round.rightSwatch - 1]);
    Advance(2000);
    Click(w->Object[round.rightObject - 1]);
    Advance(5500 + 500);
  }
  static int ShownObjects(RainbowTwo* w) {
    int n = 0;
    for (fw::Canvas* o : w->Object) n += o->Visible();
    return n;
  }
  static int ShownSwatches(RainbowTwo* w) {
    int n = 0;
    for (fw::Canvas* s : w->Swatch) n += s->Visible();
    return n;
  }
};
}  // namespace

// ---- Three rainbows

TEST_F(RainbowOneTest, OpensWithThreeGreyRainbowsAndAsksForAClick) {
  RainbowOne* w = RainbowOne::Show();
  EXPECT_EQ(w->Title(), "Letterfen - Colors of the Rainbow");
  EXPECT_EQ(Row(w), "ABC");
  EXPECT_EQ(w->Rainbow1->BackdropName(), "Rainbow250a");
  EXPECT_EQ(w->Rainbow3->BackdropName(), "Rainbow250c");
  Advance(999);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"ClickOnRainbow"});
}

TEST_F(RainbowOneTest, EachRainbowSpellsAndSaysItsColour) {
  const struct {
    int rainbow;
    const char* word;
    QColor colour;
    const char* picture;
  } cases[] = {{1, "RED", QColor(255, 0, 0), "Red250"},
               {2, "YELLOW", QColor(255, 255, 0), "Yellow250"},
               {3, "BLUE", QColor(150, 205, 255), "Blue250"}};
  RainbowOne* w = RainbowOne::Show();
  for (const auto& c : cases) {
    fw::Canvas* rainbow = w->Control<fw::Canvas>(QString("Rainbow%1").arg(c.rainbow));
    Click(rainbow);
    EXPECT_EQ(Row(w), c.word);
    EXPECT_EQ(w->Label[0]->TextColor(), c.colour);
    // The word and the name stay readable on the window's blue (a navy "BLUE" could not be read).
    EXPECT_GE(ContrastRatio(c.colour, w->BackColor()), 2.0) << c.word;
    EXPECT_EQ(w->LabelAB->TextColor(), c.colour) << "the name takes the last colour";
    EXPECT_EQ(rainbow->BackdropName(), c.picture);
    EXPECT_EQ(Sounds().mid(Sounds().size() - 2),
              (QStringList{"Click", QString(c.word).left(1) + QString(c.word).mid(1).toLower()}));
  }
  // The letters stand close from the first click on; red after yellow hides the last three.
  EXPECT_EQ(w->Label[1]->Left(), 95);
  EXPECT_EQ(w->Label[5]->Left(), 380);
  Click(w->Rainbow1);
  EXPECT_EQ(Row(w), "RED");
  EXPECT_FALSE(w->Label[3]->Visible());
}

TEST_F(RainbowOneTest, AColouringStopsTheInstructionOnlyWhileItPlays) {
  RainbowOne* w = RainbowOne::Show();
  Click(w->Rainbow2);
  Advance(1000);
  EXPECT_EQ(Sounds().last(), "ClickOnRainbow") << "the instruction still starts after an early click";
  Click(w->Rainbow1);
  bool stopped = false;
  for (const auto& e : fw::testing::SoundLog()) stopped |= e.name == "ClickOnRainbow" && e.action == "stop";
  EXPECT_TRUE(stopped);
}

TEST_F(RainbowOneTest, TheClosingScriptStartsOnTheClickThatCompletesTheSetInAnyOrder) {
  const int orders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  for (const auto& order : orders) {
    Restart();
    RainbowOne* w = RainbowOne::Show();
    for (int i = 0; i < 3; ++i) {
      // Clicked twice: a repeat changes no flag.
      Click(w->Control<fw::Canvas>(QString("Rainbow%1").arg(order[i])));
      Click(w->Control<fw::Canvas>(QString("Rainbow%1").arg(order[i])));
      EXPECT_EQ(w->R2Timer->Mode() != fw::Timer::Off, i == 2);
    }
    EXPECT_EQ(w->RainbowTotal, 7);
  }
}

TEST_F(RainbowOneTest, TheClosingScriptPraisesPopsTheLettersRaisesTheRainbowsAndOpensTheRounds) {
  QPointer<RainbowOne> w = RainbowOne::Show();
  Advance(1000);
  Click(w->Rainbow1);
  Click(w->Rainbow2);
  Click(w->Rainbow3);
  const qint64 t0 = Now();
  Advance(2000);
  EXPECT_EQ(PlayedAt("VeryGood"), QList<qint64>{t0 + 1000});
  EXPECT_FALSE(w->Label[0]->Visible());
  EXPECT_TRUE(w->Label[1]->Visible());
  Advance(800);
  EXPECT_EQ(PlayedAt("Popp").size(), 5);
  EXPECT_EQ(w->Rainbow1->Top(), 80);
  EXPECT_EQ(w->Rainbow2->Top(), 80);
  EXPECT_EQ(w->Rainbow3->Top(), 180);
  EXPECT_EQ(RainbowTwo::Current(), nullptr);
  Advance(400);
  ASSERT_TRUE(Shown(RainbowTwo::Current()));
  EXPECT_EQ(RainbowTwo::Current()->Swatch[2]->Left(), w->Rainbow3->Left());
  EXPECT_EQ(RainbowTwo::Current()->Swatch[2]->Top(), w->Rainbow3->Top());
  Advance(1000);
  EXPECT_TRUE(Closed(w));
}

TEST_F(RainbowOneTest, EscapeGoesBackOnceAndTheRoundsNeverOpenOverTheMenu) {
  QPointer<RainbowOne> w = RainbowOne::Show();
  Click(w->Rainbow1);
  Click(w->Rainbow2);
  Click(w->Rainbow3);
  Advance(2000);
  Key(w, K::Escape);
  AlphaMenu* m = AlphaMenu::Current();
  ASSERT_TRUE(Shown(m));
  Key(w, K::Escape);
  EXPECT_EQ(AlphaMenu::Current(), m);
  Advance(1000);
  EXPECT_TRUE(Closed(w));
  EXPECT_EQ(RainbowTwo::Current(), nullptr);
  EXPECT_TRUE(Shown(m));
}

TEST_F(RainbowOneTest, TheNameQuitsAndOtherKeysClick) {
  RainbowOne* w = RainbowOne::Show();
  Key(w, K::A, "a");
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  Click(w->LabelAB);
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

TEST_F(RainbowOneTest, TheMenusColourButtonOpensTheLessonAtTheEndOfItsAnimation) {
  alpha::RegisterLessons();
  QPointer<AlphaMenu> m = RevealedMenu();
  m->PushColors->Push();
  Advance(150 * 20);
  EXPECT_TRUE(Shown(RainbowOne::Current()));
  Advance(1000);
  EXPECT_TRUE(Closed(m));
}

// ---- Colour rounds

TEST_F(RainbowTwoTest, TheFirstRoundAsksForTheColourAndThenForSomethingOfIt) {
  RainbowTwo* w = RainbowTwo::Show();
  EXPECT_EQ(w->StageRound(), -1);
  Advance(1000);
  EXPECT_EQ(w->CurrentColor, "Red1");
  EXPECT_EQ(Sounds(), QStringList{"ClickOnTheColor"});
  Advance(1600);
  EXPECT_EQ(Sounds().last(), "Red");
  Click(w->Swatch[0]);
  EXPECT_EQ(Sounds().mid(Sounds().size() - 2), (QStringList{"Click", "Chimes"}));
  EXPECT_EQ(ShownSwatches(w), 1);
  EXPECT_TRUE(w->LabelClick->Visible());
  Advance(2000);
  EXPECT_EQ(ShownObjects(w), 3);
  EXPECT_EQ(w->Object[1]->BackdropName(), "Strawberry250");
  EXPECT_EQ(Sounds().last(), "ClickOnSomething");
  Advance(1600);
  EXPECT_EQ(Sounds().last(), "Red");
}

TEST_F(RainbowTwoTest, TheRightObjectIsFollowedByASentenceAndTheNextRound) {
  RainbowTwo* w = Opened();
  Click(w->Swatch[0]);
  Advance(2000);
  Click(w->Object[1]);
  const qint64 t0 = Now();
  EXPECT_EQ(w->CurrentColor, "Red2");
  EXPECT_EQ(ShownObjects(w), 1);
  Advance(5500);
  EXPECT_EQ(PlayedAt("The"), QList<qint64>{t0 + 300});
  EXPECT_EQ(PlayedAt("Strawberry"), QList<qint64>{t0 + 1000});
  EXPECT_EQ(PlayedAt("IsTheColor"), QList<qint64>{t0 + 2300});
  EXPECT_EQ(PlayedAt("Red").last(), t0 + 3200);
  EXPECT_EQ(w->STQ, 0);
  Advance(500);
  EXPECT_EQ(w->CurrentColor, "Yellow1");
  EXPECT_EQ(Sounds().last(), "ClickOnTheColor");
  EXPECT_EQ(ShownSwatches(w), 3);
  EXPECT_EQ(ShownObjects(w), 0);
}

TEST_F(RainbowTwoTest, EighteenRoundsInTableOrderEndBackAtTheMenu) {
  QPointer<RainbowTwo> w = Opened();
  QStringList said;
  for (int r = 0; r < 18; ++r) {
    ASSERT_EQ(w->StageRound(), r);
    if (kColourRounds[r].swatches[0]) {
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Swatch[i]->BackdropName(), kColourRounds[r].swatches[i]) << r + 1;
    }
    if (r == 16) {
      EXPECT_EQ(w->Swatch[1]->BackdropName(), "Gray250") << "round 17's right swatch";
    }
    const qint64 from = Now();
    PlayRound(w);
    said << PlayedSince(from)
                .filter(QRegularExpression("^(Red|Yellow|Blue|Green|Orange|Purple|Black|White|Brown|Gray)$"))
                .value(0);
  }
  // Each round says its own colour, once; the rounds run in two passes of nine, and no pass
  // asks for one colour twice.
  ASSERT_EQ(said.size(), 18);
  for (int r = 0; r < 18; ++r) {
    EXPECT_EQ(said[r], kColourRounds[r].colourSaid) << "round " << r + 1;
    EXPECT_EQ(kColourRounds[r].pass, r < 9 ? 1 : 2) << "round " << r + 1;
  }
  for (int pass = 0; pass < 2; ++pass) {
    const QStringList colours = said.mid(9 * pass, 9);
    EXPECT_EQ(QSet<QString>(colours.begin(), colours.end()).size(), 9)
        << "pass " << pass + 1 << ": " << colours.join(' ').toStdString();
  }
  EXPECT_EQ(w->CurrentColor, "Brown4");
  EXPECT_EQ(Sounds().last(), "ThatWasFun");
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  Advance(1000);
  EXPECT_TRUE(Closed(w));
}

TEST_F(RainbowTwoTest, SentencesOfBlueberriesAndBarneyBeginWithTheirName) {
  const struct {
    int round;  // 1-based
    const char* object;
    QStringList sentence;
  } cases[] = {{3, "Blueberries", {"Blueberries", "Are", "Blue"}},
               {15, "Barney", {"Barney", "IsTheColor", "Purple"}},
               {17, "Turtle", {"The", "Turtle", "IsTheColor", "Gray"}}};
  for (const auto& c : cases) {
    Restart();
    RainbowTwo* w = Opened();
    w->CurrentColor = kColourRounds[c.round - 1].StageName();
    const ColourRound& r = kColourRounds[c.round - 1];
    Click(w->Swatch[r.rightSwatch - 1]);
    Advance(2000 + 1600);  // the objects, and the colour said again
    Click(w->Object[r.rightObject - 1]);
    EXPECT_EQ(w->Object[r.rightObject - 1]->BackdropName(), QString(c.object) + "250");
    const qint64 from = Now() + 1;  // after the click's own sounds
    Advance(5000);
    EXPECT_EQ(PlayedSince(from), c.sentence) << c.object;
  }
}

TEST_F(RainbowTwoTest, WrongPicksHideThePictureAndSoundTheirSlotsNo) {
  RainbowTwo* w = Opened();
  Click(w->Swatch[1]);
  EXPECT_EQ(Sounds().last(), "NnMm");
  Click(w->Swatch[2]);
  EXPECT_EQ(Sounds().last(), "Nnno");
  EXPECT_EQ(ShownSwatches(w), 1) << "only the right swatch is left";
  Click(w->Swatch[0]);
  Advance(2000);
  Click(w->Object[0]);
  EXPECT_EQ(Sounds().last(), "Nnno");
  Click(w->Object[2]);
  EXPECT_EQ(Sounds().last(), "Noope");
  EXPECT_EQ(ShownObjects(w), 1);
  Advance(2000);
  EXPECT_EQ(ShownObjects(w), 3) << "the objects come back after a wrong pick";
  EXPECT_EQ(Sounds().last(), "ClickOnSomething");
  Advance(1600);
  EXPECT_EQ(Sounds().last(), "Red");
  // The next round brings every swatch back.
  Click(w->Object[1]);
  Advance(6000);
  EXPECT_EQ(ShownSwatches(w), 3);
}

TEST_F(RainbowTwoTest, ClicksDuringTheSentenceChangeNothing) {
  RainbowTwo* w = Opened();
  Click(w->Swatch[0]);
  Advance(2000);
  Click(w->Object[1]);
  Advance(1000);
  const int chimes = SoundCount("Chimes");
  Click(w->Swatch[0]);
  Click(w->Object[1]);
  EXPECT_EQ(SoundCount("Chimes"), chimes);
  EXPECT_EQ(w->CurrentColor, "Red2");
  Advance(5000);
  EXPECT_EQ(w->CurrentColor, "Yellow1");
  EXPECT_EQ(SoundCount("Strawberry"), 1) << "one sentence";
}

TEST_F(RainbowTwoTest, TheSlashKeyRepeatsTheColourAndInTheFirstSixRoundsThePrompt) {
  RainbowTwo* w = Opened();
  Key(w, K::Slash, "/");
  EXPECT_EQ(Sounds().mid(Sounds().size() - 2), (QStringList{"Click", "ClickOnTheColor"}));
  Advance(1600);
  EXPECT_EQ(Sounds().last(), "Red");
  w->CurrentColor = "Red2";
  Key(w, K::Slash, "/");
  EXPECT_EQ(Sounds().last(), "ClickOnSomething");
  w->CurrentColor = "Black1";
  Key(w, K::Slash, "/");
  EXPECT_EQ(Sounds().last(), "Click");
  Advance(1600);
  EXPECT_EQ(Sounds().last(), "Black");
}

TEST_F(RainbowTwoTest, EscapeDuringASentenceLeavesAndSilencesTheRest) {
  QPointer<RainbowTwo> w = Opened();
  Click(w->Swatch[0]);
  Advance(2000);
  Click(w->Object[1]);
  Advance(500);
  Key(w, K::Escape);
  ASSERT_TRUE(Shown(AlphaMenu::Current()));
  const qint64 from = Now();
  Advance(5000);
  EXPECT_TRUE(Closed(w));
  EXPECT_FALSE(PlayedSince(from).contains("IsTheColor"));
}

TEST_F(RainbowTwoTest, TheMenuLabelGoesBackOnceAndTheLastRoundAddsNoSecondReturn) {
  QPointer<RainbowTwo> w = Opened();
  w->CurrentColor = "Brown3";
  Click(w->Swatch[2]);
  Advance(2000);
  Click(w->Object[0]);
  Advance(5500);
  Click(w->LabelClick);  // in the pause before the farewell
  AlphaMenu* m = AlphaMenu::Current();
  ASSERT_TRUE(Shown(m));
  Advance(500);
  EXPECT_FALSE(Sounds().contains("ThatWasFun"));
  EXPECT_EQ(AlphaMenu::Current(), m);
  Advance(500);
  EXPECT_TRUE(Closed(w));
}

TEST_F(RainbowTwoTest, EveryPictureAndSoundOfTheRoundsExists) {
  for (const ColourRound& r : kColourRounds) {
    for (const char* p : r.objects) EXPECT_TRUE(fw::Picture::Exists(p)) << p;
    for (const fw::PicName& p : r.swatches) {
      if (p) {
        EXPECT_TRUE(fw::Picture::Exists(p)) << p;
      }
    }
    EXPECT_TRUE(fw::Sound::Exists(r.objectSaid)) << r.objectSaid;
    EXPECT_TRUE(fw::Sound::Exists(r.colourSaid)) << r.colourSaid;
  }
  for (const char* s : {"Noope", "NnMm", "Nnno", "Na_ugh", "White", "ClickOnRainbow"})
    EXPECT_TRUE(fw::Sound::Exists(s)) << s;
  RainbowOne::Show();
  RainbowTwo::Show();
  for (const QString& s : RainbowOne::ClosingScript().Sounds()) EXPECT_TRUE(fw::Sound::Exists(s));
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(" ").toStdString();
}

// ---- What the pictures of the rounds show

namespace {
// The colour a child would name for one pixel, among the colours the rounds ask for.
QString ColourName(const QColor& c) {
  const double h = c.hsvHueF() * 360, s = c.hsvSaturationF(), v = c.valueF();
  if (v < 0.25) return "Black";
  if (s < 0.2) return v > 0.85 ? "White" : v < 0.35 ? "Black" : "Gray";
  if (h < 50 && (v < 0.6 || (h >= 15 && s < 0.6 && v < 0.75))) return "Brown";
  if (h < 15 || h >= 335) return "Red";
  if (h < 42) return "Orange";
  if (h < 70) return "Yellow";
  if (h < 165) return "Green";
  if (h < 255) return "Blue";
  return "Purple";
}

// The share of each colour among a picture's drawn pixels. The card behind the drawing is a
// top-to-bottom gradient, so a pixel like the one at the left edge of its row is background.
QMap<QString, double> ColourShares(const QImage& picture) {
  const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  QMap<QString, double> share;
  int drawn = 0;
  for (int y = 0; y < img.height(); ++y) {
    const QColor edge = img.pixelColor(0, y);
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      if (std::abs(c.red() - edge.red()) + std::abs(c.green() - edge.green()) +
              std::abs(c.blue() - edge.blue()) <
          24)
        continue;
      share[ColourName(c)] += 1;
      ++drawn;
    }
  }
  for (auto it = share.begin(); it != share.end(); ++it) it.value() /= std::max(1, drawn);
  return share;
}

std::string Describe(const QMap<QString, double>& shares) {
  QStringList parts;
  for (auto it = shares.begin(); it != shares.end(); ++it)
    if (it.value() >= 0.03) parts << QString("%1 %2%").arg(it.key()).arg(int(it.value() * 100));
  return parts.join(", ").toStdString();
}
}  // namespace

TEST_F(RainbowTwoTest, EachRoundShowsExactlyOneObjectOfItsColourAndThatOnePlainly) {
  RainbowTwo* w = Opened();
  for (int r = 0; r < 18; ++r) {
    const ColourRound& round = kColourRounds[r];
    ASSERT_EQ(w->StageRound(), r);
    Click(w->Swatch[round.rightSwatch - 1]);
    const QString swatch = w->Swatch[round.rightSwatch - 1]->BackdropName();
    EXPECT_GE(ColourShares(fw::testing::PictureNamed(swatch).Image()).value(round.colourSaid.Text()), 0.5)
        << "round " << r + 1 << ": the swatch " << swatch.toStdString() << " is " << round.colourSaid;
    Advance(2000);
    for (int slot = 1; slot <= 3; ++slot) {
      const QString name = w->Object[slot - 1]->BackdropName();
      const auto shares = ColourShares(fw::testing::PictureNamed(name).Image());
      const double mine = shares.value(round.colourSaid.Text());
      if (slot == round.rightObject) {
        double most = 0;
        for (double v : shares) most = std::max(most, v);
        EXPECT_TRUE(mine >= 0.35 && mine == most)
            << "round " << r + 1 << " (" << round.colourSaid << "): the answer " << name.toStdString()
            << " is not plainly that colour: " << Describe(shares);
      } else {
        EXPECT_LT(mine, 0.15) << "round " << r + 1 << " (" << round.colourSaid << "): " << name.toStdString()
                              << " is judged wrong but has that colour: " << Describe(shares);
      }
    }
    Click(w->Object[round.rightObject - 1]);
    Advance(6000);
  }
}

TEST_F(RainbowTwoTest, TheWhiteAnswerIsWhiteAndNotTheCreamOfItsCard) {
  // The cards are cream: a white thing on one must be drawn white, with no cream in it, or the
  // child sees a yellowish thing on a yellowish card.
  int whiteRounds = 0;
  for (const ColourRound& round : kColourRounds) {
    if (QString(round.colourSaid) != "White") continue;
    ++whiteRounds;
    const QString answer(round.objects[round.rightObject - 1]);
    const auto shares = ColourShares(fw::testing::PictureNamed(answer).Image());
    EXPECT_GE(shares.value("White"), 0.7) << answer.toStdString() << ": " << Describe(shares);
    EXPECT_LT(shares.value("Yellow"), 0.1) << answer.toStdString() << " is cream: " << Describe(shares);
  }
  EXPECT_EQ(whiteRounds, 1);
}
