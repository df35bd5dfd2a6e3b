/*
 * Turns finger reports into a drag on the form's canvas or a tap on a windowed control. The first
 * finger down on an empty screen leads, and Begin picks its role. Only the leader's moves and lift
 * act, and End clears the role, the tapped control and its pressed look. Cancelled, Abandon and
 * ControlGone cut a touch short from outside.
 */
#include "forms/touch.h"

#include <algorithm>

#include "forms/control.h"
#include "forms/form_site.h"

namespace forms {

void TouchRouting::Point(int id, TouchPhase phase, TShiftState keys, int x, int y) {
  const auto finger = std::find(fingers_.begin(), fingers_.end(), id);
  if (phase == TouchPhase::Down) {
    if (finger != fingers_.end()) return;  // already down: told twice
    // A finger that lands while others are down is only counted; a new touch begins only once
    // every finger is lifted.
    const bool first = fingers_.empty();
    fingers_.push_back(id);
    if (first) {
      leading_ = true;
      leader_ = id;
      Begin(keys, x, y);
    }
    return;
  }
  if (finger == fingers_.end()) return;  // never seen down
  const bool leads = leading_ && id == leader_;
  if (phase == TouchPhase::Up) {
    fingers_.erase(finger);
    if (leads) leading_ = false;
  }
  if (!leads) return;
  keys_ = keys;
  lastX_ = x;
  lastY_ = y;
  if (phase == TouchPhase::Move) {
    if (role_ == Role::Drag)
      form_.RouteMouse(MouseAction::Move, TMouseButton::mbLeft, keys | ssLeft, x, y);
    else if (role_ == Role::Tap && tapped_)
      ShowPressed(tapped_->FormRect().contains(x, y));
    return;
  }
  // The lift. What it does runs last: a click or a drop may open a modal box, which calls back.
  const Role role = role_;
  TWinControl* const tapped = tapped_;
  const bool over = tapped && tapped->FormRect().contains(x, y);
  End();
  if (role == Role::Drag) form_.RouteMouse(MouseAction::Up, TMouseButton::mbLeft, keys, x, y);
  if (role == Role::Tap && over && tapped->CanFocus()) tapped->Click();
}

void TouchRouting::Begin(TShiftState keys, int x, int y) {
  keys_ = keys;
  lastX_ = x;
  lastY_ = y;
  // A touch that begins while a modal box is up does nothing, also once the box has gone.
  if (form_.InputBlocked()) return;
  if (TWinControl* control = form_.WindowedControlAt(x, y)) {
    role_ = Role::Tap;
    // The role is Tap even for a control that takes no taps, so the touch cannot become a canvas
    // drag; tapped_ stays null and nothing is clicked.
    if (!control->TakesTaps() || !control->CanFocus()) return;
    tapped_ = control;
    tapped_->SetFocus();
    ShowPressed(true);
    return;
  }
  role_ = Role::Drag;
  form_.RouteMouse(MouseAction::Down, TMouseButton::mbLeft, keys | ssLeft, x, y);
}

void TouchRouting::Cancelled() {
  const bool leads = leading_;
  fingers_.clear();
  leading_ = false;
  if (!leads) return;
  const Role role = role_;
  End();
  if (role == Role::Drag)
    form_.RouteMouse(MouseAction::Up, TMouseButton::mbLeft, keys_, lastX_, lastY_);
}

void TouchRouting::Abandon() { End(); }

void TouchRouting::ControlGone(const TControl& control) {
  if (tapped_ == &control) tapped_ = nullptr;
}

void TouchRouting::ShowPressed(bool pressed) {
  if (pressed == pressedShown_ || !tapped_) return;
  pressedShown_ = pressed;
  if (ControlPeer* peer = tapped_->Peer()) peer->ShowPressed(pressed);
}

void TouchRouting::End() {
  // Unpressing comes first, while tapped_ still names the control.
  ShowPressed(false);
  role_ = Role::None;
  tapped_ = nullptr;
  pressedShown_ = false;
}

}  // namespace forms
