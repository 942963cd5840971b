#pragma once
// Checks that hold for every tick script of the suite, whatever its window: a wrong name or a
// missing end in a table fails them without the test copying the table.
#include <gtest/gtest.h>

#include <string>

#include "common/Script.h"
#include "framework/fw.h"

// Every control and timer the table names is on the window, every sound and picture it names
// is made, and its steps start at tick 1 or later (its timer's first firing is tick 1).
inline void ExpectScriptFitsWindow(fw::Window* w, const script::Table& t, const std::string& what) {
  ASSERT_NE(w, nullptr) << what;
  EXPECT_GE(t.FirstTick(), 1) << what;
  for (const QString& c : t.Controls())
    EXPECT_NE(w->Control<QWidget>(c), nullptr) << what << ": no control " << c.toStdString();
  for (const QString& n : t.Timers())
    EXPECT_NE(w->TimerNamed(n), nullptr) << what << ": no timer " << n.toStdString();
  for (const QString& s : t.Sounds()) EXPECT_TRUE(fw::Sound::Exists(s)) << what << ": " << s.toStdString();
  for (const QString& p : t.Pictures())
    EXPECT_TRUE(fw::Picture::Exists(p)) << what << ": " << p.toStdString();
}

// The table's last row ends the script: it stops `timer`, closes the window or calls into it
// (a window's own end of a script stops its timer there), and no row lies beyond it.
inline void ExpectScriptEnds(const script::Table& t, const char* timer, const std::string& what) {
  const auto* last = t.Row(t.LastTick());
  ASSERT_NE(last, nullptr) << what << ": an empty script";
  bool ends = false;
  for (const script::Op& op : *last) {
    ends |= op.prop == script::Prop::Close || op.prop == script::Prop::Call || script::Stops(op, timer);
  }
  EXPECT_TRUE(ends) << what << ": the step at tick " << t.LastTick() << " does not end the script";
  // Nothing before the last row stops the script's timer: every step is reached.
  for (int tick : t.Ticks()) {
    if (tick == t.LastTick()) continue;
    for (const script::Op& op : *t.Row(tick)) {
      EXPECT_FALSE(script::Stops(op, timer))
          << what << ": stopped at tick " << tick << " before its last step";
      EXPECT_NE(op.prop, script::Prop::Close)
          << what << ": closed at tick " << tick << " before its last step";
    }
  }
}
