#pragma once
// The native window behind a peer, and the notifications a child window sends its parent,
// known without the classes that make them: a form's window and the controls' child windows
// both name their window through NativeWindow, and a parent's procedure hands its children's
// notifications on through ChildNotifications.

#include "forms/control.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class NativeWindow {
 public:
  virtual HWND hwnd() const = 0;

 protected:
  ~NativeWindow() = default;
};

// The window a control's children live in: a form's window, a panel's, or none.
HWND nativeWindowOf(const TWinControl& control);

// What a child window answers its parent for.
class ChildNotifications {
 public:
  // A notification the child sends its parent (BN_CLICKED).
  virtual void Command(WORD /*code*/) {}
  // The colours a static or button control paints its text and background with.
  virtual HBRUSH Colours(HDC dc) = 0;
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

  // The child window's own answerer, if it is one of ours.
  static ChildNotifications* Of(HWND hwnd);

 protected:
  ~ChildNotifications() = default;
  // Made known as the answerer for `hwnd`, or no longer.
  void Attach(HWND hwnd);
  static void Detach(HWND hwnd);
};

// Messages a parent window gets from its children (WM_COMMAND, WM_CTLCOLOR*, WM_DRAWITEM):
// handled for our own children; false for anything else.
bool childNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace forms::win32
