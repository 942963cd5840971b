/*
 * Builds window designs from one look; the title overloads all end in Placed, which attaches the
 * placement callback.
 */
#include "ProgramLook.h"

fw::WindowDesign ProgramLook::Window(const QString& title) const { return Window(title, width, height); }

fw::WindowDesign ProgramLook::Window(const QString& title, int w, int h) const {
  return Placed({.title = title, .width = w, .height = h, .backColor = back, .resizable = resizable});
}

fw::WindowDesign ProgramLook::Window(const QString& title, const QColor& b) const {
  fw::WindowDesign d = Window(title);
  d.backColor = b;
  return d;
}

fw::WindowDesign ProgramLook::Placed(fw::WindowDesign design) const {
  // The callback keeps a reference to the int behind `mode`, so that pointer must not be null and
  // its int must outlive the design.
  design.place = PlaceByMode(*mode, placement);
  return design;
}

ProgramLook ProgramLook::PlacedBy(const PlacementParams& p) const {
  ProgramLook look = *this;
  look.placement = p;
  return look;
}
