#include "forms/image.h"

#include "forms/application.h"

namespace forms {

void TImage::Paint(Painter& painter) const {
  if (Picture.empty()) return;
  TRect box = FormRect();
  if (!Stretch && Application) {
    const TSize own = Application->Backend().PictureSize(Picture);
    box.right = box.left + own.width;
    box.bottom = box.top + own.height;
  }
  if (box.empty()) return;
  painter.DrawPicture(Picture, box);
}

}  // namespace forms
