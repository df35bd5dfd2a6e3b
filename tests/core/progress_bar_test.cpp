// The part of a progress bar that its position fills, which every backend shows.

#include "forms/progress_bar.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixture.h"

namespace forms::testing {
namespace {

TEST(ProgressBar, FillsItsShareOfTheRangeFromTheBottomOrTheLeftRoundedDown) {
  constexpr auto vertical = TProgressBarOrientation::pbVertical;
  constexpr auto horizontal = TProgressBarOrientation::pbHorizontal;
  // The widest range spans more than an int can hold, so these cases check that the share is
  // worked out without overflowing: position 0 is half way and fills 500 of 1000.
  constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  // The inside of a 23 x 417 bar with a one-pixel frame, at (1, 1).
  constexpr TRect well{1, 1, 22, 416};
  // For example, the well is 415 high: position 40 of 1000 fills 16 (16.6 rounded down) up from
  // 416, so the top is 400; position 500 fills 207, top 209; -250 in the range -300 to -100 is a
  // quarter, 25 of 100, top 75.
  struct Case {
    const char* what;
    TProgressBarOrientation orientation;
    int min, max, position;
    TRect inside, filled;
  } const cases[] = {
      {"empty at the start of the range", vertical, 0, 1000, 0, well, {}},
      {"a little, against the bottom", vertical, 0, 1000, 40, well, {1, 400, 22, 416}},
      {"415 x 500 / 1000 rounds down", vertical, 0, 1000, 500, well, {1, 209, 22, 416}},
      {"full", vertical, 0, 1000, 1000, well, well},
      {"past the end is held at full", vertical, 0, 1000, 5000, well, well},
      {"a range that does not start at 0",
       vertical,
       100,
       200,
       150,
       {0, 0, 10, 100},
       {0, 50, 10, 100}},
      {"a range of negative numbers",
       vertical,
       -300,
       -100,
       -250,
       {0, 0, 10, 100},
       {0, 75, 10, 100}},
      {"horizontal, from the left", horizontal, 0, 100, 25, {10, 5, 110, 15}, {10, 5, 35, 15}},
      {"a range with no width shows nothing", vertical, 5, 5, 5, well, {}},
      {"the widest range, half way",
       horizontal,
       lowest,
       highest,
       0,
       {0, 0, 1000, 1},
       {0, 0, 500, 1}},
      {"the widest range, full", vertical, lowest, highest, highest, well, well},
      {"no inside at all", vertical, 0, 10, 10, {5, 5, 5, 5}, {}},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    auto* bar = new TProgressBar(f.form);
    bar->Orientation = c.orientation;
    bar->SetRange(c.min, c.max);
    bar->SetPosition(c.position);
    // A vertical bar fills upward from the bottom edge of the inside rectangle, and a horizontal
    // one fills from its left edge. An empty result compares equal to a default TRect.
    const TRect got = bar->FilledRect(c.inside);
    EXPECT_EQ(got, c.filled) << c.what << ": got " << got.left << "," << got.top << "," << got.right
                             << "," << got.bottom;
  }
}

}  // namespace
}  // namespace forms::testing
