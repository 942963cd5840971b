/*
 * Both readers share one pattern anchored at the start: one takes the number a text begins with,
 * the other refuses a text with anything left over.
 */
#include "ScoreText.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace awards {

namespace {
const QRegularExpression& numberAtStart() {
  static const QRegularExpression re(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))");
  return re;
}
}  // namespace

double LeadingNumber(const QString& text) {
  const QRegularExpressionMatch m = numberAtStart().match(text);
  if (!m.hasMatch()) return 0;
  const double v = m.captured(1).toDouble();
  return std::isfinite(v) ? v : 0;
}

std::optional<int> WholeScore(const QString& text) {
  const QString t = text.trimmed();
  const QRegularExpressionMatch m = numberAtStart().match(t);
  // "12abc" matches 2 of 5 characters, so it is refused.
  if (!m.hasMatch() || m.capturedLength(0) != t.size()) return std::nullopt;
  const double v = std::round(m.captured(1).toDouble());
  // Tested before the cast, since converting an out-of-range double to int is undefined.
  if (!std::isfinite(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return std::nullopt;
  return int(v);
}

}  // namespace awards
