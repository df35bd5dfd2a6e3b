// The built-in pictures as the layer fills them, pixel by pixel at pixel centres: content,
// colours, proportions and see-through parts, without any toolkit.

#include "art/pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "forms/button.h"
#include "forms/headless/pixels.h"

namespace {

using forms::TColor;
using forms::TPicture;
using forms::TSize;
using Colours = std::set<unsigned>;  // 0xRRGGBB

unsigned hex(const TColor& c) { return unsigned(c.red()) << 16 | c.green() << 8 | c.blue(); }

// A picture filled over a box of `size`, as a screen would show it.
struct Raster {
  TSize size;
  std::vector<std::optional<TColor>> pixels;

  Raster(const TPicture& picture, TSize s) : size(s) {
    const forms::TMappedPicture mapped(picture, s);
    pixels = forms::headless::PixelsOf(mapped.At(0, 0));
  }
  const std::optional<TColor>& at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) +
                  static_cast<std::size_t>(x)];
  }
  bool clearAt(double fx, double fy) const {
    return !at(int(fx * size.width), int(fy * size.height));
  }
  Colours colours() const {
    Colours out;
    for (const auto& p : pixels)
      if (p) out.insert(hex(*p));
    return out;
  }
  double paintedShare() const {
    int painted = 0;
    for (const auto& p : pixels) painted += p.has_value();
    return 100.0 * painted / double(pixels.size());
  }
  // Painted pixels within `depth` columns or rows of each edge: left, top, right, bottom.
  std::vector<bool> reachesEdges(int depth) const {
    std::vector<bool> reach(4, false);
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        if (!at(x, y)) continue;
        reach[0] = reach[0] || x < depth;
        reach[1] = reach[1] || y < depth;
        reach[2] = reach[2] || x >= size.width - depth;
        reach[3] = reach[3] || y >= size.height - depth;
      }
    return reach;
  }
};

const TPicture* const kEveryPicture[] = {
    &art::kRedBalloon,      &art::kYellowBalloon, &art::kLightBlueBalloon,       &art::kBlueBalloon,
    &art::kLightBlueBasket, &art::kRedBasket,     &art::kYellowBasket,           &art::kBlueBasket,
    &art::kTrophy,          &forms::kOkGlyph,     &art::kApplicationIcon.drawing};

TEST(Pictures, EveryShapeHasItsColourAndItsPoints) {
  for (const TPicture* p : kEveryPicture) {
    SCOPED_TRACE(p->name);
    const forms::TDrawing& d = p->drawing;
    ASSERT_FALSE(d.shapes.empty());
    // Nothing is left out for a colour slot without a colour or for polygons without points.
    const forms::TMappedPicture mapped(*p, {40, 40});
    EXPECT_EQ(mapped.At(0, 0).shapes.size(), d.shapes.size());
    std::size_t points = 0;
    for (std::uint16_t n : d.polygonSizes) {
      EXPECT_GE(n, 3);
      points += n;
    }
    EXPECT_EQ(points, d.points.size());
    EXPECT_GT(d.size.width, 0);
    EXPECT_GT(d.size.height, 0);
  }
}

TEST(Pictures, EveryOneCoversPartOfItsBoxAndLeavesTheRestSeeThrough) {
  for (const TPicture* p : kEveryPicture) {
    SCOPED_TRACE(p->name);
    const double share = Raster(*p, {53, 47}).paintedShare();
    EXPECT_GT(share, 10.0);
    EXPECT_LT(share, 90.0);
  }
}

struct BalloonCase {
  const TPicture* picture;
  TSize control;
  double share;
  Colours colours;  // body, face, highlight, string
};

const std::vector<BalloonCase>& balloons() {
  static const std::vector<BalloonCase> cases = {
      {&art::kRedBalloon, {49, 65}, 61, {0xDC3346, 0xE25582, 0xFFFFFF, 0x7984BA}},
      {&art::kYellowBalloon, {41, 57}, 70, {0xF5DF0C, 0xF5ECA2, 0xFFFFFF, 0xDC3346}},
      {&art::kLightBlueBalloon, {41, 65}, 61, {0x78C4C6, 0x81C8CA, 0xFFFFFF, 0xF5ECA2}},
      {&art::kBlueBalloon, {41, 57}, 64, {0x5365A4, 0x7984BA, 0xFFFFFF}},
  };
  return cases;
}

TEST(Balloons, PaintTheirShareInTheirOwnColoursOnly) {
  for (const BalloonCase& c : balloons()) {
    SCOPED_TRACE(c.picture->name);
    const Raster image(*c.picture, c.control);
    EXPECT_NEAR(image.paintedShare(), c.share, 3.0);
    EXPECT_EQ(image.colours(), c.colours);
  }
}

TEST(Balloons, FillTheirBoxAndLeaveTheUpperCornersClear) {
  for (const BalloonCase& c : balloons()) {
    SCOPED_TRACE(c.picture->name);
    const Raster image(*c.picture, c.control);
    // Touches left, top and right; string or tail reaches the bottom.
    EXPECT_EQ(image.reachesEdges(1), std::vector<bool>(4, true));
    EXPECT_TRUE(image.clearAt(0, 0));
    EXPECT_TRUE(image.clearAt(0.999, 0));
  }
}

TEST(Balloons, StretchWithTheBoxOnEachAxisSeparately) {
  for (const BalloonCase& c : balloons()) {
    SCOPED_TRACE(c.picture->name);
    const double share = Raster(*c.picture, c.control).paintedShare();
    const TSize wide{c.control.width * 2, c.control.height};
    const TSize tall{c.control.width, c.control.height * 2};
    EXPECT_NEAR(Raster(*c.picture, wide).paintedShare(), share, 1.5);
    EXPECT_NEAR(Raster(*c.picture, tall).paintedShare(), share, 1.5);
  }
}

TEST(Baskets, DifferOnlyInColour) {
  const struct {
    const TPicture* picture;
    Colours colours;  // strong, tints 1 to 3, flecks
  } baskets[] = {
      {&art::kLightBlueBasket, {0x059BCD, 0xB6E2F0, 0xD1EDF6, 0xE4F4FA, 0xFFFFFF}},
      {&art::kRedBasket, {0xD90505, 0xF4B6B6, 0xF8D1D1, 0xFBE4E4, 0xFFFFFF}},
      {&art::kYellowBasket, {0xFFCD05, 0xFFF0B6, 0xFFF6D1, 0xFFFAE4, 0xFFFFFF}},
      {&art::kBlueBasket, {0x05379B, 0xB6C4E2, 0xD1DAED, 0xE4E9F4, 0xFFFFFF}},
  };
  const TSize control{97, 89};
  const Raster first(*baskets[0].picture, control);
  for (const auto& b : baskets) {
    SCOPED_TRACE(b.picture->name);
    const Raster image(*b.picture, control);
    EXPECT_EQ(image.colours(), b.colours);
    // Same shape everywhere, and each colour of the first basket always becomes the same one.
    std::map<unsigned, unsigned> mapping;
    bool sameMask = true, consistent = true;
    for (std::size_t i = 0; i < first.pixels.size(); ++i) {
      const auto &from = first.pixels[i], &to = image.pixels[i];
      sameMask = sameMask && from.has_value() == to.has_value();
      if (!from || !to) continue;
      auto [it, fresh] = mapping.emplace(hex(*from), hex(*to));
      consistent = consistent && (fresh || it->second == hex(*to));
    }
    EXPECT_TRUE(sameMask);
    EXPECT_TRUE(consistent);
    EXPECT_EQ(mapping.size(), 5u);
  }
}

TEST(Baskets, KeepAMarginAndShowThroughTheHandle) {
  const Raster image(art::kYellowBasket, {97, 89});
  // About 4 % clear on every side: nothing in the outermost two pixels.
  EXPECT_EQ(image.reachesEdges(2), std::vector<bool>(4, false));
  EXPECT_EQ(image.reachesEdges(8), std::vector<bool>(4, true));
  EXPECT_TRUE(image.clearAt(0.50, 0.20));   // inside the arch of the handle
  EXPECT_TRUE(image.clearAt(0.15, 0.15));   // beside the handle, above the lid
  EXPECT_FALSE(image.clearAt(0.50, 0.85));  // the body
}

TEST(Trophy, UsesItsColoursAndFillsToNearTheEdges) {
  const Raster large(art::kTrophy, {169 * 4, 209 * 4});
  EXPECT_EQ(large.colours(), (Colours{0x000000, 0xFFF07D, 0xFFD93D, 0xFFFFC2, 0xFF9E3D, 0xFFFF00,
                                      0xFFCC00, 0xFFFF7D, 0xFFFFFF, 0xFFE600, 0xFAFAFC, 0xBF3300,
                                      0xFF660F, 0xB00000, 0xFFFF80, 0x910091, 0xB091E3}));
  const Raster image(art::kTrophy, {169, 209});
  EXPECT_EQ(image.reachesEdges(4), std::vector<bool>(4, true));
  EXPECT_TRUE(image.clearAt(0.20, 0.38));  // inside the left handle's curl
  EXPECT_TRUE(image.clearAt(0.10, 0.60));  // beside the stem
}

TEST(Pictures, OwnSizesFollowTheirExtentsAtNinetySixPixelsAnInch) {
  const struct {
    const TPicture* picture;
    TSize size;
  } cases[] = {
      {&art::kRedBalloon, {69, 89}},   // 18.13 x 23.43 mm
      {&art::kBlueBalloon, {65, 78}},  // 17.19 x 20.62 mm
      {&art::kRedBasket, {159, 157}},  // 248 x 245 units at 150 an inch
      {&art::kTrophy, {333, 497}},     // 88.13 x 131.56 mm
      {&forms::kOkGlyph, {18, 18}},    // the button's stock glyph
      {&art::kApplicationIcon.drawing, {32, 32}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture->name);
    EXPECT_EQ(c.picture->drawing.size, c.size);
  }
}

TEST(OkGlyph, IsAGreenMark) {
  const Raster image(forms::kOkGlyph, forms::kOkGlyph.drawing.size);
  const Colours colours = image.colours();
  ASSERT_FALSE(colours.empty());
  for (unsigned c : colours) {
    const unsigned r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
    EXPECT_GT(g, 2 * r);
    EXPECT_GT(g, 2 * b);
  }
}

TEST(Icon, IsThirtyTwoSquareInTheSixteenStandardColoursWithItsMask) {
  const forms::TIcon& icon = art::kApplicationIcon;
  const std::vector<unsigned> standard = {
      0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
      0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  std::vector<unsigned> palette;
  for (const TColor& c : icon.palette) palette.push_back(hex(c));
  EXPECT_EQ(palette, standard);
  int clear = 0;
  Colours used;
  for (int y = 0; y < forms::TIcon::kSide; ++y)
    for (int x = 0; x < forms::TIcon::kSide; ++x) {
      if (icon.SeeThrough(x, y))
        ++clear;
      else
        used.insert(palette[static_cast<std::size_t>(icon.ColourIndex(x, y))]);
    }
  EXPECT_EQ(clear, 306);
  // The three balloons and their outlines are there.
  for (unsigned c : {0xFF00FF, 0x0000FF, 0xFF0000, 0x000000, 0x808080, 0xFFFFFF})
    EXPECT_TRUE(used.count(c)) << std::hex << c;
  // The corners are the desktop's; the red balloon's middle is not.
  EXPECT_TRUE(icon.SeeThrough(0, 0));
  EXPECT_TRUE(icon.SeeThrough(31, 31));
  EXPECT_FALSE(icon.SeeThrough(12, 16));
}

TEST(Icon, ItsDrawingIsTheSamePictureAsItsImage) {
  // The 32 x 32 image was drawn from the drawing, pixel centre by pixel centre; the drawing's
  // points were rounded since, so a few pixels on outlines may differ (a drawing one pixel off
  // would differ all along its outlines).
  const forms::TIcon& icon = art::kApplicationIcon;
  const Raster drawn(icon.drawing, {forms::TIcon::kSide, forms::TIcon::kSide});
  int differ = 0;
  for (int y = 0; y < forms::TIcon::kSide; ++y)
    for (int x = 0; x < forms::TIcon::kSide; ++x) {
      const auto& d = drawn.at(x, y);
      const bool same =
          icon.SeeThrough(x, y)
              ? !d
              : d && *d == icon.palette[static_cast<std::size_t>(icon.ColourIndex(x, y))];
      differ += !same;
    }
  EXPECT_LE(differ, 1024 / 50);
}

}  // namespace
