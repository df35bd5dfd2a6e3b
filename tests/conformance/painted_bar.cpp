/*
 * Finds the bar's frame colours from its outermost ring of pixels, then grows two bounding boxes
 * over every pixel: one over the fill colour alone, one over the fill colour and every colour not
 * in the frame.
 */
#include "painted_bar.h"

#include <set>

namespace conformance {

PaintedBar ReadPaintedBar(int width, int height,
                          const std::function<std::uint32_t(int x, int y)>& pixel,
                          std::uint32_t fill) {
  std::set<std::uint32_t> frame;
  for (int x = 0; x < width; ++x) {
    frame.insert(pixel(x, 0));
    frame.insert(pixel(x, height - 1));
  }
  for (int y = 0; y < height; ++y) {
    frame.insert(pixel(0, y));
    frame.insert(pixel(width - 1, y));
  }
  // Without this erase, a frameless bar filled to its edge would count its fill as frame.
  frame.erase(fill);
  PaintedBar bar;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixel(x, y);
      const forms::TRect here{x, y, x + 1, y + 1};
      if (p == fill) bar.filled = bar.filled.united(here);
      if (p == fill || !frame.count(p)) bar.inside = bar.inside.united(here);
    }
  return bar;
}

}  // namespace conformance
