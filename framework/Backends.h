#pragma once
// The outside world the framework talks to: the sound device, modal message boxes, the
// printer, starting a sibling program, quitting, the screen, the random source, the date
// and the timers' clock. Each is a small back-end chosen once at start-up; a program runs
// on the real ones (the defaults), and a process that drives windows without a person
// (an automated run, a test executable) installs its own before showing any window.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace fw {

class Timer;

// Where sounds go. Names are the embedded sounds; a missing one is reported before it
// reaches the sink.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  virtual void Start(const QString& name, bool loop) = 0;
  virtual void Stop(const QString& name) = 0;
  virtual void StopAll() = 0;
  // A recording made at run time (spoken words), played under a tag.
  virtual void PlayBytes(const QByteArray& wav, const QString& tag) = 0;
};

// A clock that schedules the framework's timers itself (in place of Qt's own timers on the
// real clock). It fires a timer by calling Timer::Fire.
class TimerScheduler {
 public:
  virtual ~TimerScheduler() = default;
  virtual qint64 NowMs() = 0;
  // (Re)schedules the timer's next firing at dueMs; one pending firing per timer.
  virtual void Schedule(Timer* t, qint64 dueMs) = 0;
  virtual void Cancel(Timer* t) = 0;
  virtual bool Scheduled(const Timer* t) const = 0;
};

struct Backends {
  std::shared_ptr<SoundSink> sound;
  std::function<void(const QString& text)> messageBox;
  // A message that waits for no answer: shown now, taken down by calling what it returns.
  std::function<std::function<void()>(const QString& text)> notice;
  // The printer a page goes to, or null when the person cancels the print dialog. Left empty,
  // the platform's print dialog asks (Printing.cpp): a program that never prints then does
  // not load the printing library at start-up.
  std::function<std::unique_ptr<QPrinter>()> printer;
  // Starts the program at this path (a program of the suite's own folder).
  std::function<void(const QString& path)> launch;
  // Ends the event loop.
  std::function<void()> quit;
  std::function<QSize()> screenSize;
  // A whole number in lo..hi.
  std::function<int(int lo, int hi)> random;
  std::function<QDateTime()> now;
  // A named picture or sound asked for but not embedded ("picture X", "sound X").
  std::function<void(const QString& what)> missingResource;
  // Null: Qt's timers on the real clock.
  std::shared_ptr<TimerScheduler> scheduler;
};

// The audio device (sounds asked for before the first window is painted wait for it).
std::shared_ptr<SoundSink> DeviceSoundSink();

// The back-ends a program runs on.
Backends RealBackends();
// The back-ends in use (the real ones until others are installed).
const Backends& Installed();
void Install(Backends b);

}  // namespace fw
