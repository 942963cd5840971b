#pragma once
// Precompiled for every library and program of the suite: exactly the Qt and standard headers
// that framework/fw.h brings in, which nearly every source file includes anyway. Anything
// larger (whole Qt modules) makes the precompiled file several times bigger and every
// compile slower to load it than the few files that would use the extra headers gain.
#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
