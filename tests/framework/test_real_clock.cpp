// Timers on the real clock (Qt's own timers), which the programs run on. Short, with
// generous bounds: these check what fires and in which order, not how fast.
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/SuiteTest.h"

namespace {
class ClockWindow : public fw::WindowOf<ClockWindow> {
 public:
  ClockWindow() : WindowOf(fw::WindowDesign{"Clock", 200, 100}) {}
};

// A window of named pictures, each the backdrop of its own canvas, set while the window is
// built (the way every window's design sets them).
class PictureWindow : public fw::WindowOf<PictureWindow> {
 public:
  static inline std::vector<fw::PicName> names;
  PictureWindow() : WindowOf(fw::WindowDesign{"Pictures", 600, 100}) {
    for (int i = 0; i < int(names.size()); ++i)
      AddCanvas(QString("Canvas%1").arg(i), 10 + 190 * i, 10, 180, 80)->Backdrop(names[i]);
  }
};

// Sees a widget's paint events.
class PaintSpy : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(o, e);
  }
};

class RealClockTest : public SuiteTest {
 protected:
  void SetUp() override {
    SuiteTest::SetUp();
    fw::testing::UseVirtualClock(false);
    clock_.start();
  }
  // Runs the event loop until done() or the bound passes.
  template <class Done>
  void RunUntil(Done done, int boundMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < boundMs) {
      QEventLoop loop;
      QTimer::singleShot(5, &loop, &QEventLoop::quit);
      loop.exec();
    }
  }
  void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
  }
  qint64 Ms() const { return clock_.elapsed(); }
  QElapsedTimer clock_;
};
}  // namespace

TEST_F(RealClockTest, APeriodChangedInsideTheActionAppliesFromTheNextFiring) {
  auto* w = ClockWindow::Show();
  std::vector<qint64> at;
  fw::Timer* t = nullptr;
  t = w->AddTimer(
      "Grow", 20,
      [&] {
        at.push_back(Ms());
        if (at.size() == 2) t->SetPeriod(150);
        if (at.size() == 4) t->SetMode(fw::Timer::Off);
      },
      fw::Timer::Multiple);
  RunUntil([&] { return at.size() >= 4; });
  ASSERT_EQ(at.size(), 4u);
  EXPECT_GE(at[2] - at[1], 140) << "the new period after the change";
  // A repeating timer keeps its schedule: a firing handled late is followed by a shorter gap,
  // so the second new period is counted from the change.
  EXPECT_GE(at[3] - at[1], 2 * 140) << "the new period again";
  EXPECT_LT(at[1] - at[0], at[2] - at[1]) << "the old period before it";
  EXPECT_EQ(t->Mode(), fw::Timer::Off);
}

TEST_F(RealClockTest, ASingleTimerFiresOnceAndAStopInsideTheActionHolds) {
  auto* w = ClockWindow::Show();
  int single = 0, stopped = 0;
  qint64 singleAt = -1;
  auto* s = w->AddTimer(
      "Once", 30,
      [&] {
        ++single;
        singleAt = Ms();
      },
      fw::Timer::Single);
  fw::Timer* m = nullptr;
  m = w->AddTimer(
      "Twice", 10,
      [&] {
        if (++stopped == 2) m->SetMode(fw::Timer::Off);
      },
      fw::Timer::Multiple);
  RunUntil([&] { return single == 1 && stopped == 2; });
  RunFor(200);
  EXPECT_EQ(single, 1);
  EXPECT_GE(singleAt, 25) << "not before its period";
  EXPECT_EQ(s->Mode(), fw::Timer::Off);
  EXPECT_EQ(stopped, 2) << "stopped inside its own action, it fires no more";
  EXPECT_EQ(m->Mode(), fw::Timer::Off);
}

TEST_F(RealClockTest, ClosingTheWindowStopsItsTimers) {
  auto* w = ClockWindow::Show();
  int ticks = 0;
  w->AddTimer(
      "T", 10, [&] { ++ticks; }, fw::Timer::Multiple);
  RunUntil([&] { return ticks >= 2; });
  w->Close();
  const int atClose = ticks;
  RunFor(150);
  EXPECT_EQ(ticks, atClose);
}

// Pictures handed to the workers while a window is built are on screen in the window's first
// frame, pixel for pixel the same as the picture decoded on its own: in a first window, in a
// window built again after one closed before it was ever drawn, and while every worker is
// busy with something else (the window then decodes them itself rather than wait).
TEST_F(RealClockTest, PicturesPrefetchedWhileTheWindowIsBuiltAreShownInItsFirstFrame) {
  const struct {
    const char* what;
    std::vector<fw::PicName> names;
    bool closedUnpainted, workersBusy;
  } cases[] = {
      {"a first window", {PIC("Numbrook161"), PIC("Letterfen161")}, false, false},
      {"after a window closed before it was drawn", {PIC("Varnel176"), PIC("Sumquest161")}, true, false},
      {"every worker busy", {PIC("FourQuill175"), PIC("Quit175x50")}, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PictureWindow::names = c.names;
    QThreadPool* pool = &fw::Picture::Decoders();
    QSemaphore busy, free;
    std::atomic<bool> workersGaveUp{false};
    // The busy workers are let go however the case ends.
    const std::unique_ptr<void, std::function<void(void*)>> letGo(&free, [&](void*) {
      free.release(pool->maxThreadCount());
      pool->waitForDone(10000);
    });
    if (c.workersBusy) {
      for (int i = 0; i < pool->maxThreadCount(); ++i)
        pool->start([&] {
          busy.release();
          if (!free.tryAcquire(1, 10000)) workersGaveUp = true;
        });
      ASSERT_TRUE(busy.tryAcquire(pool->maxThreadCount(), 5000));
    }
    if (c.closedUnpainted) {
      QPointer<PictureWindow> gone = PictureWindow::Show();
      ASSERT_NE(gone, nullptr);
      gone->Close();
      RunUntil([&] { return gone.isNull(); });
    }
    PaintSpy spy;
    PictureWindow* w = PictureWindow::Show();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < int(c.names.size()); ++i)
      fw::testing::WidgetOf(w->Control<fw::Canvas>(QString("Canvas%1").arg(i)))->installEventFilter(&spy);
    RunUntil([&] { return spy.paints >= int(c.names.size()); });
    const int paints = spy.paints;
    const bool waitedForWorkers = workersGaveUp;
    free.release(pool->maxThreadCount());
    ASSERT_GE(paints, int(c.names.size())) << "every canvas drawn";
    EXPECT_FALSE(waitedForWorkers) << "the first paint waited for the busy workers";
    RunFor(20);

    // What the screen holds of the window.
    const QImage shot = w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(shot.isNull());
    for (int i = 0; i < int(c.names.size()); ++i) {
      const QString name = QString::fromUtf8(c.names[i].Text());
      auto* canvas = fw::testing::WidgetOf(w->Control<fw::Canvas>(QString("Canvas%1").arg(i)));
      const QPoint at = canvas->mapTo(w, QPoint(0, 0));
      const QImage pic = QImage(":/pic/" + name).convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(pic.isNull()) << name.toStdString();
      int differ = 0, opaque = 0;
      for (int y = 0; y < std::min(pic.height(), canvas->height()); ++y)
        for (int x = 0; x < std::min(pic.width(), canvas->width()); ++x) {
          const QRgb p = pic.pixel(x, y);
          if (qAlpha(p) < 255) continue;
          ++opaque;
          const QRgb s = shot.pixel(at.x() + x, at.y() + y);
          const int off =
              std::abs(qRed(p) - qRed(s)) + std::abs(qGreen(p) - qGreen(s)) + std::abs(qBlue(p) - qBlue(s));
          differ += off > 6;
        }
      EXPECT_GT(opaque, pic.width() * pic.height() / 2) << name.toStdString();
      EXPECT_EQ(differ, 0) << name.toStdString() << " as drawn on the screen";
    }
    EXPECT_TRUE(fw::testing::MissingResources().isEmpty());
    w->Close();
    RunFor(20);
  }
}
