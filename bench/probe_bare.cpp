// The reference: an empty window shown and closed at its first paint.
#include "probe_common.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaintProbe probe;
  app.installEventFilter(&probe);
  QWidget w;
  w.resize(800, 600);
  w.show();
  return app.exec();
}
