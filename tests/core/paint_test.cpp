// How a window paints its windowless controls, as the backend's painter is asked to draw them,
// and what a control asks to have repainted when it changes.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "fixture.h"
#include "forms/label.h"

namespace forms::testing {
namespace {

using Call = headless::RecordingPainter::Call;

std::vector<std::string> describe(const std::vector<Call>& calls) {
  std::vector<std::string> out;
  for (const Call& c : calls) {
    const auto rect = [](const TRect& r) {
      return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
             "," + std::to_string(r.bottom);
    };
    out.push_back(c.what + " " + rect(c.box) + " " + c.detail + " @" + rect(c.clip));
  }
  return out;
}

// A 4 x 4 drawing: a square ring (one shape of two polygons, so the inner one is a hole) and a
// small square in the upper left of the hole. Its own size is 30 x 60 pixels.
constexpr TPicturePoint kRingPoints[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {3, 1},
                                         {3, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 2}, {1, 2}};
constexpr std::uint16_t kRingPolygons[] = {4, 4, 4};
constexpr TPictureShape kRingShapes[] = {{0, 2}, {1, 1}};
const TDrawing kRing{{4, 4}, {30, 60}, kRingShapes, kRingPolygons, kRingPoints};

// The lower right half of the same extent, in one colour.
constexpr TPicturePoint kWedgePoints[] = {{4, 0}, {4, 4}, {0, 4}};
constexpr std::uint16_t kWedgePolygons[] = {3};
constexpr TPictureShape kWedgeShapes[] = {{0, 1}};
const TDrawing kWedge{{4, 4}, {4, 4}, kWedgeShapes, kWedgePolygons, kWedgePoints};

constexpr TColor kRed{200, 0, 0}, kBlue{0, 0, 200}, kGreen{0, 200, 0};
constexpr TColor kRingColours[] = {kRed, kBlue};
constexpr TColor kWedgeColours[] = {kGreen};
const TPicture kLowerRing{"lower", kRing, kRingColours};
const TPicture kUpperRing{"upper", kRing, kRingColours};
const TPicture kStripRing{"strip", kRing, kRingColours};
const TPicture kGreenWedge{"wedge", kWedge, kWedgeColours};

struct PaintFixture : CoreFixture {
  headless::RecordingPainter painter;
  PaintFixture() {
    form->lower->Picture = &kLowerRing;
    form->lower->Stretch = true;
    form->upper->Picture = &kUpperRing;
    form->upper->Stretch = true;
    form->underStrip->Picture = &kStripRing;
  }
  TImage* image(const TPicture& picture, int left, int top, int width, int height) {
    auto* i = new TImage(form);
    i->Picture = &picture;
    i->Stretch = true;
    i->SetBounds(left, top, width, height);
    i->SetParent(form);
    return i;
  }
  // What the whole window shows at these points.
  std::vector<std::optional<TColor>> colours(const std::vector<std::pair<int, int>>& points) {
    painter.calls.clear();
    form->Paint(painter, {0, 0, 400, 300});
    std::vector<std::optional<TColor>> out;
    out.reserve(points.size());
    for (auto [x, y] : points) out.push_back(painter.ColourAt(x, y));
    return out;
  }
};

TEST(Painting, BackgroundThenVisibleWindowlessControlsInCreationOrderEachClippedToItsBox) {
  PaintFixture f;
  f.form->Paint(f.painter, {0, 0, 400, 300});
  EXPECT_EQ(describe(f.painter.calls), (std::vector<std::string>{
                                           "fill 0,0,400,300 system 1 @0,0,400,300",
                                           // Not stretched: its own size, cut at its box.
                                           "picture 200,50,230,110 strip @200,50,240,90",
                                           "picture 10,10,60,60 lower @10,10,60,60",
                                           "picture 40,40,90,90 upper @40,40,90,90",
                                       }));
}

TEST(Painting, OnlyWhatTheRepaintedAreaTouchesAndOnlyThere) {
  PaintFixture f;
  f.form->Paint(f.painter, {50, 0, 70, 45});
  EXPECT_EQ(describe(f.painter.calls),
            (std::vector<std::string>{"fill 50,0,70,45 system 1 @50,0,70,45",
                                      "picture 10,10,60,60 lower @50,10,60,45",
                                      "picture 40,40,90,90 upper @50,40,70,45"}));
}

TEST(Painting, AWrappedLabelRunsOnBelowItsBoxAndAPlainOneIsCutAtIt) {
  PaintFixture f;
  const TFont font{"Arial", -20, true, clMaroon};
  auto* label = new TLabel(f.form);
  label->AutoSize = false;
  label->Alignment = taCenter;
  label->Font = font;
  label->WordWrap = true;
  label->SetBounds(100, 100, 100, 30);
  // The headless measure: 23 letters of 12 pixels need three lines of 23 pixels in 100.
  label->SetCaption("una parola dopo l'altra");
  label->SetParent(f.form);
  const TFont plainFont{"MS Sans Serif", -10, false, clWindowText};
  auto* plain = new TLabel(f.form);
  plain->AutoSize = false;
  plain->Font = plainFont;
  plain->SetBounds(100, 200, 40, 12);
  plain->SetCaption("troppo lungo");
  plain->SetParent(f.form);
  f.form->lower->Hide();
  f.form->upper->Hide();
  f.form->underStrip->Hide();

  f.form->Paint(f.painter, {0, 0, 400, 300});
  EXPECT_EQ(describe(f.painter.calls),
            (std::vector<std::string>{
                "fill 0,0,400,300 system 1 @0,0,400,300",
                "text 100,100,200,169 una parola dopo l'altra | Arial -20 bold centre wrap "
                "@100,100,200,169",
                "text 100,200,140,212 troppo lungo | MS Sans Serif -10 left @100,200,140,212"}));
}

// Counts the wrapped-text measures it is asked for.
struct CountingBackend : headless::HeadlessBackend {
  int wrappedMeasures = 0;
  int WrappedTextHeight(const TFont& font, std::string_view text, int width) override {
    ++wrappedMeasures;
    return HeadlessBackend::WrappedTextHeight(font, text, width);
  }
};

TEST(Painting, AWrappedLabelIsMeasuredOnceForWhatItShowsAndAgainWhenAnyOfThatChanges) {
  CountingBackend backend;
  TApplication app{backend};
  TForm* form = nullptr;
  app.CreateForm(form);
  form->SetBounds(0, 0, 400, 300);
  form->Font = TFont{"Arial", -20, false, clWindowText};  // the label's, until it has its own
  auto* label = new TLabel(form);
  label->AutoSize = false;
  label->WordWrap = true;
  label->SetBounds(100, 100, 100, 30);
  label->SetCaption("una parola dopo l'altra");
  label->SetParent(form);
  headless::RecordingPainter painter;
  // How many measures `action` asks for; repainted and asked for the box twice meanwhile.
  const auto measuresFor = [&](const std::function<void()>& action, int bottom) {
    backend.wrappedMeasures = 0;
    action();
    EXPECT_EQ(label->PaintRect().bottom, bottom);
    form->Paint(painter, {0, 0, 400, 300});
    EXPECT_EQ(label->PaintRect().bottom, bottom);
    return backend.wrappedMeasures;
  };
  // The headless measure: 23 letters of 10 pixels need three lines of 23 pixels in 100.
  EXPECT_EQ(label->PaintRect().bottom, 169);
  // Repaints, and every other question about its box, measure nothing again.
  EXPECT_EQ(measuresFor([&] { form->Paint(painter, {0, 0, 400, 300}); }, 169), 0);

  const struct {
    const char* what;
    std::function<void()> change;
    int bottom;
  } cases[] = {
      // 38 letters: 380 pixels, four lines.
      {"a longer caption", [&] { label->SetCaption("una parola dopo l'altra e poi un'altra"); },
       192},
      // Seven lines in 60.
      {"a narrower box", [&] { label->SetBounds(100, 100, 60, 30); }, 261},
      // 190 pixels in lines of 11: four.
      {"the form's font, which it takes", [&] { form->Font->Height = -10; }, 144},
      // 684 pixels in lines of 34: twelve.
      {"a font of its own",
       [&] {
         label->Font = TFont{"Arial", -30, true, clWindowText};
       },
       508},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(measuresFor(c.change, c.bottom), 1);
  }
}

TEST(Painting, APictureFillsItsBoxEachAxisOnItsOwnScaleOrKeepsItsOwnSizeCutAtTheBox) {
  const TColor face = clBtnFace;
  const struct {
    const char* what;
    bool stretch;
    std::vector<std::pair<int, int>> points;
    std::vector<std::optional<TColor>> seen;
  } cases[] = {
      // 80 x 40: the ring is 20 wide at the sides and 10 high at the top and bottom.
      {"stretched",
       true,
       {{300, 200},
        {319, 209},
        {325, 215},
        {339, 219},
        {340, 215},
        {325, 225},
        {350, 225},
        {379, 239},
        {380, 239}},
       {kRed, kRed, kBlue, kBlue, face, face, face, kRed, face}},
      // Its own 30 x 60: the ring is 7.5 wide and 15 high, and the box cuts off its lower part.
      {"at its own size",
       false,
       {{300, 200}, {310, 220}, {320, 220}, {329, 239}, {330, 210}, {340, 210}},
       {kRed, kBlue, face, kRed, face, face}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PaintFixture f;
    TImage* ring = f.image(kLowerRing, 300, 200, 80, 40);
    ring->Stretch = c.stretch;
    EXPECT_EQ(f.colours(c.points), c.seen);
  }
}

TEST(Painting, WhatLiesBeneathShowsWhereAPictureHasNoShapeTransparentOrNot) {
  const TColor face = clBtnFace;
  for (bool transparent : {false, true}) {
    SCOPED_TRACE(transparent);
    PaintFixture f;
    f.image(kLowerRing, 300, 200, 40, 40)->Transparent = transparent;
    TImage* wedge = f.image(kGreenWedge, 300, 200, 60, 60);  // created later: drawn over
    wedge->Transparent = transparent;
    const std::vector<std::pair<int, int>> points = {
        {335, 235},  // both pictures: the upper one
        {302, 202},  // the wedge's see-through half over the ring: the ring
        {315, 222},  // the wedge's see-through half over the ring's hole: the background
        {355, 235},  // the wedge alone
        {345, 205},  // the wedge's see-through half alone: the background
    };
    EXPECT_EQ(f.colours(points),
              (std::vector<std::optional<TColor>>{kGreen, kRed, face, kGreen, face}));
    wedge->Hide();
    EXPECT_EQ(f.colours({{335, 235}}), (std::vector<std::optional<TColor>>{kRed}));
  }
}

TEST(Painting, APictureWithBadDataShowsWhatItCanAndReadsNothingPastIt) {
  constexpr TPicturePoint points[] = {{0, 0}, {4, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 4}};
  constexpr TPictureShape twoShapes[] = {{0, 1}, {1, 1}};
  constexpr std::uint16_t triangles[] = {3, 3};
  constexpr std::uint16_t tooMany[] = {3, 9};
  constexpr TPictureShape tooManyPolygons[] = {{0, 1}, {1, 3}};
  const struct {
    const char* what;
    TDrawing drawing;
    std::size_t paletteSize;
    std::size_t shapesKept;
  } cases[] = {
      {"sound", {{4, 4}, {4, 4}, twoShapes, triangles, points}, 2, 2},
      {"a colour slot the palette lacks", {{4, 4}, {4, 4}, twoShapes, triangles, points}, 1, 1},
      {"a polygon longer than the points", {{4, 4}, {4, 4}, twoShapes, tooMany, points}, 2, 1},
      {"more polygons than there are", {{4, 4}, {4, 4}, tooManyPolygons, triangles, points}, 2, 1},
      {"no extent", {{0, 4}, {4, 4}, twoShapes, triangles, points}, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TPicture picture{"bad", c.drawing, std::span(kRingColours, c.paletteSize)};
    const TMappedPicture mapped(picture, {20, 20});
    const TPolygonFill fill = mapped.At(0, 0);
    ASSERT_EQ(fill.shapes.size(), c.shapesKept);
    for (const TFilledShape& s : fill.shapes) {
      std::size_t end = s.firstPoint;
      for (std::size_t p = s.firstPolygon; p < s.firstPolygon + s.polygons; ++p)
        end += fill.polygonSizes[p];
      EXPECT_LE(s.firstPolygon + s.polygons, fill.polygonSizes.size());
      EXPECT_LE(end, fill.points.size());
    }
  }
}

TEST(Painting, AMovedControlAsksForTheBoxItLeftAndTheBoxItTookEachOnItsOwn) {
  const struct {
    const char* what;
    std::function<void(TImage&)> change;
    std::vector<TRect> repainted;
  } cases[] = {
      {"a move far away",
       [](TImage& i) { i.SetLeft(300); },
       {{10, 10, 60, 60}, {300, 10, 350, 60}}},
      {"a small move", [](TImage& i) { i.SetTop(13); }, {{10, 10, 60, 60}, {10, 13, 60, 63}}},
      {"hidden", [](TImage& i) { i.Hide(); }, {{10, 10, 60, 60}}},
      {"the same place again", [](TImage& i) { i.SetBounds(10, 10, 50, 50); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PaintFixture g;
    g.backend.invalidated.clear();
    c.change(*g.form->lower);
    EXPECT_EQ(g.backend.invalidated, c.repainted);
  }
}

}  // namespace
}  // namespace forms::testing
