/*
 * Draws the quiz pictures and answer cards with QPainter. The question functions, such as Clock or
 * Jugs, draw nothing themselves: each copies its arguments into a lambda, and RenderQuestion later
 * runs that lambda on a fresh white image. Positions are plain pixels of the 725 by 250 picture,
 * with y growing downwards. Pen, brush and font stay set from one step to the next, so the order
 * of the calls decides both colours and what covers what. Answer cards go another way: AnswerCard
 * takes lines and text size from LayOutAnswer and paints them at once.
 */
#include "draw.h"

#include "coinart.h"

#include <QLocale>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sqbank {

namespace {
// Measuring and drawing share one family, so a width found by fitting holds for the text that is
// then drawn.
const QString kSans = QStringLiteral("Liberation Sans");
const QColor kInk(30, 30, 60);

// The size is in pixels, not points, so it does not depend on the resolution of the image painted
// on.
QFont font(int px, bool bold = true) {
  QFont f(kSans);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

// Largest size up to maxPx at which the text fits the width.
QFont fitting(const QString& text, int width, int maxPx, bool bold = true) {
  // Tries each size from maxPx down to 9 and takes the first that fits. Only the width is tested,
  // so the caller's rectangle must be high enough for maxPx.
  for (int px = maxPx; px > 8; --px) {
    QFontMetrics fm(font(px, bold));
    if (fm.horizontalAdvance(text) <= width) return font(px, bold);
  }
  // Size 8 is the floor and is returned unmeasured, so a very long text may still be wider than
  // asked.
  return font(8, bold);
}

// Draws one unwrapped line, shrunk from px until it fits the rectangle's width. It leaves its own
// pen and font set, so a caller that goes on drawing has to set its pen again; the brush is
// untouched.
void text(QPainter& p, const QRectF& r, const QString& t, int px, const QColor& c = kInk,
          int flags = Qt::AlignCenter) {
  p.setPen(c);
  p.setFont(fitting(t, int(r.width()), px));
  p.drawText(r, flags, t);
}

// Puts a head at b only and uses the pen already set. A line with two heads takes two calls with
// the ends swapped.
void arrow(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  const double ang = std::atan2(b.y() - a.y(), b.x() - a.x());
  // Each barb runs 14 pixels back from the tip, 0.45 radians (about 26 degrees) to either side of
  // the line. For a line pointing right they end about 12.6 pixels left of b and 6.1 above or
  // below it.
  for (double s : {-0.45, 0.45}) p.drawLine(b, b - QPointF(14 * std::cos(ang + s), 14 * std::sin(ang + s)));
}
}  // namespace

QImage RenderQuestion(const Drawing& d) {
  QImage img(kQuestionW, kQuestionH, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The drawing must hold a function, since calling an empty std::function throws.
  d(p);
  // Painting ends before the image is returned, so no painter is still active on it when it is
  // handed over.
  p.end();
  return img;
}

// The answer's lines and size on its card: one line as large as fits, up to 26 pixels; a long
// answer that would shrink below kAnswerMinPx on one line is set on two or three lines instead.
AnswerLayout LayOutAnswer(const QString& answer) {
  // Leaves 10 pixels on each side, the same 140 pixels as the text rectangles in AnswerCard; the
  // two must change together.
  const int width = kAnswerW - 20;
  const QFont one = fitting(answer, width, 26);
  if (one.pixelSize() >= kAnswerMinPx) return {{answer}, one.pixelSize()};
  // A single long word cannot be split: both loops below then do nothing and the one-line layout
  // stays, even under kAnswerMinPx.
  const QStringList words = answer.split(' ', Qt::SkipEmptyParts);
  AnswerLayout best{{answer}, one.pixelSize()};
  // Every split into two or three lines of whole words; the one whose widest line allows the
  // largest text wins, then the one with fewer lines. Three lines fit under the tick at no more
  // than 20 pixels, two at 24.
  auto consider = [&](const QStringList& l) {
    int px = l.size() == 2 ? 24 : 20;
    // Each line starts from the size the lines before it allowed, so px ends as the largest size
    // that suits them all: if the first line fits at 18 and the second only at 15, the result is
    // 15.
    for (const QString& line : l) px = std::min(px, int(fitting(line, width, px).pixelSize()));
    // Only a strictly larger size wins. As the two-line splits are tried first, a three-line split
    // of equal size cannot replace one.
    if (px > best.px) best = {l, px};
  };
  const int n = int(words.size());
  for (int a = 1; a < n; ++a) consider({words.mid(0, a).join(' '), words.mid(a).join(' ')});
  // The two indices are the first words of the second and third line. Four words give three such
  // splits: 1 and 2, 1 and 3, 2 and 3.
  for (int a = 1; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      consider({words.mid(0, a).join(' '), words.mid(a, b - a).join(' '), words.mid(b).join(' ')});
  return best;
}

QImage AnswerCard(const QString& answer, const QColor& tone) {
  QImage img(kAnswerW, kAnswerH, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(tone.darker(160), 4));
  p.setBrush(tone.lighter(170));
  // The 4 pixel pen straddles the edge, so the frame starts 2 pixels inside the card and is not
  // cut off.
  p.drawRoundedRect(QRectF(4, 4, kAnswerW - 8, kAnswerH - 8), 14, 14);
  const AnswerLayout layout = LayOutAnswer(answer);
  // LayOutAnswer gives one to three lines; the choices below treat anything but one or two as
  // three.
  const int lines = int(layout.lines.size());
  // A big green tick, smaller above a long answer's lines.
  const double scale = lines == 1 ? 1.0 : lines == 2 ? 0.7 : 0.45;
  // The tick's middle. Its three points are offsets from here times the scale, so it shrinks
  // around this spot and moves up as the text needs more room.
  const QPointF at(81, lines == 1 ? 38 : lines == 2 ? 30 : 20);
  QPainterPath tick;
  tick.moveTo(at + QPointF(-29, 2) * scale);
  tick.lineTo(at + QPointF(-9, 22) * scale);
  tick.lineTo(at + QPointF(29, -22) * scale);
  p.setPen(QPen(QColor(20, 160, 40), 10 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // Without this the card's tone would fill the open tick, since drawPath closes a path for
  // filling.
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  // All three layouts end above the frame at 116: one line at 70 + 40 = 110, two lines of 24
  // pixels at 52 + 2 * 28.8 = 109.6, three lines of 20 at 36 + 3 * 24 = 108.
  const double top = lines == 1 ? 70 : lines == 2 ? 52 : 36, lineH = lines == 1 ? 40 : layout.px * 1.2;
  p.setPen(kInk);
  // The size comes from the layout and is not fitted again per line, so all the lines look alike.
  p.setFont(font(layout.px));
  for (int i = 0; i < lines; ++i)
    p.drawText(QRectF(10, top + i * lineH, kAnswerW - 20, lineH), Qt::AlignCenter, layout.lines[i]);
  p.end();
  return img;
}

Drawing Card(const QString& big, const QString& small) {
  return [=](QPainter& p) {
    p.setPen(QPen(QColor(70, 110, 220), 6));
    p.setBrush(QColor(235, 243, 255));
    p.drawRoundedRect(QRectF(20, 15, kQuestionW - 40, kQuestionH - 30), 24, 24);
    // Without a small line the big one is centred in the whole card. 72 is only the upper limit,
    // as text shrinks the line to 645 pixels.
    if (small.isEmpty()) {
      text(p, QRectF(40, 30, kQuestionW - 80, kQuestionH - 60), big, 72);
    } else {
      text(p, QRectF(40, 35, kQuestionW - 80, 110), big, 72);
      text(p, QRectF(40, 150, kQuestionW - 80, 60), small, 36, QColor(200, 40, 40));
    }
  };
}

Drawing Ruler(int units, const QString& unit, double length, const QString& thing) {
  return [=](QPainter& p) {
    // One unit is step pixels wide, so units must be above zero. With 12 units a step is 53.75
    // pixels, and a length of 4.5 ends about 242 pixels from the zero.
    const double x0 = 40, w = kQuestionW - 80, step = w / units, top = 150;
    // The thing measured, from the ruler's zero.
    const double len = length * step;
    // Any other word, "pencil" among them, gets the yellow body.
    QColor body = thing == "crayon"   ? QColor(230, 60, 60)
                  : thing == "ribbon" ? QColor(200, 80, 200)
                  : thing == "worm"   ? QColor(240, 150, 160)
                                      : QColor(250, 200, 40);
    p.setPen(QPen(body.darker(170), 2));
    p.setBrush(body);
    if (thing == "pencil" || thing == "crayon") {
      QPainterPath path;
      path.moveTo(x0, 95);
      path.lineTo(x0 + len - 30, 95);
      // The point lies exactly at the measured length; the 30 pixels of the tip are part of the
      // length, not added to it.
      path.lineTo(x0 + len, 115);
      path.lineTo(x0 + len - 30, 135);
      path.lineTo(x0, 135);
      path.closeSubpath();
      p.drawPath(path);
      p.setBrush(QColor(255, 170, 170));
      p.drawRect(QRectF(x0, 95, 18, 40));
    } else if (thing == "worm") {
      // A worm lying along the ruler: a gently wavy body of rings, tail at the zero, head with
      // an eye at the far end.
      const double r = 11, y = 115;
      QPainterPath worm;
      // About one point for every 6 pixels keeps the curve smooth, with at least 8 steps for a
      // short worm.
      const int steps = std::max(8, int(len / 6));
      for (int i = 0; i <= steps; ++i) {
        // The middle line stops r short of both ends, because the pen's round caps add about that
        // much. The worm thus covers the measured length to within 1.5 pixels.
        const double x = x0 + r + (len - 2 * r) * i / steps;
        // The rings and the head below repeat this wave formula to stay on the body, so a change
        // here must be made there too.
        const QPointF pt(x, y + 5 * std::sin((x - x0) / 28.0));
        i == 0 ? worm.moveTo(pt) : worm.lineTo(pt);
      }
      p.setBrush(Qt::NoBrush);
      // The body is the same path stroked twice: 25 pixels wide in a dark colour, then 21 in a
      // light one, which leaves a 2 pixel outline.
      p.setPen(QPen(QColor(200, 110, 120), 2 * r + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(worm);
      p.setPen(QPen(QColor(236, 150, 155), 2 * r - 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(worm);
      // Its rings, and the band near the head.
      p.setPen(QPen(QColor(190, 100, 110), 2));
      // The rings keep 2 * r away from both ends, clear of the rounded tail and head.
      for (double x = x0 + 2 * r; x < x0 + len - 2 * r; x += 12) {
        const double yy = y + 5 * std::sin((x - x0) / 28.0);
        p.drawLine(QPointF(x, yy - r + 3), QPointF(x, yy + r - 3));
      }
      const double hx = x0 + len - r, hy = y + 5 * std::sin((hx - x0) / 28.0);
      // The band starts 3.5 * r before the head, so a worm of 66 pixels or less goes without it.
      if (len > 6 * r) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 120, 130));
        p.drawRect(QRectF(hx - 3.5 * r, hy - r + 1, r * 1.2, 2 * r - 2));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(hx - 2, hy - 4), 2.5, 2.5);
    } else {
      // A ribbon, and any thing without a shape of its own, is a plain bar of the measured length.
      p.drawRoundedRect(QRectF(x0, 100, len, 30), 14, 14);
    }
    // The ruler.
    p.setPen(QPen(QColor(120, 80, 20), 2));
    p.setBrush(QColor(255, 230, 150));
    // The wood reaches 15 pixels past the first and last mark, so that the zero does not sit on
    // the ruler's edge.
    p.drawRect(QRectF(x0 - 15, top, w + 30, 70));
    p.setPen(QPen(kInk, 2));
    for (int i = 0; i <= units; ++i) {
      const double x = x0 + i * step;
      p.drawLine(QPointF(x, top), QPointF(x, top + 28));
      // Half marks are half as long, so that lengths such as 4.5 can be read. The last unit has
      // none, as it would lie beyond the scale.
      if (i < units) p.drawLine(QPointF(x + step / 2, top), QPointF(x + step / 2, top + 14));
      p.setFont(font(16));
      p.drawText(QRectF(x - 20, top + 30, 40, 20), Qt::AlignCenter, QString::number(i));
    }
    p.setFont(font(16, false));
    p.drawText(QRectF(x0, top + 50, w, 18), Qt::AlignRight, unit);
    // The name goes into the sentence as it stands, so it has to read well after "the".
    text(p, QRectF(20, 20, kQuestionW - 40, 60), "How long is the " + thing + "?", 34);
  };
}

Drawing Clock(int h, int m, const QString& caption) {
  return [=](QPainter& p) {
    // With a caption the face moves left to 170 and ends near 282, leaving the space from 320 on
    // for the text beside it.
    const QPointF c(caption.isEmpty() ? kQuestionW / 2.0 : 170, kQuestionH / 2.0);
    const double r = 108;
    p.setPen(QPen(QColor(40, 70, 160), 8));
    p.setBrush(QColor(250, 250, 235));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 2));
    for (int i = 0; i < 60; ++i) {
      // Angles here run clockwise from twelve o'clock, hence sine for x and minus cosine for y.
      // Mark 15 is at 90 degrees, which is the three.
      const double a = i * 6 * M_PI / 180;
      const double inner = i % 5 == 0 ? r - 14 : r - 7;
      p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                 c + QPointF((r - 3) * std::sin(a), -(r - 3) * std::cos(a)));
    }
    p.setFont(font(20));
    for (int n = 1; n <= 12; ++n) {
      const double a = n * 30 * M_PI / 180;
      const QPointF at = c + QPointF((r - 30) * std::sin(a), -(r - 30) * std::cos(a));
      p.drawText(QRectF(at.x() - 15, at.y() - 12, 30, 24), Qt::AlignCenter, QString::number(n));
    }
    // The hour hand moves on half a degree a minute, and h % 12 puts 12 at the top. At 3:30 it
    // stands at 90 + 15 = 105 degrees and the minute hand at 180.
    const double ha = ((h % 12) * 30 + m * 0.5) * M_PI / 180, ma = m * 6 * M_PI / 180;
    p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(55 * std::sin(ha), -55 * std::cos(ha)));
    // The minute hand is thinner and longer than the hour hand and drawn second, so both can be
    // seen when they overlap.
    p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(85 * std::sin(ma), -85 * std::cos(ma)));
    p.setBrush(kInk);
    p.drawEllipse(c, 6, 6);
    if (!caption.isEmpty()) text(p, QRectF(320, 60, 380, 130), caption, 44);
  };
}

namespace {
// The tube, its scale and its bulb; the red line up to `value`, or only in the bulb.
void thermometer(QPainter& p, QChar scale, int lo, int hi, std::optional<int> value) {
  const double x = 120, top = 25, bottom = 195, span = bottom - top;
  // Maps lo to the bottom and hi to the top of the 170 pixel span: on a scale from 0 to 100, a
  // reading of 50 lies at y = 110. Nothing is clamped, so readings must lie within lo and hi, and
  // these must differ.
  auto yOf = [&](double v) { return bottom - (v - lo) / double(hi - lo) * span; };
  p.setPen(QPen(kInk, 3));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(x - 14, top - 12, 28, span + 20), 14, 14);
  p.setBrush(QColor(220, 30, 30));
  p.drawEllipse(QPointF(x, bottom + 18), 24, 24);
  p.setPen(Qt::NoPen);
  const double lineTop = value ? yOf(*value) : bottom;
  // The line runs 10 pixels below the lowest mark into the bulb, so no gap shows. Without a value
  // only this short piece is drawn.
  p.drawRect(QRectF(x - 7, lineTop, 14, bottom + 10 - lineTop));
  p.setPen(QPen(kInk, 2));
  p.setFont(font(14));
  // The range must be at least 10, because a step of 0 would keep the loop from ending. The
  // division drops any remainder: 0 to 100 gives steps of 10 and eleven marks, 0 to 45 steps of 4
  // with the last mark at 44.
  const int step = (hi - lo) / 10;
  for (int v = lo; v <= hi; v += step) {
    const double y = yOf(v);
    p.drawLine(QPointF(x + 16, y), QPointF(x + 30, y));
    p.drawText(QRectF(x + 34, y - 10, 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(v) + QChar(0xB0) + scale);
  }
}
}  // namespace

Drawing Thermometer(QChar scale, int lo, int hi, int value, const QString& caption) {
  return [=](QPainter& p) {
    // The plain int fills the optional, so the red line rises to the reading.
    thermometer(p, scale, lo, hi, value);
    text(p, QRectF(260, 50, 440, 150),
         caption.isEmpty() ? QString("What temperature does it show?") : caption, 36);
  };
}

Drawing IceWaterThermometer(QChar scale, int lo, int hi, const QString& caption) {
  return [=](QPainter& p) {
    // The glass of ice water the bulb stands in, drawn behind the thermometer.
    const QRectF glass(70, 150, 78, 96);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 215, 250));
    // The water begins 18 pixels below the rim, so the glass does not look full to the brim.
    p.drawRect(glass.adjusted(0, 18, 0, 0));
    p.setPen(QPen(QColor(110, 150, 190), 2));
    p.setBrush(QColor(235, 248, 255));
    for (const QPointF& cube : {QPointF(76, 172), QPointF(74, 212)})
      p.drawRoundedRect(QRectF(cube, QSizeF(22, 20)), 4, 4);
    // Passing no value keeps the red line down in the bulb, so the picture does not give the
    // answer away.
    thermometer(p, scale, lo, hi, std::nullopt);
    p.setPen(QPen(QColor(60, 90, 140), 4));
    p.setBrush(Qt::NoBrush);
    // An open polyline leaves the rim without a line. It comes after the thermometer so that the
    // bulb appears to stand inside the glass.
    p.drawPolyline(QPolygonF{glass.topLeft(), glass.bottomLeft(), glass.bottomRight(), glass.topRight()});
    // The reading is what the question asks.
    p.setPen(QPen(QColor(220, 40, 40), 3));
    p.setBrush(Qt::white);
    // The disc is centred on the tube, whose x of 120 is set in thermometer; if the tube moves,
    // this and the "?" must move with it.
    p.drawEllipse(QPointF(120, 95), 22, 22);
    text(p, QRectF(98, 73, 44, 44), "?", 32, QColor(220, 40, 40));
    text(p, QRectF(260, 50, 440, 150), caption, 36);
  };
}

Drawing Coins(const std::vector<int>& cents, int bills, const QString& caption) {
  return [=](QPainter& p) {
    // The coins as the money race draws them, in proportion to the real ones, without their
    // value on the rim: the child tells a coin by its size and colour, as with real money.
    const double billW = 170, gapBill = 15;
    // The summed widths of the coins, each with a gap of 15 percent of its diameter. Values
    // without a coin add nothing.
    double mm = 0;
    for (int c : cents)
      if (const coinart::Coin* coin = coinart::CoinOfCents(c)) mm += coin->diameter * 1.15;
    // What the bills and a margin of 60 leave for the coins: with two bills 725 - 60 - 370 = 295
    // pixels.
    const double room = kQuestionW - 60 - bills * (billW + gapBill);
    // Coins are drawn at up to 4.4 pixels per unit of diameter and shrink together when the row is
    // too long, so their proportions hold. A sum of 200 in 295 pixels gives 1.475. With no coins
    // the division is avoided.
    const double scale = mm > 0 ? std::min(4.4, room / mm) : 1;
    // The group stands in the middle of the picture.
    double x = (kQuestionW - bills * (billW + gapBill) - mm * scale) / 2;
    for (int b = 0; b < bills; ++b) {
      p.setPen(QPen(QColor(40, 100, 40), 3));
      p.setBrush(QColor(190, 230, 180));
      p.drawRect(QRectF(x, 70, billW, 80));
      p.setBrush(QColor(160, 210, 150));
      p.drawEllipse(QPointF(x + 85, 110), 26, 30);
      p.setPen(QColor(30, 80, 30));
      p.setFont(font(26));
      p.drawText(QRectF(x + 4, 72, 40, 30), Qt::AlignCenter, "$1");
      p.drawText(QRectF(x + 126, 118, 40, 30), Qt::AlignCenter, "$1");
      x += billW + gapBill;
    }
    for (int c : cents) {
      const coinart::Coin* coin = coinart::CoinOfCents(c);
      // Skips the same values as the sum above; otherwise the group would no longer be centred.
      if (!coin) continue;
      const double d = coin->diameter * scale;
      // Coins share the middle height of the bills, y = 110, whatever their size.
      coinart::DrawCoin(p, *coin, QPointF(x + d / 2, 110), d / 2, false);
      x += d * 1.15;
    }
    text(p, QRectF(20, 190, kQuestionW - 40, 50), caption.isEmpty() ? QString("Count the money.") : caption,
         30);
  };
}

Drawing Shape(const QString& kind, const QStringList& labels, const QString& caption) {
  return [=](QPainter& p) {
    // With a caption the shape moves left: the widest outlines reach 150 pixels from the centre,
    // to 380, and the caption starts at 420.
    const QPointF c(caption.isEmpty() ? kQuestionW / 2.0 : 230, 125);
    QPolygonF poly;
    // Adds n corners on a circle. As y grows downwards, a start of -90 degrees puts the pentagon's
    // first corner at the top, and the octagon's 22.5 degrees gives it a flat top and upright
    // sides.
    auto regular = [&](int n, double r, double start) {
      for (int i = 0; i < n; ++i) {
        const double a = start + i * 2 * M_PI / n;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
      }
    };
    p.setPen(QPen(QColor(20, 60, 160), 4));
    p.setBrush(QColor(120, 190, 255));
    // The order of the corners matters: label i belongs to the side from corner i to the next. A
    // square's first label is thus its top side, a right triangle's its upright side.
    if (kind == "square")
      poly << c + QPointF(-85, -85) << c + QPointF(85, -85) << c + QPointF(85, 85) << c + QPointF(-85, 85);
    else if (kind == "rectangle")
      poly << c + QPointF(-150, -70) << c + QPointF(150, -70) << c + QPointF(150, 70)
           << c + QPointF(-150, 70);
    else if (kind == "triangle") poly << c + QPointF(0, -95) << c + QPointF(110, 85) << c + QPointF(-110, 85);
    else if (kind == "right triangle")
      poly << c + QPointF(-110, -85) << c + QPointF(-110, 85) << c + QPointF(120, 85);
    else if (kind == "pentagon") regular(5, 100, -M_PI / 2);
    else if (kind == "hexagon") regular(6, 100, 0);
    else if (kind == "octagon") regular(8, 100, M_PI / 8);
    else if (kind == "rhombus")
      poly << c + QPointF(0, -100) << c + QPointF(80, 0) << c + QPointF(0, 100) << c + QPointF(-80, 0);
    else if (kind == "trapezoid")
      poly << c + QPointF(-70, -75) << c + QPointF(70, -75) << c + QPointF(140, 75) << c + QPointF(-140, 75);
    // Circle and oval leave the polygon empty, so the loop for side labels below does nothing for
    // them. An unknown kind draws no shape.
    if (kind == "circle") {
      p.drawEllipse(c, 100, 100);
    } else if (kind == "oval") {
      p.drawEllipse(c, 150, 85);
    } else {
      p.drawPolygon(poly);
      if (kind == "right triangle") {
        p.setBrush(Qt::NoBrush);
        // Relies on the right triangle's second corner being the one with the right angle.
        p.drawRect(QRectF(poly[1].x(), poly[1].y() - 20, 20, 20));
      }
    }
    // Side labels outside the middle of each side, in order.
    p.setPen(kInk);
    // Stops at the shorter of the two lists, so missing labels leave sides bare and surplus ones
    // are ignored.
    for (int i = 0; i < labels.size() && i < poly.size(); ++i) {
      const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
      const QPointF mid = (a + b) / 2;
      QPointF out = mid - c;
      // The distance scales the direction to length 1, then to between 26 and 60 pixels. On a
      // square the top label is centred 26 pixels above its side, and the right one 60 beside it,
      // which clears half of its 100 pixel box.
      const double len = std::hypot(out.x(), out.y());
      // Labels beside upright sides need more room than labels above or below a side.
      if (len > 0) out = out / len * (26 + 34 * std::abs(out.x() / len));
      p.setFont(font(22));
      p.drawText(QRectF(mid.x() + out.x() - 50, mid.y() + out.y() - 14, 100, 28), Qt::AlignCenter, labels[i]);
    }
    // Here only the first label is used, written above a line from the centre. On a circle that
    // line is the radius and ends on the rim.
    if ((kind == "circle" || kind == "oval") && !labels.isEmpty()) {
      p.setPen(QPen(kInk, 3));
      p.drawLine(c, c + QPointF(100, 0));
      p.setFont(font(22));
      p.drawText(QRectF(c.x(), c.y() - 32, 100, 28), Qt::AlignCenter, labels[0]);
    }
    if (!caption.isEmpty()) text(p, QRectF(420, 50, 290, 150), caption, 34);
  };
}

Drawing Solid(const QString& kind, const QStringList& labels) {
  return [=](QPainter& p) {
    const QPointF c(kQuestionW / 2.0, 130);
    const QColor face(255, 190, 90), side(235, 150, 50), top(255, 215, 140);
    p.setPen(QPen(QColor(120, 60, 10), 3));
    // The corners must come in order around the outline, or the face would cross itself. The
    // outline keeps the pen set before.
    auto quad = [&](QPointF a, QPointF b, QPointF cc, QPointF d, const QColor& col) {
      p.setBrush(col);
      p.drawPolygon(QPolygonF{a, b, cc, d});
    };
    if (kind == "cube" || kind == "box") {
      // dx and dy shift the back of the solid to the right and up, which gives it depth.
      const double w = kind == "cube" ? 140 : 220, h = 140, dx = 55, dy = -45;
      // The front face's upper left corner, placed so that front and depth together are centred. A
      // cube spans 140 + 55 = 195 pixels, 97.5 to each side of c.
      const QPointF o = c + QPointF(-w / 2 - dx / 2, -h / 2 - dy / 2);
      quad(o, o + QPointF(w, 0), o + QPointF(w, h), o + QPointF(0, h), face);
      quad(o, o + QPointF(dx, dy), o + QPointF(w + dx, dy), o + QPointF(w, 0), top);
      quad(o + QPointF(w, 0), o + QPointF(w + dx, dy), o + QPointF(w + dx, h + dy), o + QPointF(w, h), side);
      p.setPen(kInk);
      p.setFont(font(22));
      // Labels go in the order width below, height at the left, depth at the right. Only the cube
      // and the box use them.
      if (labels.size() > 0) p.drawText(QRectF(o.x(), o.y() + h + 4, w, 28), Qt::AlignCenter, labels[0]);
      if (labels.size() > 1)
        p.drawText(QRectF(o.x() - 110, o.y() + h / 2 - 14, 100, 28), Qt::AlignRight | Qt::AlignVCenter,
                   labels[1]);
      if (labels.size() > 2)
        p.drawText(QRectF(o.x() + w + dx / 2 + 8, o.y() + h + dy / 2 - 8, 100, 28), Qt::AlignLeft, labels[2]);
    } else if (kind == "cylinder") {
      // The body goes first, so that the ellipses cover its straight top and bottom edges.
      p.setBrush(side);
      p.drawRect(QRectF(c.x() - 80, c.y() - 70, 160, 140));
      p.setBrush(face);
      p.drawEllipse(QPointF(c.x(), c.y() + 70), 80, 25);
      p.setBrush(top);
      p.drawEllipse(QPointF(c.x(), c.y() - 70), 80, 25);
    } else if (kind == "cone") {
      // The triangle's foot is as wide as the ellipse, which is drawn afterwards and hides the
      // straight base line.
      p.setBrush(side);
      p.drawPolygon(QPolygonF{c + QPointF(0, -105), c + QPointF(90, 75), c + QPointF(-90, 75)});
      p.setBrush(face);
      p.drawEllipse(QPointF(c.x(), c.y() + 75), 90, 25);
    } else if (kind == "sphere") {
      // The gradient's centre is moved up and left, so the ball looks lit from there and darkens
      // towards the opposite rim.
      QRadialGradient g(c + QPointF(-35, -35), 130);
      g.setColorAt(0, top);
      g.setColorAt(1, side.darker(120));
      p.setBrush(g);
      p.drawEllipse(c, 105, 105);
    } else if (kind == "pyramid") {
      // A square bottom seen from above and in front: its hidden edges are dashed, so the
      // square shows.
      const QPointF apex = c + QPointF(0, -110);
      // Corners of the bottom: a and b in front, cc and d behind, with front and back edge both
      // 170 pixels long. Only d is hidden.
      const QPointF a = c + QPointF(-115, 75), b = c + QPointF(55, 75), cc = c + QPointF(115, 30),
                    d = c + QPointF(-55, 30);
      p.setBrush(face);
      p.drawPolygon(QPolygonF{apex, a, b});
      p.setBrush(side);
      p.drawPolygon(QPolygonF{apex, b, cc});
      p.setBrush(Qt::NoBrush);
      // The dashed edges meet at the hidden corner and must follow the filled faces, which would
      // otherwise cover them.
      p.setPen(QPen(QColor(120, 60, 10), 2, Qt::DashLine));
      p.drawLine(a, d);
      p.drawLine(d, cc);
      p.drawLine(d, apex);
    }
  };
}

Drawing Angle(int degrees, bool showNumber) {
  return [=](QPainter& p) {
    const QPointF o(260, 200);
    const double a = degrees * M_PI / 180;
    p.setPen(QPen(QColor(20, 60, 160), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o, o + QPointF(300, 0));
    // Up to 90 degrees the arm is 180 long, so at a right angle it ends at y = 20, still inside
    // the picture.
    const double len = degrees > 90 ? 200 : 180;
    // The sine is subtracted so that the angle opens upwards from the arm lying to the right.
    p.drawLine(o, o + QPointF(len * std::cos(a), -len * std::sin(a)));
    p.setPen(QPen(QColor(220, 40, 40), 4));
    p.setBrush(Qt::NoBrush);
    if (degrees == 90) {
      p.drawRect(QRectF(o.x(), o.y() - 36, 36, 36));
    } else {
      // Qt counts arcs in sixteenths of a degree, counterclockwise from three o'clock: 60 degrees
      // is a span of 960.
      p.drawArc(QRectF(o.x() - 60, o.y() - 60, 120, 120), 0, degrees * 16);
    }
    if (showNumber) {
      // The number sits on the line that halves the angle, 95 pixels from the corner and so
      // outside the arc of radius 60.
      const double mid = a / 2;
      text(p, QRectF(o.x() + 95 * std::cos(mid) - 50, o.y() - 95 * std::sin(mid) - 20, 100, 40),
           QString::number(degrees) + QChar(0xB0), 26, QColor(220, 40, 40));
    }
  };
}

Drawing Lines(const QString& kind) {
  return [=](QPainter& p) {
    p.setPen(QPen(QColor(20, 60, 160), 6, Qt::SolidLine, Qt::RoundCap));
    // The brush matches the pen, so the end points of a ray or segment are solid dots.
    p.setBrush(QColor(20, 60, 160));
    auto dot = [&](QPointF a) { p.drawEllipse(a, 8, 8); };
    if (kind == "parallel") {
      arrow(p, QPointF(150, 80), QPointF(580, 80));
      arrow(p, QPointF(580, 80), QPointF(150, 80));
      arrow(p, QPointF(150, 170), QPointF(580, 170));
      arrow(p, QPointF(580, 170), QPointF(150, 170));
    } else if (kind == "perpendicular") {
      // Two lines, each with arrows at both ends: neither may look like a ray.
      arrow(p, QPointF(180, 150), QPointF(560, 150));
      arrow(p, QPointF(560, 150), QPointF(180, 150));
      arrow(p, QPointF(360, 235), QPointF(360, 15));
      arrow(p, QPointF(360, 15), QPointF(360, 235));
      p.setPen(QPen(QColor(220, 40, 40), 4));
      p.setBrush(Qt::NoBrush);
      // The lines cross at (360, 150), which is the lower left corner of this square; it marks the
      // right angle.
      p.drawRect(QRectF(360, 120, 30, 30));
    } else if (kind == "intersecting") {
      // These lines cross at about 46 degrees, so they cannot be taken for perpendicular ones.
      arrow(p, QPointF(180, 40), QPointF(560, 210));
      arrow(p, QPointF(560, 210), QPointF(180, 40));
      arrow(p, QPointF(180, 210), QPointF(560, 60));
      arrow(p, QPointF(560, 60), QPointF(180, 210));
    } else if (kind == "ray") {
      dot(QPointF(170, 125));
      // One arrow only: a ray starts at its dot and goes on in one direction.
      arrow(p, QPointF(170, 125), QPointF(570, 125));
    } else if (kind == "segment") {
      dot(QPointF(170, 125));
      dot(QPointF(560, 125));
      p.drawLine(QPointF(170, 125), QPointF(560, 125));
    } else {
      // Every other kind, "line" among them, is a single line with heads at both ends.
      arrow(p, QPointF(150, 125), QPointF(580, 125));
      arrow(p, QPointF(580, 125), QPointF(150, 125));
    }
  };
}

namespace {
// The dial's top value: the smallest of these that holds the reading with room to spare, so
// the needle never stands at the end of the scale, and whose marks (every tenth of it) include
// the reading, so the needle points at a mark.
double dialTop(double reading) {
  for (double top : {5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0}) {
    // The reading counted in marks. A reading of 2 gets a dial to 5, at mark 4; a reading of 4 is
    // not below 5 * 0.8 and gets a dial to 10. The tolerance allows for rounding in the division.
    const double steps = reading / (top / 10);
    if (reading < top * 0.8 && std::abs(steps - std::round(steps)) < 1e-9) return top;
  }
  // When no listed dial fits, the needle stands upright at the middle mark: 7.5 falls between the
  // marks of all of them and gets a dial to 15.
  return reading * 2;
}
}  // namespace

Drawing Scale(const QString& reading, const QString& thing) {
  return [=](QPainter& p) {
    // "3 lb": a number and the unit the dial is marked in.
    const QStringList parts = reading.split(' ', Qt::SkipEmptyParts);
    const double value = parts.isEmpty() ? 0 : QString(parts[0]).remove(',').toDouble();
    const QString unit = parts.size() > 1 ? parts[1] : QString();
    // For 1500 the dial goes to 5000, since 1500 lies between two marks on the dial to 2000.
    // Numbers then stand every 1000 and marks every 500.
    const double top = dialTop(value), major = top / 5, minor = major / 2;
    const QPointF c(230, 158);
    const double r = 84;
    // The pan with the thing on it, and the scale's body.
    p.setPen(QPen(QColor(90, 60, 20), 3));
    p.setBrush(QColor(240, 170, 60));
    p.drawRoundedRect(QRectF(c.x() - 75, 6, 150, 44), 12, 12);
    text(p, QRectF(c.x() - 73, 8, 146, 40), thing, 22);
    p.setPen(QPen(QColor(60, 60, 80), 4));
    p.setBrush(QColor(170, 170, 180));
    p.drawRect(QRectF(c.x() - 120, 50, 240, 14));
    p.setBrush(QColor(200, 40, 60));
    p.drawRoundedRect(QRectF(c.x() - 110, 64, 220, 182), 20, 20);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // The marks over three quarters of a turn, 0 at the lower left and the dial's top value at
    // the lower right, as on a kitchen scale: a long mark with its number at every fifth of the
    // scale, a short one halfway between.
    const double sweep = 270 * M_PI / 180;
    auto at = [&](double v, double radius) {
      // Zero lies at -135 degrees from upright and the top value at +135. A reading of 2 on a dial
      // to 5 is at -135 + 0.4 * 270 = -27 degrees.
      const double a = -sweep / 2 + v / top * sweep;
      return c + QPointF(radius * std::sin(a), -radius * std::cos(a));
    };
    for (int i = 0; i <= 10; ++i) {
      const bool big = i % 2 == 0;
      p.setPen(QPen(kInk, big ? 3 : 2));
      p.drawLine(at(i * minor, r - (big ? 16 : 9)), at(i * minor, r - 2));
    }
    // The needle reaches the marks; the numbers are written over it with a white edge, so that
    // it hides none of them.
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, at(value, r - 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(c, 7, 7);
    const QFont numbers = font(17);
    for (int i = 0; i <= 5; ++i) {
      // The English locale is fixed, so thousands are written "1,000" whatever the computer's own
      // settings.
      const QString n = QLocale(QLocale::English).toString(i * major, 'f', 0);
      const QPointF at2 = at(i * major, r - 33);
      const QFontMetricsF fm(numbers);
      QPainterPath path;
      // addText starts at the left end of the baseline, so the point moves left by half the width
      // and down by half the capital height to centre the number.
      path.addText(at2 - QPointF(fm.horizontalAdvance(n) / 2, -fm.capHeight() / 2), numbers, n);
      // The white edge is stroked before the fill; in the other order it would eat into the
      // digits.
      p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPath(path);
    }
    // The unit the dial is marked in, at the bottom where the scale leaves room.
    p.setPen(kInk);
    p.setFont(font(18));
    p.drawText(QRectF(c.x() - 30, c.y() + r - 34, 60, 24), Qt::AlignCenter, unit);
    text(p, QRectF(400, 40, 300, 80), "How heavy is the " + thing + "?", 32);
    text(p, QRectF(400, 130, 300, 80), "Read the needle on the dial.", 24);
  };
}

Drawing Jugs(const std::vector<Jug>& jugs) {
  return [=](QPainter& p) {
    // The same gap stands before, between and after the jugs: three jugs leave (725 - 330) / 4 =
    // 98.75 pixels each.
    const double w = 110, gap = (kQuestionW - jugs.size() * w) / (jugs.size() + 1);
    double x = gap;
    for (const Jug& j : jugs) {
      const QRectF body(x, 40, w, 160);
      // The glass is tinted, so that a pale liquid (milk) shows white against its empty part.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 218, 236));
      p.drawRect(body);
      // Lightness runs to 255: kMilk has about 243 and counts as pale, kWater about 172 and does
      // not.
      if (j.liquid.lightness() > 220) {
        // Milk: white in the middle, creamy towards the glass, so it reads as a liquid.
        QLinearGradient cream(body.left(), 0, body.right(), 0);
        cream.setColorAt(0, j.liquid.darker(112));
        cream.setColorAt(0.35, Qt::white);
        cream.setColorAt(1, j.liquid.darker(115));
        p.setBrush(cream);
      } else {
        p.setBrush(j.liquid);
      }
      // The glass holds its label's amount up to its top mark, with room above as a measuring
      // cup has: a full glass shows the empty glass above its liquid.
      const double full = body.height() * 0.8;
      // A full jug is 128 of the glass's 160 pixels high, a half full one 64. The clamp keeps the
      // liquid inside the glass for fractions below 0 or above 1.
      const double h = full * std::clamp(j.fill, 0.0, 1.0);
      p.drawRect(QRectF(body.left(), body.bottom() - h, body.width(), h));
      // An empty jug gets no surface line, which would look like a thin layer on its bottom.
      if (j.liquid.lightness() > 220 && h > 0) {
        // A pale liquid (milk) shows its top edge against the white page.
        p.setPen(QPen(QColor(150, 150, 135), 3));
        p.drawLine(QPointF(body.left(), body.bottom() - h + 1), QPointF(body.right(), body.bottom() - h + 1));
      }
      p.setPen(QPen(QColor(40, 60, 100), 4));
      p.setBrush(Qt::NoBrush);
      QPainterPath glass;
      glass.moveTo(body.topLeft());
      glass.lineTo(body.bottomLeft());
      glass.lineTo(body.bottomRight());
      glass.lineTo(body.topRight());
      p.drawPath(glass);
      // The handle is the right half of an ellipse: from straight down, half a turn
      // counterclockwise, in sixteenths of a degree.
      p.drawArc(QRectF(body.right() - 10, body.top() + 30, 50, 80), -90 * 16, 180 * 16);
      p.setPen(QPen(kInk, 2));
      for (int i = 1; i <= 4; ++i) {
        // The marks divide the same height as the fill, so a jug filled to 0.75 reaches its third
        // mark exactly. The fourth is longer and stands for the full amount.
        const double y = body.bottom() - full * i / 4;
        p.drawLine(QPointF(body.left(), y), QPointF(body.left() + (i == 4 ? 34 : 22), y));
      }
      text(p, QRectF(x - 30, 205, w + 60, 36), j.label, 26);
      x += w + gap;
    }
  };
}

Drawing Calendar(const QString& month, int days, int firstWeekday, int marked) {
  return [=](QPainter& p) {
    const double x0 = 150, cw = 60, ch = 27;
    p.setPen(QPen(QColor(40, 60, 140), 2));
    p.setBrush(QColor(60, 110, 220));
    p.drawRect(QRectF(x0, 8, 7 * cw, 30));
    text(p, QRectF(x0, 8, 7 * cw, 30), month, 22, Qt::white);
    // The columns begin with Sunday, matching a firstWeekday of 0.
    const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) text(p, QRectF(x0 + i * cw, 38, cw, 22), names[i], 16);
    for (int d = 1; d <= days; ++d) {
      // Counts cells from the upper left, with the blank days first. If the 1st is a Wednesday
      // (3), the 5th is cell 7, the first of the second row.
      const int cell = firstWeekday + d - 1;
      // Even a month of six rows fits: 60 + 6 * 27 = 222 of 250 pixels.
      const QRectF r(x0 + (cell % 7) * cw, 60 + (cell / 7) * ch, cw, ch);
      // Set again for each day, because text leaves its own pen behind.
      p.setPen(QPen(QColor(160, 170, 200), 1));
      // A marked day outside 1 to days highlights nothing.
      p.setBrush(d == marked ? QColor(255, 210, 80) : QColor(250, 250, 255));
      p.drawRect(r);
      text(p, r, QString::number(d), 16);
    }
  };
}

Drawing Track(const QStringList& marks, const QString& caption, const std::vector<double>& at) {
  return [=](QPainter& p) {
    const double x0 = 60, x1 = kQuestionW - 60, y = 150;
    p.setPen(QPen(QColor(20, 60, 160), 5));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    // Distances count only if there is one for each mark, at least two, and the last exceeds the
    // first, which also keeps the divisor above zero. Otherwise the marks are spaced evenly.
    const bool toScale = at.size() == size_t(marks.size()) && at.size() > 1 && at.back() > at.front();
    for (int i = 0; i < marks.size(); ++i) {
      // At distances 0, 2 and 10 the middle mark stands at 60 + 0.2 * 605 = 181; spaced evenly it
      // would be at 362.5. A single mark goes to the left end, as dividing by size - 1 would fail.
      const double x = toScale ? x0 + (at[size_t(i)] - at.front()) / (at.back() - at.front()) * (x1 - x0)
                       : marks.size() == 1 ? x0
                                           : x0 + i * (x1 - x0) / (marks.size() - 1);
      p.setPen(QPen(QColor(20, 60, 160), 4));
      p.drawLine(QPointF(x, y - 15), QPointF(x, y + 15));
      text(p, QRectF(x - 60, y + 20, 120, 30), marks[i], 20);
    }
    text(p, QRectF(30, 20, kQuestionW - 60, 90), caption, 38);
  };
}

}  // namespace sqbank
