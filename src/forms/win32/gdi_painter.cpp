#include "forms/win32/gdi_painter.h"

#include "forms/win32/placeholder_pictures.h"
#include "forms/win32/text.h"

namespace forms::win32 {

GdiPainter::GdiPainter(HDC dc, Scale scale, POINT origin, FontCache& fonts)
    : dc_(dc), scale_(scale), origin_(origin), fonts_(fonts), saved_(SaveDC(dc)) {
  SetBkMode(dc_, TRANSPARENT);
  SetPolyFillMode(dc_, ALTERNATE);
  SelectObject(dc_, GetStockObject(NULL_PEN));
}

GdiPainter::~GdiPainter() { RestoreDC(dc_, saved_); }

RECT GdiPainter::toDevice(const TRect& r) const {
  const TRect d = scale_.toDevice(r);
  return {d.left + origin_.x, d.top + origin_.y, d.right + origin_.x, d.bottom + origin_.y};
}

void GdiPainter::SetClip(const TRect& clip) {
  // Each clip replaces the one before; the buffer's own edge still bounds everything.
  SelectClipRgn(dc_, nullptr);
  const RECT r = toDevice(clip);
  IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom);
}

void GdiPainter::FillRect(const TRect& box, const TColor& colour) {
  const RECT r = toDevice(box);
  ::FillRect(dc_, &r, brushFor(toColorRef(colour)));
}

void GdiPainter::FillPolygons(const std::vector<POINT>& points, const std::vector<INT>& counts,
                              COLORREF colour) {
  if (counts.empty()) return;
  HGDIOBJ old = SelectObject(dc_, brushFor(colour));
  PolyPolygon(dc_, points.data(), counts.data(), static_cast<int>(counts.size()));
  SelectObject(dc_, old);
}

void GdiPainter::DrawPicture(std::string_view name, const TRect& box) {
  // The stand-in shapes, stretched over the box like the real pictures will be.
  const RECT d = toDevice(box);
  const long w = d.right - d.left, h = d.bottom - d.top;
  for (const PlaceholderShape& shape : placeholderShapes(name)) {
    std::vector<POINT> points;
    std::vector<INT> counts;
    for (const auto& ring : shape.rings) {
      for (const TSize& p : ring)
        points.push_back({d.left + p.width * w / 1000, d.top + p.height * h / 1000});
      counts.push_back(static_cast<INT>(ring.size()));
    }
    FillPolygons(points, counts, RGB(shape.red, shape.green, shape.blue));
  }
}

void GdiPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                          const TRect& box) {
  HGDIOBJ old = SelectObject(dc_, fonts_.get(font, scale_.dpi()));
  SetTextColor(dc_, toColorRef(font.Color));
  UINT flags = DT_TOP | DT_NOPREFIX;
  switch (layout.alignment) {
    case TAlignment::taLeftJustify:
      flags |= DT_LEFT;
      break;
    case TAlignment::taCenter:
      flags |= DT_CENTER;
      break;
    case TAlignment::taRightJustify:
      flags |= DT_RIGHT;
      break;
  }
  flags |= layout.wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
  RECT r = toDevice(box);
  std::wstring wide = toWide(text);
  ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, flags);
  SelectObject(dc_, old);
}

}  // namespace forms::win32
