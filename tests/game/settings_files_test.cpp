// The administrator's settings files in the XDG configuration folders (Linux and other
// systems with them; Windows reads its policy values instead).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/settings.h"

namespace gomblo::testing {
namespace {

constexpr std::optional<bool> kUnset = std::nullopt;

// Configuration folders made for one test, removed after it.
class ConfigDirs : public ::testing::Test {
 protected:
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("gomblo-settings-" + std::to_string(::getpid()));
  ~ConfigDirs() override { std::filesystem::remove_all(root); }
  std::string dir(const std::string& name) { return (root / name).string(); }
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(root / name / "gomblo");
    std::ofstream(root / name / "gomblo" / "gomblo.conf", std::ios::binary) << text;
  }
};

TEST_F(ConfigDirs, TheFirstFolderThatSetsAKeyDecidesIt) {
  write("admin", "[Gomblo]\nLock=false\n");
  write("vendor", "[Gomblo]\nLock=true\nFullScreen=true\n");
  const std::string dirs =
      dir("absent") + ":" + dir("admin") + ":relative/ignored:" + dir("vendor");
  const SettingsRead read = ReadSettingsFiles(dirs.c_str());
  EXPECT_EQ(read.settings.lock, false);
  EXPECT_EQ(read.settings.fullScreen, true);
  EXPECT_TRUE(read.problems.empty());
}

TEST_F(ConfigDirs, AFileThatCannotBeReadIsSaidAndTheOthersStillCount) {
  std::filesystem::create_directories(root / "broken" / "gomblo" / "gomblo.conf");  // a folder
  write("binary", std::string("\x7f"
                              "ELF\0\0\0",
                              7));
  write("good", "[Gomblo]\nFullScreen=true\n");
  const std::string dirs = dir("broken") + ":" + dir("binary") + ":" + dir("good");
  const SettingsRead read = ReadSettingsFiles(dirs.c_str());
  EXPECT_EQ(read.settings.lock, kUnset);
  EXPECT_EQ(read.settings.fullScreen, true);
  ASSERT_EQ(read.problems.size(), 2u);
  EXPECT_NE(read.problems[0].find("broken/gomblo/gomblo.conf: cannot be read (Is a directory)"),
            std::string::npos)
      << read.problems[0];
  EXPECT_NE(read.problems[1].find("binary/gomblo/gomblo.conf: not a text file"), std::string::npos)
      << read.problems[1];
}

TEST_F(ConfigDirs, AnEndlessFileIsNotReadWhole) {
  // /dev/zero stands for a file that never ends: it is cut at the limit and refused.
  std::filesystem::create_directories(root / "endless" / "gomblo");
  std::filesystem::create_symlink("/dev/zero", root / "endless" / "gomblo" / "gomblo.conf");
  const SettingsRead read = ReadSettingsFiles(dir("endless").c_str());
  EXPECT_EQ(read.settings.lock, kUnset);
  ASSERT_EQ(read.problems.size(), 1u);
  EXPECT_NE(read.problems[0].find("larger than 64 KiB"), std::string::npos) << read.problems[0];
}

TEST(SettingsFolders, UnsetOrEmptyMeansEtcXdg) {
  // Only that the default folder is looked in: whatever this machine holds there is read the
  // same way both times.
  const SettingsRead unset = ReadSettingsFiles(nullptr);
  const SettingsRead empty = ReadSettingsFiles("");
  const SettingsRead etc = ReadSettingsFiles("/etc/xdg");
  EXPECT_EQ(unset.settings.lock, etc.settings.lock);
  EXPECT_EQ(empty.settings.lock, etc.settings.lock);
  EXPECT_EQ(unset.problems, etc.problems);
}

}  // namespace
}  // namespace gomblo::testing
