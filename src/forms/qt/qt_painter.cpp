#include "forms/qt/qt_painter.h"

#include "art/pictures.h"
#include "forms/qt/translate.h"

namespace forms::qt {

void QtPainter::SetClip(const TRect& clip) { painter_.setClipRect(toQRect(clip)); }

void QtPainter::FillRect(const TRect& box, const TColor& colour) {
  painter_.fillRect(toQRect(box), toQColor(colour));
}

void QtPainter::DrawPicture(std::string_view name, const TRect& box) {
  if (!art::hasPicture(name)) return;
  const QRect r = toQRect(box);
  painter_.drawImage(r.topLeft(), art::picture(name, r.size(), devicePixelRatio_));
}

void QtPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                         const TRect& box) {
  painter_.setFont(toQFont(font));
  painter_.setPen(toQColor(font.Color));
  int flags = static_cast<int>((Qt::AlignTop | toQAlignment(layout.alignment)).toInt());
  if (layout.wordWrap) flags |= Qt::TextWordWrap;
  painter_.drawText(toQRect(box), flags, toQString(text));
}

}  // namespace forms::qt
