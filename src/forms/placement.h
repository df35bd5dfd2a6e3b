#pragma once
// Where windows and message boxes go on the desktop, and how wide a box's message may run.

#include <string_view>
#include <vector>

#include "forms/backend.h"
#include "forms/types.h"

namespace forms {

// A box of `size` centred on `screen`; one larger than the screen starts at its corner, so
// that its caption bar stays reachable. Halves round toward zero.
TRect CentredOn(const TRect& screen, TSize size);

// Where the desktop's own frame of a window goes, `outer` being its real outer size (not the
// classic frame's, which the layout was measured with): centred on the layer's box for the
// window (TForm::OuterBox), halves rounding toward zero; and on each axis where that box does
// not start before `workArea` (the monitor less the desktop's panels), neither does the frame,
// so that a frame larger than the classic one keeps its caption bar clear of the panels. All
// three in one unit of pixels, whichever the backend works in.
TRect PlaceFrame(const TRect& box, TSize outer, const TRect& workArea);

// The monitor a window is on: the one that holds the largest part of it, the first such of
// `monitors`; `fallback` when none holds any of it.
TRect MonitorOf(const std::vector<TRect>& monitors, const TRect& window, const TRect& fallback);

// The plain message box: on one line unless that is wider than half of `screen`, then wrapped
// at exactly that width; centred on `screen` (one monitor), never across two.
MessageBoxLayout LayOutMessageBox(Backend& backend, const TRect& screen, std::string_view title,
                                  std::string_view text);

}  // namespace forms
