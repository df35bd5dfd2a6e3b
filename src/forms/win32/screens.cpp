#include "forms/win32/screens.h"

#include <shellscalingapi.h>

#include "forms/win32/dpi.h"

namespace forms::win32 {

HMONITOR primaryMonitor() { return MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY); }

RECT workArea(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) return {0, 0, 0, 0};
  return info.rcWork;
}

int monitorDpi(HMONITOR monitor) {
  UINT x = 0, y = 0;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0) return kLayoutDpi;
  return static_cast<int>(x);
}

}  // namespace forms::win32
