// The coin pictures of the seven money levels and the clock faces of the 48 times: the
// tables that choose them, and that every picture they name is embedded.
#include <cmath>
#include <set>

#include "tests/money-time/MoneyTimeTest.h"

class MoneyPictures : public MoneyTimeTest {};

// Every amount the level can ask has a row, and every picture exists. (That the coins of every
// row are worth its amount is checked when the table is built: tools/contentgen.)
TEST_F(MoneyPictures, EveryRowCoversItsLevelAndIsEmbedded) {
  const struct {
    int level, lo, hi, step, rows;
  } levels[] = {{1, 1, 10, 1, 10},  {2, 5, 25, 1, 21},   {3, 10, 30, 1, 21}, {4, 25, 50, 1, 26},
                {5, 50, 75, 1, 26}, {6, 50, 100, 1, 51}, {7, 50, 200, 5, 31}};
  std::set<QString> pictures;
  for (const auto& l : levels) {
    const auto table = money::CoinTable(l.level);
    EXPECT_EQ(static_cast<int>(table.size()), l.rows) << l.level;
    for (const money::CoinRow& row : table) {
      for (const fw::PicName& p : {row.left, row.right})
        if (p) pictures.insert(p.Text());
    }
    for (int a = l.lo; a <= l.hi; a += l.step) {
      const bool found =
          std::any_of(table.begin(), table.end(), [a](const money::CoinRow& r) { return r.amount == a; });
      EXPECT_TRUE(found) << "level " << l.level << " has no row for " << a;
    }
    // The repeat replacement amounts are asked too.
  }
  EXPECT_EQ(pictures.size(), 47u);
  for (const QString& p : pictures) EXPECT_TRUE(fw::Picture::Exists(p)) << p.toStdString();
  EXPECT_EQ(money::CoinTable(0).data(), money::CoinTable(7).data());
}

TEST_F(MoneyPictures, TheSameAmountLooksDifferentByLevel) {
  MoneyWindow* w = OpenMoney();
  const struct {
    int level, amount;
    const char* left;
    const char* right;
  } cases[] = {
      {1, 10, "FivePenny", "FivePenny"},
      {2, 10, "TwoNickel", nullptr},
      {3, 10, "OneDime", nullptr},
      {2, 7, "TwoPenny", "OneNickel"},
      {2, 15, "ThreeNickel", nullptr},
      {3, 15, "OneDime", "OneNickel"},
      {4, 25, "OneQuarter", nullptr},
      {5, 52, "HalfDollar", "TwoPenny"},
      {6, 60, "HalfDollar", "OneDime"},
      {7, 60, "HalfDollarDime", nullptr},
      {7, 200, "FourQuarter", "FourQuarter"},
      {9, 195, "ThreeHalfDollar", "QuarterTwoDime"},
  };
  for (const auto& c : cases) {
    MathModule.N1 = c.amount;
    w->ShowCoins(c.level);
    EXPECT_TRUE(w->Canvas1->Visible());
    EXPECT_EQ(w->Canvas1->BackdropName(), c.left) << c.level << "/" << c.amount;
    EXPECT_EQ(w->Canvas2->Visible(), c.right != nullptr) << c.level << "/" << c.amount;
    if (c.right) {
      EXPECT_EQ(w->Canvas2->BackdropName(), c.right) << c.level << "/" << c.amount;
    }
  }
  // An amount with no row keeps the pictures of the amount before, both shown.
  MathModule.N1 = 3;
  w->ShowCoins(7);
  EXPECT_EQ(w->Canvas1->BackdropName(), "ThreeHalfDollar");
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_EQ(w->Canvas2->BackdropName(), "QuarterTwoDime");
}

namespace {
// The box of the coin in a one-coin picture: every pixel that is neither the red table nor
// the coin's shadow on it (both have no green).
QRect CoinBox(const QImage& picture) {
  QRect box;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGreen(picture.pixel(x, y)) > 40) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// The middle of a coin (its face, without the rim), at one size, in grey, with its mean
// brightness and contrast taken out: what is left is the drawing, not the metal's tone.
std::vector<double> CoinFace(const QImage& picture) {
  const QRect b = CoinBox(picture);
  const QRect middle(b.x() + b.width() * 15 / 100, b.y() + b.height() * 15 / 100, b.width() * 7 / 10,
                     b.height() * 7 / 10);
  const QImage g = picture.copy(middle)
                       .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_Grayscale8);
  std::vector<double> v;
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) v.push_back(qGray(g.pixel(x, y)));
  double mean = 0, spread = 0;
  for (double d : v) mean += d;
  mean /= v.size();
  for (double& d : v) spread += (d - mean) * (d - mean);
  spread = std::sqrt(spread / v.size());
  for (double& d : v) d = (d - mean) / spread;
  return v;
}

double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += a[i] * b[i];
  return sum / a.size();
}
}  // namespace

// A child tells the coins apart by their faces, not only by a shade of grey: no two coins'
// faces look alike once size and tone are taken out, and their sizes keep the real coins'
// proportions (dime < penny < nickel < quarter < half dollar).
TEST_F(MoneyPictures, EachCoinHasItsOwnFaceAndItsTrueSize) {
  const struct {
    const char* picture;
    double millimetres;
  } coins[] = {{"OneDime", 17.91},
               {"OnePenny", 19.05},
               {"OneNickel", 21.21},
               {"OneQuarter", 24.26},
               {"HalfDollar", 30.61}};
  std::vector<std::vector<double>> faces;
  std::vector<int> widths;
  for (const auto& c : coins) {
    const QImage picture = fw::testing::PictureNamed(c.picture).Image();
    ASSERT_FALSE(picture.isNull()) << c.picture;
    faces.push_back(CoinFace(picture));
    widths.push_back(CoinBox(picture).width());
  }
  for (size_t a = 0; a < faces.size(); ++a) {
    for (size_t b = a + 1; b < faces.size(); ++b)
      EXPECT_LT(Likeness(faces[a], faces[b]), 0.9) << coins[a].picture << " / " << coins[b].picture;
    if (a > 0) {
      EXPECT_LT(widths[a - 1], widths[a]) << coins[a].picture;
    }
    EXPECT_NEAR(double(widths[a]) / widths.back(), coins[a].millimetres / coins[4].millimetres, 0.05)
        << coins[a].picture;
  }
}

class ClockPictures : public MoneyTimeTest {};

TEST_F(ClockPictures, TheFortyEightTimes) {
  const auto times = telltime::Times();
  ASSERT_EQ(times.size(), 48u);
  const struct {
    int index;
    const char *text, *picture, *name;
    int answer;
  } rows[] = {
      {1, "1:00", "OneOClock", "One", 1},
      {12, "12:00", "TwelveOclock", "Twelve", 12},
      {13, "1:30", "OneThirty", "one thirty", 130},
      {24, "12:30", "TwelveThirty", "twelve thirty", 1230},
      {25, "1:15", "OneFifteen", "one fifteen", 115},
      {26, "1:45", "OneFortyFive", "one forty-five", 145},
      {37, "7:15", "SevenFifteen", "seven fifteen", 715},
      {48, "12:45", "TwelveFortyFive", "twelve forty-five", 1245},
  };
  for (const auto& r : rows) {
    const telltime::ClockTime* t = telltime::TimeOf(r.index);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, r.text);
    EXPECT_EQ(QString::fromUtf8(t->picture.Text()), r.picture);
    EXPECT_EQ(t->name, r.name);
    EXPECT_EQ(t->answer, r.answer);
  }
  EXPECT_EQ(telltime::TimeOf(0), nullptr);
  EXPECT_EQ(telltime::TimeOf(49), nullptr);
  std::set<QString> prefixes;
  for (const telltime::ClockTime& t : times) {
    EXPECT_TRUE(fw::Picture::Exists(QString::fromUtf8(t.picture.Text()))) << t.picture.Text();
    const QString a = QString::number(t.answer);
    for (int n = 1; n <= a.size(); ++n) prefixes.insert(a.left(n));
  }
  EXPECT_EQ(prefixes.size(), 83u);
  EXPECT_TRUE(fw::Picture::Exists("RedClock"));
}

namespace {
double ColourDistance(QRgb a, QRgb b) {
  return std::hypot(qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b));
}
}  // namespace

// The minute hand ends short of the number it points at, so the number stays whole to read,
// and its colour stands out from the dial and from the rim.
TEST_F(ClockPictures, TheMinuteHandLeavesItsNumberClearAndStandsOut) {
  const struct {
    const char* picture;
    int minute;
  } clocks[] = {{"ThreeOClock", 0}, {"NineThirty", 30}, {"OneFifteen", 15}, {"OneFortyFive", 45}};
  for (const auto& c : clocks) {
    const QImage picture = fw::testing::PictureNamed(c.picture).Image();
    ASSERT_FALSE(picture.isNull()) << c.picture;
    const QPointF centre(picture.width() / 2.0, picture.height() / 2.0);
    const QRgb table = picture.pixel(1, 1);
    int edge = picture.width() - 1;  // the clock's right edge: the first pixel off the table
    while (edge > centre.x() && ColourDistance(picture.pixel(edge, int(centre.y())), table) < 60) --edge;
    const double radius = edge - centre.x();
    const auto at = [&](double angleDegrees, double distance) {
      const double a = angleDegrees * M_PI / 180;
      return picture.pixel(int(std::lround(centre.x() + std::sin(a) * distance)),
                           int(std::lround(centre.y() - std::cos(a) * distance)));
    };
    const double pointing = c.minute * 6.0;
    const QRgb hand = at(pointing, radius * 0.3);
    const QRgb dial = at(pointing + 90, radius * 0.45);
    const QRgb rim = at(pointing + 90, radius * 0.95);
    EXPECT_GT(ColourDistance(hand, dial), 150) << c.picture;
    EXPECT_GT(ColourDistance(hand, rim), 150) << c.picture << ": the hand takes the rim's colour";
    // Walking out from the middle within a narrow wedge round the hand: where the hand's
    // colour ends, and where the number's dark ink begins (inside the ring of hour marks).
    double handEnd = 0, numberStart = radius;
    for (double d = radius * 0.2; d < radius * 0.72; d += 0.5)
      for (double off = -8; off <= 8; off += 1) {
        const QRgb p = at(pointing + off, d);
        if (ColourDistance(p, hand) < 60) handEnd = std::max(handEnd, d);
        if (qGray(p) < 90 && ColourDistance(p, hand) >= 60) numberStart = std::min(numberStart, d);
      }
    EXPECT_LT(numberStart, radius * 0.72) << c.picture << ": no number where the hand points";
    EXPECT_LT(handEnd + 2, numberStart) << c.picture << ": the hand runs onto its number";
  }
}

// Both races place themselves by the display mode, as every arithmetic window does.
class PictureRacePlacement : public MoneyTimeTest {};

TEST_F(PictureRacePlacement, DisplayModesPlaceBothRaces) {
  const struct {
    int mode, screenW, screenH, left, top, width, height;
  } cases[] = {{1, 1024, 768, 14, 21, 800, 600},
               {1, 1280, 1024, 30, 53, 800, 600},
               {2, 1440, 900, 0, 5, 1440, 900 - 5 - 19}};  // wholly on the screen
  for (const auto& c : cases) {
    F7Module.ScreenStatus = c.mode;
    fw::testing::SetScreenSize(c.screenW, c.screenH);
    for (fw::Window* w : {static_cast<fw::Window*>(OpenMoney()), static_cast<fw::Window*>(OpenTime())}) {
      EXPECT_EQ(w->Left(), c.left) << w->Title().toStdString() << " mode " << c.mode;
      EXPECT_EQ(w->Top(), c.top) << w->Title().toStdString();
      EXPECT_EQ(w->Width(), c.width) << w->Title().toStdString();
      EXPECT_EQ(w->Height(), c.height) << w->Title().toStdString();
      w->Close();
    }
  }
}

// The program's own decoding of a picture (told its format by its first bytes, and then using
// that format's decoder alone) gives the pixels Qt's reader gives when it looks for itself: a
// clock face stored as JPEG and a program's tile stored as PNG with transparency.
TEST_F(MoneyPictures, APictureDecodesToThePixelsOfQtsOwnReader) {
  for (const fw::PicName& name : {PIC("SixFortyFive"), PIC("Numbrook161")}) {
    const QString text = QString::fromUtf8(name.Text());
    const QImage own = fw::Picture::Named(name).Image();
    const QImage qt = QImage(":/pic/" + text).convertToFormat(own.format());
    ASSERT_FALSE(own.isNull()) << text.toStdString();
    ASSERT_FALSE(qt.isNull()) << text.toStdString();
    EXPECT_EQ(own.size(), qt.size()) << text.toStdString();
    EXPECT_TRUE(own == qt) << text.toStdString();
  }
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty());
}
