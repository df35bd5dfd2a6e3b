#pragma once
// Where a progress bar's well and its filled part lie, read from the pixels it painted, the
// same way on every platform.

#include <cstdint>
#include <functional>

#include "forms/types.h"

namespace conformance {

struct PaintedBar {
  // Relative to the bar's top-left pixel; `filled` is empty when no pixel has the fill colour.
  forms::TRect inside, filled;
};

// The frame is the colours of the outermost ring of pixels (the fill's aside, for a bar drawn
// without a frame); the well is the bounding box of every pixel of another colour or of the
// fill colour, and the filled part that of the fill colour's pixels.
PaintedBar ReadPaintedBar(int width, int height,
                          const std::function<std::uint32_t(int x, int y)>& pixel,
                          std::uint32_t fill);

}  // namespace conformance
