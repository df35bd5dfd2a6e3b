#pragma once
// How long and from which seed the random soak runs; main() reads them from the
// environment (GOMBLO_SOAK_SEED, GOMBLO_SOAK_EVENTS).

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace gomblo::testing {

struct SoakOptions {
  std::uint64_t seed = 20240611;
  std::int64_t events = 250000;
};

SoakOptions& soakOptions();

// The longest soak one run may ask for; far more than anyone waits for.
inline constexpr std::int64_t kMaxSoakEvents = 1'000'000'000'000;

// Reads `text` as a whole decimal number from `min` to `max`; no sign, no spaces.
// Otherwise says why in `error`, naming `name`.
inline std::optional<std::uint64_t> parseSoakNumber(const char* name, const char* text,
                                                    std::uint64_t min, std::uint64_t max,
                                                    std::string& error) {
  const std::string range = std::to_string(min) + " to " + std::to_string(max);
  std::uint64_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, ec] = std::from_chars(text, end, value);
  if (*text == '\0' || ec == std::errc::invalid_argument || stop != end) {
    error = std::string(name) + "=\"" + text + "\" is not a whole number from " + range;
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range || value < min || value > max) {
    error = std::string(name) + "=" + text + " is out of range: give a number from " + range;
    return std::nullopt;
  }
  return value;
}

// Fills `options` from GOMBLO_SOAK_SEED and GOMBLO_SOAK_EVENTS where they are set and not
// empty; a value that is not a number in range is refused with a message in `error`, since a
// soak that quietly runs no event would pass while proving nothing.
inline bool readSoakOptions(SoakOptions& options, std::string& error) {
  if (const char* seed = std::getenv("GOMBLO_SOAK_SEED"); seed && *seed) {
    const auto v = parseSoakNumber("GOMBLO_SOAK_SEED", seed, 0,
                                   std::numeric_limits<std::uint64_t>::max(), error);
    if (!v) return false;
    options.seed = *v;
  }
  if (const char* events = std::getenv("GOMBLO_SOAK_EVENTS"); events && *events) {
    const auto v = parseSoakNumber("GOMBLO_SOAK_EVENTS", events, 1,
                                   static_cast<std::uint64_t>(kMaxSoakEvents), error);
    if (!v) return false;
    options.events = static_cast<std::int64_t>(*v);
  }
  return true;
}

}  // namespace gomblo::testing
