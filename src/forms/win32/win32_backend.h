#pragma once
// The native Win32 backend: one top-level window per form, native child windows for the
// windowed controls, window timers, the system's message box and beep.
//
// What it implements, of forms/backend.h: every call. A form is a top-level window painted by
// the form through a back buffer (form_window.*), with scroll bars for AutoScroll; the
// windowed controls are the system's own child windows (control_peers.*: BUTTON, owner-drawn
// for a glyph button, BUTTON as a radio button that never checks itself, STATIC, the progress
// bar painted with the layer's filled part, a bevelled panel class); every finger and pen comes
// as pointer messages; accessible names by dynamic annotation; the task-bar window and its
// icons; MessageBoxW placed by a hook; MessageBeep.
//
// What it does not: decide anything the layer decides; make a mouse of a touch (the layer
// drops the ones the system makes); use IsDialogMessage (keys are routed to the form first);
// WM_TOUCH (the pointer messages carry every finger).
//
// What it adds to the contract of forms/backend.h, which leaves it implicit there:
//  - Places and sizes are pixels at 96 dpi (the layout's, or a zoomed window's own), the
//    screen's too: every place on the desktop (PrimaryScreen, the primary monitor's work area;
//    Monitors, whole monitors; a window's Frame) is in 96-dpi pixels of the primary monitor.
//    Each window scales its own by its monitor's resolution, with every edge rounded by one
//    rule so that boxes which touch in the window touch on the screen.
//  - A form's frame is the desktop's, at its monitor's resolution (AdjustWindowRectExForDpi
//    around the client area the layer gives), where PlaceFrame puts a frame of that outer size
//    on TForm::OuterBox and the monitor's work area, all three in the desktop's device pixels.
//  - Full screen: a WS_POPUP window over the whole monitor, its placement and styles kept from
//    before; the desktop puts its task bar beneath a window that covers the monitor and is
//    active.
//  - The backend owns the message loop: keys are taken from it before any native control
//    sees them, so every key goes to the form and no control acts on one by itself.
//  - Windows' mouse capture follows the layer's: it is taken while the layer holds a capture
//    and given up when the layer ends it; a capture the desktop takes away (WM_CAPTURECHANGED)
//    is reported to TForm::CaptureLost.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/backend.h"
#include "forms/win32/app_window.h"
#include "forms/win32/desktop.h"
#include "forms/win32/fonts.h"
#include "forms/win32/window_icons.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class FormWindow;

class Win32Backend : public forms::Backend, public Desktop {
 public:
  // Makes the program's hidden windows; call on the thread that runs the loop.
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button) override;
  std::unique_ptr<ControlPeer> CreateRadioButtonPeer(TRadioButton& radio) override;
  std::unique_ptr<ControlPeer> CreateStaticTextPeer(TStaticText& text) override;
  std::unique_ptr<ControlPeer> CreateProgressBarPeer(TProgressBar& bar) override;
  std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel& panel) override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) override;
  void SetApplicationTitle(std::string_view title) override;
  void SetApplicationIcon(const TIcon& icon) override;
  void MessageBox(const MessageBoxLayout& box) override;
  int MessageTextWidth(std::string_view text) override;
  void Beep(std::string_view description) override;
  TSize MeasureText(const TFont& font, std::string_view text) override;
  int WrappedTextHeight(const TFont& font, std::string_view text, int width) override;
  TRect PrimaryScreen() override;
  std::vector<TRect> Monitors() override;
  void Run() override;
  void Quit() override;

  // Runs the loop until `done` holds or the program quits (the quit is passed on to the
  // outer loop).
  template <class Done>
  void RunUntil(Done done) {
    MSG msg;
    while (!done()) {
      if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      Dispatch(msg);
    }
  }
  // One message: keys go to their form first, everything else to its window.
  void Dispatch(const MSG& msg);

  // --- Desktop: what the windows ask of the backend.
  FontCache& fonts() override { return fonts_; }
  AppWindow& appWindow() override { return appWindow_; }
  WindowIcons& icons() override { return icons_; }
  HWND mainWindow() const override;
  const std::vector<FormWindow*>& windows() const override { return windows_; }
  void windowMade(FormWindow& window) override;
  void windowGone(FormWindow& window) override;
  void runUntil(const std::function<bool()>& done) override { RunUntil(done); }

  // Every form's capture is made to match the layer's (before a modal box runs its own loop).
  void FollowCaptures();

 private:
  class Timers;
  bool RouteKey(const MSG& msg);
  FontCache fonts_;
  // Before the windows that show them, so they go after them.
  WindowIcons icons_;
  AppWindow appWindow_;
  std::unique_ptr<Timers> timers_;
  std::vector<FormWindow*> windows_;
  bool comStarted_ = false;
};

}  // namespace forms::win32
