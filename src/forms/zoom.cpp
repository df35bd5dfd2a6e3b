#include "forms/zoom.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

#include "forms/arith.h"

namespace forms {

namespace {

int toInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, -(std::int64_t{1} << 30), std::int64_t{1} << 30));
}

}  // namespace

TZoom::TZoom(int numerator, int denominator, int offsetX, int offsetY)
    : offsetX_(offsetX), offsetY_(offsetY) {
  if (numerator <= 0 || denominator <= 0) throw std::invalid_argument("zoom factor not positive");
  const int g = std::gcd(numerator, denominator);
  num_ = numerator / g;
  den_ = denominator / g;
}

TZoom TZoom::Fit(TSize layout, TSize window) {
  if (layout.width <= 0 || layout.height <= 0 || window.width <= 0 || window.height <= 0) return {};
  // window.width / layout.width against window.height / layout.height, without division.
  const auto across = static_cast<std::int64_t>(window.width) * layout.height;
  const auto down = static_cast<std::int64_t>(window.height) * layout.width;
  const bool widthBinds = across <= down;
  TZoom z = widthBinds ? TZoom(window.width, layout.width, 0, 0)
                       : TZoom(window.height, layout.height, 0, 0);
  const TSize shown = z.ToWindow(layout);
  z.offsetX_ = (window.width - shown.width) / 2;
  z.offsetY_ = (window.height - shown.height) / 2;
  return z;
}

// The window edge before layout pixel `layout`: the first window pixel whose centre, scaled
// back, is at or past it; that is ceil(layout * factor - 1/2).
int TZoom::Edge(int layout) const {
  // A factor of 1 (the window as laid out, nearly always) maps every edge to itself; the
  // division is left to the scaled windows.
  if (num_ == den_) return toInt(layout);
  const std::int64_t twice = 2 * std::int64_t{layout} * num_ - den_;
  return toInt(ceilDiv(twice, 2 * std::int64_t{den_}));
}

// floor((window + 1/2) / factor).
int TZoom::Pixel(int window) const {
  if (num_ == den_) return toInt(window);
  return toInt(floorDiv((2 * std::int64_t{window} + 1) * den_, 2 * std::int64_t{num_}));
}

TRect TZoom::ToWindow(const TRect& box) const {
  return {ToWindowX(box.left), ToWindowY(box.top), ToWindowX(box.right), ToWindowY(box.bottom)};
}

TSize TZoom::ToWindow(TSize size) const { return {Edge(size.width), Edge(size.height)}; }

int TZoom::Scale(int length) const {
  if (num_ == den_) return toInt(length);
  const int scaled =
      toInt(floorDiv(2 * std::int64_t{length} * num_ + den_, 2 * std::int64_t{den_}));
  return length > 0 ? std::max(1, scaled) : scaled;
}

TFont TZoom::ToWindow(const TFont& font) const {
  TFont shown = font;
  shown.Height = font.Height < 0 ? -Scale(-font.Height) : Scale(font.Height);
  return shown;
}

}  // namespace forms
