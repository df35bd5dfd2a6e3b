/*
 * Translates Windows keyboard, mouse and pointer input into the layer's keys, shift states, mouse
 * actions and touch phases. Every translation that can miss returns nullopt for input it does not
 * map. heldKeys reads the key state at the moment it is called, while toShiftState uses only the
 * flags the message carried plus the caller's Alt.
 */
#include "forms/win32/input.h"

namespace forms::win32 {

std::optional<TKey> toKey(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB:
      return TKey::Tab;
    case VK_RETURN:
      return TKey::Enter;
    case VK_ESCAPE:
      return TKey::Escape;
    case VK_SPACE:
      return TKey::Space;
    case VK_LEFT:
      return TKey::Left;
    case VK_UP:
      return TKey::Up;
    case VK_RIGHT:
      return TKey::Right;
    case VK_DOWN:
      return TKey::Down;
    case VK_F11:
      return TKey::F11;
    // A letter's virtual-key code is its uppercase character, so 'Q' matches whether or not Shift
    // is held.
    case 'Q':
      return TKey::Q;
    default:
      return std::nullopt;
  }
}

TShiftState heldKeys() {
  unsigned bits = 0;
  // The high bit of GetKeyState: the key is down.
  if (GetKeyState(VK_SHIFT) < 0) bits |= ssShift;
  if (GetKeyState(VK_CONTROL) < 0) bits |= ssCtrl;
  if (GetKeyState(VK_MENU) < 0) bits |= ssAlt;
  return TShiftState::fromBits(bits);
}

TShiftState toShiftState(WPARAM mkFlags, bool alt) {
  unsigned bits = 0;
  if (mkFlags & MK_SHIFT) bits |= ssShift;
  if (mkFlags & MK_CONTROL) bits |= ssCtrl;
  if (alt) bits |= ssAlt;
  // Only this function reports mouse buttons; heldKeys sets modifier bits alone.
  if (mkFlags & MK_LBUTTON) bits |= ssLeft;
  if (mkFlags & MK_RBUTTON) bits |= ssRight;
  if (mkFlags & MK_MBUTTON) bits |= ssMiddle;
  return TShiftState::fromBits(bits);
}

std::optional<MouseMessage> toMouseMessage(UINT message) {
  using enum MouseAction;
  using enum TMouseButton;
  switch (message) {
    case WM_MOUSEMOVE:
      // A move still fills the button field with mbLeft; the buttons held during it come from
      // toShiftState.
      return MouseMessage{Move, mbLeft, false};
    case WM_LBUTTONDOWN:
      return MouseMessage{Down, mbLeft, false};
    case WM_LBUTTONDBLCLK:
      // Windows sends the double-click message in place of the second press, so it maps to a Down
      // with doubleClick set rather than to a separate message.
      return MouseMessage{Down, mbLeft, true};
    case WM_LBUTTONUP:
      return MouseMessage{Up, mbLeft, false};
    case WM_RBUTTONDOWN:
      return MouseMessage{Down, mbRight, false};
    case WM_RBUTTONDBLCLK:
      return MouseMessage{Down, mbRight, true};
    case WM_RBUTTONUP:
      return MouseMessage{Up, mbRight, false};
    case WM_MBUTTONDOWN:
      return MouseMessage{Down, mbMiddle, false};
    case WM_MBUTTONDBLCLK:
      return MouseMessage{Down, mbMiddle, true};
    case WM_MBUTTONUP:
      return MouseMessage{Up, mbMiddle, false};
    default:
      return std::nullopt;
  }
}

std::optional<TouchPhase> toTouchPhase(UINT message) {
  switch (message) {
    // Only down, update and up are mapped; other pointer messages, such as entering or leaving,
    // give nothing.
    case WM_POINTERDOWN:
      return TouchPhase::Down;
    case WM_POINTERUPDATE:
      return TouchPhase::Move;
    case WM_POINTERUP:
      return TouchPhase::Up;
    default:
      return std::nullopt;
  }
}

}  // namespace forms::win32
