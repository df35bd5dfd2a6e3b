/*
 * Paints the layer's filled rectangles, polygon pictures and text into a GDI device context. Each
 * layout rectangle is scaled to device pixels and then shifted by the origin. The constructor
 * saves the context's state and sets a transparent text background, alternate polygon filling and
 * no pen. The destructor restores that state, so the clip, fonts and modes set while painting stay
 * out of later use of the context.
 */
#include "forms/win32/gdi_painter.h"

#include <cmath>
#include <vector>

#include "forms/win32/text.h"

namespace forms::win32 {

GdiPainter::GdiPainter(HDC dc, Scale scale, POINT origin, FontCache& fonts)
    : dc_(dc), scale_(scale), origin_(origin), fonts_(fonts), saved_(SaveDC(dc)) {
  SetBkMode(dc_, TRANSPARENT);
  // With ALTERNATE, an area covered by an even number of a shape's polygons stays unfilled, which
  // lets an inner polygon cut a hole.
  SetPolyFillMode(dc_, ALTERNATE);
  // With no pen, PolyPolygon fills each shape without drawing an outline around it.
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

void GdiPainter::FillPolygons(const TPolygonFill& fill) {
  // Every point from the box's device corner, so a picture leaves the same pixels wherever
  // its box stands.
  const RECT corner = toDevice(fill.box);
  // With kLayoutDpi at 96 and a 144-dpi monitor, the factor is 1.5, so a point at (10, 3) lands 15
  // and 5 device pixels from the box's corner.
  const float perLayoutPixel = static_cast<float>(scale_.dpi()) / kLayoutDpi;
  std::vector<POINT> points;
  std::vector<INT> counts;
  for (const TFilledShape& shape : fill.shapes) {
    points.clear();
    counts.clear();
    // A shape's polygons keep their points one after another, so the point index runs on across
    // polygons from firstPoint.
    std::size_t point = shape.firstPoint;
    for (std::size_t p = shape.firstPolygon; p < shape.firstPolygon + shape.polygons; ++p) {
      const std::size_t n = fill.polygonSizes[p];
      for (std::size_t i = 0; i < n; ++i, ++point)
        points.push_back({corner.left + std::lround(fill.points[point].x * perLayoutPixel),
                          corner.top + std::lround(fill.points[point].y * perLayoutPixel)});
      counts.push_back(static_cast<INT>(n));
    }
    // A shape with no polygons selects no brush and draws nothing.
    if (counts.empty()) continue;
    // A picture's colours are its own, never the desktop's.
    HGDIOBJ old = SelectObject(
        dc_, brushFor(RGB(shape.colour.red(), shape.colour.green(), shape.colour.blue())));
    PolyPolygon(dc_, points.data(), counts.data(), static_cast<int>(counts.size()));
    SelectObject(dc_, old);
  }
}

void GdiPainter::DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                          const TRect& box) {
  HGDIOBJ old = SelectObject(dc_, fonts_.get(font, scale_.dpi()));
  SetTextColor(dc_, toColorRef(font.Color));
  // DT_NOPREFIX shows an '&' in the text as it is, not as an underline marker.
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
  // Without wrapping, DT_SINGLELINE keeps the text on one line even if it has line breaks.
  flags |= layout.wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
  RECT r = toDevice(box);
  std::wstring wide = toWide(text);
  ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, flags);
  SelectObject(dc_, old);
}

}  // namespace forms::win32
