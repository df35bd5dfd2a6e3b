// What the painter leaves in a bitmap at a scale where layout pixels are not whole device ones.

#include <gtest/gtest.h>

#include <vector>

#include "forms/win32/fonts.h"
#include "forms/win32/gdi_painter.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {
namespace {

// A 32-bit bitmap to paint on, white to begin with, whose pixels the test reads.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  COLORREF at(int x, int y) const {
    GdiFlush();
    const std::uint32_t p = bits_[y * width_ + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

 private:
  int width_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
  std::uint32_t* bits_ = nullptr;
};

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

}  // namespace
}  // namespace forms::win32
