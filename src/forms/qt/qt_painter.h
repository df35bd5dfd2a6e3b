#pragma once
// The layer's painter over a QPainter: draws what a windowless control asks for, at the
// surface's own device pixel ratio.

#include <QPainter>

#include "forms/backend.h"

namespace forms::qt {

class QtPainter : public forms::Painter {
 public:
  QtPainter(QPainter& painter, qreal devicePixelRatio)
      : painter_(painter), devicePixelRatio_(devicePixelRatio) {}

  void SetClip(const TRect& clip) override;
  void FillRect(const TRect& box, const TColor& colour) override;
  void FillPolygons(const TPolygonFill& fill) override;
  void DrawText(std::string_view text, const TFont& font, const TextLayout& layout,
                const TRect& box) override;

 private:
  QPainter& painter_;
  qreal devicePixelRatio_;
};

}  // namespace forms::qt
