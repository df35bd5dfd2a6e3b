// The zoom between a form's layout and its window: the factor and offset that fit a layout to a
// screen, and the mapping of points and boxes both ways.

#include "forms/zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "forms/arith.h"

namespace forms::testing {
namespace {

// The main window's client area.
constexpr TSize kLayout{648, 497};

TEST(Zoom, FitsTheLayoutAtTheLargestFactorAndCentresIt) {
  struct Case {
    TSize screen;
    int num, den;
    TRect shown;  // where the layout's whole client area lands
  } const cases[] = {
      // Height binds: 1080 / 497 = 2.17; 648 x 2.17 = 1408.1, whose 512 pixels of margin split.
      {{1920, 1080}, 1080, 497, {256, 0, 1664, 1080}},
      // 768 / 497 = 1.55; 648 x 1.55 = 1000.8 rounds to 1001; 365 pixels of margin, 182 left.
      {{1366, 768}, 768, 497, {182, 0, 1183, 768}},
      // Both axes bind alike: no margin.
      {{1296, 994}, 2, 1, {0, 0, 1296, 994}},
      // Width binds: a portrait screen, margins above and below.
      {{768, 1366}, 768, 648, {0, 388, 768, 977}},
      // A screen smaller than the layout shrinks it.
      {{324, 400}, 1, 2, {0, 76, 324, 324}},
      // The layout's own size: no zoom at all.
      {{648, 497}, 1, 1, {0, 0, 648, 497}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen.width << "x" << c.screen.height);
    const TZoom z = TZoom::Fit(kLayout, c.screen);
    EXPECT_EQ(z.Factor(), static_cast<double>(c.num) / c.den);
    EXPECT_EQ(z.ToWindow(TRect{0, 0, kLayout.width, kLayout.height}), c.shown);
  }
  EXPECT_TRUE(TZoom::Fit(kLayout, {648, 497}).IsIdentity());
  EXPECT_TRUE(TZoom::Fit(kLayout, {0, 1080}).IsIdentity());
  EXPECT_THROW(static_cast<void>(TZoom(0, 1, 0, 0).Factor()), std::invalid_argument);
}

// The zooms the game meets: 1.5, 2 and the 2.17 of a 1920 x 1080 screen (with its offset),
// and the 1.55 of a 1366 x 768 one; and a factor of 1, which maps without dividing: the window
// as laid out, and a screen just taller than the layout, which centres it unscaled.
const TZoom kZooms[] = {TZoom(3, 2, 0, 0),
                        TZoom(2, 1, 0, 0),
                        TZoom::Fit(kLayout, {1920, 1080}),
                        TZoom::Fit(kLayout, {1366, 768}),
                        TZoom(),
                        TZoom::Fit(kLayout, {648, 600})};

TEST(Zoom, EveryWindowPixelBelongsToTheLayoutPixelItsCentreFallsIn) {
  for (const TZoom& z : kZooms) {
    SCOPED_TRACE(z.Factor());
    // Far left of and past the layout too: a balloon can be dragged anywhere on the screen.
    for (int w = -1500; w < 2500; ++w) {
      const auto centreIn = [&z, w](int offset) {
        return static_cast<int>(std::floor((w - offset + 0.5) / z.Factor()));
      };
      ASSERT_EQ(z.ToLayoutX(w), centreIn(z.OffsetX())) << "window x " << w;
      ASSERT_EQ(z.ToLayoutY(w), centreIn(z.OffsetY())) << "window y " << w;
    }
  }
}

TEST(Zoom, ALayoutBoxCoversExactlyTheWindowPixelsThatBelongToIt) {
  for (const TZoom& z : kZooms) {
    SCOPED_TRACE(z.Factor());
    for (int x = -700; x < 1300; ++x) {
      const int first = z.ToWindowX(x), end = z.ToWindowX(x + 1);
      ASSERT_LT(first, end) << "layout x " << x << " shows nowhere";
      ASSERT_EQ(z.ToLayoutX(first), x);
      ASSERT_EQ(z.ToLayoutX(end - 1), x);
      ASSERT_EQ(z.ToLayoutX(first - 1), x - 1);
    }
  }
}

TEST(Zoom, TheBasketsExclusiveEdgesStayWhereTheyAreInTheLayout) {
  // The drop windows' edges (24 < x < 121, 376 < y < 465 for the light-blue basket, and the
  // others'): the last window pixel of layout 120 is followed by the first of 121.
  const int edges[] = {24, 121, 160, 257, 296, 393, 432, 529};
  for (const TZoom& z : kZooms) {
    SCOPED_TRACE(z.Factor());
    for (const int edge : edges) {
      const int inside = z.ToWindowX(edge) - 1;
      EXPECT_EQ(z.ToLayoutX(inside), edge - 1) << edge;
      EXPECT_EQ(z.ToLayoutX(inside + 1), edge) << edge;
    }
    for (const int edge : {376, 465}) {
      EXPECT_EQ(z.ToLayoutY(z.ToWindowY(edge) - 1), edge - 1) << edge;
      EXPECT_EQ(z.ToLayoutY(z.ToWindowY(edge)), edge) << edge;
    }
  }
}

TEST(Zoom, MarginsLieOutsideTheLayout) {
  const TZoom z = TZoom::Fit(kLayout, {1920, 1080});
  EXPECT_LT(z.ToLayoutX(0), 0);
  EXPECT_EQ(z.ToLayoutX(255), -1);
  EXPECT_EQ(z.ToLayoutX(256), 0);
  EXPECT_EQ(z.ToLayoutX(1663), 647);
  EXPECT_EQ(z.ToLayoutX(1664), 648);
  EXPECT_GT(z.ToLayoutX(1919), 648);
}

TEST(Zoom, AtAFactorOf1BoxesFontsAndLengthsKeepTheirSizeAndOnlyMoveByTheOffset) {
  const TZoom centred = TZoom::Fit(kLayout, {648, 600});
  EXPECT_EQ(centred, TZoom(7, 7, 0, 51));
  EXPECT_EQ(centred.ToWindow(TRect{-5, 10, 700, 497}), (TRect{-5, 61, 700, 548}));
  EXPECT_EQ(centred.ToWindow(TSize{648, 497}), (TSize{648, 497}));
  EXPECT_EQ(centred.ToLayoutY(60), 9);
  EXPECT_EQ(centred.Scale(3), 3);
  EXPECT_EQ(centred.ToWindow(TFont{"Arial", -21}).Height, -21);
}

TEST(Zoom, FontsAndLengthsScaleToTheNearestPixel) {
  const TZoom z = TZoom::Fit(kLayout, {1920, 1080});               // 2.173
  EXPECT_EQ(z.ToWindow(TFont{"MS Sans Serif", -11}).Height, -24);  // 23.9
  EXPECT_EQ(z.ToWindow(TFont{"Arial", -21}).Height, -46);          // 45.6
  EXPECT_EQ(z.ToWindow(TFont{"Arial", 19}).Height, 41);            // 41.3, sign kept
  EXPECT_EQ(TZoom(3, 2, 0, 0).Scale(11), 17);                      // 16.5 rounds up
  EXPECT_EQ(TZoom(1, 4, 0, 0).Scale(1), 1);                        // a frame never vanishes
  EXPECT_EQ(TZoom(2, 1, 0, 0).ToWindow(TSize{49, 65}), (TSize{98, 130}));
}

// The one division that every mapping of places rounds with, the Win32 backend's too.
TEST(Arithmetic, DivisionRoundsDownAndUpWhateverTheSign) {
  static_assert(floorDiv(7, 2) == 3 && floorDiv(-7, 2) == -4 && floorDiv(-8, 2) == -4);
  static_assert(ceilDiv(7, 2) == 4 && ceilDiv(-7, 2) == -3 && ceilDiv(8, 2) == 4);
  EXPECT_EQ(floorDiv(-1, 96), -1);
  EXPECT_EQ(ceilDiv(-95, 96), 0);
  EXPECT_EQ(floorDiv(0, 5), 0);
}

}  // namespace
}  // namespace forms::testing
