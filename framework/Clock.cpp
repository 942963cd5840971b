#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "Window.h"
#include "testing/Testing.h"

namespace fw {
namespace {

struct ClockState {
  QElapsedTimer real;
  bool isVirtual = false;
  qint64 virtualNow = 0;
  quint64 nextSeq = 1;
  std::vector<Timer*> armed;  // virtual mode: timers with a pending firing
};

ClockState& state() {
  static ClockState s = [] {
    ClockState c;
    c.real.start();
    return c;
  }();
  return s;
}

void unschedule(Timer* t) {
  auto& a = state().armed;
  a.erase(std::remove(a.begin(), a.end(), t), a.end());
}

}  // namespace

qint64 Clock::NowMs() {
  auto& s = state();
  return s.isVirtual ? s.virtualNow : s.real.elapsed();
}

bool Clock::IsVirtual() { return state().isVirtual; }

Timer::Timer(Window* owner, const QString& name, int periodMs, std::function<void()> action,
             bool closesWindow)
    : QObject(owner), Action(std::move(action)), owner_(owner), period_(periodMs),
      closesWindow_(closesWindow) {
  setObjectName(name);
  if (owner_) owner_->registerTimer(this);
}

Timer::~Timer() {
  unschedule(this);
  if (owner_) owner_->unregisterTimer(this);
}

void Timer::SetMode(int mode) {
  mode_ = (mode == Single || mode == Multiple) ? mode : Off;
  if (mode_ == Off) {
    unschedule(this);
    if (real_) real_->stop();
    return;
  }
  arm();
}

void Timer::SetPeriod(int ms) {
  if (ms < 1) ms = 1;
  period_ = ms;
  // Outside the action a running timer restarts with the new period; inside the action
  // the re-arm after the action picks the new value up.
  if (mode_ != Off && !firing_) arm();
}

void Timer::arm() {
  auto& s = state();
  if (s.isVirtual) {
    unschedule(this);
    due_ = s.virtualNow + std::max(1, period_);
    seq_ = s.nextSeq++;
    s.armed.push_back(this);
    return;
  }
  if (!real_) {
    real_ = new QTimer(this);
    real_->setTimerType(Qt::PreciseTimer);
    connect(real_, &QTimer::timeout, this, [this] { Fire(); });
  }
  real_->setSingleShot(mode_ == Single);
  real_->start(std::max(1, period_));
}

void Timer::Fire() {
  if (mode_ == Off) return;
  auto& s = state();
  if (mode_ == Single) {
    mode_ = Off;
    unschedule(this);
    if (real_) real_->stop();
  } else if (s.isVirtual) {
    // Next firing counts from this firing's due time, not from when it was handled.
    unschedule(this);
  }
  const qint64 firedAt = due_;
  QPointer<Timer> alive(this);
  firing_ = true;
  if (Action) Action();
  if (!alive) return;
  firing_ = false;
  if (mode_ == Multiple && s.isVirtual && !isScheduled()) {
    due_ = firedAt + std::max(1, period_);
    seq_ = s.nextSeq++;
    s.armed.push_back(this);
  } else if (mode_ == Multiple && real_ && real_->interval() != std::max(1, period_)) {
    real_->setInterval(std::max(1, period_));
  }
}

bool Timer::isScheduled() const {
  auto& a = state().armed;
  return std::find(a.begin(), a.end(), this) != a.end();
}

namespace testing {

void UseVirtualClock(bool on) {
  auto& s = state();
  s.isVirtual = on;
  s.virtualNow = 0;
  s.armed.clear();
}

void ProcessEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Advance(qint64 ms) {
  auto& s = state();
  const qint64 target = s.virtualNow + std::max<qint64>(0, ms);
  ProcessEvents();
  for (;;) {
    Timer* next = nullptr;
    for (Timer* t : s.armed) {
      if (t->dueMs() > target) continue;
      if (!next || t->dueMs() < next->dueMs() ||
          (t->dueMs() == next->dueMs() && t->armSeq() < next->armSeq()))
        next = t;
    }
    if (!next) break;
    s.virtualNow = std::max(s.virtualNow, next->dueMs());
    next->Fire();
    ProcessEvents();
  }
  s.virtualNow = target;
  ProcessEvents();
}

qint64 Now() { return state().virtualNow; }

}  // namespace testing
}  // namespace fw
