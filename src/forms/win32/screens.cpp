/*
 * Wraps the system's monitor queries and converts desktop rectangles between device pixels and
 * 96-dpi layout pixels. The conversion uses one scale taken from the primary monitor's effective
 * resolution, so both directions use the same factor.
 */
#include "forms/win32/screens.h"

#include <shellscalingapi.h>

namespace forms::win32 {

// The primary monitor's top-left corner is at the desktop origin (0, 0), and the fallback names
// the primary monitor anyway.
HMONITOR primaryMonitor() { return MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY); }

std::vector<HMONITOR> monitors() {
  std::vector<HMONITOR> found;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HMONITOR>*>(list)->push_back(monitor);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  const HMONITOR primary = primaryMonitor();
  // The primary monitor is erased from wherever the enumeration put it, then put first.
  std::erase(found, primary);
  found.insert(found.begin(), primary);
  return found;
}

namespace {

MONITORINFO infoOf(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // If the query fails, zeroed info is returned, so both rectangles come back all zero.
  if (!GetMonitorInfoW(monitor, &info)) return MONITORINFO{};
  return info;
}

}  // namespace

RECT monitorRect(HMONITOR monitor) { return infoOf(monitor).rcMonitor; }

RECT workArea(HMONITOR monitor) { return infoOf(monitor).rcWork; }

int monitorDpi(HMONITOR monitor) {
  UINT x = 0, y = 0;
  // If the query fails, or reports 0, kLayoutDpi is used instead.
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) || x == 0) return kLayoutDpi;
  return static_cast<int>(x);
}

Scale desktopScale() { return Scale(monitorDpi(primaryMonitor())); }

TRect toDesktopLayout(const RECT& device) {
  const Scale scale = desktopScale();
  // Each edge is converted on its own rather than as a width, so an edge shared by two touching
  // rectangles maps to the same value in both.
  return {scale.toLayout(device.left), scale.toLayout(device.top), scale.toLayout(device.right),
          scale.toLayout(device.bottom)};
}

RECT toDesktopDevice(const TRect& layout) {
  const TRect d = desktopScale().toDevice(layout);
  return {d.left, d.top, d.right, d.bottom};
}

}  // namespace forms::win32
