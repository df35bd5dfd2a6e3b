// The browser backend's translations and its pictures at device pixels, under Node.
#include <gtest/gtest.h>

#include "art/pictures.h"
#include "forms/headless/pixels.h"
#include "forms/picture.h"
#include "forms/web/picture_pixels.h"
#include "forms/web/translate.h"

namespace {

using forms::TKey;
using forms::TMouseButton;

// Each of the nine key names listed first must map to its key, and every other name, including
// "Esc", "Spacebar", the empty string and F1, must give no key.
TEST(WebTranslate, KeysTheWindowsKnowAndNoOthers) {
  const struct {
    const char* key;
    std::optional<TKey> expected;
  } cases[] = {
      {"Tab", TKey::Tab},          {"Enter", TKey::Enter},    {"Escape", TKey::Escape},
      {" ", TKey::Space},          {"ArrowLeft", TKey::Left}, {"ArrowUp", TKey::Up},
      {"ArrowRight", TKey::Right}, {"ArrowDown", TKey::Down}, {"F11", TKey::F11},
      {"a", std::nullopt},         {"Esc", std::nullopt},     {"Spacebar", std::nullopt},
      {"", std::nullopt},          {"F1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(forms::web::KeyOf(c.key), c.expected) << c.key;
}

// Button numbers 0, 1 and 2 are left, middle and right; 3 and any negative number give no button.
TEST(WebTranslate, ButtonsAndHeldState) {
  EXPECT_EQ(forms::web::ButtonOf(0), TMouseButton::mbLeft);
  EXPECT_EQ(forms::web::ButtonOf(1), TMouseButton::mbMiddle);
  EXPECT_EQ(forms::web::ButtonOf(2), TMouseButton::mbRight);
  EXPECT_EQ(forms::web::ButtonOf(3), std::nullopt);  // back
  EXPECT_EQ(forms::web::ButtonOf(-1), std::nullopt);
  // PointerEvent.buttons numbers the right button 2 and the middle one 4.
  EXPECT_EQ(forms::web::ShiftOf(0, 1, false), forms::TShiftState(forms::ssLeft));
  EXPECT_EQ(forms::web::ShiftOf(0, 2, false), forms::TShiftState(forms::ssRight));
  EXPECT_EQ(forms::web::ShiftOf(0, 4, false), forms::TShiftState(forms::ssMiddle));
  // A first argument of 7 sets all three modifier flags, and a true third argument adds ssDouble.
  EXPECT_EQ(forms::web::ShiftOf(7, 0, true),
            forms::ssShift | forms::ssAlt | forms::TShiftState(forms::ssCtrl) | forms::ssDouble);
  EXPECT_EQ(forms::web::ShiftOf(0, 8, false), forms::TShiftState());  // back is no shift flag
}

// The fill is placed at (10, 20) and the expected pixels at the origin, so this also checks that
// the fill's offset does not move the picture within its own device pixels.
TEST(WebPictures, AtRatioOneTheDevicePixelsAreTheLayersOwn) {
  const forms::TMappedPicture balloon(art::kRedBalloon, {49, 65});
  const forms::TPolygonFill fill = balloon.At(10, 20);
  const forms::TSize device = forms::web::DeviceSize(fill.box, 1.0);
  ASSERT_EQ(device, (forms::TSize{49, 65}));
  const auto rgba = forms::web::DevicePixels(fill, device);
  const forms::TPolygonFill atOrigin = balloon.At(0, 0);
  const auto expected = forms::headless::PixelsOf(atOrigin);
  // Four bytes per pixel, in red, green, blue, alpha order.
  ASSERT_EQ(rgba.size(), expected.size() * 4);
  int painted = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& e = expected[i];
    ASSERT_EQ(rgba[4 * i + 3], e ? 255 : 0) << i;  // see-through where no shape lies
    if (!e) continue;
    ++painted;
    ASSERT_EQ(rgba[4 * i], e->red()) << i;
    ASSERT_EQ(rgba[4 * i + 1], e->green()) << i;
    ASSERT_EQ(rgba[4 * i + 2], e->blue()) << i;
  }
  // More than a third must be painted, so an empty picture cannot pass the loop.
  EXPECT_GT(painted, 49 * 65 / 3);
}

TEST(WebPictures, DeviceSizesFollowTheRatio) {
  // The box is left, top, right, bottom: 52 - 3 = 49 and 68 - 3 = 65, doubled to 98 x 130.
  EXPECT_EQ(forms::web::DeviceSize({3, 3, 52, 68}, 2.0), (forms::TSize{98, 130}));
  // 49 x 1.5 = 73.5 and 65 x 1.5 = 97.5 come out as 74 and 98.
  EXPECT_EQ(forms::web::DeviceSize({0, 0, 49, 65}, 1.5), (forms::TSize{74, 98}));
  // At twice the size, the picture covers about four times the pixels: filled, not stretched.
  const forms::TMappedPicture balloon(art::kRedBalloon, {49, 65});
  const auto count = [](const std::vector<std::uint8_t>& rgba) {
    int n = 0;
    // Counts the pixels with a nonzero alpha byte, the fourth of each four.
    for (std::size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] != 0;
    return n;
  };
  const forms::TPolygonFill fill = balloon.At(0, 0);
  const int once = count(forms::web::DevicePixels(fill, {49, 65}));
  const int twice = count(forms::web::DevicePixels(fill, {98, 130}));
  // Allows a tenth of the single-size count for the curved edges.
  EXPECT_NEAR(twice, 4 * once, once / 10);
}

}  // namespace
