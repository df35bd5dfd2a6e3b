// The soak's length and seed from the environment: a count that would run nothing, or
// wrap round, is refused instead of giving a green soak that proved nothing.

#include "soak_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace gomblo::testing {
namespace {

// Windows has no setenv; there an empty value removes the variable, which the options treat
// as unset anyway.
bool setEnv(const char* name, const char* value) {
#ifdef _WIN32
  return _putenv_s(name, value) == 0;
#else
  return setenv(name, value, 1) == 0;
#endif
}
void unsetEnv(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

TEST(SoakOptions, EventCountMustBeAPositiveNumberInRange) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t events;
    const char* says;
  } const cases[] = {
      {"1", true, 1, ""},
      {"2000000", true, 2000000, ""},
      {"1000000000000", true, kMaxSoakEvents, ""},
      {"0", false, 0, "out of range"},
      {"1000000000001", false, 0, "out of range"},
      {"18446744073709551615", false, 0, "out of range"},  // wraps to -1 as a signed count
      {"99999999999999999999999", false, 0, "out of range"},
      {"-1", false, 0, "not a whole number"},
      {"+5", false, 0, "not a whole number"},
      {" 5", false, 0, "not a whole number"},
      {"5 ", false, 0, "not a whole number"},
      {"1e6", false, 0, "not a whole number"},
      {"lots", false, 0, "not a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(setEnv("GOMBLO_SOAK_EVENTS", c.text));
    SoakOptions options;
    std::string error;
    EXPECT_EQ(readSoakOptions(options, error), c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(options.events, c.events);
    } else {
      EXPECT_NE(error.find("GOMBLO_SOAK_EVENTS"), std::string::npos) << error;
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
  }
  unsetEnv("GOMBLO_SOAK_EVENTS");
}

TEST(SoakOptions, SeedTakesAnyUnsignedNumberAndUnsetOrEmptyKeepsTheDefaults) {
  SoakOptions options;
  std::string error;
  ASSERT_TRUE(setEnv("GOMBLO_SOAK_SEED", "18446744073709551615"));
  ASSERT_TRUE(setEnv("GOMBLO_SOAK_EVENTS", ""));
  EXPECT_TRUE(readSoakOptions(options, error)) << error;
  EXPECT_EQ(options.seed, 18446744073709551615u);
  EXPECT_EQ(options.events, SoakOptions{}.events);
  ASSERT_TRUE(setEnv("GOMBLO_SOAK_SEED", "-3"));
  EXPECT_FALSE(readSoakOptions(options, error));
  EXPECT_NE(error.find("GOMBLO_SOAK_SEED"), std::string::npos) << error;
  unsetEnv("GOMBLO_SOAK_SEED");
  unsetEnv("GOMBLO_SOAK_EVENTS");
}

}  // namespace
}  // namespace gomblo::testing
