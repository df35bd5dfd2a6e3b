// The window on a screen with more device pixels than layout pixels (QT_SCALE_FACTOR): the
// pictures are drawn at the screen's own resolution, dragging leaves nothing behind, and the
// game's coordinates stay those of the layout. ctest runs these at several scale factors.

#include <gtest/gtest.h>

#include <QScreen>
#include <set>

#include "forms/qt/picture_fill.h"
#include "game/game_tables.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

// Every colour a balloon picture paints, but white, which the baskets have too.
const std::set<QRgb> kBalloonColours = {0xDC3346, 0xE25582, 0xF5DF0C, 0xF5ECA2,
                                        0x78C4C6, 0x81C8CA, 0x5365A4, 0x7984BA};

QRect deviceBox(const forms::TRect& r, qreal ratio) {
  return QRect(QPoint(qFloor(r.left * ratio), qFloor(r.top * ratio)),
               QPoint(qCeil(r.right * ratio) - 1, qCeil(r.bottom * ratio) - 1));
}

TEST(Scaling, DragsLeaveNoTrailsAndStillScore) {
  QtGame g;
  const qreal ratio = g.window->devicePixelRatioF();
  Form1->via->Click();
  const auto drag = [&](int releaseIndex, QPoint by, int steps, bool intoBasket) {
    g.releaseBalloon(releaseIndex);
    const forms::TImage& b = *Form1->Balloons()[static_cast<std::size_t>(releaseIndex - 1)];
    QPoint at(b.Left() + 9, b.Top() + 11);
    g.press(at);
    for (int step = 0; step < steps; ++step) {
      at += by;
      g.moveTo(at);
      QCoreApplication::processEvents();
    }
    if (intoBasket) {
      // The drop point in the middle of the balloon's own basket.
      const ColouredBox& basket =
          basketFor(kBalloons[static_cast<std::size_t>(releaseIndex - 1)].colour);
      at += QPoint(basket.left + basket.width / 2 - kDropOffset - b.Left(),
                   basket.top + basket.height / 2 - kDropOffset - b.Top());
      g.moveTo(at);
    }
    g.release(at);
    QCoreApplication::processEvents();
  };
  // Small odd steps over the upper left of the field, so that the balloons stand at every
  // fraction of a device pixel on the way; then two correct drops.
  for (int i : {1, 2, 6, 7, 9, 11}) drag(i, QPoint(3, 5), 10, false);
  drag(4, QPoint(-7, 3), 6, true);
  drag(10, QPoint(5, -3), 6, true);
  g.releaseBalloon(12);  // one left on screen at home: its own pixels are no trail

  // What the screen holds, not the window painted afresh: only there would a trail show. This
  // platform hands out the window's first 648 x 497 device pixels, the upper left of the field.
  const QImage img = g.window->screen()
                         ->grabWindow(g.window->winId())
                         .toImage()
                         .convertToFormat(QImage::Format_RGB32);
  ASSERT_GE(img.width() * 2, 648);
  int stray = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (!kBalloonColours.count(img.pixel(x, y) & 0xFFFFFF)) continue;
      bool inside = false;
      for (const forms::TImage* b : Form1->Balloons())
        if (b->Visible() && deviceBox(b->FormRect(), ratio).contains(x, y)) inside = true;
      if (!inside) ++stray;
    }
  EXPECT_EQ(stray, 0) << "balloon-coloured pixels left on the field at ratio " << ratio;
  EXPECT_EQ(Form1->ProgressBar->Position(), 2 * 40);
  EXPECT_EQ(balloonsOnScreen, 1);
}

TEST(Scaling, PicturesAreDrawnAtTheScreensOwnResolution) {
  QtGame g;
  const qreal ratio = g.window->devicePixelRatioF();
  const QImage img = g.grab();
  for (const ColouredBox& b : kBaskets) {
    SCOPED_TRACE(b.name);
    // Exactly the picture rendered for this ratio, pixel for pixel where it is opaque: no
    // picture made for fewer pixels and scaled up, no smoothing on the way to the screen.
    const forms::TMappedPicture basket(*picturesOf(b.colour).basket, {b.width, b.height});
    const QImage own = forms::qt::filledImage(basket.At(0, 0), QSize(qRound(b.width * ratio),
                                                                     qRound(b.height * ratio)))
                           .convertToFormat(QImage::Format_ARGB32);
    const QPoint origin(qRound(b.left * ratio), qRound(b.top * ratio));
    int opaque = 0, differ = 0;
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x) {
        const QRgb p = own.pixel(x, y);
        if (qAlpha(p) != 255 || !img.rect().contains(origin + QPoint(x, y))) continue;
        ++opaque;
        differ += (img.pixel(origin + QPoint(x, y)) & 0xFFFFFF) != (p & 0xFFFFFF);
      }
    EXPECT_GT(opaque, b.width * b.height * ratio * ratio / 3);
    // A pixel row or column at the box's far edge may be cut by the clip.
    EXPECT_LE(differ, (own.width() + own.height()) * 2) << "of " << opaque;
  }
}

}  // namespace
}  // namespace gomblo::testing
