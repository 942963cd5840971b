// The name window every program opens before its menu, on a window of its own: the keys typed
// into its field, confirming (an empty name, a second confirmation) and the way to the menu.
#include <algorithm>

#include "common/NameEntry.h"
#include "tests/support/SuiteTest.h"

namespace K = fw::Keys;

namespace {

// The rules of a case: which keys typed into the field confirm or quit, whether every key
// clicks, whether an empty name is refused and whether only the first confirmation counts.
struct Rules {
  int promptAfterMs = 1000;
  std::vector<int> confirmKeys;
  std::vector<int> quitKeys;
  bool clickEveryKey = false;
  bool refuseEmpty = false;
  bool once = false;
};
// Must be filled in before Entry::Show, because the window copies it while it is built. Later
// changes do not reach a window that is already open.
Rules g_rules;
QStringList g_kept;
int g_nexts = 0;

// Asks the key-state table and not the key event, so it answers rightly only while the key is
// still held. An empty list gives false, which is how a case without quitting keys never quits.
bool AnyDown(const std::vector<int>& keys) {
  return std::any_of(keys.begin(), keys.end(), [](int k) { return fw::Keyboard::AsyncKeyDown(k); });
}

// The name window with a field only, by the rules of the case.
class EntryWindow : public fw::WindowOf<EntryWindow, NameEntry> {
 public:
  // The base class is built before rules_ is, so the prompt's wait has to come from g_rules here
  // and not from the member.
  EntryWindow()
      : WindowOf(fw::WindowDesign{.title = "Entry", .width = 400, .height = 300},
                 {.promptAfterMs = g_rules.promptAfterMs}),
        rules_(g_rules) {
    AddControls({fw::FieldDesign{.name = "NameField",
                                 .at = {10, 10, 200, 25},
                                 .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                                 .to = &NameField}});
  }

 protected:
  // A key clicks at most once: at the start when every key clicks, otherwise only if it neither
  // confirms nor quits. Confirming is tested before quitting, so a key in both lists confirms.
  void FieldKey(const fw::Key&) override {
    if (rules_.clickEveryKey) Click();
    if (AnyDown(rules_.confirmKeys)) Confirm();
    else if (AnyDown(rules_.quitKeys)) fw::Application::Quit();
    else if (!rules_.clickEveryKey) Click();
  }
  bool Accepts(const QString& name) override {
    // The empty name is turned away before confirmed_ is set, so a refused attempt does not use up
    // the one confirmation allowed. A name of spaces is not empty and passes.
    if (rules_.refuseEmpty && name.isEmpty()) return false;
    if (rules_.once && confirmed_) return false;
    confirmed_ = true;
    return true;
  }
  void Keep(const QString& name) override { g_kept << name; }
  // Only counts the call, so a test can check the way onward without opening a menu.
  void Next() override { ++g_nexts; }

 private:
  Rules rules_;
  bool confirmed_ = false;
};

struct Entry {
  static NameEntry* Show() {
    // The installation comes first so that NameEntry::Show opens this window. Tests then work
    // through the base class.
    nameentry::Install<EntryWindow>();
    return NameEntry::Show();
  }
};

class NameEntryTest : public SuiteTest {
 protected:
  // The globals outlive the windows, so they are put back to the defaults here, including the
  // prompt's wait of 1000 ms.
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
      {"a confirming key confirms without a click", {K::Return}, {}, false, K::Return, {}, true, false},
      {"a key the rules leave out only clicks",
       {K::Return},
       {},
       false,
       K::KeypadEnter,
       {"Click"},
       false,
       false},
      {"with every key clicking, a confirming key clicks too",
       {K::Return, K::KeypadEnter},
       {},
       true,
       K::KeypadEnter,
       {"Click"},
       true,
       false},
      {"a quitting key ends the program", {K::Return}, {K::Escape}, true, K::Escape, {"Click"}, false, true},
  };
  for (const Case& c : cases) {
    fw::testing::Reset();
    ResetModules();
    // The rules are set after ResetModules, which would wipe them, and before Show, which copies
    // them.
    g_rules.confirmKeys = c.confirm;
    g_rules.quitKeys = c.quit;
    g_rules.clickEveryKey = c.clickEveryKey;
    NameEntry* w = Entry::Show();
    ASSERT_NE(w, nullptr) << c.what;
    w->NameField->SetText("Ada");
    w->NameField->SetFocus();
    fw::testing::PressKey(w, c.key);
    // Sounds() leaves out stops: a confirming key without a click expects an empty list here,
    // while the log below still starts with "stop".
    EXPECT_EQ(Sounds(), c.sounds) << c.what;
    EXPECT_EQ(fw::testing::SoundLog().empty() ? QString() : fw::testing::SoundLog().front().action, "stop")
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
  // The field is still empty, so this attempt is refused. The second keeps " sAm " with its spaces
  // and capitals, and the third is refused because the window has already confirmed.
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
  // One millisecond short of the 900 set above, nothing may have played. The next single
  // millisecond brings the prompt, which pins the wait exactly.
  Advance(899);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"});
  Advance(5000);
  EXPECT_EQ(Sounds(), QStringList{"TypeInName"}) << "once per opening";
}
