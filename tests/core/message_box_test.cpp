// How wide the plain message box lets its message run, and where the box goes.

#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace forms::testing {
namespace {

TEST(MessageBox, OneLineUpToHalfThePrimaryMonitorThenWrappedThereAndCentredOnIt) {
  // The headless box measures six pixels a character.
  struct Case {
    const char* what;
    TRect primary;
    std::size_t characters;
    TSize boxSize;
    int wrapWidth;
    TRect place;
  } const cases[] = {
      {"a short message", {0, 0, 1920, 1080}, 40, {300, 100}, 0, {810, 490, 1110, 590}},
      {"exactly half the screen stays on one line",
       {0, 0, 1920, 1080},
       160,
       {1000, 100},
       0,
       {460, 490, 1460, 590}},
      {"a pixel past half wraps at half",
       {0, 0, 1920, 1080},
       161,
       {984, 140},
       960,
       {468, 470, 1452, 610}},
      {"an odd width's half rounds down",
       {0, 0, 1281, 801},
       200,
       {664, 120},
       640,
       {308, 340, 972, 460}},
      // The primary monitor right of and lower than another one: never across the seam.
      {"on the primary of two monitors",
       {1280, 200, 2880, 1100},
       200,
       {824, 160},
       800,
       {1668, 570, 2492, 730}},
      {"a box taller than the screen starts at its top",
       {0, 0, 800, 600},
       300,
       {424, 700},
       400,
       {188, 0, 612, 700}},
  };
  for (const Case& c : cases) {
    CoreFixture f;
    f.app.SetTitle("Gomblo");
    f.backend.primaryScreen = c.primary;
    f.backend.messageBoxSize = c.boxSize;
    f.app.MessageBox(std::string(c.characters, 'a'));
    ASSERT_EQ(f.backend.boxes.size(), 1u) << c.what;
    const auto& box = f.backend.boxes[0];
    EXPECT_EQ(box.title, "Gomblo") << c.what;
    EXPECT_EQ(box.wrapWidth, c.wrapWidth) << c.what;
    EXPECT_EQ(box.place, c.place) << c.what << ": at " << box.place.left << "," << box.place.top
                                  << " to " << box.place.right << "," << box.place.bottom;
  }
}

}  // namespace
}  // namespace forms::testing
