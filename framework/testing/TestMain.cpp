// Entry point of every test executable: a headless application in test mode.
#include <gtest/gtest.h>

#include <QApplication>

#include "Testing.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  fw::testing::Enable();
  ::testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  fw::testing::Reset();
  return rc;
}
