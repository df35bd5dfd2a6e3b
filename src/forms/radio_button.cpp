/*
 * Keeps the radio buttons under one parent with a single checked button, and moves between them by
 * arrow keys. Checking a button unchecks every other radio button under that parent, updates its
 * own peer and then fires OnClick. An arrow key picks the nearest focusable sibling ahead on
 * screen, focuses it and clicks it, which goes through the same checking.
 */
#include "forms/radio_button.h"

#include <cstdlib>
#include <limits>

namespace forms {

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  TabStop = checked;  // only the checked button of a group is a tab stop
  // Siblings are unchecked through SetChecked(false), which returns at once for those already
  // unchecked and never fires OnClick, so the handler below sees exactly one checked button.
  if (checked && Parent()) {
    for (TControl* sibling : Parent()->Controls())
      if (auto* other = dynamic_cast<TRadioButton*>(sibling); other && other != this)
        other->SetChecked(false);
  }
  Sync();
  if (checked && OnClick) OnClick(this);
}

TRadioButton* TRadioButton::NeighbourToward(TKey arrow) const {
  if (!Parent()) return nullptr;
  const TRect here = BoundsRect();
  TRadioButton* best = nullptr;
  long bestDistance = std::numeric_limits<long>::max();
  for (TControl* sibling : Parent()->Controls()) {
    auto* other = dynamic_cast<TRadioButton*>(sibling);
    if (!other || other == this || !other->CanFocus()) continue;
    const TRect there = other->BoundsRect();
    // How far the other lies in the arrow's direction, and how far off to the side.
    long ahead = 0, aside = 0;
    switch (arrow) {
      case TKey::Up:
        ahead = here.top - there.top;
        aside = std::labs(there.left - here.left);
        break;
      case TKey::Down:
        ahead = there.top - here.top;
        aside = std::labs(there.left - here.left);
        break;
      case TKey::Left:
        ahead = here.left - there.left;
        aside = std::labs(there.top - here.top);
        break;
      case TKey::Right:
        ahead = there.left - here.left;
        aside = std::labs(there.top - here.top);
        break;
      default:
        return nullptr;
    }
    // Buttons level with or behind this one never count, so past the last button in a direction
    // the result is null.
    if (ahead <= 0) continue;
    // Distance to the side weighs a quarter of distance ahead. From a button at top 0, one 20
    // below in the same column scores 80, and one 10 below but 50 to the side scores 90, so the
    // first wins.
    const long distance = ahead * 4 + aside;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = other;
    }
  }
  return best;
}

bool TRadioButton::KeyDown(TKey key, TShiftState, bool repeat) {
  switch (key) {
    case TKey::Space:
      if (!repeat) Click();
      return true;
    case TKey::Up:
    case TKey::Down:
    case TKey::Left:
    case TKey::Right:
      if (TRadioButton* next = NeighbourToward(key)) {
        next->SetFocus();
        next->Click();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace forms
