#pragma once
// Whether the toolkit can draw the game's windows in colour on this display.

namespace forms::qt::x11 {

// False on screens the toolkit cannot paint windows on (8-bit palette screens: every
// window stays black), or only in shades of grey. A QApplication must exist.
bool windowsDrawInColour();

}  // namespace forms::qt::x11
