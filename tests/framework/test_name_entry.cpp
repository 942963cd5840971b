// The name window every program opens before its menu, on a window of its own: the keys typed
// into its field, confirming (an empty name, a second confirmation) and the way to the menu.
#include "common/NameEntry.h"
#include "tests/support/SuiteTest.h"

namespace K = fw::Keys;

namespace {

nameentry::Setup g_rules;
QStringList g_kept;
int g_nexts = 0;

// The name window with a field only, set up by the rules of the case.
struct Entry {
  static NameEntry* Show() {
    nameentry::Setup s = g_rules;
    s.design = [] { return fw::WindowDesign{.title = "Entry", .width = 400, .height = 300}; };
    s.controls = [](NameEntry& w) {
      w.AddControls({fw::FieldDesign{.name = "NameField",
                                     .at = {10, 10, 200, 25},
                                     .keyDown = [&w](const fw::Key& k) { return w.NameField_KeyDown(k); },
                                     .to = &w.NameField}});
    };
    s.keep = [](const QString& name) { g_kept << name; };
    s.next = [] { ++g_nexts; };
    nameentry::Install(s);
    return NameEntry::Show();
  }
};

class NameEntryTest : public SuiteTest {
 protected:
  void ResetModules() override {
    g_rules = {};
    g_kept.clear();
    g_nexts = 0;
  }
};

}  // namespace

TEST_F(NameEntryTest, EachKeyStopsThePromptAndClicksOrConfirmsByTheRules) {
  struct Case {
    const char* what;
    std::vector<int> confirm, quit;
    bool clickEveryKey;
    int key;
    QStringList sounds;
    bool confirmed, quits;
  };
  const Case cases[] = {
      {"a letter clicks", {K::Return}, {}, false, K::A, {"Click"}, false, false},
      {"a confirming key confirms without a click", {K::Return}, {}, false, K::Return, {}, true,
       false},
      {"a key the rules leave out only clicks", {K::Return}, {}, false, K::KeypadEnter, {"Click"},
       false, false},
      {"with every key clicking, a confirming key clicks too", {K::Return, K::KeypadEnter}, {},
       true, K::KeypadEnter, {"Click"}, true, false},
      {"a quitting key ends the program", {K::Return}, {K::Escape}, true, K::Escape, {"Click"},
       false, true},
  };
  for (const Case& c : cases) {
    fw::testing::Reset();
    ResetModules();
    g_rules.confirmKeys = c.confirm;
    g_rules.quitKeys = c.quit;
    g_rules.clickEveryKey = c.clickEveryKey;
    NameEntry* w = Entry::Show();
    ASSERT_NE(w, nullptr) << c.what;
    w->NameField->SetText("Ada");
    w->NameField->SetFocus();
    fw::testing::PressKey(w, c.key);
    EXPECT_EQ(Sounds(), c.sounds) << c.what;
    EXPECT_EQ(fw::testing::SoundLog().empty() ? QString() : fw::testing::SoundLog().front().action,
              "stop")
        << c.what << ": the prompt stops first";
    EXPECT_EQ(g_kept, c.confirmed ? QStringList{"Ada"} : QStringList{}) << c.what;
    EXPECT_EQ(w->Page()->Mode() == fw::Timer::Single, c.confirmed) << c.what;
    EXPECT_EQ(fw::Application::QuitRequested(), c.quits) << c.what;
  }
}

TEST_F(NameEntryTest, ARefusedEmptyNameAndASecondConfirmationChangeNothing) {
  g_rules.refuseEmpty = true;
  g_rules.once = true;
  NameEntry* w = Entry::Show();
  w->Confirm();
  EXPECT_EQ(g_nexts, 0) << "an empty name is refused";
  EXPECT_EQ(w->Page()->Mode(), fw::Timer::Off);
  w->NameField->SetText(" sAm ");
  w->Confirm();
  w->NameField->SetText("Other");
  w->Confirm();
  EXPECT_EQ(g_kept, QStringList{" sAm "}) << "kept exactly as typed, once";
  EXPECT_EQ(g_nexts, 1);
  EXPECT_EQ(w->Page()->Mode(), fw::Timer::Single);
}

TEST_F(NameEntryTest, ThePromptPlaysItsWaitAfterTheWindowOpens) {
  g_rules.promptAfterMs = 900;
  Entry::Show();
  Advance(899);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  Advance(5000);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"}) << "once per opening";
}
