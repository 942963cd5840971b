#include "coinart.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace coinart {

const Coin kCoins[] = {
    {"half", 30.61, Metal::Silver, true, false, Portrait::Kennedy, "LIBERTY", "HALF DOLLAR", 50},
    {"quarter", 24.26, Metal::Silver, true, false, Portrait::Washington, "LIBERTY", "QUARTER DOLLAR", 25},
    {"dime", 17.91, Metal::Silver, true, false, Portrait::Roosevelt, "LIBERTY", "ONE DIME", 10},
    {"nickel", 21.21, Metal::Nickel, false, false, Portrait::Jefferson, "IN GOD WE TRUST", "FIVE CENTS", 5},
    {"penny", 19.05, Metal::Copper, false, true, Portrait::Lincoln, "IN GOD WE TRUST", "ONE CENT", 1},
};

const Coin* CoinOfCents(int cents) {
  for (const Coin& coin : kCoins)
    if (coin.cents == cents) return &coin;
  return nullptr;
}

QFont PaintFont(const QString& family, bool bold, double px) {
  QFont f(family);
  f.setPixelSize(std::max(1, int(std::lround(px))));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

namespace {

// Shapes of one portrait in the unit circle, facing right; the caller mirrors and scales.
struct PortraitShapes {
  QPainterPath bust;   // head, neck and shoulders
  QPainterPath hair;   // hair, beard, queue: a darker relief on the bust
  QPainterPath lines;  // engraved lines (collar, ribbon, ear), stroked
};

PortraitShapes portraitShapes(Portrait who) {
  PortraitShapes s;
  QPainterPath& b = s.bust;
  // The face's profile is shared in its outline; the head, hair and dress make the person.
  const bool slim = who == Portrait::Lincoln;
  b.moveTo(-0.46, 0.66);                                // back of the shoulders
  b.cubicTo(-0.44, 0.36, -0.30, 0.24, -0.22, 0.14);     // nape
  b.cubicTo(-0.42, -0.04, -0.38, -0.44, -0.08, -0.54);  // back of the head
  b.cubicTo(0.14, -0.60, 0.30, -0.46, 0.30, -0.26);     // crown to brow
  b.lineTo(slim ? 0.37 : 0.40, -0.08);                  // nose
  b.lineTo(0.30, -0.04);
  b.cubicTo(0.33, 0.02, 0.30, 0.06, 0.27, 0.08);  // lips
  b.cubicTo(0.30, 0.14, 0.26, 0.22, 0.16, 0.24);  // chin
  b.cubicTo(0.10, 0.30, 0.10, 0.36, 0.14, 0.42);  // throat
  b.cubicTo(0.30, 0.48, 0.42, 0.56, 0.46, 0.66);  // chest
  b.closeSubpath();

  QPainterPath& h = s.hair;
  QPainterPath& l = s.lines;
  switch (who) {
    case Portrait::Lincoln:  // short hair, and the beard along the jaw without a moustache
      h.moveTo(-0.30, 0.02);
      h.cubicTo(-0.44, -0.30, -0.24, -0.58, 0.06, -0.58);
      h.cubicTo(0.22, -0.56, 0.28, -0.46, 0.26, -0.38);
      h.cubicTo(0.08, -0.40, -0.06, -0.30, -0.12, -0.10);
      h.closeSubpath();
      h.moveTo(-0.06, 0.02);
      h.cubicTo(0.02, 0.16, 0.14, 0.14, 0.24, 0.10);
      h.cubicTo(0.30, 0.18, 0.26, 0.30, 0.14, 0.34);
      h.cubicTo(0.02, 0.34, -0.08, 0.22, -0.06, 0.02);
      h.closeSubpath();
      l.moveTo(-0.30, 0.62);
      l.cubicTo(-0.10, 0.46, 0.10, 0.46, 0.30, 0.62);  // coat collar
      break;
    case Portrait::Jefferson:  // hair tied back in a queue with a ribbon, a high collar
      h.moveTo(-0.26, 0.10);
      h.cubicTo(-0.44, -0.20, -0.30, -0.56, 0.04, -0.58);
      h.cubicTo(0.22, -0.58, 0.30, -0.44, 0.28, -0.34);
      h.cubicTo(0.10, -0.40, -0.04, -0.22, -0.06, 0.00);
      h.closeSubpath();
      h.moveTo(-0.30, 0.04);  // the queue
      h.cubicTo(-0.50, 0.12, -0.56, 0.34, -0.50, 0.46);
      h.cubicTo(-0.44, 0.40, -0.36, 0.22, -0.22, 0.14);
      h.closeSubpath();
      l.addEllipse(QPointF(-0.36, 0.10), 0.07, 0.05);  // ribbon
      l.moveTo(0.12, 0.40);
      l.lineTo(0.00, 0.62);  // collar
      l.moveTo(-0.20, 0.30);
      l.cubicTo(-0.10, 0.44, 0.02, 0.50, 0.06, 0.62);
      break;
    case Portrait::Roosevelt:  // thin hair high on a round head, a suit and tie
      h.moveTo(-0.26, -0.06);
      h.cubicTo(-0.40, -0.30, -0.26, -0.56, 0.00, -0.58);
      h.cubicTo(0.14, -0.58, 0.20, -0.54, 0.22, -0.48);
      h.cubicTo(0.02, -0.48, -0.12, -0.34, -0.16, -0.08);
      h.closeSubpath();
      l.moveTo(0.14, 0.42);
      l.lineTo(0.06, 0.54);
      l.lineTo(0.20, 0.62);  // tie knot and collar
      l.moveTo(-0.28, 0.60);
      l.cubicTo(-0.12, 0.44, 0.00, 0.46, 0.06, 0.54);  // lapel
      break;
    case Portrait::Washington:  // curls above the ear, hair gathered in a bow at the back
      h.moveTo(-0.24, 0.12);
      h.cubicTo(-0.46, -0.16, -0.36, -0.58, 0.02, -0.60);
      h.cubicTo(0.24, -0.60, 0.32, -0.46, 0.30, -0.30);
      h.cubicTo(0.10, -0.36, -0.02, -0.20, -0.02, -0.04);
      h.closeSubpath();
      h.addEllipse(QPointF(-0.06, -0.06), 0.07, 0.09);  // curl above the ear
      h.moveTo(-0.32, 0.10);                            // tail below the bow
      h.cubicTo(-0.46, 0.22, -0.44, 0.36, -0.36, 0.44);
      h.cubicTo(-0.34, 0.32, -0.30, 0.22, -0.22, 0.16);
      h.closeSubpath();
      l.moveTo(-0.30, 0.06);
      l.lineTo(-0.44, -0.02);
      l.lineTo(-0.42, 0.14);
      l.closeSubpath();  // the bow
      l.moveTo(-0.30, 0.06);
      l.lineTo(-0.20, 0.00);
      l.lineTo(-0.22, 0.14);
      l.closeSubpath();
      break;
    case Portrait::Kennedy:  // a full head of hair with its wave over the brow
      h.moveTo(-0.28, 0.02);
      h.cubicTo(-0.48, -0.30, -0.30, -0.64, 0.04, -0.64);
      h.cubicTo(0.26, -0.64, 0.40, -0.52, 0.36, -0.36);
      h.cubicTo(0.28, -0.30, 0.16, -0.34, 0.10, -0.38);
      h.cubicTo(0.00, -0.26, -0.06, -0.12, -0.08, 0.00);
      h.closeSubpath();
      l.moveTo(0.14, 0.42);
      l.lineTo(0.08, 0.62);  // shirt collar
      l.moveTo(-0.30, 0.58);
      l.cubicTo(-0.16, 0.46, -0.02, 0.48, 0.06, 0.60);  // jacket
      break;
  }
  return s;
}

// Writes `text` along the circle of `radius` round c, centred on its top (letters standing
// on the circle) or its bottom (letters hanging from it, read left to right).
void arcText(QPainter& p, QPointF c, double radius, const QString& text, bool top) {
  const QFontMetricsF fm(p.font());
  const double spacing = fm.height() * 0.08;
  double total = -spacing;
  for (QChar ch : text) total += fm.horizontalAdvance(ch) + spacing;
  double a = top ? -M_PI / 2 - total / radius / 2 : M_PI / 2 + total / radius / 2;
  const double middle = (fm.ascent() - fm.descent()) / 2;  // the letters' middle on the circle
  for (QChar ch : text) {
    const double w = fm.horizontalAdvance(ch);
    const double mid = top ? a + w / 2 / radius : a - w / 2 / radius;
    p.save();
    p.translate(c.x() + std::cos(mid) * radius, c.y() + std::sin(mid) * radius);
    p.rotate(mid * 180 / M_PI + (top ? 90 : -90));
    p.drawText(QPointF(-w / 2, middle), QString(ch));
    p.restore();
    a += (top ? 1 : -1) * (w + spacing) / radius;
  }
}

}  // namespace

void DrawCoin(QPainter& p, const Coin& coin, QPointF c, double r, bool valueLegend) {
  QColor light, mid, dark;
  switch (coin.metal) {
    case Metal::Copper:
      light = QColor(0xf0, 0xb0, 0x78);
      mid = QColor(0xc0, 0x70, 0x38);
      dark = QColor(0x7a, 0x3c, 0x14);
      break;
    case Metal::Nickel:
      light = QColor(0xe2, 0xe0, 0xd8);
      mid = QColor(0xa8, 0xa6, 0x9e);
      dark = QColor(0x64, 0x62, 0x5c);
      break;
    case Metal::Silver:
      light = QColor(0xf6, 0xf8, 0xfb);
      mid = QColor(0xc8, 0xcd, 0xd3);
      dark = QColor(0x7e, 0x86, 0x8e);
      break;
  }
  const QColor engraving = dark.darker(135);

  // Shadow on the table.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawEllipse(QPointF(c.x() + r * 0.08, c.y() + r * 0.1), r, r);

  // Edge and raised rim, with the fine grooves of a reeded edge.
  QLinearGradient rim(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
  rim.setColorAt(0, light);
  rim.setColorAt(0.55, mid);
  rim.setColorAt(1, dark);
  p.setBrush(rim);
  p.setPen(QPen(dark.darker(130), std::max(1.0, r * 0.04)));
  p.drawEllipse(c, r, r);
  if (coin.reeded) {
    p.setPen(QPen(dark, std::max(0.6, r * 0.025)));
    const int n = int(r * 2.2);
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n;
      p.drawLine(QPointF(c.x() + std::cos(a) * r * 0.94, c.y() + std::sin(a) * r * 0.94),
                 QPointF(c.x() + std::cos(a) * r * 0.99, c.y() + std::sin(a) * r * 0.99));
    }
  }
  // The rim's inner bevel: light below right, dark above left, as a raised ring.
  QLinearGradient bevel(c.x() - r, c.y() - r, c.x() + r, c.y() + r);
  bevel.setColorAt(0, dark);
  bevel.setColorAt(1, light);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QBrush(bevel), std::max(1.0, r * 0.05)));
  p.drawEllipse(c, r * 0.9, r * 0.9);

  // The field, a little lower than the rim.
  const double f = r * 0.87;
  QRadialGradient field(QPointF(c.x() - f * 0.35, c.y() - f * 0.4), f * 1.6);
  field.setColorAt(0, light.lighter(104));
  field.setColorAt(0.6, mid);
  field.setColorAt(1, dark);
  p.setBrush(field);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, f, f);

  // The portrait in relief, a little above the middle to leave the value its room below:
  // a dark edge below right, a light one above left, the hair darker than the face.
  const double pr = f * 0.9;
  QTransform to;
  to.translate(c.x(), c.y() - f * 0.02);
  to.scale(coin.facesRight ? pr : -pr, pr);
  const PortraitShapes shapes = portraitShapes(coin.portrait);
  QPainterPath bust = to.map(shapes.bust);
  // Shoulders end on a straight cut above the value, as on the coins.
  QPainterPath keep;
  keep.addRect(QRectF(c.x() - f, c.y() - f, 2 * f, f * 1.5));
  bust = bust.intersected(keep);
  const QPainterPath hair = to.map(shapes.hair).intersected(bust);
  p.setBrush(dark);
  p.drawPath(bust.translated(r * 0.03, r * 0.03));
  p.setBrush(light);
  p.drawPath(bust.translated(-r * 0.02, -r * 0.02));
  QLinearGradient relief(c.x() - f, c.y() - f, c.x() + f, c.y() + f);
  relief.setColorAt(0, light);
  relief.setColorAt(1, mid.darker(108));
  p.setBrush(relief);
  p.setPen(QPen(engraving, std::max(0.6, r * 0.022)));
  p.drawPath(bust);
  QLinearGradient hairShade(c.x() - f, c.y() - f, c.x() + f, c.y() + f);
  hairShade.setColorAt(0, mid.darker(125));
  hairShade.setColorAt(1, dark.darker(115));
  p.setBrush(hairShade);
  p.setPen(Qt::NoPen);
  p.drawPath(hair);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(engraving, std::max(0.7, r * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(to.map(shapes.lines));

  // The legends along the rim: the value below, where a child reads it first.
  p.setPen(engraving);
  const double legend = std::max(6.0, f * 0.2);
  p.setFont(PaintFont(QStringLiteral("Liberation Sans"), true, legend));
  arcText(p, c, f - legend * 0.62, QString::fromLatin1(coin.top), true);
  if (valueLegend) arcText(p, c, f - legend * 0.62, QString::fromLatin1(coin.value), false);
}

}  // namespace coinart
