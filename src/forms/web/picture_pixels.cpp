/*
 * Fills a picture's polygons at device pixels: DeviceSize scales the box by the ratio and rounds
 * each edge, and DevicePixels scales every point from the box to that size and fills the result
 * with the headless filler.
 */
#include "forms/web/picture_pixels.h"

#include <cmath>

#include "forms/headless/pixels.h"

namespace forms::web {

TSize DeviceSize(const TRect& box, double ratio) {
  return {static_cast<int>(std::lround(box.width() * ratio)),
          static_cast<int>(std::lround(box.height() * ratio))};
}

std::vector<std::uint8_t> DevicePixels(const TPolygonFill& fill, TSize device) {
  // The same shapes in device pixels; the layer's own filler then fills them.
  std::vector<TPointF> scaled(fill.points.begin(), fill.points.end());
  // A box 20 wide filled at 30 device pixels gives sx 1.5; a zero-width box gives 0 rather than
  // dividing by zero.
  const float sx = fill.box.width() > 0 ? static_cast<float>(device.width) / fill.box.width() : 0;
  const float sy =
      fill.box.height() > 0 ? static_cast<float>(device.height) / fill.box.height() : 0;
  for (TPointF& p : scaled) p = {p.x * sx, p.y * sy};
  const TPolygonFill atDevice{
      fill.picture, {0, 0, device.width, device.height}, fill.shapes, fill.polygonSizes, scaled};
  return headless::RgbaOf(atDevice);
}

}  // namespace forms::web
