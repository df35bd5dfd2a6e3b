#pragma once
// What a control, and the touch routing, may ask of the form it stands on. TForm implements it;
// the controls know the form only through this, so nothing beneath the form reaches up to it.

#include "forms/types.h"
#include "forms/zoom.h"

namespace forms {

class Backend;
class TControl;
class TForm;
class TWinControl;

class FormSite {
 public:
  // The form itself, for what only a form's own callers need (a backend finding its window).
  virtual TForm* AsForm() = 0;
  virtual forms::Backend& Backend() const = 0;
  // How the layout is shown in the window.
  virtual const TZoom& Zoom() const = 0;

  // --- A control tells its form.
  // Windowless controls changed in this rectangle of the layout: it is repainted.
  virtual void WindowlessChanged(const TRect& formRect) = 0;
  // A windowless control was shown, hidden or given new text: screen readers are told.
  virtual void WindowlessAccessibleChanged(const TControl& control) = 0;
  // A windowed control moved, resized, came or went: the scroll bars may change.
  virtual void ExtentMayHaveChanged() = 0;
  // A control was hidden or disabled: the focus cannot stay on it.
  virtual void FocusMayHaveGone() = 0;
  // A control is being destroyed: nothing may keep pointing at it.
  virtual void ControlGone(TControl& control) = 0;
  // A control asks for the keyboard focus (nullptr: no control has it).
  virtual void FocusControl(TWinControl* control) = 0;
  // A button closes the modal show of its form with this result.
  virtual void SetModalResult(TModalResult result) = 0;

  // --- The touch routing asks.
  // Whether a modal box or another form's modal show blocks this form's input.
  virtual bool InputBlocked() const = 0;
  // The visible windowed control under a point of the layout, the innermost one.
  virtual TWinControl* WindowedControlAt(int x, int y) const = 0;
  // A mouse event at layout coordinates: the routing and capture rules.
  virtual void RouteMouse(MouseAction action, TMouseButton button, TShiftState shift, int x,
                          int y) = 0;

 protected:
  ~FormSite() = default;
};

}  // namespace forms
