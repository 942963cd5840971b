#pragma once
// Time source and timers of the framework.
//
// Real runs use Qt's precise timers, which re-arm from the intended firing time, so a
// repeating timer does not drift (60 ticks of 1000 ms last 60 s). A process may install
// its own scheduler instead (Backends.h), for instance a virtual clock that fires due
// timers only when told to.
#include <QObject>
#include <QTimer>
#include <functional>

namespace fw {

class Window;

namespace Clock {
// Milliseconds since process start (or the installed scheduler's time).
qint64 NowMs();
}  // namespace Clock

class Timer : public QObject {
  Q_OBJECT
 public:
  enum { Off = 0, Single = 1, Multiple = 2 };

  // A timer belongs to a window: closing the window stops it. A timer flagged as
  // closing its window marks the window as "closing" while it is armed (hand-over rule).
  Timer(Window* owner, const QString& name, int periodMs, std::function<void()> action,
        bool closesWindow = false);
  ~Timer() override;

  // Setting Single or Multiple (re)starts the countdown from now; Off stops it.
  void SetMode(int mode);
  int Mode() const { return mode_; }
  // A period changed inside the action applies from the next firing.
  void SetPeriod(int ms);
  int Period() const { return period_; }
  bool ClosesWindow() const { return closesWindow_; }
  Window* Owner() const { return owner_; }

  std::function<void()> Action;

  // Runs the action as a firing would (used by the virtual clock and by real timeouts).
  void Fire();

  // When the pending firing is due (on a scheduler's clock).
  qint64 dueMs() const { return due_; }

 private:
  void arm();
  bool firing_ = false;
  Window* owner_;
  int mode_ = Off;
  int period_;
  bool closesWindow_;
  qint64 due_ = 0;
  QTimer* real_ = nullptr;
};

}  // namespace fw
