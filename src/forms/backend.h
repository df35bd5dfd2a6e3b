#pragma once
// The one narrow interface between the component layer and a toolkit.
//
// What a backend implements:
//  - a native window per form (FormPeer), a native widget per windowed control (ControlPeer)
//    and a timer (TimerPeer), each re-reading the layer's properties when told to;
//  - a Painter over its drawing surface, handed to TForm::Paint for every repaint;
//  - the plain message box, the beep, text and picture measures, the primary screen, the loop;
//  - reports of input, unchanged: mouse events to TForm::DispatchMouse, keys to
//    TForm::KeyPressed, the close box to TForm::CloseRequested, a native button's click to
//    its control, a press on a native control to TWinControl::SetFocus.
// Implicit in this contract, and to be kept by every backend (forms/win32/win32_backend.h
// says how Win32 keeps it): places and sizes are layout pixels at 96 dpi, the screen's too,
// and the backend scales them to the device; keys reach the form before any native control
// acts on them; the toolkit's mouse capture follows the layer's (taken while the layer holds
// one, given up when it ends, and a capture the desktop takes away ends the layer's with a
// left release where the pointer was last seen).
// What a backend never decides: who gets a mouse event or a key, where the focus goes or
// whether it moves, when a timer restarts, what a modal box does to a drag, how a windowless
// control is drawn, where a window is placed. The layer decides all of these.
// The headless backend stands for a toolkit in tests and benchmarks: a virtual clock, recorded
// boxes, beeps, repaints, paint calls and focus, and scripted answers for modal boxes and forms.

#include <memory>
#include <string_view>

#include "forms/graphics.h"
#include "forms/types.h"

namespace forms {

class TForm;
class TControl;
class TWinControl;
class TTimer;

// The native side of a windowed control.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // Re-read every property of the control and show it.
  virtual void Sync() = 0;
};

// How text is laid into a box.
struct TextLayout {
  TAlignment alignment = TAlignment::taLeftJustify;
  // Break lines at word boundaries to fit the box's width.
  bool wordWrap = false;
};

// Drawing on a form's client area, in client coordinates. Nothing is drawn outside the clip,
// nor outside the part of the window being repainted.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void SetClip(const TRect& clip) = 0;
  virtual void FillRect(const TRect& box, const TColor& colour) = 0;
  // The whole named picture stretched over `box`, each axis on its own scale, see-through
  // wherever the picture has no shape.
  virtual void DrawPicture(std::string_view name, const TRect& box) = 0;
  // Lines start at the box's top edge; each is aligned within the box's width.
  virtual void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                        const TRect& box) = 0;
};

// The native window of a form.
class FormPeer : public ControlPeer {
 public:
  // Windowless controls changed in this client rectangle and must be repainted.
  virtual void Invalidate(const TRect& clientRect) = 0;
  // The extent of the visible controls changed (the scroll bars may come or go).
  virtual void ExtentChanged() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Shows the keyboard focus on `control`, or on no control at all.
  virtual void ShowFocus(TWinControl* control) = 0;
  // A windowless control was shown, hidden or given new text; screen readers that keep
  // what they read must hear of it.
  virtual void AccessibleChanged(const TControl& /*control*/) {}
  // Shows the window and runs a nested loop until EndModal.
  virtual void RunModal() = 0;
  virtual void EndModal() = 0;
};

class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  // Starts the wait afresh: the next tick comes one full interval from now.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
  // The control's parent already has its peer.
  virtual std::unique_ptr<ControlPeer> CreateControlPeer(TWinControl& control) = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) = 0;

  // The program's name as the desktop shows it beside its windows (its task-bar button);
  // set before the first window is made.
  virtual void SetApplicationTitle(std::string_view title) = 0;
  // The plain modal message box: returns when the player has closed it.
  virtual void MessageBox(std::string_view title, std::string_view text) = 0;
  // Rings the bell once and returns at once, without waiting for any sound.
  virtual void Beep() = 0;

  virtual TSize MeasureText(const TFont& font, std::string_view text) = 0;
  // The height of `text` wrapped at word boundaries within `width`.
  virtual int WrappedTextHeight(const TFont& font, std::string_view text, int width) = 0;
  // A named picture's own size in pixels, or 0 x 0 when there is no such picture.
  virtual TSize PictureSize(std::string_view name) = 0;
  // The primary monitor's rectangle on the virtual desktop (which spans every monitor): the
  // desktop's centre, where centred windows go, is its centre.
  virtual TRect PrimaryScreen() = 0;

  virtual void Run() = 0;
  virtual void Quit() = 0;
};

}  // namespace forms
