#pragma once
// Whether a quiz hint gives the right answer away. A hint shows the way (the step, the unit,
// what to look at in the picture), never the result. It gives the answer away when it
//   - holds the right answer's text, or a word only the right answer has ("a door is ..." for
//     "the height of a door"), or the start of such a word ("Tri means three." for "triangle");
//   - states the right answer's number ("Half of 36 is 18." for "18 inches", "Deca means ten."
//     for "10 years"), its time ("... 35 minutes past 10." for "10:35"), or its amount in
//     another unit ("500 + 500 = 1,000 mL." for "1 liter", "a quarter of a liter" for
//     "250 milliliters"), unless it only says again an amount the question already gives;
//   - names a range that only the right option falls in ("It is more than 200." among 212, 100,
//     32 and 180; "It is a little above 30." among 32, 0, 100 and 212);
//   - states two amounts the question compares side by side ("1 quart is 2 pints." for
//     "2 pints or 1 quart?").
//   - holds numbers that add up to the right answer's amount ("25 + 10 + 10 = ?" for "1 quarter
//     and 2 dimes"), or says the right answer's number in another unit ("A quart is 4 cups." for
//     "4 days");
//   - names a quality (long, light, hot, freezing ...) that of all the options only the right
//     one carries ("Yards are for long things." when only the soccer field is long). Which
//     words name a quality and which options carry it is a small table beside the bank
//     (data/sumquest/qualities.tsv).
// What it cannot judge is a hint that names the answer's kind in other words ("It is the name
// of a temperature scale." when only one option is a scale): those are read by a person.
#include <QString>
#include <QStringList>
#include <vector>

namespace sqbank {

struct HintRow {
  QString question, answer, wrong1, wrong2, wrong3, hint;
};

// A quality of things an option may carry: the words of a hint that name it ("long", "long
// trips") and the options that carry it ("a soccer field", "a road").
struct Quality {
  QString name;
  QStringList words, carriers;
};

// Empty when the hint shows the way; otherwise what it gives away, in a few words.
QString HintGivesAway(const HintRow& row, const std::vector<Quality>& qualities = {});

}  // namespace sqbank
