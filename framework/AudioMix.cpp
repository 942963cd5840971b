#include "AudioMix.h"

#include <algorithm>
#include <cstring>

namespace fw::audio {
namespace {

std::uint32_t u32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

int Clip::Sample(std::size_t frame) const {
  const unsigned char* p = data + frame * std::size_t(channels) * std::size_t(bits / 8);
  int sum = 0;
  for (int c = 0; c < channels; ++c) {
    if (bits == 8) sum += (int(p[c]) - 128) * 256;  // 8-bit WAV samples are unsigned
    else sum += std::int16_t(u16(p + 2 * c));
  }
  return sum / channels;
}

Clip ReadWav(const char* bytes, std::size_t size, std::shared_ptr<const void> keep) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes);
  if (!b || size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) return {};
  Clip c;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  for (std::size_t at = 12; at + 8 <= size;) {
    const unsigned char* id = b + at;
    const std::size_t len = u32(b + at + 4);
    const std::size_t body = at + 8;
    const std::size_t avail = std::min(len, size - body);
    if (std::memcmp(id, "fmt ", 4) == 0 && avail >= 16) {
      const int tag = u16(b + body);
      // The extensible form names its sample format in a sub-format whose first two bytes are
      // the plain form's tag.
      const bool pcm = tag == 1 || (tag == 0xFFFE && avail >= 26 && u16(b + body + 24) == 1);
      if (!pcm) return {};
      c.channels = u16(b + body + 2);
      c.rate = int(u32(b + body + 4));
      c.bits = u16(b + body + 14);
    } else if (std::memcmp(id, "data", 4) == 0) {
      data = b + body;
      dataSize = avail;  // a file cut short plays what it holds
      break;
    }
    at = body + len + (len & 1);  // chunks are padded to an even length
  }
  if (!data || c.channels < 1 || c.channels > 8 || (c.bits != 8 && c.bits != 16) || c.rate < 1000 ||
      c.rate > 384000)
    return {};
  c.data = data;
  c.frames = dataSize / (std::size_t(c.channels) * std::size_t(c.bits / 8));
  c.keep = std::move(keep);
  return c;
}

void Mixer::Play(const std::string& key, std::shared_ptr<const Clip> clip, bool loop) {
  Stop(key);
  if (clip && !clip->Empty()) voices_.push_back(Voice{key, std::move(clip), 0, loop});
}

void Mixer::Stop(const std::string& key) {
  std::erase_if(voices_, [&](const Voice& v) { return v.key == key; });
}

void Mixer::StopAll() { voices_.clear(); }

bool Mixer::Playing(const std::string& key) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.key == key; });
}

bool Mixer::ended(const Voice& v) { return v.at / kRate >= v.clip->frames; }

void Mixer::Mix(std::int16_t* out, int frames) {
  for (int i = 0; i < frames; ++i) {
    int sum = 0;
    for (Voice& v : voices_) {
      if (ended(v)) {
        if (!v.loop) continue;
        v.at = 0;
      }
      const Clip& c = *v.clip;
      // Between the two samples of the clip that this output sample falls between; the
      // pitch and length stay exactly those of the file.
      const std::size_t k = std::size_t(v.at / kRate);
      const int frac = int(v.at % kRate);
      const int a = c.Sample(k);
      const int b = frac ? c.Sample(std::min(k + 1, c.frames - 1)) : a;
      sum += a + int(std::int64_t(b - a) * frac / kRate);
      v.at += std::uint64_t(c.rate);
    }
    out[i] = std::int16_t(std::clamp(sum, -32768, 32767));
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && ended(v); });
}

}  // namespace fw::audio
