#pragma once
// Fixture of the alphabet program's window tests: display mode 2 on a 1024 by 768 screen, the
// print menu bar, and stand-ins for the lessons other windows provide, which record their
// opening and show a window of their own.
#include "alphabet/Alpha.h"
#include "alphabet/AlphaIntro.h"
#include "alphabet/AlphaMenu.h"
#include "alphabet/KeyboardLetters.h"
#include "alphabet/LetterQuiz.h"
#include "alphabet/StartWindow.h"
#include "common/F7Module.h"
#include "common/MenuBars.h"
#include "tests/support/SuiteTest.h"

// A lesson window built elsewhere; here it only stands in front of the menu.
class StandInLesson : public fw::WindowOf<StandInLesson> {
 public:
  StandInLesson() : WindowOf(alpha::kLook.Window("Stand-in lesson", 800, 600)) {}
};

class LetterfenTest : public SuiteTest {
 protected:
  QStringList FilesToCopy() const override { return {}; }
  void ResetModules() override {
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    fw::Application::SetMenuBar(MenuBarPrint());
    alpha::Lessons() = alpha::LessonTable();  // no lesson yet
    Opened.clear();
  }
  // Registers stand-ins for these lessons.
  void ProvideLessons(std::initializer_list<alpha::Lesson> lessons) {
    for (alpha::Lesson l : lessons)
      alpha::RegisterLesson(l, [this, l] {
        Opened << int(l);
        StandInLesson::Show();
      });
  }
  QList<int> Opened;

  // Opens the menu and lets its reveal finish.
  AlphaMenu* RevealedMenu() {
    AlphaMenu* m = AlphaMenu::Show();
    Advance(50 + 14 * 90);
    return m;
  }
  static bool Shown(const fw::Window* w) { return w && !w->IsClosed() && w->Visible(); }
  static bool Visible(fw::Window* w, const char* control) {
    auto* c = w->Control<QWidget>(control);
    return c && !c->isHidden();
  }
  int SoundCount(const QString& name) const { return int(Sounds().count(name)); }
  void Key(fw::Window* w, int code, const QString& text = {}) { fw::testing::PressKey(w, code, text); }
  void Type(fw::Window* w, const QString& text) { fw::testing::TypeText(w, text); }
  void Click(fw::testing::Target c) { fw::testing::Click(c); }
};
