#pragma once
// Fixture of the race and score-window tests: races opened as the menu leaves things, driven by
// keys and clicks on the virtual clock, with scripted problems.
#include "common/Colours.h"
#include "numbrook/arithmetic/Leaderboards.h"
#include "numbrook/arithmetic/MathModule.h"
#include "numbrook/arithmetic/RaceWindow.h"
#include "numbrook/arithmetic/RaceScores.h"
#include "tests/launcher/NumbrookTest.h"

class RaceTest : public NumbrookTest {
 protected:
  // Opens a race window as its menu button does: level 1 (or the level given), score 0.
  template <class W>
  W* OpenRace(int level = 1, const QString& student = "Ada") {
    MathModule.StudentName = student;
    MathModule.StudentScore = 0;
    W* w = nullptr;
    {
      // The level is set before the window opens, as the menu does.
      const races::RaceRules* rules = RulesOf<W>();
      MathModule.*(rules->level) = level;
      w = W::Show();
    }
    return w;
  }

  template <class W>
  static const races::RaceRules* RulesOf() {
    if constexpr (std::is_same_v<W, AddWindow>) return &races::kAddition;
    if constexpr (std::is_same_v<W, SubtractWindow>) return &races::kSubtraction;
    if constexpr (std::is_same_v<W, DivideWindow>) return &races::kDivision;
    if constexpr (std::is_same_v<W, TimesWindow>) return &races::kMultiplication;
    return nullptr;
  }
  // The rules a race window was opened with, known from which race it is.
  static const races::RaceRules& RulesOf(const RaceWindow* w) {
    if (dynamic_cast<const AddWindow*>(w)) return races::kAddition;
    if (dynamic_cast<const SubtractWindow*>(w)) return races::kSubtraction;
    if (dynamic_cast<const DivideWindow*>(w)) return races::kDivision;
    if (dynamic_cast<const TimesWindow*>(w)) return races::kMultiplication;
    ADD_FAILURE() << "not one of the four races";
    return races::kAddition;
  }

  // Runs the countdown up to the first problem, drawn from these values (clamped into the
  // level's range by the scripted random source).
  void ToFirstProblem(RaceWindow* w, std::vector<int> draws = {}) {
    const races::RaceRules& r = RulesOf(w);
    Advance(static_cast<qint64>(r.ticks.start) * r.startPeriod - 1);
    if (!draws.empty()) fw::testing::ScriptRandom(draws);
    Advance(1 + r.nextPeriod);
  }
  // Sets the problem that the next right answer's NextTimer draws.
  void NextProblem(RaceWindow* w, std::vector<int> draws) {
    fw::testing::ScriptRandom(draws);
    Advance(RulesOf(w).nextPeriod);
  }

  void Type(fw::Window* w, const QString& text) { fw::testing::TypeText(w, text); }
  void Key(fw::Window* w, int code, const QString& text = {}) { fw::testing::PressKey(w, code, text); }
  void ClickOn(fw::testing::Target control) { fw::testing::Click(control); }

  // Opens the score window after a race of `score` points of activity `page`, and lets its
  // start step (100 ms) and store (200 ms) run.
  ScoreWindow* Score(int score, int page = 1, const QString& student = "Ada", bool runTimers = true) {
    MathModule.StudentName = student;
    MathModule.StudentScore = score;
    ScoreWindow* w = ScoreWindow::Show();
    MathModule.MathPage = page;
    if (runTimers) Advance(200);
    return w;
  }

  int Rows(const QString& where = "1=1") {
    return QueryValue(File("OVDB7.rsd"), "SELECT COUNT(*) FROM Scores WHERE " + where).toInt();
  }
  void AddScoreRow(int idx, const QString& name, int score, const QString& date, const QString& module) {
    ASSERT_TRUE(ExecSql(File("OVDB7.rsd"),
                        "INSERT INTO Scores (Idx, StudentName, StudentScore, ScoreDate, "
                        "ModuleName) VALUES (?, ?, ?, ?, ?)",
                        {idx, name, score, date, module}));
  }
};
