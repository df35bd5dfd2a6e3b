#pragma once
// A locked game: one that a child cannot leave. The main window stays full screen, F11 and
// every close request of the main window do nothing, and only a grown-up ends it: on a
// keyboard, Ctrl+Shift+Q pressed twice within two seconds; on a touch screen, a finger put in
// the four corners of the main window in turn, clockwise from the top left, each within two
// seconds of the one before. Timed on the backend's clock. The boxes and the windows over the
// main one behave as ever.

#include <cstdint>
#include <optional>

#include "forms/types.h"

namespace forms {

// Ctrl and Shift held, Alt not: a child banging keys rarely holds exactly these two.
bool IsExitChord(TKey key, TShiftState shift);

// The corners of a window, in the order the touch way out takes them.
enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };
// How far into a corner a finger must go, in window pixels: a square a grown-up's fingertip
// finds at once, and a child's hands on the game rarely.
inline constexpr int kCornerSize = 48;
// The corner of a client area of `client` size that (x, y) is in, if any.
std::optional<Corner> CornerAt(int x, int y, TSize client);

class TLock {
 public:
  // How close the two presses of the chord must come.
  static constexpr std::int64_t kChordWithinMs = 2000;

  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }

  // One press of the chord at `nowMs` (a held key's repetitions do not count): true when it is
  // the second within kChordWithinMs of the first, and the game is locked. A press that comes
  // too late counts as a new first one.
  bool ChordPressed(std::int64_t nowMs);
  // A finger went down in `corner` at `nowMs`: true when that completes the four corners in
  // turn, each within kChordWithinMs of the one before, and the game is locked. A corner out
  // of turn, or too late, starts again (from the top left, if it is that one).
  bool CornerTouched(Corner corner, std::int64_t nowMs);

 private:
  bool locked_ = false;
  std::optional<std::int64_t> firstPress_;
  int cornersDone_ = 0;
  std::int64_t lastCorner_ = 0;
};

}  // namespace forms
