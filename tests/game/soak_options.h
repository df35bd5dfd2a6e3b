#pragma once
// How long and from which seed the random soak runs; main() reads them from the
// environment (GOMBLO_SOAK_SEED, GOMBLO_SOAK_EVENTS).

#include <cstdint>
#include <optional>
#include <string>

namespace gomblo::testing {

struct SoakOptions {
  std::uint64_t seed = 20240611;
  long events = 250000;
};

SoakOptions& soakOptions();

// The longest soak one run may ask for; far more than anyone waits for.
inline constexpr long kMaxSoakEvents = 1'000'000'000'000;

// Reads `text` as a whole decimal number from `min` to `max`; no sign, no spaces.
// Otherwise says why in `error`, naming `name`.
std::optional<std::uint64_t> parseSoakNumber(const char* name, const char* text, std::uint64_t min,
                                             std::uint64_t max, std::string& error);

// Fills `options` from GOMBLO_SOAK_SEED and GOMBLO_SOAK_EVENTS where they are set and not
// empty; a value
// that is not a number in range is refused with a message in `error`, since a soak that
// quietly runs no event would pass while proving nothing.
bool readSoakOptions(SoakOptions& options, std::string& error);

}  // namespace gomblo::testing
