#pragma once
// The layer's Painter over a GDI device context: layout pixels in, device pixels out.

#include <vector>

#include "forms/backend.h"
#include "forms/win32/dpi.h"
#include "forms/win32/fonts.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class GdiPainter : public Painter {
 public:
  // `origin`: where the layout's (0, 0) lies in the context's logical coordinates (the
  // scroll position, negated).
  GdiPainter(HDC dc, Scale scale, POINT origin, FontCache& fonts);
  ~GdiPainter() override;

  void SetClip(const TRect& clip) override;
  void FillRect(const TRect& box, const TColor& colour) override;
  void DrawPicture(std::string_view name, const TRect& box) override;
  void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                const TRect& box) override;

  // Polygons in device coordinates filled by the even-odd rule with no outline, so edges stay
  // hard and nothing is stroked: how every picture of the game is made.
  void FillPolygons(const std::vector<POINT>& points, const std::vector<INT>& counts,
                    COLORREF colour);
  // A layout rectangle in the context's logical coordinates.
  RECT toDevice(const TRect& r) const;

 private:
  HDC dc_;
  Scale scale_;
  POINT origin_;
  FontCache& fonts_;
  int saved_;
};

}  // namespace forms::win32
