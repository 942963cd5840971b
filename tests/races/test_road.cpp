// Numbrook from its first window to a stored race, as a child goes: the launcher's arithmetic
// tile, a key through the intro, the name typed, the addition button, every problem answered
// from what the window shows, and the race's row in the suite database once the clock ends it.
#include <QPointer>

#include "numbrook/launcher/ShellWindow.h"
#include "tests/launcher/NumbrookTest.h"
#include "tests/support/Road.h"

namespace K = fw::Keys;

namespace {
class NumbrookRoad : public NumbrookTest {};
}  // namespace

TEST_F(NumbrookRoad, FromTheLauncherThroughAnAdditionRaceToItsStoredScore) {
  fw::Random::Seed(14);
  fw::testing::SetNow(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0)));
  const int runsBefore =
      QueryValue(File("OVDB7.rsd"), "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1").toInt();
  ASSERT_NE(ShellWindow::Show(), nullptr);

  ASSERT_TRUE(road::ClickWhenShown("Math")) << "the launcher's arithmetic tile";
  // The intro: any key goes on to the name window.
  ASSERT_TRUE(road::WaitUntil([] { return road::Shown("PushAdd") != nullptr; }))
      << "the intro shows its buttons";
  fw::testing::PressKey(fw::testing::KeyboardWindow(), K::Space, " ");
  ASSERT_TRUE(road::TypeName("Ada")) << road::OnScreen();

  ASSERT_TRUE(road::ClickWhenShown("PushAdd")) << "the menu's addition button; " << road::OnScreen();
  // The countdown, then the first problem.
  ASSERT_NE(road::WaitFor("LabelN1"), nullptr);
  QPointer<fw::Window> race = road::WindowShowing("LabelN1");
  ASSERT_NE(race, nullptr);

  // Each problem waiting shows both numbers and an empty answer; the child types the sum.
  int answered = 0;
  const bool ended = road::WaitUntil(
      [&] {
        if (!race || race->IsClosed()) return true;
        if (!road::Shown("LabelN1")) return false;
        if (!road::TextOf("LabelN3").isEmpty()) return false;
        const int sum = road::TextOf("LabelN1").toInt() + road::TextOf("LabelN2").toInt();
        fw::testing::TypeText(race, QString::number(sum));
        ++answered;
        return false;
      },
      120000);
  ASSERT_TRUE(ended) << "the race's clock ends it and the score window takes over";
  EXPECT_GE(answered, 10);

  // The score window stores the race.
  ASSERT_NE(road::WaitFor("TextNumbrookScores"), nullptr);
  ASSERT_TRUE(road::WaitUntil(
      [&] {
        return QueryValue(File("OVDB7.rsd"), "SELECT COUNT(*) FROM Scores WHERE StudentName = 'Ada'")
                   .toInt() > 0;
      },
      5000));
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"), "SELECT COUNT(*) FROM Scores WHERE StudentName = 'Ada'").toInt(),
            1);
  EXPECT_EQ(
      QueryValue(File("OVDB7.rsd"), "SELECT ModuleName FROM Scores WHERE StudentName = 'Ada'").toString(),
      "Addition");
  // Every answer was right: a point per problem at the least.
  EXPECT_GE(
      QueryValue(File("OVDB7.rsd"), "SELECT StudentScore FROM Scores WHERE StudentName = 'Ada'").toInt(),
      answered);
  EXPECT_EQ(
      QueryValue(File("OVDB7.rsd"), "SELECT ScoreDate FROM Scores WHERE StudentName = 'Ada'").toString(),
      "2026-12-17 09:30:00");
  EXPECT_EQ(QueryValue(File("OVDB7.rsd"), "SELECT NumbrookRT FROM OVK WHERE RandomPC = 1").toInt(),
            runsBefore + 1)
      << "the race counted as one run of the program";
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_FALSE(fw::Application::QuitRequested());
}
