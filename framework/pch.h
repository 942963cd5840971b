#pragma once
// Precompiled once for the whole suite.
#include <QtCore>
#include <QtGui>
#include <QtWidgets>
#include <QtSql>
#include <functional>
#include <memory>
#include <vector>
