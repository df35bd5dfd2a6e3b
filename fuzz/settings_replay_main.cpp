// Reads every settings file kept in the fuzzing corpus again, without libFuzzer, in the
// ordinary test run. Arguments: folders of inputs. Exits 1 at the first broken promise.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settings_check.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::size_t count = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : fs::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", entry.path().string().c_str());
        return 2;
      }
      const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
      bool broken = false;
      gomblo::fuzzing::checkSettingsFile(
          reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
          [&](const std::string& what) {
            std::fprintf(stderr, "%s: %s\n", entry.path().string().c_str(), what.c_str());
            broken = true;
          });
      if (broken) return 1;
      ++count;
    }
  }
  // A folder that holds nothing would replay nothing and pass.
  if (count == 0) {
    std::fprintf(stderr, "usage: %s CORPUS-FOLDER...: no input found\n", argv[0]);
    return 2;
  }
  std::printf("%zu settings files read\n", count);
  return 0;
}
