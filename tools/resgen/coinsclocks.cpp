// Picture recipes for the arithmetic program's money and time races: groups of US coins and
// analogue clock faces.
#include "recipes.h"
#include "coinart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

// coins: a group of US coins lying on a table, largest value first, in rows, all at one
// scale (smaller only when the group would not fit). Each coin is told apart as a real one
// is: its size in proportion to the real coins, its metal (copper penny, the duller nickel,
// silver others), a reeded or smooth edge, its own portrait facing its own way, and its
// value written along the rim ("ONE CENT", "FIVE CENTS", "ONE DIME", "QUARTER DOLLAR",
// "HALF DOLLAR").
//   half=<n> quarter=<n> dime=<n> nickel=<n> penny=<n>   how many of each (default 0; at least one coin)
//   bg=<colour>   the table (default #c00000, the money race's background)
void recipeCoins(const Line& line, QImage& image) {
  using coinart::Coin;
  using coinart::kCoins;
  std::vector<const Coin*> coins;
  for (const Coin& coin : kCoins) {
    const QString n = line.arg(QString::fromLatin1(coin.key), QStringLiteral("0"));
    bool ok = false;
    const int count = n.toInt(&ok);
    if (!ok || count < 0 || count > 20)
      throw LineError{QStringLiteral("coins: %1= must be a count from 0 to 20").arg(coin.key)};
    for (int i = 0; i < count; ++i) coins.push_back(&coin);
  }
  if (coins.empty())
    throw LineError{
        QStringLiteral("coins needs at least one coin (half=, quarter=, dime=, nickel=, penny=)")};

  const double W = image.width(), H = image.height();
  const double margin = std::max(4.0, std::min(W, H) * 0.05);
  const double gap = 0.08;  // of a millimetre scale: space between coins, in coin-millimetres * 1

  // One scale (pixels per millimetre) for every group, so that a dime is smaller than a
  // penny on either canvas; only a group too large for the picture is drawn smaller.
  struct Row {
    std::vector<const Coin*> coins;
    double width = 0, height = 0;
  };
  std::vector<Row> rows;
  double scale = 3.2;
  for (; scale > 0.5; scale -= 0.05) {
    rows.clear();
    rows.emplace_back();
    for (const Coin* coin : coins) {
      const double d = coin->diameter * scale;
      const double g = d * gap;
      Row& row = rows.back();
      const double wanted = row.coins.empty() ? d : row.width + g + d;
      if (!row.coins.empty() && wanted > W - 2 * margin) {
        rows.emplace_back();
        rows.back().coins.push_back(coin);
        rows.back().width = d;
        rows.back().height = d;
      } else {
        row.coins.push_back(coin);
        row.width = wanted;
        row.height = std::max(row.height, d);
      }
    }
    double total = 0;
    for (const Row& row : rows) total += row.height;
    total += (rows.size() - 1) * rows.front().height * gap;
    bool fits = total <= H - 2 * margin;
    for (const Row& row : rows) fits = fits && row.width <= W - 2 * margin;
    if (fits) break;
  }

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(image.rect(), parseColor(line.arg(QStringLiteral("bg"), QStringLiteral("#c00000"))));
  double total = 0;
  for (const Row& row : rows) total += row.height;
  total += (rows.size() - 1) * rows.front().height * gap;
  double y = (H - total) / 2;
  for (const Row& row : rows) {
    double x = (W - row.width) / 2;
    for (const Coin* coin : row.coins) {
      const double d = coin->diameter * scale;
      coinart::DrawCoin(p, *coin, QPointF(x + d / 2, y + row.height / 2), d / 2 - 1);
      x += d + d * gap;
    }
    y += row.height + rows.front().height * gap;
  }
}

// clockface: an analogue clock showing a time: a white face in a coloured rim, the numbers 1
// to 12, minute marks, a short thick black hour hand and a longer thin red minute hand, both
// ending short of the numbers.
//   hour=<1..12> minute=<0..59>   the time shown (required)
//   bg=<colour>    around the clock (default #c00000, the time race's background)
//   face=<colour>  the dial (default #fffdf5); rim=<colour> its ring (default #1c4fa0)
//   minutehand=<colour>  the minute hand (default #e01010): pick one far from the rim's
namespace {
// Where the numbers' centres lie, as a share of the dial's radius.
constexpr double kNumeralRing = 0.70;
}  // namespace

void recipeClockFace(const Line& line, QImage& image) {
  bool okH = false, okM = false;
  const int hour = line.arg(QStringLiteral("hour")).toInt(&okH);
  const int minute = line.arg(QStringLiteral("minute")).toInt(&okM);
  if (!okH || !okM || hour < 1 || hour > 12 || minute < 0 || minute > 59)
    throw LineError{QStringLiteral("clockface needs hour=1..12 and minute=0..59")};
  const QColor face = parseColor(line.arg(QStringLiteral("face"), QStringLiteral("#fffdf5")));
  const QColor rimColour = parseColor(line.arg(QStringLiteral("rim"), QStringLiteral("#1c4fa0")));

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.fillRect(image.rect(), parseColor(line.arg(QStringLiteral("bg"), QStringLiteral("#c00000"))));
  const double S = std::min(image.width(), image.height());
  const QPointF c(image.width() / 2.0, image.height() / 2.0);
  const double R = S / 2 - 2;

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawEllipse(c + QPointF(R * 0.03, R * 0.04), R, R);
  QLinearGradient ring(c.x() - R, c.y() - R, c.x() + R, c.y() + R);
  ring.setColorAt(0, rimColour.lighter(140));
  ring.setColorAt(1, rimColour.darker(140));
  p.setBrush(ring);
  p.drawEllipse(c, R, R);
  const double r = R * 0.86;
  p.setBrush(face);
  p.setPen(QPen(rimColour.darker(160), std::max(1.0, R * 0.02)));
  p.drawEllipse(c, r, r);

  // Minute marks, the hours' heavier.
  for (int i = 0; i < 60; ++i) {
    const double a = M_PI / 30 * i;
    const bool hourMark = i % 5 == 0;
    const double inner = r * (hourMark ? 0.86 : 0.92);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), hourMark ? std::max(1.5, R * 0.035) : std::max(0.7, R * 0.012),
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() + std::sin(a) * inner, c.y() - std::cos(a) * inner),
               QPointF(c.x() + std::sin(a) * r * 0.97, c.y() - std::cos(a) * r * 0.97));
  }
  // The numbers, near the minute marks, so that the hands have the middle of the dial.
  p.setPen(QColor(0x11, 0x11, 0x11));
  p.setFont(coinart::PaintFont(QStringLiteral("Liberation Sans"), true, r * 0.2));
  for (int n = 1; n <= 12; ++n) {
    const double a = M_PI / 6 * n;
    const QPointF at(c.x() + std::sin(a) * r * kNumeralRing, c.y() - std::cos(a) * r * kNumeralRing);
    p.drawText(QRectF(at.x() - r * 0.2, at.y() - r * 0.14, r * 0.4, r * 0.28), Qt::AlignCenter,
               QString::number(n));
  }
  // The hands: the hour hand moves on with the minutes, as a real clock's does. Both end
  // short of the numbers so that the number a hand points at stays readable, and the
  // minute hand is red, long and thin, the hour hand black, short and thick: neither takes
  // the colour of the rim.
  const auto hand = [&](double angle, double length, double width, const QColor& colour) {
    const QPointF tip(c.x() + std::sin(angle) * length, c.y() - std::cos(angle) * length);
    const QPointF tail(c.x() - std::sin(angle) * length * 0.15, c.y() + std::cos(angle) * length * 0.15);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip);
  };
  const double hourAngle = M_PI / 6 * ((hour % 12) + minute / 60.0);
  const double minuteAngle = M_PI / 30 * minute;
  const double numeralsInner = kNumeralRing - 0.17;  // the numbers' nearest ink to the middle
  hand(hourAngle, r * (numeralsInner - 0.2), std::max(3.0, R * 0.08), QColor(0x1a, 0x1a, 0x1a));
  const QColor minuteHand = parseColor(line.arg(QStringLiteral("minutehand"), QStringLiteral("#e01010")));
  hand(minuteAngle, r * (numeralsInner - 0.05), std::max(2.0, R * 0.045), minuteHand);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1a, 0x1a, 0x1a));
  p.drawEllipse(c, R * 0.06, R * 0.06);
  p.setBrush(minuteHand);
  p.drawEllipse(c, R * 0.03, R * 0.03);
}

}  // namespace resgen
