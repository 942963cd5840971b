#include "Sound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <map>
#include <functional>
#include <memory>
#include <vector>

#include "Backends.h"

namespace fw {
namespace {

struct Entry {
  std::unique_ptr<QSoundEffect> effect;  // null when the resource failed to load
  std::unique_ptr<QTemporaryFile> file;  // backing file of sounds played from bytes
};

std::map<QString, Entry>& sounds() {
  static std::map<QString, Entry> s;
  return s;
}

QSoundEffect* effectFor(const QString& name) {
  auto& s = sounds();
  auto it = s.find(name);
  if (it != s.end()) return it->second.effect.get();
  Entry e;
  // A sound whose resource is missing is not tried again.
  if (QFile::exists(":/snd/" + name)) {
    e.effect = std::make_unique<QSoundEffect>();
    e.effect->setSource(QUrl("qrc:/snd/" + name));
  }
  QSoundEffect* out = e.effect.get();
  s.emplace(name, std::move(e));
  return out;
}

// Until the first window has been painted, sounds wait: starting the audio system costs
// more than drawing the first window, and a chime a few milliseconds late is not heard.
struct Deferred {
  bool painted = false;
  std::vector<std::function<void()>> pending;
};
Deferred& deferred() {
  static Deferred d;
  return d;
}

void whenReady(std::function<void()> fn) {
  auto& d = deferred();
  if (d.painted) fn();
  else d.pending.push_back(std::move(fn));
}

void startNow(const QString& name, bool loop) {
  if (QSoundEffect* fx = effectFor(name)) {
    fx->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    if (fx->isPlaying()) fx->stop();
    fx->play();
  }
}

void start(const QString& name, bool loop) {
  if (!Sound::Exists(name) && Installed().missingResource) Installed().missingResource("sound " + name);
  Installed().sound->Start(name, loop);
}

void playBytesNow(const QByteArray& wav, const QString& key) {
  // A private folder of this process, readable only by the user.
  static QTemporaryDir dir(QDir::tempPath() + "/orvanta-snd-XXXXXX");
  if (!dir.isValid()) return;
  auto file = std::make_unique<QTemporaryFile>(dir.path() + "/sndXXXXXX.wav");
  if (!file->open() || file->write(wav) != wav.size()) return;
  file->flush();
  auto& s = sounds();
  s.erase(key);  // replaces the previous recording played under this tag
  Entry e;
  e.effect = std::make_unique<QSoundEffect>();
  e.effect->setSource(QUrl::fromLocalFile(file->fileName()));
  e.file = std::move(file);
  e.effect->play();
  s.emplace(key, std::move(e));
}

// The audio device.
class DeviceSink : public SoundSink {
 public:
  void Start(const QString& name, bool loop) override {
    whenReady([name, loop] { startNow(name, loop); });
  }
  void Stop(const QString& name) override {
    whenReady([name] {
      auto& s = sounds();
      auto it = s.find(name);
      if (it != s.end() && it->second.effect) it->second.effect->stop();
    });
  }
  void StopAll() override {
    for (auto& [name, e] : sounds())
      if (e.effect) e.effect->stop();
  }
  void PlayBytes(const QByteArray& wav, const QString& tag) override {
    if (wav.isEmpty()) return;
    const QString key = "bytes:" + tag;
    whenReady([wav, key] { playBytesNow(wav, key); });
  }
};

}  // namespace

std::shared_ptr<SoundSink> DeviceSoundSink() { return std::make_shared<DeviceSink>(); }

void Sound::FirstWindowPainted() {
  auto& d = deferred();
  if (d.painted) return;
  d.painted = true;
  auto pending = std::move(d.pending);
  d.pending.clear();
  for (auto& fn : pending) fn();
}

bool Sound::Exists(const QString& name) { return QFile::exists(":/snd/" + name); }

void Sound::Play(const QString& name) { start(name, false); }
void Sound::PlayLooping(const QString& name) { start(name, true); }

void Sound::Stop(const QString& name) { Installed().sound->Stop(name); }

void Sound::StopAll() { Installed().sound->StopAll(); }

// Qt loads a sound on a thread of its own. When the process ends, its cache of loaded sounds
// stops that thread while holding a lock the thread needs to finish a sound still loading (a
// program quit just after asking for a sound never ended), and a sound released mid-load leaves
// its reader and decoder allocated (the leak checker reports them). So the sounds still loading
// are let finish first, within a bound should the audio system be stuck.
void Sound::ReleaseAll() {
  auto& s = sounds();
  const auto loading = [&s] {
    for (const auto& [name, e] : s)
      if (e.effect && e.effect->status() == QSoundEffect::Loading) return true;
    return false;
  };
  // Real time on purpose: the loading thread knows nothing of a program's own clock.
  QDeadlineTimer bound(5000);
  while (loading() && !bound.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(2);
  }
  s.clear();
}

void Sound::PlayBytes(const QByteArray& wav, const QString& tag) { Installed().sound->PlayBytes(wav, tag); }

}  // namespace fw
