#pragma once
// How a form's layout is shown in its window: every layout pixel scaled by one factor and the
// whole moved by an offset, to centre it. The factor is a fraction of two integers, so that
// the mapping both ways is exact integer arithmetic: a window pixel belongs to the layout pixel
// its centre falls in, and a layout box covers exactly the window pixels that belong to it.
// With no zoom (the window as laid out) every mapping is the identity.

#include "forms/graphics.h"
#include "forms/types.h"

namespace forms {

class TZoom {
 public:
  constexpr TZoom() = default;
  // The factor numerator / denominator (both positive), the layout's origin at (offsetX,
  // offsetY) in the window.
  TZoom(int numerator, int denominator, int offsetX, int offsetY);
  // The largest factor at which `layout` fits in `window`, centred: the margins left over on
  // each axis are split in two, the smaller half left or above. No zoom for an empty size.
  static TZoom Fit(TSize layout, TSize window);

  bool IsIdentity() const { return num_ == den_ && offsetX_ == 0 && offsetY_ == 0; }
  double Factor() const { return static_cast<double>(num_) / den_; }
  int Numerator() const { return num_; }
  int Denominator() const { return den_; }
  int OffsetX() const { return offsetX_; }
  int OffsetY() const { return offsetY_; }
  // The same factor with the layout's origin at the window's corner (a window opened over a
  // zoomed one, sized to its own scaled layout).
  TZoom WithoutOffset() const { return {num_, den_, 0, 0}; }

  // Layout to window. A box's edges are mapped, so boxes that touch still touch, and a box
  // covers the window pixels whose centres lie in it.
  int ToWindowX(int x) const { return offsetX_ + Edge(x); }
  int ToWindowY(int y) const { return offsetY_ + Edge(y); }
  TRect ToWindow(const TRect& box) const;
  // The window size a layout box of `size` at the origin takes.
  TSize ToWindow(TSize size) const;
  // A length (a frame, a glyph) at the factor, rounded to the nearest pixel; never 0 for a
  // positive length.
  int Scale(int length) const;
  // The font at the scaled pixel size.
  TFont ToWindow(const TFont& font) const;

  // Window to layout: the layout pixel that the window pixel's centre lies in, margins
  // included (left of or above the layout they give negative places).
  int ToLayoutX(int x) const { return Pixel(x - offsetX_); }
  int ToLayoutY(int y) const { return Pixel(y - offsetY_); }

  bool operator==(const TZoom&) const = default;

 private:
  int Edge(int layout) const;
  int Pixel(int window) const;
  int num_ = 1, den_ = 1;
  int offsetX_ = 0, offsetY_ = 0;
};

}  // namespace forms
