#pragma once
// What screen readers read of a native control beyond its own text: the name the layout
// gives it (the level buttons have no caption; the score bar's is "Punteggio").

#include <string>

#include "forms/win32/windows_api.h"

namespace forms::win32 {

// Announces `name` as the window's accessible name (empty: the window's own text again).
void setAccessibleName(HWND hwnd, const std::wstring& name);
// Announces `description` as what the window's client area says (the texts a form paints,
// which have no window of their own for a screen reader to find).
void setAccessibleDescription(HWND hwnd, const std::wstring& description);
// Forgets the name given to a window that is going away.
void clearAccessibleName(HWND hwnd);

}  // namespace forms::win32
