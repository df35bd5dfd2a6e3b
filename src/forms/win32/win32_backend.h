#pragma once
// The native Win32 backend: one top-level window per form, native child windows for the
// windowed controls, window timers, the system's message box and beep.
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
#include "forms/win32/fonts.h"
#include "forms/win32/window_icons.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class FormWindow;

class Win32Backend : public forms::Backend {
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

  FontCache& fonts() { return fonts_; }
  AppWindow& appWindow() { return appWindow_; }
  WindowIcons& icons() { return icons_; }
  // The window of the program's main form, once there is one.
  HWND mainWindow() const;
  // Every form's window, in the order they were made; each one adds and removes itself.
  const std::vector<FormWindow*>& windows() const { return windows_; }
  void windowMade(FormWindow& window);
  void windowGone(FormWindow& window);
  // Every form's capture is made to match the layer's (before a modal box runs its own loop).
  void FollowCaptures();
  // Called once, at the end of the main window's first paint (start-up measurements).
  std::function<void(HWND)> afterFirstPaint;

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
