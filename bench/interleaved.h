#pragma once
// Runs every program of a comparison in the same rounds, so that a busy machine moves them
// all alike: one unmeasured start of each first, so that all find their files in the cache,
// then `runs` rounds, forwards in even rounds and backwards in odd ones, so that none always
// goes first. results[k] gets the runs of programs[k]; false as soon as one run fails.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

template <typename Run, typename RunOnce>
bool runInterleaved(const std::vector<std::string>& programs, int runs, RunOnce runOnce,
                    std::vector<std::vector<Run>>& results) {
  Run warm;
  for (const std::string& program : programs)
    if (!runOnce(program, warm)) return false;
  const std::size_t count = programs.size();
  results.assign(count, {});
  for (int r = 0; r < runs; ++r) {
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t which = r % 2 == 0 ? k : count - 1 - k;
      Run run;
      if (!runOnce(programs[which], run)) return false;
      results[which].push_back(run);
    }
  }
  return true;
}

// The command line of a comparison: [--runs N] PROGRAM... REFERENCE. False, with the usage
// said, when fewer than two programs or no run are asked for.
inline bool readComparison(int argc, char** argv, int& runs, std::vector<std::string>& programs) {
  runs = 15;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else {
      programs.emplace_back(argv[i]);
    }
  }
  if (programs.size() >= 2 && runs >= 1) return true;
  std::fprintf(stderr, "usage: %s [--runs N] PROGRAM... REFERENCE\n", argv[0]);
  return false;
}
