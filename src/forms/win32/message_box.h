#pragma once
// The plain message box: the system's own, with one OK button (which Enter and Esc press too)
// and no icon, shown as the layer lays it out.

#include <string>

#include "forms/backend.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

// Returns when the player has closed the box; `owner` (may be none) takes no input meanwhile.
// The system's box takes no width for its message, so the message goes in already broken into
// lines at the layout's wrap width, measured in the box's own font; the box goes where the
// layout's place says once it knows its outer size, before it is first seen.
void showMessageBox(HWND owner, const MessageBoxLayout& layout);

// The width of `text` on one line in the font the box writes it with, in layout pixels of the
// primary monitor, where the box shows.
int messageTextWidth(const std::wstring& text);

}  // namespace forms::win32
