// Window life cycle: single instance, synchronous opening, close, hand-over rule, quitting.
#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>
#include <vector>

#include "tests/support/SuiteTest.h"

namespace {
int g_opens = 0;
int g_closes = 0;

class PageA : public fw::WindowOf<PageA> {
 public:
  PageA() : WindowOf(fw::WindowDesign{"A", 300, 200}) { PageTimer = AddPageTimer("PageTimer", 300); }
  void Event_Open() override { ++g_opens; }
  void Event_Close() override { ++g_closes; }
  fw::Timer* PageTimer;
};

class PageB : public fw::WindowOf<PageB> {
 public:
  PageB() : WindowOf(fw::WindowDesign{"B", 300, 200}) { PageTimer = AddPageTimer("PageTimer", 300); }
  fw::Timer* PageTimer;
  int marker = 0;
};

// A window placed by its design. Its Event_Open sets the mode the placement goes by (as a
// program's first window reads the display mode from the settings), and may hide or close it.
int g_mode = 0;
int g_modeAtOpen = 0;
enum class AtOpen { Stay, Hide, Close } g_atOpen = AtOpen::Stay;
std::vector<int> g_placedInMode;

class PlacedPage : public fw::WindowOf<PlacedPage> {
 public:
  PlacedPage()
      : WindowOf(fw::WindowDesign{.title = "Placed", .width = 300, .height = 200, .place = [](fw::Window& w) {
                                    g_placedInMode.push_back(g_mode);
                                    w.SetLeft(10 * g_mode);
                                    w.SetWidth(100 * g_mode);
                                  }}) {}
  void Event_Open() override {
    g_mode = g_modeAtOpen;
    if (g_atOpen == AtOpen::Hide) Hide();
    if (g_atOpen == AtOpen::Close) Close();
  }
};

// A design larger than the screen, without a placement.
class Large : public fw::WindowOf<Large> {
 public:
  Large() : WindowOf(fw::WindowDesign{.title = "Large", .width = 810, .height = 619}) {}
};

// A design as tall as a screen: a banner, a scrolling list, a line, and a row of picture
// buttons along the bottom, with the margins and gaps a designer leaves.
int g_newStudent = 0;
int g_menu = 0;
std::vector<int> g_clickedRows;

class TallPage : public fw::WindowOf<TallPage> {
 public:
  TallPage() : WindowOf(fw::WindowDesign{.title = "Tall", .width = 810, .height = 619}) {
    AddControls({
        fw::CanvasDesign{.name = "Banner", .at = {20, 20, 780, 72}, .to = &Banner},
        fw::LabelDesign{.name = "Count", .at = {725, 33, 45, 26}, .text = "12", .visible = false},
        fw::ListDesign{.name = "Scores", .at = {20, 170, 780, 342}, .columns = 2, .to = &Scores},
        fw::LineDesign{.name = "Rule", .x1 = 20, .y1 = 520, .x2 = 800, .y2 = 520, .width = 2, .to = &Rule},
        fw::CanvasDesign{.name = "NewStudent",
                         .at = {20, 530, 520, 52},
                         .click = [] { ++g_newStudent; },
                         .to = &NewStudent},
        fw::CanvasDesign{.name = "Menu", .at = {545, 530, 255, 52}, .click = [] { ++g_menu; }, .to = &Menu},
        // Parked beside the layout until it is needed.
        fw::CanvasDesign{.name = "Spare", .at = {820, 0, 160, 700}, .visible = false},
    });
  }
  bool Event_MouseDown(int, int y) override {
    g_clickedRows.push_back(y);
    return true;
  }
  fw::Canvas* Banner = nullptr;
  fw::ListBox* Scores = nullptr;
  fw::Line* Rule = nullptr;
  fw::Canvas* NewStudent = nullptr;
  fw::Canvas* Menu = nullptr;
};

QRect drawnAt(fw::ControlBase* c) { return fw::testing::WidgetOf(c)->geometry(); }

class WindowTest : public SuiteTest {
 protected:
  void ResetModules() override {
    g_opens = g_closes = 0;
    g_mode = g_modeAtOpen = 0;
    g_atOpen = AtOpen::Stay;
    g_placedInMode.clear();
    g_newStudent = g_menu = 0;
    g_clickedRows.clear();
  }
};
}  // namespace

TEST_F(WindowTest, ShowingCreatesOnceAndOpensSynchronously) {
  PageA* a = PageA::Show();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(g_opens, 1);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(PageA::Show(), a);
  EXPECT_EQ(g_opens, 1) << "showing an open window does not open it again";
}

TEST_F(WindowTest, CloseForgetsTheInstanceAndTheNextShowingStartsFresh) {
  PageB* b = PageB::Show();
  b->marker = 7;
  b->Close();
  EXPECT_EQ(PageB::Current(), nullptr);
  PageB* again = PageB::Show();
  EXPECT_EQ(again->marker, 0);
}

TEST_F(WindowTest, HandOverClosesTheOldWindowWhenItsPageTimerFires) {
  PageA* a = PageA::Show();
  PageB::Show();
  a->PageTimer->SetMode(fw::Timer::Single);
  EXPECT_TRUE(a->Closing());
  Advance(299);
  EXPECT_EQ(PageA::Current(), a);
  Advance(1);
  EXPECT_EQ(PageA::Current(), nullptr);
  EXPECT_EQ(g_closes, 1);
  EXPECT_FALSE(fw::Application::QuitRequested());
}

TEST_F(WindowTest, ReturningWithinTheCloseDelayOpensAFreshInstanceThatStays) {
  // A hands over to B; B hands back to A before A's page timer has fired.
  PageA* a = PageA::Show();
  PageB* b = PageB::Show();
  a->PageTimer->SetMode(fw::Timer::Single);
  Advance(100);
  PageA* a2 = PageA::Show();
  b->PageTimer->SetMode(fw::Timer::Single);
  EXPECT_NE(a2, nullptr);
  EXPECT_EQ(g_opens, 2) << "a fresh instance was opened";
  Advance(1000);
  EXPECT_EQ(PageA::Current(), a2);
  EXPECT_TRUE(a2->isVisible());
  EXPECT_EQ(PageB::Current(), nullptr);
  EXPECT_FALSE(fw::Application::QuitRequested()) << "never left with no window";
}

TEST_F(WindowTest, ClosingTheLastWindowQuits) {
  PageA* a = PageA::Show();
  PageB* b = PageB::Show();
  b->Close();
  EXPECT_FALSE(fw::Application::QuitRequested());
  a->Close();
  EXPECT_TRUE(fw::Application::QuitRequested());
}

TEST_F(WindowTest, PushingAButtonRunsItsActionOnlyWhileEnabledAndVisible) {
  PageA* a = PageA::Show();
  int pushes = 0;
  fw::PushButton* b = a->AddPushButton("PushAgain", 10, 10, 100, 30, "Again");
  b->Action = [&] { ++pushes; };
  b->Push();
  b->SetEnabled(false);
  b->Push();
  fw::testing::Click(b);
  b->SetEnabled(true);
  b->SetVisible(false);
  b->Push();
  EXPECT_EQ(pushes, 1);
}

TEST_F(WindowTest, LabelsShowMarkupAsPlainText) {
  PageA* a = PageA::Show();
  fw::Label* l = a->AddLabel("LabelName", 0, 0, 200, 20);
  l->SetText("<b>Sam</b>");
  EXPECT_EQ(fw::testing::WidgetOf<QLabel>(l)->textFormat(), Qt::PlainText);
  EXPECT_EQ(l->Text(), "<b>Sam</b>");
}

// A menu bar's overflow button (shown when its menus do not fit) reads its icon only when the icon
// is first drawn, and then shows the platform style's own.
TEST_F(WindowTest, TheMenuBarOverflowIconIsThePlatformStylesWhenDrawn) {
  QMenuBar bar;
  bar.addMenu("File");
  auto* overflow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
  ASSERT_NE(overflow, nullptr);
  auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  const QIcon platform = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  ASSERT_FALSE(platform.isNull());
  EXPECT_FALSE(overflow->icon().isNull());
  EXPECT_EQ(overflow->icon().pixmap(16, 16).toImage(), platform.pixmap(16, 16).toImage());
}

namespace {
// A window that keeps the keyboard in its field from a repeating timer, and shows itself again
// on every tick, as races and sung intros do.
class Ticker : public fw::WindowOf<Ticker> {
 public:
  Ticker() : WindowOf(fw::WindowDesign{"Ticker", 300, 200}) {
    Field = AddTextField("Field", 10, 10, 100, 24);
    AddTimer(
        "Tick", 100,
        [this] {
          Ticker::Show();
          SetFocus();
          Field->SetFocus();
        },
        fw::Timer::Multiple);
  }
  fw::TextField* Field;
};
}  // namespace

TEST_F(WindowTest, ARepeatingTimerDoesNotTakeTheKeyboardFromAnotherProgram) {
  Ticker* t = Ticker::Show();
  Advance(300);
  ASSERT_EQ(QApplication::activeWindow(), t) << "opening a window activates it";
  // Another program's window comes to the front and gets the keyboard.
  QWidget other;
  other.setWindowTitle("another program");
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  fw::testing::ProcessEvents();
  ASSERT_EQ(QApplication::activeWindow(), &other);
  Advance(3000);
  EXPECT_EQ(QApplication::activeWindow(), &other) << "the ticks took the keyboard";
  EXPECT_EQ(t->focusWidget(), fw::testing::WidgetOf(t->Field))
      << "the focus moves inside the window's own controls";
  // Once the program is the active one again, its windows take the focus as before.
  t->activateWindow();
  fw::testing::ProcessEvents();
  Advance(200);
  EXPECT_EQ(QApplication::activeWindow(), t);
}

// Under a window manager a screen-sized window gives up what its frame (title bar, borders)
// would push beyond the work area; without one (no frame) it keeps its size.
TEST_F(WindowTest, AScreenSizedWindowGivesUpWhatItsFrameWouldPushOffTheWorkArea) {
  const struct {
    const char* what;
    QSize content;
    QPoint at;  // the frame's top-left corner
    QMargins frame;
    QRect workArea;
    QSize fitted;
  } cases[] = {
      {"no window manager", {1024, 739}, {0, 5}, {}, {0, 0, 1024, 768}, {1024, 739}},
      {"a title bar and borders", {1024, 739}, {0, 5}, {1, 21, 1, 1}, {0, 0, 1024, 768}, {1022, 717}},
      {"a panel along the bottom", {1024, 739}, {0, 5}, {1, 21, 1, 1}, {0, 0, 1024, 740}, {1022, 689}},
      {"a window that fits", {800, 600}, {100, 50}, {1, 21, 1, 1}, {0, 0, 1024, 768}, {800, 600}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fw::Window::FitFrame(c.content, 24, c.at.x(), c.at.y(), c.frame, c.workArea), c.fitted)
        << c.what;
}

// Every window opens wholly on the screen, whether its design places it or not: moved back
// onto it, and cut to it (then fitted into its frame as a screen-sized window) where larger.
TEST_F(WindowTest, AWindowIsKeptOnTheScreenWhetherPlacedOrNot) {
  const struct {
    const char* what;
    QRect content;
    QRect kept;
    bool shrunk;
  } cases[] = {
      {"fits", {10, 20, 640, 480}, {10, 20, 640, 480}, false},
      {"beyond the right and bottom edges", {300, 200, 640, 480}, {160, 96, 640, 480}, false},
      {"above and left of the screen", {-30, -5, 640, 480}, {0, 0, 640, 480}, false},
      {"wider and taller than the screen", {0, 0, 810, 619}, {0, 0, 800, 576}, true},
      {"as tall as the screen below its menu bar", {0, 0, 800, 600}, {0, 0, 800, 576}, true},
  };
  for (const auto& c : cases) {
    bool shrunk = false;
    EXPECT_EQ(fw::Window::KeepOnScreen(c.content, 24, {800, 600}, &shrunk), c.kept) << c.what;
    EXPECT_EQ(shrunk, c.shrunk) << c.what;
  }
  // A design larger than the screen, with no placement of its own, opens cut to the screen.
  fw::testing::SetScreenSize(800, 600);
  Large* w = Large::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_GE(w->Left(), 0);
  EXPECT_GE(w->Top(), 0);
  EXPECT_LE(w->Left() + w->Width(), 800);
  EXPECT_LE(w->Top() + w->MenuBarHeight() + w->Height(), 600);
  w->Close();
}

TEST_F(WindowTest, ADesignsPlacementRunsOnceItsOpenHasReadTheMode) {
  g_modeAtOpen = 3;
  PlacedPage* w = PlacedPage::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(g_placedInMode, std::vector<int>{3}) << "placed by the mode its Event_Open read";
  EXPECT_EQ(w->Left(), 30);
  EXPECT_EQ(w->Width(), 300);
  EXPECT_TRUE(w->isVisible());
  g_modeAtOpen = 5;
  PlacedPage::Show();
  EXPECT_EQ(g_placedInMode, std::vector<int>{3}) << "showing an open window does not move it";
  w->Close();
  PlacedPage::Show();
  EXPECT_EQ(g_placedInMode, (std::vector<int>{3, 5})) << "each fresh instance is placed";
}

TEST_F(WindowTest, AWindowHiddenInItsOpenIsPlacedAndOneClosedThereIsNot) {
  g_modeAtOpen = 2;
  g_atOpen = AtOpen::Hide;
  PlacedPage* hidden = PlacedPage::Show();
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(g_placedInMode, std::vector<int>{2}) << "in place for when it is shown";
  hidden->Close();
  g_placedInMode.clear();
  g_atOpen = AtOpen::Close;
  EXPECT_EQ(PlacedPage::Show(), nullptr);
  EXPECT_TRUE(g_placedInMode.empty()) << "a window closed in its Event_Open is never placed";
}

// A layout taller than its content area: the gaps grow thinner first, then the scrolling
// lists shorter; every other control keeps its height; a layout that fits stays as designed.
TEST_F(WindowTest, ALayoutTallerThanItsContentAreaIsFittedByItsGapsAndLists) {
  using Span = fw::RowFit::Span;
  const std::vector<Span> screenful = {{20, 92}, {530, 582}};
  // The rows of a score window: banner, result, rule, list, rule, buttons.
  const std::vector<Span> scores = {{20, 92},         {93, 168},  {167, 174},
                                    {170, 512, true}, {518, 523}, {530, 582}};
  const struct {
    const char* what;
    std::vector<Span> spans;
    int layout, room;
    int saved;     // rows given up
    int listRows;  // rows the list keeps (-1: no list)
    int shortBy;
  } cases[] = {
      {"room for the whole design", screenful, 600, 600, 0, -1, 0},
      {"only the margin below the last control is cut", screenful, 600, 590, 0, -1, 0},
      {"no margin below the last control", {{0, 100}, {200, 300}}, 300, 300, 0, -1, 0},
      {"the gaps give up the rows", screenful, 600, 560, 30, -1, 0},
      {"gaps first, then the list", scores, 619, 535, 55, 342 - 28, 0},
      {"the list keeps half its rows", scores, 619, 300, 18 + 4 + 5 + 169, 342 - 169, 94},
      {"no gap and no list: nothing to give", {{0, 300}, {300, 600}}, 600, 500, 0, -1, 100},
  };
  for (const auto& c : cases) {
    const fw::RowFit fit = fw::RowFit::Compute(c.spans, c.layout, c.room);
    EXPECT_EQ(fit.Saved(), c.saved) << c.what;
    EXPECT_EQ(fit.Short(), c.shortBy) << c.what;
    EXPECT_EQ(fit.Identity(), c.saved == 0) << c.what;
    int lowest = 0;
    for (const Span& s : c.spans) {
      const int drawn = fit.Map(s.bottom) - fit.Map(s.top);
      if (s.elastic) EXPECT_EQ(drawn, c.listRows) << c.what;
      else EXPECT_EQ(drawn, s.bottom - s.top) << c.what << ": a control keeps its height";
      EXPECT_EQ(fit.Unmap(fit.Map(s.top)), s.top) << c.what;
      lowest = std::max(lowest, fit.Map(s.bottom));
    }
    if (c.shortBy == 0) EXPECT_LE(lowest, c.room) << c.what << ": the lowest control lies in the room";
    for (size_t i = 1; i < c.spans.size(); ++i)
      EXPECT_LE(fit.Map(c.spans[i - 1].top), fit.Map(c.spans[i].top)) << c.what << ": the order is kept";
  }
}

// A window whose content area is shorter than its design (a small screen, a window manager's
// title bar) shows every control, the bottom row whole, and takes clicks there; the program
// goes on in its design's rows. On a larger screen nothing moves.
TEST_F(WindowTest, AWindowShorterThanItsDesignKeepsEveryControlOnScreen) {
  fw::testing::SetScreenSize(800, 600);
  TallPage* w = TallPage::Show();
  ASSERT_NE(w, nullptr);
  // Shorter still, as a window manager's title bar and a panel would make it: the gaps are not
  // enough, and the list gives up rows too.
  w->SetHeight(450);
  const int room = w->Height();
  for (fw::ControlBase* c : std::vector<fw::ControlBase*>{w->Banner, w->Scores, w->NewStudent, w->Menu}) {
    const QRect r = drawnAt(c);
    EXPECT_GE(r.top(), 0) << c->Name().toStdString();
    EXPECT_LE(r.bottom() + 1, room) << c->Name().toStdString() << " lies below the content area";
  }
  EXPECT_EQ(drawnAt(w->NewStudent).height(), 52) << "a picture button keeps its height";
  EXPECT_EQ(drawnAt(w->Banner).height(), 72);
  EXPECT_LT(drawnAt(w->Scores).height(), 342) << "the list gives up rows";
  EXPECT_LT(drawnAt(w->Rule).bottom(), drawnAt(w->NewStudent).top()) << "the rule stays above the buttons";
  EXPECT_GT(drawnAt(w->Rule).top(), drawnAt(w->Scores).bottom() - 2) << "and below the list";
  // The program reads and sets its design's rows.
  EXPECT_EQ(w->NewStudent->Top(), 530);
  EXPECT_EQ(w->Scores->Height(), 342);
  // The buttons take clicks where they are drawn.
  const QRect menu = drawnAt(w->Menu);
  fw::testing::ClickWindow(w, menu.center().x(), menu.center().y());
  EXPECT_EQ(g_menu, 1);
  const QRect student = drawnAt(w->NewStudent);
  fw::testing::ClickWindow(w, student.center().x(), student.center().y());
  EXPECT_EQ(g_newStudent, 1);
  // A click on the window between the buttons reaches its handler at the design's row.
  fw::testing::ClickWindow(w, 542, student.center().y());
  ASSERT_EQ(g_clickedRows.size(), 1u);
  EXPECT_EQ(g_clickedRows[0], w->DesignRowAt(student.center().y()));
  EXPECT_NEAR(g_clickedRows[0], 556, 1);
  // A control the program moves goes where its design row is drawn.
  w->Menu->SetTop(93);
  EXPECT_EQ(drawnAt(w->Menu).top(), w->RowOf(93));
  EXPECT_EQ(w->Menu->Top(), 93);
  w->Close();

  // Where the design fits, every control is drawn where the design puts it.
  fw::testing::SetScreenSize(1024, 768);
  TallPage* big = TallPage::Show();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Height(), 619);
  EXPECT_EQ(drawnAt(big->Banner), QRect(20, 20, 780, 72));
  EXPECT_EQ(drawnAt(big->Scores), QRect(20, 170, 780, 342));
  EXPECT_EQ(drawnAt(big->NewStudent), QRect(20, 530, 520, 52));
  EXPECT_EQ(drawnAt(big->Menu), QRect(545, 530, 255, 52));
  EXPECT_EQ(big->RowOf(530), 530);
}
