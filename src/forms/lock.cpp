/*
 * Recognises the two ways out of a locked game: the key chord pressed twice, and the four corners
 * touched in turn. The free functions only classify input. TLock keeps the timing between calls,
 * so each press or touch must reach it in the order it happened, with its time.
 */
#include "forms/lock.h"

namespace forms {

bool IsExitChord(TKey key, TShiftState shift) {
  return key == TKey::Q && shift.contains(ssCtrl) && shift.contains(ssShift) &&
         !shift.contains(ssAlt);
}

std::optional<Corner> CornerAt(int x, int y, TSize client) {
  const bool left = x >= 0 && x < kCornerSize;
  // In a client area narrower than two corner squares a point can be both left and right; the
  // order of the checks below gives top-left, then top-right, the first claim.
  const bool right = x < client.width && x >= client.width - kCornerSize;
  const bool top = y >= 0 && y < kCornerSize;
  const bool bottom = y < client.height && y >= client.height - kCornerSize;
  if (top && left) return Corner::TopLeft;
  if (top && right) return Corner::TopRight;
  if (bottom && right) return Corner::BottomRight;
  if (bottom && left) return Corner::BottomLeft;
  return std::nullopt;
}

bool TLock::CornerTouched(Corner corner, std::int64_t nowMs) {
  if (!locked_) return false;
  const int index = static_cast<int>(corner);
  // A time earlier than the last corner, from a clock that went back, counts as too late.
  const bool inTime = nowMs >= lastCorner_ && nowMs - lastCorner_ <= kChordWithinMs;
  // A corner's index equals the count already done only when it is next in turn: with two done,
  // BottomRight (index 2) makes three.
  if (cornersDone_ > 0 && index == cornersDone_ && inTime)
    ++cornersDone_;
  else
    cornersDone_ = corner == Corner::TopLeft ? 1 : 0;
  lastCorner_ = nowMs;
  if (cornersDone_ < 4) return false;
  // Cleared so that a fifth touch starts a new round.
  cornersDone_ = 0;
  return true;
}

bool TLock::ChordPressed(std::int64_t nowMs) {
  if (!locked_) return false;
  // A clock that went back counts as too late, and this press becomes the new first one.
  if (firstPress_ && nowMs - *firstPress_ <= kChordWithinMs && nowMs >= *firstPress_) {
    firstPress_.reset();
    return true;
  }
  firstPress_ = nowMs;
  return false;
}

}  // namespace forms
