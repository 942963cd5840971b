/*
 * Turns stored date text into display text, handing back unchanged what it cannot parse.
 */
#include "ScoreDates.h"

#include <QDateTime>

#include "framework/System.h"

namespace common {

QString ListDate(const QString& stored) {
  const QDateTime dt = QDateTime::fromString(stored.trimmed(), "yyyy-MM-dd HH:mm:ss");
  if (!dt.isValid()) return stored;
  const QDate d = dt.date();
  const QTime t = dt.time();
  // Hours 0 and 12 both leave remainder 0 and show as 12; hour 13 shows as 1.
  const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return QString("%1/%2/%3 %4:%5 %6")
      .arg(d.month(), 2, 10, QChar('0'))
      .arg(d.day(), 2, 10, QChar('0'))
      .arg(d.year() % 100, 2, 10, QChar('0'))
      .arg(hour12)
      .arg(t.minute(), 2, 10, QChar('0'))
      .arg(t.hour() < 12 ? "AM" : "PM");
}

QString LongDate(const QString& stored) {
  const QDateTime dt = QDateTime::fromString(stored, "yyyy-MM-dd HH:mm:ss");
  if (dt.isValid()) return fw::Date(dt).LongDate();
  // When the full form does not parse, the first ten characters are tried as a day, taken at
  // midnight.
  const QDate day = QDate::fromString(stored.left(10), "yyyy-MM-dd");
  return day.isValid() ? fw::Date(QDateTime(day, QTime(0, 0))).LongDate() : stored;
}

}  // namespace common
