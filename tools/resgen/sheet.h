#pragma once
#include <QString>
#include <QStringList>

namespace resgen {
// Draws every PNG/JPEG of `folders` on one picture `outPng`, each scaled into a `cell`-pixel square
// with its name underneath. Returns the exit code (0 on success, 1 with a message on stderr).
int makeContactSheet(const QString& outPng, const QStringList& folders, int cell = 160);
}  // namespace resgen
