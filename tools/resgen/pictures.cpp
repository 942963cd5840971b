// Picture recipes of resgen and the drawing helpers they share.
//
// Every recipe draws into a transparent ARGB image of exactly the manifest's size. Text uses the
// Liberation fonts (Liberation Serif stands in for "Times New Roman"), emoji use "Noto Color Emoji",
// which Qt renders in colour from its CBDT bitmaps even on the offscreen platform.
#include "recipes.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace resgen {

static const QString kEmojiFamily = QStringLiteral("Noto Color Emoji");

QColor parseColor(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return QColor(Qt::transparent);
  QColor c = QColor::fromString(t);
  if (!c.isValid())
    throw LineError{QStringLiteral("bad colour '%1' (use a name like red, #rrggbb or #aarrggbb)").arg(text)};
  return c;
}

// A fill: one colour, or "c1,c2[,c3...]" for a top-to-bottom gradient.
static QBrush parseFill(const QString& text, const QRectF& rect) {
  const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (parts.isEmpty()) throw LineError{QStringLiteral("empty colour")};
  if (parts.size() == 1) return QBrush(parseColor(parts.first()));
  QLinearGradient g(rect.topLeft(), rect.bottomLeft());
  for (int i = 0; i < parts.size(); ++i) g.setColorAt(double(i) / (parts.size() - 1), parseColor(parts[i]));
  return QBrush(g);
}

static QColor firstColor(const QString& fill) {
  return parseColor(fill.split(QLatin1Char(','), Qt::SkipEmptyParts).value(0, QStringLiteral("#888888")));
}

QString emojiSequence(const QString& spec) {
  static const QRegularExpression hexSeq(QStringLiteral("^[0-9A-Fa-f]{2,6}(\\+[0-9A-Fa-f]{2,6})*$"));
  const QString s = spec.trimmed();
  if (!hexSeq.match(s).hasMatch()) return s;  // a literal emoji written into the manifest
  QString out;
  for (const QString& cp : s.split(QLatin1Char('+'))) {
    bool ok = false;
    const uint v = cp.toUInt(&ok, 16);
    if (!ok || v > 0x10FFFF) throw LineError{QStringLiteral("bad code point '%1'").arg(cp)};
    const char32_t c = v;
    out += QString::fromUcs4(&c, 1);
  }
  return out;
}

QStringList emojiList(const QString& spec) {
  QStringList out;
  for (const QString& part : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) out << emojiSequence(part);
  return out;
}

static QRect opaqueBounds(const QImage& img) {
  int l = img.width(), t = img.height(), r = -1, b = -1;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(row[x]) > 8) {
        l = std::min(l, x);
        r = std::max(r, x);
        t = std::min(t, y);
        b = std::max(b, y);
      }
    }
  }
  return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

QImage renderEmoji(const QString& sequence) {
  static const bool haveFont = QFontDatabase::families().contains(kEmojiFamily);
  if (!haveFont)
    throw LineError{
        QStringLiteral("font '%1' is not installed (package fonts-noto-color-emoji)").arg(kEmojiFamily)};
  QFont font(kEmojiFamily);
  font.setPixelSize(109);  // the font's bitmap strike: sharpest source, scaled down afterwards
  font.setStyleStrategy(QFont::NoFontMerging);
  const QRawFont raw = QRawFont::fromFont(font);
  for (const char32_t cp : sequence.toUcs4()) {
    if (cp == 0x200D || cp == 0xFE0F || (cp >= 0x1F3FB && cp <= 0x1F3FF) || (cp >= 0xE0020 && cp <= 0xE007F))
      continue;  // joiners, variation selectors, skin tones and tags combine with their base
    if (!raw.supportsCharacter(cp))
      throw LineError{
          QStringLiteral("'%1' has no U+%2 glyph").arg(kEmojiFamily).arg(uint(cp), 4, 16, QLatin1Char('0'))};
  }
  QImage img(400, 260, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, img.width(), img.height()), Qt::AlignCenter, sequence);
  }
  const QRect box = opaqueBounds(img);
  if (box.isEmpty()) throw LineError{QStringLiteral("emoji '%1' drew nothing").arg(sequence)};
  const QImage cropped = img.copy(box);
  // A colour font draws colour; plain black pixels mean a monochrome fallback was used.
  qint64 coloured = 0, opaque = 0;
  for (int y = 0; y < cropped.height(); ++y)
    for (int x = 0; x < cropped.width(); ++x) {
      const QColor c = QColor::fromRgba(cropped.pixel(x, y));
      if (c.alpha() > 128) {
        ++opaque;
        if (c.hsvSaturation() > 40 || c.value() > 80) ++coloured;
      }
    }
  if (opaque == 0 || coloured * 10 < opaque)
    throw LineError{QStringLiteral("emoji '%1' did not render in colour").arg(sequence)};
  return cropped;
}

void drawFitted(QPainter& p, const QImage& img, const QRectF& box) {
  if (img.isNull() || box.width() <= 0 || box.height() <= 0) return;
  const double s = std::min(box.width() / img.width(), box.height() / img.height());
  const QSizeF size(img.width() * s, img.height() * s);
  const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2, size.width(),
                      size.height());
  // Scale in one smooth step (better than QPainter's bilinear for big reductions).
  const QImage scaled = img.scaled(
      QSize(std::max(1, int(std::lround(size.width()))), std::max(1, int(std::lround(size.height())))),
      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(target.topLeft(), scaled);
}

static QFont textFont(const QString& family, bool bold, int px) {
  QFont f(family);
  f.setPixelSize(std::max(1, px));
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

int fittingPixelSize(const QString& text, const QString& family, bool bold, const QRectF& box, int maxPx) {
  for (int px = maxPx; px > 4; --px) {
    const QFont f = textFont(family, bold, px);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF r = path.boundingRect();
    // Height is judged by the font's cap-to-descent extent so lines of different text match.
    const QFontMetricsF fm(f);
    const double h =
        std::max(r.height(),
                 fm.capHeight() +
                     (text.contains(QRegularExpression(QStringLiteral("[gjpqyQ,]"))) ? fm.descent() : 0.0));
    if (r.width() <= box.width() && h <= box.height()) return px;
  }
  return 5;
}

static QString familyFor(const Line& line, const QString& fallback) {
  const QString f = line.arg(QStringLiteral("font"), fallback).toLower();
  if (f == QLatin1String("serif")) return QStringLiteral("Liberation Serif");
  if (f == QLatin1String("sans")) return QStringLiteral("Liberation Sans");
  if (f == QLatin1String("mono")) return QStringLiteral("Liberation Mono");
  if (f == QLatin1String("tailed"))  // DejaVu Sans Mono: its l has a tail, unlike a capital I
    return QStringLiteral("DejaVu Sans Mono");
  throw LineError{QStringLiteral("font=%1: use serif, sans, mono or tailed").arg(f)};
}

// Draws one line of text centred in `box`, as large as fits (<= maxPx), with an outline for contrast.
static void drawOutlinedText(QPainter& p, const QString& text, const QString& family, const QRectF& box,
                             int maxPx, const QColor& fill, const QColor& outline,
                             double outlineFactor = 0.12) {
  if (text.isEmpty()) return;
  const int px = fittingPixelSize(text, family, true, box, maxPx);
  const QFont f = textFont(family, true, px);
  QPainterPath path;
  path.addText(0, 0, f, text);
  const QRectF r = path.boundingRect();
  const QFontMetricsF fm(f);
  // Centre on the cap height (not the ink box) so that baselines of similar titles line up.
  const double x = box.center().x() - r.width() / 2 - r.left();
  const double y = box.center().y() + fm.capHeight() / 2;
  path.translate(x, y);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  if (outline.alpha() > 0) {
    // soft drop shadow, then outline, then fill
    p.setPen(Qt::NoPen);
    QColor shadow = outline;
    shadow.setAlpha(outline.alpha() / 2);
    p.setBrush(shadow);
    p.drawPath(path.translated(px * 0.04 + 0.8, px * 0.05 + 0.8));
    p.setPen(QPen(outline, std::max(1.5, px * outlineFactor), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

// ---------------------------------------------------------------------------------------------
// emoji: one or more emoji scaled to fit the picture.
//   emoji=<seq> [<seq>...]  required; hex code points ("1F981", "1F468+200D+1F469") or literal emoji
//   bg=<fill>               background (colour or c1,c2 gradient); default transparent
//   pad=<fraction>          margin around the emoji as a fraction of the smaller side; default 0.04
//   tint=<colour>           washes the emoji (not the background) with this colour, e.g. a red bee
//   tintamount=<fraction>   strength of the wash, 0 to 1; default 0.5
// Several emoji are laid out side by side (wider than tall) or stacked (taller than wide).
static void recipeEmoji(const Line& line, QImage& image) {
  if (!line.has(QStringLiteral("emoji")))
    throw LineError{QStringLiteral("emoji recipe needs emoji=<code points>")};
  const QStringList seqs = emojiList(line.arg(QStringLiteral("emoji")));
  if (seqs.isEmpty()) throw LineError{QStringLiteral("emoji= is empty")};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF all(0, 0, image.width(), image.height());
  if (line.has(QStringLiteral("bg"))) p.fillRect(all, parseFill(line.arg(QStringLiteral("bg")), all));
  const double pad = line.number_(QStringLiteral("pad"), 0.04) * std::min(all.width(), all.height());
  const QRectF inner = all.adjusted(pad, pad, -pad, -pad);
  const bool across = inner.width() >= inner.height();
  const int n = int(seqs.size());
  for (int i = 0; i < n; ++i) {
    QRectF cell =
        across
            ? QRectF(inner.left() + inner.width() * i / n, inner.top(), inner.width() / n, inner.height())
            : QRectF(inner.left(), inner.top() + inner.height() * i / n, inner.width(), inner.height() / n);
    QImage glyph = renderEmoji(seqs[i]);
    if (line.has(QStringLiteral("tint"))) {
      const double amount = line.number_(QStringLiteral("tintamount"), 0.5);
      if (amount < 0 || amount > 1) throw LineError{QStringLiteral("tintamount must lie between 0 and 1")};
      glyph = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QPainter t(&glyph);
      // Only the emoji's own pixels take the colour; its transparent surround stays clear.
      t.setCompositionMode(QPainter::CompositionMode_SourceAtop);
      t.setOpacity(amount);
      t.fillRect(glyph.rect(), parseColor(line.arg(QStringLiteral("tint"))));
    }
    drawFitted(p, glyph, cell.adjusted(n > 1 ? pad / 2 : 0, 0, n > 1 ? -pad / 2 : 0, 0));
  }
}

// ---------------------------------------------------------------------------------------------
// tile / banner / button: a rounded panel with a title, optional subtitle and emoji decoration.
//   title=<text>            main text (bold); "\n" is not supported (see wrap=)
//   subtitle=<text>         smaller second line under the title
//   font=sans|serif|mono|tailed  title family (default: tile sans, banner serif, button sans;
//                           tailed: a sans with a tailed l)
//   subfont=sans|serif|mono subtitle family (default sans)
//   bg=<fill>               colour or top-to-bottom gradient "c1,c2[,c3]" (default: a blue gradient)
//   border=<colour>         frame colour (default: a dark shade of bg); borderw=<px> frame width
//   radius=<px>             corner radius
//   fg=<colour>             title colour (default white); subfg=<colour> subtitle colour (default fg)
//   outline=<colour>        text outline colour (default #1a1a1a; "none" for no outline)
//   emoji=<seq> [<seq>...]  decoration; emojiside=left|right|both|top (default: left; banner both)
//   emojibg=<colour>        a disc behind each emoji (e.g. white) so it stands out from the fill
//   emojiscale=<fraction>   emoji box height as a fraction of the inner height (default 1.0)
//   gloss=0|1               a light sheen over the top half (default 1)
//   titlepx=<px>, subpx=<px> largest text sizes (defaults keep tiles of one row alike; text shrinks to fit)
//   titleshare=<fraction>   share of the height the title takes when there is a subtitle
//   wrap=0|1                a title without subtitle may break into two lines when that draws it
//                           larger (default 0: one line)
//   minpx=<px>              the smallest size a title without subtitle may be drawn at; smaller
//                           fails the line (default 0: any size)
struct PanelDefaults {
  QString font;
  QString bg;
  double radiusFactor;  // of the height
  QString emojiSide;
  double titleShare;  // share of inner height for the title when there is a subtitle
  double pad;         // of the height
  double titleMax;    // largest title size as a fraction of the height (0: as large as fits)
  double subMax;      // largest subtitle size as a fraction of the height (0: as large as fits)
};

// The rounded body that tiles, buttons, banners and cards share: the fill (colour or
// gradient), an optional sheen over the top half (gloss=0 turns it off) of the given
// strength, and the frame (border=, default a dark shade of the fill). Returns the frame colour.
static QColor drawRoundedBody(QPainter& p, const Line& line, double W, double H, const QString& bgText,
                              double bw, double radius, int sheenAlpha) {
  const QColor base = firstColor(bgText);
  const QColor border =
      line.has(QStringLiteral("border")) ? parseColor(line.arg(QStringLiteral("border"))) : base.darker(260);
  const QRectF outer = QRectF(0, 0, W, H).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);

  QPainterPath shape;
  shape.addRoundedRect(outer, radius, radius);
  p.setPen(Qt::NoPen);
  p.setBrush(parseFill(bgText, outer));
  p.drawPath(shape);

  if (line.arg(QStringLiteral("gloss"), QStringLiteral("1")) != QLatin1String("0")) {
    p.save();
    p.setClipPath(shape);
    QLinearGradient sheen(0, 0, 0, H * 0.55);
    sheen.setColorAt(0, QColor(255, 255, 255, sheenAlpha));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRect(QRectF(0, 0, W, H * 0.55));
    p.restore();
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(border, bw));
  p.drawPath(shape);
  return border;
}

// A title broken at one of its spaces into two lines of one size, the break chosen so that size
// is as large as it can be (px 0: no break helps).
struct TwoLines {
  QString first, second;
  int px = 0;
};
static TwoLines splitInTwo(const QString& title, const QString& family, const QRectF& box, int maxPx) {
  TwoLines best;
  const QRectF half(0, 0, box.width(), box.height() / 2);
  for (int at = title.indexOf(QLatin1Char(' ')); at > 0; at = title.indexOf(QLatin1Char(' '), at + 1)) {
    const QString a = title.left(at).trimmed(), b = title.mid(at + 1).trimmed();
    if (a.isEmpty() || b.isEmpty()) continue;
    const int px = std::min(fittingPixelSize(a, family, true, half, maxPx),
                            fittingPixelSize(b, family, true, half, maxPx));
    if (px > best.px) best = {a, b, px};
  }
  return best;
}

static void drawPanel(const Line& line, QImage& image, const PanelDefaults& d) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double W = image.width(), H = image.height();
  const QString bgText = line.arg(QStringLiteral("bg"), d.bg);
  const double bw = line.number_(QStringLiteral("borderw"), std::max(2.0, std::round(H / 22.0)));
  const double radius = line.number_(QStringLiteral("radius"), H * d.radiusFactor);
  // frame: dark outer line with a thin light inner line
  const QColor border = drawRoundedBody(p, line, W, H, bgText, bw, radius, 110);
  const double inset = bw / 2 + std::max(1.0, bw / 2.5);
  p.setPen(QPen(QColor(255, 255, 255, 140), std::max(1.0, bw / 2.5)));
  p.drawRoundedRect(QRectF(0, 0, W, H).adjusted(inset, inset, -inset, -inset),
                    std::max(0.0, radius - inset / 2), std::max(0.0, radius - inset / 2));

  const double pad = std::max(3.0, H * d.pad);
  QRectF inner = QRectF(0, 0, W, H).adjusted(bw + pad, bw + pad * 0.8, -(bw + pad), -(bw + pad * 0.8));

  // emoji decoration
  const QStringList emo =
      line.has(QStringLiteral("emoji")) ? emojiList(line.arg(QStringLiteral("emoji"))) : QStringList();
  const QString side = line.arg(QStringLiteral("emojiside"), d.emojiSide).toLower();
  if (side != QLatin1String("left") && side != QLatin1String("right") && side != QLatin1String("both") &&
      side != QLatin1String("top"))
    throw LineError{QStringLiteral("emojiside=%1: use left, right, both or top").arg(side)};
  const double es = inner.height() * line.number_(QStringLiteral("emojiscale"), 1.0);
  const QString emojiBg = line.arg(QStringLiteral("emojibg"));
  auto drawEmojiAt = [&](const QString& seq, const QRectF& box) {
    if (!emojiBg.isEmpty()) {
      p.setPen(QPen(border, std::max(1.0, bw * 0.6)));
      p.setBrush(parseColor(emojiBg));
      p.drawEllipse(box.center(), box.height() / 2, box.height() / 2);
      drawFitted(
          p, renderEmoji(seq),
          box.adjusted(box.width() * 0.17, box.height() * 0.17, -box.width() * 0.17, -box.height() * 0.17));
    } else {
      drawFitted(p, renderEmoji(seq), box);
    }
  };
  if (!emo.isEmpty() && side == QLatin1String("top")) {
    // A row of emoji centred above the text (tall pictures such as award tiles).
    const double gap = pad * 0.5;
    const double rowWidth = emo.size() * es + (emo.size() - 1) * gap;
    double x = inner.center().x() - rowWidth / 2;
    for (const QString& s : emo) {
      drawEmojiAt(s, QRectF(x, inner.top(), es, es));
      x += es + gap;
    }
    inner.setTop(inner.top() + es + gap);
  } else if (!emo.isEmpty()) {
    const double gap = pad * 0.8;
    QStringList left, right;
    if (side == QLatin1String("left")) left = emo;
    else if (side == QLatin1String("right")) right = emo;
    else {
      for (int i = 0; i < emo.size(); ++i) (i < (emo.size() + 1) / 2 ? left : right) << emo[i];
      if (emo.size() == 1) right = left;
    }
    const double top = inner.center().y() - es / 2;
    double x = inner.left();
    for (const QString& s : left) {
      drawEmojiAt(s, QRectF(x, top, es, es));
      x += es + gap * 0.5;
    }
    if (!left.isEmpty()) inner.setLeft(x + gap * 0.5);
    double xr = inner.right();
    for (const QString& s : right) {
      drawEmojiAt(s, QRectF(xr - es, top, es, es));
      xr -= es + gap * 0.5;
    }
    if (!right.isEmpty()) inner.setRight(xr - gap * 0.5);
  }

  const QString title = line.arg(QStringLiteral("title"));
  const QString subtitle = line.arg(QStringLiteral("subtitle"));
  if (title.isEmpty() && subtitle.isEmpty() && emo.isEmpty())
    throw LineError{QStringLiteral("%1 needs title=, subtitle= or emoji=").arg(line.recipe)};
  const QColor fg = parseColor(line.arg(QStringLiteral("fg"), QStringLiteral("white")));
  const QColor subfg =
      parseColor(line.arg(QStringLiteral("subfg"), line.arg(QStringLiteral("fg"), QStringLiteral("white"))));
  const QColor outline = parseColor(line.arg(QStringLiteral("outline"), QStringLiteral("#1a1a1a")));
  const QString family = familyFor(line, d.font);
  const QString subFamily = familyFor(line, line.arg(QStringLiteral("subfont"), QStringLiteral("sans")));
  // Capped sizes keep a row of tiles consistent: text only shrinks when a long word needs it.
  const auto cap = [&](const char* key, double fraction, double fits) {
    const double px = line.number_(QLatin1String(key), fraction > 0 ? fraction * H : fits);
    return int(std::min(px, fits));
  };
  if (subtitle.isEmpty()) {
    const int maxPx = cap("titlepx", d.titleMax * 1.4, inner.height());
    const int px = fittingPixelSize(title, family, true, inner, maxPx);
    // A long title on a small tile may take two lines rather than shrink out of reach of a
    // child's eye; minpx= makes a title that still comes out smaller stop the build.
    const bool wrap = line.arg(QStringLiteral("wrap"), QStringLiteral("0")) == QLatin1String("1");
    const TwoLines two = wrap ? splitInTwo(title, family, inner, maxPx) : TwoLines{};
    const int drawn = std::max(px, two.px);
    const int minPx = int(line.number_(QStringLiteral("minpx"), 0));
    if (drawn < minPx)
      throw LineError{QStringLiteral("the title \"%1\" fits only at %2 px, below minpx=%3: shorten it")
                          .arg(title)
                          .arg(drawn)
                          .arg(minPx)};
    if (two.px > px) {
      const double half = inner.height() / 2;
      drawOutlinedText(p, two.first, family, QRectF(inner.left(), inner.top(), inner.width(), half), two.px,
                       fg, outline);
      drawOutlinedText(p, two.second, family, QRectF(inner.left(), inner.top() + half, inner.width(), half),
                       two.px, fg, outline);
    } else {
      drawOutlinedText(p, title, family, inner, maxPx, fg, outline);
    }
  } else {
    const double share = line.number_(QStringLiteral("titleshare"), d.titleShare);
    const double gap = inner.height() * 0.04;
    const QRectF t(inner.left(), inner.top(), inner.width(), inner.height() * share - gap);
    const QRectF s(inner.left(), inner.top() + inner.height() * share + gap, inner.width(),
                   inner.height() * (1 - share) - gap);
    drawOutlinedText(p, title, family, t, cap("titlepx", d.titleMax, t.height()), fg, outline);
    drawOutlinedText(p, subtitle, subFamily, s, cap("subpx", d.subMax, s.height()), subfg, outline, 0.14);
  }
}

static void recipeTile(const Line& line, QImage& image) {
  drawPanel(line, image,
            {QStringLiteral("sans"), QStringLiteral("#4a90e2,#1f5fb0"), 0.2, QStringLiteral("left"), 0.58,
             0.07, 0.36, 0.25});
}

static void recipeBanner(const Line& line, QImage& image) {
  drawPanel(line, image,
            {QStringLiteral("serif"), QStringLiteral("#ffffff,#dfe9ff"), 0.16, QStringLiteral("both"), 0.66,
             0.07, 0, 0});
}

static void recipeButton(const Line& line, QImage& image) {
  drawPanel(line, image,
            {QStringLiteral("sans"), QStringLiteral("#6fd16f,#2e8b2e"), 0.32, QStringLiteral("left"), 0.6,
             0.1, 0.4, 0.26});
}

// solid: a plain fill (useful for placeholders that must still exist, and for tests).
//   bg=<fill> required
static void recipeSolid(const Line& line, QImage& image) {
  if (!line.has(QStringLiteral("bg"))) throw LineError{QStringLiteral("solid needs bg=<colour>")};
  QPainter p(&image);
  const QRectF all(0, 0, image.width(), image.height());
  p.fillRect(all, parseFill(line.arg(QStringLiteral("bg")), all));
}

// ---------------------------------------------------------------------------------------------
// tinted: like emoji, with the colours turned: a lizard made into an orange newt, a cucumber
// into a yellow squash, a pear into a purple fig.
//   emoji=<seq>          required (one emoji); bg=<fill>, pad=<fraction> as for emoji
//   hue=<degrees>        added to every pixel's hue (default 0)
//   sat=<factor>         saturation multiplied (default 1); light=<factor> lightness multiplied (default 1)
static void recipeTinted(const Line& line, QImage& image) {
  if (!line.has(QStringLiteral("emoji"))) throw LineError{QStringLiteral("tinted needs emoji=<code point>")};
  QImage glyph =
      renderEmoji(emojiSequence(line.arg(QStringLiteral("emoji")))).convertToFormat(QImage::Format_ARGB32);
  const double hue = line.number_(QStringLiteral("hue"), 0);
  const double sat = line.number_(QStringLiteral("sat"), 1);
  const double light = line.number_(QStringLiteral("light"), 1);
  if (sat < 0 || light < 0) throw LineError{QStringLiteral("sat= and light= must not be negative")};
  for (int y = 0; y < glyph.height(); ++y)
    for (int x = 0; x < glyph.width(); ++x) {
      const QColor c = glyph.pixelColor(x, y);
      if (c.alpha() == 0) continue;
      float h, sl, l, a;
      c.getHslF(&h, &sl, &l, &a);
      if (h < 0) h = 0;  // grey: no hue to turn
      else h = float(std::fmod(h * 360.0 + hue + 720.0, 360.0) / 360.0);
      glyph.setPixelColor(x, y,
                          QColor::fromHslF(h, std::clamp(float(sl * sat), 0.f, 1.f),
                                           std::clamp(float(l * light), 0.f, 1.f), a));
    }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF all(0, 0, image.width(), image.height());
  if (line.has(QStringLiteral("bg"))) p.fillRect(all, parseFill(line.arg(QStringLiteral("bg")), all));
  const double pad = line.number_(QStringLiteral("pad"), 0.04) * std::min(all.width(), all.height());
  drawFitted(p, glyph, all.adjusted(pad, pad, -pad, -pad));
}

// ---------------------------------------------------------------------------------------------
// sketch: a small drawing of a thing no emoji shows.
//   subject=urchin        a round purple sea urchin with long spines, on a sea-blue disc
//   subject=jellybeans    a heap of shiny jelly beans in many colours
//   subject=raisins       a heap of wrinkled dark raisins in a white bowl
//   subject=dragonfly     a blue-green dragonfly seen from above, four clear veined wings spread
//   bg=<fill>             background (default transparent)
static void drawBean(QPainter& p, const QPointF& c, double len, double angle, const QColor& colour) {
  p.save();
  p.translate(c);
  p.rotate(angle);
  QPainterPath bean;  // a kidney: an ellipse with a shallow dent on one side
  bean.moveTo(-len / 2, 0);
  bean.cubicTo(-len / 2, -len * 0.42, len / 2, -len * 0.42, len / 2, 0);
  bean.cubicTo(len / 2, len * 0.36, len * 0.1, len * 0.3, 0, len * 0.2);
  bean.cubicTo(-len * 0.1, len * 0.3, -len / 2, len * 0.36, -len / 2, 0);
  QRadialGradient g(QPointF(-len * 0.15, -len * 0.15), len * 0.7);
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(1, colour.darker(125));
  p.setPen(QPen(colour.darker(170), std::max(1.0, len / 40)));
  p.setBrush(g);
  p.drawPath(bean);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(-len * 0.28, -len * 0.26, len * 0.26, len * 0.1));
  p.restore();
}

static void recipeSketch(const Line& line, QImage& image) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF all(0, 0, image.width(), image.height());
  if (line.has(QStringLiteral("bg"))) p.fillRect(all, parseFill(line.arg(QStringLiteral("bg")), all));
  const double s = std::min(all.width(), all.height());
  const QPointF mid = all.center();
  const QString subject = line.arg(QStringLiteral("subject"), line.positional.value(0)).toLower();
  if (subject == QLatin1String("urchin")) {
    p.setPen(Qt::NoPen);
    QRadialGradient sea(mid, s * 0.48);
    sea.setColorAt(0, QColor(120, 200, 240));
    sea.setColorAt(1, QColor(40, 120, 200));
    p.setBrush(sea);
    p.drawEllipse(mid, s * 0.47, s * 0.47);
    const double r = s * 0.2;
    for (int i = 0; i < 72; ++i) {  // spines, longer and shorter by turns
      const double a = i * 5.0 * M_PI / 180.0;
      const double len = r * (i % 2 ? 1.75 : 2.05);
      p.setPen(QPen(QColor(70, 20, 90), s * 0.012, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(mid + QPointF(std::cos(a), std::sin(a)) * r * 0.8,
                 mid + QPointF(std::cos(a), std::sin(a)) * len);
    }
    QRadialGradient body(mid - QPointF(r * 0.3, r * 0.3), r * 1.3);
    body.setColorAt(0, QColor(190, 110, 210));
    body.setColorAt(1, QColor(90, 30, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(mid, r, r);
  } else if (subject == QLatin1String("jellybeans")) {
    const QColor colours[] = {QColor(230, 30, 40),   QColor(255, 150, 0),   QColor(250, 220, 30),
                              QColor(60, 190, 60),   QColor(40, 110, 230),  QColor(150, 60, 200),
                              QColor(250, 110, 180), QColor(255, 255, 250), QColor(120, 60, 30)};
    // a heap: rows of beans, wider at the bottom
    int n = 0;
    const int rows[] = {3, 4, 5, 6};
    for (int row = 0; row < 4; ++row) {
      const int count = rows[row];
      for (int i = 0; i < count; ++i, ++n) {
        const double x = mid.x() + (i - (count - 1) / 2.0) * s * 0.15 + ((n * 37) % 11 - 5) * s * 0.004;
        const double y = all.top() + s * (0.3 + row * 0.13) + ((n * 23) % 7 - 3) * s * 0.005;
        drawBean(p, QPointF(x, y), s * 0.2, (n * 47) % 180 - 90, colours[n % 9]);
      }
    }
  } else if (subject == QLatin1String("raisins")) {
    // white bowl
    QPainterPath bowl;
    bowl.moveTo(mid.x() - s * 0.42, mid.y());
    bowl.cubicTo(mid.x() - s * 0.4, mid.y() + s * 0.4, mid.x() + s * 0.4, mid.y() + s * 0.4,
                 mid.x() + s * 0.42, mid.y());
    bowl.closeSubpath();
    for (int i = 0; i < 26; ++i) {  // raisins heaped above the rim
      const int row = i < 9 ? 0 : i < 16 ? 1 : i < 21 ? 2 : 3;
      const int inRow = i < 9 ? i : i < 16 ? i - 9 : i < 21 ? i - 16 : i - 21;
      const int count = row == 0 ? 9 : row == 1 ? 7 : row == 2 ? 5 : 5;
      const double x = mid.x() + (inRow - (count - 1) / 2.0) * s * 0.085 + ((i * 13) % 5 - 2) * s * 0.004;
      const double y = mid.y() + s * 0.02 - row * s * 0.07 - (row == 3 ? s * 0.01 : 0);
      p.save();
      p.translate(x, y);
      p.rotate((i * 53) % 90 - 45);
      QRadialGradient g(QPointF(-s * 0.01, -s * 0.012), s * 0.06);
      g.setColorAt(0, QColor(130, 70, 60));
      g.setColorAt(1, QColor(55, 20, 25));
      p.setPen(QPen(QColor(35, 10, 15), s * 0.004));
      p.setBrush(g);
      p.drawEllipse(QRectF(-s * 0.05, -s * 0.035, s * 0.1, s * 0.07));
      p.setPen(QPen(QColor(30, 5, 10, 200), s * 0.005, Qt::SolidLine, Qt::RoundCap));  // wrinkles
      p.drawArc(QRectF(-s * 0.03, -s * 0.02, s * 0.06, s * 0.04), 20 * 16, 140 * 16);
      p.drawArc(QRectF(-s * 0.025, -s * 0.005, s * 0.05, s * 0.03), 200 * 16, 120 * 16);
      p.restore();
    }
    QLinearGradient g(mid.x(), mid.y(), mid.x(), mid.y() + s * 0.32);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(200, 205, 220));
    p.setPen(QPen(QColor(120, 125, 150), s * 0.01));
    p.setBrush(g);
    p.drawPath(bowl);
  } else if (subject == QLatin1String("dragonfly")) {
    p.save();
    p.translate(mid);
    p.rotate(-30);  // flying up to the right
    // wings: two pairs of long, clear, veined ellipses behind the thorax
    const double wl = s * 0.36, ww = s * 0.085;
    for (int side : {-1, 1})
      for (int pair = 0; pair < 2; ++pair) {
        p.save();
        p.translate(0, -s * 0.12 + pair * s * 0.07);
        p.rotate(side * (pair == 0 ? -8 : 10));
        const QRectF wing(side > 0 ? s * 0.02 : -s * 0.02 - wl, -ww / 2, wl, ww);
        p.setPen(QPen(QColor(70, 110, 140, 220), s * 0.006));
        p.setBrush(QColor(200, 235, 255, 150));
        p.drawEllipse(wing);
        p.setPen(QPen(QColor(90, 130, 160, 160), s * 0.003));
        for (int v = 1; v < 6; ++v) {  // veins across the wing
          const double x = wing.left() + wing.width() * v / 6.0;
          p.drawLine(QPointF(x, -ww * 0.4), QPointF(x, ww * 0.4));
        }
        p.drawLine(QPointF(wing.left() + ww * 0.3, 0), QPointF(wing.right() - ww * 0.3, 0));
        p.restore();
      }
    // body: a long segmented abdomen, a thick thorax, a head with two big eyes
    QLinearGradient body(-s * 0.03, 0, s * 0.03, 0);
    body.setColorAt(0, QColor(20, 120, 150));
    body.setColorAt(0.5, QColor(80, 210, 200));
    body.setColorAt(1, QColor(20, 120, 150));
    p.setPen(QPen(QColor(10, 60, 80), s * 0.006));
    p.setBrush(body);
    for (int i = 0; i < 8; ++i)  // abdomen segments, thinning to the tail
      p.drawRoundedRect(
          QRectF(-s * (0.028 - i * 0.0015), -s * 0.05 + i * s * 0.045, s * (0.056 - i * 0.003), s * 0.05),
          s * 0.015, s * 0.015);
    p.drawEllipse(QRectF(-s * 0.05, -s * 0.17, s * 0.1, s * 0.13));  // thorax
    p.setBrush(QColor(30, 90, 160));
    p.drawEllipse(QRectF(-s * 0.065, -s * 0.25, s * 0.07, s * 0.07));  // eyes
    p.drawEllipse(QRectF(-s * 0.005, -s * 0.25, s * 0.07, s * 0.07));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(-s * 0.045, -s * 0.235, s * 0.02, s * 0.02));
    p.drawEllipse(QRectF(s * 0.015, -s * 0.235, s * 0.02, s * 0.02));
    p.restore();
  } else {
    throw LineError{
        QStringLiteral("sketch subject=%1: use urchin, jellybeans, raisins or dragonfly").arg(subject)};
  }
}

// ---------------------------------------------------------------------------------------------
// operator: an arithmetic sign (plus, minus, times, divide, equals) drawn as thick rounded
// bars and dots on a rounded, glossy tile, so it reads at a glance on any background.
//   sign=plus|minus|times|divide|equals   required
//   bg=<fill>          tile fill (colour or gradient); default an orange gradient
//   border=<colour>    tile frame (default: a dark shade of bg)
//   fg=<colour>        the sign's colour (default white); outline=<colour> its outline (default #1a1a1a)
static void recipeOperator(const Line& line, QImage& image) {
  const QString sign = line.arg(QStringLiteral("sign")).toLower();
  static const QStringList known{QStringLiteral("plus"), QStringLiteral("minus"), QStringLiteral("times"),
                                 QStringLiteral("divide"), QStringLiteral("equals")};
  if (!known.contains(sign))
    throw LineError{QStringLiteral("operator needs sign=%1").arg(known.join(QLatin1Char('|')))};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double W = image.width(), H = image.height(), S = std::min(W, H);
  const QString bgText = line.arg(QStringLiteral("bg"), QStringLiteral("#ffb347,#ff7b00"));
  const QColor base = firstColor(bgText);
  const QColor border =
      line.has(QStringLiteral("border")) ? parseColor(line.arg(QStringLiteral("border"))) : base.darker(260);
  const double bw = std::max(2.0, S / 20);
  const QRectF outer = QRectF(0, 0, W, H).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
  QPainterPath tile;
  tile.addRoundedRect(outer, S * 0.22, S * 0.22);
  p.setPen(Qt::NoPen);
  p.setBrush(parseFill(bgText, outer));
  p.drawPath(tile);
  p.save();
  p.setClipPath(tile);
  QLinearGradient sheen(0, 0, 0, H * 0.5);
  sheen.setColorAt(0, QColor(255, 255, 255, 120));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sheen);
  p.drawRect(QRectF(0, 0, W, H * 0.5));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(border, bw));
  p.drawPath(tile);

  // The sign as one path of bars and dots around the centre.
  const QPointF c(W / 2, H / 2);
  const double len = S * 0.58, thick = S * 0.15;
  QPainterPath bar;
  bar.addRoundedRect(QRectF(-len / 2, -thick / 2, len, thick), thick / 2, thick / 2);
  QTransform at;
  at.translate(c.x(), c.y());
  QPainterPath shape;
  auto addBar = [&](double angle, double dy) {
    QTransform t = at;
    t.translate(0, dy);
    t.rotate(angle);
    shape = shape.united(t.map(bar));
  };
  auto addDot = [&](double dy) {
    QPainterPath d;
    d.addEllipse(QPointF(c.x(), c.y() + dy), thick * 0.72, thick * 0.72);
    shape = shape.united(d);
  };
  if (sign == QLatin1String("plus")) {
    addBar(0, 0);
    addBar(90, 0);
  } else if (sign == QLatin1String("minus")) {
    addBar(0, 0);
  } else if (sign == QLatin1String("times")) {
    addBar(45, 0);
    addBar(-45, 0);
  } else if (sign == QLatin1String("divide")) {
    addBar(0, 0);
    addDot(-S * 0.2);
    addDot(S * 0.2);
  } else {
    addBar(0, -S * 0.12);
    addBar(0, S * 0.12);
  }
  const QColor outline = parseColor(line.arg(QStringLiteral("outline"), QStringLiteral("#1a1a1a")));
  p.setPen(QPen(outline, std::max(1.5, S * 0.045), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(parseColor(line.arg(QStringLiteral("fg"), QStringLiteral("white"))));
  p.drawPath(shape);
}

// ---------------------------------------------------------------------------------------------
// banknote: a US bank note as a child knows it: pale green paper in a dark green frame, the
// denomination in all four corners, a portrait in an oval in the middle, a green seal, and the
// words "THE UNITED STATES OF AMERICA" above and the denomination in words below.
//   value=<number>    required; the denomination in the corners ("1", "20", "100")
//   words=<text>      required; the denomination in words ("ONE DOLLAR")
//   paper=<colour>    paper colour (default #e4efd9); ink=<colour> printing (default #1f4d2b)
static void recipeBanknote(const Line& line, QImage& image) {
  const QString value = line.arg(QStringLiteral("value"));
  const QString words = line.arg(QStringLiteral("words"));
  if (value.isEmpty() || words.isEmpty()) throw LineError{QStringLiteral("banknote needs value= and words=")};
  const QColor paper = parseColor(line.arg(QStringLiteral("paper"), QStringLiteral("#e4efd9")));
  const QColor ink = parseColor(line.arg(QStringLiteral("ink"), QStringLiteral("#1f4d2b")));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const double W = image.width(), H = image.height();
  const double m = std::max(2.0, H * 0.04);

  // Paper with a fine guilloche of waves, then the frame.
  const QRectF note(0.5, 0.5, W - 1, H - 1);
  QLinearGradient g(note.topLeft(), note.bottomRight());
  g.setColorAt(0, paper.lighter(106));
  g.setColorAt(0.5, paper);
  g.setColorAt(1, paper.darker(106));
  p.fillRect(note, g);
  QColor wave = ink;
  wave.setAlpha(40);
  p.setPen(QPen(wave, 0.7));
  for (double y = m * 2; y < H - m * 2; y += H / 14) {
    QPainterPath path;
    path.moveTo(m, y);
    for (double x = m; x <= W - m; x += 2) path.lineTo(x, y + std::sin(x / (W / 18)) * H * 0.025);
    p.drawPath(path);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, std::max(2.0, H * 0.05)));
  p.drawRect(note.adjusted(m / 2, m / 2, -m / 2, -m / 2));
  p.setPen(QPen(ink, 1));
  p.drawRect(note.adjusted(m * 1.8, m * 1.8, -m * 1.8, -m * 1.8));

  // Portrait: a bust in an oval in the middle, between the two lines of words.
  const QRectF oval(W / 2 - H * 0.21, H * 0.255, H * 0.42, H * 0.47);
  p.setPen(QPen(ink, std::max(1.5, H * 0.025)));
  p.setBrush(paper.lighter(110));
  p.drawEllipse(oval);
  p.save();
  QPainterPath clip;
  clip.addEllipse(oval.adjusted(1, 1, -1, -1));
  p.setClipPath(clip);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  const QPointF c = oval.center();
  p.drawEllipse(QPointF(c.x(), c.y() - oval.height() * 0.12), oval.width() * 0.2, oval.height() * 0.2);
  p.drawEllipse(QPointF(c.x(), c.y() + oval.height() * 0.42), oval.width() * 0.42, oval.height() * 0.3);
  p.restore();

  // The seal right of the portrait.
  const double sr = H * 0.11;
  const QPointF seal(W * 0.72, H * 0.62);
  p.setPen(QPen(QColor(0x1e, 0x8a, 0x3c), 1.5));
  p.setBrush(QColor(0x2f, 0xb0, 0x55, 200));
  QPolygonF star;
  for (int i = 0; i < 24; ++i) {
    const double r = (i % 2) ? sr * 0.78 : sr;
    const double a = M_PI * i / 12;
    star << QPointF(seal.x() + r * std::cos(a), seal.y() + r * std::sin(a));
  }
  p.drawPolygon(star);

  // Texts: the country above, the denomination in words below, the value in the corners.
  const QString serif = QStringLiteral("Liberation Serif");
  const double inner = m * 2.2;
  const double cw = H * 0.3, ch = H * 0.26;
  // The lines of words keep clear of the corner values beside them and of the inner frame
  // line above or below them, so that every letter of "ONE HUNDRED DOLLARS" stands free.
  const double clear = H * 0.05;
  const double frameLine = m * 1.8 + 1;
  const QRectF top(inner + cw + clear, frameLine + clear * 0.5, W - 2 * (inner + cw + clear), H * 0.13);
  const QRectF bottom(inner + cw + clear, H - frameLine - clear * 0.5 - H * 0.14,
                      W - 2 * (inner + cw + clear), H * 0.14);
  const auto centred = [&](const QString& text, const QRectF& box, int maxPx) {
    const int px = fittingPixelSize(text, serif, true, box, maxPx);
    p.setFont(textFont(serif, true, px));
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, text);
  };
  centred(QStringLiteral("THE UNITED STATES OF AMERICA"), top, int(H * 0.12));
  centred(words, bottom, int(H * 0.14));
  const QRectF corners[] = {
      QRectF(inner, inner * 0.8, cw, ch),
      QRectF(W - inner - cw, inner * 0.8, cw, ch),
      QRectF(inner, H - inner * 0.8 - ch, cw, ch),
      QRectF(W - inner - cw, H - inner * 0.8 - ch, cw, ch),
  };
  for (const QRectF& box : corners) centred(value, box, int(ch));
  // A large value on the left half, as the notes carry it.
  const QRectF big(inner + cw * 0.2, H * 0.3, W / 2 - oval.width() / 2 - inner - cw * 0.3, H * 0.4);
  centred(value, big, int(H * 0.4));
}

// ---------------------------------------------------------------------------------------------
// medal: an award seal as certificates carry it: ribbon tails, a scalloped rosette, a metal disc
// with an emoji, a ring of stars and a title scroll across the bottom.
//   emoji=<seq>              required; the figure in the middle of each disc
//   title=<text>             text on the scroll (one line; optional)
//   metal=<c1,c2>            the disc (light to dark); default gold "#fff3a0,#d4a017"
//   rosette=<colour>         the scalloped ring; default "#c0392b"
//   ribbon=<c1>[,<c2>]       the two ribbon tails; default the rosette colour
//   scroll=<colour>          the title scroll; default "#fffaf0"; fg=<colour> its text (default #7a1f00)
//   count=1|2                one medal, or two overlapping ones (a double award); default 1
static void recipeMedal(const Line& line, QImage& image) {
  if (!line.has(QStringLiteral("emoji")))
    throw LineError{QStringLiteral("medal recipe needs emoji=<code points>")};
  const QStringList seqs = emojiList(line.arg(QStringLiteral("emoji")));
  if (seqs.isEmpty()) throw LineError{QStringLiteral("emoji= is empty")};
  const int count = int(line.number_(QStringLiteral("count"), 1));
  if (count != 1 && count != 2) throw LineError{QStringLiteral("count must be 1 or 2")};
  const QStringList metal = line.arg(QStringLiteral("metal"), QStringLiteral("#fff3a0,#d4a017")).split(',');
  if (metal.size() != 2) throw LineError{QStringLiteral("metal=<light>,<dark>")};
  const QColor light = parseColor(metal[0]), dark = parseColor(metal[1]);
  const QColor rosette = parseColor(line.arg(QStringLiteral("rosette"), QStringLiteral("#c0392b")));
  const QStringList ribbonText = line.arg(QStringLiteral("ribbon"), rosette.name()).split(',');
  const QColor ribbonA = parseColor(ribbonText.value(0)),
               ribbonB = parseColor(ribbonText.value(1, ribbonText.value(0)));
  const QColor scroll = parseColor(line.arg(QStringLiteral("scroll"), QStringLiteral("#fffaf0")));
  const QColor fg = parseColor(line.arg(QStringLiteral("fg"), QStringLiteral("#7a1f00")));
  const QString title = line.arg(QStringLiteral("title"));

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double W = image.width(), H = image.height();
  const double scrollH = title.isEmpty() ? 0 : H * 0.17;
  // Discs sit in the upper part; the tails hang below them, the scroll crosses the tails.
  const double r = count == 1 ? std::min(W * 0.40, H * 0.34) : std::min(W * 0.27, H * 0.30);
  const double cy = r * 1.12 + H * 0.02;
  std::vector<double> centres =
      count == 1 ? std::vector<double>{W / 2} : std::vector<double>{W / 2 - r * 0.72, W / 2 + r * 0.72};

  auto tail = [&](double cx, double dir, const QColor& c) {
    const double w = r * 0.55, bottom = H - 2;
    QPainterPath t;
    t.moveTo(cx + dir * r * 0.05, cy);
    t.lineTo(cx + dir * (r * 0.05 + w), cy + r * 0.2);
    t.lineTo(cx + dir * (r * 0.35 + w), bottom);
    t.lineTo(cx + dir * (r * 0.35 + w * 0.5), bottom - w * 0.45);
    t.lineTo(cx + dir * r * 0.35, bottom);
    t.closeSubpath();
    p.setPen(QPen(c.darker(170), std::max(1.0, r / 45)));
    p.setBrush(c);
    p.drawPath(t);
    // a light stripe down the middle of the tail
    p.setPen(QPen(QColor(255, 255, 255, 170), std::max(1.0, r / 14)));
    p.drawLine(QPointF(cx + dir * (r * 0.05 + w * 0.5), cy + r * 0.1),
               QPointF(cx + dir * (r * 0.35 + w * 0.5), bottom - w * 0.5));
  };
  for (double cx : centres) {
    tail(cx, -1, ribbonA);
    tail(cx, +1, ribbonB);
  }
  auto star = [&](QPointF c, double outer) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5;
      const double rr = i % 2 ? outer * 0.45 : outer;
      const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
      i ? s.lineTo(pt) : s.moveTo(pt);
    }
    s.closeSubpath();
    p.drawPath(s);
  };
  for (size_t k = 0; k < centres.size(); ++k) {
    const double cx = centres[k];
    const QPointF c(cx, cy);
    // scalloped rosette
    const int scallops = 24;
    p.setPen(QPen(rosette.darker(160), std::max(1.0, r / 60)));
    p.setBrush(rosette);
    for (int i = 0; i < scallops; ++i) {
      const double a = i * 2 * M_PI / scallops;
      p.drawEllipse(QPointF(cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a)), r * 0.16, r * 0.16);
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.92, r * 0.92);
    // the metal disc with a raised rim
    QRadialGradient g(QPointF(cx - r * 0.3, cy - r * 0.35), r * 1.1);
    g.setColorAt(0, light.lighter(115));
    g.setColorAt(0.55, light);
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.setPen(QPen(dark.darker(150), std::max(1.5, r / 25)));
    p.drawEllipse(c, r * 0.76, r * 0.76);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, std::max(1.0, r / 40)));
    p.drawEllipse(c, r * 0.64, r * 0.64);
    // a ring of little stars
    p.setPen(Qt::NoPen);
    p.setBrush(dark.darker(120));
    for (int i = 0; i < 12; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 12;
      star(QPointF(cx + r * 0.70 * std::cos(a), cy + r * 0.70 * std::sin(a)), r * 0.045);
    }
    // the figure, on a white face
    p.setBrush(QColor(255, 255, 255, 235));
    p.setPen(QPen(dark, std::max(1.0, r / 50)));
    p.drawEllipse(c, r * 0.55, r * 0.55);
    const QString seq = seqs[std::min<qsizetype>(qsizetype(k), seqs.size() - 1)];
    drawFitted(p, renderEmoji(seq), QRectF(cx - r * 0.40, cy - r * 0.40, r * 0.80, r * 0.80));
  }
  if (!title.isEmpty()) {
    // the scroll: a band with folded ends
    const double top = std::min(H - scrollH - 2, cy + r * 0.95);
    const QRectF band(W * 0.06, top, W * 0.88, scrollH);
    const double fold = scrollH * 0.45;
    p.setPen(QPen(fg, std::max(1.0, scrollH / 20)));
    p.setBrush(scroll.darker(125));
    for (int side : {-1, 1}) {
      QPainterPath end;
      const double x = side < 0 ? band.left() : band.right();
      end.moveTo(x, band.top() + fold * 0.4);
      end.lineTo(x + side * fold, band.top() + fold * 0.4);
      end.lineTo(x + side * fold * 0.55, band.center().y() + fold * 0.4);
      end.lineTo(x + side * fold, band.bottom() + fold * 0.4);
      end.lineTo(x, band.bottom() + fold * 0.4);
      end.closeSubpath();
      p.drawPath(end);
    }
    p.setBrush(scroll);
    p.drawRect(band);
    drawOutlinedText(p, title, QStringLiteral("Liberation Serif"),
                     band.adjusted(scrollH * 0.3, scrollH * 0.12, -scrollH * 0.3, -scrollH * 0.12),
                     int(scrollH * 0.75), fg, QColor(0, 0, 0, 0));
  }
}

// ---------------------------------------------------------------------------------------------
// card: a plain playing card, a rounded panel in one colour or gradient with a frame, no text
// (colour cards and blank cards of the matching game).
//   bg=<fill>               required; colour or top-to-bottom gradient "c1,c2[,c3]"
//   border=<colour>         frame colour (default: a dark shade of bg); borderw=<px> frame width
//   radius=<px>             corner radius (default an eighth of the height)
//   gloss=0|1               a light sheen over the top half (default 1)
static void recipeCard(const Line& line, QImage& image) {
  if (!line.has(QStringLiteral("bg"))) throw LineError{QStringLiteral("card needs bg=<fill>")};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double W = image.width(), H = image.height();
  const double bw = line.number_(QStringLiteral("borderw"), std::max(2.0, std::round(H / 22.0)));
  const double radius = line.number_(QStringLiteral("radius"), H / 8.0);
  drawRoundedBody(p, line, W, H, line.arg(QStringLiteral("bg")), bw, radius, 90);
}

// ---------------------------------------------------------------------------------------------
// icon: a program's icon for the desktop's menus, square: a rounded panel in the program's colours
// (as its tile on the launcher) with its emoji on a round plate, a small margin all round as
// icon themes expect.
//   bg=<fill>               required; colour or top-to-bottom gradient "c1,c2[,c3]"
//   emoji=<seq>             required; the program's emoji
//   emojibg=<colour>        the plate behind the emoji (default white)
//   border=<colour>         frame colour (default: a dark shade of bg)
static void recipeIcon(const Line& line, QImage& image) {
  if (image.width() != image.height()) throw LineError{QStringLiteral("an icon is square")};
  if (!line.has(QStringLiteral("bg"))) throw LineError{QStringLiteral("icon needs bg=<fill>")};
  if (!line.has(QStringLiteral("emoji"))) throw LineError{QStringLiteral("icon needs emoji=<code point>")};
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double S = image.width();
  const double margin = std::round(S / 16.0);
  const double body = S - 2 * margin;
  p.translate(margin, margin);
  const QColor border = drawRoundedBody(p, line, body, body, line.arg(QStringLiteral("bg")),
                                        std::max(1.5, body / 28.0), body * 0.2, 110);
  const QPointF centre(body / 2, body / 2);
  const double plate = body * 0.36;
  p.setPen(QPen(border, std::max(1.0, body / 48.0)));
  p.setBrush(parseColor(line.arg(QStringLiteral("emojibg"), QStringLiteral("#ffffff"))));
  p.drawEllipse(centre, plate, plate);
  const double e = plate * 1.3;
  drawFitted(p, renderEmoji(emojiSequence(line.arg(QStringLiteral("emoji")))),
             QRectF(centre.x() - e / 2, centre.y() - e / 2, e, e));
}

QImage drawPicture(const Line& line) {
  const auto& table = pictureRecipes();
  const auto it = table.find(line.recipe);
  if (it == table.end())
    throw LineError{QStringLiteral("unknown picture recipe '%1' (known: %2)")
                        .arg(line.recipe, table.keys().join(QStringLiteral(", ")))};
  QImage image(line.width, line.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  (*it)(line, image);
  if (image.size() != QSize(line.width, line.height))
    throw LineError{QStringLiteral("the recipe changed the picture's size")};
  return image;
}

const QMap<QString, PictureRecipe>& pictureRecipes() {
  static const QMap<QString, PictureRecipe> table{
      {QStringLiteral("emoji"), recipeEmoji},         {QStringLiteral("tile"), recipeTile},
      {QStringLiteral("banner"), recipeBanner},       {QStringLiteral("button"), recipeButton},
      {QStringLiteral("solid"), recipeSolid},         {QStringLiteral("card"), recipeCard},
      {QStringLiteral("tinted"), recipeTinted},       {QStringLiteral("sketch"), recipeSketch},
      {QStringLiteral("operator"), recipeOperator},   {QStringLiteral("banknote"), recipeBanknote},
      {QStringLiteral("medal"), recipeMedal},         {QStringLiteral("coins"), recipeCoins},
      {QStringLiteral("clockface"), recipeClockFace}, {QStringLiteral("portrait"), recipePortrait},
      {QStringLiteral("drawn"), recipeDrawn},         {QStringLiteral("rainbow"), recipeRainbow},
      {QStringLiteral("icon"), recipeIcon},
  };
  return table;
}

}  // namespace resgen
