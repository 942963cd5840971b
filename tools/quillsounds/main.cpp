// quillsounds: makes the rows of table Sounds of "OVDB7.rsd": one spoken recording (flite's
// voice slt, linked in) and one definition for every word of the spelling lists, every
// apostrophe-free key, the two marks and the single letters.
//
//   quillsounds [-j JOBS] OUT_ROWS WAV_DIR WORDS.tsv [WORDS.tsv ...]
//   quillsounds --phones TEXT [TEXT ...]
//
// --phones prints, one line per TEXT, the phones the voice says for it ("hh ae z ax n t"):
// what a recording sounds like, for checking a respelling without listening to it.
//
// WORDS.tsv: one entry a line, "SName <TAB> spoken text <TAB> definition"; an empty spoken text
// says SName itself; a spoken text respells a word the voice says wrongly; '#' starts a comment line. The
// single letters a to z and A to Z are added here. Recordings are cached in WAV_DIR under a hash of their
// spoken text, so a changed list only records what is new.
//
// Speech is made in this process rather than by one flite and one sox process per word: starting
// those two programs cost several times more than the speech itself, and a fresh build records
// well over a thousand words. Recordings are made by one worker process per CPU (flite keeps
// shared state that is not safe across threads; -j sets how many). Each recording is trimmed of its leading
// and trailing silence, padded with 0.05 s before and 0.1 s after, and its peak evened to -1 dBFS.
#include <QCryptographicHash>
#include <QByteArray>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
}

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string name, say, def;
};

struct Job {
  std::string say;
  fs::path wav;
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    const size_t tab = line.find('\t', from);
    out.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
    if (tab == std::string::npos) return out;
    from = tab + 1;
  }
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// Reads every entry; a malformed one is reported with its text and fails the whole run.
bool readEntries(const std::vector<std::string>& files, std::vector<Entry>& entries) {
  bool ok = true;
  for (const std::string& file : files) {
    std::ifstream in(file);
    if (!in) {
      std::cerr << "quillsounds: cannot read " << file << "\n";
      ok = false;
      continue;
    }
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || blank(line)) continue;
      const auto f = splitTabs(line);
      if (f.size() != 3 || f[0].empty() || f[2].empty()) {
        std::cerr << "quillsounds: bad entry: " << line << "\n";
        ok = false;
        continue;
      }
      entries.push_back({f[0], f[1].empty() ? f[0] : f[1], f[2]});
    }
  }
  // Letter names as a speaker says them when spelling a word aloud.
  static const char* const names[] = {"ay",  "bee", "see", "dee", "ee",         "eff", "jee", "aitch", "eye",
                                      "jay", "kay", "el",  "em",  "en",         "oh",  "pee", "cue",   "ar",
                                      "ess", "tee", "you", "vee", "double you", "ex",  "why", "zee"};
  for (int i = 0; i < 26; ++i) {
    const std::string lower(1, char('a' + i)), upper(1, char('A' + i));
    entries.push_back({lower, names[i], "the letter " + upper});
    entries.push_back({upper, names[i], "the letter " + upper});
  }
  return ok;
}

std::string hashOf(const std::string& text) {
  return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5)
      .toHex()
      .left(16)
      .toStdString();
}

// Start of the first run of 20 ms whose sliding 20 ms RMS stays above 0.3 % of full scale, seen
// from the front (step 1) or from the back (step -1): where the word starts or ends.
long soundEdge(const std::vector<float>& x, int rate, int step) {
  const long n = long(x.size());
  const long window = std::max(1, rate / 50), need = std::max(1L, long(std::lround(0.02 * rate)));
  const double threshold = 0.003;
  std::vector<double> ring(size_t(window), 0.0);
  double sum = 0;
  long run = 0;
  for (long k = 0; k < n; ++k) {
    const long i = step > 0 ? k : n - 1 - k;
    const double sq = double(x[size_t(i)]) * x[size_t(i)];
    sum += sq - ring[size_t(k % window)];
    ring[size_t(k % window)] = sq;
    const double rms = std::sqrt(std::max(0.0, sum) / double(window));
    run = rms >= threshold ? run + 1 : 0;
    if (run >= need) return step > 0 ? i - (need - 1) : i + (need - 1);
  }
  return -1;
}

bool writeWav(const fs::path& path, const std::vector<int16_t>& pcm, int rate) {
  auto le32 = [](std::string& s, uint32_t v) {
    for (int b = 0; b < 4; ++b) s.push_back(char((v >> (8 * b)) & 0xff));
  };
  auto le16 = [](std::string& s, uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
  };
  const uint32_t bytes = uint32_t(pcm.size() * 2);
  std::string h = "RIFF";
  le32(h, 36 + bytes);
  h += "WAVEfmt ";
  le32(h, 16);
  le16(h, 1);  // PCM
  le16(h, 1);  // mono
  le32(h, uint32_t(rate));
  le32(h, uint32_t(rate * 2));
  le16(h, 2);
  le16(h, 16);
  h += "data";
  le32(h, bytes);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(h.data(), std::streamsize(h.size()));
  for (int16_t s : pcm) {
    const char b[2] = {char(uint16_t(s) & 0xff), char(uint16_t(s) >> 8)};
    out.write(b, 2);
  }
  return bool(out);
}

// One recording: speech, trimmed, padded, evened; written beside its final name, then renamed,
// so an interrupted run never leaves a half-written recording in the cache.
bool record(cst_voice* voice, const Job& job) {
  // flite draws the noise of unvoiced sounds from rand(): seeded as in a fresh flite process, a
  // word sounds the same whichever worker records it and whatever it recorded before.
  std::srand(1);
  cst_wave* w = flite_text_to_wave(job.say.c_str(), voice);
  if (!w || w->num_samples <= 0 || w->num_channels != 1) {
    std::cerr << "quillsounds: flite made no audio for \"" << job.say << "\"\n";
    if (w) delete_wave(w);
    return false;
  }
  const int rate = w->sample_rate;
  std::vector<float> x(size_t(w->num_samples));
  for (int i = 0; i < w->num_samples; ++i) x[size_t(i)] = float(w->samples[i]) / 32768.0f;
  delete_wave(w);

  long first = soundEdge(x, rate, 1), last = soundEdge(x, rate, -1);
  if (first < 0 || last < first) {
    first = 0;  // nothing loud enough: keep it all rather than write an empty recording
    last = long(x.size()) - 1;
  }
  float peak = 0;
  for (long i = first; i <= last; ++i) peak = std::max(peak, std::fabs(x[size_t(i)]));
  const double gain = peak > 0 ? std::pow(10.0, -1.0 / 20.0) / peak : 1.0;
  const long before = std::lround(0.05 * rate), after = std::lround(0.1 * rate);
  std::vector<int16_t> pcm(size_t(before), 0);
  pcm.reserve(size_t(before + (last - first + 1) + after));
  for (long i = first; i <= last; ++i)
    pcm.push_back(int16_t(std::clamp(std::lround(x[size_t(i)] * gain * 32768.0), -32768L, 32767L)));
  pcm.insert(pcm.end(), size_t(after), 0);

  fs::path part = job.wav;
  part += ".part.wav";
  std::error_code ec;
  if (!writeWav(part, pcm, rate) || (fs::rename(part, job.wav, ec), ec)) {
    std::cerr << "quillsounds: cannot write " << job.wav << "\n";
    fs::remove(part, ec);
    return false;
  }
  return true;
}

int cpus() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return 2;
}

// Records every job, in one worker process per CPU; false when any recording failed.
bool recordAll(const std::vector<Job>& jobs, int maxWorkers) {
  if (jobs.empty()) return true;
  const int workers = std::min<int>(maxWorkers, int(jobs.size()));
  std::fflush(nullptr);
  std::vector<pid_t> pids;
  for (int k = 0; k < workers; ++k) {
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("quillsounds: fork");
      break;
    }
    if (pid == 0) {
      flite_init();
      cst_voice* voice = register_cmu_us_slt(nullptr);
      // A little slower than flite's own pace: clearer for children.
      feat_set_float(voice->features, "duration_stretch", 1.05f);
      bool ok = true;
      for (size_t i = size_t(k); i < jobs.size(); i += size_t(workers)) ok = record(voice, jobs[i]) && ok;
      std::fflush(nullptr);
      _exit(ok ? 0 : 1);
    }
    pids.push_back(pid);
  }
  bool ok = int(pids.size()) == workers;
  for (pid_t pid : pids) {
    int status = 0;
    ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
  }
  return ok;
}

// The phones the voice says for `text`, without the pauses around it, space separated.
std::string phonesOf(cst_voice* voice, const std::string& text) {
  cst_utterance* u = flite_synth_text(text.c_str(), voice);
  std::string out;
  if (!u) return out;
  for (cst_item* s = relation_head(utt_relation(u, "Segment")); s; s = item_next(s)) {
    const std::string name = item_feat_string(s, "name");
    if (name == "pau") continue;
    out += (out.empty() ? "" : " ") + name;
  }
  delete_utterance(u);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--phones") {
    flite_init();
    cst_voice* voice = register_cmu_us_slt(nullptr);
    for (int i = 2; i < argc; ++i) std::cout << phonesOf(voice, argv[i]) << "\n";
    return 0;
  }
  int maxWorkers = cpus();
  if (argc > 2 && std::string(argv[1]) == "-j") {
    maxWorkers = std::atoi(argv[2]);
    argc -= 2;
    argv += 2;
  }
  if (argc < 4 || maxWorkers < 1) {
    std::cerr << "usage: quillsounds [-j JOBS] OUT_ROWS WAV_DIR WORDS.tsv [WORDS.tsv ...]\n"
                 "       quillsounds --phones TEXT [TEXT ...]\n";
    return 2;
  }
  const fs::path out = argv[1], wavDir = argv[2];
  std::error_code ec;
  fs::create_directories(wavDir, ec);
  std::vector<Entry> entries;
  if (!readEntries(std::vector<std::string>(argv + 3, argv + argc), entries)) return 1;

  std::string rows =
      "# Generated by tools/quillsounds: do not edit.\n"
      "@table Sounds SName:text SSnd:blob Sdef:text\n";
  std::vector<Job> jobs;
  std::set<std::string> queued;
  for (const Entry& e : entries) {
    const std::string hash = hashOf(e.say);
    const fs::path wav = wavDir / (hash + ".wav");
    // Texts said alike (a letter in both cases) share one recording, made once.
    if ((!fs::exists(wav, ec) || fs::file_size(wav, ec) == 0) && queued.insert(hash).second)
      jobs.push_back({e.say, wav});
    rows += e.name + '\t' + wav.string() + '\t' + e.def + '\n';
  }
  if (!recordAll(jobs, maxWorkers)) return 1;

  fs::path tmp = out;
  tmp += ".tmp";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o << rows;
    if (!o) {
      std::cerr << "quillsounds: cannot write " << tmp << "\n";
      return 1;
    }
  }
  fs::rename(tmp, out, ec);
  if (ec) {
    std::cerr << "quillsounds: cannot write " << out << "\n";
    return 1;
  }
  std::cout << "quillsounds: " << entries.size() << " entries, " << jobs.size() << " recorded\n";
  return 0;
}
