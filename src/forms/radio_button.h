#pragma once
// Radio buttons with one parent form a group: exactly one of them is checked.

#include <string>

#include "forms/control.h"

namespace forms {

class TRadioButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::string Caption;
  bool Checked() const { return checked_; }
  // Checking one unchecks the others of its group. OnClick fires when this button
  // becomes checked; a button that is already checked fires nothing.
  void SetChecked(bool checked);
  // A click or a tap, or the keyboard choosing this button.
  void Click() override { SetChecked(true); }
  bool TakesTaps() const override { return true; }
  // An arrow key moves the focus to the nearest button of the group in that direction on
  // screen and checks it; past the last one it stops. Space checks the focused button.
  bool KeyDown(TKey key, TShiftState shift, bool repeat) override;

 protected:
  std::unique_ptr<ControlPeer> CreatePeer(Backend& backend) override {
    return backend.CreateRadioButtonPeer(*this);
  }

 private:
  TRadioButton* NeighbourToward(TKey arrow) const;
  bool checked_ = false;
};

}  // namespace forms
