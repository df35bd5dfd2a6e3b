// Where the desktop's frame of a window goes on the layer's box for it, and how far a step of
// its scroll bars moves the canvas.

#include "forms/placement.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace forms::testing {
namespace {

TEST(WindowPlace, TheDesktopsFrameIsCentredOnTheLayersBoxAndKeptOffThePanels) {
  const TRect work{0, 0, 1920, 1040};    // a task bar 40 pixels tall below
  const TRect box{636, 278, 1292, 802};  // 656 x 524, the classic frame's outer size
  struct Case {
    const char* what;
    TRect box;
    TSize outer;
    TRect workArea;
    TRect expected;
  } const cases[] = {
      {"the classic frame's size: the box itself", box, {656, 524}, work, box},
      // (656 - 664) / 2 = -4 and (524 - 545) / 2 = -10.5, toward zero -10.
      {"a larger frame", box, {664, 545}, work, {632, 268, 1296, 813}},
      {"a smaller frame", box, {650, 510}, work, {639, 285, 1289, 795}},
      // Centred it would start at -8, -15: its caption bar off the desktop.
      {"a box at the work area's corner keeps the frame in it",
       {0, 0, 656, 524},
       {672, 555},
       work,
       {0, 0, 672, 555}},
      {"a box that starts outside the work area is only centred",
       {-100, -50, 556, 474},
       {672, 555},
       work,
       {-108, -65, 564, 490}},
      {"each axis on its own", {-20, 5, 636, 529}, {672, 555}, work, {-28, 0, 644, 555}},
      {"a work area below a panel on a second monitor",
       {1920, 30, 2576, 554},
       {672, 555},
       {1920, 30, 3840, 1080},
       {1920, 30, 2592, 585}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceFrame(c.box, c.outer, c.workArea), c.expected) << c.what;
}

TEST(WindowPlace, TheLayersBoxIsTheFormsPlaceWithItsClientAreaInTheClassicFrame) {
  CoreFixture f;
  f.form->SetBounds(30, 40, 400, 300);
  EXPECT_EQ(f.form->ClientWidth(), 392);
  EXPECT_EQ(f.form->ClientHeight(), 273);
  EXPECT_EQ(f.form->OuterBox(), (TRect{30, 40, 430, 340}));
  // A centred window is centred by that box: (1920 - 400) / 2 and (1080 - 300) / 2.
  TForm* centred = nullptr;
  f.app.CreateForm(centred);
  centred->SetBounds(0, 0, 400, 300);
  centred->Position = TPosition::poDesktopCenter;
  centred->Show();
  EXPECT_EQ(centred->OuterBox(), (TRect{760, 390, 1160, 690}));
}

TEST(ScrollBars, AStepMovesTheCanvasSixteenLayoutPixels) {
  CoreFixture f;
  EXPECT_EQ(TForm::kScrollLine, 16);
  EXPECT_EQ(f.form->ScrollLine(), 16);
}

}  // namespace
}  // namespace forms::testing
