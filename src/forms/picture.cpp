#include "forms/picture.h"

namespace forms {

TMappedPicture::TMappedPicture(const TPicture& picture, TSize size)
    : picture_(&picture), size_(size) {
  const TDrawing& d = picture.drawing;
  if (d.extent.width <= 0 || d.extent.height <= 0 || size.width <= 0 || size.height <= 0) return;
  const float sx = static_cast<float>(size.width) / static_cast<float>(d.extent.width);
  const float sy = static_cast<float>(size.height) / static_cast<float>(d.extent.height);
  points_.reserve(d.points.size());
  for (const TPicturePoint& p : d.points)
    points_.push_back({static_cast<float>(p.x) * sx, static_cast<float>(p.y) * sy});

  // A shape whose colour slot the palette lacks, or whose polygons run past the drawing's
  // data, is left out: a picture with a bad entry shows less, never something undefined.
  shapes_.reserve(d.shapes.size());
  std::size_t polygon = 0, point = 0;
  for (const TPictureShape& s : d.shapes) {
    if (polygon + s.polygons > d.polygonSizes.size()) break;
    std::size_t points = 0;
    for (std::size_t i = 0; i < s.polygons; ++i) points += d.polygonSizes[polygon + i];
    if (point + points > d.points.size()) break;
    if (s.slot < picture.palette.size())
      shapes_.push_back({picture.palette[s.slot], polygon, s.polygons, point});
    polygon += s.polygons;
    point += points;
  }
}

TPolygonFill TMappedPicture::At(int left, int top) const {
  return {picture_,
          {left, top, left + size_.width, top + size_.height},
          shapes_,
          picture_->drawing.polygonSizes,
          points_};
}

}  // namespace forms
