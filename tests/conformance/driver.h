#pragma once
// What the conformance table asks of a backend's test driver: native input sent the way the
// platform delivers it, and what the native side shows, read back from the native widgets.
// No toolkit in here: each backend's test program implements it over its own widgets.

#include <optional>
#include <string>
#include <vector>

#include "forms/backend.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/progress_bar.h"
#include "forms/radio_button.h"

namespace conformance {

// One finger in one step of a touch: where it went down, moved to or was lifted.
struct Finger {
  int id;
  forms::TouchPhase phase;
  int x, y;  // the form's client coordinates
};

// What a progress bar shows, read from its native widget.
struct BarShown {
  int min = 0, max = 0, position = 0;
  // The well inside the bar's frame, and the part of it painted as filled, both relative to
  // the bar's top-left corner; `filled` is empty when nothing is painted filled.
  forms::TRect inside, filled;
};

class Driver {
 public:
  virtual ~Driver() = default;
  virtual forms::Backend& Backend() = 0;
  // The form's window is on the screen and active: waits until the window system says so.
  virtual void Shown(forms::TForm& form) = 0;

  // --- Native input. Places are the form's client coordinates in the window's pixels (the
  // layout's unless the form is zoomed); `keys` are the modifier keys held (ssShift, ssCtrl,
  // ssAlt). The driver keeps the mouse buttons held, as the window system does.
  virtual void MousePress(forms::TForm& form, forms::TMouseButton button, forms::TShiftState keys,
                          int x, int y) = 0;
  virtual void MouseMove(forms::TForm& form, forms::TShiftState keys, int x, int y) = 0;
  virtual void MouseRelease(forms::TForm& form, forms::TMouseButton button, forms::TShiftState keys,
                            int x, int y) = 0;
  // Two clicks of a button at one place, quick enough for the window system to call it a double
  // click.
  virtual void DoubleClick(forms::TForm& form, forms::TMouseButton button, int x, int y) = 0;
  // A key pressed and released on `target`'s native widget. `repeat`: the press is the
  // automatic repetition of a key held down.
  virtual void Key(forms::TWinControl& target, forms::TKey key, forms::TShiftState keys,
                   bool repeat) = 0;
  // Why this platform's test cannot deliver touches, if it cannot.
  virtual std::optional<std::string> TouchUnavailable() = 0;
  // One step of a touch: the fingers listed went down, moved or were lifted; any other finger
  // still down stayed where it was.
  virtual void Touch(forms::TForm& form, const std::vector<Finger>& step) = 0;
  // The window system takes the touch over (a gesture of the desktop's): every finger is gone.
  virtual void TouchCancelled(forms::TForm& form) = 0;
  // A left press and release at (x, y), on the window or on the native control there, that
  // the window system made of a touch.
  virtual void MouseMadeOfTouch(forms::TForm& form, int x, int y) = 0;
  // The window system takes the mouse capture away in the middle of a press, as when another
  // window is activated over the form's.
  virtual void CaptureTakenAway(forms::TForm& form) = 0;
  // The close box of the form's window.
  virtual void CloseBox(forms::TForm& form) = 0;
  // Why this platform's test cannot end the desktop session, if it cannot.
  virtual std::optional<std::string> SessionEndUnavailable() = 0;
  // The desktop session ends (a log-off, a shutdown), as the window system tells a program:
  // true when the program let it end rather than holding it up.
  virtual bool EndSession(forms::TForm& form) = 0;
  // A left click in the middle of a native control, with the pointer.
  virtual void Click(forms::TWinControl& control) = 0;

  // --- What the native side shows.
  virtual bool Enabled(const forms::TWinControl& control) = 0;
  virtual bool Visible(const forms::TWinControl& control) = 0;
  // The text a control or a form's title bar shows, UTF-8, with '\n' between lines.
  virtual std::string Caption(const forms::TWinControl& control) = 0;
  virtual bool Checked(const forms::TRadioButton& radio) = 0;
  // Whether a button or a radio button looks pressed.
  virtual bool Pressed(const forms::TWinControl& control) = 0;
  // The native widget's box in the form's client coordinates.
  virtual forms::TRect Box(const forms::TWinControl& control) = 0;
  virtual BarShown Bar(const forms::TProgressBar& bar) = 0;
  // The control whose native widget has the keyboard focus; none when the focus is on the
  // window itself or elsewhere.
  virtual forms::TWinControl* Focused(forms::TForm& form) = 0;
  // The size of the window's client area, in the window's pixels.
  virtual forms::TSize ClientSize(forms::TForm& form) = 0;
  // The window's outer rectangle on the desktop, frame included, in the desktop's pixels.
  virtual forms::TRect Frame(forms::TForm& form) = 0;
  // Waits until the window system has done what the window was asked last (full screen on or
  // off) and the window has reported its new size.
  virtual void Settle(forms::TForm& form) = 0;
};

// The driver of the backend under test: each backend's test program defines it.
Driver& TheDriver();

}  // namespace conformance
