#pragma once
// Monitors: where the primary one's work area is, and how fine each one is.

#include "forms/win32/windows_api.h"

namespace forms::win32 {

HMONITOR primaryMonitor();
// The work area (the monitor less the task bar) in device pixels of the virtual desktop.
RECT workArea(HMONITOR monitor);
// The monitor's effective resolution in pixels per inch (96 at 100 %).
int monitorDpi(HMONITOR monitor);

}  // namespace forms::win32
