#pragma once
// The native child windows of the windowed controls: push buttons, radio buttons, the score
// bar, static texts and panels.

#include <memory>

#include "forms/backend.h"
#include "forms/control.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class Win32Backend;

// What every child window shares: its place, flags, font and colours.
class ChildWindow : public ControlPeer {
 public:
  ~ChildWindow() override;
  ChildWindow(const ChildWindow&) = delete;
  ChildWindow& operator=(const ChildWindow&) = delete;

  void Sync() override;
  HWND hwnd() const { return hwnd_; }
  TWinControl& control() const { return control_; }

  // Notifications the child sends its parent window.
  virtual void Command(WORD /*code*/) {}
  // The colours a static or button control paints its text and background with.
  virtual HBRUSH Colours(HDC dc);
  virtual bool DrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

  static ChildWindow* Of(HWND hwnd);

 protected:
  ChildWindow(Win32Backend& backend, TWinControl& control);
  // Makes the window, above every sibling made before it.
  void Create(const wchar_t* windowClass, DWORD style);
  virtual void SyncOwn() {}
  // A message to the child itself, before its own window procedure sees it.
  virtual bool Intercept(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return false; }
  // For a child that paints its client area itself (PaintClient) rather than as the system
  // would: takes the messages that erase and paint it; false for any other message.
  bool PaintedHere(UINT message, WPARAM wParam);
  virtual void PaintClient(HDC /*dc*/) {}

  Win32Backend& backend_;
  TWinControl& control_;
  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  HFONT font_ = nullptr;
  std::wstring name_;
};

// A child window for each kind of windowed control (none when its parent has no window).
std::unique_ptr<ControlPeer> createButtonPeer(Win32Backend& backend, TButton& button);
std::unique_ptr<ControlPeer> createRadioButtonPeer(Win32Backend& backend, TRadioButton& radio);
std::unique_ptr<ControlPeer> createStaticTextPeer(Win32Backend& backend, TStaticText& text);
std::unique_ptr<ControlPeer> createProgressBarPeer(Win32Backend& backend, TProgressBar& bar);
std::unique_ptr<ControlPeer> createPanelPeer(Win32Backend& backend, TPanel& panel);

// The window a control's children live in: a form's window, a panel's, or none.
HWND nativeWindowOf(const TWinControl& control);

// Messages a parent window gets from its children (WM_COMMAND, WM_CTLCOLOR*, WM_DRAWITEM):
// handled for our own children; false for anything else.
bool childNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace forms::win32
