// Start-up time and peak memory of a program against a reference, measured in the same run,
// interleaved: each round starts both (in alternating order), from just before the process is
// created to the end of its first window's first paint, which the program reports when
// GOMBLO_FIRST_PAINT is set (see src/first_paint_qt.h) and then exits.
//
//   startup_bench [--runs N] PROGRAM... REFERENCE
//
// Each PROGRAM is a command line split at spaces. Prints per program the median and least
// time to the first paint, the median processor time (all threads, user and system, to the
// exit right after that paint; far less moved by other load than the wall clock) and the
// median peak resident size, each with its ratio to the reference's (the last one).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "interleaved.h"
#include "median.h"

namespace {

long long nowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run {
  double seconds = 0;     // process creation to end of first paint
  double cpuSeconds = 0;  // user and system time of all its threads, to its exit
  long maxRssKiB = 0;
};

std::vector<std::string> words(const std::string& command) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < command.size()) {
    const size_t end = std::min(command.find(' ', at), command.size());
    if (end > at) out.push_back(command.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

bool runOnce(const std::string& command, Run& out) {
  std::vector<std::string> args = words(command);
  if (args.empty()) return false;
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const char* program = argv[0];
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  // The toolkit's start-up chatter would only hide the figures.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const long long start = nowNs();
  pid_t pid = 0;
  const int err = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (err != 0) {
    std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(err));
    close(pipeFds[0]);
    return false;
  }
  std::string text;
  char buf[256];
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  long long painted = 0;
  const size_t at = text.find("first-paint ");
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at, "first-paint %lld", &painted) != 1 || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not report its first paint (status %d)\n", program, status);
    return false;
  }
  out.seconds = static_cast<double>(painted - start) / 1e9;
  out.maxRssKiB = usage.ru_maxrss;
  out.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  std::vector<std::string> programs;
  if (!readComparison(argc, argv, runs, programs)) return 2;
  setenv("GOMBLO_FIRST_PAINT", "1", 1);
  const size_t count = programs.size();
  std::vector<std::vector<Run>> results;
  if (!runInterleaved(programs, runs, runOnce, results)) return 1;
  std::vector<double> t(count);
  std::vector<double> m(count);
  std::vector<double> low(count);
  std::vector<double> cpu(count);
  for (size_t k = 0; k < count; ++k) {
    std::vector<double> secs;
    std::vector<double> rss;
    std::vector<double> cpus;
    for (const Run& run : results[k]) {
      cpus.push_back(run.cpuSeconds * 1e3);
      secs.push_back(run.seconds * 1e3);
      rss.push_back(static_cast<double>(run.maxRssKiB) / 1024.0);
    }
    t[k] = median(secs);
    m[k] = median(rss);
    cpu[k] = median(cpus);
    low[k] = *std::min_element(secs.begin(), secs.end());
  }
  std::printf("%d interleaved runs each; ratios against the last line\n", runs);
  std::printf("%-34s %9s %7s %6s  %7s %6s  %8s %6s\n", "program", "median ms", "min ms", "ratio",
              "cpu ms", "ratio", "peak MiB", "ratio");
  for (size_t k = 0; k < count; ++k) {
    std::printf("%-34s %9.1f %7.1f %6.3f  %7.1f %6.3f  %8.1f %6.3f\n", programs[k].c_str(), t[k],
                low[k], t[k] / t[count - 1], cpu[k], cpu[k] / cpu[count - 1], m[k],
                m[k] / m[count - 1]);
  }
  return 0;
}
