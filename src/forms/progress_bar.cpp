/*
 * Keeps min, max and position consistent and hands each change to the peer through Sync. It also
 * turns the position into the filled part of the bar, which a backend draws.
 */
#include "forms/progress_bar.h"

#include <algorithm>

namespace forms {

void TProgressBar::SetRange(int min, int max) {
  min_ = min;
  // A max below min makes the range empty, at min.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
  Sync();
}

void TProgressBar::SetPosition(int position) {
  position = std::clamp(position, min_, max_);
  // Unchanged positions, including ones clamped back to the current one, skip Sync.
  if (position == position_) return;
  position_ = position;
  Sync();
}

TRect TProgressBar::FilledRect(const TRect& inside) const {
  // Wide enough for any range of ints, and for a range times a length.
  const long long span = static_cast<long long>(max_) - min_;
  const long long done = static_cast<long long>(position_) - min_;
  if (span <= 0 || done <= 0 || inside.empty()) return {};
  if (Orientation == TProgressBarOrientation::pbVertical) {
    // Height 200, range 0..100, position 25: 200 * 25 / 100 = 50 pixels, up from the bottom.
    const int filled = static_cast<int>(inside.height() * done / span);
    return {inside.left, inside.bottom - filled, inside.right, inside.bottom};
  }
  const int filled = static_cast<int>(inside.width() * done / span);
  return {inside.left, inside.top, inside.left + filled, inside.bottom};
}

}  // namespace forms
