// The settings files in the system's configuration folders, as the XDG base directories say.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/settings.h"

namespace gomblo {

namespace {

struct FileRead {
  enum class Outcome { Missing, Read, TooLarge, Failed } outcome = Outcome::Missing;
  std::string text;
  std::string error;
};

// At most one byte more than a settings file may hold, so a huge file (or an endless device)
// is never read whole.
FileRead readFile(const std::string& path) {
  FileRead read;
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) {
    if (errno == ENOENT || errno == ENOTDIR) return read;
    read.outcome = FileRead::Outcome::Failed;
    read.error = std::strerror(errno);
    return read;
  }
  read.text.resize(kLargestSettingsFile + 1);
  errno = 0;
  const std::size_t got = std::fread(read.text.data(), 1, read.text.size(), file.get());
  if (std::ferror(file.get())) {
    read.outcome = FileRead::Outcome::Failed;
    read.error = errno ? std::strerror(errno) : "read error";
    return read;
  }
  read.text.resize(got);
  read.outcome = got > kLargestSettingsFile ? FileRead::Outcome::TooLarge : FileRead::Outcome::Read;
  return read;
}

void keepUnset(std::optional<bool>& kept, const std::optional<bool>& fromLessImportant) {
  if (!kept) kept = fromLessImportant;
}

}  // namespace

SettingsRead ReadSettingsFiles(const char* configDirs) {
  std::string_view dirs = configDirs && *configDirs ? configDirs : kDefaultConfigDirs;
  SettingsRead all;
  while (!dirs.empty()) {
    const std::size_t colon = std::min(dirs.find(':'), dirs.size());
    const std::string_view dir = dirs.substr(0, colon);
    dirs.remove_prefix(std::min(colon + 1, dirs.size()));
    // The base directories say a relative folder is to be ignored.
    if (dir.empty() || dir.front() != '/') continue;
    std::string path(dir);
    if (!path.ends_with('/')) path += '/';
    path += kSettingsFile;
    FileRead file = readFile(path);
    SettingsRead one;
    switch (file.outcome) {
      case FileRead::Outcome::Missing:
        continue;
      case FileRead::Outcome::Failed:
        one.problems.push_back("gomblo: " + Printable(path, 200) + ": cannot be read (" +
                               file.error + "); it is not used\n");
        break;
      case FileRead::Outcome::TooLarge:
      case FileRead::Outcome::Read:
        // The parser says a file too large is one.
        one = ParseSettingsFile(file.text, path);
        break;
    }
    keepUnset(all.settings.lock, one.settings.lock);
    keepUnset(all.settings.fullScreen, one.settings.fullScreen);
    all.problems.insert(all.problems.end(), one.problems.begin(), one.problems.end());
  }
  return all;
}

}  // namespace gomblo
