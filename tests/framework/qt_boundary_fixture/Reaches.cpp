// What the Qt-boundary check must find (eight includes) and must let pass (the rest).
#include <QApplication>
#include <QtWidgets/QLabel>
#include <qpainter.h>
#include <QFontMetrics>
#include <QPointer>
#include <QtConcurrent>
#include <QThreadPool>
#include <QImage>

#include <QColor>
#include <QString>
#include <QtCore/QDateTime>
#include <QRect>
#include <vector>
#include "framework/fw.h"
