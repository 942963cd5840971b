#include "MoneyWindow.h"

#include <QRegularExpression>

using namespace picturerace;

namespace money {
namespace {

// The pictures of each level: the coins that show each amount. A level teaches its own coins,
// so the same amount may look different from level to level (10 cents: two groups of five
// pennies, two nickels, one dime) and each level has its own rows.
const CoinRow kLevelOne[] = {
    {1, "OnePenny", nullptr},
    {2, "TwoPenny", nullptr},
    {3, "ThreePenny", nullptr},
    {4, "FourPenny", nullptr},
    {5, "FivePenny", nullptr},
    {6, "SixPenny", nullptr},
    {7, "FivePenny", "TwoPenny"},
    {8, "FivePenny", "ThreePenny"},
    {9, "NinePenny", nullptr},
    {10, "FivePenny", "FivePenny"},
};
const CoinRow kLevelTwo[] = {
    {5, "OneNickel", nullptr},
    {6, "OnePenny", "OneNickel"},
    {7, "TwoPenny", "OneNickel"},
    {8, "ThreePenny", "OneNickel"},
    {9, "FourPenny", "OneNickel"},
    {10, "TwoNickel", nullptr},
    {11, "TwoNickel", "OnePenny"},
    {12, "TwoNickel", "TwoPenny"},
    {13, "TwoNickel", "ThreePenny"},
    {14, "TwoNickel", "FourPenny"},
    {15, "ThreeNickel", nullptr},
    {16, "ThreeNickel", "OnePenny"},
    {17, "ThreeNickel", "TwoPenny"},
    {18, "ThreeNickel", "ThreePenny"},
    {19, "ThreeNickel", "FourPenny"},
    {20, "FourNickel", nullptr},
    {21, "FourNickel", "OnePenny"},
    {22, "FourNickel", "TwoPenny"},
    {23, "FourNickel", "ThreePenny"},
    {24, "FourNickel", "FourPenny"},
    {25, "FiveNickel", nullptr},
};
const CoinRow kLevelThree[] = {
    {10, "OneDime", nullptr},
    {11, "OneDime", "OnePenny"},
    {12, "OneDime", "TwoPenny"},
    {13, "OneDime", "ThreePenny"},
    {14, "OneDime", "FourPenny"},
    {15, "OneDime", "OneNickel"},
    {16, "DimeNickel", "OnePenny"},
    {17, "DimeNickel", "TwoPenny"},
    {18, "DimeNickel", "ThreePenny"},
    {19, "DimeNickel", "FourPenny"},
    {20, "TwoDime", nullptr},
    {21, "TwoDime", "OnePenny"},
    {22, "TwoDime", "TwoPenny"},
    {23, "TwoDime", "ThreePenny"},
    {24, "TwoDime", "FourPenny"},
    {25, "TwoDime", "OneNickel"},
    {26, "TwoDimeOneNickel", "OnePenny"},
    {27, "TwoDimeOneNickel", "TwoPenny"},
    {28, "TwoDimeOneNickel", "ThreePenny"},
    {29, "TwoDimeOneNickel", "FourPenny"},
    {30, "ThreeDime", nullptr},
};
const CoinRow kLevelFour[] = {
    {25, "OneQuarter", nullptr},
    {26, "TwoDimeOneNickel", "OnePenny"},
    {27, "TwoDimeOneNickel", "TwoPenny"},
    {28, "TwoDimeOneNickel", "ThreePenny"},
    {29, "TwoDimeOneNickel", "FourPenny"},
    {30, "ThreeDime", nullptr},
    {31, "OneQuarter", "NickelPenny"},
    {32, "OneQuarter", "NickelTwoPenny"},
    {33, "OneQuarter", "NickelThreePenny"},
    {34, "OneQuarter", "NickelFourPenny"},
    {35, "OneQuarter", "OneDime"},
    {36, "QuarterDime", "OnePenny"},
    {37, "QuarterDime", "TwoPenny"},
    {38, "QuarterDime", "ThreePenny"},
    {39, "QuarterDime", "FourPenny"},
    {40, "OneQuarter", "DimeNickel"},
    {41, "FourDime", "OnePenny"},
    {42, "FourDime", "TwoPenny"},
    {43, "FourDime", "ThreePenny"},
    {44, "FourDime", "FourPenny"},
    {45, "FourDime", "OneNickel"},
    {46, "QuarterTwoDime", "OnePenny"},
    {47, "QuarterTwoDime", "TwoPenny"},
    {48, "QuarterTwoDime", "ThreePenny"},
    {49, "QuarterTwoDime", "FourPenny"},
    {50, "TwoQuarter", nullptr},
};
const CoinRow kLevelFive[] = {
    {50, "TwoQuarter", nullptr},
    {51, "TwoQuarter", "OnePenny"},
    {52, "HalfDollar", "TwoPenny"},
    {53, "TwoQuarter", "ThreePenny"},
    {54, "HalfDollar", "FourPenny"},
    {55, "TwoQuarter", "OneNickel"},
    {56, "TwoQuarterNickel", "OnePenny"},
    {57, "TwoQuarterNickel", "TwoPenny"},
    {58, "TwoQuarterNickel", "ThreePenny"},
    {59, "TwoQuarterNickel", "FourPenny"},
    {60, "TwoQuarterDime", nullptr},
    {61, "TwoQuarterDime", "OnePenny"},
    {62, "TwoQuarterDime", "TwoPenny"},
    {63, "TwoQuarterDime", "ThreePenny"},
    {64, "TwoQuarterDime", "FourPenny"},
    {65, "HalfDollar", "DimeNickel"},
    {66, "HalfDollarDime", "NickelPenny"},
    {67, "HalfDollarDime", "NickelTwoPenny"},
    {68, "HalfDollarDime", "NickelThreePenny"},
    {69, "HalfDollarDime", "NickelFourPenny"},
    {70, "HalfDollar", "TwoDime"},
    {71, "HalfDollarDime", "DimePenny"},
    {72, "HalfDollarDime", "DimeTwoPenny"},
    {73, "HalfDollarDime", "DimeThreePenny"},
    {74, "HalfDollarDime", "DimeFourPenny"},
    {75, "ThreeQuarter", nullptr},
};
const CoinRow kLevelSix[] = {
    {50, "HalfDollar", nullptr},
    {51, "TwoQuarter", "OnePenny"},
    {52, "HalfDollar", "TwoPenny"},
    {53, "TwoQuarter", "ThreePenny"},
    {54, "HalfDollar", "FourPenny"},
    {55, "HalfDollar", "OneNickel"},
    {56, "HalfDollar", "NickelPenny"},
    {57, "HalfDollar", "NickelTwoPenny"},
    {58, "HalfDollar", "NickelThreePenny"},
    {59, "HalfDollar", "NickelFourPenny"},
    {60, "HalfDollar", "OneDime"},
    {61, "TwoQuarterDime", "OnePenny"},
    {62, "HalfDollarDime", "TwoPenny"},
    {63, "TwoQuarterDime", "ThreePenny"},
    {64, "HalfDollarDime", "FourPenny"},
    {65, "HalfDollarDimeNickel", nullptr},
    {66, "HalfDollarDimeNickel", "OnePenny"},
    {67, "HalfDollarDimeNickel", "TwoPenny"},
    {68, "HalfDollarDimeNickel", "ThreePenny"},
    {69, "HalfDollarDimeNickel", "FourPenny"},
    {70, "HalfDollar", "TwoDime"},
    {71, "HalfDollarTwoDime", "OnePenny"},
    {72, "HalfDollarTwoDime", "TwoPenny"},
    {73, "HalfDollarTwoDime", "ThreePenny"},
    {74, "TwoQuarterTwoDime", "FourPenny"},
    {75, "HalfDollarQuarter", nullptr},
    {76, "HalfDollarQuarter", "OnePenny"},
    {77, "HalfDollarQuarter", "TwoPenny"},
    {78, "HalfDollarQuarter", "ThreePenny"},
    {79, "HalfDollarQuarter", "FourPenny"},
    {80, "HalfDollar", "ThreeDime"},
    {81, "HalfDollarTwoDime", "DimePenny"},
    {82, "HalfDollarTwoDime", "DimeTwoPenny"},
    {83, "HalfDollarTwoDime", "DimeThreePenny"},
    {84, "HalfDollarTwoDime", "DimeFourPenny"},
    {85, "ThreeQuarter", "OneDime"},
    {86, "ThreeQuarter", "DimePenny"},
    {87, "ThreeQuarter", "DimeTwoPenny"},
    {88, "ThreeQuarter", "DimeThreePenny"},
    {89, "ThreeQuarter", "DimeFourPenny"},
    {90, "HalfDollarTwoDime", "TwoDime"},
    {91, "ThreeQuarterNickel", "DimePenny"},
    {92, "ThreeQuarterNickel", "DimeTwoPenny"},
    {93, "ThreeQuarterNickel", "DimeThreePenny"},
    {94, "ThreeQuarterNickel", "DimeFourPenny"},
    {95, "ThreeQuarter", "TwoDime"},
    {96, "ThreeQuarterDime", "DimePenny"},
    {97, "ThreeQuarterDime", "DimeTwoPenny"},
    {98, "ThreeQuarterDime", "DimeThreePenny"},
    {99, "ThreeQuarterDime", "DimeFourPenny"},
    {100, "FourQuarter", nullptr},
};
const CoinRow kLevelSeven[] = {
    {50, "HalfDollar", nullptr},
    {55, "HalfDollar", "OneNickel"},
    {60, "HalfDollarDime", nullptr},
    {65, "HalfDollarDimeNickel", nullptr},
    {70, "HalfDollar", "TwoDime"},
    {75, "HalfDollarQuarter", nullptr},
    {80, "HalfDollar", "ThreeDime"},
    {85, "ThreeQuarter", "OneDime"},
    {90, "HalfDollarTwoDime", "TwoDime"},
    {95, "ThreeQuarter", "TwoDime"},
    {100, "FourQuarter", nullptr},
    {105, "FourQuarter", "OneNickel"},
    {110, "FourQuarter", "OneDime"},
    {115, "FourQuarter", "DimeNickel"},
    {120, "FourQuarter", "TwoDime"},
    {125, "FourQuarter", "OneQuarter"},
    {130, "FourQuarter", "ThreeDime"},
    {135, "FourQuarter", "QuarterDime"},
    {140, "FourQuarter", "QuarterDimeNickel"},
    {145, "FourQuarter", "QuarterTwoDime"},
    {150, "FourQuarter", "TwoQuarter"},
    {155, "TwoHalfDollar", "HalfDollarNickel"},
    {160, "TwoHalfDollar", "HalfDollarDime"},
    {165, "TwoHalfDollar", "HalfDollarDimeNickel"},
    {170, "TwoHalfDollar", "HalfDollarTwoDime"},
    {175, "TwoHalfDollar", "HalfDollarQuarter"},
    {180, "TwoHalfDollar", "ThreeQuarterNickel"},
    {185, "TwoHalfDollar", "ThreeQuarterDime"},
    {190, "TwoHalfDollar", "HalfDollarFourDime"},
    {195, "ThreeHalfDollar", "QuarterTwoDime"},
    {200, "FourQuarter", "FourQuarter"},
};

// How a level draws its amounts: lo to hi in cents (times `step`), and the fixed amount that
// replaces a draw equal to the amount just asked.
struct Draw {
  int lo, hi, step, repeat;
};
const Draw kDraws[] = {
    {1, 10, 1, 1}, {5, 25, 1, 5}, {10, 30, 1, 10}, {25, 50, 1, 25},
    {50, 75, 1, 50}, {50, 100, 1, 100}, {10, 40, 5, 100},
};

int EntryAmount(const QString& entry) {
  int n = 0;
  for (QChar c : entry) {
    if (!c.isDigit()) break;
    n = 10 * n + c.digitValue();
  }
  return n;
}

QString EntryText(int amount) {
  return amount == 1 ? QString("1 cent") : QString::number(amount) + " cents";
}

}  // namespace

std::span<const CoinRow> CoinTable(int level) {
  switch (level) {
    case 1: return kLevelOne;
    case 2: return kLevelTwo;
    case 3: return kLevelThree;
    case 4: return kLevelFour;
    case 5: return kLevelFive;
    case 6: return kLevelSix;
    default: return kLevelSeven;
  }
}

int CoinValue(const QString& pictureName) {
  static const QRegularExpression word("[A-Z][a-z]*");
  static const QHash<QString, int> counts{{"One", 1},  {"Two", 2}, {"Three", 3},
                                          {"Four", 4}, {"Five", 5}, {"Six", 6}, {"Nine", 9}};
  static const QHash<QString, int> coins{
      {"Penny", 1}, {"Nickel", 5}, {"Dime", 10}, {"Quarter", 25}, {"HalfDollar", 50}};
  QStringList words;
  for (auto it = word.globalMatch(pictureName); it.hasNext();) words << it.next().captured();
  if (words.join("") != pictureName || words.isEmpty()) return -1;
  int total = 0, count = 0;
  for (int i = 0; i < words.size(); ++i) {
    QString w = words[i];
    if (w == "Half" && i + 1 < words.size() && words[i + 1] == "Dollar") w = words[++i].prepend("Half");
    if (counts.contains(w)) {
      if (count != 0) return -1;
      count = counts[w];
    } else if (coins.contains(w)) {
      total += (count == 0 ? 1 : count) * coins[w];
      count = 0;
    } else {
      return -1;
    }
  }
  return count == 0 ? total : -1;
}

int TypedAmount(int amount, int digit) {
  const int m = 10 * amount + digit;
  if ((m >= 1 && m <= 99) || (m >= 100 && m <= 200 && m % 5 == 0)) return m;
  return amount;
}

}  // namespace money

namespace {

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
            .timeOut = {races::TimeAtEnd::Keep, true, true, true, false, true},
            .escape = {races::TimeAtEnd::Hide, true, true, true, false},
            .endLabel = {races::TimeAtEnd::Hide, false, true, true, false, false, true},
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
  const Rules& r = kMoneyRules;
  StartTimer = MakeTimer("StartTimer", 100, &PictureRace::StartTimer_Action);
  LabelModule = MakeLabel("LabelModule", {340, 36, 88, 32, "Money", 28, true, Align::Left});
  QuitOnClick(LabelModule);
  LabelName = MakeLabel("LabelName", {30, 75, 250, 25, "Student Name", 24, true, Align::Left});
  QuitOnClick(LabelName);
  LabelScore = MakeLabel("LabelScore", {30, 100, 250, 25, "Score: 0", 24, true, Align::Left});
  QuitOnClick(LabelScore);
  LabelTime = MakeLabel("LabelTime", {30, 125, 250, 25, "Time: 60", 24, true, Align::Left});
  QuitOnClick(LabelTime);
  LabelLevel = MakeLabel("LabelLevel", {430, 36, 150, 32, "Level ", 28, true, Align::Left});
  QuitOnClick(LabelLevel);
  TimeTimer = AddTimer("TimeTimer", r.clockPeriod, [this] { ClockTick(); });
  Canvas1 = AddCanvas("Canvas1", 160, 140, 250, 200);
  NextTimer = MakeTimer("NextTimer", r.nextPeriod, &PictureRace::NextTimer_Action);
  LabelN3 = MakeLabel("LabelN3", {240, 370, 240, 48, "1 cent", 54, false, Align::Center}, false);
  OopsTimer = MakeTimer("OopsTimer", r.oopsPeriod, &PictureRace::OopsTimer_Action);
  ScoreTimer = MakeTimer("ScoreTimer", r.scorePeriod, &PictureRace::ScoreTimer_Action);
  LabelHint = MakeLabel(
      "LabelHint", {160, 340, 378, 30, "How much money is shown above?", 24, false, Align::Center},
      false);
  LabelHint->SetTextColor(kHintYellow);
  QuitOnClick(LabelHint);
  LabelEnd =
      MakeLabel("LabelEnd", {520, 540, 260, 25, "Click here to end session", 24, true, Align::Left});
  LabelEnd->MouseDown = [this](int, int) { return LabelEnd_MouseDown(); };
  PageTimer = AddPageTimer("PageTimer", 100);
  Canvas2 = AddCanvas("Canvas2", 410, 140, 250, 200);
  Canvas2->Backdrop("Red250x200");
  LabelN1 = MakeLabel("LabelN1", {30, 535, 35, 32, "12", 28, true, Align::Left}, false);
  QuitOnClick(LabelN1);
  LabelReset = MakeLabel(
      "LabelReset",
      {160, 425, 480, 25, "Press the space bar to reset your answer", 24, true, Align::Left}, false);
  LabelReset->SetTextColor(kResetYellow);
  LabelReset->MouseDown = [this](int, int) { return LabelReset_MouseDown(); };
  ResetTimer = MakeTimer("ResetTimer", r.resetPeriod, &PictureRace::ResetTimer_Action);
  LabelN4 =
      MakeLabel("LabelN4", {485, 370, 305, 48, "= $1.35 cents", 54, false, Align::Left}, false);
  LabelGo = MakeLabel("LabelGo", {30, 187, 118, 44, "Ready...", 36, false, Align::Left}, false);
  QuitOnClick(LabelGo);
  LabelMath = AddCanvas("LabelMath", 20, 20, 240, 50);
  LabelMath->Backdrop("Numbrook240");
  QuitOnClick(LabelMath);
}

void MoneyWindow::CountdownTick(int tick) {
  if (tick == 12) {
    LabelTime->SetVisible(true);
    LabelScore->SetText("Score: 0");
  }
  if (tick == 55) {
    // The question stays until the first key other than the hint key.
    LabelHint->SetVisible(true);
    MathModule.IntroQ = 0;
  }
}

void MoneyWindow::NextTimer_Action() {
  fw::Sound::Play("Click");
  MathModule.OldN1 = MathModule.N1;
  const int level = Level() >= 1 && Level() <= 7 ? Level() : 7;
  const auto& d = money::kDraws[level - 1];
  int amount = d.step * fw::Random::InRange(d.lo, d.hi);
  if (amount == MathModule.OldN1) amount = d.repeat;
  MathModule.N1 = amount;
  ShowCoins(Level());
  MathModule.KBoard = 1;
  LabelN1->SetText(QString::number(MathModule.N1));
  LabelN1->SetVisible(false);
  LabelN3->SetText("");
  LabelN3->SetVisible(true);
  LabelN4->SetVisible(false);
  LabelReset->SetVisible(false);
  SetFocus();
}

void MoneyWindow::ShowCoins(int level) {
  Canvas1->SetVisible(true);
  Canvas2->SetVisible(true);
  for (const money::CoinRow& row : money::CoinTable(level)) {
    if (row.amount != MathModule.N1) continue;
    Canvas1->Backdrop(row.left);
    if (row.right)
      Canvas2->Backdrop(row.right);
    else
      Canvas2->SetVisible(false);
    return;
  }
}

bool MoneyWindow::Event_KeyDown(const fw::Key& key) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  fw::Sound::Play("Click");
  LabelGo->SetVisible(false);
  if (Keyboard::AsyncKeyDown(K::H)) {
    // A hint costs its amount.
    TakeHint(MathModule.N1 == 1 ? QString("One cent") : QString::number(MathModule.N1) + " cents",
             MathModule.N1);
  } else {
    LabelHint->SetVisible(false);
    ClearOnResetKey();
  }
  if (MathModule.KBoard == 1 && !Ended()) {
    const QString typed = key.text;
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9') {
      const int before = money::EntryAmount(LabelN3->Text());
      const int after = money::TypedAmount(before, typed[0].digitValue());
      if (after != before) LabelN3->SetText(money::EntryText(after));
    }
    Judge();
  }
  if (Keyboard::AsyncKeyDown(K::Escape)) EndRace(flow_.escape);
  return false;
}

void MoneyWindow::Judge() {
  MathModule.N1Cents = QString::number(MathModule.N1) + " cents";
  const QString entry = LabelN3->Text();
  // The reset prompt follows two seconds after the entry first went wrong; further keys
  // do not put it off.
  const bool wrongLength = entry.size() == MathModule.N1Cents.size();
  const bool wrongStart = !entry.isEmpty() && entry[0] != MathModule.N1Cents[0];
  if ((wrongLength || wrongStart) && ResetTimer->Mode() == fw::Timer::Off)
    ResetTimer->SetMode(fw::Timer::Single);
  MathModule.Answer = money::EntryAmount(entry);
  if (MathModule.Answer != MathModule.N1) return;
  const int amount = MathModule.N1;
  if (amount > 99) {
    LabelN4->SetText(amount >= 200 ? QString("= $2.00")
                                   : "= $1." + QString::number(amount % 100).rightJustified(2, '0'));
    LabelN4->SetVisible(true);
  }
  MathModule.KBoard = 0;
  ResetTimer->SetMode(fw::Timer::Off);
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
  TimeTimer_Action();
  // While the clock runs, name, score and time stay black.
  if (MathModule.TimeRemaining > 0)
    for (fw::Label* l : {LabelName, LabelScore, LabelTime}) l->SetTextColor(kBlack);
}

void MoneyWindow::OopsTimer_Action() { EndPause(); }

bool MoneyWindow::LabelReset_MouseDown() {
  fw::Sound::Play("Click");
  LabelN1->SetVisible(true);
  return false;
}
