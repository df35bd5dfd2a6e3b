#pragma once
// A top-level window: paints its windowless controls, routes the mouse among its
// controls with the capture rules, and can be shown modally.

#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/form_host.h"
#include "forms/form_site.h"
#include "forms/touch.h"
#include "forms/zoom.h"

namespace forms {

// poDesktopCenter: centred on the primary monitor when first shown.
enum class TPosition { poDesigned, poDesktopCenter };

// The classic sizeable frame: what lies between the outer size and the client area.
struct FrameMetrics {
  int border = 4;
  int caption = 19;
};
inline constexpr FrameMetrics classicFrame{};

class TForm : public TWinControl, public FormSite {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TPosition Position = TPosition::poDesigned;
  bool AutoScroll = true;
  TNotifyEvent OnCreate;

  // The outer size is Width x Height; the client area is what the frame leaves.
  int ClientWidth() const { return Width() - 2 * classicFrame.border; }
  int ClientHeight() const { return Height() - 2 * classicFrame.border - classicFrame.caption; }

  void Show();
  void Hide();

  // --- Full screen.
  // Whether the window covers its monitor, the layout scaled to fill it.
  bool FullScreen() const { return fullScreen_; }
  // On: the window covers the monitor it is on (most of it), without frame or scroll bars;
  // the layout is scaled by the largest factor at which the client area fits and centred, the
  // margins in Color. Off: the window as laid out, as it was before. Every place the game
  // reads and writes stays in layout pixels either way. May be set before the first show. The
  // main window of a locked game stays full screen.
  void SetFullScreen(bool on);
  // Whether the window must stay full screen: the main window of a locked game. A backend whose
  // platform can take full screen away without asking (a browser's Esc) asks for it again.
  bool KeptFullScreen() const { return IsMainForm() && host_.Lock().Locked(); }
  // The monitor the window covers in full screen (empty otherwise).
  const TRect& FullScreenMonitor() const { return monitor_; }
  // How the layout is shown in the window: identity for a window as laid out.
  const TZoom& Zoom() const override { return zoom_; }
  // Whether this is its application's main form, whose close ends the program.
  bool IsMainForm() const { return host_.MainForm() == this; }
  // The client size of the window when it is not full screen, in window pixels: the layout's,
  // scaled for a window opened over a full-screen one.
  TSize WindowClientSize() const;
  // The window's box on the desktop as the layer gives it: at the form's Left and Top, the
  // client area as shown (WindowClientSize) with the classic frame around it. The desktop's own
  // frame, of another size, goes where PlaceFrame (placement.h) puts it on this box.
  TRect OuterBox() const;
  // How far the canvas must reach for the scroll bars, in window pixels: the visible controls'
  // extent; nothing in full screen, where there are no scroll bars.
  TSize ScrollExtent() const;
  // How far one step of a scroll bar (a click on its arrow) moves the canvas: in
  // layout pixels, and in window pixels at the form's scale.
  static constexpr int kScrollLine = 16;
  int ScrollLine() const { return ShownLength(kScrollLine); }
  void Close() { CloseRequested(); }
  // Shows the form over the others, which take no input meanwhile, until it closes.
  TModalResult ShowModal();
  void SetModalResult(TModalResult r) override;

  // --- Reported by the backend, in the window's client pixels (the layout's unless zoomed).
  // A mouse event at client coordinates (x, y) that reached the form's own window. One that the
  // window system made of a touch (MouseOrigin::Touch) is dropped: that touch was reported as
  // a touch, and counts once.
  void DispatchMouse(MouseAction action, TMouseButton button, TShiftState shift, int x, int y,
                     MouseOrigin origin = MouseOrigin::Pointer);
  // One finger on a touch screen, told from the others by `id`, at client coordinates, on the
  // canvas or on a windowed control, with the modifier keys held (touch.h says what it does).
  // In a locked game, a finger put in the main window's corners in turn ends it (lock.h).
  void DispatchTouch(int id, TouchPhase phase, TShiftState keys, int x, int y);
  // The client area now measures width x height window pixels (in full screen, what the window
  // system gave; the zoom follows it).
  void ClientResized(int width, int height);
  // The client size the backend last reported.
  TSize ReportedClientSize() const { return clientSize_; }
  // The window system took the touch over (a gesture of the desktop's): every finger is gone.
  void TouchCancelled() { touch_.Cancelled(); }
  // The window system took the mouse capture away in the middle of a press (another program
  // or the desktop grabbed the pointer, the window lost the activation): the holder gets a left
  // release where the pointer was last routed, as if the button had been let go there, and the
  // rest of a touch that was dragging does nothing. Nothing happens without a capture.
  void CaptureLost();
  // The close box, the system menu, Alt+F4 or the window manager's close: a modal show ends,
  // the main window ends the program unless the game is locked (then nothing happens), any
  // other window hides.
  void CloseRequested();
  // The window system destroyed the window from outside (a tool, a window manager that died and
  // took its frames): as the close box, except that the main window ends the program even in a
  // locked game, since nothing could show it again and no key could reach it.
  void WindowDestroyed();
  // The window system minimised the window or took it out of full screen by itself (a window
  // manager's menu or keys, a desktop's "show the desktop"): a locked game's main window goes
  // back to full screen on its monitor at once; any other window stays as the player left it.
  void WindowStateChanged(bool minimised, bool fullScreen);
  // Whether the player may minimise the program now (a backend asks before it does so for a
  // key or a menu of the desktop's): not in a locked game.
  bool MinimiseAllowed() const { return !host_.Lock().Locked(); }
  // The desktop session is ending (log-off, shutdown): the program ends at once, locked or not.
  void SessionEnding() { host_.Terminate(); }
  // A key pressed while the window is active. `repeat`: the key is held and this is its
  // automatic repetition. In a locked game F11 does nothing and Ctrl+Shift+Q twice within two
  // seconds ends the program (lock.h), whichever window has the keys.
  void KeyPressed(TKey key, TShiftState shift, bool repeat = false);
  // Repaints `dirty`, in window pixels: the background (the margins too), then the visible
  // windowless controls, lowest first.
  void Paint(Painter& painter, const TRect& dirty) const;

  // --- Keyboard focus.
  // The control with the focus, or none: keys then reach no control.
  TWinControl* ActiveControl() const { return active_; }
  // Moves the focus to `control` if it can take it; otherwise nothing changes. nullptr takes
  // the focus off every control: keys then reach none until Tab or a press gives one the focus.
  void FocusControl(TWinControl* control) override;
  // The windowed controls in tab order: each one followed by the controls inside it.
  std::vector<TWinControl*> TabOrderList() const;
  // Moves the focus to the next (or previous) tab stop that can take it, going round.
  void SelectNext(bool forward);

  // --- Read by the backend.
  // Every windowless control, lowest first: the one order in which they are painted, found
  // under the pointer (topmost first) and read by screen readers. They all stand on the form.
  std::vector<TGraphicControl*> WindowlessControls() const;
  // The visible windowless controls, lowest first.
  std::vector<const TGraphicControl*> PaintOrder() const;
  // How far the visible controls reach right and down from the client origin.
  TSize ContentExtent() const;
  // Whether a modal box or another form's modal show blocks this form's input.
  bool InputBlocked() const override { return blockedBy_ > 0; }
  // The control holding the mouse capture; the form itself counts too.
  bool HasCapture() const { return capture_.active; }
  TControl* CaptureHolder() const { return capture_.holder; }

  // --- Used by the layer itself.
  // A mouse event at layout coordinates: the routing and capture rules.
  void RouteMouse(MouseAction action, TMouseButton button, TShiftState shift, int x,
                  int y) override;
  // The visible windowed control under (x, y), the innermost one where they stand in each other.
  TWinControl* WindowedControlAt(int x, int y) const override;
  void WindowlessChanged(const TRect& formRect) override;
  void WindowlessAccessibleChanged(const TControl& control) override;
  void ExtentMayHaveChanged() override;
  void FocusMayHaveGone() override;
  void ControlGone(TControl& control) override;
  TForm* AsForm() override { return this; }
  forms::Backend& Backend() const override { return host_.Backend(); }
  // A modal box is opening: the holder gets a left release at (-1, -1) first.
  void ReleaseCaptureForModal();
  void Block() { ++blockedBy_; }
  void Unblock() {
    if (blockedBy_ > 0) --blockedBy_;
  }

 protected:
  // Runs OnCreate; a window calls it once its whole layout is built.
  void DoCreate();

 private:
  FormPeer* formPeer() const { return static_cast<FormPeer*>(Peer()); }
  TControl* WindowlessControlAt(int x, int y) const;
  void PlaceOnFirstShow();
  void SetZoom(const TZoom& zoom);
  void ApplyFullScreen();
  void FocusFirst();
  void SetActive(TWinControl* control);
  TWinControl* ControlAnswering(TKey key) const;

  struct Capture {
    bool active = false;
    TControl* holder = nullptr;  // nullptr while the form itself holds it
  };
  FormHost& host_;
  std::string caption_;
  Capture capture_;
  // Where the pointer was last routed, and the keys and buttons then held: where a capture
  // the window system took away ends.
  int lastX_ = 0, lastY_ = 0;
  TShiftState lastShift_;
  TouchRouting touch_{*this};
  int blockedBy_ = 0;
  bool shownOnce_ = false;
  bool modal_ = false;
  TModalResult modalResult_ = mrNone;
  TSize lastExtent_;
  TWinControl* active_ = nullptr;
  bool fullScreen_ = false;
  TRect monitor_;
  TZoom zoom_;
  TSize clientSize_;  // as the backend last reported it
};

}  // namespace forms
