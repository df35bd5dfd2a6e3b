// Layout pixels against device pixels, UTF-8 against UTF-16, and the message box's wrapping.

#include <gtest/gtest.h>

#include <string>

#include "forms/win32/dpi.h"
#include "forms/win32/text.h"
#include "forms/win32/wrap.h"

namespace forms::win32 {
namespace {

// Each parameter is a resolution in dpi given to Scale; the suite below runs every test at 96,
// 120, 144, 168, 192 and 240.
class ScaleAt : public ::testing::TestWithParam<int> {};

TEST_P(ScaleAt, BoxesThatTouchInTheLayoutTouchOnTheScreen) {
  const Scale scale(GetParam());
  // Every layout pixel, negative ones too (left of the window while a balloon is dragged),
  // starts where the one before it ends and covers at least one device pixel.
  for (int v = -300; v < 700; ++v) {
    // Two one-pixel layout boxes side by side: a.right equal to b.left means the shared edge maps
    // to one device column, so neighbouring boxes neither gap nor overlap.
    const TRect a = scale.toDevice(TRect{v, v, v + 1, v + 1});
    const TRect b = scale.toDevice(TRect{v + 1, v + 1, v + 2, v + 2});
    ASSERT_EQ(a.right, b.left) << "at " << v;
    ASSERT_GE(a.width(), 1) << "at " << v;
  }
}

// toLayout must return the layout pixel whose device span, from toDevice(v) up to toDevice(v + 1),
// holds d, for negative device pixels as well as positive ones.
TEST_P(ScaleAt, EveryDevicePixelMapsBackToTheLayoutPixelCoveringIt) {
  const Scale scale(GetParam());
  for (int d = -450; d < 1400; ++d) {
    const int v = scale.toLayout(d);
    ASSERT_LE(scale.toDevice(v), d) << "at " << d;
    ASSERT_GT(scale.toDevice(v + 1), d) << "at " << d;
  }
}

TEST_P(ScaleAt, ARepaintCoversEveryDevicePixelAskedFor) {
  const Scale scale(GetParam());
  for (const TRect device :
       {TRect{0, 0, 1, 1}, TRect{17, 3, 18, 90}, TRect{-7, -13, 5, 2}, TRect{101, 202, 333, 444}}) {
    // A repaint asked for in device pixels is widened to whole layout pixels; mapped back, it must
    // cover the request on all four sides, including one that starts left of and above the origin.
    const TRect back = scale.toDevice(scale.coveringLayout(device));
    EXPECT_LE(back.left, device.left);
    EXPECT_LE(back.top, device.top);
    EXPECT_GE(back.right, device.right);
    EXPECT_GE(back.bottom, device.bottom);
  }
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ScaleAt, ::testing::Values(96, 120, 144, 168, 192, 240));

TEST(Scale, PlacesAtTheUsualResolutions) {
  struct Case {
    int dpi, layout, device;
  };
  // At 144 dpi a layout pixel is 1.5 device pixels: 497 gives 745.5, shown as 746; 21 gives 31.5,
  // shown as 32; -3 gives -4.5, shown as -4. So a half goes upward. At 120 dpi, 648 × 1.25 is
  // exactly 810.
  for (const Case c : {Case{96, 648, 648}, Case{120, 648, 810}, Case{144, 497, 746},
                       Case{144, 21, 32}, Case{192, 497, 994}, Case{144, -3, -4}}) {
    EXPECT_EQ(Scale(c.dpi).toDevice(c.layout), c.device) << c.dpi << " dpi, " << c.layout;
  }
}

TEST(Text, ItalianAccentsCrossIntoUtf16AndBack) {
  const std::string utf8 = "Se sbagli la barra del punteggio non aumenterà. Sì, più così";
  const std::wstring wide = toWide(utf8);
  EXPECT_NE(wide.find(L"aumenter\u00E0"), std::wstring::npos);
  EXPECT_NE(wide.find(L"S\u00EC, pi\u00F9 cos\u00EC"), std::wstring::npos);
  EXPECT_EQ(wide.size(), 60u);  // one UTF-16 unit per letter, accented ones included
  EXPECT_EQ(toUtf8(wide), utf8);
  EXPECT_EQ(toWide(""), L"");
}

TEST(Text, LineEndsBecomeCarriageReturnLineFeed) {
  EXPECT_EQ(withWindowsLineEnds(L"L\nI\nV"), L"L\r\nI\r\nV");
  EXPECT_EQ(withWindowsLineEnds(L"no break"), L"no break");
}

TEST(Wrap, LinesBreakAtSpacesWithinTheLimit) {
  // One pixel per character keeps the cases readable.
  const auto width = [](std::wstring_view s) { return static_cast<int>(s.size()); };
  struct Case {
    const wchar_t* text;
    int limit;
    const wchar_t* wrapped;
  };
  // With "aaa bbb ccc" at 8, adding "ccc" would make 11, so it breaks after "bbb". "verylongword"
  // is longer than 5 yet keeps a line of its own, unbroken. Line breaks already in the text stay.
  for (const Case c : {
           Case{L"Non hai superato", 40, L"Non hai superato"},
           Case{L"aaa bbb ccc ddd", 7, L"aaa bbb\nccc ddd"},
           Case{L"aaa bbb ccc", 8, L"aaa bbb\nccc"},
           Case{L"a verylongword b", 5, L"a\nverylongword\nb"},
           Case{L"aaa bbb\nccc ddd", 20, L"aaa bbb\nccc ddd"},
           Case{L"", 5, L""},
       }) {
    EXPECT_EQ(wrapToWidth(c.text, c.limit, width), c.wrapped) << "wrapping " << c.limit;
  }
}

}  // namespace
}  // namespace forms::win32
