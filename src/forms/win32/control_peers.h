#pragma once
// The native child windows of the windowed controls: push buttons, radio buttons, the score
// bar, static texts and panels.

#include <memory>

#include "forms/backend.h"
#include "forms/control.h"
#include "forms/win32/native_window.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class Desktop;

// What every child window shares: its place, flags, font and colours.
class ChildWindow : public ControlPeer, public NativeWindow, public ChildNotifications {
 public:
  ~ChildWindow() override;
  ChildWindow(const ChildWindow&) = delete;
  ChildWindow& operator=(const ChildWindow&) = delete;

  void Sync() override;
  HWND hwnd() const override { return hwnd_; }
  TWinControl& control() const { return control_; }
  HBRUSH Colours(HDC dc) override;

  static ChildWindow* Of(HWND hwnd);

 protected:
  ChildWindow(Desktop& backend, TWinControl& control);
  // Makes the window, above every sibling made before it.
  void Create(const wchar_t* windowClass, DWORD style);
  virtual void SyncOwn() {}
  // A message to the child itself, before its own window procedure sees it.
  virtual bool Intercept(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return false; }
  // For a child that paints its client area itself (PaintClient) rather than as the system
  // would: takes the messages that erase and paint it; false for any other message.
  bool PaintedHere(UINT message, WPARAM wParam);
  virtual void PaintClient(HDC /*dc*/) {}

  Desktop& backend_;
  TWinControl& control_;
  HWND hwnd_ = nullptr;

 private:
  static LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  HFONT font_ = nullptr;
  std::wstring name_;
};

// A child window for each kind of windowed control (none when its parent has no window).
std::unique_ptr<ControlPeer> createButtonPeer(Desktop& backend, TButton& button);
std::unique_ptr<ControlPeer> createRadioButtonPeer(Desktop& backend, TRadioButton& radio);
std::unique_ptr<ControlPeer> createStaticTextPeer(Desktop& backend, TStaticText& text);
std::unique_ptr<ControlPeer> createProgressBarPeer(Desktop& backend, TProgressBar& bar);
std::unique_ptr<ControlPeer> createPanelPeer(Desktop& backend, TPanel& panel);

}  // namespace forms::win32
