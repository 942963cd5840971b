// The sound module's conversion of WAV files and its mixing, without a sound server.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/AudioMix.h"

namespace {

using fw::audio::Clip;
using fw::audio::Mixer;
using fw::audio::ReadWav;
using Samples = std::vector<std::int16_t>;

// The defaults describe plain 16-bit mono PCM at 44,100, so a test case names only what differs.
struct WavSpec {
  int tag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  int channels = 1;
  int rate = 44100;
  int bits = 16;
  std::string before;  // chunks before "fmt "
};

// Appends the low `n` bytes of `v`, lowest first: 1000 in two bytes becomes E8 03.
void le(std::string& s, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}

// A WAV file of the given raw sample bytes; `declared` overrides the data chunk's length.
std::string Wav(const WavSpec& w, const std::string& samples, long declared = -1) {
  std::string fmt;
  le(fmt, std::uint32_t(w.tag), 2);
  le(fmt, std::uint32_t(w.channels), 2);
  le(fmt, std::uint32_t(w.rate), 4);
  le(fmt, std::uint32_t(w.rate * w.channels * w.bits / 8), 4);
  le(fmt, std::uint32_t(w.channels * w.bits / 8), 2);
  le(fmt, std::uint32_t(w.bits), 2);
  if (w.tag == 0xFFFE) {
    // The extension's length must match what follows: 2 + 4 + 2 + 14 = 22 bytes, which makes the
    // whole format chunk 40 bytes instead of 16.
    le(fmt, 22, 2);
    le(fmt, std::uint32_t(w.bits), 2);
    le(fmt, 0, 4);
    le(fmt, 1, 2);  // the sub-format: PCM
    fmt += std::string(14, '\0');
  }
  std::string body = "WAVE" + w.before + "fmt ";
  le(body, std::uint32_t(fmt.size()), 4);
  body += fmt + "data";
  le(body, std::uint32_t(declared >= 0 ? declared : long(samples.size())), 4);
  body += samples;
  std::string out = "RIFF";
  le(out, std::uint32_t(body.size()), 4);
  return out + body;
}

// Going through int16 and uint16 keeps the two's-complement bits of negative samples: -1000 is
// written as 18 FC.
std::string S16(const std::vector<int>& v) {
  std::string s;
  for (int x : v) le(s, std::uint32_t(std::uint16_t(std::int16_t(x))), 2);
  return s;
}

// What a file sounds like: its clip played alone, at the module's rate, to the end.
Samples Heard(const std::string& bytes) {
  const Clip c = ReadWav(bytes.data(), bytes.size());
  if (c.Empty()) return {};
  Mixer m;
  m.Play("x", std::make_shared<const Clip>(c), false);
  Samples out;
  // One frame at a time, so that the end is noticed right after the last sample; a larger block
  // would add trailing silence to the result. The sound must not loop, or this would never end.
  while (!m.Idle()) {
    std::int16_t s;
    m.Mix(&s, 1);
    out.push_back(s);
  }
  return out;
}

TEST(AudioWav, SamplesComeOutMonoAtTheModulesRate) {
  std::string odd = "LIST";
  // The length counts the 3 bytes of text but not the padding byte, so a reader that ignores the
  // padding looks for "fmt " one byte too early.
  le(odd, 3, 4);
  odd += std::string("abc") + '\0';  // an odd chunk, padded to an even length
  // Stereo: (1000 + 3000) / 2 = 2000. 8-bit: 0x80 is the middle and gives 0, 0xFF gives 127 * 256.
  // At half the rate the last sample has no right neighbour, so it is repeated.
  const struct {
    const char* what;
    std::string file;
    Samples expected;
  } cases[] = {
      {"16-bit mono at 44,100", Wav({}, S16({0, 1000, -1000, 32767})), {0, 1000, -1000, 32767}},
      {"stereo is averaged", Wav({.channels = 2}, S16({1000, 3000, -200, 200})), {2000, 0}},
      {"8-bit samples are unsigned", Wav({.bits = 8}, std::string("\x80\xff\x00", 3)), {0, 127 << 8, -32768}},
      {"half the rate: every sample twice, the second between its neighbours",
       Wav({.rate = 22050}, S16({0, 1000, 2000})),
       {0, 500, 1000, 1500, 2000, 2000}},
      {"a chunk of odd length before the format", Wav({.before = odd}, S16({5, 6})), {5, 6}},
      {"the extensible form of PCM", Wav({.tag = 0xFFFE}, S16({7, -7})), {7, -7}},
      {"a file cut short plays what it holds", Wav({}, S16({1, 2, 3}), 1000), {1, 2, 3}},
  };
  for (const auto& c : cases) EXPECT_EQ(Heard(c.file), c.expected) << c.what;
}

TEST(AudioWav, WhatIsNotAPlayableFileGivesNothing) {
  const std::string samples = S16({100, 200});
  std::string noFormat = "RIFF";
  // 16 = "WAVE", "data" and its length field at 4 bytes each, plus 4 bytes of samples; only the
  // format chunk is absent.
  le(noFormat, 16, 4);
  noFormat += "WAVEdata";
  le(noFormat, 4, 4);
  noFormat += samples;
  // The float and 24-bit cases each hold two whole samples (8 and 6 bytes), so the format alone is
  // the reason for refusing them.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + Wav({}, samples).substr(4)},
      {"floating-point samples", Wav({.tag = 3, .bits = 32}, samples + samples)},
      {"24-bit samples", Wav({.bits = 24}, samples + samples.substr(0, 2))},
      {"no format chunk", noFormat},
      {"no channels", Wav({.channels = 0}, samples)},
      {"the header alone", Wav({}, samples).substr(0, 12)},
  };
  for (const auto& c : cases) EXPECT_TRUE(ReadWav(c.file.data(), c.file.size()).Empty()) << c.what;
}

// Filled with 99 beforehand, so a frame that Mix leaves unwritten differs from real silence, which
// is 0.
Samples Take(Mixer& m, int frames) {
  Samples out(std::size_t(frames), 99);
  m.Mix(out.data(), frames);
  return out;
}

// A clip of these 16-bit samples at the module's rate.
std::shared_ptr<const Clip> ClipOf(const std::vector<int>& v) {
  auto bytes = std::make_shared<const std::string>(Wav({}, S16(v)));
  const std::string& b = *bytes;
  // The shared string is handed over along with the pointer into it, because the local owner is
  // gone once this returns.
  return std::make_shared<const Clip>(ReadWav(b.data(), b.size(), bytes));
}

TEST(AudioMixer, SoundsPlayTogetherAndEndByThemselves) {
  Mixer m;
  m.Play("a", ClipOf({100, 200, 300}), false);
  m.Play("b", ClipOf({1, 2}), false);
  // 100 + 1, 200 + 2, then 300 alone, then silence.
  EXPECT_EQ(Take(m, 4), (Samples{101, 202, 300, 0}));
  EXPECT_TRUE(m.Idle());
  // Loud sounds together are clipped, not wrapped round into noise.
  m.Play("a", ClipOf({30000, -30000}), false);
  m.Play("b", ClipOf({30000, -30000}), false);
  // The sums are 60000 and -60000, beyond 16 bits, so they stop at the limits.
  EXPECT_EQ(Take(m, 2), (Samples{32767, -32768}));
}

TEST(AudioMixer, ALoopGoesRoundUntilStoppedAndAStartAgainBeginsAtTheStart) {
  Mixer m;
  m.Play("loop", ClipOf({1, 2, 3}), true);
  m.Play("once", ClipOf({10, 20, 30, 40}), false);
  EXPECT_EQ(Take(m, 2), (Samples{11, 22}));
  m.Play("once", ClipOf({10, 20, 30, 40}), false);  // again: from its beginning, heard once
  // The loop continues at 3 while "once" restarts: 3+10, 1+20, 2+30, 3+40, then 1 alone. Had the
  // earlier start kept playing as well, the first frame would be 43.
  EXPECT_EQ(Take(m, 5), (Samples{13, 21, 32, 43, 1}));
  EXPECT_TRUE(m.Playing("loop"));
  EXPECT_FALSE(m.Playing("once"));
  m.Stop("loop");
  EXPECT_TRUE(m.Idle());
  EXPECT_EQ(Take(m, 2), (Samples{0, 0}));
  m.Play("loop", ClipOf({1}), true);
  m.Play("other", ClipOf({5, 5, 5}), false);
  m.StopAll();
  EXPECT_TRUE(m.Idle());
}

}  // namespace
