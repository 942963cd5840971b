#pragma once
// How the windows of one program look and where they open: their back colour, their size,
// whether they resize, and the display-mode placement the framework applies as each opens.
// Each program states its look once; its windows are designed from it.
#include <QColor>
#include <QString>

#include "common/Placement.h"
#include "framework/Window.h"

struct ProgramLook {
  QColor back;
  int width = 800;
  int height = 600;
  bool resizable = false;
  PlacementParams placement;
  const int* mode;  // the program's display mode (its settings' ScreenStatus)

  // A window of this look, placed by the display mode when it opens.
  fw::WindowDesign Window(const QString& title) const;
  fw::WindowDesign Window(const QString& title, int width, int height) const;
  fw::WindowDesign Window(const QString& title, const QColor& back) const;
  // A window designed elsewhere, placed as this program's windows are.
  fw::WindowDesign Placed(fw::WindowDesign design) const;
  // The same look with another placement.
  ProgramLook PlacedBy(const PlacementParams& p) const;
};
