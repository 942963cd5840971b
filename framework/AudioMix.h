#pragma once
// The sound module's arithmetic, kept apart from the sound server so that it can be tested
// without one: reading a WAV file's samples where they lie, and mixing every sound playing at a
// time into one stream (mono, 16-bit, 44,100 samples a second).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw::audio {

constexpr int kRate = 44100;

// The samples of a PCM WAV file, read in place: a program's sounds are played from its own
// stored bytes, never copied or converted whole (a theme of a quarter of a minute would take
// megabytes). `keep` holds the bytes alive where they are not the program's own.
struct Clip {
  const unsigned char* data = nullptr;
  std::size_t frames = 0;
  int channels = 0;
  int bits = 0;
  int rate = 0;
  std::shared_ptr<const void> keep;

  bool Empty() const { return frames == 0; }
  // One frame, its channels averaged, as a 16-bit sample.
  int Sample(std::size_t frame) const;
};

// A PCM WAV file (8 or 16 bits, up to eight channels, any usual rate). Empty when the bytes are
// not such a file: a damaged recording is not played, rather than played as noise.
Clip ReadWav(const char* bytes, std::size_t size, std::shared_ptr<const void> keep = nullptr);

// The sounds playing, each under a key: a sound started under a key that is playing starts
// again from the beginning, as a button pressed twice does.
class Mixer {
 public:
  void Play(const std::string& key, std::shared_ptr<const Clip> clip, bool loop);
  void Stop(const std::string& key);
  void StopAll();
  bool Idle() const { return voices_.empty(); }
  bool Playing(const std::string& key) const;
  // The next `frames` samples of all sounds together, each brought to kRate by linear
  // interpolation between its own samples; sounds that end leave the mix.
  void Mix(std::int16_t* out, int frames);

 private:
  struct Voice {
    std::string key;
    std::shared_ptr<const Clip> clip;
    std::uint64_t at = 0;  // position in the clip's frames, in 1/kRate of a frame
    bool loop = false;
  };
  static bool ended(const Voice& v);
  std::vector<Voice> voices_;
};

}  // namespace fw::audio
