#pragma once
// Runs a shell command line and collects what it prints (stdout and, with "2>&1", stderr) and
// its exit status: the tests of the build-time tools run them as the build does.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct Outcome {
  int status = -1;  // the exit status, or -1 when it did not exit normally
  std::string output;
};

inline Outcome RunCommand(const std::string& cmd) {
  Outcome r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}
