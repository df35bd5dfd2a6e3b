/*
 * Carries out the layer's drawing requests on a borrowed QPainter; picture fills are drawn as
 * images that pictureImage keeps per picture, box size and device pixel ratio.
 */
#include "forms/qt/qt_painter.h"

#include "forms/qt/picture_fill.h"
#include "forms/qt/translate.h"

namespace forms::qt {

void QtPainter::SetClip(const TRect& clip) { painter_.setClipRect(toQRect(clip)); }

void QtPainter::FillRect(const TRect& box, const TColor& colour) {
  painter_.fillRect(toQRect(box), toQColor(colour));
}

void QtPainter::FillPolygons(const TPolygonFill& fill) {
  // An empty box draws nothing, so no image is made or kept for it.
  if (fill.box.empty()) return;
  painter_.drawImage(QPoint(fill.box.left, fill.box.top), pictureImage(fill, devicePixelRatio_));
}

void QtPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                         const TRect& box) {
  painter_.setFont(toQFont(font));
  painter_.setPen(toQColor(font.Color));
  // Text always starts at the box's top; only the horizontal alignment varies.
  int flags = static_cast<int>((Qt::AlignTop | toQAlignment(layout.alignment)).toInt());
  if (layout.wordWrap) flags |= Qt::TextWordWrap;
  painter_.drawText(toQRect(box), flags, toQString(text));
}

}  // namespace forms::qt
