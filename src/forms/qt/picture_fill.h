#pragma once
// Pictures filled with QPainter: each shape's polygons by the even-odd rule, with no outline,
// into an image of device pixels; and the images kept for every picture, size and ratio.

#include <QImage>
#include <QSize>

#include "forms/picture.h"

namespace forms::qt {

// The fill's shapes over an image of `pixels`, the box's whole width and height mapped onto
// it; see-through where no shape lies. Hard edges, unless `smooth`.
QImage filledImage(const TPolygonFill& fill, QSize pixels, bool smooth = false);

// The fill as a screen of `devicePixelRatio` shows it: rendered once per picture, box size and
// ratio and kept, so a picture that only moves is never rendered again.
const QImage& pictureImage(const TPolygonFill& fill, qreal devicePixelRatio);

}  // namespace forms::qt
