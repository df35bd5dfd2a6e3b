#pragma once
// Monitors: where each one is, how fine each one is, and the desktop in the layer's pixels.

#include <vector>

#include "forms/types.h"
#include "forms/win32/dpi.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

HMONITOR primaryMonitor();
// Every monitor, the primary one first.
std::vector<HMONITOR> monitors();
// The monitor's whole rectangle, and its work area (less the task bar), in device pixels of
// the virtual desktop.
RECT monitorRect(HMONITOR monitor);
RECT workArea(HMONITOR monitor);
// The monitor's effective resolution in pixels per inch (96 at 100 %).
int monitorDpi(HMONITOR monitor);

// The layer places windows on the desktop in 96-dpi pixels of the primary monitor, where it
// centres them: every place on the desktop goes through this one scale, both ways, so a
// rectangle read from the desktop and handed back lands where it was.
Scale desktopScale();
TRect toDesktopLayout(const RECT& device);
RECT toDesktopDevice(const TRect& layout);

}  // namespace forms::win32
