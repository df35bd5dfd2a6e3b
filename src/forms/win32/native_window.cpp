/*
 * Finds the native window behind a control's peer, and lets a parent window's procedure pass its
 * children's notifications on to the child's answering object. That object is found through a
 * window property that holds a pointer to it: Attach stores the pointer, Of reads it back and
 * Detach removes it. childNotification hands WM_COMMAND, the two colour messages and WM_DRAWITEM
 * on to it.
 */
#include "forms/win32/native_window.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kAnswererProperty[] = L"Gomblo.Control";

}  // namespace

HWND nativeWindowOf(const TWinControl& control) {
  // A control whose peer is not a NativeWindow, or which has no peer, yields nullptr.
  const auto* window = dynamic_cast<const NativeWindow*>(control.Peer());
  return window ? window->hwnd() : nullptr;
}

ChildNotifications* ChildNotifications::Of(HWND hwnd) {
  // A window that was never attached has no such property, so GetPropW gives null and only
  // attached children are answered.
  return hwnd ? static_cast<ChildNotifications*>(GetPropW(hwnd, kAnswererProperty)) : nullptr;
}

void ChildNotifications::Attach(HWND hwnd) { SetPropW(hwnd, kAnswererProperty, this); }

void ChildNotifications::Detach(HWND hwnd) { RemovePropW(hwnd, kAnswererProperty); }

bool childNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      // For WM_COMMAND from a control, lParam is the child's handle and HIWORD(wParam) the
      // notification code.
      if (ChildNotifications* child = ChildNotifications::Of(reinterpret_cast<HWND>(lParam))) {
        child->Command(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (ChildNotifications* child = ChildNotifications::Of(reinterpret_cast<HWND>(lParam))) {
        // The returned brush becomes the message's result, and the system paints the control's
        // background with it.
        result = reinterpret_cast<LRESULT>(child->Colours(reinterpret_cast<HDC>(wParam)));
        return true;
      }
      return false;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      ChildNotifications* child = item ? ChildNotifications::Of(item->hwndItem) : nullptr;
      // When DrawItem returns false the message stays unhandled, so the caller's default handling
      // runs.
      if (child && child->DrawItem(*item)) {
        result = TRUE;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace forms::win32
