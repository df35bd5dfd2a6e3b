// The Qt backend's filling of pictures against the layer's own shapes, its image cache, and
// the icon it builds from the icon's data.

#include "forms/qt/picture_fill.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QPixmap>
#include <optional>

#include "art/pictures.h"
#include "forms/button.h"
#include "forms/headless/pixels.h"
#include "forms/qt/window_icon.h"

namespace {

using forms::TMappedPicture;
using forms::TPicture;
using forms::TSize;

TEST(QtFill, PaintsTheLayersShapesWithHardEdgesAtEveryRatio) {
  const struct {
    const TPicture* picture;
    TSize box;
  } cases[] = {
      {&art::kRedBalloon, {49, 65}},
      {&art::kYellowBalloon, {41, 57}},
      {&art::kLightBlueBalloon, {41, 65}},
      {&art::kBlueBalloon, {41, 57}},
      {&art::kRedBasket, {97, 89}},
      {&art::kBlueBasket, {97, 89}},
      {&art::kTrophy, {169, 209}},
      {&forms::kOkGlyph, {18, 18}},
      {&art::kApplicationIcon.drawing, {48, 48}},
  };
  for (const auto& c : cases) {
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
      SCOPED_TRACE(std::string(c.picture->name) + " at " + std::to_string(ratio));
      const TMappedPicture mapped(*c.picture, c.box);
      const QImage image =
          forms::qt::pictureImage(mapped.At(0, 0), ratio).convertToFormat(QImage::Format_ARGB32);
      const QSize pixels(qRound(c.box.width * ratio), qRound(c.box.height * ratio));
      ASSERT_EQ(image.size(), pixels);
      EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
      // The layer's shapes laid straight onto the device pixels, filled at pixel centres.
      const TMappedPicture onDevice(*c.picture, {pixels.width(), pixels.height()});
      const std::vector<std::optional<forms::TColor>> expected =
          forms::headless::PixelsOf(onDevice.At(0, 0));
      int soft = 0, differ = 0, opaque = 0;
      for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          soft += qAlpha(p) != 0 && qAlpha(p) != 255;
          const auto& e =
              expected[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width()) +
                       static_cast<std::size_t>(x)];
          opaque += e.has_value();
          const bool same = e ? qAlpha(p) == 255 && qRed(p) == e->red() &&
                                    qGreen(p) == e->green() && qBlue(p) == e->blue()
                              : qAlpha(p) == 0;
          differ += !same;
        }
      EXPECT_EQ(soft, 0) << "smoothed edges";
      EXPECT_GT(opaque, 0);
      // Where an outline runs right through pixel centres the two may decide differently, for a
      // row or column of pixels; a picture a pixel off, or filled by another rule, differs along
      // every outline.
      EXPECT_LE(differ, (pixels.width() + pixels.height()) / 2) << "of " << opaque;
    }
  }
}

TEST(QtFill, KeepsOneImagePerPictureSizeAndRatio) {
  const TMappedPicture red(art::kRedBalloon, {49, 65});
  const QImage* first = &forms::qt::pictureImage(red.At(0, 0), 1.0);
  EXPECT_EQ(&forms::qt::pictureImage(red.At(300, 20), 1.0), first) << "the place plays no part";
  EXPECT_EQ(first->cacheKey(), forms::qt::pictureImage(red.At(0, 0), 1.0).cacheKey());

  const TMappedPicture wider(art::kRedBalloon, {50, 65});
  const TMappedPicture yellow(art::kYellowBalloon, {49, 65});
  EXPECT_NE(&forms::qt::pictureImage(wider.At(0, 0), 1.0), first);
  EXPECT_NE(&forms::qt::pictureImage(yellow.At(0, 0), 1.0), first);
  const QImage& sharp = forms::qt::pictureImage(red.At(0, 0), 2.0);
  EXPECT_NE(&sharp, first);
  EXPECT_EQ(sharp.size(), QSize(98, 130));
  EXPECT_EQ(first->size(), QSize(49, 65));  // earlier entries stay put as the cache grows
}

TEST(WindowIcon, IsTheSixteenColourImageWithItsMaskAndTheDrawingAtTheSizesAWindowShows) {
  const forms::TIcon& data = art::kApplicationIcon;
  const QImage image = forms::qt::iconImage(data);
  ASSERT_EQ(image.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = image.pixel(x, y);
      if (data.SeeThrough(x, y)) {
        ASSERT_EQ(qAlpha(p), 0) << x << "," << y;
      } else {
        const forms::TColor c = data.palette[static_cast<std::size_t>(data.ColourIndex(x, y))];
        ASSERT_EQ(p, qRgb(c.red(), c.green(), c.blue())) << x << "," << y;
      }
    }

  forms::qt::setApplicationIcon(data);
  const QIcon icon = forms::qt::applicationIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (int side : {16, 24, 32, 48, 64}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
  // Launchers take larger sizes from the installed scalable icon, not from the window.
  EXPECT_FALSE(sizes.contains(QSize(256, 256)));
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), image);
  EXPECT_EQ(forms::qt::applicationIcon().cacheKey(), icon.cacheKey()) << "built once";
}

}  // namespace
