// Recipes of the presidents program: a drawn portrait card for each president, and a stately
// march tune for its intro.
//
// The portraits cannot be photographs, so each is an engraved-looking bust on a card: the
// president's hair, facial hair and glasses in his own style, a framed oval on a background
// of his own colour, his number in a gold seal and his name on a banner. The same line draws
// the large 275 x 275 card and the small 90 x 110 strip thumbnail.
#include "recipes.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cmath>

namespace resgen {

namespace {

QColor argColour(const Line& line, const QString& key, const QString& fallback) {
  return parseColor(line.arg(key, fallback));
}

void drawCentredText(QPainter& p, const QString& text, const QRectF& box, bool bold, int maxPx,
                     const QColor& colour, const QString& family = QStringLiteral("Liberation Serif")) {
  if (text.isEmpty()) return;
  const int px = fittingPixelSize(text, family, bold, box, maxPx);
  QFont f(family);
  f.setPixelSize(px);
  f.setBold(bold);
  QPainterPath path;
  path.addText(0, 0, f, text);
  const QRectF r = path.boundingRect();
  const QFontMetricsF fm(f);
  path.translate(box.center().x() - r.width() / 2 - r.left(), box.center().y() + fm.capHeight() / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
}

// The bust inside `area`: shoulders in a dark coat, a white collar, the head with the
// president's own hair and facial hair.
void drawBust(QPainter& p, const Line& line, const QRectF& area) {
  const QColor skin = argColour(line, QStringLiteral("skin"), QStringLiteral("#e9c4a0"));
  const QColor hairColour = argColour(line, QStringLiteral("haircol"), QStringLiteral("#4a3220"));
  const QColor coat = argColour(line, QStringLiteral("coat"), QStringLiteral("#1d2233"));
  const QString hair = line.arg(QStringLiteral("hair"), QStringLiteral("short"));
  const QString beard = line.arg(QStringLiteral("beard"), QStringLiteral("none"));
  const QString neckwear = line.arg(QStringLiteral("neck"), QStringLiteral("tie"));
  const bool glasses = line.arg(QStringLiteral("glasses"), QStringLiteral("0")) == QLatin1String("1");
  const double w = area.width(), h = area.height();
  const double cx = area.center().x();
  const double headW = w * 0.36, headH = h * 0.42;
  const QRectF head(cx - headW / 2, area.top() + h * 0.16, headW, headH);
  const QColor outline = skin.darker(170);

  // Shoulders and coat.
  QPainterPath body;
  const double shoulderTop = head.bottom() - headH * 0.05;
  body.moveTo(area.left() + w * 0.06, area.bottom());
  body.cubicTo(area.left() + w * 0.08, shoulderTop + h * 0.08, cx - w * 0.25, shoulderTop, cx, shoulderTop);
  body.cubicTo(cx + w * 0.25, shoulderTop, area.right() - w * 0.08, shoulderTop + h * 0.08,
               area.right() - w * 0.06, area.bottom());
  body.closeSubpath();
  p.setPen(QPen(coat.darker(160), std::max(1.0, w * 0.01)));
  p.setBrush(coat);
  p.drawPath(body);
  // Lapels and shirt.
  QPainterPath shirt;
  shirt.moveTo(cx - w * 0.10, shoulderTop + h * 0.015);
  shirt.lineTo(cx + w * 0.10, shoulderTop + h * 0.015);
  shirt.lineTo(cx, area.bottom() - h * 0.02);
  shirt.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 240));
  p.drawPath(shirt);
  if (neckwear == QLatin1String("cravat")) {
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(cx, shoulderTop + h * 0.07), w * 0.08, h * 0.06);
  } else if (neckwear == QLatin1String("bow")) {
    p.setBrush(QColor(20, 20, 20));
    QPainterPath bow;
    const double by = shoulderTop + h * 0.045;
    bow.moveTo(cx, by);
    bow.lineTo(cx - w * 0.06, by - h * 0.025);
    bow.lineTo(cx - w * 0.06, by + h * 0.025);
    bow.closeSubpath();
    bow.moveTo(cx, by);
    bow.lineTo(cx + w * 0.06, by - h * 0.025);
    bow.lineTo(cx + w * 0.06, by + h * 0.025);
    bow.closeSubpath();
    p.drawPath(bow);
  } else {
    const QColor tie = argColour(line, QStringLiteral("tie"), QStringLiteral("#8b1c23"));
    QPainterPath t;
    t.moveTo(cx - w * 0.025, shoulderTop + h * 0.03);
    t.lineTo(cx + w * 0.025, shoulderTop + h * 0.03);
    t.lineTo(cx + w * 0.035, area.bottom() - h * 0.08);
    t.lineTo(cx, area.bottom() - h * 0.04);
    t.lineTo(cx - w * 0.035, area.bottom() - h * 0.08);
    t.closeSubpath();
    p.setBrush(tie);
    p.drawPath(t);
  }
  // Lapel edges.
  p.setPen(QPen(coat.lighter(150), std::max(1.0, w * 0.008)));
  p.drawLine(QPointF(cx - w * 0.10, shoulderTop + h * 0.015), QPointF(cx - w * 0.02, area.bottom()));
  p.drawLine(QPointF(cx + w * 0.10, shoulderTop + h * 0.015), QPointF(cx + w * 0.02, area.bottom()));

  // Neck.
  p.setPen(Qt::NoPen);
  p.setBrush(skin.darker(108));
  p.drawRect(QRectF(cx - headW * 0.2, head.bottom() - headH * 0.2, headW * 0.4, headH * 0.25));

  // Hair behind the head (long styles).
  p.setBrush(hairColour);
  if (hair == QLatin1String("wig")) {
    // Powdered hair tied back, with rolls over the ears.
    p.drawEllipse(QRectF(head.left() - headW * 0.12, head.top() - headH * 0.06, headW * 1.24, headH * 0.85));
    p.drawEllipse(QRectF(head.left() - headW * 0.16, head.top() + headH * 0.35, headW * 0.3, headH * 0.22));
    p.drawEllipse(QRectF(head.right() - headW * 0.14, head.top() + headH * 0.35, headW * 0.3, headH * 0.22));
  } else if (hair == QLatin1String("long")) {
    p.drawEllipse(QRectF(head.left() - headW * 0.12, head.top() - headH * 0.05, headW * 1.24, headH * 0.95));
  }

  // Head and ears.
  p.setPen(QPen(outline, std::max(1.0, w * 0.008)));
  p.setBrush(skin);
  p.drawEllipse(QRectF(head.left() - headW * 0.07, head.top() + headH * 0.4, headW * 0.16, headH * 0.2));
  p.drawEllipse(QRectF(head.right() - headW * 0.09, head.top() + headH * 0.4, headW * 0.16, headH * 0.2));
  p.drawEllipse(head);

  // Hair on top.
  p.setPen(Qt::NoPen);
  p.setBrush(hairColour);
  const QRectF crown(head.left() - headW * 0.02, head.top() - headH * 0.04, headW * 1.04, headH * 0.5);
  if (hair == QLatin1String("bald")) {
    // A fringe at the sides only.
    p.drawChord(QRectF(head.left() - headW * 0.03, head.top() + headH * 0.2, headW * 0.3, headH * 0.35),
                90 * 16, 180 * 16);
    p.drawChord(QRectF(head.right() - headW * 0.27, head.top() + headH * 0.2, headW * 0.3, headH * 0.35),
                -90 * 16, 180 * 16);
  } else if (hair == QLatin1String("side")) {
    // Parted on one side, swept across.
    p.drawChord(crown, 0, 180 * 16);
    p.drawPie(QRectF(head.left() - headW * 0.04, head.top() + headH * 0.02, headW * 0.5, headH * 0.5),
              90 * 16, 120 * 16);
    p.setBrush(skin);
    p.drawRect(QRectF(head.left() + headW * 0.3, head.top() + headH * 0.0, headW * 0.02, headH * 0.12));
  } else if (hair == QLatin1String("wavy")) {
    p.drawChord(crown, 0, 180 * 16);
    for (int i = 0; i < 5; ++i)
      p.drawEllipse(QPointF(head.left() + headW * (0.1 + 0.2 * i), head.top() + headH * 0.08), headW * 0.13,
                    headH * 0.09);
  } else if (hair == QLatin1String("tall")) {
    p.drawChord(QRectF(head.left() - headW * 0.04, head.top() - headH * 0.14, headW * 1.08, headH * 0.62), 0,
                180 * 16);
  } else if (hair == QLatin1String("crop")) {
    p.drawChord(QRectF(head.left() + headW * 0.01, head.top() - headH * 0.01, headW * 0.98, headH * 0.4), 0,
                180 * 16);
  } else if (hair != QLatin1String("none")) {
    // short, wig, long: a full crown.
    p.drawChord(crown, 0, 180 * 16);
    p.drawRect(QRectF(crown.left(), crown.center().y() - 1, headW * 0.12, headH * 0.22));
    p.drawRect(QRectF(crown.right() - headW * 0.12, crown.center().y() - 1, headW * 0.12, headH * 0.22));
  }

  // Face: brows, eyes, nose, mouth.
  const QColor ink(40, 30, 25);
  const double eyeY = head.top() + headH * 0.46;
  const double eyeDx = headW * 0.2;
  p.setPen(QPen(hairColour.darker(130), std::max(1.0, headH * 0.035), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - eyeDx - headW * 0.09, eyeY - headH * 0.08),
             QPointF(cx - eyeDx + headW * 0.08, eyeY - headH * 0.09));
  p.drawLine(QPointF(cx + eyeDx - headW * 0.08, eyeY - headH * 0.09),
             QPointF(cx + eyeDx + headW * 0.09, eyeY - headH * 0.08));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(QPointF(cx - eyeDx, eyeY), headW * 0.04, headH * 0.03);
  p.drawEllipse(QPointF(cx + eyeDx, eyeY), headW * 0.04, headH * 0.03);
  p.setPen(QPen(outline, std::max(1.0, headH * 0.025), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx, eyeY + headH * 0.02), QPointF(cx - headW * 0.04, eyeY + headH * 0.18));
  p.drawLine(QPointF(cx - headW * 0.04, eyeY + headH * 0.18),
             QPointF(cx + headW * 0.02, eyeY + headH * 0.19));
  p.setPen(QPen(QColor(140, 60, 55), std::max(1.0, headH * 0.03), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(cx - headW * 0.12, eyeY + headH * 0.3), QPointF(cx + headW * 0.12, eyeY + headH * 0.3));

  if (glasses) {
    p.setPen(QPen(QColor(30, 30, 30), std::max(1.0, headH * 0.025)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx - eyeDx, eyeY), headW * 0.12, headH * 0.08);
    p.drawEllipse(QPointF(cx + eyeDx, eyeY), headW * 0.12, headH * 0.08);
    p.drawLine(QPointF(cx - eyeDx + headW * 0.12, eyeY), QPointF(cx + eyeDx - headW * 0.12, eyeY));
  }

  // Facial hair.
  p.setPen(Qt::NoPen);
  p.setBrush(hairColour);
  const double mouthY = eyeY + headH * 0.3;
  if (beard == QLatin1String("full") || beard == QLatin1String("long")) {
    QPainterPath b;
    const double drop = beard == QLatin1String("long") ? headH * 0.55 : headH * 0.32;
    b.moveTo(head.left() + headW * 0.04, eyeY + headH * 0.05);
    b.cubicTo(head.left() + headW * 0.02, mouthY + drop * 0.6, cx - headW * 0.2, mouthY + drop, cx,
              mouthY + drop);
    b.cubicTo(cx + headW * 0.2, mouthY + drop, head.right() - headW * 0.02, mouthY + drop * 0.6,
              head.right() - headW * 0.04, eyeY + headH * 0.05);
    b.lineTo(head.right() - headW * 0.16, eyeY + headH * 0.1);
    b.cubicTo(cx + headW * 0.2, mouthY - headH * 0.05, cx - headW * 0.2, mouthY - headH * 0.05,
              head.left() + headW * 0.16, eyeY + headH * 0.1);
    b.closeSubpath();
    p.drawPath(b);
    p.setPen(QPen(QColor(140, 60, 55), std::max(1.0, headH * 0.03), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - headW * 0.08, mouthY + headH * 0.02),
               QPointF(cx + headW * 0.08, mouthY + headH * 0.02));
    p.setPen(Qt::NoPen);
  }
  if (beard == QLatin1String("chin")) {
    // A beard along the jaw with a shaven upper lip.
    QPainterPath b;
    b.moveTo(head.left() + headW * 0.05, eyeY + headH * 0.12);
    b.cubicTo(head.left() + headW * 0.05, mouthY + headH * 0.35, cx - headW * 0.2, mouthY + headH * 0.32, cx,
              mouthY + headH * 0.32);
    b.cubicTo(cx + headW * 0.2, mouthY + headH * 0.32, head.right() - headW * 0.05, mouthY + headH * 0.35,
              head.right() - headW * 0.05, eyeY + headH * 0.12);
    b.lineTo(head.right() - headW * 0.14, eyeY + headH * 0.18);
    b.cubicTo(cx + headW * 0.2, mouthY + headH * 0.15, cx - headW * 0.2, mouthY + headH * 0.15,
              head.left() + headW * 0.14, eyeY + headH * 0.18);
    b.closeSubpath();
    p.drawPath(b);
  }
  if (beard == QLatin1String("chops")) {
    // Mutton chops joined by a moustache.
    p.drawRoundedRect(QRectF(head.left() + headW * 0.02, eyeY + headH * 0.02, headW * 0.2, headH * 0.36),
                      headW * 0.08, headW * 0.08);
    p.drawRoundedRect(QRectF(head.right() - headW * 0.22, eyeY + headH * 0.02, headW * 0.2, headH * 0.36),
                      headW * 0.08, headW * 0.08);
  }
  if (beard == QLatin1String("mustache") || beard == QLatin1String("chops") ||
      beard == QLatin1String("big") || beard == QLatin1String("full") || beard == QLatin1String("long")) {
    const double mw = beard == QLatin1String("big") ? headW * 0.5 : headW * 0.34;
    const double mh = beard == QLatin1String("big") ? headH * 0.1 : headH * 0.07;
    p.drawEllipse(QRectF(cx - mw / 2, mouthY - mh * 1.3, mw / 2 + 1, mh));
    p.drawEllipse(QRectF(cx - 1, mouthY - mh * 1.3, mw / 2 + 1, mh));
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// portrait: a president's portrait card.
//   name=<text>          the name on the banner (required)
//   number=<n>           the number in the gold seal (required)
//   bg=<fill>            background of the oval (colour or c1,c2 gradient; default a blue gradient)
//   hair=short|side|wavy|tall|crop|bald|wig|long|none   hair style; haircol=<colour>
//   beard=none|mustache|big|chops|chin|full|long        facial hair (in the hair colour)
//   glasses=0|1          round spectacles
//   skin=<colour>, coat=<colour>, tie=<colour>, neck=tie|bow|cravat
//   showname=0           three stars on the banner instead of the name (for a game that asks
//                        the child to name the president from his portrait)
// Wider-than-tall and square pictures carry the banner under the oval; the tall thumbnail
// carries the number seal in its corner and no banner (its caption is a label of the window).
void recipePortrait(const Line& line, QImage& image) {
  const QString name = line.arg(QStringLiteral("name"));
  const QString number = line.arg(QStringLiteral("number"));
  if (name.isEmpty() || number.isEmpty())
    throw LineError{QStringLiteral("portrait needs name=<text> and number=<n>")};
  const double W = image.width(), H = image.height();
  const bool thumb = H > W * 1.1;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Card with a gold frame.
  const QRectF card(0.5, 0.5, W - 1, H - 1);
  const double r = std::min(W, H) * 0.05;
  p.setPen(QPen(QColor(201, 162, 39), std::max(2.0, W * 0.018)));
  QLinearGradient paper(card.topLeft(), card.bottomLeft());
  paper.setColorAt(0, QColor(248, 240, 218));
  paper.setColorAt(1, QColor(224, 208, 170));
  p.setBrush(paper);
  p.drawRoundedRect(card.adjusted(W * 0.01, W * 0.01, -W * 0.01, -W * 0.01), r, r);

  const double bannerH = thumb ? 0 : H * 0.17;
  const QRectF oval(W * 0.09, H * 0.05, W * 0.82, H - bannerH - H * 0.09);
  QPainterPath clip;
  clip.addEllipse(oval);
  {
    const QString fill = line.arg(QStringLiteral("bg"), QStringLiteral("#5d7fb5,#243a66"));
    const QStringList parts = fill.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QRadialGradient g(oval.center(), oval.width() * 0.6);
    g.setColorAt(0, parseColor(parts.value(0)));
    g.setColorAt(1, parseColor(parts.value(parts.size() - 1)));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(clip);
    p.save();
    p.setClipPath(clip);
    drawBust(p, line, oval.adjusted(oval.width() * 0.02, oval.height() * 0.04, -oval.width() * 0.02, 0));
    p.restore();
    p.setPen(QPen(QColor(150, 112, 20), std::max(1.5, W * 0.02)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
  }

  // The number in a gold seal.
  const double sealR = std::min(W, H) * (thumb ? 0.15 : 0.1);
  const QPointF sealC(W * (thumb ? 0.17 : 0.13), thumb ? H * 0.12 : H * 0.12);
  QRadialGradient gold(sealC, sealR);
  gold.setColorAt(0, QColor(255, 226, 120));
  gold.setColorAt(1, QColor(190, 140, 20));
  p.setPen(QPen(QColor(120, 80, 10), std::max(1.0, W * 0.01)));
  p.setBrush(gold);
  p.drawEllipse(sealC, sealR, sealR);
  drawCentredText(p, number,
                  QRectF(sealC.x() - sealR * 0.75, sealC.y() - sealR * 0.6, sealR * 1.5, sealR * 1.2), true,
                  int(sealR * 1.2), QColor(70, 40, 0));

  if (!thumb) {
    const QRectF banner(W * 0.06, H - bannerH - H * 0.035, W * 0.88, bannerH);
    p.setPen(QPen(QColor(120, 20, 25), std::max(1.0, W * 0.008)));
    QLinearGradient red(banner.topLeft(), banner.bottomLeft());
    red.setColorAt(0, QColor(190, 40, 45));
    red.setColorAt(1, QColor(130, 20, 28));
    p.setBrush(red);
    p.drawRoundedRect(banner, bannerH * 0.2, bannerH * 0.2);
    const QString text = line.arg(QStringLiteral("showname"), QStringLiteral("1")) == QLatin1String("0")
                             ? QStringLiteral("\u2605  \u2605  \u2605")
                             : name;
    drawCentredText(
        p, text,
        banner.adjusted(banner.width() * 0.04, bannerH * 0.12, -banner.width() * 0.04, -bannerH * 0.12), true,
        int(bannerH * 0.6), QColor(255, 250, 235),
        text == name ? QStringLiteral("Liberation Serif") : QStringLiteral("DejaVu Sans"));
  }
}

// ---------------------------------------------------------------------------------------------
// march: a brass-band tune written as notes, synthesized note by note (no outside tool).
//   notes=<note>:<beats> ...   required; notes as C4, Bb3, F#5, or R for a rest
//   bpm=<beats per minute>     tempo (default 96)
//   rate=22050|44100           sample rate (default 22050)
// Each note is a bright horn tone (odd and even harmonics with a soft attack and decay), with a
// bass note an octave and a fifth below on every first beat of a bar of four.
void recipeMarch(const Line& line, const QString& wavPath, const QString&) {
  const QStringList notes = line.arg(QStringLiteral("notes")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (notes.isEmpty()) throw LineError{QStringLiteral("march needs notes=<note>:<beats> ...")};
  const double bpm = line.number_(QStringLiteral("bpm"), 96);
  const int rate = int(line.number_(QStringLiteral("rate"), 22050));
  if (rate != 22050 && rate != 44100)
    throw LineError{QStringLiteral("rate=%1: use 22050 or 44100").arg(rate)};
  const double beat = 60.0 / bpm;

  auto hzOf = [](const QString& n) -> double {
    static const QString names = QStringLiteral("C D EF G A B");
    if (n.isEmpty() || names.indexOf(n[0].toUpper()) < 0)
      throw LineError{QStringLiteral("bad note '%1'").arg(n)};
    int semitone = names.indexOf(n[0].toUpper());
    int i = 1;
    if (i < n.size() && n[i] == QLatin1Char('#')) {
      ++semitone;
      ++i;
    } else if (i < n.size() && n[i] == QLatin1Char('b')) {
      --semitone;
      ++i;
    }
    bool ok = false;
    const int octave = n.mid(i).toInt(&ok);
    if (!ok) throw LineError{QStringLiteral("bad note '%1'").arg(n)};
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  };

  std::vector<float> out;
  double t0 = 0, beatsSoFar = 0;
  for (const QString& spec : notes) {
    const QStringList nb = spec.split(QLatin1Char(':'));
    bool ok = false;
    const double beats = nb.value(1).toDouble(&ok);
    if (nb.size() != 2 || !ok || beats <= 0)
      throw LineError{QStringLiteral("bad note '%1': use <note>:<beats>").arg(spec)};
    const double len = beats * beat;
    const size_t start = size_t(t0 * rate);
    const size_t n = size_t((len + 0.25) * rate);
    if (out.size() < start + n) out.resize(start + n, 0.f);
    auto voice = [&](double hz, double gain, double length) {
      const size_t count = size_t(length * rate);
      for (size_t k = 0; k < count && start + k < out.size(); ++k) {
        const double t = double(k) / rate;
        const double attack = std::min(1.0, t / 0.03);
        const double release = std::min(1.0, (length - t) / 0.08);
        const double env = attack * std::max(0.0, release) * (0.75 + 0.25 * std::exp(-t * 3));
        double s = 0;
        for (int h = 1; h <= 6; ++h) s += std::sin(2 * M_PI * hz * h * t) / (h * (h % 2 ? 1.0 : 1.6));
        out[start + k] += float(gain * env * s);
      }
    };
    if (nb[0].compare(QLatin1String("R"), Qt::CaseInsensitive) != 0) {
      const double hz = hzOf(nb[0]);
      voice(hz, 0.28, len * 0.95);
      if (std::fmod(beatsSoFar, 4.0) < 1e-6) voice(hz / 3.0, 0.18, std::min(len, beat) * 0.9);
    }
    t0 += len;
    beatsSoFar += beats;
  }
  float peak = 0.001f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  QByteArray pcm;
  pcm.resize(int(out.size() * 2));
  for (size_t i = 0; i < out.size(); ++i)
    qToLittleEndian<qint16>(qint16(std::lround(out[i] / peak * 0.85 * 32767)), pcm.data() + 2 * i);

  QByteArray wav;
  auto u32 = [&](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    wav.append(b, 4);
  };
  auto u16 = [&](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    wav.append(b, 2);
  };
  wav.append("RIFF");
  u32(quint32(36 + pcm.size()));
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(quint32(rate));
  u32(quint32(rate * 2));
  u16(2);
  u16(16);
  wav.append("data");
  u32(quint32(pcm.size()));
  wav.append(pcm);
  QFile f(wavPath);
  if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size())
    throw LineError{QStringLiteral("cannot write %1").arg(wavPath)};
}

}  // namespace resgen
