// What the pictures look like in the real window: see-through around balloons,
// baskets alike but for their colours.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/game_tables.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

// Drops the alpha byte so grabbed pixels compare with the six-digit colour constants as plain RGB.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Masks the listed colours the same way as at(), so set lookups on grabbed pixels can match.
std::set<QRgb> colours(std::initializer_list<QRgb> list) {
  std::set<QRgb> out;
  for (QRgb c : list) out.insert(c & 0xFFFFFF);
  return out;
}

// The colours each balloon may paint; any other colour inside its box that is not the background
// fails the tests below.
const std::set<QRgb> kRedBalloon = colours({0xDC3346, 0xE25582, 0xFFFFFF, 0x7984BA});
const std::set<QRgb> kLightBlueBalloon = colours({0x78C4C6, 0x81C8CA, 0xFFFFFF, 0xF5ECA2});

struct Pictures : ::testing::Test {
  QtGame g;
  void SetUp() override { Form1->via->Click(); }
};

TEST_F(Pictures, ABalloonOverABasketShowsTheBasketAroundItAndCoversItInside) {
  g.releaseBalloon(1);  // rosso1 at (56, 16)
  g.press({56, 16});
  g.moveTo({184, 388});  // the whole balloon now lies over the red basket
  // QRect's right() and bottom() are inclusive, so the loops below run with <= and cover exactly
  // 49 x 65 pixels.
  const QRect box(184, 388, 49, 65);
  ASSERT_EQ(QRect(Form1->rosso1->Left(), Form1->rosso1->Top(), 49, 65), box);
  // Lets the repaint after the move happen before the grab; without it the frame could still show
  // the balloon at home.
  QCoreApplication::processEvents();
  const QImage with = g.grab();
  g.release({184, 388});
  QCoreApplication::processEvents();
  const QImage without = g.grab();
  // Sampled from the frame without the balloon, at a point this test takes to be bare background.
  const QRgb background = at(without, 5, 300);

  int seeThrough = 0, basketAround = 0, covered = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb w = at(with, x, y), wo = at(without, x, y);
      // A pixel the balloon leaves unchanged is see-through; if it is not background there, the
      // basket shows through it.
      if (w == wo) {
        ++seeThrough;
        if (wo != background) ++basketAround;
      } else {
        ASSERT_TRUE(kRedBalloon.count(w)) << "stray colour at " << x << "," << y;
        ++covered;
      }
    }
  // Around the body, knot and string the basket shows; inside the outline the balloon does.
  EXPECT_GT(basketAround, 300);
  // These thresholds work out to more than 1592 covered and 637 see-through pixels of the 3185 in
  // the box.
  EXPECT_GT(covered, 49 * 65 / 2);
  EXPECT_GT(seeThrough, 49 * 65 / 5);
  EXPECT_EQ(at(with, box.left() + 18, box.top() + 25), 0xE25582u) << "the face covers the basket";
}

TEST_F(Pictures, TransparentFlagOrNotBalloonsShowTheBackgroundAroundThemAlike) {
  g.releaseBalloon(1);  // rosso1, no Transparent flag
  g.releaseBalloon(7);  // azzurro1, Transparent set
  ASSERT_TRUE(Form1->azzurro1->Transparent);
  ASSERT_FALSE(Form1->rosso1->Transparent);
  const QImage img = g.grab();
  const QRgb background = at(img, 5, 300);
  struct Case {
    const forms::TImage* balloon;
    const std::set<QRgb>* own;
  } const cases[] = {{Form1->rosso1, &kRedBalloon}, {Form1->azzurro1, &kLightBlueBalloon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balloon->Name);
    int around = 0;
    // Left() + Width() is one past the last column, hence < here rather than the <= used with
    // QRect.
    for (int y = c.balloon->Top(); y < c.balloon->Top() + c.balloon->Height(); ++y)
      for (int x = c.balloon->Left(); x < c.balloon->Left() + c.balloon->Width(); ++x) {
        const QRgb p = at(img, x, y);
        if (p == background)
          ++around;
        else
          ASSERT_TRUE(c.own->count(p)) << "neither balloon nor background at " << x << "," << y;
      }
    EXPECT_GT(around, c.balloon->Width() * c.balloon->Height() / 5);
    // The bottom-left corner lies outside the balloon's outline, so it must show the background.
    EXPECT_EQ(at(img, c.balloon->Left(), c.balloon->Top() + c.balloon->Height() - 1), background);
  }
}

TEST_F(Pictures, TheFourBasketsDifferOnlyInColour) {
  const QImage img = g.grab();
  const ColouredBox& first = kBaskets[0];
  for (std::size_t i = 1; i < kBaskets.size(); ++i) {
    const ColouredBox& other = kBaskets[i];
    SCOPED_TRACE(other.name);
    // The two maps check a one-to-one colour swap: the forward map catches differing shapes, the
    // reverse map catches two colours turning into one.
    std::map<QRgb, QRgb> mapping;
    std::map<QRgb, QRgb> reverse;
    for (int dy = 0; dy < first.height; ++dy)
      for (int dx = 0; dx < first.width; ++dx) {
        const QRgb a = at(img, first.left + dx, first.top + dy);
        const QRgb b = at(img, other.left + dx, other.top + dy);
        // emplace keeps the first pairing seen, so any later pixel with colour a must map to that
        // same b.
        auto [it, fresh] = mapping.emplace(a, b);
        ASSERT_EQ(it->second, b) << "shapes differ at " << dx << "," << dy;
        auto [rit, rfresh] = reverse.emplace(b, a);
        ASSERT_EQ(rit->second, a) << "two colours merge at " << dx << "," << dy;
      }
    EXPECT_GE(mapping.size(), 5u);  // the background, the strong colour, three tints, white
  }
}

}  // namespace
}  // namespace gomblo::testing
