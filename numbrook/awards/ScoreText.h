#pragma once
// Reading a typed score.
#include <QString>
#include <optional>

namespace awards {

// The number at the start of the text, as the classic text-to-number conversion reads it
// (leading blanks skipped, sign, digits, a decimal part, an exponent); 0 when the text does
// not begin with a number. "650 points" reads 650, "12.5" 12.5, "abc" 0.
double LeadingNumber(const QString& text);

// A typed score that is wholly a number (blanks around it allowed), rounded to the nearest
// whole number and within 32 bits; nothing for any other text, the empty text included.
std::optional<int> WholeScore(const QString& text);

}  // namespace awards
