/*
 * Pairs each generated drawing with a colour set to make the named pictures the game draws.
 * Balloons and the trophy take the colour arrays generated with their drawings, while the four
 * baskets share one drawing and differ only in the five colours defined here. The drawn icon stays
 * private and is reachable only through kApplicationIcon, which joins it to the pixel icon, its
 * mask and its palette.
 */
#include "art/pictures.h"

#include <array>

#include "art/drawings.h"

namespace art {

using forms::TColor;

// Balloon colour arrays hold four entries, except the blue's three.
const forms::TPicture kRedBalloon{"balloon.red", kBalloonRedDrawing, kBalloonRedColours};
const forms::TPicture kYellowBalloon{"balloon.yellow", kBalloonYellowDrawing,
                                     kBalloonYellowColours};
const forms::TPicture kLightBlueBalloon{"balloon.lightblue", kBalloonLightblueDrawing,
                                        kBalloonLightblueColours};
const forms::TPicture kBlueBalloon{"balloon.blue", kBalloonBlueDrawing, kBalloonBlueColours};

namespace {

// Each basket's colour set: the strong colour of the strokes, then tints 1 to 3 (the strong
// colour laid over white at about 29 %, 18 % and 11 %: lid top; weave panels and the back of
// the handle; body and the handle's front band), then the flecks.
using BasketColours = std::array<TColor, 5>;
// Entries follow the drawing's slots: strong, tints 1 to 3, fleck.
constexpr BasketColours kLightBlue{{{0x05, 0x9B, 0xCD},
                                    {0xB6, 0xE2, 0xF0},
                                    {0xD1, 0xED, 0xF6},
                                    {0xE4, 0xF4, 0xFA},
                                    {0xFF, 0xFF, 0xFF}}};
// Tint 1 worked out: red 0xD9 = 217 gives 255 - 0.29 × 38 ≈ 244 = 0xF4, and green 5 gives 255 -
// 0.29 × 250 ≈ 182 = 0xB6.
constexpr BasketColours kRed{{{0xD9, 0x05, 0x05},
                              {0xF4, 0xB6, 0xB6},
                              {0xF8, 0xD1, 0xD1},
                              {0xFB, 0xE4, 0xE4},
                              {0xFF, 0xFF, 0xFF}}};
constexpr BasketColours kYellow{{{0xFF, 0xCD, 0x05},
                                 {0xFF, 0xF0, 0xB6},
                                 {0xFF, 0xF6, 0xD1},
                                 {0xFF, 0xFA, 0xE4},
                                 {0xFF, 0xFF, 0xFF}}};
constexpr BasketColours kBlue{{{0x05, 0x37, 0x9B},
                               {0xB6, 0xC4, 0xE2},
                               {0xD1, 0xDA, 0xED},
                               {0xE4, 0xE9, 0xF4},
                               {0xFF, 0xFF, 0xFF}}};

const forms::TPicture kIconDrawingPicture{"icon", kIconDrawing, kIconColours};

}  // namespace

// Same drawing for all four; only the name and colour set differ.
const forms::TPicture kLightBlueBasket{"basket.lightblue", kBasketDrawing, kLightBlue};
const forms::TPicture kRedBasket{"basket.red", kBasketDrawing, kRed};
const forms::TPicture kYellowBasket{"basket.yellow", kBasketDrawing, kYellow};
const forms::TPicture kBlueBasket{"basket.blue", kBasketDrawing, kBlue};

const forms::TPicture kTrophy{"trophy", kTrophyDrawing, kTrophyColours};

// render_icon fills this icon's drawing at each PNG size it writes.
const forms::TIcon kApplicationIcon{kIconPixels, kIconMask, kIconPalette, kIconDrawingPicture};

}  // namespace art
