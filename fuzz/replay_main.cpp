// Plays every input kept in the fuzzing corpus again, without libFuzzer, so that the
// ordinary test run keeps the games the fuzzer found interesting. Arguments: files or
// folders of inputs. Exits 1 at the first broken rule, naming the input.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game_events.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (fs::is_directory(arg)) {
      for (const auto& entry : fs::directory_iterator(arg))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(arg);
    }
  }
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER-OR-FILE...: no input found\n", argv[0]);
    return 2;
  }
  gomblo::fuzzing::PlayStats total;
  for (const fs::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    // A path that reads as nothing would replay no game and pass.
    if (!file) {
      std::fprintf(stderr, "%s: cannot be read\n", input.string().c_str());
      return 2;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    bool broken = false;
    const auto s = gomblo::fuzzing::playEvents(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               bytes.size(), [&](const std::string& what) {
                                                 std::fprintf(stderr, "%s: broken rule at %s\n",
                                                              input.string().c_str(), what.c_str());
                                                 broken = true;
                                               });
    if (broken) return 1;
    total.events += s.events;
    total.ticks += s.ticks;
    total.lost += s.lost;
    total.passed += s.passed;
    total.won += s.won;
    total.scored += s.scored;
    total.missed += s.missed;
  }
  std::printf(
      "%zu inputs, %ld events, %ld ticks, %ld drops scored, %ld missed, %ld rounds lost, "
      "%ld levels passed, %ld winner dialogs\n",
      inputs.size(), total.events, total.ticks, total.scored, total.missed, total.lost,
      total.passed, total.won);
  return 0;
}
