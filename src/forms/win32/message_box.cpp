#include "forms/win32/message_box.h"

#include "forms/win32/screens.h"
#include "forms/win32/wrap.h"

namespace forms::win32 {

namespace {

// The box's window is known only once it exists: a hook on this thread catches it as it is
// activated and moves it before it is first seen.
HHOOK centringHook = nullptr;

LRESULT CALLBACK centreBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND box = reinterpret_cast<HWND>(wParam);
    const RECT work = workArea(primaryMonitor());
    RECT r;
    GetWindowRect(box, &r);
    const long w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(box, nullptr, work.left + (work.right - work.left - w) / 2,
                 work.top + (work.bottom - work.top - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Only the box itself: the hook goes once it is placed.
    UnhookWindowsHookEx(centringHook);
    centringHook = nullptr;
    return 0;
  }
  return CallNextHookEx(centringHook, code, wParam, lParam);
}

// The message in lines no wider than half the primary screen, measured in the font the box
// writes it with.
std::wstring wrapped(const std::wstring& text) {
  HMONITOR monitor = primaryMonitor();
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(monitor, &info);
  const int limit = (info.rcMonitor.right - info.rcMonitor.left) / 2;
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                  static_cast<UINT>(monitorDpi(monitor))))
    return text;
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  std::wstring out = wrapToWidth(text, limit, [dc](std::wstring_view piece) {
    SIZE size{};
    GetTextExtentPoint32W(dc, piece.data(), static_cast<int>(piece.size()), &size);
    return static_cast<int>(size.cx);
  });
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return out;
}

}  // namespace

void showMessageBox(HWND owner, const std::wstring& title, const std::wstring& text) {
  centringHook = SetWindowsHookExW(WH_CBT, centreBox, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, wrapped(text).c_str(), title.c_str(), MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
  if (centringHook) {
    UnhookWindowsHookEx(centringHook);
    centringHook = nullptr;
  }
}

}  // namespace forms::win32
