#pragma once
// A form's native window: a top-level window whose client area the form paints (through a
// back buffer, so a drag never flickers) and whose mouse input it routes, with the native
// child windows of its windowed controls above the painting. Its pixels are the window's
// (96-dpi pixels, the layout's unless the form is zoomed), scaled to the monitor's device
// pixels here and nowhere else.

#include <string>

#include "forms/backend.h"
#include "forms/form.h"
#include "forms/win32/dpi.h"
#include "forms/win32/native_window.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class Desktop;

class FormWindow : public FormPeer, public NativeWindow {
 public:
  FormWindow(Desktop& backend, TForm& form);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  void Sync() override;
  void Invalidate(const TRect& clientRect) override;
  void ExtentChanged() override;
  void SetFullScreen(const TRect& monitor) override;
  TRect Frame() const override;
  void Show() override;
  void Hide() override;
  void ShowFocus(TWinControl* control) override;
  void AccessibleChanged(const TControl& control) override;
  void RunModal() override;
  void EndModal() override;

  HWND hwnd() const override { return hwnd_; }
  TForm& form() const { return form_; }
  // The resolution of the monitor the window is on.
  Scale scale() const { return scale_; }
  // How far the client area is scrolled, in device pixels.
  POINT scrollOffset() const { return scroll_; }
  // Windows' capture is taken or given up to match the layer's.
  void FollowCapture();
  // Puts the keyboard focus where the layer last said.
  void ApplyFocus();
  // Shows focus rectangles from now on: the keyboard is in use.
  void ShowFocusCues();
  // A finger or pen on the window or on any of its native controls (a pointer message, its
  // screen position in lParam), or a pointer the window system took over: reported to the
  // layer, which decides what it does.
  void Pointer(UINT message, WPARAM wParam, LPARAM lParam);
  // The form window `hwnd` belongs to (its own or a child's), if any.
  static FormWindow* Of(HWND hwnd);
  // The window showing `form`, if it has one yet.
  static FormWindow* OfForm(const TForm* form);

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint();
  void Mouse(UINT message, WPARAM wParam, LPARAM lParam);
  void Scrolled(int bar, WORD request);
  void UpdateScrollBars();
  void ScrollTo(POINT offset);
  void DpiChanged(int dpi, const RECT* suggested);
  void ApplyBounds();
  void SyncChildren();
  void CoverMonitor(const RECT& monitor);
  void LeaveFullScreen();
  // Tells the layer the client area's size in window pixels, when it changed.
  void ReportClientSize();

  Desktop& backend_;
  TForm& form_;
  HWND hwnd_ = nullptr;
  Scale scale_;
  POINT scroll_{0, 0};
  TRect appliedBounds_{};
  TSize reportedClient_{-1, -1};
  // Full screen, and the window as it was before it, to be given back on leaving.
  bool fullScreen_ = false;
  WINDOWPLACEMENT placement_{};
  LONG_PTR style_ = 0;
  HWND activeBefore_ = nullptr;
  HWND focus_ = nullptr;  // the child the layer shows the focus on; none: the window itself
  bool releasingCapture_ = false;
  bool modalDone_ = false;
  int scrollDepth_ = 0;
  bool shownOnce_ = false;
  bool painted_ = false;
  std::wstring description_;  // the painted texts screen readers were last told of
};

}  // namespace forms::win32
