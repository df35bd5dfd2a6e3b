// The command line, as the Linux and the Windows entries both read it.

#include "game/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gomblo::testing {
namespace {

using Action = CommandLine::Action;

// Each case gives the arguments, the expected action, full-screen flag and exit status, and a
// piece the printed text must contain; every refusal exits with 2, and a refused argument makes
// the whole line refused even after "--help".
TEST(CommandLine, AnswersEachArgumentAsProgramsDo) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    bool fullScreen;
    int exitStatus;
    const char* saying;  // part of what is printed
  } const cases[] = {
      {{}, Action::Play, false, 0, ""},
      {{"--fullscreen"}, Action::Play, true, 0, ""},
      {{"-f"}, Action::Play, true, 0, ""},
      {{"-f", "-f"}, Action::Play, true, 0, ""},
      {{"--help"}, Action::Help, false, 0, "-f, --fullscreen"},
      {{"-h", "-f"}, Action::Help, true, 0, "Usage: gomblo"},
      {{"--version"}, Action::Version, false, 0, "Gomblo 1."},
      {{"--version", "--help"}, Action::Help, false, 0, "--version"},
      {{"--full"}, Action::Refuse, false, 2, "unknown option '--full'"},
      {{"--fullscreen=yes"}, Action::Refuse, false, 2, "unknown option"},
      {{"-fh"}, Action::Refuse, false, 2, "unknown option '-fh'"},
      {{"--help", "-x"}, Action::Refuse, false, 2, "'-x'"},
      {{"level7"}, Action::Refuse, false, 2, "unexpected argument 'level7'"},
      {{"-"}, Action::Refuse, false, 2, "unexpected argument '-'"},
      {{"--", "-f"}, Action::Refuse, false, 2, "unexpected argument '-f'"},
      // What a terminal would act on is never echoed back.
      {{"\x1b[2J"}, Action::Refuse, false, 2, "'?[2J'"},
      {{std::string(100, 'x')}, Action::Refuse, false, 2, "xxx...'"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets each argument in the trace, so {"-f", "-f"} shows as "[-f][-f]" and an argument
    // holding spaces stays readable.
    for (const std::string& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.options.fullScreen, c.fullScreen);
    EXPECT_EQ(line.exitStatus, c.exitStatus);
    EXPECT_NE(line.text.find(c.saying), std::string::npos) << line.text;
    // A refusal is a single line: its only newline is the last character, and truncation of the
    // 100-character argument keeps it under 120.
    if (c.action == Action::Refuse) {
      // One line.
      EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << line.text;
      EXPECT_LT(line.text.size(), 120u);
    }
  }
}

// "--lock" parses alongside "-f" and leaves the action as Play; "-f" alone leaves lock off.
TEST(CommandLine, LockIsAnOptionAndTheHelpSaysHowAGrownUpEndsIt) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-l"}, {"--lock"}, {"--lock", "-f"}}) {
    const CommandLine line = ParseCommandLine(args);
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_TRUE(line.options.lock);
  }
  EXPECT_FALSE(ParseCommandLine(std::vector<std::string>{"-f"}).options.lock);
  // Like "--fullscreen=yes", an option given a value is refused rather than read.
  EXPECT_EQ(ParseCommandLine(std::vector<std::string>{"--lock=no"}).action, Action::Refuse);
  const std::string help = ParseCommandLine(std::vector<std::string>{"--help"}).text;
  // The help must name the lock option, the key sequence that ends a lock, and both policy
  // locations.
  for (const char* saying : {"-l, --lock", "Ctrl+Shift+Q twice within two seconds",
                             "/etc/xdg/gomblo/gomblo.conf", "HKLM\\Software\\Policies\\Gomblo"})
    EXPECT_NE(help.find(saying), std::string::npos) << saying;
  // Every line of the help fits a terminal of 80 columns.
  std::size_t start = 0;
  // Measures each line from start up to the next newline, then moves start past that newline; text
  // after the last newline is not checked.
  for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
}

// A surrogate pair becomes one four-byte sequence; a lone high or low surrogate becomes the three
// bytes of U+FFFD, and the unit after it is still converted.
TEST(CommandLine, WindowsWideArgumentsBecomeUtf8) {
  struct Case {
    std::u16string wide;
    std::string utf8;
  } const cases[] = {
      {u"--fullscreen", "--fullscreen"},
      {u"perché", "perch\xC3\xA9"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\U0001F388", "\xF0\x9F\x8E\x88"},             // a balloon, two UTF-16 units
      {std::u16string(1, u'\xD83C'), "\xEF\xBF\xBD"},  // half of one alone
      {std::u16string{u'\xDF88', u'a'},
       "\xEF\xBF\xBD"
       "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16(c.wide), c.utf8);
  // Converted arguments go straight to the same parser, so "-f" typed as UTF-16 still turns on
  // full screen.
  const std::vector<std::string> args{Utf8FromUtf16(u"-f")};
  EXPECT_TRUE(ParseCommandLine(args).options.fullScreen);
}

}  // namespace
}  // namespace gomblo::testing
