// The sound device: every sound mixed into one stream of the desktop's sound server, written
// by a thread of its own so that a slow or missing server never holds up a window.
#include <pulse/error.h>
#include <pulse/simple.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QResource>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "AudioDevice.h"
#include "AudioMix.h"

namespace {

// "fw.sound.debug=true" in QT_LOGGING_RULES prints each sound as it is started.
Q_LOGGING_CATEGORY(lcSound, "fw.sound", QtInfoMsg)

using fw::audio::Clip;
using Clock = std::chrono::steady_clock;

constexpr int kChunk = fw::audio::kRate / 100;  // 10 ms a write
// What the server holds ahead: a sound started or stopped is heard within this.
constexpr std::uint32_t kAheadBytes = fw::audio::kRate / 20 * sizeof(std::int16_t);  // 50 ms

// What the writing thread and the program share. The thread holds it too, so a thread still in
// the sound server's hands when the program ends never reaches freed memory.
struct Shared {
  std::mutex m;
  std::condition_variable wake;   // a sound to play, or the end
  std::condition_variable ended;  // the thread has ended
  fw::audio::Mixer mixer;
  bool quit = false;
  bool done = false;
  std::string client;  // the name the server shows for this program
};

pa_simple* openStream(const std::string& client, bool tell) {
  const pa_sample_spec spec{PA_SAMPLE_S16LE, fw::audio::kRate, 1};
  pa_buffer_attr attr;
  attr.maxlength = std::uint32_t(-1);
  attr.tlength = kAheadBytes;
  attr.prebuf = std::uint32_t(-1);
  attr.minreq = std::uint32_t(-1);
  attr.fragsize = std::uint32_t(-1);
  int error = 0;
  pa_simple* s = pa_simple_new(nullptr, client.c_str(), PA_STREAM_PLAYBACK, nullptr, "sounds", &spec, nullptr,
                               &attr, &error);
  if (!s && tell)
    std::fprintf(stderr, "Sounds are off: the sound server could not be reached (%s)\n", pa_strerror(error));
  return s;
}

void writeSounds(std::shared_ptr<Shared> s) {
  pa_simple* stream = nullptr;
  bool failed = false;  // told once; tried again now and then, should a server come up
  Clock::time_point failedAt;
  // After the last sound ends, silence is written until the server has started playing what it
  // holds: a sound shorter than what the server waits for before it starts would never be heard.
  int silentChunks = 0;
  std::vector<std::int16_t> chunk(kChunk);
  std::unique_lock lock(s->m);
  for (;;) {
    s->wake.wait(lock, [&] { return s->quit || !s->mixer.Idle() || silentChunks > 0; });
    if (s->quit) break;
    const bool sounding = !s->mixer.Idle();
    s->mixer.Mix(chunk.data(), kChunk);  // silence when idle
    if (sounding) silentChunks = int(kAheadBytes / (kChunk * sizeof(std::int16_t))) + 1;
    else --silentChunks;
    lock.unlock();
    if (!stream && (!failed || Clock::now() - failedAt > std::chrono::seconds(5))) {
      stream = openStream(s->client, !failed);
      failed = !stream;
      failedAt = Clock::now();
    }
    int error = 0;
    if (stream && pa_simple_write(stream, chunk.data(), chunk.size() * sizeof(std::int16_t), &error) < 0) {
      std::fprintf(stderr, "Sounds are off: the sound server stopped taking sound (%s)\n",
                   pa_strerror(error));
      pa_simple_free(stream);
      stream = nullptr;
      failed = true;
      failedAt = Clock::now();
    }
    lock.lock();
    if (!stream) {
      // No server: the program runs silently; what was asked for is dropped, not kept for later.
      s->mixer.StopAll();
      silentChunks = 0;
    }
  }
  lock.unlock();
  if (stream) pa_simple_free(stream);
  lock.lock();
  s->done = true;
  s->ended.notify_all();
}

class Device : public fw::AudioDevice {
 public:
  ~Device() override { ReleaseAll(); }

  void Start(const QString& name, bool loop) override {
    qCDebug(lcSound).noquote() << "play" << name;
    play("name:" + name, clipNamed(name), loop);
  }

  void Stop(const QString& name) override {
    if (!shared_) return;
    std::lock_guard lock(shared_->m);
    shared_->mixer.Stop(("name:" + name).toStdString());
  }

  void StopAll() override {
    if (!shared_) return;
    std::lock_guard lock(shared_->m);
    shared_->mixer.StopAll();
  }

  void PlayBytes(const QByteArray& wav, const QString& key) override {
    qCDebug(lcSound).noquote() << "play recording" << key;
    // The clip reads the recording where it lies; the copy shares its bytes, not copies them.
    auto bytes = std::make_shared<const QByteArray>(wav);
    const char* at = bytes->constData();
    const auto size = std::size_t(bytes->size());
    // A second recording under the same key replaces the first.
    play("bytes:" + key, std::make_shared<const Clip>(fw::audio::ReadWav(at, size, std::move(bytes))), false);
  }

  // Ends the writing thread: it finishes the write in hand (a few milliseconds) and lets the
  // server go. A server that does not answer does not keep the program from ending.
  void ReleaseAll() override {
    if (!shared_) return;
    std::unique_lock lock(shared_->m);
    shared_->quit = true;
    shared_->mixer.StopAll();
    shared_->wake.notify_all();
    const bool ended =
        shared_->ended.wait_for(lock, std::chrono::seconds(2), [this] { return shared_->done; });
    lock.unlock();
    if (ended) thread_.join();
    else thread_.detach();
    shared_.reset();
  }

 private:
  void play(const QString& key, std::shared_ptr<const Clip> clip, bool loop) {
    if (!clip || clip->Empty()) return;
    if (!shared_) {
      shared_ = std::make_shared<Shared>();
      shared_->client = QCoreApplication::applicationName().toStdString();
      thread_ = std::thread(writeSounds, shared_);
    }
    std::lock_guard lock(shared_->m);
    shared_->mixer.Play(key.toStdString(), std::move(clip), loop);
    shared_->wake.notify_all();
  }

  // A sound of the program's own, read where it is stored (a sound stored compressed is
  // unpacked once); a missing or unreadable one is not tried again.
  std::shared_ptr<const Clip> clipNamed(const QString& name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    std::shared_ptr<const Clip> clip;
    const QResource res(":/snd/" + name);
    Clip c;
    if (res.isValid() && res.compressionAlgorithm() == QResource::NoCompression && res.data()) {
      c = fw::audio::ReadWav(reinterpret_cast<const char*>(res.data()), std::size_t(res.size()));
    } else if (QFile f(":/snd/" + name); f.open(QIODevice::ReadOnly)) {
      auto bytes = std::make_shared<const QByteArray>(f.readAll());
      const char* at = bytes->constData();
      const auto size = std::size_t(bytes->size());
      c = fw::audio::ReadWav(at, size, std::move(bytes));
    }
    if (!c.Empty()) clip = std::make_shared<const Clip>(std::move(c));
    clips_.emplace(name, clip);
    return clip;
  }

  std::map<QString, std::shared_ptr<const Clip>> clips_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) fw::AudioDevice* fw_audio_device_create() {
  return new Device;
}
