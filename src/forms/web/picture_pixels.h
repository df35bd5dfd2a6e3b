#pragma once
// A picture filled at device pixels: the layer's shapes scaled by the device's pixel ratio and
// filled by the even-odd rule at each pixel's centre, as the layer fills them itself.

#include <cstdint>
#include <vector>

#include "forms/picture.h"

namespace forms::web {

// The box's size in device pixels: each edge rounded on its own, as a window pixel edge is.
TSize DeviceSize(const TRect& box, double ratio);

// RGBA rows from the top, see-through where no shape lies.
std::vector<std::uint8_t> DevicePixels(const TPolygonFill& fill, TSize device);

}  // namespace forms::web
