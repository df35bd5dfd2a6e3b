#pragma once
// What screen readers and switch access read from the windows beyond Qt's own widgets:
// the windowless controls painted on a form's canvas, and the message box as an alert.

namespace forms::qt {

// Lets Qt describe the canvases and the message boxes, and has the windows tell screen readers
// of changes to what they paint; once per program, after the QApplication exists.
void installAccessibility();

}  // namespace forms::qt
