#include "Sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "AudioDevice.h"
#include "Backends.h"

namespace fw {
namespace {

// The audio module is looked for beside the running program (a build, a copied folder), then in
// the module folder of an installed tree (relative to the program), then in the folder that
// FW_AUDIO_MODULE_DIR names (test executables run from folders of their own). Loaded at the
// first sound after the first paint, once; never unloaded.
struct Module {
  bool tried = false;
  AudioDevice* device = nullptr;
};
Module& module() {
  static Module m;
  return m;
}
bool loaded() { return module().tried; }

AudioDevice* device() {
  Module& m = module();
  if (m.tried) return m.device;
  m.tried = true;
  QString why = "libfw_audio.so is not beside the program";
  const QString programs = QCoreApplication::applicationDirPath();
  QStringList dirs{programs, programs + "/" + QStringLiteral(SUITE_MODULE_FROM_PROGRAMS)};
  if (const QString named = qEnvironmentVariable("FW_AUDIO_MODULE_DIR"); !named.isEmpty()) dirs << named;
  for (const QString& dir : dirs) {
    QLibrary lib(dir + "/libfw_audio.so");
    if (!QFile::exists(lib.fileName())) continue;
    if (auto create = reinterpret_cast<AudioDevice* (*)()>(lib.resolve(FW_AUDIO_DEVICE_ENTRY))) {
      m.device = create();
      return m.device;
    }
    why = lib.errorString();
    break;
  }
  std::fprintf(stderr, "No sound: the audio module could not be loaded (%s)\n", qPrintable(why));
  return nullptr;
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

void start(const QString& name, bool loop) {
  if (!Sound::Exists(name) && Installed().missingResource) Installed().missingResource("sound " + name);
  Installed().sound->Start(name, loop);
}

// The audio device.
class DeviceSink : public SoundSink {
 public:
  void Start(const QString& name, bool loop) override {
    whenReady([name, loop] {
      if (AudioDevice* d = device()) d->Start(name, loop);
    });
  }
  void Stop(const QString& name) override {
    // Nothing has played before the module is loaded.
    whenReady([name] {
      if (loaded() && device()) device()->Stop(name);
    });
  }
  void StopAll() override {
    if (loaded() && device()) device()->StopAll();
  }
  void PlayBytes(const QByteArray& wav, const QString& tag) override {
    if (wav.isEmpty()) return;
    const QString key = "bytes:" + tag;
    whenReady([wav, key] {
      if (AudioDevice* d = device()) d->PlayBytes(wav, key);
    });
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

void Sound::Play(SoundName name) { start(QString::fromUtf8(name.Text()), false); }
void Sound::PlayLooping(SoundName name) { start(QString::fromUtf8(name.Text()), true); }

void Sound::Stop(SoundName name) { Installed().sound->Stop(QString::fromUtf8(name.Text())); }

void Sound::StopAll() { Installed().sound->StopAll(); }

void Sound::ReleaseAll() {
  if (loaded() && device()) device()->ReleaseAll();
}

void Sound::PlayBytes(const QByteArray& wav, const QString& tag) { Installed().sound->PlayBytes(wav, tag); }

}  // namespace fw
