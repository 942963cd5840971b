#pragma once
#include <QString>
#include <QStringList>

namespace resgen {
// Draws every picture of `sources` on one picture `outPng`, each scaled into a `cell`-pixel
// square with its name underneath, in name order. A source is a manifest (.tsv), whose pictures
// are drawn by their recipes there and then, or a folder of made PNG/JPEG files. Returns the exit
// code: 0, or 1 with a message on stderr (a picture that cannot be drawn is named, its cell is
// left empty and the rest of the sheet is still written).
int makeContactSheet(const QString& outPng, const QStringList& sources, int cell = 160);
}  // namespace resgen
