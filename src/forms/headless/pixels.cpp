#include "forms/headless/pixels.h"

#include <algorithm>

namespace forms::headless {

namespace {

// Where the shape's edges cross the line at height y, left to right. An edge counts from its
// upper end down to just above its lower one, so a corner on the line counts once.
std::vector<float> crossings(const TPolygonFill& fill, const TFilledShape& shape, float y) {
  std::vector<float> xs;
  std::size_t first = shape.firstPoint;
  for (std::size_t p = shape.firstPolygon; p < shape.firstPolygon + shape.polygons; ++p) {
    const std::size_t n = fill.polygonSizes[p];
    for (std::size_t i = 0; i < n; ++i) {
      const TPointF a = fill.points[first + i], b = fill.points[first + (i + 1) % n];
      if ((a.y <= y) == (b.y <= y)) continue;
      xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    first += n;
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Hands `paint` each pixel of the box that a shape covers, with the shape's colour, shape after
// shape, so the topmost shape's colour comes last.
template <class Paint>
void fillShapes(const TPolygonFill& fill, int width, int height, Paint paint) {
  for (const TFilledShape& shape : fill.shapes) {
    for (int row = 0; row < height; ++row) {
      const std::vector<float> xs = crossings(fill, shape, static_cast<float>(row) + 0.5f);
      // Inside from each odd crossing to the next even one.
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        for (int x = std::max(0, static_cast<int>(xs[i] - 0.5f)); x < width; ++x) {
          const float centre = static_cast<float>(x) + 0.5f;
          if (centre < xs[i]) continue;
          if (centre >= xs[i + 1]) break;
          paint(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x),
                shape.colour);
        }
      }
    }
  }
}

}  // namespace

bool Covers(const TPolygonFill& fill, const TFilledShape& shape, float x, float y) {
  const std::vector<float> xs = crossings(fill, shape, y);
  return ((std::upper_bound(xs.begin(), xs.end(), x) - xs.begin()) & 1) != 0;
}

std::vector<std::optional<TColor>> PixelsOf(const TPolygonFill& fill) {
  const int width = std::max(0, fill.box.width()), height = std::max(0, fill.box.height());
  std::vector<std::optional<TColor>> pixels(static_cast<std::size_t>(width * height));
  fillShapes(fill, width, height, [&](std::size_t i, const TColor& colour) { pixels[i] = colour; });
  return pixels;
}

std::vector<std::uint8_t> RgbaOf(const TPolygonFill& fill) {
  const int width = std::max(0, fill.box.width()), height = std::max(0, fill.box.height());
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 0);
  fillShapes(fill, width, height, [&](std::size_t i, const TColor& colour) {
    rgba[4 * i] = colour.red();
    rgba[4 * i + 1] = colour.green();
    rgba[4 * i + 2] = colour.blue();
    rgba[4 * i + 3] = 255;
  });
  return rgba;
}

}  // namespace forms::headless
