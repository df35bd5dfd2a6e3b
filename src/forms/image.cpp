#include "forms/image.h"

#include "forms/backend.h"

namespace forms {

void TImage::Paint(Painter& painter) const {
  if (!Picture) return;
  const TSize size = Stretch ? TSize{Width(), Height()} : Picture->drawing.size;
  if (size.width <= 0 || size.height <= 0) return;
  if (!mapped_ || &mapped_->Picture() != Picture || mapped_->Size() != size)
    mapped_.emplace(*Picture, size);
  const TRect box = FormRect();
  painter.FillPolygons(mapped_->At(box.left, box.top));
}

}  // namespace forms
