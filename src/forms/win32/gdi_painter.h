#pragma once
// The layer's Painter over a GDI device context: layout pixels in, device pixels out.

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
  void FillPolygons(const TPolygonFill& fill) override;
  void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                const TRect& box) override;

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
