// The coin pictures of the seven money levels and the clock faces of the 48 times: the
// tables that choose them, and that every picture they name is embedded.
#include <set>

#include "tests/money-time/MoneyTimeTest.h"

class MoneyPictures : public MoneyTimeTest {};

TEST_F(MoneyPictures, CoinNamesTellTheirValue) {
  const struct {
    const char* name;
    int cents;
  } cases[] = {
      {"OnePenny", 1},          {"NinePenny", 9},        {"NickelFourPenny", 9},
      {"TwoDimeOneNickel", 25}, {"DimeNickel", 15},      {"HalfDollar", 50},
      {"ThreeHalfDollar", 150}, {"HalfDollarFourDime", 90}, {"QuarterDimeNickel", 40},
      {"Red250x200", -1},       {"Two", -1},             {"DimeTwo", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(money::CoinValue(c.name), c.cents) << c.name;
}

// Every row shows coins worth exactly its amount, every amount the level can ask has a row,
// and every picture exists.
TEST_F(MoneyPictures, EveryRowAddsUpCoversItsLevelAndIsEmbedded) {
  const struct {
    int level, lo, hi, step, rows;
  } levels[] = {{1, 1, 10, 1, 10},   {2, 5, 25, 1, 21},   {3, 10, 30, 1, 21}, {4, 25, 50, 1, 26},
                {5, 50, 75, 1, 26},  {6, 50, 100, 1, 51}, {7, 50, 200, 5, 31}};
  std::set<QString> pictures;
  for (const auto& l : levels) {
    const auto table = money::CoinTable(l.level);
    EXPECT_EQ(static_cast<int>(table.size()), l.rows) << l.level;
    for (const money::CoinRow& row : table) {
      const int value =
          money::CoinValue(row.left) + (row.right ? money::CoinValue(row.right) : 0);
      EXPECT_EQ(value, row.amount) << "level " << l.level << " amount " << row.amount;
      for (const char* p : {row.left, row.right})
        if (p) pictures.insert(p);
    }
    for (int a = l.lo; a <= l.hi; a += l.step) {
      const bool found = std::any_of(table.begin(), table.end(),
                                     [a](const money::CoinRow& r) { return r.amount == a; });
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
      {1, 10, "FivePenny", "FivePenny"}, {2, 10, "TwoNickel", nullptr},
      {3, 10, "OneDime", nullptr},       {2, 7, "TwoPenny", "OneNickel"},
      {2, 15, "ThreeNickel", nullptr},   {3, 15, "OneDime", "OneNickel"},
      {4, 25, "OneQuarter", nullptr},    {5, 52, "HalfDollar", "TwoPenny"},
      {6, 60, "HalfDollar", "OneDime"},  {7, 60, "HalfDollarDime", nullptr},
      {7, 200, "FourQuarter", "FourQuarter"}, {9, 195, "ThreeHalfDollar", "QuarterTwoDime"},
  };
  for (const auto& c : cases) {
    MathModule.N1 = c.amount;
    w->ShowCoins(c.level);
    EXPECT_TRUE(w->Canvas1->Visible());
    EXPECT_EQ(w->Canvas1->BackdropName(), c.left) << c.level << "/" << c.amount;
    EXPECT_EQ(w->Canvas2->Visible(), c.right != nullptr) << c.level << "/" << c.amount;
    if (c.right) { EXPECT_EQ(w->Canvas2->BackdropName(), c.right) << c.level << "/" << c.amount; }
  }
  // An amount with no row keeps the pictures of the amount before, both shown.
  MathModule.N1 = 3;
  w->ShowCoins(7);
  EXPECT_EQ(w->Canvas1->BackdropName(), "ThreeHalfDollar");
  EXPECT_TRUE(w->Canvas2->Visible());
  EXPECT_EQ(w->Canvas2->BackdropName(), "QuarterTwoDime");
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
      {13, "1:30", "OneThirty", "OneThirty", 130},
      {24, "12:30", "TwelveThirty", "TwelveThirty", 1230},
      {25, "1:15", "OneFifteen", "OneFifteen", 115},
      {26, "1:45", "OneFortyFive", "OneFortyFive", 145},
      {37, "7:15", "SevenFifteen", "SevenFifteen", 715},
      {48, "12:45", "TwelveFortyFive", "TwelveFortyFive", 1245},
  };
  for (const auto& r : rows) {
    const telltime::ClockTime* t = telltime::TimeOf(r.index);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, r.text);
    EXPECT_EQ(t->picture, r.picture);
    EXPECT_EQ(t->name, r.name);
    EXPECT_EQ(t->answer, r.answer);
  }
  EXPECT_EQ(telltime::TimeOf(0), nullptr);
  EXPECT_EQ(telltime::TimeOf(49), nullptr);
  std::set<QString> prefixes;
  for (const telltime::ClockTime& t : times) {
    EXPECT_TRUE(fw::Picture::Exists(t.picture)) << t.picture.toStdString();
    const QString a = QString::number(t.answer);
    for (int n = 1; n <= a.size(); ++n) prefixes.insert(a.left(n));
  }
  EXPECT_EQ(prefixes.size(), 83u);
  EXPECT_TRUE(fw::Picture::Exists("RedClock"));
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
