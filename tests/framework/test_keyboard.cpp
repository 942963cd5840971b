// Physical keys: the X11 to Mac code table, the fallback, and the key-state table.
#include "tests/support/SuiteTest.h"

namespace K = fw::Keys;

TEST(KeyMapping, X11KeycodesMapToMacCodes) {
  const struct {
    int x11;
    int mac;
  } cases[] = {
      {38, K::A},          {9, K::Escape},       {36, K::Return},  {104, K::KeypadEnter},
      {86, K::KeypadPlus}, {82, K::KeypadMinus}, {20, K::Minus},   {21, K::Equal},
      {73, K::F7},         {65, K::Space},       {113, K::Left},   {114, K::Right},
      {84, K::Keypad5},    {58, K::M},           {54, K::C},       {31, K::I},
      {44, K::J},          {90, K::Keypad0},     {81, K::Keypad9}, {10, K::N1},
  };
  // Each pair is looked up in both directions, so X11 38 must give K::A and K::A must give 38
  // again. A second keycode mapped to the same Mac code must not take over that reverse entry.
  for (const auto& c : cases) {
    EXPECT_EQ(fw::Keyboard::MacCodeFromX11(c.x11), c.mac) << "X11 keycode " << c.x11;
    EXPECT_EQ(fw::Keyboard::X11FromMacCode(c.mac), c.x11) << "Mac code " << c.mac;
  }
  // An X11 keycode without a Mac code gives -1, so callers must test for that before using the
  // result as a code.
  EXPECT_EQ(fw::Keyboard::MacCodeFromX11(255), -1);
}

// For digits and signs the keypad modifier alone decides between two Mac codes: Qt::Key_5 becomes
// Keypad5 with it and N5 without it.
TEST(KeyMapping, FallbackUsesTheQtKeyAndTheKeypadModifier) {
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_5, Qt::KeypadModifier), K::Keypad5);
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_5, Qt::NoModifier), K::N5);
  // Qt has separate keys for the two: Key_Enter is the one on the keypad and Key_Return the one on
  // the main block.
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_Enter, Qt::KeypadModifier), K::KeypadEnter);
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_Return, Qt::NoModifier), K::Return);
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_Minus, Qt::KeypadModifier), K::KeypadMinus);
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_Minus, Qt::NoModifier), K::Minus);
  // Shift changes the character but not the physical key, so the code stays that of the plain
  // letter.
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_Z, Qt::ShiftModifier), K::Z);
  EXPECT_EQ(fw::Keyboard::MacCodeFromQt(Qt::Key_F7, Qt::NoModifier), K::F7);
}

namespace {
// Records the keys that get as far as the window's own handler, which lets a test tell them from
// keys a control took first.
class KeyWindow : public fw::WindowOf<KeyWindow> {
 public:
  KeyWindow() : WindowOf(fw::WindowDesign{"Keys", 300, 200}) {}
  bool Event_KeyDown(const fw::Key& k) override {
    seen.push_back(k);
    // The state table has to be read here, during the press, because Escape is up again once
    // PressKey returns. Each later key overwrites the flag.
    escapeDownDuringPress = fw::Keyboard::AsyncKeyDown(K::Escape);
    return true;
  }
  std::vector<fw::Key> seen;
  bool escapeDownDuringPress = false;
};
class KeyTest : public SuiteTest {};
}  // namespace

TEST_F(KeyTest, TheKeyIsDownWhileItsOwnPressIsHandledAndUpAfterwards) {
  KeyWindow* w = KeyWindow::Show();
  fw::testing::PressKey(w, K::Escape);
  ASSERT_EQ(w->seen.size(), 1u);
  EXPECT_EQ(w->seen[0].code, K::Escape);
  EXPECT_TRUE(w->escapeDownDuringPress);
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(K::Escape));
}

TEST_F(KeyTest, KeysReachTheWindowExceptThoseATextFieldTakes) {
  KeyWindow* w = KeyWindow::Show();
  fw::TextField* f = w->AddTextField("NameField", 10, 10, 100, 22);
  f->SetFocus();
  fw::testing::TypeText(w, "Al");
  EXPECT_EQ(f->Text(), "Al");
  // The letters must arrive once only: in the field's text and not also in the window's handler.
  EXPECT_TRUE(w->seen.empty());
  fw::testing::PressKey(w, K::Escape);  // a field does not take Escape
  ASSERT_EQ(w->seen.size(), 1u);
  EXPECT_EQ(w->seen[0].code, K::Escape);
}

TEST_F(KeyTest, TypedCharactersAndKeypadKeysAreTold) {
  KeyWindow* w = KeyWindow::Show();
  // Both presses carry the text "7", so only the code tells a handler whether the keypad or the
  // main row was used.
  fw::testing::PressKey(w, K::Keypad7, "7");
  fw::testing::PressKey(w, K::N7, "7");
  ASSERT_EQ(w->seen.size(), 2u);
  EXPECT_EQ(w->seen[0].code, K::Keypad7);
  EXPECT_EQ(w->seen[1].code, K::N7);
  EXPECT_EQ(w->seen[0].text, "7");
}

namespace {
// A name window: a text field among a label, a picture, a list and bare background.
class FieldWindow : public fw::WindowOf<FieldWindow> {
 public:
  // The controls leave bare background to the right of the list and below it. The click tests rely
  // on these positions, so moving a control means choosing their points again.
  FieldWindow() : WindowOf(fw::WindowDesign{"Field", 400, 300}) {
    Title = AddLabel("Title", 10, 10, 200, 20, "Your name");
    Field = AddTextField("NameField", 10, 40, 150, 22);
    Picture = AddCanvas("Picture", 200, 40, 80, 80);
    List = AddListBox("List", 10, 130, 200, 100);
    for (const char* row : {"Ann", "Bo", "Cy"}) List->AddRow({row});
  }
  bool Event_KeyDown(const fw::Key& k) override {
    seen.push_back(k.code);
    return true;
  }
  fw::Label* Title;
  fw::TextField* Field;
  fw::Canvas* Picture;
  fw::ListBox* List;
  std::vector<int> seen;
};
}  // namespace

TEST_F(KeyTest, AClickBesideTheFieldLeavesItTheKeyboard) {
  const struct {
    const char* what;
    int x, y;  // a point of the window's content area
  } cases[] = {
      {"the background", 350, 280},
      {"a label", 20, 15},
      {"a picture", 240, 80},
      {"a list row", 50, 160},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FieldWindow* w = FieldWindow::Show();
    // The field gets the focus before the click, since the case is about whether the click takes
    // it away.
    w->Field->SetFocus();
    fw::testing::TypeText(w, "Al");
    fw::testing::ClickWindow(w, c.x, c.y);
    // Had the click moved the focus, "ex" would go to the window and the field would still hold
    // "Al". Had it selected the text or moved the caret, the result would not be "Alex" either.
    fw::testing::TypeText(w, "ex");
    EXPECT_EQ(w->Field->Text(), "Alex");
    fw::testing::PressKey(w, K::Return);
    // The whole list is compared, so this also shows that none of the four letters leaked to the
    // window.
    EXPECT_EQ(w->seen, std::vector<int>{K::Return}) << "Return reaches the window";
    w->Close();
  }
}

TEST_F(KeyTest, AListIsChosenFromByClickAndNeverKeepsTheKeys) {
  FieldWindow* w = FieldWindow::Show();
  w->Field->SetVisible(false);  // a window without a field: keys belong to the window
  w->SetFocus();
  // The point lies 35 pixels below the list's top edge, on the second row, "Bo". Rows count from
  // 0, hence index 1.
  fw::testing::ClickWindow(w, 50, 165);
  EXPECT_EQ(w->List->ListIndex(), 1) << "the clicked row is chosen";
  fw::testing::TypeText(w, "mnq");
  EXPECT_EQ(w->seen, (std::vector<int>{K::M, K::N, K::Q}));
  EXPECT_EQ(w->List->ListIndex(), 1) << "letters do not move the list";
}
