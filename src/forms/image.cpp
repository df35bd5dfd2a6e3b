#include "forms/image.h"

#include "forms/backend.h"

namespace forms {

void TImage::Paint(Painter& painter) const {
  if (!Picture) return;
  // Filled at the size it is shown at, so a zoomed picture is as sharp as any other.
  const TRect box = ShownFormRect();
  const TSize size =
      Stretch ? TSize{box.width(), box.height()}
              : (Site() ? Site()->Zoom().ToWindow(Picture->drawing.size) : Picture->drawing.size);
  if (size.width <= 0 || size.height <= 0) return;
  if (!mapped_ || &mapped_->Picture() != Picture || mapped_->Size() != size)
    mapped_.emplace(*Picture, size);
  painter.FillPolygons(mapped_->At(box.left, box.top));
}

}  // namespace forms
