// drawn: animals and foods that no emoji glyph shows, drawn with Qt in the manner of the emoji
// beside them (soft top-lit fills, a thin darker edge), on the same card and at the same size.
// Each drawing keeps the outline, proportions and markings a child knows the thing by: a jaguar's
// rosettes, a cheetah's spots and tear lines, a hyena's sloping back, an ostrich's long neck.
//
//   subject=<name>   required; see kSubjects at the end of this file
//   bg=<fill>        background (colour or c1,c2 gradient); default transparent
//   pad=<fraction>   margin as a fraction of the smaller side; default 0.04
//
// Every drawing works in a 100 by 100 box (x to the right, y down) fitted into the padded picture;
// animals face left.
#include "recipes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

namespace resgen {

namespace {

using Pts = std::vector<QPointF>;

// A closed smooth outline through the points (Catmull-Rom turned into cubic curves).
QPainterPath blob(const Pts& pts) {
  QPainterPath path;
  const int n = int(pts.size());
  if (n < 3) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i < n; ++i) {
    const QPointF &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n], &p3 = pts[(i + 2) % n];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  path.closeSubpath();
  return path;
}

// An open smooth curve through the points.
QPainterPath curve(const Pts& pts) {
  QPainterPath path;
  const int n = int(pts.size());
  if (n < 2) return path;
  path.moveTo(pts[0]);
  for (int i = 0; i + 1 < n; ++i) {
    const QPointF &p0 = pts[std::max(0, i - 1)], &p1 = pts[i], &p2 = pts[i + 1],
                  &p3 = pts[std::min(n - 1, i + 2)];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry, double angle = 0) {
  QPainterPath e;
  e.addEllipse(QPointF(0, 0), rx, ry);
  QTransform t;
  t.translate(cx, cy);
  t.rotate(angle);
  return t.map(e);
}

QPainterPath polygon(const Pts& pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  path.closeSubpath();
  return path;
}

// Fills a shape lit from above, with a thin edge darker than its colour.
void fill(QPainter& p, const QPainterPath& path, const QColor& c, double edge = 0.9) {
  const QRectF r = path.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, c.lighter(122));
  g.setColorAt(1, c.darker(112));
  p.setPen(edge > 0 ? QPen(c.darker(230), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                    : QPen(Qt::NoPen));
  p.setBrush(g);
  p.drawPath(path);
}

void flat(QPainter& p, const QPainterPath& path, const QColor& c) {
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(path);
}

// A limb, neck or tail: a thick rounded stroke along the points, with the same edge as fill().
void limb(QPainter& p, const Pts& pts, double width, const QColor& c, double edge = 0.9) {
  const QPainterPath path = curve(pts);
  p.setBrush(Qt::NoBrush);
  if (edge > 0) {
    p.setPen(QPen(c.darker(230), width + 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

// A jointed limb: segment i from pts[i] to pts[i + 1] is widths[i] thick (a thick thigh, a thin
// shank), outlined as one piece.
void jointed(QPainter& p, const Pts& pts, const std::vector<double>& widths, const QColor& c,
             double edge = 0.9) {
  p.setBrush(Qt::NoBrush);
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const double w = widths[std::min(i, widths.size() - 1)];
      p.setPen(QPen(pass == 0 ? c.darker(230) : c, pass == 0 ? w + 2 * edge : w, Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
      p.drawLine(pts[i], pts[i + 1]);
    }
}

void line(QPainter& p, const Pts& pts, double width, const QColor& c) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(curve(pts));
}

void eye(QPainter& p, double x, double y, double r) {
  flat(p, ellipse(x, y, r, r), QColor(25, 20, 20));
  flat(p, ellipse(x - r * 0.3, y - r * 0.35, r * 0.35, r * 0.35), QColor(255, 255, 255, 230));
}

// A soft shadow on the ground under a drawing.
void shadow(QPainter& p, double cx, double cy, double rx, double ry) {
  QRadialGradient g(QPointF(cx, cy), rx);
  g.setColorAt(0, QColor(90, 70, 40, 70));
  g.setColorAt(1, QColor(90, 70, 40, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.save();
  p.translate(cx, cy);
  p.scale(1, ry / rx);
  p.drawEllipse(QPointF(0, 0), rx, rx);
  p.restore();
}

// ---- four-legged mammals seen from the side ----

enum class Coat { Plain, Rosettes, Spots, HyenaSpots };

struct Beast {
  double x0, x1;             // body from chest to rump
  double topFront, topBack;  // back line at the shoulder and at the hip
  double bottom, tuck;       // belly line at the chest, and how far the waist is drawn up
  double ground;
  double legW, hindW;
  QPointF head;
  double headR, snout;  // snout length beyond the head circle
  double ear;           // ear size
  bool roundEars;
  Pts tail;
  double tailW;
  QColor coat, belly, muzzle, dark;
  QColor tailTip;  // transparent: none
  Coat marks;
  bool tearLines = false;
  bool mane = false;
  bool whiskers = false;
  int tailRings = 0;  // dark rings near the tail's end
  // How far each leg swings about its top, in degrees (positive: the paw forward, to the left):
  // far front, far hind, near front, near hind. All 0: standing square.
  double swing[4] = {0, 0, 0, 0};
  bool pointedEars = false;  // a cat's upright triangles instead of round ears
};

QPainterPath beastBody(const Beast& b) {
  const double L = b.x1 - b.x0;
  const double midF = (b.topFront + b.bottom) / 2, midB = (b.topBack + b.bottom) / 2;
  return blob({{b.x0 + 3, b.topFront + 1},
               {b.x0 + L * 0.5, (b.topFront + b.topBack) / 2},
               {b.x1 - 5, b.topBack + 1},
               {b.x1, midB},
               {b.x1 - 6, b.bottom - 1},
               {b.x0 + L * 0.55, b.bottom - b.tuck},
               {b.x0 + 7, b.bottom},
               {b.x0 - 1, midF}});
}

void drawBeast(QPainter& p, const Beast& b) {
  const double L = b.x1 - b.x0;
  shadow(p, (b.x0 + b.x1) / 2 - 5, b.ground + 1, L * 0.75, 4);
  const QColor far = b.coat.darker(125);
  // A leg bent as a cat's is: the foreleg nearly straight down to the wrist, the hind leg with
  // the knee forward and the hock back; thick at the top, slim below, a round paw.
  const auto leg = [&](double x, double top, double w, const QColor& c, bool hind, double swing) {
    const double h = b.ground - top - w * 0.35;
    Pts pts = hind ? Pts{{0, 0}, {-h * 0.16, h * 0.42}, {h * 0.12, h * 0.74}, {h * 0.02, h}}
                   : Pts{{0, 0}, {h * 0.05, h * 0.42}, {0, h * 0.8}, {-h * 0.05, h}};
    QTransform t;
    t.translate(x, top);
    t.rotate(swing);
    for (QPointF& q : pts) q = t.map(q);
    jointed(p, pts, {w * 1.45, w * 0.95, w * 0.8}, c);
    const QPointF paw = pts.back();
    fill(p, ellipse(paw.x() - w * 0.22, paw.y() + w * 0.05, w * 0.66, w * 0.4, -swing * 0.5), c);
  };
  // far legs, then the tail, the body, the near legs and the head
  leg(b.x0 + 14, b.bottom - 6, b.legW * 0.92, far, false, b.swing[0]);
  leg(b.x1 - 5, b.bottom - 8, b.hindW * 0.92, far, true, b.swing[1]);
  limb(p, b.tail, b.tailW, b.coat);
  if (b.tailTip.alpha() > 0 && b.tail.size() >= 2) {
    const QPointF end = b.tail.back(), before = b.tail[b.tail.size() - 2];
    limb(p, {before + (end - before) * 0.55, end}, b.tailW * 1.05, b.tailTip);
    const QPointF across(-(end - before).y(), (end - before).x());
    const QPointF unit = across / std::hypot(across.x(), across.y()) * b.tailW * 0.75;
    for (int i = 0; i < b.tailRings; ++i) {
      const QPointF at = before + (end - before) * (0.5 - 0.17 * (i + 1));
      line(p, {at - unit, at + unit}, 1.6, b.tailTip);
    }
  }
  const QPainterPath body = beastBody(b);
  fill(p, body, b.coat);
  // a paler belly
  p.save();
  p.setClipPath(body);
  flat(p, ellipse(b.x0 + L * 0.45, b.bottom + 2, L * 0.45, (b.bottom - b.topFront) * 0.28), b.belly);
  p.restore();
  leg(b.x0 + 7, b.bottom - 6, b.legW, b.coat, false, b.swing[2]);
  leg(b.x1 - 11, b.bottom - 8, b.hindW, b.coat, true, b.swing[3]);
  // the hind thigh, a soft shade on the flank
  p.save();
  p.setClipPath(body);
  flat(p, ellipse(b.x1 - 9, (b.topBack + b.bottom) / 2 + 3, L * 0.16, (b.bottom - b.topBack) * 0.42, 10),
       b.coat.darker(108));
  p.restore();

  if (b.mane)
    for (int i = 0; i < 9; ++i) {
      const double x = b.head.x() + 6 + i * 3.2;
      const double y = b.topFront + (b.head.y() - b.topFront) * (1 - i / 9.0) - 2 + i * 0.3;
      line(p, {{x, y + 3}, {x + 1.5, y - 3.5}}, 2.2, b.dark);
    }

  // markings, on the body and the thigh
  p.save();
  p.setClipPath(body);
  const auto spotsOver = [&](double step, const std::function<void(double, double, int)>& draw) {
    int k = 0;
    for (double y = b.topFront - 4; y < b.bottom + 2; y += step)
      for (double x = b.x0 - 2 + (int((y - b.topFront) / step) % 2) * step / 2; x < b.x1 + 2; x += step, ++k)
        draw(x + ((k * 37) % 7 - 3) * step * 0.06, y + ((k * 53) % 5 - 2) * step * 0.07, k);
  };
  if (b.marks == Coat::Rosettes) {
    spotsOver(8.5, [&](double x, double y, int k) {
      flat(p, ellipse(x, y, 1.5, 1.4), b.dark.lighter(160));
      for (int s = 0; s < 5; ++s) {  // a broken ring of dark blotches round a darker centre
        const double a = (s * 72 + k * 23) * M_PI / 180;
        flat(p, ellipse(x + std::cos(a) * 3.1, y + std::sin(a) * 2.8, 1.35, 0.95, s * 72 + k * 23 + 90),
             b.dark);
      }
    });
  } else if (b.marks == Coat::Spots) {
    spotsOver(4.2, [&](double x, double y, int) { flat(p, ellipse(x, y, 1.05, 1.0), b.dark); });
  } else if (b.marks == Coat::HyenaSpots) {
    spotsOver(6.5, [&](double x, double y, int k) { flat(p, ellipse(x, y, 1.9, 1.5, k * 31), b.dark); });
  }
  p.restore();

  // head: skull, snout, ears, face
  const double r = b.headR;
  const QPointF h = b.head;
  const auto earAt = [&](double dx) {
    const QPointF base(h.x() + dx, h.y() - r * 0.75);
    if (b.pointedEars) {  // an upright triangle, pale inside
      fill(p,
           polygon({{base.x() - b.ear * 0.7, base.y() + 1.5},
                    {base.x() + b.ear * 0.1, base.y() - b.ear * 1.15},
                    {base.x() + b.ear * 0.75, base.y() + 1.5}}),
           b.coat);
      flat(p,
           polygon({{base.x() - b.ear * 0.35, base.y() + 0.8},
                    {base.x() + b.ear * 0.1, base.y() - b.ear * 0.6},
                    {base.x() + b.ear * 0.4, base.y() + 0.8}}),
           b.dark.lighter(170));
    } else if (b.roundEars) {
      fill(p, ellipse(base.x(), base.y() - b.ear * 0.55, b.ear * 0.75, b.ear * 0.85), b.coat);
      flat(p, ellipse(base.x(), base.y() - b.ear * 0.45, b.ear * 0.42, b.ear * 0.5), b.dark.lighter(140));
    } else {
      fill(p,
           polygon({{base.x() - b.ear * 0.65, base.y() + 1},
                    {base.x() + 0.3, base.y() - b.ear * 1.2},
                    {base.x() + b.ear * 0.7, base.y() + 1.5}}),
           b.coat);
      flat(p,
           polygon({{base.x() - b.ear * 0.3, base.y() + 0.5},
                    {base.x() + 0.2, base.y() - b.ear * 0.7},
                    {base.x() + b.ear * 0.35, base.y() + 0.8}}),
           b.dark.lighter(150));
    }
  };
  earAt(r * 0.45);
  const QPainterPath skull = blob({{h.x() - r * 0.9, h.y() - r * 0.35},
                                   {h.x() - r * 0.2, h.y() - r},
                                   {h.x() + r * 0.75, h.y() - r * 0.7},
                                   {h.x() + r, h.y() + r * 0.1},
                                   {h.x() + r * 0.45, h.y() + r * 0.9},
                                   {h.x() - r * 0.5, h.y() + r * 0.75}});
  fill(p, skull, b.coat);
  const QPainterPath snout = blob({{h.x() - r * 0.55, h.y() - r * 0.15},
                                   {h.x() - r * 0.7 - b.snout, h.y() + r * 0.05},
                                   {h.x() - r * 0.6 - b.snout, h.y() + r * 0.55},
                                   {h.x() - r * 0.1, h.y() + r * 0.8}});
  fill(p, snout, b.muzzle, 0.6);
  earAt(-r * 0.2);
  p.save();
  p.setClipPath(skull);
  if (b.marks == Coat::Spots || b.marks == Coat::Rosettes)
    for (int i = 0; i < 7; ++i)
      flat(p, ellipse(h.x() - r * 0.1 + (i % 3) * r * 0.3, h.y() - r * 0.55 + (i / 3) * r * 0.25, 0.75, 0.7),
           b.dark);
  p.restore();
  // nose, mouth, eye
  const QPointF nose(h.x() - r * 0.62 - b.snout, h.y() + r * 0.1);
  flat(p,
       blob({{nose.x() - 1.3, nose.y() - 1},
             {nose.x() + 1.6, nose.y() - 1.2},
             {nose.x() + 0.6, nose.y() + 1.3},
             {nose.x() - 1.2, nose.y() + 0.8}}),
       QColor(40, 28, 28));
  line(p,
       {{nose.x() + 0.4, nose.y() + 1.2},
        {nose.x() + 1.2, nose.y() + r * 0.45},
        {nose.x() + r * 0.6, nose.y() + r * 0.5}},
       0.7, QColor(40, 28, 28));
  const QPointF e(h.x() - r * 0.25, h.y() - r * 0.28);
  flat(p, ellipse(e.x(), e.y(), r * 0.2, r * 0.15, -10), QColor(235, 200, 90));
  eye(p, e.x() - 0.2, e.y(), r * 0.12);
  if (b.whiskers) {
    // a dark patch each side of the muzzle, and whiskers
    flat(p, ellipse(nose.x() + r * 0.5, nose.y() + r * 0.35, r * 0.2, r * 0.14), b.dark);
    for (int i = 0; i < 3; ++i)
      line(
          p,
          {{nose.x() + r * 0.45, nose.y() + r * 0.35}, {nose.x() - r * 0.6, nose.y() + r * (0.1 + i * 0.22)}},
          0.45, QColor(60, 50, 40));
  }
  if (b.tearLines)
    line(p,
         {{e.x() - r * 0.1, e.y() + r * 0.12},
          {e.x() - r * 0.2, e.y() + r * 0.45},
          {nose.x() + r * 0.55, nose.y() + r * 0.52}},
         1.3, QColor(30, 22, 18));
}

// The big cats and the hyena, one row a beast, in the order of Beast's fields: body, legs, head,
// tail, colours, markings, pose. Each stands its own way, so that no two share one outline: the
// jaguar stocky and square on short legs with rosettes, the cheetah slender and small-headed at
// full stretch with solid spots and tear lines, the cougar long and plain tawny, walking, with a
// long dark-tipped tail curling up at its end, the hyena high at the shoulder with a low rump, a
// mane and blotched spots.
const Beast kJaguar{30,
                    82,
                    38,
                    39,
                    64,
                    2,
                    86,
                    9.5,
                    10,
                    {22, 41},
                    12.5,
                    2.5,
                    4.5,
                    true,
                    {{81, 46}, {90, 56}, {92, 68}, {97, 73}},
                    5,
                    QColor(226, 160, 56),
                    QColor(248, 228, 186),
                    QColor(246, 222, 176),
                    QColor(40, 26, 16),
                    QColor(40, 26, 16),
                    Coat::Rosettes};
const Beast kCheetah{30,
                     80,
                     40,
                     41,
                     55,
                     9,
                     84,
                     4.4,
                     5.2,
                     {22, 40},
                     7.6,
                     1.2,
                     2.6,
                     true,
                     {{79, 45}, {88, 49}, {96, 51}, {102, 46}},
                     3.4,
                     QColor(236, 190, 104),
                     QColor(252, 240, 214),
                     QColor(250, 236, 206),
                     QColor(30, 22, 16),
                     QColor(30, 22, 16),
                     Coat::Spots,
                     /*tearLines*/ true,
                     false,
                     false,
                     /*tailRings*/ 3,
                     /*swing: at full stretch, forelegs reaching, hind legs pushing off*/ {30, -40, 46, -28}};
const Beast kCougar{28,
                    82,
                    42,
                    41,
                    62,
                    4,
                    88,
                    7,
                    8,
                    {20, 41},
                    8.4,
                    2.8,
                    3.2,
                    false,
                    {{81, 47}, {89, 58}, {90, 72}, {89, 82}, {94, 88}, {100, 85}},
                    5,
                    QColor(192, 146, 96),
                    QColor(236, 220, 196),
                    QColor(246, 240, 230),
                    QColor(70, 46, 30),
                    QColor(58, 38, 26),
                    Coat::Plain,
                    false,
                    false,
                    /*whiskers*/ true,
                    0,
                    /*swing: walking, the near foreleg stepping out*/ {4, 10, 24, -14},
                    /*pointedEars*/ true};
const Beast kHyena{30,
                   78,
                   34,
                   46,
                   62,
                   3,
                   88,
                   7,
                   7.5,
                   {21, 42},
                   10,
                   5,
                   5.5,
                   true,
                   {{77, 50}, {83, 58}, {85, 66}},
                   4.5,
                   QColor(196, 168, 120),
                   QColor(222, 204, 166),
                   QColor(70, 56, 46),
                   QColor(74, 52, 34),
                   QColor(46, 36, 28),
                   Coat::HyenaSpots,
                   false,
                   /*mane*/ true};

// ---- the other animals ----

void yak(QPainter& p) {
  const QColor hair(62, 44, 34), horn(236, 226, 200);
  shadow(p, 52, 87, 42, 4);
  // legs below the long hair
  for (double x : {30.0, 38.0, 70.0, 78.0}) {
    limb(p, {{x, 70}, {x, 86}}, 7, hair.darker(x == 38 || x == 78 ? 130 : 100));
    fill(p, ellipse(x - 1, 86.5, 4, 2), QColor(40, 36, 34));
  }
  // body with a hump over the shoulders and a skirt of long hair hanging almost to the ground
  Pts body{{26, 36}, {36, 24}, {48, 27}, {70, 31}, {84, 36}, {88, 50}, {87, 62}};
  for (int i = 0; i <= 12; ++i)  // the fringe, right to left
    body.push_back({86 - i * 5.2, i % 2 ? 74.5 : 79});
  body.push_back({20, 60});
  body.push_back({18, 46});
  fill(p, polygon(body).simplified(), hair);
  p.save();
  p.setClipPath(polygon(body));
  for (int i = 0; i < 26; ++i) {  // long strands
    const double x = 22 + i * 2.6;
    line(p, {{x, 44 + (i % 3) * 3}, {x - 1, 60 + (i % 4) * 2}, {x + 0.5, 80}}, 0.8, hair.lighter(150));
  }
  p.restore();
  // a tail with a long tuft
  limb(p, {{86, 40}, {93, 50}, {94, 62}}, 4, hair);
  // the head, held low, with a white face and curved horns
  const QPainterPath head = blob({{8, 44}, {14, 36}, {24, 37}, {27, 48}, {20, 60}, {10, 60}, {6, 53}});
  fill(p, head, hair);
  flat(p, blob({{10, 46}, {16, 41}, {21, 47}, {18, 58}, {11, 58}, {8, 52}}), QColor(232, 226, 214));
  limb(p, {{14, 39}, {8, 34}, {7, 27}, {11, 24}}, 3.4, horn, 0.7);
  limb(p, {{22, 39}, {27, 33}, {26, 26}, {22, 24}}, 3.4, horn, 0.7);
  flat(p, blob({{6, 39}, {12, 36}, {14, 41}, {7, 43}}), hair.lighter(120));  // ear
  flat(p, ellipse(13, 56.5, 4.6, 2.6), QColor(70, 60, 58));                  // nose
  flat(p, ellipse(11.3, 56.2, 0.9, 0.7), QColor(20, 16, 16));
  flat(p, ellipse(15, 56.2, 0.9, 0.7), QColor(20, 16, 16));
  eye(p, 12, 47, 1.4);
  eye(p, 20, 47, 1.4);
}

void porcupine(QPainter& p) {
  const QColor fur(92, 70, 52), quillBase(240, 232, 214), quillTip(28, 22, 20);
  shadow(p, 52, 82, 40, 4);
  // feet
  for (double x : {28.0, 40.0, 62.0, 72.0}) fill(p, ellipse(x, 80, 4.5, 2.6), QColor(50, 40, 34));
  const QPainterPath body =
      blob({{18, 64}, {26, 46}, {46, 36}, {70, 38}, {86, 52}, {88, 70}, {70, 80}, {34, 80}});
  fill(p, body, fur);
  // a thick coat of long quills, pale with black tips, fanning up and back from the body
  for (int i = 0; i < 70; ++i) {
    const double t = i / 69.0;
    const double a =
        (200 + t * 150 + (i % 3 - 1) * 6) * M_PI / 180;  // from the neck over the back to the tail
    const QPointF root(54 + std::cos(a) * 26, 62 + std::sin(a) * 20);
    const double len = 18 + (i * 37 % 9) + std::sin(t * M_PI) * 10;
    const QPointF dir(std::cos(a + 0.25), std::sin(a + 0.25));
    const QPointF tip = root + dir * len;
    line(p, {root, root + dir * len * 0.72}, 1.5, quillBase);
    line(p, {root + dir * len * 0.7, tip}, 1.3, quillTip);
  }
  for (int i = 0; i < 40; ++i) {  // shorter quills over the back, lying flat
    const double x = 30 + (i % 20) * 2.8, y = 44 + (i / 20) * 6 + (i % 3);
    line(p, {{x, y + 4}, {x + 5, y - 3}}, 1.2, i % 2 ? quillBase : quillTip);
  }
  // the face: a short blunt snout and a dark round nose, small round ear
  const QPainterPath face = blob({{8, 64}, {14, 54}, {26, 52}, {32, 62}, {28, 74}, {14, 74}});
  fill(p, face, fur.darker(115));
  flat(p, ellipse(9.5, 64, 3.2, 2.8), QColor(24, 18, 16));
  fill(p, ellipse(25, 55, 2.8, 2.6), fur.darker(140), 0.5);
  eye(p, 17, 61, 1.7);
}

void meerkat(QPainter& p) {
  const QColor fur(210, 176, 128), pale(238, 220, 186), dark(60, 42, 30);
  shadow(p, 54, 90, 30, 3.5);
  // the tail on the ground, propping it up
  limb(p, {{58, 84}, {70, 88}, {84, 88}, {94, 85}}, 4, fur);
  limb(p, {{88, 87}, {94, 85}}, 3.6, dark);
  // sitting up on its hind legs
  fill(p, ellipse(50, 84, 8, 4), fur.darker(110));
  const QPainterPath body =
      blob({{46, 30}, {54, 30}, {60, 44}, {62, 62}, {60, 80}, {50, 88}, {40, 84}, {38, 64}, {40, 44}});
  fill(p, body, fur);
  p.save();
  p.setClipPath(body);
  flat(p, ellipse(45, 62, 6, 20), pale);
  for (int i = 0; i < 6; ++i)  // faint dark bands across the back
    line(p, {{56, 48 + i * 5}, {61, 47 + i * 5}}, 1.6, fur.darker(135));
  p.restore();
  // front paws held together in front of the chest
  limb(p, {{42, 48}, {36, 54}, {37, 58}}, 3.5, fur);
  limb(p, {{46, 49}, {41, 55}, {41, 59}}, 3.5, fur);
  // a small head on a slim neck, pointed nose, dark eye patch, small dark ear
  const QPainterPath head = blob({{38, 20}, {46, 13}, {56, 15}, {58, 23}, {52, 30}, {42, 30}, {33, 27}});
  fill(p, head, fur);
  flat(p, ellipse(35.5, 25.5, 2.3, 1.8), QColor(36, 26, 22));
  flat(p, ellipse(45, 21, 3.6, 2.8, -15), dark);
  eye(p, 45, 21, 1.5);
  fill(p, ellipse(53, 18.5, 2.6, 2.4), dark, 0.4);
}

void quail(QPainter& p) {
  const QColor back(140, 112, 86), chest(120, 132, 156), belly(236, 214, 170), face(26, 22, 22);
  shadow(p, 55, 84, 30, 3.5);
  line(p, {{48, 72}, {46, 84}}, 1.8, QColor(120, 90, 70));
  line(p, {{60, 72}, {60, 84}}, 1.8, QColor(120, 90, 70));
  line(p, {{42, 84}, {50, 84}}, 1.4, QColor(120, 90, 70));
  line(p, {{56, 84}, {64, 84}}, 1.4, QColor(120, 90, 70));
  // a short upturned tail and a round, plump body
  fill(p, blob({{76, 52}, {90, 46}, {92, 50}, {80, 60}}), back.darker(120));
  const QPainterPath body = ellipse(56, 58, 25, 18);
  fill(p, body, back);
  p.save();
  p.setClipPath(body);
  flat(p, ellipse(40, 56, 16, 14), chest);
  flat(p, ellipse(50, 74, 18, 8), belly);
  for (int i = 0; i < 12; ++i) {  // the scaly belly
    const double x = 40 + (i % 6) * 5 + (i / 6) * 2.5, y = 69 + (i / 6) * 4;
    p.setPen(QPen(QColor(110, 80, 60), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(x - 2, y - 2, 4, 4), 200 * 16, 140 * 16);
  }
  p.restore();
  // the folded wing with pale streaks
  const QPainterPath wing = blob({{50, 52}, {66, 46}, {80, 52}, {74, 62}, {58, 62}});
  fill(p, wing, back.darker(110));
  for (int i = 0; i < 4; ++i) line(p, {{56 + i * 5, 58}, {62 + i * 5, 51}}, 0.9, QColor(236, 220, 190));
  // head with the black face, a white line round it, and the forward-curling plume on top
  const QPainterPath head = ellipse(35, 37, 9.5, 8.5);
  fill(p, head, QColor(112, 96, 84));
  p.save();
  p.setClipPath(head);
  flat(p, blob({{25, 38}, {32, 34}, {38, 40}, {34, 47}, {27, 46}}), face);
  line(p, {{28, 33}, {36, 32.5}, {41, 36}}, 1.3, QColor(250, 250, 245));
  line(p, {{31, 35.5}, {37, 40}, {34, 46.5}}, 1.3, QColor(250, 250, 245));
  p.restore();
  fill(p, blob({{34, 30}, {33, 22}, {29, 17}, {25, 18}, {28, 20}, {31, 24}, {31, 30}}), face, 0.5);
  flat(p, polygon({{26.5, 38}, {21.5, 40}, {26.5, 41.5}}), QColor(40, 34, 30));
  eye(p, 31, 36.5, 1.4);
}

void vulture(QPainter& p) {
  const QColor body(54, 42, 38), skin(206, 64, 56), ruff(236, 228, 214);
  // the branch it sits on
  limb(p, {{4, 82}, {40, 80}, {70, 83}, {96, 80}}, 5, QColor(120, 86, 52));
  // talons round the branch
  for (double x : {48.0, 58.0}) line(p, {{x, 70}, {x, 80}, {x - 3, 82}}, 2, QColor(150, 150, 150));
  // a big hunched body with folded dark wings reaching past the tail
  const QPainterPath b =
      blob({{40, 34}, {58, 24}, {76, 32}, {88, 58}, {94, 90}, {84, 86}, {70, 72}, {50, 74}, {38, 58}});
  fill(p, b, body);
  p.save();
  p.setClipPath(b);
  for (int i = 0; i < 6; ++i)  // flight feathers, a little paler
    line(p, {{62 + i * 3, 46 + i * 2}, {72 + i * 3.5, 72 + i * 2.5}}, 1.1, body.lighter(170));
  p.restore();
  // the bare, wrinkled neck and red bald head, reaching forward and down
  limb(p, {{44, 34}, {34, 30}, {28, 34}}, 6.5, skin);
  const QPainterPath head = blob({{18, 32}, {24, 25}, {33, 27}, {34, 35}, {26, 39}, {19, 38}});
  fill(p, head, skin);
  // the hooked pale beak
  fill(p, blob({{19, 31}, {10, 32}, {7, 36}, {9, 39}, {11, 35.5}, {19, 37}}), QColor(236, 226, 196), 0.6);
  flat(p, ellipse(15, 33.5, 1, 0.7), QColor(60, 40, 30));
  eye(p, 25, 30, 1.4);
  // the white ruff of feathers round the base of the neck
  Pts r;
  for (int i = 0; i < 12; ++i) {
    const double a = (i * 30) * M_PI / 180;
    r.push_back({47 + std::cos(a) * (i % 2 ? 7 : 9), 36 + std::sin(a) * (i % 2 ? 5.5 : 7)});
  }
  fill(p, blob(r), ruff, 0.6);
}

void ostrich(QPainter& p) {
  const QColor feathers(34, 30, 30), skin(226, 164, 150), white(248, 246, 240);
  shadow(p, 55, 94, 28, 3);
  // long bare legs with thick thighs and two-toed feet
  limb(p, {{52, 52}, {48, 70}, {44, 92}}, 4, skin.darker(115));
  limb(p, {{60, 52}, {62, 72}, {60, 92}}, 4, skin);
  fill(p, blob({{40, 91}, {47, 90}, {49, 94}, {38, 95}}), skin.darker(120), 0.5);
  fill(p, blob({{55, 91}, {63, 90}, {65, 94}, {53, 95}}), skin, 0.5);
  fill(p, ellipse(58, 54, 7, 9, -10), skin, 0.6);
  // the big round black body with white plumes on the wing and the tail
  const QPainterPath b = blob({{36, 36}, {52, 26}, {74, 28}, {86, 38}, {78, 52}, {56, 58}, {40, 52}});
  fill(p, b, feathers);
  fill(p, blob({{78, 30}, {92, 24}, {97, 34}, {90, 44}, {82, 42}}), white, 0.6);
  fill(p, blob({{58, 42}, {72, 44}, {80, 50}, {68, 52}, {58, 50}}), white, 0.6);
  // the long, thin, bare neck and the small head with its flat beak and big eye
  limb(p, {{42, 34}, {32, 24}, {26, 12}, {24, 6}}, 4.2, skin);
  fill(p, ellipse(23, 6, 5, 3.6), skin.lighter(105), 0.6);
  fill(p, blob({{19, 5.5}, {11, 6.5}, {11.5, 8.5}, {19, 8.5}}), QColor(230, 190, 150), 0.5);
  eye(p, 23.5, 5, 1.3);
}

void alligator(QPainter& p) {
  const QColor hide(58, 72, 48), belly(172, 170, 132);
  shadow(p, 50, 74, 46, 3.5);
  // far legs
  limb(p, {{30, 62}, {26, 70}, {22, 72}}, 5, hide.darker(130));
  limb(p, {{66, 62}, {64, 70}, {60, 72}}, 5, hide.darker(130));
  // a long low body and a thick tail that tapers to a point
  const QPainterPath b =
      blob({{20, 56}, {36, 50}, {60, 51}, {78, 55}, {98, 64}, {80, 66}, {60, 68}, {36, 68}, {22, 66}});
  fill(p, b, hide);
  p.save();
  p.setClipPath(b);
  flat(p, ellipse(48, 71, 30, 5), belly);
  p.restore();
  // ridges along the back and tail
  for (int i = 0; i < 12; ++i) {
    const double x = 30 + i * 5.6, y = 50.5 + i * 0.5 + (i > 7 ? (i - 7) * 1.6 : 0);
    fill(p, polygon({{x - 2, y + 1.2}, {x, y - 3}, {x + 2, y + 1.2}}), hide.darker(120), 0.4);
  }
  for (int i = 0; i < 14; ++i)  // rows of bumpy scales
    flat(p, ellipse(30 + (i % 7) * 6.5, 56 + (i / 7) * 4.5, 1.8, 1.2), hide.lighter(125));
  // near legs, splayed
  limb(p, {{36, 62}, {32, 70}, {28, 73}}, 5.5, hide);
  limb(p, {{70, 62}, {70, 70}, {66, 73}}, 5.5, hide);
  for (double x : {28.0, 66.0}) line(p, {{x - 2.5, 74}, {x, 73}, {x + 2.5, 74}}, 1.2, hide.darker(150));
  // the broad head with a wide, rounded snout (a U, not a V)
  const QPainterPath head = blob({{4, 58}, {8, 52}, {20, 50}, {26, 53}, {26, 62}, {16, 64}, {6, 63}});
  fill(p, head, hide);
  line(p, {{5, 59}, {14, 60}, {24, 58}}, 0.9, hide.darker(190));  // the mouth
  for (int i = 0; i < 4; ++i)                                     // a few upper teeth
    fill(p, polygon({{8 + i * 4, 59.4}, {9 + i * 4, 61.6}, {10 + i * 4, 59.6}}), QColor(245, 242, 228), 0.3);
  fill(p, ellipse(21, 49.5, 3, 2.4), hide, 0.6);  // the eye bump
  eye(p, 21.2, 49.2, 1.2);
  fill(p, ellipse(6, 52.5, 1.8, 1.2), hide.darker(110), 0.4);  // nostril bump
}

void urchin(QPainter& p) {
  // the sea: water over a sandy floor, a few bubbles
  const QPainterPath sea = [] {
    QPainterPath r;
    r.addRoundedRect(QRectF(2, 8, 96, 86), 12, 12);
    return r;
  }();
  QLinearGradient water(0, 8, 0, 94);
  water.setColorAt(0, QColor(150, 214, 240));
  water.setColorAt(1, QColor(60, 140, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(water);
  p.drawPath(sea);
  p.save();
  p.setClipPath(sea);
  fill(p, blob({{-4, 80}, {30, 74}, {70, 76}, {104, 72}, {104, 100}, {-4, 100}}), QColor(232, 208, 150), 0);
  for (int i = 0; i < 5; ++i) flat(p, ellipse(16 + i * 17, 86 + (i % 2) * 4, 3, 1.4), QColor(205, 180, 120));
  p.restore();
  for (const QPointF& b : {QPointF(78, 22), QPointF(84, 32), QPointF(76, 40)}) {
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(b, 2.4, 2.4);
  }
  // the urchin sits on the sand: a low round shell bristling with long purple spines
  const QPointF c(48, 60);
  const QColor spine(96, 38, 120), shell(130, 60, 150);
  for (int i = 0; i < 64; ++i) {
    const double a = (i * 360.0 / 64 + (i % 2) * 2.5) * M_PI / 180;
    if (std::sin(a) > 0.45) continue;  // no spines into the sand
    const double len = 30 + (i % 3) * 4 - (i % 5);
    const QPointF dir(std::cos(a), std::sin(a) * 0.9);
    p.setPen(QPen(spine.darker(i % 2 ? 140 : 110), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * 10, c + dir * len);
  }
  QRadialGradient g(c + QPointF(-5, -6), 20);
  g.setColorAt(0, shell.lighter(150));
  g.setColorAt(1, shell.darker(130));
  p.setPen(QPen(shell.darker(220), 0.8));
  p.setBrush(g);
  p.drawPath(blob({{28, 66}, {30, 52}, {48, 42}, {66, 52}, {68, 66}, {48, 72}}));
  for (int i = 0; i < 24; ++i)  // spine bases on the shell
    flat(p, ellipse(34 + (i % 8) * 4.2, 52 + (i / 8) * 5 + (i % 2), 0.9, 0.9), shell.darker(170));
}

void mantis(QPainter& p) {
  const QColor green(112, 186, 60), darker(70, 140, 40);
  // walking legs: long and thin
  for (const Pts& l : {Pts{{50, 58}, {42, 70}, {38, 86}}, Pts{{54, 59}, {60, 72}, {58, 86}},
                       Pts{{62, 60}, {74, 72}, {82, 86}}, Pts{{58, 59}, {66, 74}, {70, 86}}})
    limb(p, l, 1.8, darker, 0.5);
  // the long abdomen under folded wings
  fill(p, blob({{50, 56}, {70, 52}, {94, 60}, {90, 66}, {66, 66}, {50, 62}}), green);
  fill(p, blob({{52, 54}, {72, 50}, {92, 58}, {70, 59}}), QColor(170, 220, 120), 0.6);
  // the long neck-like thorax rising to the head
  limb(p, {{54, 58}, {44, 44}, {36, 30}}, 4, green);
  // the raptorial front legs, folded as if praying, with spines
  limb(p, {{40, 38}, {34, 50}, {28, 46}, {26, 38}}, 3.4, green);
  for (int i = 0; i < 3; ++i)
    line(p, {{33 - i * 2.4, 48.5 - i * 2.5}, {31.5 - i * 2.4, 51 - i * 2.5}}, 0.7, darker.darker(140));
  limb(p, {{43, 40}, {39, 52}, {33, 50}, {30, 42}}, 3, darker);
  // a triangular head with big eyes at its corners, and long feelers
  fill(p, polygon({{28, 22}, {42, 20}, {35, 33}}), green);
  fill(p, ellipse(28.5, 22.5, 3.2, 3.6), QColor(150, 200, 90), 0.6);
  fill(p, ellipse(41.5, 20.5, 3.2, 3.6), QColor(150, 200, 90), 0.6);
  flat(p, ellipse(28, 23, 1.3, 1.5), QColor(40, 50, 30));
  flat(p, ellipse(41, 21, 1.3, 1.5), QColor(40, 50, 30));
  line(p, {{33, 21}, {26, 10}, {18, 4}}, 0.6, darker);
  line(p, {{36, 20.5}, {36, 8}, {32, 2}}, 0.6, darker);
}

void cicada(QPainter& p) {
  const QColor body(34, 34, 30), eyeRed(196, 40, 30), vein(224, 132, 40);
  // seen from above: two pairs of clear, veined wings folded like a tent beyond the body
  for (int side : {-1, 1}) {
    const auto X = [side](double dx) { return 50 + side * dx; };
    const QPainterPath fore =
        blob({{X(6), 34}, {X(20), 42}, {X(24), 66}, {X(14), 92}, {X(5), 86}, {X(3), 50}});
    p.setPen(QPen(vein, 1));
    p.setBrush(QColor(220, 240, 250, 150));
    p.drawPath(fore);
    line(p, {{X(5), 36}, {X(18), 44}, {X(22), 64}}, 1.4, vein);  // the thick front vein
    for (int i = 0; i < 5; ++i)
      line(p, {{X(6 + i * 2.5), 48 + i * 3}, {X(9 + i * 1.5), 84 - i * 5}}, 0.6, vein.darker(120));
    line(p, {{X(6), 76}, {X(14), 78}, {X(19), 72}}, 0.6, vein.darker(120));
  }
  // the broad body and the wide head with bulging red eyes set far apart
  fill(p, blob({{40, 36}, {50, 32}, {60, 36}, {58, 62}, {50, 70}, {42, 62}}), body);
  fill(p, blob({{36, 24}, {50, 20}, {64, 24}, {62, 32}, {50, 36}, {38, 32}}), body.lighter(120));
  p.save();
  p.setClipPath(blob({{40, 36}, {50, 32}, {60, 36}, {58, 62}, {50, 70}, {42, 62}}));
  line(p, {{43, 42}, {50, 46}, {57, 42}}, 1.4, vein);  // the mark on the back
  p.restore();
  for (double x : {35.0, 65.0}) {
    fill(p, ellipse(x, 27, 5, 4.5), eyeRed);
    flat(p, ellipse(x - 1.2, 25.8, 1.4, 1.2), QColor(255, 220, 210, 220));
  }
  // six legs peeking out at the sides
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i)
      line(p, {{50 + side * 8, 40 + i * 6}, {50 + side * 14, 42 + i * 7}, {50 + side * 16, 48 + i * 7}}, 1.2,
           body);
}

void moth(QPainter& p) {
  // seen from above, resting with its broad wings spread flat in a wide triangle; dusty brown-grey
  // with wavy bands and a dark eyespot, a furry body and feathery antennae
  const QColor wing(168, 146, 120), band(110, 90, 72), body(120, 100, 80);
  for (int side : {-1, 1}) {
    const auto X = [side](double dx) { return 50 + side * dx; };
    const QPainterPath hind = blob({{X(3), 52}, {X(26), 56}, {X(34), 70}, {X(22), 80}, {X(6), 72}});
    fill(p, hind, wing.lighter(110));
    const QPainterPath fore =
        blob({{X(3), 34}, {X(30), 26}, {X(47), 36}, {X(44), 50}, {X(24), 60}, {X(5), 56}});
    fill(p, fore, wing);
    p.save();
    p.setClipPath(fore);
    for (int i = 0; i < 3; ++i)
      line(p, {{X(8 + i * 10), 30}, {X(12 + i * 10), 40}, {X(9 + i * 10), 48}, {X(13 + i * 10), 58}}, 1.1,
           band);
    p.restore();
    flat(p, ellipse(X(26), 42, 3.6, 3.2), QColor(70, 54, 44));
    flat(p, ellipse(X(26), 42, 1.6, 1.4), QColor(230, 214, 180));
    // a feathery antenna
    line(p, {{X(2), 26}, {X(8), 14}, {X(16), 8}}, 0.9, body.darker(140));
    for (int i = 0; i < 6; ++i) {
      const double t = i / 6.0;
      const QPointF a(X(3 + t * 12), 24 - t * 15);
      line(p, {a, a + QPointF(side * 2.6, 1.6)}, 0.6, body.darker(140));
      line(p, {a, a + QPointF(-side * 1.4, -2.2)}, 0.6, body.darker(140));
    }
  }
  // a thick, furry body
  fill(p, blob({{50, 24}, {55, 30}, {55, 56}, {50, 74}, {45, 56}, {45, 30}}), body);
  for (int i = 0; i < 8; ++i) line(p, {{46, 32 + i * 5}, {54, 32 + i * 5}}, 0.7, body.darker(130));
  fill(p, ellipse(50, 24, 5, 4.2), body.lighter(110));
  flat(p, ellipse(47, 22.5, 1.5, 1.5), QColor(30, 24, 20));
  flat(p, ellipse(53, 22.5, 1.5, 1.5), QColor(30, 24, 20));
}

void newt(QPainter& p) {
  // a red eft seen from above, curving across the picture: bright orange skin, a row of red spots
  // ringed in black along each side, a long tail flattened like a paddle, four little splayed feet
  const QColor skin(240, 112, 30), spot(220, 30, 20);
  const Pts spine{{16, 30}, {28, 38}, {44, 46}, {58, 54}, {70, 66}, {78, 80}, {90, 90}};
  const auto foot = [&](QPointF hip, QPointF knee, QPointF paw) {
    limb(p, {hip, knee, paw}, 3.2, skin);
    for (int f = -1; f <= 1; ++f)
      line(p,
           {paw,
            paw + QPointF(f * 2.2 + (paw - knee).x() * 0.25, (paw - knee).y() * 0.25 + std::abs(f) * 0.6)},
           1.2, skin.darker(115));
  };
  foot({32, 40}, {30, 30}, {36, 24});
  foot({30, 42}, {24, 50}, {18, 50});
  foot({56, 53}, {62, 44}, {68, 42});
  foot({54, 56}, {50, 66}, {44, 70});
  limb(p, {{60, 56}, {70, 66}, {78, 80}, {90, 90}, {96, 92}}, 7, skin);  // tail
  limb(p, {{24, 36}, {36, 42}, {48, 48}, {60, 56}}, 12, skin);           // body
  fill(p, ellipse(18, 31, 8.5, 7, 30), skin);                            // head
  for (int i = 0; i < 5; ++i) {                                          // the ringed spots down each side
    const QPointF c = curve(spine).pointAtPercent(0.18 + i * 0.11);
    for (int side : {-1, 1}) {
      const QPointF at = c + QPointF(-side * 3.2, side * 3.6);
      flat(p, ellipse(at.x(), at.y(), 1.9, 1.9), QColor(30, 20, 16));
      flat(p, ellipse(at.x(), at.y(), 1.2, 1.2), spot);
    }
  }
  eye(p, 14.5, 27.5, 1.6);
  eye(p, 20.5, 24.5, 1.6);
  line(p, {{11, 34}, {15, 36.5}}, 0.7, skin.darker(170));
}

void plum(QPainter& p) {
  // two round purple plums with the soft groove down one side, a stem and a green leaf
  const QColor skin(120, 44, 150);
  shadow(p, 50, 88, 42, 4);
  for (const QPointF& c : {QPointF(36, 58), QPointF(66, 62)}) {
    const QPainterPath plum = blob({{c.x(), c.y() - 26},
                                    {c.x() + 20, c.y() - 18},
                                    {c.x() + 24, c.y() + 4},
                                    {c.x() + 12, c.y() + 24},
                                    {c.x() - 10, c.y() + 24},
                                    {c.x() - 24, c.y() + 4},
                                    {c.x() - 20, c.y() - 18}});
    fill(p, plum, skin);
    line(p, {{c.x() + 2, c.y() - 24}, {c.x() + 6, c.y() - 4}, {c.x() + 4, c.y() + 20}}, 1.2,
         skin.darker(150));  // the groove
    flat(p, ellipse(c.x() - 10, c.y() - 8, 4, 8, 20), QColor(255, 255, 255, 70));
  }
  limb(p, {{38, 33}, {40, 24}, {44, 18}}, 2, QColor(110, 80, 40), 0.5);
  fill(p, blob({{44, 18}, {56, 12}, {68, 16}, {58, 22}}), QColor(70, 150, 60), 0.6);
  line(p, {{46, 18}, {58, 16}, {66, 16}}, 0.6, QColor(40, 100, 40));
}

void blackberry(QPainter& p) {
  // two blackberries: tight clusters of shiny, near-black round drupelets under green sepals
  shadow(p, 50, 88, 40, 4);
  for (const QPointF& c : {QPointF(36, 56), QPointF(66, 62)}) {
    for (int row = 0; row < 6; ++row) {
      const int count = row == 0 || row == 5 ? 3 : 4;
      for (int i = 0; i < count; ++i) {
        const double x = c.x() + (i - (count - 1) / 2.0) * 7.4 + (row % 2) * 1.5;
        const double y = c.y() - 18 + row * 7;
        QRadialGradient g(QPointF(x - 1.3, y - 1.5), 4.5);
        g.setColorAt(0, QColor(120, 90, 140));
        g.setColorAt(0.35, QColor(42, 26, 52));
        g.setColorAt(1, QColor(16, 10, 22));
        p.setPen(QPen(QColor(10, 6, 14), 0.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), 4.3, 4.1);
        flat(p, ellipse(x - 1.4, y - 1.5, 1, 0.8), QColor(255, 255, 255, 190));
      }
    }
    for (int s = 0; s < 5; ++s) {  // sepals
      const double a = (200 + s * 35) * M_PI / 180;
      fill(p,
           blob({{c.x(), c.y() - 22},
                 {c.x() + std::cos(a) * 8, c.y() - 22 + std::sin(a) * 5},
                 {c.x() + std::cos(a) * 12, c.y() - 24 + std::sin(a) * 6}}),
           QColor(80, 150, 60), 0.4);
    }
    limb(p, {{c.x(), c.y() - 24}, {c.x() + 2, c.y() - 32}}, 1.8, QColor(90, 130, 50), 0.4);
  }
}

// ---- foods ----

void coconut(QPainter& p) {
  // a whole coconut in its brown, hairy shell, with the three dark eyes at its top
  const QColor shell(122, 76, 40);
  shadow(p, 50, 88, 40, 4);
  const QPainterPath nut =
      blob({{50, 12}, {76, 22}, {88, 50}, {78, 80}, {50, 90}, {22, 80}, {12, 50}, {24, 22}});
  fill(p, nut, shell);
  p.save();
  p.setClipPath(nut);
  for (int i = 0; i < 60; ++i) {  // fibres
    const double x = 10 + (i * 37 % 80), y = 14 + (i * 23 % 76);
    line(p, {{x, y}, {x + 3 + (i % 3), y + 4 - (i % 5)}}, 0.7,
         i % 2 ? shell.darker(150) : shell.lighter(140));
  }
  p.restore();
  for (const QPointF& e : {QPointF(44, 24), QPointF(56, 24), QPointF(50, 33)})
    flat(p, ellipse(e.x(), e.y(), 3.2, 2.6), QColor(50, 30, 20));
}

void fig(QPainter& p) {
  const QColor skin(104, 44, 96), flesh(232, 96, 110), rim(246, 236, 214);
  shadow(p, 50, 86, 40, 4);
  // a whole fig: a purple teardrop with a short stem
  const QPainterPath whole = blob({{34, 22}, {44, 40}, {52, 62}, {44, 82}, {24, 84}, {12, 66}, {20, 42}});
  fill(p, whole, skin);
  limb(p, {{34, 22}, {36, 14}}, 3, QColor(110, 130, 60), 0.6);
  p.save();
  p.setClipPath(whole);
  flat(p, ellipse(24, 50, 4, 12, 20), QColor(255, 255, 255, 50));
  p.restore();
  // half a fig, cut: a white rim round pink-red flesh full of tiny seeds
  const QPainterPath half = blob({{68, 30}, {80, 44}, {90, 62}, {84, 82}, {64, 86}, {50, 72}, {56, 46}});
  fill(p, half, skin);
  const QPainterPath inner = blob({{68, 35}, {77, 47}, {85, 63}, {80, 78}, {65, 81}, {55, 70}, {60, 48}});
  flat(p, inner, rim);
  const QPainterPath core = blob({{68, 42}, {75, 52}, {80, 64}, {76, 74}, {66, 76}, {59, 68}, {62, 52}});
  flat(p, core, flesh);
  p.save();
  p.setClipPath(core);
  for (int i = 0; i < 40; ++i)
    flat(p, ellipse(58 + (i * 37 % 23), 44 + (i * 17 % 33), 0.8, 0.6), QColor(250, 220, 150));
  p.restore();
  limb(p, {{68, 30}, {69, 22}}, 3, QColor(110, 130, 60), 0.6);
}

void raisins(QPainter& p) {
  // a little white dish with a heap of shrivelled raisins: small, dark purple-brown and wrinkled,
  // each a different crumpled shape
  fill(p, ellipse(50, 74, 42, 12), QColor(246, 246, 250));
  flat(p, ellipse(50, 72, 34, 8.5), QColor(228, 228, 236));
  const QColor raisin(92, 40, 58);
  int k = 0;
  for (int row = 0; row < 4; ++row) {
    const int count = 7 - row;
    for (int i = 0; i < count; ++i, ++k) {
      const double cx = 50 + (i - (count - 1) / 2.0) * 9.5 + (k % 3 - 1) * 1.2;
      const double cy = 70 - row * 8 + (k % 2) * 1.5;
      Pts pts;
      for (int j = 0; j < 9; ++j) {
        const double a = j * 40 * M_PI / 180;
        const double r = 4.6 + ((k * 7 + j * 5) % 4) * 0.7 - (j % 2) * 0.9;
        pts.push_back({cx + std::cos(a) * r * 1.15, cy + std::sin(a) * r * 0.85});
      }
      const QColor c = raisin.lighter(100 + (k % 3) * 12);
      fill(p, blob(pts), c, 0.6);
      for (int w = 0; w < 3; ++w) {  // wrinkles
        const double a = (k * 50 + w * 60) * M_PI / 180;
        line(p,
             {{cx + std::cos(a) * 3, cy + std::sin(a) * 2},
              {cx + std::cos(a + 0.9) * 1, cy + std::sin(a + 0.9) * 1.5},
              {cx - std::cos(a) * 2, cy - std::sin(a) * 2.5}},
             0.7, c.darker(170));
      }
      flat(p, ellipse(cx - 1.6, cy - 1.8, 1.4, 0.8), QColor(255, 255, 255, 90));
    }
  }
}

void walnut(QPainter& p) {
  const QColor shell(196, 156, 100), kernel(214, 172, 110);
  shadow(p, 50, 84, 42, 4);
  // a whole walnut: a round, wrinkled shell with a ridge round the middle
  const auto whole = [&](double cx, double cy, double r) {
    const QPainterPath s = blob({{cx, cy - r},
                                 {cx + r * 0.9, cy - r * 0.45},
                                 {cx + r, cy + r * 0.4},
                                 {cx + r * 0.35, cy + r},
                                 {cx - r * 0.5, cy + r * 0.95},
                                 {cx - r, cy + r * 0.3},
                                 {cx - r * 0.85, cy - r * 0.55}});
    fill(p, s, shell);
    p.save();
    p.setClipPath(s);
    for (int i = 0; i < 14; ++i) {  // the wavy grooves of the shell
      const double y = cy - r + (i + 0.5) * r / 7;
      const double dx = (i % 2 ? 0.25 : 0.5) * r;
      line(p, {{cx - r, y}, {cx - dx * 1.2, y + 1.5}, {cx - dx * 0.4, y - 1.2}, {cx - 2, y + 1}}, 0.8,
           shell.darker(150));
      line(p, {{cx + 2, y}, {cx + dx * 0.6, y + 1.4}, {cx + dx * 1.3, y - 1}, {cx + r, y + 1}}, 0.8,
           shell.darker(150));
    }
    p.restore();
    line(p, {{cx - r * 0.1, cy - r}, {cx + r * 0.05, cy}, {cx - r * 0.05, cy + r}}, 1.6,
         shell.darker(170));                                             // the seam
    fill(p, ellipse(cx, cy - r + 1, 1.6, 1.2), shell.darker(160), 0.3);  // the tip
  };
  whole(34, 52, 24);
  // half a shell, cracked open, showing the kernel in its two wrinkled lobes
  const QPainterPath half = ellipse(74, 66, 21, 16);
  fill(p, half, shell.darker(110));
  flat(p, ellipse(74, 65, 18, 13), shell.darker(160));
  for (int side : {-1, 1}) {
    const QPainterPath lobe = blob({{74 + side * 1.5, 55},
                                    {74 + side * 10, 54},
                                    {74 + side * 16, 62},
                                    {74 + side * 13, 73},
                                    {74 + side * 4, 75}});
    fill(p, lobe, kernel, 0.6);
    for (int i = 0; i < 3; ++i)
      line(p, {{74 + side * 4, 58 + i * 5}, {74 + side * 9, 60 + i * 5}, {74 + side * 13, 58 + i * 5}}, 0.8,
           kernel.darker(150));
  }
}

void chex(QPainter& p) {
  // a bowl heaped with square lattice cereal pieces; a few lie beside it
  const QColor piece(236, 190, 100);
  const auto square = [&](double cx, double cy, double s, double angle) {
    p.save();
    p.translate(cx, cy);
    p.rotate(angle);
    QPainterPath sq;
    sq.addRoundedRect(QRectF(-s / 2, -s / 2, s, s), s * 0.14, s * 0.14);
    QPainterPath holes;  // a woven grid: three by three little square holes
    const double h = s * 0.2, g = s * 0.26;
    for (int i = -1; i <= 1; ++i)
      for (int j = -1; j <= 1; ++j) holes.addRect(QRectF(i * g - h / 2, j * g - h / 2, h, h));
    fill(p, sq.subtracted(holes), piece, 0.6);

    p.restore();
  };
  shadow(p, 50, 80, 44, 4);
  // the back of the bowl, the heap, then the front of the bowl
  fill(p, ellipse(50, 52, 40, 10), QColor(60, 110, 190));
  flat(p, ellipse(50, 52, 37, 8), QColor(230, 236, 248));
  const double pos[][3] = {{28, 48, 12},  {40, 44, -20}, {52, 42, 8},   {64, 45, 30}, {74, 49, -8},
                           {34, 38, 25},  {47, 34, -5},  {60, 36, 18},  {42, 26, 35}, {55, 27, -25},
                           {22, 52, -30}, {50, 50, 40},  {66, 53, -15}, {78, 53, 20}};
  for (const auto& q : pos) square(q[0], q[1], 12, q[2]);
  fill(p, ellipse(50, 76, 14, 3.5), QColor(50, 90, 160));  // the foot, under the bowl
  QPainterPath front;
  front.moveTo(10, 52);
  front.cubicTo(12, 82, 88, 82, 90, 52);
  front.cubicTo(80, 60, 20, 60, 10, 52);
  fill(p, front, QColor(70, 124, 206));
  line(p, {{18, 62}, {30, 70}}, 2, QColor(255, 255, 255, 120));
  square(16, 86, 11, 15);
  square(84, 88, 11, -25);
}

void pronghorn(QPainter& p) {
  // The pronghorn of the open plains: tan above, white below, a white rump, two white bands
  // across the throat, and short black horns that hook back at the tip with a prong to the front.
  const QColor tan(204, 140, 76), white(250, 248, 242), black(34, 26, 22);
  shadow(p, 52, 91, 40, 4);
  const auto leg = [&](double x, double top, const QColor& c, bool hind, double swing) {
    const double h = 90 - top;
    Pts pts = hind ? Pts{{0, 0}, {-h * 0.14, h * 0.4}, {h * 0.1, h * 0.72}, {h * 0.04, h}}
                   : Pts{{0, 0}, {h * 0.04, h * 0.45}, {0, h * 0.78}, {-h * 0.03, h}};
    QTransform t;
    t.translate(x, top);
    t.rotate(swing);
    for (QPointF& q : pts) q = t.map(q);
    jointed(p, pts, {5.2, 2.8, 2.4}, c, 0.7);
    fill(p, ellipse(pts.back().x() - 0.4, pts.back().y() + 0.6, 1.9, 1.4), black, 0.4);  // hoof
  };
  leg(38, 58, tan.darker(125), false, 6);
  leg(74, 56, tan.darker(125), true, -4);
  // short white tail
  fill(p, ellipse(83.5, 46, 2.6, 3.8, -30), white, 0.6);
  const QPainterPath body =
      blob({{32, 44}, {52, 40}, {72, 40}, {82, 44}, {83, 54}, {76, 62}, {54, 63}, {36, 62}, {28, 54}});
  fill(p, body, tan);
  p.save();
  p.setClipPath(body);
  flat(p, blob({{26, 56}, {40, 54}, {60, 55}, {76, 52}, {90, 60}, {80, 70}, {30, 70}}),
       white);                            // white underparts
  flat(p, ellipse(82, 50, 7, 9), white);  // the white rump
  p.restore();
  leg(33, 58, tan, false, -4);
  leg(70, 56, tan, true, 4);
  // the neck, with the two white bands across the throat
  const QPainterPath neck = blob({{28, 48}, {24, 34}, {22, 24}, {30, 22}, {35, 34}, {38, 46}});
  fill(p, neck, tan);
  p.save();
  p.setClipPath(neck);
  flat(p, ellipse(24, 38, 5, 2.2, -20), white);
  flat(p, ellipse(27, 44, 5, 2.2, -20), white);
  p.restore();
  // horns behind the head: black, upright, the tip hooked back, a prong to the front
  for (double dx : {3.0, 0.0}) {
    const QColor horn = dx > 0 ? black.lighter(150) : black;
    limb(p, {{25 + dx, 18}, {24.5 + dx, 11}, {25 + dx, 5}, {28 + dx, 3.5}}, 2.4, horn, 0.4);
    limb(p, {{25 + dx, 11}, {21.5 + dx, 9.5}}, 2.0, horn, 0.4);
  }
  // ears, head and face
  fill(p, polygon({{29, 18}, {34, 10}, {32, 20}}), tan);
  const QPainterPath head = blob({{10, 27}, {16, 19}, {26, 16}, {31, 21}, {28, 28}, {16, 31}, {9, 31}});
  fill(p, head, tan);
  p.save();
  p.setClipPath(head);
  flat(p, blob({{8, 30}, {14, 28}, {22, 29}, {24, 33}, {8, 34}}), white);  // pale jaw
  flat(p, ellipse(9.5, 27.5, 2.6, 2.2), black);                            // dark nose
  p.restore();
  flat(p, ellipse(22, 23, 2.6, 2.2), QColor(25, 20, 20));  // the big dark eye
  flat(p, ellipse(21.3, 22.3, 0.7, 0.6), QColor(255, 255, 255, 230));
}

void iguana(QPainter& p) {
  // A green iguana on a branch: a crest of spines down its back, a big dewlap hanging under the
  // chin, a round pale scale on the cheek, and a long tail ringed with dark bands.
  const QColor green(96, 164, 64), pale(186, 220, 132), dark(40, 74, 32), spine(132, 190, 84);
  limb(p, {{6, 76}, {30, 73}, {64, 75}, {92, 73}}, 6, QColor(126, 88, 54));  // the branch
  // the tail, long and ringed, hanging down past the branch
  const Pts tail{{74, 62}, {86, 68}, {94, 78}, {96, 90}, {92, 100}, {84, 104}};
  limb(p, tail, 6, green);
  const QPainterPath tailPath = curve(tail);
  for (int i = 1; i < 7; ++i) {
    const QPointF at = tailPath.pointAtPercent(0.12 * i + 0.1);
    const double a = tailPath.angleAtPercent(0.12 * i + 0.1) * M_PI / 180;
    const QPointF n(std::sin(a) * 3.4, std::cos(a) * 3.4);
    line(p, {at - n, at + n}, 1.8, dark);
  }
  // far legs gripping the branch
  jointed(p, {{30, 62}, {26, 68}, {24, 73}}, {4, 3}, green.darker(125));
  jointed(p, {{68, 62}, {74, 68}, {72, 73}}, {4.5, 3}, green.darker(125));
  const QPainterPath body =
      blob({{24, 52}, {40, 46}, {60, 48}, {76, 56}, {74, 66}, {56, 68}, {36, 66}, {24, 62}});
  // the crest of spines along the back, tallest over the neck
  for (int i = 0; i < 16; ++i) {
    const double x = 18 + i * 4, t = i / 15.0;
    const double y =
        50 - std::sin(std::min(1.0, t * 1.6) * M_PI / 2) * 2 + t * 6 - (i < 3 ? (3 - i) * 1.5 : 0);
    const double hgt = 10 - t * 6.5;
    fill(p, polygon({{x - 1.8, y + 2}, {x - 0.5, y - hgt}, {x + 1.8, y + 2}}), spine, 0.5);
  }
  fill(p, body, green);
  p.save();
  p.setClipPath(body);
  flat(p, ellipse(48, 68, 28, 6), pale);
  for (int i = 0; i < 4; ++i) line(p, {{38 + i * 9, 50}, {36 + i * 9, 62}}, 1.4, dark);  // faint bands
  p.restore();
  // near legs
  jointed(p, {{34, 62}, {30, 69}, {31, 74}}, {5, 3.4}, green);
  jointed(p, {{66, 62}, {70, 70}, {66, 75}}, {5.5, 3.4}, green);
  for (double x : {31.0, 66.0})
    for (int t = 0; t < 3; ++t) line(p, {{x, 74}, {x - 3 + t * 3, 77}}, 0.9, dark);
  // the dewlap: a big flap of skin hanging under the chin and throat, with a spiky edge
  const QPainterPath dewlap = blob({{8, 46}, {14, 50}, {22, 52}, {24, 58}, {18, 64}, {13, 60}, {9, 52}});
  fill(p, dewlap, pale.darker(108), 0.7);
  for (int i = 0; i < 5; ++i) {
    const QPointF at = curve({{10, 54}, {14, 61}, {19, 63}}).pointAtPercent(i / 4.0);
    fill(p, polygon({{at.x() - 1, at.y()}, {at.x() - 1.8, at.y() + 2.4}, {at.x() + 0.8, at.y() + 0.6}}), pale,
         0.4);
  }
  // the head: blunt, with a round pale scale below the ear
  const QPainterPath head = blob({{4, 44}, {10, 38}, {20, 38}, {27, 44}, {26, 52}, {14, 52}, {5, 49}});
  fill(p, head, green);
  fill(p, ellipse(21, 47, 3.6, 3.4), QColor(214, 226, 190), 0.6);
  line(p, {{5, 48.5}, {13, 49.5}}, 0.7, dark);  // mouth
  flat(p, ellipse(6.5, 44, 0.8, 0.6), dark);    // nostril
  flat(p, ellipse(14, 42.5, 2.4, 2.1), QColor(220, 170, 60));
  eye(p, 14, 42.5, 1.3);
}

void nectarine(QPainter& p) {
  // Nectarines: a whole one, smooth and shiny (no fuzz, no cleft), deep red flushed over golden
  // yellow, and a half showing the yellow flesh, red round the stone, and the wrinkled stone.
  const QColor red(200, 30, 40), gold(250, 190, 40), flesh(255, 200, 70);
  shadow(p, 50, 88, 44, 4);
  const QPainterPath whole = ellipse(38, 50, 28, 27);
  QRadialGradient skin(QPointF(30, 40), 36);
  skin.setColorAt(0, QColor(236, 60, 56));
  skin.setColorAt(0.6, red);
  skin.setColorAt(1, QColor(130, 16, 28));
  p.setPen(QPen(QColor(100, 12, 20), 0.9));
  p.setBrush(skin);
  p.drawPath(whole);
  p.save();
  p.setClipPath(whole);
  // golden patches showing through the red
  {
    QRadialGradient blush(QPointF(58, 70), 26);  // the golden yellow showing through the red
    blush.setColorAt(0, QColor(gold.red(), gold.green(), gold.blue(), 235));
    blush.setColorAt(0.55, QColor(248, 150, 40, 170));
    blush.setColorAt(1, QColor(248, 150, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    p.drawPath(whole);
  }
  for (int i = 0; i < 18; ++i)  // fine golden speckles over the red
    flat(p, ellipse(16 + (i * 23 % 40), 30 + (i * 17 % 36), 0.5, 0.45), QColor(255, 210, 90, 150));
  flat(p, ellipse(20, 56, 10, 14, 20), QColor(gold.red(), gold.green(), gold.blue(), 110));
  line(p, {{40, 26}, {45, 40}, {46, 56}, {42, 72}}, 0.8, QColor(120, 14, 24, 90));  // the soft crease
  flat(p, ellipse(28, 36, 9, 6, -35), QColor(255, 255, 255, 150));  // the shine of a smooth skin
  flat(p, ellipse(24, 32, 3, 2, -35), QColor(255, 255, 255, 220));
  p.restore();
  flat(p, ellipse(39, 25.5, 3, 1.6), QColor(90, 20, 20));  // where the stem was: no leaf, unlike an apple
  // the half, cut face up
  const QPainterPath half = ellipse(72, 70, 21, 18);
  fill(p, half, red, 0.9);
  const QPainterPath face = ellipse(72, 69, 18, 15);
  QRadialGradient f(QPointF(72, 69), 18);
  f.setColorAt(0, QColor(236, 90, 60));
  f.setColorAt(0.35, QColor(250, 150, 60));
  f.setColorAt(0.5, flesh);
  f.setColorAt(1, QColor(255, 214, 96));
  p.setPen(Qt::NoPen);
  p.setBrush(f);
  p.drawPath(face);
  const QPainterPath stone = ellipse(72, 69, 6.5, 5, -10);
  fill(p, stone, QColor(150, 80, 46), 0.7);
  for (int i = 0; i < 5; ++i)
    line(p, {{67 + i * 2.5, 66}, {68 + i * 2.5, 69}, {67 + i * 2.5, 72}}, 0.6, QColor(100, 50, 30));
}

void swallowtail(QPainter& p) {
  // An eastern tiger swallowtail seen from above: yellow wings crossed by black tiger stripes, a
  // black border with a row of yellow spots, a long tail on each hind wing with blue and orange
  // spots beside it, and a black body.
  const QColor yellow(255, 214, 32), black(26, 22, 20), blue(70, 120, 220), orange(240, 120, 30);
  for (int side : {-1, 1}) {
    p.save();
    if (side > 0) {
      p.translate(100, 0);
      p.scale(-1, 1);
    }
    // hind wing with its tail
    const QPainterPath hind = blob(
        {{47, 46}, {30, 50}, {22, 60}, {26, 72}, {32, 78}, {35, 92}, {39, 92}, {39, 78}, {46, 70}, {48, 58}});
    fill(p, hind, yellow);
    p.save();
    p.setClipPath(hind);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black, 6));
    p.drawPath(hind);  // the black border, inside the edge
    line(p, {{46, 50}, {37, 59}}, 2, black);
    for (int i = 0; i < 4; ++i) flat(p, ellipse(25 + i * 3.2, 64 + i * 3.6, 1.6, 1.1, 50), yellow);
    flat(p, ellipse(38, 74, 1.8, 1.5), blue);
    flat(p, ellipse(34, 73, 1.8, 1.5), blue);
    flat(p, ellipse(42, 73, 2.2, 2), orange);
    p.restore();
    // fore wing: long, pointed, four black stripes from its front edge
    const QPainterPath fore =
        blob({{48, 34}, {34, 22}, {16, 14}, {6, 16}, {10, 30}, {20, 44}, {34, 50}, {47, 46}});
    fill(p, fore, yellow);
    p.save();
    p.setClipPath(fore);
    const QPainterPath front = curve({{48, 34}, {34, 22}, {16, 14}, {6, 16}});
    const double stripe[4] = {0.12, 0.35, 0.56, 0.74};
    const double width[4] = {3.6, 3, 2.6, 2.2};
    for (int i = 0; i < 4; ++i) {
      const QPointF at = front.pointAtPercent(stripe[i]);
      line(p, {at, at + QPointF(-2 + i * 0.5, 22 - i * 3)}, width[i], black);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(black, 5));
    p.drawPath(curve({{6, 16}, {10, 30}, {20, 44}, {34, 50}}));  // the outer border
    for (int i = 0; i < 6; ++i) {
      const QPointF at = curve({{7.8, 19}, {11.2, 30}, {20.6, 42}, {33.5, 47.5}}).pointAtPercent(i / 5.0);
      flat(p, ellipse(at.x(), at.y(), 1.2, 0.8, 40 + i * 8), yellow);
    }
    p.restore();
    p.restore();
  }
  // body, head and antennae
  fill(p, ellipse(50, 52, 2.4, 16), black, 0.5);
  fill(p, ellipse(50, 33, 3.6, 3.4), black, 0.5);
  for (int side : {-1, 1}) {
    line(p, {{50 + side * 1.2, 31}, {50 + side * 5, 20}, {50 + side * 9, 12}}, 0.9, black);
    flat(p, ellipse(50 + side * 9, 12, 1.4, 1.4), black);
  }
  line(p, {{49, 40}, {49, 62}}, 0.8, yellow.darker(120));
}

void milk(QPainter& p) {
  // A tall glass of milk: the milk pure white with a soft grey shade down one side, the glass's
  // rim and walls drawn in a clear blue-grey, so that the white reads as white on a pale card.
  const QColor edge(92, 116, 146);
  shadow(p, 50, 93, 30, 4);
  const QPainterPath glass = polygon({{25, 6}, {75, 6}, {69, 91}, {31, 91}});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(205, 222, 236, 110));
  p.drawPath(glass);
  const QPainterPath milkBody = polygon({{28.3, 22}, {71.7, 22}, {66.6, 86}, {33.4, 86}});
  QLinearGradient shade(28, 0, 72, 0);
  shade.setColorAt(0, QColor(255, 255, 255));
  shade.setColorAt(0.72, QColor(255, 255, 255));
  shade.setColorAt(1, QColor(214, 222, 232));
  p.setBrush(shade);
  p.drawPath(milkBody);
  p.setPen(QPen(QColor(196, 206, 218), 0.8));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(50, 22), 21.7, 3.6);  // the milk's surface
  flat(p, polygon({{31, 86}, {69, 86}, {69, 91}, {31, 91}}), QColor(190, 212, 230, 200));  // the thick bottom
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(edge, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(glass);
  p.drawEllipse(QPointF(50, 6), 25, 3.4);                              // the rim
  line(p, {{29.5, 10}, {28.8, 20}}, 1.6, QColor(255, 255, 255, 230));  // light on the glass
}

void yellowSquash(QPainter& p) {
  // A crookneck squash lying on its side: a long, bumpy, bright yellow bulb narrowing into a slim
  // neck that bends up and over like a shepherd's crook, ending in its stem. Lying long and bent,
  // it is no pear.
  const QColor yellow(250, 206, 38);
  shadow(p, 58, 88, 40, 4);
  QPainterPathStroker thick, thin;
  thick.setWidth(18);
  thick.setCapStyle(Qt::RoundCap);
  thin.setWidth(10);
  thin.setCapStyle(Qt::RoundCap);
  const QPainterPath squash = ellipse(66, 70, 28, 16, -6)
                                  .united(thick.createStroke(curve({{52, 68}, {38, 64}, {28, 56}})))
                                  .united(thin.createStroke(curve({{30, 59}, {23, 46}, {26, 35}, {35, 29}})))
                                  .simplified();
  fill(p, squash, yellow);
  p.save();
  p.setClipPath(squash);
  for (int i = 0; i < 22; ++i)  // little warts all over
    fill(p, ellipse(26 + (i * 29 % 64), 34 + (i * 17 % 48), 1.4, 1.2), yellow.lighter(112), 0.4);
  flat(p, ellipse(64, 62, 20, 4, -6), QColor(255, 255, 255, 80));  // shine along the bulb
  flat(p, ellipse(24, 46, 2, 8, 10), QColor(255, 255, 255, 70));
  p.restore();
  // the stem, bent down at the end of the crook
  fill(p, blob({{34, 26}, {42, 24}, {45, 28}, {40, 32}, {34, 32}}), QColor(112, 136, 58), 0.6);
  // the dried flower end of the bulb
  fill(p, ellipse(93.5, 67, 1.8, 2.4), QColor(170, 150, 70), 0.5);
}

void zucchini(QPainter& p) {
  const QColor green(46, 104, 44);
  shadow(p, 50, 82, 44, 4);
  // a long, smooth, dark green zucchini lying across the picture, with pale speckled stripes
  p.save();
  p.translate(46, 52);
  p.rotate(-28);
  QPainterPath z;
  z.addRoundedRect(QRectF(-42, -11, 80, 22), 11, 11);
  fill(p, z, green);
  p.setClipPath(z);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 26; ++j)
      flat(p, ellipse(-40 + j * 3.1 + (i % 2) * 1.5, -7 + i * 4.6, 1.1, 0.5), QColor(140, 190, 100, 170));
  flat(p, ellipse(0, -6, 34, 2), QColor(255, 255, 255, 50));
  p.setClipping(false);
  // the stem end and the flower end
  fill(p, blob({{36, -5}, {46, -4}, {48, 0}, {46, 4}, {36, 5}}), QColor(112, 130, 70), 0.6);
  fill(p, ellipse(-42, 0, 2.5, 3.5), QColor(190, 170, 90), 0.5);
  p.restore();
  // a thick slice: dark rim, pale flesh, a ring of soft seeds
  fill(p, ellipse(76, 74, 15, 14), green);
  flat(p, ellipse(76, 74, 12.5, 11.5), QColor(238, 240, 200));
  for (int i = 0; i < 9; ++i) {
    const double a = i * 40 * M_PI / 180;
    flat(p, ellipse(76 + std::cos(a) * 5, 74 + std::sin(a) * 4.6, 1.3, 0.8, i * 40), QColor(206, 214, 150));
  }
}

// The drawn rainbow: seven bands in an arch, a little cloud at each foot, in a blue sky.
void rainbowBands(QPainter& p, const std::vector<QColor>& bands) {
  QPainterPath sky;  // the whole picture, top to bottom, so the arch is all that stands out
  sky.addRect(QRectF(0, 0, 100, 100));
  QLinearGradient g(0, 0, 0, 100);
  g.setColorAt(0, QColor(120, 190, 245));
  g.setColorAt(1, QColor(200, 232, 252));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(sky);
  const QPointF c(50, 80);
  const double outer = 46, width = 30.0 / bands.size();
  for (size_t i = 0; i < bands.size(); ++i) {
    const double r = outer - width * (i + 0.5);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bands[i], width + 0.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
  }
  p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 0, 180 * 16);
  p.drawArc(QRectF(c.x() - outer + 30, c.y() - outer + 30, 2 * (outer - 30), 2 * (outer - 30)), 0, 180 * 16);
  for (double x : {19.0, 81.0}) {  // clouds at the feet
    const QPainterPath cloud = ellipse(x - 8, 84, 8, 6)
                                   .united(ellipse(x, 80, 9, 8))
                                   .united(ellipse(x + 8, 84, 8, 6))
                                   .united(ellipse(x, 86, 12, 5));
    fill(p, cloud, QColor(250, 252, 255), 0.5);
  }
}

void background(QPainter& p, const Line& line, const QRectF& all) {
  if (!line.has(QStringLiteral("bg"))) return;
  const QStringList parts = line.arg(QStringLiteral("bg")).split(QLatin1Char(','), Qt::SkipEmptyParts);
  QLinearGradient g(all.topLeft(), all.bottomLeft());
  for (int i = 0; i < parts.size(); ++i)
    g.setColorAt(parts.size() == 1 ? 0 : double(i) / (parts.size() - 1), parseColor(parts[i]));
  p.fillRect(all, g);
}

}  // namespace

// rainbow: an arch of seven bands in a blue sky. colour=<c> draws every band in shades of that
// colour (a colour's own rainbow; a rainbow drained of colour with colour=gray); without it the
// bands are the rainbow's own seven colours.
void recipeRainbow(const Line& line, QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, image.width(), image.height());
  background(p, line, all);
  std::vector<QColor> bands;
  if (line.has(QStringLiteral("colour"))) {
    const QColor c = parseColor(line.arg(QStringLiteral("colour")));
    const double spread = line.number_(QStringLiteral("spread"), 0.22);
    for (int i = 0; i < 7; ++i) {  // light to dark from the outside in, all plainly the one colour
      float h, s, l, a;
      c.getHslF(&h, &s, &l, &a);
      const double t = (i - 3) / 3.0;
      bands.push_back(QColor::fromHslF(
          h, s,
          std::clamp(float(l + t * spread * (l > 0.5 ? -1 : 1) * (l < 0.15 || l > 0.9 ? 0.5 : 1)), 0.f,
                     1.f)));
    }
  } else {
    bands = {QColor(230, 30, 40),  QColor(255, 140, 0), QColor(255, 225, 0), QColor(40, 180, 60),
             QColor(30, 120, 230), QColor(70, 50, 170), QColor(140, 50, 190)};
  }
  const double pad = line.number_(QStringLiteral("pad"), 0.04) * std::min(all.width(), all.height());
  const QRectF box = all.adjusted(pad, pad, -pad, -pad);
  p.translate(box.topLeft());
  p.scale(box.width() / 100.0, box.height() / 100.0);
  rainbowBands(p, bands);
}

void recipeDrawn(const Line& line, QImage& image) {
  static const QMap<QString, std::function<void(QPainter&)>> kSubjects{
      {QStringLiteral("jaguar"), [](QPainter& p) { drawBeast(p, kJaguar); }},
      {QStringLiteral("cheetah"), [](QPainter& p) { drawBeast(p, kCheetah); }},
      {QStringLiteral("cougar"), [](QPainter& p) { drawBeast(p, kCougar); }},
      {QStringLiteral("hyena"), [](QPainter& p) { drawBeast(p, kHyena); }},
      {QStringLiteral("yak"), yak},
      {QStringLiteral("porcupine"), porcupine},
      {QStringLiteral("meerkat"), meerkat},
      {QStringLiteral("quail"), quail},
      {QStringLiteral("vulture"), vulture},
      {QStringLiteral("ostrich"), ostrich},
      {QStringLiteral("alligator"), alligator},
      {QStringLiteral("urchin"), urchin},
      {QStringLiteral("mantis"), mantis},
      {QStringLiteral("cicada"), cicada},
      {QStringLiteral("fig"), fig},
      {QStringLiteral("coconut"), coconut},
      {QStringLiteral("moth"), moth},
      {QStringLiteral("newt"), newt},
      {QStringLiteral("plum"), plum},
      {QStringLiteral("blackberry"), blackberry},
      {QStringLiteral("raisins"), raisins},
      {QStringLiteral("walnut"), walnut},
      {QStringLiteral("chex"), chex},
      {QStringLiteral("yellowsquash"), yellowSquash},
      {QStringLiteral("zucchini"), zucchini},
      {QStringLiteral("pronghorn"), pronghorn},
      {QStringLiteral("iguana"), iguana},
      {QStringLiteral("nectarine"), nectarine},
      {QStringLiteral("swallowtail"), swallowtail},
      {QStringLiteral("milk"), milk},
  };
  const QString subject = line.arg(QStringLiteral("subject")).toLower();
  const auto it = kSubjects.find(subject);
  if (it == kSubjects.end())
    throw LineError{QStringLiteral("drawn subject=%1: use one of %2")
                        .arg(subject, kSubjects.keys().join(QStringLiteral(", ")))};
  // Drawn large on its own, cropped to what was drawn and fitted like an emoji glyph, so that
  // every picture fills its card as the emoji pictures beside it do.
  // The canvas reaches 20 units past every side of the 100-unit box, so a tail or a horn drawn a
  // little outside it is kept whole instead of being cut flat at the box's edge.
  const int big = 1400;
  QImage art(big, big, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  {
    QPainter a(&art);
    a.setRenderHint(QPainter::Antialiasing);
    a.scale(big / 140.0, big / 140.0);
    a.translate(20, 20);
    (*it)(a);
  }
  int l = big, t = big, r = -1, b = -1;
  for (int y = 0; y < big; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(art.constScanLine(y));
    for (int x = 0; x < big; ++x)
      if (qAlpha(row[x]) > 40) {
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
      }
  }
  if (r < 0) throw LineError{QStringLiteral("drawn subject=%1 drew nothing").arg(subject)};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF all(0, 0, image.width(), image.height());
  background(p, line, all);
  const double pad = line.number_(QStringLiteral("pad"), 0.04) * std::min(all.width(), all.height());
  drawFitted(p, art.copy(QRect(QPoint(l, t), QPoint(r, b))), all.adjusted(pad, pad, -pad, -pad));
}

}  // namespace resgen
