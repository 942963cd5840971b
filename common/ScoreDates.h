#pragma once
// How a stored score date is shown in a list of races.
#include <QString>

namespace common {

// A stored "YYYY-MM-DD HH:MM:SS" written short enough for a list column, to the minute, so
// that two races of one day tell apart: "2026-12-17 00:41:07" shows "12/17/26 12:41 AM".
// The same in every locale. Text that is not such a date is shown as it is.
QString ListDate(const QString& stored);

// A stored date in the long form the score windows print ("Thursday, December 17, 2026");
// a stored text with only the day gets that day, and text that is no date is shown as it is.
QString LongDate(const QString& stored);

}  // namespace common
