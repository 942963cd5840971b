#pragma once
// Fixture of the money and time race tests: races opened as the main menu leaves things,
// driven by keys and clicks on the virtual clock, with scripted draws.
#include "common/Colours.h"
#include "numbrook/arithmetic/MoneyWindow.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "numbrook/arithmetic/TellTimeWindow.h"
#include "tests/launcher/NumbrookTest.h"

namespace K = fw::Keys;

class MoneyTimeTest : public NumbrookTest {
 protected:
  // Opens the money race as the menu's Money button does (score 0) at `level`.
  MoneyWindow* OpenMoney(int level = 1, const QString& student = "Ada") {
    MathModule.StudentName = student;
    MathModule.StudentScore = 0;
    MathModule.MoneyLevel = level;
    return MoneyWindow::Show();
  }
  // Runs the money countdown and poses the first amount from `draw`.
  void ToFirstAmount(int draw) {
    Advance(55 * 100);
    fw::testing::ScriptRandom({draw});
    Advance(200);
  }
  // A right amount has been typed: the next one, 200 ms later, comes from `draw`.
  void NextAmount(int draw) {
    fw::testing::ScriptRandom({draw});
    Advance(200);
  }

  TellTimeWindow* OpenTime(int level = 1, const QString& student = "Ada") {
    MathModule.StudentName = student;
    MathModule.StudentScore = 0;
    MathModule.TimeLevel = level;
    return TellTimeWindow::Show();
  }
  // Runs the time countdown to the first time, drawn as index `draw`.
  void ToFirstTime(int draw) {
    Advance(55 * 100);
    fw::testing::ScriptRandom({draw});
    Advance(100);
  }

  void Type(fw::Window* w, const QString& text) { fw::testing::TypeText(w, text); }
  void Key(fw::Window* w, int code, const QString& text = {}) { fw::testing::PressKey(w, code, text); }
  void ClickOn(fw::testing::Target control) { fw::testing::Click(control); }
};
