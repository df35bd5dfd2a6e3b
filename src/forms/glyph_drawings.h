// Generated from the drawings in art/ by art/tools/art_to_cpp.py: change the drawings
// there and run the tool again. A test checks that this file still matches them.
#pragma once

#include <array>
#include <cstdint>

#include "forms/picture.h"

namespace forms {

// art/check.svg
extern const forms::TDrawing kCheckDrawing;
extern const std::array<forms::TColor, 2> kCheckColours;

}  // namespace forms
