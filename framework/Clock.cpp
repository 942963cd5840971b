/*
 * Tells the time and runs timers on one of two drivers: the installed scheduler if there is one,
 * otherwise a QTimer that each timer creates when first armed. SetMode and SetPeriod lead to
 * arm(), and both drivers come back through Fire(), which runs the action. A QTimer repeats by
 * itself, while on a scheduler Fire() books each repeat.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "Window.h"
#include "Backends.h"

namespace fw {
namespace {

QElapsedTimer& realClock() {
  static QElapsedTimer t = [] {
    QElapsedTimer e;
    e.start();
    return e;
  }();
  return t;
}

TimerScheduler* scheduler() { return Installed().scheduler.get(); }

void unschedule(Timer* t) {
  if (TimerScheduler* s = scheduler()) s->Cancel(t);
}

}  // namespace

qint64 Clock::NowMs() {
  if (TimerScheduler* s = scheduler()) return s->NowMs();
  return realClock().elapsed();
}

Timer::Timer(Window* owner, const QString& name, int periodMs, std::function<void()> action,
             bool closesWindow)
    : QObject(owner),
      Action(std::move(action)),
      owner_(owner),
      period_(periodMs),
      closesWindow_(closesWindow) {
  setObjectName(name);
  if (owner_) owner_->registerTimer(this);
}

Timer::~Timer() {
  // The scheduler was handed a bare pointer, so a pending firing must be cancelled before the
  // object goes.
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
  if (owner_) owner_->noteTimerArmed();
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
  if (TimerScheduler* s = scheduler()) {
    due_ = s->NowMs() + std::max(1, period_);
    s->Schedule(this, due_);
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
  TimerScheduler* s = scheduler();
  if (mode_ == Single) {
    // Switched off before the action runs, so an action that calls SetMode(Single) again keeps its
    // new countdown.
    mode_ = Off;
    unschedule(this);
    if (real_) real_->stop();
  } else if (s) {
    // Next firing counts from this firing's due time, not from when it was handled.
    unschedule(this);
  }
  // Kept aside because SetMode inside the action overwrites due_.
  const qint64 firedAt = due_;
  // The action may delete this timer; after that no member may be touched.
  QPointer<Timer> alive(this);
  firing_ = true;
  if (Action) Action();
  if (!alive) return;
  firing_ = false;
  if (mode_ == Multiple && s && !s->Scheduled(this)) {
    // Due at 1000 with period 200 but handled at 1030, the next firing is at 1200, not 1230. If
    // the action restarted the timer itself, that booking stands.
    due_ = firedAt + std::max(1, period_);
    s->Schedule(this, due_);
  } else if (mode_ == Multiple && real_ && real_->interval() != std::max(1, period_)) {
    real_->setInterval(std::max(1, period_));
  }
}

}  // namespace fw
