// The framework stands between program code and Qt: a control's widget is its own, work off the
// window's thread comes back through the window, and a window's handler may ask whether its
// window is still there.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>
#include <type_traits>

#include "tests/support/SuiteTest.h"

namespace {

// Program code cannot take a control for its Qt widget: no setText beside SetText, no setFont
// beside SetFont.
template <class Control, class Widget>
constexpr bool kSealed =
    !std::is_convertible_v<Control*, Widget*> && !std::is_convertible_v<Control*, QWidget*> &&
    !std::is_convertible_v<Control*, QObject*>;
// These are checked while compiling, so a control that becomes implicitly convertible to its
// widget stops the build. Only implicit pointer conversion is tested: a control may still hold a
// widget inside.
static_assert(kSealed<fw::Label, QLabel>);
static_assert(kSealed<fw::PushButton, QPushButton>);
static_assert(kSealed<fw::RadioButton, QRadioButton>);
static_assert(kSealed<fw::TextField, QLineEdit>);
static_assert(kSealed<fw::ListBox, QTableView>);
static_assert(kSealed<fw::Canvas, QWidget>);
static_assert(kSealed<fw::Line, QWidget>);

class Page : public fw::WindowOf<Page> {
 public:
  Page() : WindowOf(fw::WindowDesign{"Page", 300, 200}) {
    // The label tests depend on this family and size, 20 being the first size that must be
    // remembered.
    Title = AddControl(fw::LabelDesign{
        .name = "Title", .at = {10, 10, 120, 30}, .text = "Word", .font = {"Liberation Sans", 20}});
    Picture = AddControl(fw::CanvasDesign{.name = "Picture", .at = {10, 50, 40, 40}});
  }
  fw::Label* Title;
  fw::Canvas* Picture;
};

// Events of the window's thread until `done`, for at most two seconds of real time.
bool WaitFor(const std::function<bool()>& done) {
  // Real time is used because the worker threads run on it, whatever the test's clock does. The
  // steady clock keeps a change of the system time from altering the limit.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done() && std::chrono::steady_clock::now() < until) {
    // Results come back through this thread's event queue, so sleeping alone would never let the
    // condition come true.
    fw::testing::ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Asked once more after the loop, so a condition met in the last round still counts. The
  // function is therefore called repeatedly and must not have side effects.
  return done();
}

class QtBoundaryTest : public SuiteTest {};

}  // namespace

TEST_F(QtBoundaryTest, ControlsAreFoundByKindAndName) {
  Page* p = Page::Show();
  EXPECT_EQ(p->Control<fw::Label>("Title"), p->Title);
  EXPECT_EQ(p->Control<fw::Canvas>("Picture"), p->Picture);
  // The name alone is not enough: the kind must fit too, or the lookup gives null.
  EXPECT_EQ(p->Control<fw::Canvas>("Title"), nullptr) << "a label is no canvas";
  // Asking for the common base finds a control of either kind by its name.
  EXPECT_EQ(p->Control<fw::ControlBase>("Title"), static_cast<fw::ControlBase*>(p->Title));
  EXPECT_EQ(p->Control<fw::ControlBase>("Picture"), static_cast<fw::ControlBase*>(p->Picture));
  EXPECT_EQ(p->Control<fw::ControlBase>("Nothing"), nullptr);
  // With a Qt type as the kind, the same name leads to the widget and not to the control.
  EXPECT_EQ(p->Control<QWidget>("Title"), fw::testing::WidgetOf(p->Title)) << "tests still reach the widget";
  EXPECT_EQ(p->Picture->ParentWindow(), p);
}

TEST_F(QtBoundaryTest, ALabelMeasuresAndSizesItsText) {
  Page* p = Page::Show();
  fw::Label* l = p->Title;
  EXPECT_EQ(l->TextSize(), 20);
  const int wide = l->TextWidth("Wordsworth");
  EXPECT_GT(wide, l->TextWidth("Word"));
  // The size given here serves for this one measurement and leaves the label's own size at 20.
  EXPECT_LT(l->TextWidth("Wordsworth", 10), wide) << "measured at a smaller size";
  EXPECT_EQ(l->TextSize(), 20) << "measuring changes nothing";
  EXPECT_EQ(l->FirstTextSize(), 20);
  l->SetTextSize(12);
  EXPECT_EQ(l->TextSize(), 12);
  EXPECT_EQ(fw::testing::WidgetOf(l)->font().family(), "Liberation Sans") << "only the size changes";
  EXPECT_EQ(l->FirstTextSize(), 20) << "the first size is kept";
}

TEST_F(QtBoundaryTest, BackgroundWorkReportsOnTheWindowsThread) {
  Page* p = Page::Show();
  // Holds the work back until the test has looked at the state before it ends. It is atomic
  // because two threads use it.
  std::atomic<bool> release{false};
  Qt::HANDLE workThread = nullptr;
  Qt::HANDLE doneThread = nullptr;
  // Zero stands for "nothing yet", so the work has to return something else, here 42, for the wait
  // below to end.
  int result = 0;
  // The first function runs on another thread and its return value is handed to the second on the
  // window's thread. Both refer to locals of this test, which must outlive them.
  p->RunInBackground(
      [&] {
        workThread = QThread::currentThreadId();
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 42;
      },
      [&](int r) {
        doneThread = QThread::currentThreadId();
        result = r;
      });
  fw::testing::ProcessEvents();
  EXPECT_EQ(result, 0) << "nothing comes back before the work is done";
  release = true;
  ASSERT_TRUE(WaitFor([&] { return result != 0; }));
  EXPECT_EQ(result, 42);
  EXPECT_EQ(doneThread, QThread::currentThreadId());
  EXPECT_NE(workThread, QThread::currentThreadId());
}

TEST_F(QtBoundaryTest, BackgroundWorkOfAClosedWindowComesBackToNothing) {
  // The answer must be dropped in both states: when the window is closed but its deletion is still
  // pending as the work is released, and when it is already gone.
  for (const bool destroyed : {false, true}) {
    Page* p = Page::Show();
    std::atomic<bool> release{false};
    std::atomic<bool> worked{false};
    bool done = false;
    p->RunInBackground(
        [&] {
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // Set just before the work returns, so it alone does not prove that the answer has been
          // sent. The wait below therefore also asks whether anything is still running.
          worked = true;
          return 1;
        },
        [&](int) { done = true; });
    p->Close();
    if (destroyed) fw::testing::ProcessEvents();  // the deferred delete
    // Released only after the close, so the work cannot finish while the window is open.
    release = true;
    // The work has ended once nothing runs unwaited: what it sent back is queued by then.
    ASSERT_TRUE(WaitFor([&] { return worked && !fw::Application::UnwaitedRunning(); }));
    // The wait can end just after the answer was queued. This round would deliver it, so a false
    // flag afterwards means it was really dropped.
    fw::testing::ProcessEvents();
    EXPECT_FALSE(done) << (destroyed ? "destroyed" : "closed, not yet destroyed");
  }
}

TEST_F(QtBoundaryTest, AGuardSaysWhetherItsWindowIsStillThere) {
  Page* p = Page::Show();
  // The guard follows the window by itself through three states: open, closed but still existing,
  // and destroyed. Its truth value covers the first two, Open() only the first.
  const fw::WindowGuard guard(p);
  EXPECT_TRUE(guard);
  EXPECT_TRUE(guard.Open());
  EXPECT_EQ(guard.Get(), p);
  p->Close();
  EXPECT_TRUE(guard) << "a window closed in its own handler is destroyed later";
  EXPECT_FALSE(guard.Open());
  // Runs the deferred deletion. From here the guard gives null instead of a pointer to a destroyed
  // window.
  fw::testing::ProcessEvents();
  EXPECT_FALSE(guard);
  EXPECT_FALSE(guard.Open());
  EXPECT_EQ(guard.Get(), nullptr);
}
