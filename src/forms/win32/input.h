#pragma once
// Pure translations of Windows input into the layer's values.

#include <optional>

#include "forms/types.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

// The layer's key for a virtual-key code, if it is one the windows react to.
std::optional<TKey> toKey(WPARAM virtualKey);

// Shift, Ctrl and Alt as they are held now, from the keyboard's state as this thread sees it.
TShiftState heldKeys();

// The buttons and keys held during a mouse message, from its MK_ flags; Alt has no MK_ flag
// and comes from `alt`.
TShiftState toShiftState(WPARAM mkFlags, bool alt);

struct MouseMessage {
  MouseAction action;
  TMouseButton button;
  bool doubleClick;
};
// What a client-area mouse message means to the layer; nothing for messages it does not know
// (the X buttons, the wheel, the non-client area).
std::optional<MouseMessage> toMouseMessage(UINT message);

// Whether the window system made a mouse message of a touch or a pen: it then marks the
// message's extra information (GetMessageExtraInfo) with this signature.
constexpr bool madeOfTouch(LPARAM extraInfo) {
  return (static_cast<unsigned long long>(extraInfo) & 0xFFFFFF00u) == 0xFF515700u;
}

// What a pointer message (a finger or a pen on the screen) means to the layer; nothing for a
// message that is not one. A cancelled touch ends with WM_POINTERUP marked cancelled.
std::optional<TouchPhase> toTouchPhase(UINT message);

// The signed client coordinates packed in a mouse message's lParam (negative left of or above
// the client area while the mouse is captured).
inline POINT pointOf(LPARAM lParam) {
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

}  // namespace forms::win32
