#pragma once
// Stand-ins for the game's pictures until they reach the backend as polygon data: each is a
// flat shape in the picture's main colour, so that the game can be played and looked at.
// Nothing else in the backend depends on what they look like.

#include <string_view>
#include <vector>

#include "forms/types.h"

namespace forms::win32 {

// Polygons filled together by the even-odd rule (so one inside another is a hole), in
// thousandths of the picture's box, and their colour.
struct PlaceholderShape {
  std::vector<std::vector<TSize>> rings;  // points (x, y) in 0..1000
  unsigned char red, green, blue;
};

// Empty for a name the game does not use.
std::vector<PlaceholderShape> placeholderShapes(std::string_view name);
// The picture's own size in pixels at 96 dpi, or 0 x 0 when there is no such picture.
TSize placeholderSize(std::string_view name);

}  // namespace forms::win32
