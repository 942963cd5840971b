#include "Sound.h"

#include <QFile>
#include <QHash>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <map>
#include <memory>

#include "Clock.h"
#include "testing/Testing.h"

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

void log(const QString& name, const char* action) {
  if (testing::Active()) testing::SoundLog().push_back({Clock::NowMs(), name, action});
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

void start(const QString& name, bool loop) {
  if (testing::Active()) {
    log(name, loop ? "loop" : "play");
    if (!Sound::Exists(name)) testing::MissingResources().append("sound " + name);
    return;
  }
  if (QSoundEffect* fx = effectFor(name)) {
    fx->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    if (fx->isPlaying()) fx->stop();
    fx->play();
  }
}

}  // namespace

bool Sound::Exists(const QString& name) { return QFile::exists(":/snd/" + name); }

void Sound::Play(const QString& name) { start(name, false); }
void Sound::PlayLooping(const QString& name) { start(name, true); }

void Sound::Stop(const QString& name) {
  log(name, "stop");
  auto& s = sounds();
  auto it = s.find(name);
  if (it != s.end() && it->second.effect) it->second.effect->stop();
}

void Sound::StopAll() {
  for (auto& [name, e] : sounds())
    if (e.effect) e.effect->stop();
}

void Sound::PlayBytes(const QByteArray& wav, const QString& tag) {
  const QString key = "bytes:" + tag;
  if (testing::Active()) {
    log(key, "play");
    return;
  }
  if (wav.isEmpty()) return;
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

}  // namespace fw
