// How the window system's mouse buttons and held keys become the game's shift state.

#include "forms/qt/translate.h"

#include <gtest/gtest.h>

namespace forms::qt {
namespace {

// Each flag maps to exactly one shift bit, so any mix of keys and buttons must give the union of
// their bits; the all-on case checks that no two flags share a bit.
TEST(Translate, EveryModifierAndButtonBecomesItsOwnShiftBit) {
  struct Case {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
    TShiftState expected;
  } const cases[] = {
      {Qt::NoModifier, Qt::NoButton, {}},
      {Qt::ShiftModifier, Qt::NoButton, ssShift},
      {Qt::ControlModifier, Qt::NoButton, ssCtrl},
      {Qt::AltModifier, Qt::NoButton, ssAlt},
      {Qt::NoModifier, Qt::LeftButton, ssLeft},
      {Qt::NoModifier, Qt::RightButton, ssRight},
      {Qt::NoModifier, Qt::MiddleButton, ssMiddle},
      {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
       Qt::LeftButton | Qt::RightButton | Qt::MiddleButton,
       ssShift | ssCtrl | ssAlt | ssLeft | ssRight | ssMiddle},
      {Qt::ControlModifier, Qt::LeftButton, ssCtrl | ssLeft},
      {Qt::AltModifier, Qt::RightButton, ssAlt | ssRight},
      // Keys and buttons the game knows nothing of leave no trace.
      {Qt::MetaModifier | Qt::KeypadModifier, Qt::BackButton | Qt::ForwardButton, {}},
      {Qt::MetaModifier | Qt::ShiftModifier, Qt::ExtraButton4 | Qt::LeftButton, ssShift | ssLeft},
  };
  // The message prints both flag sets as raw integers, because the loop alone would not show which
  // row of the table failed.
  for (const Case& c : cases)
    EXPECT_EQ(toShiftState(c.keys, c.buttons), c.expected)
        << "keys " << c.keys.toInt() << ", buttons " << c.buttons.toInt();
}

// Left, right and middle each map to their own button; every other value, NoButton among them,
// gives std::nullopt, and the failure message names the button that slipped through.
TEST(Translate, OnlyTheThreeButtonsTheGameKnowsArePassedOn) {
  EXPECT_EQ(toMouseButton(Qt::LeftButton), TMouseButton::mbLeft);
  EXPECT_EQ(toMouseButton(Qt::RightButton), TMouseButton::mbRight);
  EXPECT_EQ(toMouseButton(Qt::MiddleButton), TMouseButton::mbMiddle);
  for (Qt::MouseButton other : {Qt::NoButton, Qt::BackButton, Qt::ForwardButton, Qt::ExtraButton5})
    EXPECT_EQ(toMouseButton(other), std::nullopt) << other;
}

}  // namespace
}  // namespace forms::qt
