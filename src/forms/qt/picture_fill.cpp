#include "forms/qt/picture_fill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <map>
#include <tuple>

namespace forms::qt {

QImage filledImage(const TPolygonFill& fill, QSize pixels, bool smooth) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (fill.box.empty() || pixels.isEmpty()) return image;
  const qreal sx = qreal(pixels.width()) / fill.box.width();
  const qreal sy = qreal(pixels.height()) / fill.box.height();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.setPen(Qt::NoPen);
  QPolygonF polygon;
  for (const TFilledShape& shape : fill.shapes) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    std::size_t point = shape.firstPoint;
    for (std::size_t p = shape.firstPolygon; p < shape.firstPolygon + shape.polygons; ++p) {
      const std::size_t n = fill.polygonSizes[p];
      polygon.clear();
      polygon.reserve(qsizetype(n));
      for (std::size_t i = point; i < point + n; ++i)
        polygon.append(QPointF(fill.points[i].x * sx, fill.points[i].y * sy));
      path.addPolygon(polygon);
      path.closeSubpath();
      point += n;
    }
    // A picture's colours are its own, never the desktop's.
    painter.fillPath(path, QColor(shape.colour.red(), shape.colour.green(), shape.colour.blue()));
  }
  return image;
}

const QImage& pictureImage(const TPolygonFill& fill, qreal devicePixelRatio) {
  using Key = std::tuple<const TPicture*, int, int, qreal>;
  static std::map<Key, QImage> images;
  const Key key{fill.picture, fill.box.width(), fill.box.height(), devicePixelRatio};
  auto found = images.find(key);
  if (found == images.end() || !fill.picture) {
    const QSize pixels(qMax(0, qRound(fill.box.width() * devicePixelRatio)),
                       qMax(0, qRound(fill.box.height() * devicePixelRatio)));
    QImage image = filledImage(fill, pixels);
    image.setDevicePixelRatio(devicePixelRatio);
    found = images.insert_or_assign(key, std::move(image)).first;
  }
  return found->second;
}

}  // namespace forms::qt
