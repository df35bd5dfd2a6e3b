// Generated from the drawings in art/ by art/tools/art_to_cpp.py: change the drawings
// there and run the tool again. A test checks that this file still matches them.
#include "forms/glyph_drawings.h"

// clang-format off
namespace forms {

namespace {

// art/check.svg
constexpr forms::TPictureShape kCheckShapes[] = {
    {0, 1}, {1, 1},
};
constexpr std::uint16_t kCheckPolygonSizes[] = {
    6, 6,
};
constexpr forms::TPicturePoint kCheckPoints[] = {
    {15, 95}, {45, 68}, {72, 96}, {136, 26}, {165, 52}, {72, 150}, {31, 95}, {44, 83},
    {72, 112}, {137, 41}, {149, 53}, {72, 134},
};

}  // namespace

const forms::TDrawing kCheckDrawing{{180, 180}, {18, 18}, kCheckShapes, kCheckPolygonSizes, kCheckPoints};
const std::array<forms::TColor, 2> kCheckColours{{{0x00, 0x64, 0x00}, {0x00, 0xB4, 0x00}}};

}  // namespace forms
// clang-format on
