#pragma once
// The one narrow interface between the component layer and a toolkit.
//
// What a backend implements:
//  - a native window per form (FormPeer) and a timer (TimerPeer), and a native widget
//    (ControlPeer) for each kind of windowed control, one creation call per kind (a button, a
//    radio button, a static text, a progress bar, a panel; a TBitBtn is a button): each is pure,
//    so a backend that lacks a kind does not build, and the layer makes each control's peer
//    through its own kind's call (TWinControl::CreatePeer). Each peer re-reads the layer's
//    properties when told to; a button's or radio button's widget shows itself pressed when
//    told to (ControlPeer::ShowPressed);
//  - a Painter over its drawing surface, handed to TForm::Paint for every repaint;
//  - a progress bar that shows the part TProgressBar::FilledRect gives, painted or native;
//  - text in the face ChooseFace (forms/font_faces.h) picks among the faces its font system
//    has and draws at any size (a bitmap face that cannot scale counts as absent; Win32:
//    EnumFontFamiliesExW's RASTER_FONTTYPE), asked once per font name;
//  - the plain message box as MessageBoxLayout lays it out (the wrap width; the place, asked
//    with the box's outer size once that is known), and the width of its text on one line
//    (MessageTextWidth); its look (font, margins, the OK button) is the platform's;
//  - the bell, handing its description to a sound system that shows one (or dropping it);
//  - the application icon on every window, from the data it is handed (SetApplicationIcon);
//  - text measures, the primary screen and every monitor (Monitors), the loop;
//  - the zoom, in window pixels: a form's layout may be shown scaled (its window full screen,
//    or opened over a full-screen one). The layer maps every box and font itself, so a backend
//    draws and places only what it is handed, in its window's client pixels (its canvas's; the
//    layout's own while not zoomed): Painter calls come mapped; a native control goes to
//    TControl::ShownBounds in its parent, in TControl::ShownFont, with frames and glyphs at
//    TControl::ShownLength, a TBitBtn's glyph and caption where TBitBtn::ShownLayout puts them;
//    the window's client area is TForm::WindowClientSize, and the desktop's frame around it, of
//    whatever size the desktop makes it, goes where PlaceFrame (forms/placement.h) puts a frame
//    of that outer size on TForm::OuterBox, with the work area of the monitor holding that box;
//    the canvas reaches at least TForm::ScrollExtent (nothing in full screen, so no scroll bar
//    shows), and a step of a scroll bar moves it TForm::ScrollLine. Window pixels become
//    device pixels by the backend's own ratio (Qt's device pixel ratio, Win32's DPI), as ever;
//    a picture filled at a new shown size is a new size, never a stretched image of another;
//  - full screen (FormPeer::SetFullScreen): the window covers the monitor it is handed, with
//    no frame, caption bar or scroll bar, above the desktop's panels; handed an empty
//    rectangle, it becomes again exactly what it was (frame, outer size, place, maximised or
//    not), which the backend keeps itself (Win32: GetWindowPlacement before, then WS_POPUP
//    over the monitor; SetWindowPlacement and the old styles after). It may be told before
//    the first Show: the window then first shows full screen. It reports the client size the
//    window system gave it to TForm::ClientResized, every time it changes, in full screen or
//    not; the layer sets the zoom from that. F11 reaches the layer as TKey::F11 (Win32:
//    VK_F11, which arrives as WM_KEYDOWN); Esc is only the boxes' key;
//  - reports of input, unchanged, in the form's client coordinates (the window's pixels,
//    which the layer maps to the layout):
//    * mouse events to TForm::DispatchMouse, with MouseOrigin::Touch for those the window
//      system made of a touch (Qt: the event's device is a touch screen; Win32: mouse messages
//      whose GetMessageExtraInfo() & 0xFFFFFF00 is 0xFF515700);
//    * every finger to TForm::DispatchTouch as it goes down, moves and is lifted, each with an
//      id of its own, on the canvas and on the native controls alike: the controls take no
//      touch of their own, nor a mouse made of one (Win32: WM_POINTERDOWN, WM_POINTERUPDATE
//      and WM_POINTERUP); a touch the window system takes over to
//      TForm::TouchCancelled (Qt: QEvent::TouchCancel; Win32: POINTER_FLAG_CANCELED or
//      WM_POINTERCAPTURECHANGED);
//    * keys to TForm::KeyPressed (Q too, for a locked game's chord, with Ctrl and Shift held),
//      the close box, Alt+F4 and the window manager's close to TForm::CloseRequested, which
//      the window obeys only as the layer does (a locked main window stays up), a native
//      button's click to its control, a mouse press on a native control to
//      TWinControl::SetFocus;
//    * a change of the window's state the window system made by itself (a window manager's
//      minimise, its leaving full screen) to TForm::WindowStateChanged (Qt: the window's
//      QEvent::WindowStateChange); a minimise the desktop asks first goes only where
//      TForm::MinimiseAllowed says (Win32: WM_SYSCOMMAND's SC_MINIMIZE);
//    * the end of the desktop session (the user logs off, the machine shuts down) to
//      TForm::SessionEnding, at once, never refusing it (Qt: the Quit event its
//      session management sends the application when the session manager says "die"; Win32:
//      WM_QUERYENDSESSION answered TRUE, then WM_ENDSESSION).
// Implicit in this contract, and to be kept by every backend (forms/win32/win32_backend.h says how
// Win32 keeps it): places and sizes are pixels at 96 dpi (the layout's, or the window's while
// zoomed), the screen's too, and the backend scales them to the device; keys reach the form before
// any native control acts on them; the toolkit's mouse capture follows the layer's (taken while the
// layer holds one, given up when it ends, and a capture the desktop takes away ends the layer's
// with a left release where the pointer was last seen).
//
// What a backend never decides: who gets a mouse event, a touch or a key; the zoom's factor, offset
// and rounding, and which monitor a full-screen window covers; what a finger does (which one drags,
// what a tap on a control does, what the others do); where the focus goes or whether it moves; when
// a timer restarts; what a modal box does to a drag; how a windowless control is drawn; how much of
// a progress bar is filled; where a window or a message box goes and how wide its message runs;
// which face stands in for a missing one; what the program says (the texts and the bell's
// description come from the game). The layer decides all of these.
//
// The headless backend stands for a toolkit in tests and benchmarks: a virtual clock, recorded
// boxes, beeps, repaints, paint calls, focus and pressed looks, and scripted answers for modal
// boxes and forms.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "forms/graphics.h"
#include "forms/picture.h"
#include "forms/types.h"

namespace forms {

class TForm;
class TControl;
class TWinControl;
class TTimer;
class TButton;
class TRadioButton;
class TStaticText;
class TProgressBar;
class TPanel;

// The native side of a windowed control.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  // Re-read every property of the control and show it.
  virtual void Sync() = 0;
  // A finger holds the control down (a button or a radio button shows itself pressed), or no
  // longer does. Only for a touch: a native control shows its own mouse presses itself.
  virtual void ShowPressed(bool /*pressed*/) {}
};

// How text is laid into a box.
struct TextLayout {
  TAlignment alignment = TAlignment::taLeftJustify;
  // Break lines at word boundaries to fit the box's width.
  bool wordWrap = false;
};

// Drawing on a form's client area, in the window's client pixels (the layer has mapped every
// box and font for the zoom). Nothing is drawn outside the clip, nor outside the part of the
// window being repainted.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void SetClip(const TRect& clip) = 0;
  virtual void FillRect(const TRect& box, const TColor& colour) = 0;
  // Fills a picture's shapes, in their order, each over the earlier ones: every shape's
  // polygons together by the even-odd rule (alternate filling: a polygon inside another makes
  // a hole), in the shape's colour, with no outline and hard edges (no smoothing, which would
  // mix in colours the picture does not have). Nothing is painted where no shape lies: the
  // picture is see-through there. The points are in layer pixels relative to `fill.box`'s
  // top-left corner, with fractions; a device pixel is covered when its centre is inside.
  // With GDI: scale each point to device pixels and round it, add the device pixel of the box's
  // corner (so a picture leaves the same pixels wherever its box stands), select a null pen, a
  // solid brush and ALTERNATE, and call PolyPolygon once a shape. The same picture and box
  // size always give the same pixels, so a backend may render each pair once and copy it.
  virtual void FillPolygons(const TPolygonFill& fill) = 0;
  // Lines start at the box's top edge; each is aligned within the box's width.
  virtual void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                        const TRect& box) = 0;
};

// The native window of a form.
class FormPeer : public ControlPeer {
 public:
  // Windowless controls changed in this client rectangle (window pixels) and must be repainted.
  virtual void Invalidate(const TRect& clientRect) = 0;
  // TForm::ScrollExtent changed (the scroll bars may come or go).
  virtual void ExtentChanged() = 0;
  // Full screen over `monitor` (its rectangle on the desktop), or, for an empty rectangle,
  // the window exactly as it was before; the checklist above says what it takes. A backend
  // without it stays windowed: the layer then never zooms, as no size comes back.
  virtual void SetFullScreen(const TRect& /*monitor*/) {}
  // The window's outer rectangle on the desktop now, wherever the player has moved it; empty
  // when the backend cannot tell (the layer then takes the form's own place).
  virtual TRect Frame() const { return {}; }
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

// The plain message box as the layer lays it out; its look (font, margins, the OK button) is
// the platform's.
struct MessageBoxLayout {
  std::string_view title, text;
  // 0: the message stays on one line; otherwise it wraps at word boundaries within exactly this
  // many pixels.
  int wrapWidth = 0;
  // The box's outer rectangle on the desktop for its outer size (frame included): asked once,
  // when the backend knows that size, before the box shows.
  std::function<TRect(TSize outer)> place;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<FormPeer> CreateFormPeer(TForm& form) = 0;
  // A native widget for each kind of windowed control, a child of its parent's, which already
  // has its peer; synced once made. Never null: the layer takes none as an error.
  // A push button; a TBitBtn too, whose glyph and caption go where TBitBtn::ShownLayout puts
  // them.
  virtual std::unique_ptr<ControlPeer> CreateButtonPeer(TButton& button) = 0;
  // A radio button that never checks itself: its click asks the layer (TRadioButton::Click).
  virtual std::unique_ptr<ControlPeer> CreateRadioButtonPeer(TRadioButton& radio) = 0;
  virtual std::unique_ptr<ControlPeer> CreateStaticTextPeer(TStaticText& text) = 0;
  virtual std::unique_ptr<ControlPeer> CreateProgressBarPeer(TProgressBar& bar) = 0;
  virtual std::unique_ptr<ControlPeer> CreatePanelPeer(TPanel& panel) = 0;
  virtual std::unique_ptr<TimerPeer> CreateTimerPeer(TTimer& timer) = 0;

  // The program's name as the desktop shows it beside its windows (its task-bar button);
  // set before the first window is made.
  virtual void SetApplicationTitle(std::string_view title) = 0;
  // The icon of every window and of the program on the desktop; handed over before the first
  // window is made, and lives as long as the program. Windows that exist already take it too.
  virtual void SetApplicationIcon(const TIcon& icon) = 0;
  // The plain modal message box, captioned `title`, with one OK button that Enter and Esc press
  // too: shows it as laid out and returns when the player has closed it.
  virtual void MessageBox(const MessageBoxLayout& box) = 0;
  // The width of `text` on one line in the message box's own font.
  virtual int MessageTextWidth(std::string_view text) = 0;
  // Rings the bell once and returns at once, without waiting for any sound. `description`
  // says what it means, in the program's words, for a desktop that lists the sounds it plays
  // (empty: nothing to say).
  virtual void Beep(std::string_view description) = 0;

  virtual TSize MeasureText(const TFont& font, std::string_view text) = 0;
  // The height of `text` wrapped at word boundaries within `width`.
  virtual int WrappedTextHeight(const TFont& font, std::string_view text, int width) = 0;
  // The primary monitor's rectangle on the virtual desktop (which spans every monitor): the
  // desktop's centre, where centred windows go, is its centre.
  virtual TRect PrimaryScreen() = 0;
  // Every monitor's rectangle on the virtual desktop, the primary one first.
  virtual std::vector<TRect> Monitors() { return {PrimaryScreen()}; }

  virtual void Run() = 0;
  virtual void Quit() = 0;
  // Milliseconds on a clock that only goes forward, from any start: what the layer times its
  // own rules on (a locked game's chord). The headless backend's is its virtual clock.
  virtual std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace forms
