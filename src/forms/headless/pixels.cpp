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

}  // namespace

bool Covers(const TPolygonFill& fill, const TFilledShape& shape, float x, float y) {
  const std::vector<float> xs = crossings(fill, shape, y);
  return ((std::upper_bound(xs.begin(), xs.end(), x) - xs.begin()) & 1) != 0;
}

std::vector<std::optional<TColor>> PixelsOf(const TPolygonFill& fill) {
  const int width = std::max(0, fill.box.width()), height = std::max(0, fill.box.height());
  std::vector<std::optional<TColor>> pixels(static_cast<std::size_t>(width * height));
  for (const TFilledShape& shape : fill.shapes) {
    for (int row = 0; row < height; ++row) {
      const std::vector<float> xs = crossings(fill, shape, static_cast<float>(row) + 0.5f);
      // Inside from each odd crossing to the next even one.
      for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        for (int x = std::max(0, static_cast<int>(xs[i] - 0.5f)); x < width; ++x) {
          const float centre = static_cast<float>(x) + 0.5f;
          if (centre < xs[i]) continue;
          if (centre >= xs[i + 1]) break;
          pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(x)] = shape.colour;
        }
      }
    }
  }
  return pixels;
}

}  // namespace forms::headless
