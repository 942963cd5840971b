// Reading typed scores: the leading number for the award checks, a whole number for posting.
#include <gtest/gtest.h>

#include "numbrook/awards/ScoreText.h"

// Reading stops where the number ends, and text with no number in front gives 0. A number too
// large for a double gives 0 as well: 1e999 is 0, not infinity.
TEST(ScoreText, LeadingNumberReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    double value;
  } cases[] = {{"650", 650}, {"0650", 650}, {"650 points", 650}, {" 12.5", 12.5}, {"-40", -40},
               {"abc", 0},   {"", 0},       {"x300", 0},         {"2e3", 2000},   {"299.99", 299.99},
               {".5", 0.5},  {"1e999", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(awards::LeadingNumber(c.text), c.value) << c.text;
}

// Text after the number leaves no value, unlike above, and so does a number beyond int: 2147483647
// is the largest that fits.
TEST(ScoreText, WholeScoreTakesOnlyANumberAndRoundsIt) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"650", 650},
               {" 650 ", 650},
               {"12.5", 13},
               {"-3", -3},
               {"", {}},
               {"abc", {}},
               {"650 points", {}},
               {"99999999999", {}},
               {"2147483647", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(awards::WholeScore(c.text), c.value) << c.text;
}
