// Varnelby from its first window to a stored game, as a child goes: a key ends the intro, the
// name is typed, the names game is picked from the menu, and each round's right name is
// clicked (the child knows the presidents) until the game ends and its score is stored.
#include "VarnelTest.h"
#include "presidents/Presidents.h"
#include "presidents/VarnelIntro.h"
#include "tests/support/Road.h"

namespace K = fw::Keys;

namespace {
class VarnelRoad : public VarnelTest {};
}  // namespace

TEST_F(VarnelRoad, FromTheIntroThroughTheNamesGameToItsStoredScore) {
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0)));
  VarnelIntro::Show();
  VarnelAppOpen();

  Advance(500);
  fw::testing::PressKey(fw::testing::KeyboardWindow(), K::Space, " ");
  ASSERT_TRUE(road::TypeName("Ada")) << road::OnScreen();

  ASSERT_TRUE(road::ClickWhenShown("CanvasNames")) << "the menu's names game";

  // Each round shows its number; the child clicks the name that belongs to it.
  for (int round = 1; round <= 44; ++round) {
    const QString right = PresidentRow(round)->name;
    QWidget* pick = nullptr;
    ASSERT_TRUE(road::WaitUntil(
        [&] {
          if (road::TextOf("LabelPNumber") != QString::number(round)) return false;
          for (int k = 1; k <= 4 && !pick; ++k)
            if (road::TextOf(QString("LabelName%1").arg(k)) == right)
              pick = road::Shown(QString("LabelName%1").arg(k));
          return pick != nullptr;
        },
        20000))
        << "round " << round;
    fw::testing::Click(pick);
  }

  ASSERT_TRUE(road::WaitUntil([&] { return ScoreRows() > 0; }, 20000));
  EXPECT_EQ(ScoreRows(), 1);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT StudentName FROM scores").toString(), "Ada");
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT StudentScore FROM scores").toInt(), 4400);
  EXPECT_EQ(QueryValue(File("VarnelScores.rsd"), "SELECT ModuleName FROM scores").toString(),
            "Presidential Names");
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_FALSE(Quit());
}
