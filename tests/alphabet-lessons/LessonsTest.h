#pragma once
// Fixture of the colour and find-the-animal lesson tests: the alphabet tests' fixture, plus
// the time of each sound played since the test began.
#include <QPointer>

#include "tests/alphabet/LetterfenTest.h"

class LessonsTest : public LetterfenTest {
 protected:
  // Milliseconds (from the test's start) at which `name` was played, in order.
  QList<qint64> PlayedAt(const QString& name) const {
    QList<qint64> at;
    for (const auto& e : fw::testing::SoundLog())
      if (e.name == name && e.action == "play") at << e.ms - start_;
    return at;
  }
  // Sounds played from `from` ms on (test time), in order.
  QStringList PlayedSince(qint64 from) const {
    QStringList s;
    for (const auto& e : fw::testing::SoundLog())
      if (e.action == "play" && e.ms - start_ >= from) s << e.name;
    return s;
  }
  // Whether a window has closed. A closed window deletes itself soon after, so tests keep a
  // guarded pointer to it (QPointer) and never ask the deleted object.
  template <class W>
  static bool Closed(const QPointer<W>& w) {
    return !w || w->IsClosed();
  }
  qint64 Now() const { return fw::testing::Now() - start_; }
  void SetUp() override {
    LetterfenTest::SetUp();
    start_ = fw::testing::Now();
  }
  // A fresh start inside one test (for tables of cases): windows, logs and clock as at SetUp.
  void Restart() {
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
    start_ = fw::testing::Now();
  }
  qint64 start_ = 0;
};
