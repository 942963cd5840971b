// Picture recipes for the arithmetic program's money and time races: groups of US coins and
// analogue clock faces.
#include "recipes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace resgen {

namespace {

QFont font(const QString &family, bool bold, double px)
{
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A coin as a child tells it apart: its size (in millimetres, as minted), its metal, its
// edge, and which way the portrait faces.
struct Coin {
    const char *key;
    double diameter;
    bool copper;
    bool reeded;
    bool facesRight;
};
const Coin kCoins[] = {
    {"half", 30.61, false, true, false},
    {"quarter", 24.26, false, true, false},
    {"dime", 17.91, false, true, false},
    {"nickel", 21.21, false, false, false},
    {"penny", 19.05, true, false, true},
};

// A bust in profile, facing right when `right`, inside the circle of radius r at c.
QPainterPath profile(QPointF c, double r, bool right)
{
    const double s = right ? 1 : -1;
    const auto P = [&](double x, double y) { return QPointF(c.x() + s * x * r, c.y() + y * r); };
    QPainterPath path;
    path.moveTo(P(-0.42, 0.62));                       // back of the shoulders
    path.cubicTo(P(-0.40, 0.32), P(-0.28, 0.22), P(-0.22, 0.12));  // nape
    path.cubicTo(P(-0.40, -0.05), P(-0.36, -0.42), P(-0.08, -0.52)); // back of the head
    path.cubicTo(P(0.14, -0.58), P(0.30, -0.44), P(0.30, -0.26));   // crown to brow
    path.lineTo(P(0.40, -0.08));                       // nose
    path.lineTo(P(0.30, -0.04));
    path.cubicTo(P(0.33, 0.02), P(0.30, 0.06), P(0.27, 0.08));      // lips
    path.cubicTo(P(0.30, 0.14), P(0.26, 0.22), P(0.16, 0.24));      // chin
    path.cubicTo(P(0.10, 0.30), P(0.10, 0.36), P(0.14, 0.42));      // throat
    path.cubicTo(P(0.30, 0.48), P(0.40, 0.56), P(0.44, 0.62));      // chest
    path.closeSubpath();
    return path;
}

void drawCoin(QPainter &p, const Coin &coin, QPointF c, double r)
{
    const QColor light = coin.copper ? QColor(0xf0, 0xb0, 0x78) : QColor(0xf4, 0xf6, 0xf8);
    const QColor mid = coin.copper ? QColor(0xc0, 0x70, 0x38) : QColor(0xc4, 0xc8, 0xcc);
    const QColor dark = coin.copper ? QColor(0x7a, 0x3c, 0x14) : QColor(0x80, 0x86, 0x8c);

    // Shadow on the table.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QPointF(c.x() + r * 0.08, c.y() + r * 0.1), r, r);

    // Rim, with the fine grooves of a reeded edge.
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
            p.drawLine(QPointF(c.x() + std::cos(a) * r * 0.92, c.y() + std::sin(a) * r * 0.92),
                       QPointF(c.x() + std::cos(a) * r * 0.99, c.y() + std::sin(a) * r * 0.99));
        }
    }

    // The field, a little lower than the rim.
    const double f = r * 0.86;
    QRadialGradient field(QPointF(c.x() - f * 0.35, c.y() - f * 0.4), f * 1.6);
    field.setColorAt(0, light.lighter(104));
    field.setColorAt(0.6, mid);
    field.setColorAt(1, dark);
    p.setBrush(field);
    p.setPen(QPen(dark, std::max(0.8, r * 0.03)));
    p.drawEllipse(c, f, f);

    // The portrait in relief: a dark edge below right, a light one above left.
    const QPainterPath bust = profile(c, f, coin.facesRight);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawPath(bust.translated(r * 0.03, r * 0.03));
    p.setBrush(light);
    p.drawPath(bust.translated(-r * 0.02, -r * 0.02));
    QLinearGradient relief(c.x() - f, c.y() - f, c.x() + f, c.y() + f);
    relief.setColorAt(0, mid.lighter(112));
    relief.setColorAt(1, mid.darker(112));
    p.setBrush(relief);
    p.drawPath(bust);

    // LIBERTY before the face, where the coins carry it, when there is room to read it.
    if (r >= 22) {
        p.setPen(dark.darker(120));
        p.setFont(font(QStringLiteral("Liberation Sans"), true, f * 0.17));
        const QRectF box = coin.facesRight ? QRectF(c.x() - f * 0.98, c.y() - f * 0.75, f, f * 0.25)
                                           : QRectF(c.x() - f * 0.02, c.y() - f * 0.75, f, f * 0.25);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("LIBERTY"));
    }
}

} // namespace

// coins: a group of US coins lying on a table, largest value first, in rows, all at one
// scale (smaller only when the group would not fit). The metal (copper penny, silver others), the size in proportion to the
// real coins, the reeded edge of the dime, quarter and half dollar, and the portrait facing
// right on the penny and left on the others tell the coins apart.
//   half=<n> quarter=<n> dime=<n> nickel=<n> penny=<n>   how many of each (default 0; at least one coin)
//   bg=<colour>   the table (default #c00000, the money race's background)
void recipeCoins(const Line &line, QImage &image)
{
    std::vector<const Coin *> coins;
    for (const Coin &coin : kCoins) {
        const QString n = line.arg(QString::fromLatin1(coin.key), QStringLiteral("0"));
        bool ok = false;
        const int count = n.toInt(&ok);
        if (!ok || count < 0 || count > 20)
            throw LineError{QStringLiteral("coins: %1= must be a count from 0 to 20").arg(coin.key)};
        for (int i = 0; i < count; ++i)
            coins.push_back(&coin);
    }
    if (coins.empty())
        throw LineError{QStringLiteral("coins needs at least one coin (half=, quarter=, dime=, nickel=, penny=)")};

    const double W = image.width(), H = image.height();
    const double margin = std::max(4.0, std::min(W, H) * 0.05);
    const double gap = 0.08; // of a millimetre scale: space between coins, in coin-millimetres * 1

    // One scale (pixels per millimetre) for every group, so that a dime is smaller than a
    // penny on either canvas; only a group too large for the picture is drawn smaller.
    struct Row {
        std::vector<const Coin *> coins;
        double width = 0, height = 0;
    };
    std::vector<Row> rows;
    double scale = 3.2;
    for (; scale > 0.5; scale -= 0.05) {
        rows.clear();
        rows.emplace_back();
        for (const Coin *coin : coins) {
            const double d = coin->diameter * scale;
            const double g = d * gap;
            Row &row = rows.back();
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
        for (const Row &row : rows)
            total += row.height;
        total += (rows.size() - 1) * rows.front().height * gap;
        bool fits = total <= H - 2 * margin;
        for (const Row &row : rows)
            fits = fits && row.width <= W - 2 * margin;
        if (fits)
            break;
    }

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(image.rect(), parseColor(line.arg(QStringLiteral("bg"), QStringLiteral("#c00000"))));
    double total = 0;
    for (const Row &row : rows)
        total += row.height;
    total += (rows.size() - 1) * rows.front().height * gap;
    double y = (H - total) / 2;
    for (const Row &row : rows) {
        double x = (W - row.width) / 2;
        for (const Coin *coin : row.coins) {
            const double d = coin->diameter * scale;
            drawCoin(p, *coin, QPointF(x + d / 2, y + row.height / 2), d / 2 - 1);
            x += d + d * gap;
        }
        y += row.height + rows.front().height * gap;
    }
}

// clockface: an analogue clock showing a time: a white face in a coloured rim, the numbers 1
// to 12, minute marks, a short thick hour hand and a long minute hand.
//   hour=<1..12> minute=<0..59>   the time shown (required)
//   bg=<colour>    around the clock (default #c00000, the time race's background)
//   face=<colour>  the dial (default #fffdf5); rim=<colour> its ring (default #1c4fa0)
void recipeClockFace(const Line &line, QImage &image)
{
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
    // The numbers.
    p.setPen(QColor(0x11, 0x11, 0x11));
    p.setFont(font(QStringLiteral("Liberation Sans"), true, r * 0.2));
    for (int n = 1; n <= 12; ++n) {
        const double a = M_PI / 6 * n;
        const QPointF at(c.x() + std::sin(a) * r * 0.68, c.y() - std::cos(a) * r * 0.68);
        p.drawText(QRectF(at.x() - r * 0.2, at.y() - r * 0.14, r * 0.4, r * 0.28), Qt::AlignCenter,
                   QString::number(n));
    }
    // The hands: the hour hand moves on with the minutes, as a real clock's does.
    const auto hand = [&](double angle, double length, double width, const QColor &colour) {
        const QPointF tip(c.x() + std::sin(angle) * length, c.y() - std::cos(angle) * length);
        const QPointF tail(c.x() - std::sin(angle) * length * 0.15, c.y() + std::cos(angle) * length * 0.15);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, tip);
    };
    const double hourAngle = M_PI / 6 * ((hour % 12) + minute / 60.0);
    const double minuteAngle = M_PI / 30 * minute;
    hand(hourAngle, r * 0.5, std::max(3.0, R * 0.075), QColor(0x1a, 0x1a, 0x1a));
    hand(minuteAngle, r * 0.82, std::max(2.0, R * 0.045), QColor(0x1c, 0x4f, 0xa0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x00, 0x00));
    p.drawEllipse(c, R * 0.06, R * 0.06);
}

} // namespace resgen
