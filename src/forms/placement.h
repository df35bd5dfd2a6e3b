#pragma once
// Where windows and message boxes go on the desktop, and how wide a box's message may run.

#include <string_view>

#include "forms/backend.h"
#include "forms/types.h"

namespace forms {

// A box of `size` centred on `screen`; one larger than the screen starts at its corner, so
// that its caption bar stays reachable. Halves round toward zero.
TRect CentredOn(const TRect& screen, TSize size);

// The plain message box: on one line unless that is wider than half the primary monitor, then
// wrapped at exactly that width; centred on the primary monitor, never across two.
MessageBoxLayout LayOutMessageBox(Backend& backend, std::string_view title, std::string_view text);

}  // namespace forms
