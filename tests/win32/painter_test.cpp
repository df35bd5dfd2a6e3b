// What the painter leaves in a bitmap at a scale where layout pixels are not whole device ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "art/pictures.h"
#include "canvas.h"
#include "forms/button.h"
#include "forms/font_faces.h"
#include "forms/headless/pixels.h"
#include "forms/win32/fonts.h"
#include "forms/win32/gdi_painter.h"
#include "forms/win32/text.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {
namespace {

TEST(GdiPainter, BoxesSideBySideLeaveNoGapAndDoNotOverlapAt150Percent) {
  Canvas canvas(80, 20);
  FontCache fonts;
  {
    GdiPainter painter(canvas.dc(), Scale(144), {0, 0}, fonts);
    painter.SetClip({0, 0, 100, 100});
    // Odd layout edges fall between device pixels.
    painter.FillRect({1, 1, 8, 9}, TColor(255, 0, 0));
    painter.FillRect({8, 1, 13, 9}, TColor(0, 0, 255));
  }
  const Scale scale(144);
  const int y = scale.toDevice(5);
  for (int x = scale.toDevice(1); x < scale.toDevice(8); ++x)
    EXPECT_EQ(canvas.at(x, y), RGB(255, 0, 0)) << x;
  for (int x = scale.toDevice(8); x < scale.toDevice(13); ++x)
    EXPECT_EQ(canvas.at(x, y), RGB(0, 0, 255)) << x;
  // Nothing spills past the last box's edge.
  EXPECT_EQ(canvas.at(scale.toDevice(13), y), RGB(255, 255, 255));
  EXPECT_EQ(canvas.at(scale.toDevice(1) - 1, y), RGB(255, 255, 255));
}

TEST(GdiPainter, ClipKeepsPaintInsideItsDevicePixels) {
  Canvas canvas(40, 40);
  FontCache fonts;
  {
    GdiPainter painter(canvas.dc(), Scale(144), {0, 0}, fonts);
    painter.SetClip({3, 3, 7, 7});
    painter.FillRect({0, 0, 20, 20}, TColor(0, 128, 0));
  }
  const Scale scale(144);
  EXPECT_EQ(canvas.at(scale.toDevice(3), scale.toDevice(3)), RGB(0, 128, 0));
  EXPECT_EQ(canvas.at(scale.toDevice(7) - 1, scale.toDevice(7) - 1), RGB(0, 128, 0));
  EXPECT_EQ(canvas.at(scale.toDevice(7), scale.toDevice(5)), RGB(255, 255, 255));
  EXPECT_EQ(canvas.at(scale.toDevice(3) - 1, scale.toDevice(5)), RGB(255, 255, 255));
}

TEST(GdiPainter, PolygonsFillEvenOddWithoutAnOutline) {
  Canvas canvas(40, 40);
  FontCache fonts;
  {
    GdiPainter painter(canvas.dc(), Scale(96), {0, 0}, fonts);
    // A square inside a square, one shape: the inner one is a hole.
    const std::vector<TPointF> points{{0, 0},   {32, 0},  {32, 32}, {0, 32},
                                      {10, 10}, {22, 10}, {22, 22}, {10, 22}};
    const std::vector<std::uint16_t> sizes{4, 4};
    const std::vector<TFilledShape> shapes{{TColor(200, 40, 40), 0, 2, 0}};
    TPolygonFill fill;
    fill.box = {4, 4, 36, 36};
    fill.shapes = shapes;
    fill.polygonSizes = sizes;
    fill.points = points;
    painter.SetClip({0, 0, 40, 40});
    painter.FillPolygons(fill);
  }
  EXPECT_EQ(canvas.at(8, 20), RGB(200, 40, 40));
  EXPECT_EQ(canvas.at(20, 20), RGB(255, 255, 255));  // the hole
  // The edges are the fill's colour: no pen stroked them in black.
  for (int i = 4; i < 36; ++i) {
    EXPECT_NE(canvas.at(i, 4), RGB(0, 0, 0)) << i;
    EXPECT_NE(canvas.at(4, i), RGB(0, 0, 0)) << i;
  }
}

// Every picture of the game, at the size its control has, filled by GDI at 100 %: the layer's
// colour at each pixel's centre, or the background where the picture is see-through. GDI fills
// between whole device points, so an edge may move by a pixel and a sliver thinner than one
// may come or go; but no pixel takes a colour the picture does not have (an outline, smoothed
// edges), and a picture filled a pixel off, or by another rule, differs far more often.
TEST(GdiPainter, FillsEveryPictureAsTheLayerDescribesIt) {
  struct Case {
    const TPicture* picture;
    TSize size;
  };
  const Case cases[] = {{&art::kRedBalloon, {49, 65}},
                        {&art::kYellowBalloon, {41, 57}},
                        {&art::kLightBlueBalloon, {41, 65}},
                        {&art::kBlueBalloon, {41, 57}},
                        {&art::kRedBasket, {97, 89}},
                        {&art::kLightBlueBasket, {97, 89}},
                        {&art::kTrophy, {169, 209}},
                        {&kOkGlyph, kOkGlyph.drawing.size},
                        {&art::kApplicationIcon.drawing, {48, 48}}};
  const COLORREF background = RGB(1, 2, 3);  // in no picture
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture->name));
    const int w = c.size.width, h = c.size.height;
    const TMappedPicture mapped(*c.picture, c.size);
    const int left = 5, top = 7;
    Canvas canvas(w + 10, h + 14, background);
    FontCache fonts;
    {
      GdiPainter painter(canvas.dc(), Scale(96), {0, 0}, fonts);
      painter.SetClip({left, top, left + w, top + h});
      painter.FillPolygons(mapped.At(left, top));
    }
    const std::vector<std::optional<TColor>> layer = headless::PixelsOf(mapped.At(0, 0));
    const auto expected = [&](int x, int y) {
      x = std::clamp(x, 0, w - 1);
      y = std::clamp(y, 0, h - 1);
      const std::optional<TColor>& e = layer[static_cast<std::size_t>(y * w + x)];
      return e ? toColorRef(*e) : background;
    };
    std::set<COLORREF> colours{background};
    for (const TFilledShape& shape : mapped.At(0, 0).shapes)
      colours.insert(toColorRef(shape.colour));
    int edges = 0, moved = 0, wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool edge = false;  // another colour lies next to it
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            edge = edge || expected(x + dx, y + dy) != expected(x, y);
        edges += edge;
        const COLORREF got = canvas.at(left + x, top + y);
        if (got == expected(x, y)) continue;
        ++moved;
        wrong += !colours.contains(got);
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(moved, edges / 3) << "pixels differ, of " << edges << " along edges";
  }
}

// At 150 % a layout pixel is not a whole number of device pixels: a balloon still leaves the
// same pixels wherever it stands, as the three balloons of one colour must look alike.
TEST(GdiPainter, APictureLeavesTheSamePixelsWhereverItsBoxStands) {
  const Scale scale(144);
  const TMappedPicture mapped(art::kRedBalloon, {49, 65});
  Canvas canvas(400, 120);
  FontCache fonts;
  const int places[] = {0, 51, 103, 157};  // odd and even layout places
  {
    GdiPainter painter(canvas.dc(), scale, {0, 0}, fonts);
    for (int left : places) {
      painter.SetClip({left, 1, left + 49, 66});
      painter.FillPolygons(mapped.At(left, 1));
    }
  }
  const int top = scale.toDevice(1);
  for (int left : places) {
    SCOPED_TRACE(left);
    const int x0 = scale.toDevice(left), first = scale.toDevice(places[0]);
    int differ = 0;
    for (int y = top; y < top + 96; ++y)
      for (int x = 0; x < 72; ++x) differ += canvas.at(x0 + x, y) != canvas.at(first + x, y);
    EXPECT_EQ(differ, 0);
  }
}

// Text is drawn in the face the layer chooses among those GDI lists, and GDI draws in that
// very face rather than one of its own substitutes.
TEST(Fonts, TheLayersChoiceAmongTheInstalledFacesIsTheFaceDrawnIn) {
  EXPECT_FALSE(scalableFaceInstalled("Gomblo Has No Such Face"));
  for (const char* name : {"MS Sans Serif", "Arial"}) {
    SCOPED_TRACE(name);
    const std::wstring face = faceFor(name);
    EXPECT_EQ(face, toWide(ChooseFace(name, scalableFaceInstalled)));
    EXPECT_TRUE(scalableFaceInstalled(toUtf8(face)));
    FontCache fonts;
    TFont font;
    font.Name = name;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, fonts.get(font, 144));
    wchar_t drawnIn[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, drawnIn);
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(std::wstring(drawnIn), face);
  }
}

// Windows' "MS Sans Serif" is a bitmap face with a few sizes only; at 150 % or in full screen
// its text would come out small or jagged. Wine ships the same face, loaded here for this
// process alone: it counts as absent, and a face that scales stands in.
TEST(Fonts, ABitmapFaceCountsAsAbsentAndAFaceThatScalesStandsIn) {
  const wchar_t* const bitmapFace = L"Z:\\usr\\share\\wine\\fonts\\sserife.fon";
  if (GetFileAttributesW(bitmapFace) == INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "Wine's bitmap MS Sans Serif (fonts-wine) is not on this system";
  ASSERT_GT(AddFontResourceExW(bitmapFace, FR_PRIVATE, nullptr), 0);
  EXPECT_FALSE(scalableFaceInstalled("MS Sans Serif"));
  const std::string_view chosen = ChooseFace("MS Sans Serif", scalableFaceInstalled);
  EXPECT_NE(chosen, "MS Sans Serif");
  EXPECT_TRUE(scalableFaceInstalled(chosen));
  RemoveFontResourceExW(bitmapFace, FR_PRIVATE, nullptr);
}

}  // namespace
}  // namespace forms::win32
