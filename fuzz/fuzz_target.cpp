// libFuzzer's entry: every input is a game; a broken rule aborts with what broke.

#include <cstdio>
#include <cstdlib>

#include "game_events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gomblo::fuzzing::playEvents(data, size, [](const std::string& what) {
    std::fprintf(stderr, "broken rule: %s\n", what.c_str());
    std::abort();
  });
  return 0;
}
