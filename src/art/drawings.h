// Generated from the drawings in art/ by art/tools/art_to_cpp.py: change the drawings
// there and run the tool again. A test checks that this file still matches them.
#pragma once

#include <array>
#include <cstdint>

#include "forms/picture.h"

namespace art {

// art/balloon_red.svg
extern const forms::TDrawing kBalloonRedDrawing;
extern const std::array<forms::TColor, 4> kBalloonRedColours;

// art/balloon_yellow.svg
extern const forms::TDrawing kBalloonYellowDrawing;
extern const std::array<forms::TColor, 4> kBalloonYellowColours;

// art/balloon_lightblue.svg
extern const forms::TDrawing kBalloonLightblueDrawing;
extern const std::array<forms::TColor, 4> kBalloonLightblueColours;

// art/balloon_blue.svg
extern const forms::TDrawing kBalloonBlueDrawing;
extern const std::array<forms::TColor, 3> kBalloonBlueColours;

// art/basket.svg, in colour slots: strong, tint1, tint2, tint3, fleck
extern const forms::TDrawing kBasketDrawing;

// art/trophy.svg
extern const forms::TDrawing kTrophyDrawing;
extern const std::array<forms::TColor, 17> kTrophyColours;

// art/icon.svg
extern const forms::TDrawing kIconDrawing;
extern const std::array<forms::TColor, 10> kIconColours;

// art/icon.xpm
extern const std::array<std::uint8_t, 512> kIconPixels;
extern const std::array<std::uint8_t, 128> kIconMask;
extern const std::array<forms::TColor, 16> kIconPalette;

}  // namespace art
