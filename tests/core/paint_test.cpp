// How a window paints its windowless controls, as the backend's painter is asked to draw them,
// and what a control asks to have repainted when it changes.

#include <gtest/gtest.h>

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

struct PaintFixture : CoreFixture {
  headless::RecordingPainter painter;
  PaintFixture() {
    form->lower->Picture = "lower.svg";
    form->lower->Stretch = true;
    form->upper->Picture = "upper.svg";
    form->upper->Stretch = true;
    form->underStrip->Picture = "strip.svg";
    backend.pictureSizes["strip.svg"] = {30, 60};
  }
};

TEST(Painting, BackgroundThenVisibleWindowlessControlsInCreationOrderEachClippedToItsBox) {
  PaintFixture f;
  f.form->Paint(f.painter, {0, 0, 400, 300});
  EXPECT_EQ(describe(f.painter.calls), (std::vector<std::string>{
                                           "fill 0,0,400,300 system 1 @0,0,400,300",
                                           // Not stretched: its own size, cut at its box.
                                           "picture 200,50,230,110 strip.svg @200,50,240,90",
                                           "picture 10,10,60,60 lower.svg @10,10,60,60",
                                           "picture 40,40,90,90 upper.svg @40,40,90,90",
                                       }));
}

TEST(Painting, OnlyWhatTheRepaintedAreaTouchesAndOnlyThere) {
  PaintFixture f;
  f.form->Paint(f.painter, {50, 0, 70, 45});
  EXPECT_EQ(describe(f.painter.calls),
            (std::vector<std::string>{"fill 50,0,70,45 system 1 @50,0,70,45",
                                      "picture 10,10,60,60 lower.svg @50,10,60,45",
                                      "picture 40,40,90,90 upper.svg @50,40,70,45"}));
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
