#include "forms/win32/message_box.h"

#include "forms/win32/dpi.h"
#include "forms/win32/screens.h"
#include "forms/win32/text.h"
#include "forms/win32/wrap.h"

namespace forms::win32 {

namespace {

// The font the system's box writes its message in, at the primary monitor's resolution, in a
// context to measure with.
class MessageFont {
 public:
  MessageFont() : scale_(desktopScale()), dc_(CreateCompatibleDC(nullptr)) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                   static_cast<UINT>(scale_.dpi())))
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

  const Scale& scale() const { return scale_; }
  // In device pixels.
  int width(std::wstring_view text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  }

 private:
  Scale scale_;
  HDC dc_;
  HFONT font_ = nullptr;
  HGDIOBJ old_;
};

// The box's window is known only once it exists: a hook on this thread catches it as it is
// activated and places it before it is first seen.
HHOOK placingHook = nullptr;
const MessageBoxLayout* placing = nullptr;

LRESULT CALLBACK placeBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && placing) {
    HWND box = reinterpret_cast<HWND>(wParam);
    if (placing->place) {
      // Layout pixels of the primary monitor, where the layer places boxes.
      const Scale scale = desktopScale();
      RECT r;
      GetWindowRect(box, &r);
      const TRect at = placing->place(
          {scale.lengthToLayout(r.right - r.left), scale.lengthToLayout(r.bottom - r.top)});
      SetWindowPos(box, nullptr, scale.toDevice(at.left), scale.toDevice(at.top), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Only the box itself: the hook goes once it is placed.
    UnhookWindowsHookEx(placingHook);
    placingHook = nullptr;
    return 0;
  }
  return CallNextHookEx(placingHook, code, wParam, lParam);
}

}  // namespace

void showMessageBox(HWND owner, const MessageBoxLayout& layout) {
  std::wstring text = toWide(layout.text);
  if (layout.wrapWidth > 0) {
    const MessageFont font;
    text = wrapToWidth(text, font.scale().toDevice(layout.wrapWidth),
                       [&font](std::wstring_view piece) { return font.width(piece); });
  }
  placing = &layout;
  placingHook = SetWindowsHookExW(WH_CBT, placeBox, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, text.c_str(), toWide(layout.title).c_str(),
              MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
  if (placingHook) {
    UnhookWindowsHookEx(placingHook);
    placingHook = nullptr;
  }
  placing = nullptr;
}

int messageTextWidth(const std::wstring& text) {
  const MessageFont font;
  return font.scale().lengthToLayout(font.width(text));
}

}  // namespace forms::win32
