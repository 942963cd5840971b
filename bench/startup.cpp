// Start-up benchmark: for each program of the suite, the time from starting its executable to
// its first window being painted, and its peak resident memory, measured from outside against
// a bare 800x600 Qt window started in turn with it, so the verdict is a ratio that holds on a
// noisy machine.
//
//   bench_startup <programs-folder> <bare-probe> [rounds] [program ...]
//
// Each program runs from a private copy of the programs' folder with FW_REPORT_FIRST_PAINT=1 and
// FW_QUIT_AFTER_FIRST_PAINT=1 (it writes "first-paint <ms> <title>" and "ready <ms>" to stderr
// and quits). One warm-up round is not counted; each counted round starts the bare window and
// then the program, and the ratio of that pair is the round's figure. The table gives the
// median and minimum time to the first paint, the median of the per-round ratios with their
// spread, the time until the work queued behind the first paint is done (the first key a child
// presses waits for it), and the largest peak memory of any run (the kernel's accounting of the
// finished process).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double paintMs = -1;  // wall time from start to the "first-paint" line
  double readyMs = -1;  // wall time to the "ready" line
  double rssMb = 0;
  bool ok = false;
};

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

Sample runOnce(const std::string& exe, const std::string& dir) {
  Sample s;
  int fds[2];
  if (pipe(fds) != 0) return s;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.emplace_back("FW_REPORT_FIRST_PAINT=1");
  env.emplace_back("FW_QUIT_AFTER_FIRST_PAINT=1");
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = exe;
  char* argv[] = {arg0.data(), nullptr};
  const std::string cwd = QDir::currentPath().toStdString();
  if (chdir(dir.c_str()) != 0) return s;
  pid_t pid = 0;
  const double t0 = nowMs();
  const int rc = posix_spawn(&pid, exe.c_str(), &fa, nullptr, argv, envp.data());
  if (chdir(cwd.c_str()) != 0) return s;
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return s;
  }
  std::string out;
  char buf[512];
  for (;;) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, n);
    if (s.paintMs < 0 && out.find("first-paint ") != std::string::npos) s.paintMs = nowMs() - t0;
    if (s.readyMs < 0 && out.find("\nready ") != std::string::npos) s.readyMs = nowMs() - t0;
  }
  close(fds[0]);
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  s.rssMb = ru.ru_maxrss / 1024.0;
  s.ok = s.paintMs >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!s.ok) std::fprintf(stderr, "%s: no first paint or no clean exit:\n%s\n", exe.c_str(), out.c_str());
  return s;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_startup <programs-folder> <bare-probe> [rounds] [program ...]\n");
    return 2;
  }
  const QString suite = QFileInfo(argv[1]).absoluteFilePath();
  const std::string bare = QFileInfo(argv[2]).absoluteFilePath().toStdString();
  const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 11;
  std::vector<std::string> programs;
  for (int i = 4; i < argc; ++i) programs.emplace_back(argv[i]);
  if (programs.empty())
    programs = {"Numbrook", "Letterfen", "2Quill", "3Quill", "4Quill", "5Quill", "Varnelby", "Sumquest"};

  // The programs write their files (scores, counters): they run from a copy.
  QTemporaryDir copy;
  if (!copy.isValid() || QProcess::execute("cp", {"-a", suite + "/.", copy.path()}) != 0) {
    std::fprintf(stderr, "cannot copy %s\n", qPrintable(suite));
    return 1;
  }
  const std::string dir = copy.path().toStdString();

  struct Figures {
    std::vector<double> paint, ready, ratio;
    double rss = 0;
  };
  std::map<std::string, Figures> fig;
  Figures bareFig;
  bool ok = true;
  for (int round = 0; round <= rounds; ++round) {
    for (const std::string& p : programs) {
      const Sample b = runOnce(bare, dir);
      const Sample s = runOnce(dir + "/" + p, dir);
      if (!b.ok || !s.ok) {
        ok = false;
        continue;
      }
      if (round == 0) continue;  // warm-up
      Figures& f = fig[p];
      f.paint.push_back(s.paintMs);
      f.ready.push_back(s.readyMs);
      f.ratio.push_back(s.paintMs / b.paintMs);
      f.rss = std::max(f.rss, s.rssMb);
      bareFig.paint.push_back(b.paintMs);
      bareFig.rss = std::max(bareFig.rss, b.rssMb);
    }
  }
  std::printf("start-up to the first painted window, %d rounds (goal: ratio <= 1.15, peak < 45 MB)\n", rounds);
  std::printf("| program | median ms | min ms | ratio to bare, median (min-max) | ready ms | peak MB |\n");
  std::printf("|---|---|---|---|---|---|\n");
  std::printf("| bare window | %.0f | %.0f | 1 | | %.1f |\n", median(bareFig.paint),
              bareFig.paint.empty() ? 0 : *std::min_element(bareFig.paint.begin(), bareFig.paint.end()),
              bareFig.rss);
  for (const std::string& p : programs) {
    const Figures& f = fig[p];
    if (f.paint.empty()) {
      std::printf("| %s | failed | | | | |\n", p.c_str());
      continue;
    }
    std::printf("| %s | %.0f | %.0f | %.2f (%.2f-%.2f) | %.0f | %.1f |\n", p.c_str(), median(f.paint),
                *std::min_element(f.paint.begin(), f.paint.end()), median(f.ratio),
                *std::min_element(f.ratio.begin(), f.ratio.end()),
                *std::max_element(f.ratio.begin(), f.ratio.end()), median(f.ready), f.rss);
  }
  return ok ? 0 : 1;
}
