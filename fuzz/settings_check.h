#pragma once
// The settings file's reader on any bytes: what it must keep, whatever an administrator's
// editor, a broken disk or a hostile file hands it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gomblo::fuzzing {

// Reads `data` as a settings file and checks the reader's promises: at most one line on
// standard error, ending in its one line end and free of control characters, of a bounded
// length, naming the file; nothing set from a file it refused whole; the same answer twice.
// Calls `broken` with what broke.
void checkSettingsFile(const std::uint8_t* data, std::size_t size,
                       const std::function<void(const std::string&)>& broken);

}  // namespace gomblo::fuzzing
