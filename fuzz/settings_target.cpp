// libFuzzer's entry for the settings file's reader: every input is a settings file.

#include <cstdio>
#include <cstdlib>

#include "settings_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gomblo::fuzzing::checkSettingsFile(data, size, [](const std::string& what) {
    std::fprintf(stderr, "settings reader: %s\n", what.c_str());
    std::abort();
  });
  return 0;
}
