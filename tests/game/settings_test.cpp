// What an administrator sets for every user: the settings file as written by hand, the
// Windows policy values, and how the command line adds to them.

#include "game/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gomblo::testing {
namespace {

using Opt = std::optional<bool>;
constexpr Opt kUnset = std::nullopt;

// Passes only when there is exactly one problem, its first newline is its last character, it
// contains `saying`, and it is under 400 characters; the 500-'y' case shows that a long value is
// cut with "..." to stay under that limit.
void expectOneLine(const SettingsRead& read, const char* saying) {
  ASSERT_EQ(read.problems.size(), 1u);
  const std::string& line = read.problems.front();
  EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
  EXPECT_NE(line.find(saying), std::string::npos) << line;
  EXPECT_LT(line.size(), 400u) << line;
}

TEST(SettingsFile, ReadsWhatItCanAndSaysTheRestInOneLine) {
  struct Case {
    std::string text;
    Opt lock, fullScreen;
    // With nullptr the text must read with no problem at all.
    const char* problem;  // part of the one line; nullptr: none
  } const cases[] = {
      {"", kUnset, kUnset, nullptr},
      {"[Gomblo]\nLock=true\nFullScreen=false\n", true, false, nullptr},
      {"\xEF\xBB\xBF# set by the school\r\n[Gomblo]\r\n  Lock = TRUE \r\n; done\r\n", true, kUnset,
       nullptr},
      {"[Gomblo]\nLock=true\nLock=false\n", false, kUnset, nullptr},
      {"[Gomblo]\nLock=yes\nFullScreen=true\n", kUnset, true,
       "line 2: Lock must be true or false, not 'yes'"},
      {"[Gomblo]\nLock=\n", kUnset, kUnset, "not ''"},
      {"Lock=true\n[Gomblo]\nFullScreen=true", kUnset, true,
       "line 1: Lock is outside the [Gomblo]"},
      {"[Gomblo]\nVolume=3\nLock=true\n", true, kUnset, "line 2: unknown key 'Volume'"},
      {"[Other]\nLock=true\n[Gomblo]\nFullScreen=true\n", kUnset, true, "unknown section [Other]"},
      {"[Gomblo\nLock=true\n", kUnset, kUnset, "line 1: a section header without its ']'"},
      {"[Gomblo]\nLock true\nFullScreen=x\nVolume=1\n", kUnset, kUnset,
       "'Lock true' is not KEY=VALUE (and 2 more)"},
      // Not text: nothing of it is used.
      {std::string("[Gomblo]\nLock=true\n") + '\0', kUnset, kUnset, "not a text file"},
      {"[Gomblo]\nLock=true\n\xC3\x28", kUnset, kUnset, "not a text file"},
      {"[Gomblo]\nLock=\xED\xA0\x80\n", kUnset, kUnset, "not a text file"},
      {"[Gomblo]\nLock=true\n" + std::string(kLargestSettingsFile, '#'), kUnset, kUnset,
       "larger than 64 KiB"},
      // What a terminal would act on is never shown back.
      {"[Gomblo]\nLock=\x1b[2J\n", kUnset, kUnset, "not a text file"},
      {"[Gomblo]\nLock=" + std::string(500, 'y') + "\n", kUnset, kUnset, "yyy...'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    // The path goes only into the message, which must begin with "gomblo: " and that path.
    const SettingsRead read = ParseSettingsFile(c.text, "/etc/xdg/gomblo/gomblo.conf");
    EXPECT_EQ(read.settings.lock, c.lock);
    EXPECT_EQ(read.settings.fullScreen, c.fullScreen);
    if (c.problem) {
      expectOneLine(read, c.problem);
      // rfind with position 0 tests whether the string starts with this prefix.
      EXPECT_EQ(read.problems.front().rfind("gomblo: /etc/xdg/gomblo/gomblo.conf: ", 0), 0u);
    } else {
      EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    }
  }
}

// A DWORD of 0 or 1 sets its key; any other number, another type or an unreadable value leaves
// that key unset and is reported. The default PolicyValue in the first case sets nothing and
// reports nothing. Two bad values come out as one line ending "(and 1 more)".
TEST(Policy, DwordsOfZeroOrOneSetTheGameAndAnythingElseIsSaid) {
  using Kind = PolicyValue::Kind;
  struct Case {
    PolicyValue lock, fullScreen;
    Opt wantLock, wantFullScreen;
    const char* problem;
  } const cases[] = {
      {{}, {}, kUnset, kUnset, nullptr},
      {{Kind::Dword, 1}, {Kind::Dword, 0}, true, false, nullptr},
      {{Kind::Dword, 2}, {Kind::Dword, 1}, kUnset, true, "Lock must be 0 or 1, not 2"},
      {{Kind::OtherType}, {Kind::Dword, 1}, kUnset, true, "Lock is not a DWORD"},
      {{Kind::Dword, 0xFFFFFFFF},
       {Kind::Unreadable},
       kUnset,
       kUnset,
       "not 4294967295 (and 1 more)"},
  };
  for (const Case& c : cases) {
    const SettingsRead read = SettingsFromPolicy(c.lock, c.fullScreen);
    EXPECT_EQ(read.settings.lock, c.wantLock);
    EXPECT_EQ(read.settings.fullScreen, c.wantFullScreen);
    if (c.problem) {
      expectOneLine(read, c.problem);
      // Each policy problem names the registry key it was read from.
      EXPECT_NE(read.problems.front().find("HKLM\\Software\\Policies\\Gomblo: "),
                std::string::npos);
    } else {
      EXPECT_TRUE(read.problems.empty());
    }
  }
}

// Only true values from the command line count. For example, an administrator's Lock=false does
// not stop lock on the command line, while Lock=true cannot be undone by the command line. Lock
// also forces full screen, even over an administrator's FullScreen=false.
TEST(StartOptions, TheCommandLineAddsToTheAdministratorsSettingsAndUndoesNoLock) {
  struct Case {
    Opt adminLock, adminFullScreen;
    bool lineLock, lineFullScreen;
    bool lock, fullScreen;
  } const cases[] = {
      {kUnset, kUnset, false, false, false, false}, {kUnset, kUnset, false, true, false, true},
      {kUnset, kUnset, true, false, true, true},    {true, kUnset, false, false, true, true},
      {true, false, false, false, true, true},  // a locked game is full screen
      {false, kUnset, true, false, true, true},     {kUnset, true, false, false, false, true},
      {false, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    StartOptions line;
    line.lock = c.lineLock;
    line.fullScreen = c.lineFullScreen;
    // The administrator's settings are given as {lock, fullScreen}, and either one may be unset.
    const StartOptions got = CombineStartOptions({c.adminLock, c.adminFullScreen}, line);
    EXPECT_EQ(got.lock, c.lock);
    EXPECT_EQ(got.fullScreen, c.fullScreen);
  }
}

}  // namespace
}  // namespace gomblo::testing
