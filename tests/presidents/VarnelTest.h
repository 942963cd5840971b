#pragma once
// Fixture of the presidents program's tests: Varnelby started as its main starts it (menu
// bar, score window, the suite database opened), with its modules at program-start values.
#include <QFontMetrics>

#include "common/F7Module.h"
#include "common/ScoreWindow.h"
#include "presidents/VarnelModule.h"
#include "presidents/VarnelProgram.h"
#include "tests/support/SuiteTest.h"

class VarnelTest : public SuiteTest {
 protected:
  void ResetModules() override {
    VarnelModule = VarnelModuleState{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    fw::Application::OnClose() = nullptr;
    VarnelProgramStart();
  }
  // Sound events of one kind ("play", "stop") in order.
  QStringList SoundEvents(const QString& action) const {
    QStringList out;
    for (const auto& e : fw::testing::SoundLog())
      if (e.action == action) out << e.name;
    return out;
  }
  void ClearSounds() { fw::testing::SoundLog().clear(); }
  bool Quit() const { return fw::Application::QuitRequested(); }
  // After a game has ended and the child went on clicking and typing: the score, its label
  // and the round are as the end left them, and the score window, due `untilScores` ms from
  // now, stores that score.
  void ExpectEndStored(fw::Label* scoreLabel, int atEnd, int round, int untilScores) {
    EXPECT_EQ(VarnelModule.StudentScore, atEnd);
    EXPECT_EQ(scoreLabel->Text(), "Score: " + QString::number(atEnd));
    EXPECT_EQ(VarnelModule.PNumber, round);
    Advance(untilScores);
    ASSERT_NE(scores::ScoreWindow::Current(), nullptr);
    Advance(100);
    EXPECT_EQ(
        QueryValue(File("VarnelScores.rsd"), "SELECT StudentScore FROM scores ORDER BY rowid DESC LIMIT 1")
            .toInt(),
        atEnd);
  }
  // Whether a label's text fits on one line of `width` pixels (the label's width when 0) in
  // the font it is drawn with: nothing of it is cut off.
  static bool ShownWhole(const fw::Label* l, int width = 0) {
    return QFontMetrics(fw::testing::WidgetOf(l)->font()).horizontalAdvance(l->Text()) <=
           (width ? width : l->Width());
  }
  // Rows of the score file, or -1 when it cannot be read.
  int ScoreRows() {
    const QVariant v = QueryValue(File("VarnelScores.rsd"), "SELECT COUNT(*) FROM scores");
    return v.isValid() ? v.toInt() : -1;
  }
};
