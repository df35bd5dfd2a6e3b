#pragma once
// Plays a string of bytes as a game on the headless backend: each event is an opcode byte
// and its arguments (presses, moves and releases with any button and keys held, balloons
// grabbed and carried, time passing, level clicks, `via`, keys, and the answers to boxes
// and winner dialogs). After every event the soak's rules are checked; a broken rule is
// reported to `fail`. Missing bytes read as zero, so every input is a valid game.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace gomblo::fuzzing {

struct PlayStats {
  long events = 0, ticks = 0, lost = 0, passed = 0, won = 0, scored = 0, missed = 0;
};

// Plays `data` from a fresh game and returns what happened. `fail` is called with the
// first rule broken; playing stops there.
PlayStats playEvents(const std::uint8_t* data, std::size_t size,
                     const std::function<void(const std::string&)>& fail);

}  // namespace gomblo::fuzzing
