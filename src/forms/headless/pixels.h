#pragma once
// Filling pictures without a toolkit, pixel by pixel: what a screen shows of a picture, for
// tests to look at and to hold a toolkit's filling against.

#include <cstdint>
#include <optional>
#include <vector>

#include "forms/picture.h"

namespace forms::headless {

// Whether `shape` covers the point (x, y), relative to the fill's box: an odd number of its
// polygons' edges cross the line from the point to the left.
bool Covers(const TPolygonFill& fill, const TFilledShape& shape, float x, float y);

// The colour of the topmost shape at the centre of each pixel of the box, row by row from the
// top; none where the picture is see-through.
std::vector<std::optional<TColor>> PixelsOf(const TPolygonFill& fill);

// The same pixels as a canvas takes them, four bytes each (red, green, blue, alpha), with alpha
// 0 where the picture is see-through: a quarter of PixelsOf's memory at a large size.
std::vector<std::uint8_t> RgbaOf(const TPolygonFill& fill);

}  // namespace forms::headless
