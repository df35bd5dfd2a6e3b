/*
 * Reads the two switches from a page's query string. StartOptionsFromQuery splits the query at
 * each '&' and each parameter at its first '='. switchValue accepts only 1, 0, true or false, and
 * any other value leaves the option as it was.
 */
#include "game/page_address.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace gomblo {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<bool> switchValue(std::string_view value) {
  if (value == "1" || equalIgnoringCase(value, "true")) return true;
  if (value == "0" || equalIgnoringCase(value, "false")) return false;
  return std::nullopt;
}

}  // namespace

StartOptions StartOptionsFromQuery(std::string_view query) {
  if (query.starts_with('?')) query.remove_prefix(1);
  StartOptions options;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view parameter = query.substr(0, end);
    // Removing end + 1 characters, but never more than are left, consumes the '&' and still stops
    // after the last parameter. An empty parameter from "&&" has no '=' and is skipped.
    query.remove_prefix(std::min(end + 1, query.size()));
    const std::size_t equals = parameter.find('=');
    // Values are not percent-decoded, so lock=%31 is ignored.
    if (equals == std::string_view::npos) continue;
    const std::string_view name = parameter.substr(0, equals);
    const std::optional<bool> on = switchValue(parameter.substr(equals + 1));
    if (!on) continue;
    if (name == "lock")
      options.lock = *on;
    else if (name == "fullscreen")
      options.fullScreen = *on;
  }
  // Applied after the loop, so ?lock=1&fullscreen=0 still starts full screen.
  options.fullScreen = options.fullScreen || options.lock;
  return options;
}

}  // namespace gomblo
