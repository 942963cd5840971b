// Letterfen from its first window to a lesson and back, as a child goes: the song skipped with
// a key, the safari picked from the menu, the animal the voice asks for clicked, and the
// lesson's menu button back to the menu.
#include "LessonsTest.h"
#include "tests/support/Road.h"

namespace K = fw::Keys;

namespace {
class LetterfenRoad : public LessonsTest {
 protected:
  // The last sound played that names a picture of the window showing `control`.
  QString LastAsked(const QString& control) {
    fw::Window* w = road::WindowShowing(control);
    const auto& log = fw::testing::SoundLog();
    for (auto it = log.rbegin(); w && it != log.rend(); ++it)
      if (it->action == "play" && w->Control<fw::Canvas>(it->name + "Picture")) return it->name;
    return {};
  }
};
}  // namespace

TEST_F(LetterfenRoad, FromTheStartThroughTheSafariAndBackToTheMenu) {
  alpha::RegisterLessons();
  StartWindow::Show();

  ASSERT_TRUE(road::WaitUntil([] { return fw::testing::KeyboardWindow() != nullptr; }));
  Advance(1000);
  fw::testing::PressKey(fw::testing::KeyboardWindow(), K::Space, " ");
  ASSERT_TRUE(road::ClickWhenShown("PushAfrican")) << "the menu's safari button";

  // The voice asks for an animal; the child clicks its picture.
  QString asked;
  ASSERT_TRUE(road::WaitUntil([&] { return !(asked = LastAsked("PushSayAgain")).isEmpty(); }, 20000));
  fw::Window* page = road::WindowShowing("PushSayAgain");
  ASSERT_NE(page, nullptr);
  QPointer<fw::Window> lesson = page;
  fw::testing::Click(page->Control<fw::Canvas>(asked + "Picture"));
  EXPECT_EQ(Sounds().last(), "Chimes") << asked.toStdString() << " was the right one";

  ASSERT_TRUE(road::ClickWhenShown("PushMenu")) << "the lesson's way back";
  ASSERT_NE(road::WaitFor("PushAfrican"), nullptr) << "the menu is back";
  EXPECT_TRUE(road::WaitUntil([&] { return Closed(lesson); }, 10000)) << "the lesson has gone";
  EXPECT_NE(road::Shown("PushAnimals"), nullptr);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
  EXPECT_TRUE(fw::testing::MissingResources().isEmpty())
      << fw::testing::MissingResources().join(", ").toStdString();
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
}
