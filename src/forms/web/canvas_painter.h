#pragma once
// The layer's painting on a form's canvas, at the device's pixel ratio: rectangles and clips on
// whole device pixels, pictures filled pixel by pixel at their device size (hard edges, as the
// painter's contract asks, which the canvas's own paths cannot give), text by the canvas.

#include <cstdint>

#include "forms/backend.h"

namespace forms::web {

// The page's key of `picture` filled at `shown` window pixels at the device's pixel ratio,
// filled and handed to the page the first time it is asked for.
int PagePicture(const TPicture& picture, TSize shown);

class CanvasPainter : public Painter {
 public:
  // Everything drawn stays within `dirty`, in window pixels.
  CanvasPainter(std::uintptr_t form, const TRect& dirty);
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  void SetClip(const TRect& clip) override;
  void FillRect(const TRect& box, const TColor& colour) override;
  void FillPolygons(const TPolygonFill& fill) override;
  void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                const TRect& box) override;
};

}  // namespace forms::web
