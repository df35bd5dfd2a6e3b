#pragma once
// Pictures as plain data that any backend can fill: flat polygons, each shape filled by the
// even-odd rule in one colour, with no outline; and the application icon as a 16-colour image
// with its transparency mask.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "forms/graphics.h"
#include "forms/types.h"

namespace forms {

// A point of a drawing, in the drawing's own units.
struct TPicturePoint {
  std::int16_t x = 0, y = 0;
};

// One shape: the next `polygons` polygons of its drawing, filled together by the even-odd rule
// (so a polygon inside another makes a hole) in the colour of palette entry `slot`.
struct TPictureShape {
  std::uint8_t slot = 0;
  std::uint8_t polygons = 1;
};

// A drawing: shapes painted in their order, each over the earlier ones.
struct TDrawing {
  // The units the points are given in: (0, 0) to `extent` is the whole picture.
  TSize extent;
  // The picture's own size in pixels, the size it has when it is not stretched.
  TSize size;
  std::span<const TPictureShape> shapes;
  // How many points each polygon has, polygon after polygon, shape after shape.
  std::span<const std::uint16_t> polygonSizes;
  std::span<const TPicturePoint> points;
};

// A drawing in one set of colours: its palette gives each colour slot its colour.
struct TPicture {
  std::string_view name;
  const TDrawing& drawing;
  std::span<const TColor> palette;
};

// The application icon: a 32 x 32 image in 16 colours with a transparency mask, and a drawing
// of the same for the other sizes a desktop shows.
struct TIcon {
  static constexpr int kSide = 32;
  // Palette indices, two pixels a byte (the left one in the high half), rows from the top.
  std::span<const std::uint8_t, kSide * kSide / 2> pixels;
  // One bit a pixel, set where the icon is see-through (the leftmost pixel in the high bit),
  // rows from the top: the AND mask of a Windows icon.
  std::span<const std::uint8_t, kSide * kSide / 8> mask;
  std::span<const TColor, 16> palette;
  const TPicture& drawing;

  constexpr int ColourIndex(int x, int y) const {
    const std::uint8_t pair = pixels[static_cast<std::size_t>((y * kSide + x) / 2)];
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
  }
  constexpr bool SeeThrough(int x, int y) const {
    const std::uint8_t bits = mask[static_cast<std::size_t>((y * kSide + x) / 8)];
    return (bits >> (7 - x % 8)) & 1;
  }
};

// A point in layer pixels, with fractions: a picture's points keep their place between pixels
// until a backend lays them onto its own device pixels.
struct TPointF {
  float x = 0, y = 0;
};

// One shape of a picture mapped for filling: `polygons` polygons from `firstPolygon` on, whose
// points start at `firstPoint`, filled together by the even-odd rule in `colour`.
struct TFilledShape {
  TColor colour;
  std::size_t firstPolygon = 0, polygons = 0, firstPoint = 0;
};

// A picture's shapes laid into a box, as a picture control hands them to Painter::FillPolygons.
struct TPolygonFill {
  // The picture and the box's size decide every pixel: a backend may keep what it rendered
  // under these two and draw it again wherever the box goes.
  const TPicture* picture = nullptr;
  TRect box;
  std::span<const TFilledShape> shapes;
  std::span<const std::uint16_t> polygonSizes;
  // Relative to the box's top-left corner, in layer pixels; the picture's extent spans exactly
  // the box's width and height.
  std::span<const TPointF> points;
};

// A picture mapped onto a box of one size, each axis on its own scale: a point at a fraction of
// the picture's extent lands at the same fraction of the box's width and height. Made once per
// size, so a picture that only moves is not mapped again.
class TMappedPicture {
 public:
  TMappedPicture(const TPicture& picture, TSize size);
  const TPicture& Picture() const { return *picture_; }
  TSize Size() const { return size_; }
  // The shapes to fill with the box's top-left corner at (left, top); they are this object's,
  // and last as long as it does.
  TPolygonFill At(int left, int top) const;

 private:
  const TPicture* picture_;
  TSize size_;
  std::vector<TFilledShape> shapes_;
  std::vector<TPointF> points_;
};

}  // namespace forms
