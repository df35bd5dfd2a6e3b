#pragma once
// What an administrator sets once for every user of a machine: a lock and full screen. On
// Linux an INI file in the system's configuration folders, on Windows the policy values that
// group policy writes. A setting that cannot be read is left at its default and said in one
// line for standard error; the game always starts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/command_line.h"

namespace gomblo {

// Each setting as one source gave it; nullopt where that source does not set it.
struct AdminSettings {
  std::optional<bool> lock, fullScreen;
};

// The settings of every source read, and the one line per source that went wrong.
struct SettingsRead {
  AdminSettings settings;
  std::vector<std::string> problems;  // each "gomblo: WHERE: WHAT\n"
};

// How the settings file's folder is found: gomblo/gomblo.conf in each folder of
// $XDG_CONFIG_DIRS, the first the most important; /etc/xdg when it is unset or empty.
inline constexpr std::string_view kSettingsFile = "gomblo/gomblo.conf";
inline constexpr std::string_view kDefaultConfigDirs = "/etc/xdg";
// A settings file is a few lines; anything longer is not one.
inline constexpr std::size_t kLargestSettingsFile = std::size_t{64} * 1024;

// The text of one settings file: an INI file whose [Gomblo] section may set Lock and FullScreen
// to true or false. Everything else in it is a problem (other sections are read past). `where`
// names the file in the problem line, which tells the first problem and how many more there
// were; what was read well still counts.
SettingsRead ParseSettingsFile(std::string_view text, std::string_view where);

// Reads gomblo/gomblo.conf in each folder of `configDirs` (as $XDG_CONFIG_DIRS; null: unset). A
// missing file is no problem; an unreadable, binary or huge one is, and counts as empty. A key
// set in a more important folder wins over the same key in a less important one. Not on Windows,
// whose settings are the policy values.
SettingsRead ReadSettingsFiles(const char* configDirs);

// One policy value under HKLM\Software\Policies\Gomblo, as the registry gave it.
struct PolicyValue {
  enum class Kind { Absent, Dword, OtherType, Unreadable };
  Kind kind = Kind::Absent;
  std::uint32_t dword = 0;
};
inline constexpr std::string_view kPolicyKey = "HKLM\\Software\\Policies\\Gomblo";
// The policy's two values: a DWORD of 0 or 1 each; anything else is a problem.
SettingsRead SettingsFromPolicy(const PolicyValue& lock, const PolicyValue& fullScreen);

// How the game starts: what the administrator set, with what the command line adds. The
// command line can only add: it cannot undo a lock, nor full screen. A locked game is full
// screen.
StartOptions CombineStartOptions(const AdminSettings& admin, const StartOptions& commandLine);

}  // namespace gomblo
