#pragma once
// What fingers on a touch screen do to a form. The first finger down stands for the left
// button: on the form's canvas it presses, drags and releases as the mouse would; on a
// windowed control that takes taps (a button, a radio button) it taps: the control takes the
// focus and shows itself pressed while the finger is over it, and is clicked when the finger
// is lifted over it; on any other windowed control it does nothing. Every other finger does
// nothing, and no finger does anything more until every finger is lifted. A modal box that
// opens meanwhile, or a capture the window system takes away, ends what the touch was doing,
// and the rest of that touch does nothing.

#include <vector>

#include "forms/types.h"

namespace forms {

class FormSite;
class TControl;
class TWinControl;

class TouchRouting {
 public:
  explicit TouchRouting(FormSite& form) : form_(form) {}
  // One finger, told from the others by `id`, at client coordinates, with the keys held.
  void Point(int id, TouchPhase phase, TShiftState keys, int x, int y);
  // The window system took the touch over: every finger counts as lifted, a drag ends where
  // its finger was last, and a tap clicks nothing.
  void Cancelled();
  // A modal box is opening, or the window system took the capture away: the capture's release
  // has ended the drag, and the rest of the touch does nothing.
  void Abandon();
  void ControlGone(const TControl& control);

 private:
  enum class Role { None, Drag, Tap };
  void Begin(TShiftState keys, int x, int y);
  void ShowPressed(bool pressed);
  void End();

  FormSite& form_;
  std::vector<int> fingers_;  // every finger on the screen
  bool leading_ = false;      // whether the finger that began the touch is still down
  int leader_ = 0;
  Role role_ = Role::None;
  TWinControl* tapped_ = nullptr;  // the control a tap clicks, if it takes taps
  bool pressedShown_ = false;
  TShiftState keys_;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace forms
