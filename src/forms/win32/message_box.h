#pragma once
// The plain message box: the system's own, with one OK button (which Enter and Esc press too)
// and no icon, owned by the main window and centred on the primary monitor.

#include <string>

#include "forms/win32/windows_api.h"

namespace forms::win32 {

// Returns when the player has closed the box. The message is wrapped at half the screen's
// width; `owner` (may be none) takes no input meanwhile.
void showMessageBox(HWND owner, const std::wstring& title, const std::wstring& text);

// The width of `text` on one line in the font the box writes it with, in layout pixels of the
// primary monitor, where the box shows.
int messageTextWidth(const std::wstring& text);

}  // namespace forms::win32
