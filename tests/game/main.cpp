// The game tests' entry: Google Test, plus the soak's seed and length from the environment.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "soak_options.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string error;
  if (!gomblo::testing::readSoakOptions(gomblo::testing::soakOptions(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  return RUN_ALL_TESTS();
}
