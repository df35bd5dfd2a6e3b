#include "forms/qt/picture_fill.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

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
  QPainterPath path;
  for (const TFilledShape& shape : fill.shapes) {
    // A picture's colours are its own, never the desktop's.
    painter.setBrush(QColor(shape.colour.red(), shape.colour.green(), shape.colour.blue()));
    std::size_t point = shape.firstPoint;
    path.clear();
    path.setFillRule(Qt::OddEvenFill);
    for (std::size_t p = shape.firstPolygon; p < shape.firstPolygon + shape.polygons; ++p) {
      const std::size_t n = fill.polygonSizes[p];
      polygon.resize(qsizetype(n));
      for (std::size_t i = 0; i < n; ++i)
        polygon[qsizetype(i)] =
            QPointF(fill.points[point + i].x * sx, fill.points[point + i].y * sy);
      point += n;
      // Most shapes are one polygon, which the painter fills straight away; the polygons of a
      // shape with holes go into one path, so that they are filled together.
      if (shape.polygons == 1) {
        painter.drawPolygon(polygon, Qt::OddEvenFill);
      } else {
        path.addPolygon(polygon);
        path.closeSubpath();
      }
    }
    if (shape.polygons > 1) painter.drawPath(path);
  }
  return image;
}

namespace {

using Key = std::tuple<const TPicture*, int, int, qreal>;

QRgb opaque(const TColor& c) { return qRgb(c.red(), c.green(), c.blue()); }

// The same drawing in `to`'s colours, from its image in `from`'s: hard edges leave every
// pixel exactly one colour of the palette, so each only changes colour. Null when `from` uses
// a colour for two slots, which could not be told apart.
QImage recoloured(const QImage& image, const TPicture& from, const TPicture& to) {
  if (from.palette.size() != to.palette.size()) return {};
  std::vector<std::pair<QRgb, QRgb>> colours;
  for (std::size_t i = 0; i < from.palette.size(); ++i) {
    const QRgb was = opaque(from.palette[i]);
    for (const auto& c : colours)
      if (c.first == was) return {};
    colours.emplace_back(was, opaque(to.palette[i]));
  }
  QImage out = image.copy();
  // The size read once: QImage's accessors are calls into the library, not inlined.
  const int width = out.width(), height = out.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    QRgb last = 0, lastTo = 0;
    for (int x = 0; x < width; ++x) {
      if (qAlpha(line[x]) == 0) continue;
      if (line[x] != last) {
        const auto found = std::find_if(colours.begin(), colours.end(),
                                        [&](const auto& c) { return c.first == line[x]; });
        if (found == colours.end()) return {};
        last = line[x];
        lastTo = found->second;
      }
      line[x] = lastTo;
    }
  }
  return out;
}

}  // namespace

const QImage& pictureImage(const TPolygonFill& fill, qreal devicePixelRatio) {
  static std::map<Key, QImage> images;
  const Key key{fill.picture, fill.box.width(), fill.box.height(), devicePixelRatio};
  auto found = images.find(key);
  if (found != images.end() && fill.picture) return found->second;
  QImage image;
  // One drawing in several colour sets (the baskets) is filled once; the others recolour it.
  if (fill.picture) {
    for (const auto& [other, otherImage] : images) {
      const TPicture* p = std::get<0>(other);
      if (p && &p->drawing == &fill.picture->drawing &&
          std::tie(std::get<1>(other), std::get<2>(other), std::get<3>(other)) ==
              std::tie(std::get<1>(key), std::get<2>(key), std::get<3>(key))) {
        image = recoloured(otherImage, *p, *fill.picture);
        break;
      }
    }
  }
  if (image.isNull()) {
    const QSize pixels(qMax(0, qRound(fill.box.width() * devicePixelRatio)),
                       qMax(0, qRound(fill.box.height() * devicePixelRatio)));
    image = filledImage(fill, pixels);
    image.setDevicePixelRatio(devicePixelRatio);
  }
  return images.insert_or_assign(key, std::move(image)).first->second;
}

}  // namespace forms::qt
