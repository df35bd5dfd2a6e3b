// The game in full screen: the pointer reaches the rules through the zoom, and every rule stays
// in layout pixels; F11 in the middle of a drag; the boxes and the winner dialog over it.

#include <gtest/gtest.h>

#include <cmath>

#include "forms/headless/headless_backend.h"
#include "forms/placement.h"
#include "game/unit2.h"
#include "game_fixture.h"

namespace gomblo::testing {
namespace {

using forms::TKey;
using forms::TRect;
using forms::TSize;

// Which layout pixel a window pixel shows, worked out in floating point from the screen alone,
// apart from the layer's integer arithmetic: the factor that fits 648 x 497, the layout
// centred, a pixel belonging to the layout pixel its centre falls in.
struct ScreenMapping {
  double factor;
  int offsetX, offsetY;
  explicit ScreenMapping(TSize screen)
      : factor(std::min(screen.width / 648.0, screen.height / 497.0)),
        offsetX((screen.width - static_cast<int>(std::ceil(648 * factor - 0.5))) / 2),
        offsetY((screen.height - static_cast<int>(std::ceil(497 * factor - 0.5))) / 2) {}
  int layout(int w, int offset) const {
    return static_cast<int>(std::floor((w - offset + 0.5) / factor));
  }
  // The first (or last) window pixel showing layout pixel `v`.
  int window(int v, int offset, bool last) const {
    int w = offset + static_cast<int>(std::floor(v * factor)) - 3;
    while (layout(w, offset) < v) ++w;
    if (last)
      while (layout(w + 1, offset) == v) ++w;
    return w;
  }
};

class FullScreenGame : public GameTest {
 protected:
  void goFullScreen(TSize screen) {
    backend.primaryScreen = {0, 0, screen.width, screen.height};
    f->Show();
    f->KeyPressed(TKey::F11, {});
    ASSERT_TRUE(f->FullScreen());
  }
  void windowDown(int x, int y) { down(TMouseButton::mbLeft, forms::ssLeft, x, y); }
  void windowMove(int x, int y) { move(forms::ssLeft, x, y); }
  void windowUp(int x, int y) { up(TMouseButton::mbLeft, {}, x, y); }
};

TEST_F(FullScreenGame, DropWindowsKeepTheirExclusiveEdgesAtEveryFactor) {
  const TSize screens[] = {{972, 746}, {1296, 994}, {1920, 1080}};  // 1.5, 2 and 2.17
  struct Case {
    int dropX, dropY;
    bool hits;
  } const cases[] = {
      {121, 420, false}, {120, 420, true}, {24, 420, false}, {25, 420, true},
      {70, 465, false},  {70, 464, true},  {70, 376, false}, {70, 377, true},
  };
  for (const TSize screen : screens) {
    goFullScreen(screen);
    const ScreenMapping on(screen);
    f->via->Click();
    for (const Case& c : cases) {
      // The first and the last window pixel of the pointer's layout pixel alike.
      for (const bool last : {false, true}) {
        SCOPED_TRACE(::testing::Message()
                     << screen.width << "x" << screen.height << " drop (" << c.dropX << ", "
                     << c.dropY << ")" << (last ? " last pixel" : " first pixel"));
        TImage& b = releaseFrom("azzurro1");
        const int before = bar(), beeps = backend.beeps;
        // Pressed 5 layout pixels inside the corner, dragged so that Left + 50 is dropX.
        windowDown(on.window(b.Left() + 5, on.offsetX, last),
                   on.window(b.Top() + 5, on.offsetY, last));
        const int x = on.window(c.dropX - kDropOffset + 5, on.offsetX, last);
        const int y = on.window(c.dropY - kDropOffset + 5, on.offsetY, last);
        windowMove(x, y);
        EXPECT_EQ(b.Left() + kDropOffset, c.dropX);
        EXPECT_EQ(b.Top() + kDropOffset, c.dropY);
        windowUp(x, y);
        EXPECT_EQ(bar() - before, c.hits ? scoreStep : 0);
        EXPECT_EQ(backend.beeps - beeps, c.hits ? 0 : 1);
      }
    }
    f->KeyPressed(TKey::F11, {});
  }
}

TEST_F(FullScreenGame, EveryControlsBoxComesBackFromTheScreenToTheLayout) {
  for (const TSize screen : {TSize{1920, 1080}, TSize{1366, 768}}) {
    goFullScreen(screen);
    const forms::TZoom& z = f->Zoom();
    for (forms::TComponent* c : f->Components()) {
      const auto* control = dynamic_cast<forms::TControl*>(c);
      if (!control) continue;
      SCOPED_TRACE(control->Name);
      const TRect layout = control->FormRect(), shown = control->ShownFormRect();
      EXPECT_EQ(z.ToLayoutX(shown.left), layout.left);
      EXPECT_EQ(z.ToLayoutY(shown.top), layout.top);
      EXPECT_EQ(z.ToLayoutX(shown.right - 1), layout.right - 1);
      EXPECT_EQ(z.ToLayoutY(shown.bottom - 1), layout.bottom - 1);
      EXPECT_NEAR(shown.width(), layout.width() * z.Factor(), 1.0);
      EXPECT_EQ(shown.intersected({0, 0, screen.width, screen.height}), shown) << "off screen";
    }
    f->KeyPressed(TKey::F11, {});
  }
}

TEST_F(FullScreenGame, F11InTheMiddleOfADragKeepsTheBalloonHeldAndTheRoundAsItWas) {
  f->Show();
  const TRect placed = f->BoundsRect();
  f->via->Click();
  TImage& b = releaseFrom("rosso1");
  tick();  // another balloon on screen, and the timer part-way to the next
  backend.Advance(1000);
  const auto nextTick = backend.NextTickIn();
  const int onScreenBefore = balloonsOnScreen;
  grabAndDrag(b, 100, 200);

  backend.primaryScreen = {0, 0, 1920, 1080};
  f->KeyPressed(TKey::F11, {});
  ASSERT_TRUE(f->FullScreen());
  EXPECT_EQ(f->CaptureHolder(), &b);
  EXPECT_EQ(b.Left(), 100);
  EXPECT_EQ(b.Top(), 200);
  const ScreenMapping on({1920, 1080});
  windowMove(on.window(140 + 5, on.offsetX, false), on.window(300 + 5, on.offsetY, false));
  EXPECT_EQ(b.Left(), 140);
  EXPECT_EQ(b.Top(), 300);

  // And back out, still holding it: the specified window, exactly.
  f->KeyPressed(TKey::F11, {});
  EXPECT_FALSE(f->FullScreen());
  EXPECT_EQ(f->BoundsRect(), placed);
  EXPECT_TRUE(f->Zoom().IsIdentity());
  EXPECT_EQ(f->CaptureHolder(), &b);
  EXPECT_EQ(backend.NextTickIn(), nextTick);
  EXPECT_EQ(balloonsOnScreen, onScreenBefore);
  EXPECT_EQ(bar(), 0);
  move(forms::ssLeft, 180 + 5, 370 + 5);
  letGo(180 + 5, 370 + 5);
  EXPECT_EQ(bar(), scoreStep);
}

TEST_F(FullScreenGame, PaintsThePicturesAndTextsAtTheScaledSizeWithMarginsInTheWindowsColour) {
  goFullScreen({1920, 1080});
  forms::headless::RecordingPainter painter;
  f->Paint(painter, {0, 0, 1920, 1080});
  for (const auto& [x, y] : {std::pair{5, 500}, std::pair{1915, 500}})
    EXPECT_EQ(painter.ColourAt(x, y), forms::clBtnFace) << x;
  const double factor = 1080.0 / 497;
  int pictures = 0;
  for (const auto& call : painter.calls) {
    if (call.what == "picture" && call.detail.find("basket") != std::string::npos) {
      ++pictures;
      EXPECT_NEAR(call.box.width(), 97 * factor, 1.0);
      EXPECT_NEAR(call.box.height(), 89 * factor, 1.0);
    }
    if (call.what == "text") {
      // The instructions: "Arial" at 21 pixels, scaled to 46.
      EXPECT_NE(call.detail.find("Arial -46"), std::string::npos) << call.detail;
      EXPECT_NEAR(call.box.width(), 401 * factor, 1.0);
    }
  }
  EXPECT_EQ(pictures, 4);
  // The middle of the light-blue basket shows the colour it shows in the window as laid out.
  forms::headless::RecordingPainter laidOut;
  f->KeyPressed(TKey::F11, {});
  f->Paint(laidOut, {0, 0, 648, 497});
  const ScreenMapping on({1920, 1080});
  for (const auto& [x, y] : {std::pair{72, 420}, std::pair{30, 380}, std::pair{100, 460}})
    EXPECT_EQ(painter.ColourAt(on.window(x, on.offsetX, false), on.window(y, on.offsetY, false)),
              laidOut.ColourAt(x, y))
        << x << "," << y;
}

TEST_F(FullScreenGame, TheLossBoxAndTheWinnerDialogComeOverItOnItsMonitorAndItsScale) {
  const TRect primary{0, 0, 1920, 1080}, second{1920, 0, 3286, 768};
  backend.primaryScreen = primary;
  backend.monitors = {primary, second};
  f->Show();
  f->SetBounds(second.left + 100, 100, f->Width(), f->Height());
  f->KeyPressed(TKey::F11, {});
  ASSERT_EQ(backend.fullScreenOn[f], second);

  f->via->Click();
  for (int i = 0; i < 12; ++i) tick();  // the twelfth balloon on screen loses the round
  ASSERT_EQ(backend.boxes.size(), 1u);
  EXPECT_EQ(backend.boxes[0].place, forms::CentredOn(second, backend.messageBoxSize));

  bool shown = false;
  backend.onModalForm = [&](forms::TForm& dialog) {
    shown = true;
    EXPECT_EQ(dialog.Zoom(), f->Zoom().WithoutOffset());
    const TSize client = dialog.WindowClientSize();
    EXPECT_NEAR(client.width, 387 * 768.0 / 497, 1.0);
    const auto* winner = dynamic_cast<TForm2*>(&dialog);
    ASSERT_NE(winner, nullptr);
    EXPECT_NEAR(winner->Image1->ShownFormRect().height(), 209 * 768.0 / 497, 1.0);
    // Centred on the second monitor with its frame around the scaled client area.
    const int outerWidth = client.width + dialog.Width() - dialog.ClientWidth();
    EXPECT_EQ(dialog.Left(), second.left + (second.width() - outerWidth) / 2);
    winner->BitBtn1->Click();
  };
  f->RadioButton7->Click();
  f->via->Click();
  f->ProgressBar->SetPosition(1000);
  tick();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(f->FullScreen());
}

}  // namespace
}  // namespace gomblo::testing
