// The application icon the windows show, made from the layer's icon data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "art/pictures.h"
#include "forms/headless/pixels.h"
#include "forms/win32/window_icons.h"
#include "icon_pixels.h"

namespace forms::win32 {
namespace {

std::uint32_t rgb(const TColor& c) {
  return std::uint32_t{c.red()} << 16 | std::uint32_t{c.green()} << 8 | c.blue();
}

TEST(WindowIcon, ThirtyTwoPixelsIsTheSixteenColourImageWithItsMaskAsItIs) {
  const TIcon& icon = art::kApplicationIcon;
  HICON made = makeIcon(icon, 32);
  ASSERT_NE(made, nullptr);
  const IconPixels pixels = readIcon(made);
  DestroyIcon(made);
  ASSERT_EQ(pixels.side, 32);
  int seeThrough = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      ASSERT_EQ(pixels.seeThrough(x, y), icon.SeeThrough(x, y));
      seeThrough += icon.SeeThrough(x, y);
      if (!icon.SeeThrough(x, y)) {
        ASSERT_EQ(pixels.rgb(x, y),
                  rgb(icon.palette[static_cast<std::size_t>(icon.ColourIndex(x, y))]));
      }
    }
  EXPECT_GT(seeThrough, 0);
}

// Sizes other than 32 come from the drawing: see-through where the layer leaves it clear and
// opaque where it fills, but for edges GDI places a pixel apart (and a string thinner than a
// pixel it may show where the layer misses it), in the drawing's colours only.
TEST(WindowIcon, OtherSizesAreFilledFromTheDrawing) {
  const TIcon& icon = art::kApplicationIcon;
  std::vector<std::uint32_t> colours;
  for (const TColor& c : icon.drawing.palette) colours.push_back(rgb(c));
  for (const int side : {16, 24, 48, 64}) {
    SCOPED_TRACE(side);
    HICON made = makeIcon(icon, side);
    ASSERT_NE(made, nullptr);
    const IconPixels pixels = readIcon(made);
    DestroyIcon(made);
    ASSERT_EQ(pixels.side, side);
    const TMappedPicture mapped(icon.drawing, {side, side});
    const std::vector<std::optional<TColor>> layer = headless::PixelsOf(mapped.At(0, 0));
    const auto painted = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= side || y >= side) return false;
      return layer[static_cast<std::size_t>(y * side + x)].has_value();
    };
    int edges = 0, differ = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        bool edge = false;  // painted and clear pixels meet here
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) edge = edge || painted(x + dx, y + dy) != painted(x, y);
        edges += edge;
        differ += pixels.seeThrough(x, y) == painted(x, y);
        if (!pixels.seeThrough(x, y)) {
          EXPECT_NE(std::find(colours.begin(), colours.end(), pixels.rgb(x, y)), colours.end())
              << x << ", " << y;
        }
      }
    EXPECT_LT(differ, edges / 3) << "of " << edges << " pixels along edges";
  }
}

}  // namespace
}  // namespace forms::win32
