#pragma once
// An icon's pixels read back through GetIconInfo: its colours and its mask.

#include <windows.h>

#include <cstdint>
#include <vector>

namespace forms::win32 {

struct IconPixels {
  int side = 0;
  std::vector<std::uint32_t> colour;  // 0xRRGGBB, rows from the top
  std::vector<bool> mask;             // set: see-through

  bool seeThrough(int x, int y) const { return mask[static_cast<std::size_t>(y * side + x)]; }
  std::uint32_t rgb(int x, int y) const {
    return colour[static_cast<std::size_t>(y * side + x)] & 0xFFFFFF;
  }
};

inline IconPixels readIcon(HICON icon) {
  IconPixels out;
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return out;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  out.side = bitmap.bmWidth;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = out.side;
  format.bmiHeader.biHeight = -out.side;  // top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  HDC dc = CreateCompatibleDC(nullptr);
  const auto count = static_cast<std::size_t>(out.side) * out.side;
  out.colour.resize(count);
  GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(out.side), out.colour.data(), &format,
            DIB_RGB_COLORS);
  // The mask read as 32-bit too: white where it is set.
  std::vector<std::uint32_t> mask(count);
  GetDIBits(dc, info.hbmMask, 0, static_cast<UINT>(out.side), mask.data(), &format, DIB_RGB_COLORS);
  DeleteDC(dc);
  for (std::uint32_t m : mask) out.mask.push_back((m & 0xFFFFFF) != 0);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return out;
}

}  // namespace forms::win32
