// Full screen as the layer decides it: F11 on the main window, the monitor it covers, input
// mapped from the window's pixels to the layout, boxes and windows opened over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixture.h"
#include "forms/label.h"
#include "forms/placement.h"

namespace forms::testing {
namespace {

// The fixture's window has a client area of 392 x 273. Two monitors: the primary one, and a
// second one right of it whose height makes the factor exactly 2 (546 = 2 x 273), leaving
// 100 pixels of margin left and right of the scaled 784.
constexpr TRect kPrimary{0, 0, 1920, 1080};
constexpr TRect kSecond{1920, 0, 1920 + 984, 546};  // 984 = 2 x 392 + 2 x 100

struct FullScreen : ::testing::Test, CoreFixture {
  FullScreen() {
    backend.primaryScreen = kPrimary;
    backend.monitors = {kPrimary, kSecond};
    form->Show();
  }
  void f11(bool repeat = false) { form->KeyPressed(TKey::F11, {}, repeat); }
  void onSecond() { form->SetBounds(kSecond.left + 300, 100, form->Width(), form->Height()); }
};

TEST_F(FullScreen, F11CoversTheMonitorTheWindowIsOnAndTakesItBack) {
  onSecond();
  const TRect before = form->BoundsRect();
  f11();
  EXPECT_TRUE(form->FullScreen());
  EXPECT_EQ(backend.fullScreenOn[form], kSecond);
  EXPECT_EQ(form->Zoom(), TZoom(2, 1, 100, 0));

  // Esc, a held F11 and a window that is not the main one leave it as it is.
  form->KeyPressed(TKey::Escape, {});
  f11(/*repeat=*/true);
  TForm* other = nullptr;
  app.CreateForm(other);
  other->KeyPressed(TKey::F11, {});
  EXPECT_FALSE(other->FullScreen());
  EXPECT_TRUE(form->FullScreen());

  f11();
  EXPECT_FALSE(form->FullScreen());
  EXPECT_TRUE(backend.fullScreenOn[form].empty());
  EXPECT_TRUE(form->Zoom().IsIdentity());
  EXPECT_EQ(form->BoundsRect(), before);
}

TEST_F(FullScreen, AWindowAcrossTwoMonitorsGoesToTheOneHoldingMostOfIt) {
  form->SetBounds(kSecond.left - 150, 0, 400, 300);  // 150 pixels on the primary, 250 beyond
  f11();
  EXPECT_EQ(backend.fullScreenOn[form], kSecond);
  EXPECT_EQ(MonitorOf({kPrimary, kSecond}, {5000, 0, 5100, 100}, kPrimary), kPrimary);
}

TEST_F(FullScreen, NoKeyChangesItWhileABoxIsUp) {
  backend.onMessageBox = [this](const auto&) { f11(); };
  app.MessageBox("?");
  EXPECT_FALSE(form->FullScreen());
}

TEST_F(FullScreen, ThePointerIsMappedToTheLayoutAndTheCaptureReachesIntoTheMargins) {
  onSecond();
  f11();
  // Window (130, 30) is layout (15, 15): `lower`, 5 pixels inside its corner.
  form->DispatchMouse(MouseAction::Down, TMouseButton::mbLeft, ssLeft, 130, 30);
  // The left margin, far left of the layout: the holder still follows.
  form->DispatchMouse(MouseAction::Move, TMouseButton::mbLeft, ssLeft, 3, 540);
  form->DispatchMouse(MouseAction::Up, TMouseButton::mbLeft, {}, 3, 540);
  // A press in the margin reaches nothing.
  form->DispatchMouse(MouseAction::Down, TMouseButton::mbLeft, ssLeft, 20, 20);
  form->DispatchMouse(MouseAction::Up, TMouseButton::mbLeft, {}, 20, 20);
  const std::vector<std::string> expected = {"lower down L [l] 5,5", "lower move [l] -59,260",
                                             "lower up L [] -59,260"};
  EXPECT_EQ(form->log, expected);
}

TEST_F(FullScreen, AFingerIsMappedLikeThePointer) {
  onSecond();
  f11();
  form->DispatchTouch(7, TouchPhase::Down, {}, 130, 30);
  form->DispatchTouch(7, TouchPhase::Move, {}, 150, 30);
  form->DispatchTouch(7, TouchPhase::Up, {}, 150, 30);
  const std::vector<std::string> expected = {"lower down L [l] 5,5", "lower move [l] 15,5",
                                             "lower up L [] 15,5"};
  EXPECT_EQ(form->log, expected);
}

TEST_F(FullScreen, NativeControlsAndRepaintsAreInWindowPixels) {
  onSecond();
  f11();
  EXPECT_EQ(form->strip->ShownBounds(), (TRect{500, 0, 600, 400}));
  EXPECT_EQ(form->strip->ShownFont().Height, -22);
  backend.invalidated.clear();
  form->lower->SetLeft(11);
  // The box it left and the box it took, each scaled.
  const std::vector<TRect> expected = {{120, 20, 220, 120}, {122, 20, 222, 120}};
  EXPECT_EQ(backend.invalidated, expected);
}

// Text at the scaled size is laid out anew: here its lines are a pixel taller than the
// layout's scaled, and the box it is drawn in (and clipped to) still holds every line.
TEST_F(FullScreen, AWrappedLabelRunsOnBelowItsBoxAsFarAsItsTextIsShown) {
  auto* label = new TLabel(form);
  label->WordWrap = true;
  label->Font = TFont{};
  label->Font->Height = -13;
  label->SetBounds(10, 70, 60, 10);
  label->SetCaption(std::string(20, 'a'));  // three lines, in the layout and as shown
  label->SetParent(form);
  onSecond();
  f11();
  headless::RecordingPainter painter;
  form->Paint(painter, {0, 0, 984, 546});
  const auto text = std::find_if(painter.calls.begin(), painter.calls.end(),
                                 [](const auto& call) { return call.what == "text"; });
  ASSERT_NE(text, painter.calls.end());
  const int shownHeight = backend.WrappedTextHeight(label->ShownFont(), label->Caption(), 120);
  EXPECT_GT(shownHeight, 2 * backend.WrappedTextHeight(*label->Font, label->Caption(), 60));
  EXPECT_EQ(text->box.top, 140);
  EXPECT_GE(text->box.height(), shownHeight);
  EXPECT_GE(text->clip.bottom, text->box.top + shownHeight);
}

TEST_F(FullScreen, HasNoScrollBarsAndGetsThemBackOnLeaving) {
  form->upper->SetLeft(500);  // past the right edge
  EXPECT_EQ(backend.scrollExtent[form].width, 550);
  f11();
  EXPECT_EQ(backend.scrollExtent[form], (TSize{}));
  form->upper->SetLeft(600);
  EXPECT_EQ(backend.scrollExtent[form], (TSize{}));
  f11();
  EXPECT_EQ(backend.scrollExtent[form].width, 650);
}

TEST_F(FullScreen, BoxesAndWindowsOpenedOverItAreCentredOnItsMonitorAtItsScale) {
  onSecond();
  f11();
  app.MessageBox("Hai vinto");
  ASSERT_EQ(backend.boxes.size(), 1u);
  EXPECT_EQ(backend.boxes[0].place, CentredOn(kSecond, backend.messageBoxSize));

  TForm* dialog = nullptr;
  app.CreateForm(dialog);
  dialog->SetBounds(0, 0, 208, 127);  // a client area of 200 x 100
  dialog->Position = TPosition::poDesktopCenter;
  dialog->ShowModal();
  EXPECT_EQ(dialog->Zoom(), TZoom(2, 1, 0, 0));
  EXPECT_EQ(dialog->WindowClientSize(), (TSize{400, 200}));
  // Its outer size, 408 x 227 with the frame, centred on the second monitor.
  EXPECT_EQ(dialog->Left(), kSecond.left + (984 - 408) / 2);
  EXPECT_EQ(dialog->Top(), (546 - 227) / 2);
  EXPECT_EQ(dialog->OuterBox(),
            (TRect{dialog->Left(), dialog->Top(), dialog->Left() + 408, dialog->Top() + 227}));
  // A step of its scroll bars is 16 layout pixels at its scale.
  EXPECT_EQ(dialog->ScrollLine(), 32);
}

TEST_F(FullScreen, AskedBeforeTheFirstShowItStartsOnTheMonitorTheWindowIsPlacedOn) {
  TForm* late = nullptr;
  app.CreateForm(late);
  // Not the main window: F11 would not reach it, but the program may still ask.
  late->SetBounds(kSecond.left + 10, 10, 400, 300);
  late->SetFullScreen(true);
  EXPECT_EQ(backend.fullScreenOn.count(late), 0u);
  late->Show();
  EXPECT_EQ(backend.fullScreenOn[late], kSecond);
}

}  // namespace
}  // namespace forms::testing
