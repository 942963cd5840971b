// The audio device module (see AudioDevice.h): the only code of the suite that uses Qt's
// audio library.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>
#include <map>
#include <memory>

#include "AudioDevice.h"

namespace {

struct Entry {
  std::unique_ptr<QSoundEffect> effect;  // null when the resource failed to load
  std::unique_ptr<QTemporaryFile> file;  // backing file of sounds played from bytes
};

class Device : public fw::AudioDevice {
 public:
  void Start(const QString& name, bool loop) override {
    if (QSoundEffect* fx = effectFor(name)) {
      fx->setLoopCount(loop ? QSoundEffect::Infinite : 1);
      if (fx->isPlaying()) fx->stop();
      fx->play();
    }
  }

  void Stop(const QString& name) override {
    auto it = sounds_.find(name);
    if (it != sounds_.end() && it->second.effect) it->second.effect->stop();
  }

  void StopAll() override {
    for (auto& [name, e] : sounds_)
      if (e.effect) e.effect->stop();
  }

  void PlayBytes(const QByteArray& wav, const QString& key) override {
    // A private folder of this process, readable only by the user.
    static QTemporaryDir dir(QDir::tempPath() + "/orvanta-snd-XXXXXX");
    if (!dir.isValid()) return;
    auto file = std::make_unique<QTemporaryFile>(dir.path() + "/sndXXXXXX.wav");
    if (!file->open() || file->write(wav) != wav.size()) return;
    file->flush();
    sounds_.erase(key);  // replaces the previous recording played under this key
    Entry e;
    e.effect = std::make_unique<QSoundEffect>();
    e.effect->setSource(QUrl::fromLocalFile(file->fileName()));
    e.file = std::move(file);
    e.effect->play();
    sounds_.emplace(key, std::move(e));
  }

  // Qt loads a sound on a thread of its own. When the process ends, its cache of loaded sounds
  // stops that thread while holding a lock the thread needs to finish a sound still loading (a
  // program quit just after asking for a sound never ended), and a sound released mid-load
  // leaves its reader and decoder allocated (the leak checker reports them). So the sounds still
  // loading are let finish first, within a bound should the audio system be stuck.
  void ReleaseAll() override {
    const auto loading = [this] {
      for (const auto& [name, e] : sounds_)
        if (e.effect && e.effect->status() == QSoundEffect::Loading) return true;
      return false;
    };
    // Real time on purpose: the loading thread knows nothing of a program's own clock.
    QDeadlineTimer bound(5000);
    while (loading() && !bound.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      QThread::msleep(2);
    }
    sounds_.clear();
  }

 private:
  QSoundEffect* effectFor(const QString& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second.effect.get();
    Entry e;
    // A sound whose resource is missing is not tried again.
    if (QFile::exists(":/snd/" + name)) {
      e.effect = std::make_unique<QSoundEffect>();
      e.effect->setSource(QUrl("qrc:/snd/" + name));
    }
    QSoundEffect* out = e.effect.get();
    sounds_.emplace(name, std::move(e));
    return out;
  }

  std::map<QString, Entry> sounds_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) fw::AudioDevice* fw_audio_device_create() {
  return new Device;
}
