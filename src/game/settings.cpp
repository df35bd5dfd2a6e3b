/*
 * Reads the administrator's two switches from an INI-style file or from policy values, and merges
 * them with the command line. Each source gets one Problems collector, which keeps the first
 * problem and a count and yields at most one line. ParseSettingsFile rejects oversized or non-text
 * input whole; otherwise it walks the lines and tracks the current section. CombineStartOptions
 * only adds to what either side asks for.
 */
#include "game/settings.h"

#include <algorithm>
#include <cctype>

namespace gomblo {

namespace {

constexpr std::string_view kSection = "Gomblo";
// How many bytes of a quoted key, value or section name are shown before "...".
constexpr std::size_t kShownValue = 40;
constexpr std::size_t kShownPlace = 200;

// Strips spaces and tabs only; the caller removes a trailing '\r' before this.
std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// What a text file of a few lines holds: no control characters but tabs and line ends, and
// well-formed UTF-8 (a value in another encoding would be misread).
bool isText(std::string_view text) {
  // A lead byte sets the sequence length and the smallest code point that length may hold, so an
  // overlong form such as 0xC0 0x80 fails. A stray continuation byte matches no lead pattern and
  // also fails.
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F)
        return false;
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if ((byte & 0xE0) == 0xC0) {
      length = 2;
      lowest = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      lowest = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      lowest = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    // The lead byte's payload: 0x7F >> 2 keeps 5 bits, >> 3 keeps 4, and >> 4 keeps 3.
    std::uint32_t code = byte & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Collects a source's problems into its one line.
class Problems {
 public:
  explicit Problems(std::string_view where) : where_(Printable(where, kShownPlace)) {}
  void Add(std::string what) {
    // Later problems only raise the count.
    if (count_++ == 0) first_ = std::move(what);
  }
  void AddTo(std::vector<std::string>& lines, std::string_view consequence) const {
    if (count_ == 0) return;
    std::string line = "gomblo: " + where_ + ": " + first_;
    // For example, three problems give "gomblo: <where>: <first> (and 2 more); <consequence>".
    if (count_ > 1) line += " (and " + std::to_string(count_ - 1) + " more)";
    line += "; ";
    line += consequence;
    line += '\n';
    lines.push_back(std::move(line));
  }

 private:
  std::string where_, first_;
  std::size_t count_ = 0;
};

constexpr std::string_view kDefaultsUsed = "what could not be read is left at its default";

// Keys match case-sensitively; any other key gives null.
std::optional<bool>* settingNamed(AdminSettings& settings, std::string_view key) {
  if (key == "Lock") return &settings.lock;
  if (key == "FullScreen") return &settings.fullScreen;
  return nullptr;
}

}  // namespace

SettingsRead ParseSettingsFile(std::string_view text, std::string_view where) {
  SettingsRead read;
  Problems problems(where);
  // Checked before any scanning. A file dropped here or by the text check leaves both settings
  // unset.
  if (text.size() > kLargestSettingsFile) {
    problems.Add("larger than " + std::to_string(kLargestSettingsFile / 1024) +
                 " KiB, not a settings file");
    problems.AddTo(read.problems, "it is not used");
    return read;
  }
  // Windows' editors begin UTF-8 with a byte order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!isText(text)) {
    problems.Add("not a text file");
    problems.AddTo(read.problems, "it is not used");
    return read;
  }
  // A header without ']' counts as Other, so the lines below it are not taken as the game's
  // settings.
  enum class In { NoSection, Ours, Other } in = In::NoSection;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    // Dropped so that files with "\r\n" line ends read the same.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimmed(line);
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    // Comment and blank lines are skipped but still counted in lineNumber.
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        problems.Add(at + "a section header without its ']'");
        in = In::Other;
        continue;
      }
      const std::string_view name = trimmed(line.substr(1, line.size() - 2));
      in = name == kSection ? In::Ours : In::Other;
      if (in == In::Other)
        problems.Add(at + "unknown section [" + Printable(name, kShownValue) + "]");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.Add(at + "'" + Printable(line, kShownValue) + "' is not KEY=VALUE");
      continue;
    }
    // Lines under an unknown section are still checked for '=' but their keys are not judged.
    if (in == In::Other) continue;  // said once, at its header
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    std::optional<bool>* setting = settingNamed(read.settings, key);
    if (!setting) {
      problems.Add(at + "unknown key '" + Printable(key, kShownValue) + "'");
      continue;
    }
    if (in == In::NoSection) {
      problems.Add(at + std::string(key) + " is outside the [Gomblo] section");
      continue;
    }
    // Only true or false in any case; 1 and 0 are a problem here. A key given twice takes its
    // later value.
    if (equalIgnoringCase(value, "true"))
      *setting = true;
    else if (equalIgnoringCase(value, "false"))
      *setting = false;
    else
      problems.Add(at + std::string(key) + " must be true or false, not '" +
                   Printable(value, kShownValue) + "'");
  }
  problems.AddTo(read.problems, kDefaultsUsed);
  return read;
}

// An absent value leaves its setting unset without a problem. A DWORD of 0 or 1 sets it. Anything
// else adds a problem and leaves it unset.
SettingsRead SettingsFromPolicy(const PolicyValue& lock, const PolicyValue& fullScreen) {
  SettingsRead read;
  Problems problems(kPolicyKey);
  const auto take = [&problems](const PolicyValue& value, std::string_view name,
                                std::optional<bool>& setting) {
    switch (value.kind) {
      case PolicyValue::Kind::Absent:
        return;
      case PolicyValue::Kind::Dword:
        if (value.dword <= 1)
          setting = value.dword == 1;
        else
          problems.Add(std::string(name) + " must be 0 or 1, not " + std::to_string(value.dword));
        return;
      case PolicyValue::Kind::OtherType:
        problems.Add(std::string(name) + " is not a DWORD");
        return;
      case PolicyValue::Kind::Unreadable:
        problems.Add(std::string(name) + " cannot be read");
        return;
    }
  };
  take(lock, "Lock", read.settings.lock);
  take(fullScreen, "FullScreen", read.settings.fullScreen);
  problems.AddTo(read.problems, kDefaultsUsed);
  return read;
}

// Neither side can clear what the other sets. For example, FullScreen=false with --fullscreen
// still gives full screen, and any lock forces full screen.
StartOptions CombineStartOptions(const AdminSettings& admin, const StartOptions& commandLine) {
  StartOptions options;
  options.lock = admin.lock.value_or(false) || commandLine.lock;
  options.fullScreen = admin.fullScreen.value_or(false) || commandLine.fullScreen || options.lock;
  return options;
}

}  // namespace gomblo
