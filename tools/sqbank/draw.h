#pragma once
// The picture drawings of the quiz questions: measuring tools and shapes drawn with QPainter
// into a 725 by 250 question picture, and the 160 by 120 answer card.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace sqbank {

using Drawing = std::function<void(QPainter&)>;

inline constexpr int kQuestionW = 725, kQuestionH = 250;
inline constexpr int kAnswerW = 160, kAnswerH = 120;

// A card with one or two lines of large text ("3 feet = ? inches").
Drawing Card(const QString& big, const QString& small = {});
// A ruler of `units` marks labelled with `unit`, and the thing measured, `length` units long,
// lying along it from its zero (halves allowed): "pencil", "crayon", "ribbon" or "worm".
Drawing Ruler(int units, const QString& unit, double length, const QString& thing);
// A clock face showing h:mm, with a caption under it.
Drawing Clock(int h, int m, const QString& caption = {});
// A thermometer of the scale "F" or "C" between lo and hi reading `value`.
Drawing Thermometer(QChar scale, int lo, int hi, int value, const QString& caption = {});
// A thermometer of the scale in a glass of ice water, its reading hidden behind a question
// mark: for a question that asks what it would read.
Drawing IceWaterThermometer(QChar scale, int lo, int hi, const QString& caption);
// Coins by value in cents (1, 5, 10, 25, 50), as the money race draws them without their
// value, and dollar bills, with a caption under
// them ("Count the money." when none is given).
Drawing Coins(const std::vector<int>& cents, int bills = 0, const QString& caption = {});
// A flat shape: "square", "rectangle", "triangle", "right triangle", "circle", "pentagon",
// "hexagon", "octagon", "oval", "rhombus", "trapezoid", with the given side labels.
Drawing Shape(const QString& kind, const QStringList& sideLabels = {}, const QString& caption = {});
// A solid: "cube", "box", "cylinder", "cone", "sphere", "pyramid", with optional edge labels.
Drawing Solid(const QString& kind, const QStringList& labels = {});
// An angle of `degrees` with its arc, or two lines: "parallel", "perpendicular",
// "intersecting", "ray", "segment", "line".
Drawing Angle(int degrees, bool showNumber);
Drawing Lines(const QString& kind);
// A kitchen scale with the thing on its pan, whose needle points at `reading` on a dial marked
// in its unit ("2 kg": marks from 0 to 5 kg): the reading is not written, the child reads it.
Drawing Scale(const QString& reading, const QString& thing);
// Measuring jugs: each reads its label and is filled to its fraction (water unless another
// colour is given).
inline const QColor kWater(90, 170, 255), kMilk(250, 248, 236);
struct Jug {
  QString label;
  double fill;
  QColor liquid = kWater;
};
Drawing Jugs(const std::vector<Jug>& jugs);
// A month calendar page: name, number of days, weekday of the 1st (0 = Sunday), a marked day.
Drawing Calendar(const QString& month, int days, int firstWeekday, int marked);
// A line with marks and a caption: time lines, distances. The marks stand evenly apart, or
// at the distances `at` (one for each mark, increasing) drawn to scale.
Drawing Track(const QStringList& marks, const QString& caption, const std::vector<double>& at = {});

QImage RenderQuestion(const Drawing& d);
QImage AnswerCard(const QString& answer, const QColor& tone);

// The text of an answer card: its lines and their size in pixels. Text below kAnswerMinPx is
// hard for a child to read on the 160 by 120 card.
inline constexpr int kAnswerMinPx = 16;
struct AnswerLayout {
  QStringList lines;
  int px;
};
AnswerLayout LayOutAnswer(const QString& answer);

}  // namespace sqbank
