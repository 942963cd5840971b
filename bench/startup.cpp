// Start-up benchmark: time from starting a program to its first window being painted, and
// its peak resident memory, for the launcher and for a bare Qt window in the same run, so
// the figure is a ratio that holds on a noisy machine.
//
//   bench_startup <programs-folder> <probe-folder> [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Sample {
  double ms;
  long rssKb;
};

Sample runOnce(const QString& exe, const QString& workDir) {
  QProcess p;
  p.setWorkingDirectory(workDir);
  QElapsedTimer t;
  t.start();
  p.start(exe, {});
  QByteArray out;
  while (!out.contains("shown") && p.waitForReadyRead(10000)) out += p.readAllStandardOutput();
  const double ms = t.nsecsElapsed() / 1e6;
  p.waitForFinished(5000);
  out += p.readAllStandardOutput();
  const int i = out.indexOf("maxrss_kb=");
  const long rss = i >= 0 ? out.mid(i + 10).trimmed().toLong() : -1;
  if (!out.contains("shown")) return {-1, -1};
  return {ms, rss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_startup <programs-folder> <probe-folder> [runs]\n");
    return 2;
  }
  const QString suite = QFileInfo(argv[1]).absoluteFilePath();
  const QString probes = QFileInfo(argv[2]).absoluteFilePath();
  const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 15;
  std::vector<double> bare, launcher;
  long bareRss = 0, launcherRss = 0;
  runOnce(probes + "/bench_probe_bare", suite);  // warm the caches once
  runOnce(probes + "/bench_probe_launcher", suite);
  for (int i = 0; i < runs; ++i) {
    const Sample b = runOnce(probes + "/bench_probe_bare", suite);
    const Sample l = runOnce(probes + "/bench_probe_launcher", suite);
    if (b.ms < 0 || l.ms < 0) {
      std::fprintf(stderr, "a probe did not show its window (is there a display?)\n");
      return 1;
    }
    bare.push_back(b.ms);
    launcher.push_back(l.ms);
    bareRss = std::max(bareRss, b.rssKb);
    launcherRss = std::max(launcherRss, l.rssKb);
  }
  const double mb = median(bare), ml = median(launcher);
  std::printf("bare window:  median %.1f ms, peak %.1f MB\n", mb, bareRss / 1024.0);
  std::printf("launcher:     median %.1f ms, peak %.1f MB\n", ml, launcherRss / 1024.0);
  std::printf("ratio launcher/bare: %.2f (goal <= 1.30); launcher peak memory goal < 45 MB\n", ml / mb);
  const bool ok = ml / mb <= 1.30 && launcherRss / 1024.0 < 45.0;
  std::printf("%s\n", ok ? "GOALS MET" : "GOALS MISSED");
  return ok ? 0 : 1;
}
