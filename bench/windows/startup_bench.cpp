// Start-up time, processor time and peak memory of Windows programs against a reference,
// measured in the same run, interleaved: each round starts every program (in alternating
// order), from just before the process is created to the end of its main window's first
// paint, child windows included, which the program reports when GOMBLO_FIRST_PAINT is set
// (src/first_paint_win32.h) and then exits. The Windows counterpart of bench/startup_bench.cpp;
// runs under Wine too.
//
//   startup_bench.exe [--runs N] PROGRAM... REFERENCE
//
// Each PROGRAM is a command line. Prints per program the median and least time to the
// first paint, the median processor time (user and kernel, to the exit right after that
// paint) and the median peak working set, each with its ratio to the reference's.

#include <windows.h>
// windows.h first: psapi.h needs its types.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../interleaved.h"
#include "../median.h"
#include "first_paint_win32.h"

namespace {

struct Run {
  double ms = 0;     // process creation to end of first paint
  double cpuMs = 0;  // user and kernel time, to its exit
  double peakMiB = 0;
};

double filetimeMs(const FILETIME& t) {
  return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                             t.dwLowDateTime) /
         1e4;
}

bool runOnce(const std::string& command, Run& out) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return false;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  std::string line = command;
  const long long start = gomblo::performanceCounterNs();
  const BOOL started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  CloseHandle(writeEnd);
  if (!started) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", command.c_str(), GetLastError());
    CloseHandle(readEnd);
    return false;
  }
  // Read up to the report's end of line, not to the pipe's end: helpers Wine starts with
  // the first program of a session inherit the pipe and keep it open.
  std::string text;
  char buffer[256];
  DWORD got = 0;
  while (text.find('\n', text.find("first-paint ")) == std::string::npos &&
         ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  CloseHandle(readEnd);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  GetExitCodeProcess(process.hProcess, &status);
  FILETIME created, exited, kernel, user;
  GetProcessTimes(process.hProcess, &created, &exited, &kernel, &user);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  long long painted = 0;
  const size_t at = text.find("first-paint ");
  const bool reported = at != std::string::npos && status == 0 &&
                        std::sscanf(text.c_str() + at, "first-paint %lld", &painted) == 1;
  if (!reported) {
    std::fprintf(stderr, "%s did not report its first paint (exit %lu)\n", command.c_str(), status);
    return false;
  }
  out.ms = static_cast<double>(painted - start) / 1e6;
  out.cpuMs = filetimeMs(kernel) + filetimeMs(user);
  out.peakMiB = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  std::vector<std::string> programs;
  if (!readComparison(argc, argv, runs, programs)) return 2;
  SetEnvironmentVariableA("GOMBLO_FIRST_PAINT", "1");
  const size_t count = programs.size();
  std::vector<std::vector<Run>> results;
  if (!runInterleaved(programs, runs, runOnce, results)) return 1;
  std::vector<double> ms(count), least(count), cpu(count), peak(count);
  for (size_t k = 0; k < count; ++k) {
    std::vector<double> m, c, p;
    for (const Run& run : results[k]) {
      m.push_back(run.ms);
      c.push_back(run.cpuMs);
      p.push_back(run.peakMiB);
    }
    ms[k] = median(m);
    least[k] = *std::min_element(m.begin(), m.end());
    cpu[k] = median(c);
    peak[k] = median(p);
  }
  // Wine reports no processor time or memory of another process: those columns say n/a.
  const auto figure = [](double value, double reference) {
    char text[32] = "     n/a    n/a";
    if (value > 0 && reference > 0)
      std::snprintf(text, sizeof text, "%8.1f %6.3f", value, value / reference);
    return std::string(text);
  };
  std::printf("%d interleaved runs each; ratios against the last line\n", runs);
  std::printf("%-40s %9s %7s %6s  %8s %6s  %8s %6s\n", "program", "median ms", "min ms", "ratio",
              "cpu ms", "ratio", "peak MiB", "ratio");
  const size_t ref = count - 1;
  for (size_t k = 0; k < count; ++k) {
    std::printf("%-40s %9.1f %7.1f %6.3f  %s  %s\n", programs[k].c_str(), ms[k], least[k],
                ms[k] / ms[ref], figure(cpu[k], cpu[ref]).c_str(),
                figure(peak[k], peak[ref]).c_str());
  }
  return 0;
}
