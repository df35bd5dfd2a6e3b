/*
 * Keeps one shared set of soak settings and fills it from two environment variables. Each value is
 * read as a bounded unsigned decimal number. A bad value stops the reading and leaves a message,
 * rather than quietly keeping the default.
 */
#include "soak_options.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace gomblo::testing {

SoakOptions& soakOptions() {
  // Built on the first call and shared by every caller, so whatever one caller fills in, every
  // later caller sees.
  static SoakOptions options;
  return options;
}

std::optional<std::uint64_t> parseSoakNumber(const char* name, const char* text, std::uint64_t min,
                                             std::uint64_t max, std::string& error) {
  const std::string range = std::to_string(min) + " to " + std::to_string(max);
  std::uint64_t value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, ec] = std::from_chars(text, end, value);
  // A sign, a leading space or an empty text gives invalid_argument, and anything left after the
  // digits leaves stop short of end: "1e6" reads 1 and stops at 'e'.
  if (*text == '\0' || ec == std::errc::invalid_argument || stop != end) {
    error = std::string(name) + "=\"" + text + "\" is not a whole number from " + range;
    return std::nullopt;
  }
  // Too many digits still consume the whole text, so an overflow passes the check above and is
  // reported here as out of range.
  if (ec == std::errc::result_out_of_range || value < min || value > max) {
    error = std::string(name) + "=" + text + " is out of range: give a number from " + range;
    return std::nullopt;
  }
  return value;
}

bool readSoakOptions(SoakOptions& options, std::string& error) {
  // Seed first: if it is refused, events is never read and options keeps its old count.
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
    options.events = static_cast<long>(*v);
  }
  return true;
}

}  // namespace gomblo::testing
