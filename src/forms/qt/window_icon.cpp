#include "forms/qt/window_icon.h"

#include <QPixmap>

#include "forms/qt/picture_fill.h"

namespace forms::qt {

namespace {

const TIcon* handedOver = nullptr;

}  // namespace

QImage iconImage(const TIcon& icon) {
  QImage image(TIcon::kSide, TIcon::kSide, QImage::Format_ARGB32);
  for (int y = 0; y < TIcon::kSide; ++y) {
    for (int x = 0; x < TIcon::kSide; ++x) {
      const TColor c = icon.palette[static_cast<std::size_t>(icon.ColourIndex(x, y))];
      image.setPixel(x, y, icon.SeeThrough(x, y) ? 0u : qRgb(c.red(), c.green(), c.blue()));
    }
  }
  return image;
}

void setApplicationIcon(const TIcon& icon) { handedOver = &icon; }

QIcon applicationIcon() {
  static const TIcon* builtFrom = nullptr;
  static QIcon built;
  if (handedOver != builtFrom) {
    builtFrom = handedOver;
    built = QIcon();
    if (builtFrom) {
      built.addPixmap(QPixmap::fromImage(iconImage(*builtFrom)));
      // Launchers and task switchers take larger sizes from the installed scalable icon; in
      // the window they would only hold memory for nothing.
      for (int side : {16, 24, 48, 64}) {
        const TMappedPicture drawing(builtFrom->drawing, {side, side});
        built.addPixmap(QPixmap::fromImage(filledImage(drawing.At(0, 0), QSize(side, side))));
      }
    }
  }
  return built;
}

}  // namespace forms::qt
