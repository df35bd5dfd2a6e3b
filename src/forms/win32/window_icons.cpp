/*
 * Makes HICONs from a TIcon at any side length and keeps them for the windows. At TIcon::kSide,
 * colours and see-through pixels come straight from the icon's palette. At any other side, the
 * drawing is filled twice through GdiPainter, on black and on white, and the pixels where the two
 * differ become see-through. WindowIcons caches one icon per side for the current TIcon. On Set it
 * retires the old icons, which are destroyed only in Free. Apply sends a window its small and big
 * icons, sized by the system metrics at that window's resolution.
 */
#include "forms/win32/window_icons.h"

#include <cstdint>
#include <vector>

#include "forms/win32/dpi.h"
#include "forms/win32/fonts.h"
#include "forms/win32/gdi_painter.h"

namespace forms::win32 {

namespace {

// A top-down 32-bit bitmap of blue, green, red and alpha bytes.
BITMAPINFO rgbaInfo(int side) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = side;
  // A negative height makes the bitmap top-down, so row 0 is the top row, matching the y * side +
  // x indexing.
  info.bmiHeader.biHeight = -side;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  return info;
}

// The icon's drawing filled over `side` pixels on `background`.
std::vector<std::uint32_t> drawingOn(const TIcon& icon, int side, COLORREF background) {
  const BITMAPINFO info = rgbaInfo(side);
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // If the DIB section cannot be made, the pixels stay all zero.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side);
  if (bitmap) {
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(background);
    const RECT all{0, 0, side, side};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    {
      // The inner block ends the painter and its fonts before the pixels are read and the bitmap
      // is deselected.
      FontCache fonts;
      const TMappedPicture mapped(icon.drawing, {side, side});
      // The layout resolution at origin 0,0 maps drawing coordinates one for one onto the bitmap's
      // pixels.
      GdiPainter painter(dc, Scale(kLayoutDpi), {0, 0}, fonts);
      painter.SetClip({0, 0, side, side});
      painter.FillPolygons(mapped.At(0, 0));
    }
    // GDI may batch drawing, so it is flushed before the DIB's memory is read directly.
    GdiFlush();
    const auto* from = static_cast<const std::uint32_t*>(bits);
    pixels.assign(from, from + pixels.size());
    SelectObject(dc, old);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  return pixels;
}

}  // namespace

HICON makeIcon(const TIcon& icon, int side) {
  if (side <= 0) return nullptr;
  // Colour pixels with their alpha, and the AND mask (set: see-through), row by row.
  std::vector<std::uint32_t> colour(static_cast<std::size_t>(side) * side, 0);
  // For example, side 20 gives (20 + 15) / 16 * 2 = 4 bytes per mask row, and side 48 gives 6.
  const int maskStride = (side + 15) / 16 * 2;  // rows of whole 16-bit words, as CreateBitmap reads
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskStride) * side, 0);
  // See-through bits are set leftmost bit first: x = 10 lands in byte 1 as 0x20. The colour of a
  // see-through pixel stays 0, with alpha 0.
  const auto put = [&](int x, int y, bool seeThrough, const TColor& c) {
    const std::size_t at = static_cast<std::size_t>(y) * side + x;
    if (seeThrough)
      mask[static_cast<std::size_t>(y) * maskStride + x / 8] |= 0x80 >> (x % 8);
    else
      colour[at] =
          0xFF000000u | std::uint32_t{c.red()} << 16 | std::uint32_t{c.green()} << 8 | c.blue();
  };
  if (side == TIcon::kSide) {
    // The image as drawn for this size, pixel for pixel.
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        put(x, y, icon.SeeThrough(x, y),
            icon.palette[static_cast<std::size_t>(icon.ColourIndex(x, y))]);
  } else {
    // Filled twice, on black and on white: where the two differ, no shape lies.
    const std::vector<std::uint32_t> onBlack = drawingOn(icon, side, RGB(0, 0, 0));
    const std::vector<std::uint32_t> onWhite = drawingOn(icon, side, RGB(255, 255, 255));
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const std::uint32_t p = onBlack[static_cast<std::size_t>(y) * side + x];
        // Only the 24 colour bits are compared. A pixel no shape covers reads 0x000000 on black
        // and 0xFFFFFF on white, while a covered pixel matches in both.
        const bool seeThrough = ((p ^ onWhite[static_cast<std::size_t>(y) * side + x]) & 0xFFFFFF);
        // The colour is taken from the pass on black.
        put(x, y, seeThrough, TColor((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
      }
  }
  const BITMAPINFO info = rgbaInfo(side);
  HDC screen = GetDC(nullptr);
  HBITMAP colourBitmap =
      CreateDIBitmap(screen, &info.bmiHeader, CBM_INIT, colour.data(), &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  HBITMAP maskBitmap = CreateBitmap(side, side, 1, 1, mask.data());
  ICONINFO made{};
  made.fIcon = TRUE;
  made.hbmColor = colourBitmap;
  made.hbmMask = maskBitmap;
  // The icon is made only when both bitmaps exist. CreateIconIndirect copies the bitmaps, so they
  // are deleted right after.
  HICON result = colourBitmap && maskBitmap ? CreateIconIndirect(&made) : nullptr;
  if (colourBitmap) DeleteObject(colourBitmap);
  if (maskBitmap) DeleteObject(maskBitmap);
  return result;
}

WindowIcons::~WindowIcons() { Free(); }

void WindowIcons::Free() {
  for (const auto& [side, icon] : made_) DestroyIcon(icon);
  for (HICON icon : retired_) DestroyIcon(icon);
  made_.clear();
  retired_.clear();
}

void WindowIcons::Set(const TIcon& icon) {
  // Icons are compared by address, so setting the same object again keeps the cached icons.
  if (&icon == icon_) return;
  icon_ = &icon;
  // A window shows an icon it was given until it is given another: the old ones stay until
  // the end.
  for (const auto& [side, made] : made_) retired_.push_back(made);
  made_.clear();
}

HICON WindowIcons::At(int side) {
  // With no icon set, the system's shared application icon is returned. It is not stored in made_,
  // so Free never destroys it.
  if (!icon_)
    return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512) /* IDI_APPLICATION */,
                                         IMAGE_ICON, side, side, LR_SHARED));
  if (auto it = made_.find(side); it != made_.end()) return it->second;
  HICON made = makeIcon(*icon_, side);
  // A failed make is not cached, so the next call for that side tries again.
  if (made) made_.emplace(side, made);
  return made;
}

void WindowIcons::Apply(HWND hwnd, int dpi) {
  // Each icon's side is the system's small or big icon metric at the window's resolution, so a
  // window on a finer monitor gets larger icons, each made and cached by At.
  const UINT at = static_cast<UINT>(dpi);
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(At(GetSystemMetricsForDpi(SM_CXSMICON, at))));
  SendMessageW(hwnd, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(At(GetSystemMetricsForDpi(SM_CXICON, at))));
}

}  // namespace forms::win32
