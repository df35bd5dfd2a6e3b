#pragma once
// Layout pixels (96 per inch, what the layer works in) against a monitor's device pixels.
// Pure arithmetic with no Windows header, so it is tested on every system.

#include "forms/arith.h"
#include "forms/types.h"

namespace forms::win32 {

inline constexpr int kLayoutDpi = 96;

class Scale {
 public:
  constexpr explicit Scale(int dpi = kLayoutDpi) : dpi_(dpi > 0 ? dpi : kLayoutDpi) {}
  constexpr int dpi() const { return dpi_; }
  constexpr bool operator==(const Scale&) const = default;

  // An edge or a place in layout pixels to the device pixel it falls on. Every rectangle maps
  // its edges through this one function, so boxes that touch in the layout touch on the
  // screen too: no gap and no overlap at any scale.
  constexpr int toDevice(int v) const {
    return static_cast<int>(
        floorDiv(static_cast<long long>(v) * dpi_ + kLayoutDpi / 2, kLayoutDpi));
  }
  constexpr TRect toDevice(const TRect& r) const {
    return {toDevice(r.left), toDevice(r.top), toDevice(r.right), toDevice(r.bottom)};
  }
  // A length (a font's height, a pen's width): never less than one device pixel if it was
  // more than nothing.
  constexpr int lengthToDevice(int v) const {
    const int d = toDevice(v);
    return v > 0 && d < 1 ? 1 : d;
  }

  // A measured length (text, a box) back in layout pixels, rounded up: what was measured
  // needs every pixel it touches.
  constexpr int lengthToLayout(long long d) const {
    return static_cast<int>(ceilDiv(d * kLayoutDpi, dpi_));
  }

  // The layout pixel under a device pixel: the one whose device span holds it.
  constexpr int toLayout(int d) const {
    // toDevice(v) <= d < toDevice(v + 1), found from the inverse of toDevice's rounding.
    int v =
        static_cast<int>(floorDiv((static_cast<long long>(d) * kLayoutDpi) + kLayoutDpi / 2, dpi_));
    while (toDevice(v) > d) --v;
    while (toDevice(v + 1) <= d) ++v;
    return v;
  }
  // The smallest layout rectangle whose device rectangle covers `r`: what must be repainted
  // so that every device pixel of `r` is drawn.
  constexpr TRect coveringLayout(const TRect& r) const {
    if (r.empty()) return {};
    return {toLayout(r.left), toLayout(r.top), toLayout(r.right - 1) + 1,
            toLayout(r.bottom - 1) + 1};
  }

 private:
  int dpi_;
};

}  // namespace forms::win32
