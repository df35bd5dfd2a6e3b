#pragma once
// A progress bar: a position within a range, shown as a continuous bar that fills in proportion
// to it; a vertical bar fills from the bottom up, a horizontal one from the left. A backend
// shows the part FilledRect gives, with a native bar or painted.

#include "forms/control.h"

namespace forms {

enum class TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
 public:
  using TWinControl::TWinControl;
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetRange(int min, int max);
  // Held within Min..Max, as the bar cannot show more than full.
  void SetPosition(int position);
  TProgressBarOrientation Orientation = TProgressBarOrientation::pbHorizontal;
  bool CanFocus() const override { return false; }

  // The part of `inside` (the bar less its frame) that the position fills: the share of the
  // range it has reached, rounded down to whole pixels, against the bottom edge of a vertical
  // bar or the left edge of a horizontal one. Empty at Min, and for a range with no width.
  TRect FilledRect(const TRect& inside) const;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(Backend& backend) override {
    return backend.CreateProgressBarPeer(*this);
  }

 private:
  int min_ = 0, max_ = 100, position_ = 0;
};

}  // namespace forms
