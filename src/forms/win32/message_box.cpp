#include "forms/win32/message_box.h"

#include "forms/win32/dpi.h"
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

// The font the system's box writes its message in, at the primary monitor's resolution, in a
// context to measure with.
class MessageFont {
 public:
  MessageFont() : dpi_(monitorDpi(primaryMonitor())), dc_(CreateCompatibleDC(nullptr)) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                   static_cast<UINT>(dpi_)))
      font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    old_ = SelectObject(dc_, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  }
  ~MessageFont() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    if (font_) DeleteObject(font_);
  }
  MessageFont(const MessageFont&) = delete;
  MessageFont& operator=(const MessageFont&) = delete;

  int dpi() const { return dpi_; }
  // In device pixels.
  int width(std::wstring_view text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  }

 private:
  int dpi_;
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ old_;
};

// The message in lines no wider than half the primary screen, measured in the font the box
// writes it with.
std::wstring wrapped(const std::wstring& text) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(primaryMonitor(), &info);
  const int limit = (info.rcMonitor.right - info.rcMonitor.left) / 2;
  const MessageFont font;
  return wrapToWidth(text, limit, [&font](std::wstring_view piece) { return font.width(piece); });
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

namespace forms::win32 {

int messageTextWidth(const std::wstring& text) {
  const MessageFont font;
  // Rounded up: the text needs every pixel it touches.
  return static_cast<int>(
      ceilDiv(static_cast<long long>(font.width(text)) * kLayoutDpi, font.dpi()));
}

}  // namespace forms::win32
