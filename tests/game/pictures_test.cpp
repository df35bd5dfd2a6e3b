// The game's pictures as its window paints them, pixel by pixel on the headless backend.

#include <optional>
#include <set>

#include "game_fixture.h"

namespace gomblo::testing {
namespace {

using forms::TColor;
using forms::TRect;

class PicturesTest : public GameTest {
 protected:
  PicturesTest() { f->via->Click(); }
  // What the window shows in `area`, row by row.
  std::vector<std::optional<TColor>> screen(const TRect& area) const {
    forms::headless::RecordingPainter painter;
    f->Paint(painter, area);
    std::vector<std::optional<TColor>> out;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) out.push_back(painter.ColourAt(x, y));
    return out;
  }
};

TEST_F(PicturesTest, ABalloonOverABasketShowsTheBasketAroundItAndCoversItInside) {
  TImage& b = releaseFrom("rosso1");
  const TRect basket = basketBox(Colour::Red);
  grabAndDrag(b, basket.left + 24, basket.top + 12);  // the whole balloon over the basket
  const TRect box = b.FormRect();
  ASSERT_EQ(box, (TRect{basket.left + 24, basket.top + 12, basket.left + 73, basket.top + 77}));
  const auto with = screen(box);
  letGo();
  ASSERT_FALSE(b.Visible());
  const auto without = screen(box);

  const auto rgb = [](const TColor& c) { return c.red() << 16 | c.green() << 8 | c.blue(); };
  std::set<int> balloon;
  for (const TColor& c : art::kRedBalloon.palette) balloon.insert(rgb(c));
  int seeThrough = 0, basketAround = 0, covered = 0;
  for (std::size_t i = 0; i < with.size(); ++i) {
    ASSERT_TRUE(with[i] && without[i]) << "nothing painted at pixel " << i;
    if (*with[i] == *without[i]) {
      ++seeThrough;
      basketAround += *without[i] != f->Color;
    } else {
      ASSERT_TRUE(balloon.count(rgb(*with[i]))) << "neither balloon nor what lies beneath at " << i;
      ++covered;
    }
  }
  // Around the body, knot and string the basket shows; inside the outline the balloon does.
  EXPECT_GT(basketAround, 300);
  EXPECT_GT(covered, 49 * 65 / 2);
  EXPECT_GT(seeThrough, 49 * 65 / 5);
}

}  // namespace
}  // namespace gomblo::testing
