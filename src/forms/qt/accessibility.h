#pragma once
// What screen readers and switch access read from the windows beyond Qt's own widgets:
// the windowless controls painted on a form's canvas, and the message box as an alert.

namespace forms {
class TControl;
}

namespace forms::qt {

class Canvas;

// Lets Qt describe the canvases and the message boxes; once per program, after the
// QApplication exists.
void installAccessibility();

// Tells screen readers that a windowless control on `canvas` was shown, hidden or given new
// text (only when one is listening).
void windowlessAccessibleChanged(Canvas& canvas, const TControl& control);

}  // namespace forms::qt
