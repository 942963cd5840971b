#include "MatchBoards.h"

#include "Alpha.h"

namespace match {

namespace {
using K = CardKind;

// The grid: columns at Left 40, 145, 250 and rows at Top 80, 185, 290 (a 105-pixel pitch).
constexpr int C0 = 40, C1 = 145, C2 = 250;
constexpr int R0 = 80, R1 = 185, R2 = 290;

Card pair(const char* name, fw::ResName face, int l, int t, const char* partner, const char* label) {
  return {name, face, l, t, K::Pair, partner, label};
}
Card lone(const char* name, fw::ResName face, int l, int t) { return {name, face, l, t, K::Lone}; }
Card pop(const char* name, int l, int t) { return {name, RES("White99"), l, t, K::Pop}; }
Card hiddenPop(const char* name, int l, int t) { return {name, RES("White99"), l, t, K::Pop, nullptr, nullptr, true}; }
Card clicking(Card c) {
  c.clickFirst = true;
  return c;
}
Card bonus(const char* name, int l, int t) { return {name, RES("White99"), l, t, K::Bonus, nullptr, nullptr, true}; }

bool open(alpha::Lesson lesson) { return alpha::OpenLesson(lesson); }
}  // namespace

// Board one: a, b, apples, bananas, and a black lone card that keeps the centre.
const BoardSpec& Board1() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 1",
      .heading = "VevudIv 1",
      .statusLabels = true,
      .cards = {pair("Apple1", RES("Apple99"), C1, R0, "Apple2", "Apple"), pair("Banana1", RES("Banana99"), C0, R1, "Banana2", "Banana"),
       pair("Apple2", RES("Apple99"), C1, R2, "Apple1", "Apple"), pair("Banana2", RES("Banana99"), C2, R1, "Banana1", "Banana"),
       pair("A1", RES("a99"), C0, R0, "A2", "A"), pair("A2", RES("AA99"), C2, R0, "A1", "A"),
       pair("B1", RES("b99"), C0, R2, "B2", "B"), pair("B2", RES("BB99"), C2, R2, "B1", "B"),
       lone("BlackButton", RES("Black99"), C1, R1)},
      .pairs = 4,
      .arrangements = {{1, {{"A1", C0, R0}, {"A2", C2, R1}, {"B1", C0, R1}, {"B2", C2, R2},
         {"Apple1", C1, R0}, {"Apple2", C0, R2}, {"Banana1", C2, R0}, {"Banana2", C1, R2}}},
       {2, {{"A1", C0, R2}, {"A2", C2, R2}, {"B1", C0, R0}, {"B2", C2, R1},
         {"Apple1", C0, R1}, {"Apple2", C1, R2}, {"Banana1", C1, R0}, {"Banana2", C2, R0}}},
       {3, {{"A1", C0, R2}, {"A2", C2, R1}, {"B1", C0, R0}, {"B2", C2, R2},
         {"Apple1", C1, R0}, {"Apple2", C1, R2}, {"Banana1", C2, R0}, {"Banana2", C0, R1}}}},
      .intro = RES("ThisIsVevudiv"),
      .hint = RES("ClickTwoSquares"),
      .next = [] { return Match2::Show() != nullptr; },
  };
  return spec;
}

// Board two: c, d, dogs, cats, and a yellow lone card that moves with the deal.
const BoardSpec& Board2() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 2",
      .heading = "VevudIv 2",
      .clickTop = 35,
      .statusLabels = true,
      .cards = {pair("Dog1", RES("Dog99"), C1, R0, "Dog2", "Dog"), pair("Cat1", RES("Cat99"), C0, R1, "Cat2", "Cat"),
       pair("Dog2", RES("Dog99"), C1, R2, "Dog1", "Dog"), pair("Cat2", RES("Cat99"), C2, R1, "Cat1", "Cat"),
       pair("C1", RES("c99"), C0, R0, "C2", "C"), pair("C2", RES("CC99"), C2, R0, "C1", "C"),
       pair("D1", RES("d99"), C0, R2, "D2", "D"), pair("D2", RES("DD99"), C2, R2, "D1", "D"),
       lone("YellowButton", RES("Yellow99"), C1, R1)},
      .pairs = 4,
      .arrangements = {{1, {{"C1", C0, R0}, {"C2", C2, R1}, {"D1", C0, R1}, {"D2", C2, R2}, {"Dog1", C2, R0},
         {"Dog2", C1, R2}, {"Cat1", C1, R1}, {"Cat2", C0, R2}, {"YellowButton", C1, R0}}},
       {2, {{"C1", C0, R2}, {"C2", C2, R2}, {"D1", C0, R0}, {"D2", C2, R1}, {"Dog1", C1, R0},
         {"Dog2", C1, R1}, {"Cat1", C0, R1}, {"Cat2", C1, R2}, {"YellowButton", C2, R0}}},
       {3, {{"C1", C1, R1}, {"C2", C2, R1}, {"D1", C0, R0}, {"D2", C2, R2}, {"Dog1", C2, R0},
         {"Dog2", C0, R1}, {"Cat1", C1, R0}, {"Cat2", C1, R2}, {"YellowButton", C0, R2}}}},
      .intro = RES("TryTheseMatches"),
      .next = [] { return open(alpha::Lesson::Match3); },
  };
  return spec;
}

// The boards from three on are five columns wide (board six seven) and keep the menu label
// nearer the title.
constexpr int C3 = 355, C4 = 460, C5 = 565, C6 = 670;

// Board three: e, f, g, carrots, strawberries, green and yellow cards, always dealt alike.
const BoardSpec& Board3() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 3",
      .heading = "VevudIv 3",
      .headingWidth = 250,
      .clickLeft = 290,
      .clickTop = 35,
      .clickWidth = 165,
      .cards = {pair("E1", RES("e99"), C0, R0, "E2", "E"), pair("ff1", RES("f99"), C2, R0, "FF2", "F"),
                pair("E2", RES("EE99"), C1, R0, "E1", "E"), pair("FF2", RES("FF99"), C3, R0, "ff1", "F"),
                pair("Carrot1", RES("Carrot99"), C0, R2, "Carrot2", "Carrot"),
                pair("Carrot2", RES("Carrot99"), C1, R2, "Carrot1", "Carrot"),
                pair("Strawberry1", RES("Strawberry99"), C2, R2, "Strawberry2", "Strawberry"),
                pair("Strawberry2", RES("Strawberry99"), C3, R2, "Strawberry1", "Strawberry"),
                pair("G2", RES("GG99"), C4, R2, "G1", "G"), pair("G1", RES("g99"), C4, R0, "G2", "G"),
                pair("GreenButton1", RES("Green99"), C0, R1, "GreenButton2", "Green"),
                pair("GreenButton2", RES("Green99"), C1, R1, "GreenButton1", "Green"),
                pair("YellowButton1", RES("Yellow99"), C3, R1, "YellowButton2", "Yellow"),
                pair("YellowButton2", RES("Yellow99"), C4, R1, "YellowButton1", "Yellow")},
      .pairs = 7,
      .arrangements = {{3, {{"E1", C3, R1}, {"E2", C1, R1}, {"ff1", C4, R1}, {"FF2", C0, R1}, {"G1", C0, R0},
                            {"G2", C3, R0}, {"Carrot1", C4, R0}, {"Carrot2", C4, R2}, {"Strawberry1", C1, R0},
                            {"Strawberry2", C2, R2}, {"GreenButton1", C2, R0}, {"GreenButton2", C3, R2},
                            {"YellowButton1", C0, R2}, {"YellowButton2", C1, R2}}}},
      .intro = RES("LetsAddMore"),
      .next = [] { return open(alpha::Lesson::Match4); },
  };
  return spec;
}

// Board four: i, j, k, rabbits, horses, green and red cards.
const BoardSpec& Board4() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 4",
      .heading = "VevudIv 4",
      .headingWidth = 250,
      .clickLeft = 290,
      .clickTop = 35,
      .cards = {pair("K1", RES("k99"), C4, 82, "K2", "K"), pair("K2", RES("KK99"), C4, R2, "K1", "K"),
                pair("Bunny1", RES("Rabbit99"), C0, R2, "Bunny2", "Bunny"),
                pair("Bunny2", RES("Rabbit99"), C1, R2, "Bunny1", "Bunny"),
                pair("Horse1", RES("Horse99"), C2, R2, "Horse2", "Horse"),
                pair("Horse2", RES("Horse99"), C3, R2, "Horse1", "Horse"), pair("I2", RES("II99"), C1, R0, "I1", "I"),
                pair("I1", RES("i99"), C0, R0, "I2", "I"), pair("J1", RES("j99"), C2, R0, "J2", "J"),
                pair("J2", RES("JJ99"), C3, R0, "J1", "J"),
                pair("GreenButton1", RES("Green99"), C0, R1, "GreenButton2", "Green"),
                pair("GreenButton2", RES("Green99"), C1, R1, "GreenButton1", "Green"),
                pair("RedButton1", RES("Red99"), C3, R1, "RedButton2", "Red"),
                pair("RedButton2", RES("Red99"), C4, R1, "RedButton1", "Red")},
      .pairs = 7,
      .arrangements = {{1, {{"I1", C3, R1}, {"I2", C0, R0}, {"J1", C2, R2}, {"J2", C1, R0}, {"K1", C0, R2},
                            {"K2", C1, R1}, {"Bunny1", C0, R1}, {"Bunny2", C1, R2}, {"Horse1", C4, R2},
                            {"Horse2", C3, R2}, {"GreenButton1", C4, R1}, {"GreenButton2", C3, R0},
                            {"RedButton1", C2, R0}, {"RedButton2", C4, R0}}}},
      .intro = RES("LetsAddMore"),
      .next = [] { return open(alpha::Lesson::Match5); },
  };
  return spec;
}

// Board five: h, l, s, black cards, moons, Saturns; its white pop card leaves as play begins.
const BoardSpec& Board5() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 5",
      .heading = "VevudIv 5",
      .headingWidth = 250,
      .clickLeft = 290,
      .clickTop = 35,
      .cards = {pair("H1", RES("h99"), C0, R0, "H2", "H"), pair("H2", RES("HH99"), C1, R0, "H1", "H"),
                pair("L1", RES("L99"), C2, R0, "L2", "L"), pair("L2", RES("LL99"), C3, R0, "L1", "L"),
                pair("S1", RES("S99"), C4, R0, "S2", "S"), pair("S2", RES("SS99"), C4, R2, "S1", "S"),
                pair("Moon1", RES("Moon99"), C0, R2, "Moon2", "Moon"), pair("Moon2", RES("Moon99"), C1, R2, "Moon1", "Moon"),
                pair("Saturn1", RES("Saturn99"), C2, R2, "Saturn2", "Saturn"),
                pair("Saturn2", RES("Saturn99"), C3, R2, "Saturn1", "Saturn"),
                pair("BlackButton1", RES("Black99"), C0, R1, "BlackButton2", "Black"),
                pair("BlackButton2", RES("Black99"), C4, R1, "BlackButton1", "Black"), pop("EmptyButton", C2, R1)},
      .pairs = 6,
      .arrangements = {{3,
                        {{"H1", C4, R2}, {"H2", C0, R2}, {"L1", C0, R0}, {"L2", C4, R0}, {"S1", C2, R0},
                         {"S2", C2, R2}, {"Moon1", C0, R1}, {"Moon2", C4, R1}, {"Saturn1", C1, R0},
                         {"Saturn2", C3, R0}, {"BlackButton1", C1, R2}, {"BlackButton2", C3, R2}},
                        {"EmptyButton"}}},
      .next = [] { return open(alpha::Lesson::Match6); },
  };
  return spec;
}

// Board six: m to r, orange cards, ice creams, zucchinis and white pop cards, dealt one of
// two ways. The second leaves the o pair out and shows a bonus card that counts for it.
const BoardSpec& Board6() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 6",
      .heading = "VevudIv 6",
      .headingWidth = 250,
      .clickLeft = 355,
      .clickTop = 35,
      .cards = {pair("M1", RES("m99"), C0, R0, "M2", "M"), pair("M2", RES("MM99"), C1, R0, "M1", "M"),
                pair("N1", RES("n99"), C3, R0, "N2", "N"), pair("N2", RES("NN99"), C4, R0, "N1", "N"),
                pair("O1", RES("o99"), C0, R1, "O2", "O"), pair("O2", RES("OO99"), C1, R1, "O1", "O"),
                pair("P1", RES("p99"), C5, R0, "P2", "P"), pair("P2", RES("PP99"), C5, R1, "P1", "P"),
                pair("Q1", RES("q99"), C3, R1, "Q2", "Q"), pair("Q2", RES("QQ99"), C4, R1, "Q1", "Q"),
                pair("R1", RES("r99"), C6, R0, "R2", "R"), pair("R2", RES("RR99"), C6, R1, "R1", "R"),
                pair("OrangeButton1", RES("Orange99"), C2, R0, "OrangeButton2", "OrangeButton"),
                pair("OrangeButton2", RES("Orange99"), C2, R1, "OrangeButton1", "OrangeButton"),
                pair("Icecream1", RES("IceCream99"), C0, R2, "Icecream2", "Icecream"),
                pair("Icecream2", RES("IceCream99"), C1, R2, "Icecream1", "Icecream"),
                pair("Zucchini1", RES("Zucchini99"), C3, R2, "Zucchini2", "Zucchini"),
                pair("Zucchini2", RES("Zucchini99"), C4, R2, "Zucchini1", "Zucchini"), pop("EmptyButton1", C2, R2),
                pop("EmptyButton2", C5, R2), pop("EmptyButton3", C6, R2), hiddenPop("EmptyButton4", C5, 495),
                bonus("EmptyButton5", C6, 495)},
      .pairs = 9,
      .arrangements = {{1,
                        {{"EmptyButton1", C3, R0}, {"EmptyButton2", C3, R1}, {"EmptyButton3", C3, R2},
                         {"M1", C0, R0}, {"M2", C1, R1}, {"N1", C2, R2}, {"N2", C4, R0}, {"O1", C5, R1},
                         {"O2", C6, R1}, {"P1", C6, R2}, {"P2", C5, R0}, {"Q1", C1, R0}, {"Q2", C1, R2},
                         {"R1", C4, R1}, {"R2", C5, R2}, {"Icecream1", C0, R1}, {"Icecream2", C2, R1},
                         {"Zucchini1", C6, R0}, {"Zucchini2", C4, R2}, {"OrangeButton1", C2, R0},
                         {"OrangeButton2", C0, R2}},
                        {},
                        {"EmptyButton1", "EmptyButton2", "EmptyButton3"}},
                       {2,
                        {{"EmptyButton1", C3, R1}, {"EmptyButton2", C2, R0}, {"EmptyButton3", C2, R2},
                         {"EmptyButton4", C4, R0}, {"EmptyButton5", C4, R2}, {"M1", C1, R0}, {"M2", C5, R0},
                         {"N1", C0, R2}, {"N2", C6, R0}, {"P1", C1, R2}, {"P2", C5, R2}, {"Q1", C5, R1},
                         {"Q2", C1, R1}, {"R1", C3, R0}, {"R2", C3, R2}, {"Icecream1", C2, R1},
                         {"Icecream2", C4, R1}, {"Zucchini1", C0, R0}, {"Zucchini2", C6, R2},
                         {"OrangeButton1", C0, R1}, {"OrangeButton2", C6, R1}},
                        {"O1", "O2"},
                        {"EmptyButton1", "EmptyButton2", "EmptyButton3", "EmptyButton4", "EmptyButton5"}}},
      .next = [] { return open(alpha::Lesson::Match7); },
  };
  return spec;
}

// Board seven: t, u, v, w, purple and yellow cards, zebras, kangaroos and two white pop cards.
const BoardSpec& Board7() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 7",
      .heading = "VevudIv 7",
      .headingWidth = 250,
      .clickLeft = 355,
      .clickTop = 35,
      .cards = {pair("YellowButton1", RES("Yellow99"), C2, R2, "YellowButton2", "YellowButton"), pop("Blank1", C0, R2),
                pop("Blank2", C1, R2), pair("Roo1", RES("Roo99"), C4, R2, "Roo2", "Roo"),
                pair("Roo2", RES("Roo99"), C5, R2, "Roo1", "Roo"), pair("T2", RES("TT99"), C1, R0, "T1", "T"),
                pair("T1", RES("T99"), C0, R0, "T2", "T"), pair("U1", RES("u99"), C3, R0, "U2", "U"),
                pair("U2", RES("UU99"), C4, R0, "U1", "U"), pair("V1", RES("v99"), C0, R1, "V2", "V"),
                pair("V2", RES("VV99"), C1, R1, "V1", "V"), pair("W1", RES("w99"), C3, R1, "W2", "W"),
                pair("YellowButton2", RES("Yellow99"), C3, R2, "YellowButton1", "YellowButton"),
                pair("Zebra1", RES("Zebra99"), C5, R0, "Zebra2", "Zebra"), pair("W2", RES("WW99"), C4, R1, "W1", "W"),
                pair("Zebra2", RES("Zebra99"), C5, R1, "Zebra1", "Zebra"),
                pair("PurpleButton2", RES("Purple99"), C2, R1, "PurpleButton1", "PurpleButton"),
                pair("PurpleButton1", RES("Purple99"), C2, R0, "PurpleButton2", "PurpleButton")},
      .pairs = 8,
      .arrangements = {{2, {{"Blank1", C5, R0}, {"Blank2", C0, R2}, {"T1", C2, R2}, {"T2", C1, R2},
                            {"U1", C3, R0}, {"U2", C0, R0}, {"V1", C4, R0}, {"V2", C4, R2}, {"W1", C2, R1},
                            {"W2", C1, R1}, {"Roo1", C1, R0}, {"Roo2", C0, R1}, {"PurpleButton1", C2, R0},
                            {"PurpleButton2", C3, R1}, {"YellowButton1", C5, R1}, {"YellowButton2", C5, R2},
                            {"Zebra1", C3, R2}, {"Zebra2", C4, R1}}}},
      .next = [] { return open(alpha::Lesson::Match8); },
  };
  return spec;
}

// Board eight, the last: x, y, z, pigs, birds and pink cards, which click as they are touched.
const BoardSpec& Board8() {
  static const BoardSpec spec{
      .title = "Letterfen - VevudIv Group 8",
      .heading = "VevudIv 8",
      .clickLeft = 355,
      .clickTop = 35,
      .cards = {pair("X1", RES("x99"), C0, R0, "X2", "X"), pair("Y1", RES("y99"), C0, R2, "Y2", "Y"),
                clicking(pair("Pink1", RES("Pink99"), C1, R1, "Pink2", "Pink")),
                clicking(pair("Pink2", RES("Pink99"), C3, R1, "Pink1", "Pink")),
                pair("Bird2", RES("Bird99"), C2, R2, "Bird1", "Bird"), pair("Bird1", RES("Bird99"), C2, R0, "Bird2", "Bird"),
                pair("Pig1", RES("Pig99"), C0, R1, "Pig2", "Pig"), pair("Pig2", RES("Pig99"), C2, R1, "Pig1", "Pig"),
                pair("Z2", RES("ZZ99"), C3, R2, "Z1", "Z"), pair("Z1", RES("z99"), C3, 82, "Z2", "Z"),
                pair("X2", RES("XX99"), C1, 82, "X1", "X"), pair("Y2", RES("YY99"), C1, R2, "Y1", "Y")},
      .pairs = 6,
      .arrangements = {{1, {{"X1", C0, R0}, {"X2", C2, R1}, {"Y1", C0, R1}, {"Y2", C2, R2}, {"Z1", C0, R2},
                            {"Z2", C3, R0}, {"Pig1", C1, R1}, {"Pig2", C1, R0}, {"Bird1", C2, R0},
                            {"Bird2", C1, R2}, {"Pink1", C3, R1}, {"Pink2", C3, R2}}},
                       {2, {{"X1", C0, R2}, {"X2", C2, R2}, {"Y1", C1, R0}, {"Y2", C2, R0}, {"Z1", C3, R2},
                            {"Z2", C3, R0}, {"Pig1", C1, R1}, {"Pig2", C3, R1}, {"Bird1", C0, R0},
                            {"Bird2", C1, R2}, {"Pink1", C0, R1}, {"Pink2", C2, R1}}},
                       {3, {{"X1", C1, R2}, {"X2", C2, R1}, {"Y1", C3, R1}, {"Y2", C2, R0}, {"Z1", C3, R0},
                            {"Z2", C0, R2}, {"Pig1", C1, R0}, {"Pig2", C0, R1}, {"Bird1", C0, R0},
                            {"Bird2", C3, R2}, {"Pink1", C1, R1}, {"Pink2", C2, R2}}}},
      .next = [] { return open(alpha::Lesson::FinalPage); },
  };
  return spec;
}

std::vector<const BoardSpec*> AllBoards() { return {&Board1(), &Board2(), &Board3(), &Board4(), &Board5(), &Board6(), &Board7(), &Board8()}; }

}  // namespace match
