#include "settings_check.h"

#include <string_view>

#include "game/settings.h"

namespace gomblo::fuzzing {

void checkSettingsFile(const std::uint8_t* data, std::size_t size,
                       const std::function<void(const std::string&)>& broken) {
  constexpr std::string_view kWhere = "/etc/xdg/gomblo/gomblo.conf";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SettingsRead read = ParseSettingsFile(text, kWhere);
  if (read.problems.size() > 1) broken("more than one line for one file");
  for (const std::string& line : read.problems) {
    if (!line.starts_with("gomblo: " + std::string(kWhere) + ": ")) broken("the file not named");
    if (line.find('\n') != line.size() - 1) broken("not exactly one line");
    for (const char c : line.substr(0, line.size() - 1))
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) broken("a control character shown");
    // The file's name, the longest problem with two values shown, and what follows.
    if (line.size() > 400) broken("a line of " + std::to_string(line.size()) + " bytes");
  }
  // What the file held is shown only before the line's last words, which say what became of it.
  const bool refusedWhole =
      !read.problems.empty() && read.problems.front().ends_with("; it is not used\n");
  if (refusedWhole && (read.settings.lock || read.settings.fullScreen))
    broken("a setting taken from a file refused whole");
  const SettingsRead again = ParseSettingsFile(text, kWhere);
  if (again.problems != read.problems || again.settings.lock != read.settings.lock ||
      again.settings.fullScreen != read.settings.fullScreen)
    broken("a different answer the second time");
}

}  // namespace gomblo::fuzzing
