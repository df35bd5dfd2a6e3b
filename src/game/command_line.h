#pragma once
// The program's command line, read the same way on every platform before any window opens:
// the Linux entry hands over its arguments as they are (UTF-8), the Windows entry its wide
// ones (CommandLineToArgvW) through Utf8FromUtf16.

#include <span>
#include <string>
#include <string_view>

namespace gomblo {

// How the game starts.
struct StartOptions {
  // In full screen, the whole scene scaled to the monitor (F11 leaves it).
  bool fullScreen = false;
  // Locked: full screen for good, no close, F11 or Alt+F4; a grown-up ends it with
  // Ctrl+Shift+Q twice within two seconds (forms/lock.h).
  bool lock = false;
};

struct CommandLine {
  enum class Action {
    Play,     // start the game with `options`
    Help,     // print `text` on standard output, exit 0
    Version,  // likewise
    Refuse,   // print `text` (one line) on standard error, exit 2
  };
  Action action = Action::Play;
  StartOptions options;
  std::string text;
  int exitStatus = 0;
};

// `args`: the arguments after the program's name. An argument that is not an option of the
// game's is refused, whatever else was asked; otherwise help wins over the version, and the
// version over playing.
CommandLine ParseCommandLine(std::span<const std::string> args);

// `text` as it may be shown back on a terminal: every control character a '?', which could
// otherwise move the cursor or change colours, and cut with "..." after `longest` bytes.
std::string Printable(std::string_view text, std::size_t longest);

// UTF-16 as Windows hands it over, in UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace gomblo
