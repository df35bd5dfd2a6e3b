/*
 * Turns the game's arguments into a CommandLine. ParseCommandLine scans them once, sets a flag for
 * each option it knows, and returns a refusal at the first argument it cannot accept; that
 * argument is quoted back through Printable. Only after every argument is accepted does it choose
 * help, the version or playing. Utf8FromUtf16 encodes wide arguments one code point at a time
 * through appendUtf8, after pairing surrogates.
 */
#include "game/command_line.h"

#include <cstdint>

namespace gomblo {

namespace {

// Printed as it stands for -h or --help, so the options it lists must match the ones
// ParseCommandLine accepts.
constexpr std::string_view kHelp =
    "Usage: gomblo [OPTION]\n"
    "Put every balloon in the basket of its colour: a game for young children.\n"
    "\n"
    "  -f, --fullscreen  start in full screen, the game scaled to fill the screen\n"
    "                    (F11 switches full screen on and off at any time)\n"
    "  -l, --lock        start locked, for a classroom: full screen that F11, Alt+F4\n"
    "                    and the close box cannot leave; a grown-up ends the game by\n"
    "                    pressing Ctrl+Shift+Q twice within two seconds\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "\n"
    "An administrator sets Lock=true or FullScreen=true for every user in the\n"
    "[Gomblo] section of /etc/xdg/gomblo/gomblo.conf (or gomblo/gomblo.conf in a\n"
    "folder of $XDG_CONFIG_DIRS); on Windows, the DWORD values Lock and FullScreen\n"
    "under HKLM\\Software\\Policies\\Gomblo. The options add to these; none undoes\n"
    "a lock.\n";

// The options are left at their defaults. For example, "--zoom" gives "gomblo: unknown option
// '--zoom' (gomblo --help lists the options)" with exit status 2.
CommandLine refused(std::string_view what, std::string_view arg) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.exitStatus = 2;
  // An argument is shown back as one line, not longer than a line.
  line.text = "gomblo: " + std::string(what) + " '" + Printable(arg, 40) +
              "' (gomblo --help lists the options)\n";
  return line;
}

// Picks one to four bytes by range. For example, U+00E9 gives 0xC3 0xA9. The caller passes no
// surrogate.
void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Only the first `longest` bytes are examined, and "..." follows only when something was cut. The
// cut counts bytes, not characters.
std::string Printable(std::string_view text, std::size_t longest) {
  std::string out;
  for (const char c : text.substr(0, longest)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (text.size() > longest) out += "...";
  return out;
}

// Options may repeat and come in any order. With "-h -x" the answer is the refusal, not help.
CommandLine ParseCommandLine(std::span<const std::string> args) {
  bool help = false, version = false, fullScreen = false, lock = false, operands = false;
  for (const std::string& arg : args) {
    // After "--", every further argument is refused. A lone "--" at the end is accepted.
    if (operands) return refused("unexpected argument", arg);
    if (arg == "-f" || arg == "--fullscreen")
      fullScreen = true;
    else if (arg == "-l" || arg == "--lock")
      lock = true;
    else if (arg == "-h" || arg == "--help")
      help = true;
    else if (arg == "--version")
      version = true;
    else if (arg == "--")
      operands = true;  // what follows is no option, and the game takes nothing else
    else if (arg.starts_with('-') && arg.size() > 1)
      return refused("unknown option", arg);
    else
      return refused("unexpected argument", arg);
  }
  // Help is tested first, so "--version --help" prints help.
  CommandLine line;
  if (help) {
    line.action = CommandLine::Action::Help;
    line.text = kHelp;
  } else if (version) {
    line.action = CommandLine::Action::Version;
    line.text = "Gomblo " GOMBLO_VERSION "\n";
  }
  line.options.fullScreen = fullScreen;
  line.options.lock = lock;
  return line;
}

// A high surrogate followed by a low one forms one code point. For example, 0xD83D 0xDE00 gives
// 0x1F600. A high surrogate at the end or a low one on its own becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      appendUtf8(out, 0xFFFD);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace gomblo
