// Dragging a balloon with Qt's own mouse events on the real window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "forms/qt/form_window.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

struct Dragging : ::testing::Test {
  QtGame g;
  void SetUp() override {
    Form1->via->Click();
    g.releaseBalloon(1);  // rosso1, home (56, 16)
    ASSERT_TRUE(Form1->rosso1->Visible());
  }
};

TEST_F(Dragging, IntoItsBasketRaisesTheBarAndTheBalloonIsGone) {
  // The grab point is 20 pixels right of and below rosso1's corner at (56, 16); the balloon keeps
  // that offset, so moving to (200, 390) puts its corner at (180, 370).
  g.press({76, 36});
  g.moveTo({120, 200});
  g.moveTo({200, 390});
  EXPECT_EQ(Form1->rosso1->Left(), 180);
  EXPECT_EQ(Form1->rosso1->Top(), 370);
  g.release({200, 390});
  // One right drop raises the bar by 40.
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_FALSE(Form1->rosso1->Visible());
  EXPECT_EQ(balloonsOnScreen, 0);
}

TEST_F(Dragging, ModifierKeysFreezeTheBalloonUntilLetGo) {
  g.press({76, 36});
  // Moves made with Shift or Ctrl held leave the balloon at home; the next plain move sends it
  // straight to the pointer with the same offset.
  g.moveTo({200, 390}, Qt::ShiftModifier);
  g.moveTo({210, 395}, Qt::ControlModifier);
  EXPECT_EQ(Form1->rosso1->Left(), 56);
  EXPECT_EQ(Form1->rosso1->Top(), 16);
  g.moveTo({200, 390});
  EXPECT_EQ(Form1->rosso1->Left(), 180);
  g.release({200, 390});
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
}

TEST_F(Dragging, OutsideTheWindowKeepsFollowingAndBringsUpScrollBars) {
  g.press({76, 36});
  g.moveTo({700, 36});  // past the right edge, beneath the strip and beyond
  // 700 minus the 20-pixel grab offset gives 680.
  EXPECT_EQ(Form1->rosso1->Left(), 680);
  QCoreApplication::processEvents();
  auto* scroll = static_cast<forms::qt::FormWindow*>(g.window)->scrollArea();
  EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  // A right click on the bar opens no menu of the toolkit's own.
  QScrollBar* bar = scroll->horizontalScrollBar();
  bool menuOpened = false;
  // A zero timer runs inside any popup's own event loop, so a menu opened by the event is seen and
  // closed instead of holding up the test.
  QTimer::singleShot(0, [&] {
    if (QWidget* menu = QApplication::activePopupWidget()) {
      menuOpened = true;
      menu->close();
    }
  });
  const QPoint onBar = bar->rect().center();
  QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, onBar, bar->mapToGlobal(onBar));
  QApplication::sendEvent(bar, &menuAsked);
  QCoreApplication::processEvents();
  EXPECT_FALSE(menuOpened);
  g.release({700, 36});
  // Released past the window's edge, the balloon is gone, and once events are processed the scroll
  // bar goes with it.
  EXPECT_FALSE(Form1->rosso1->Visible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
}

TEST_F(Dragging, RightClickDuringADragDropsItThereAndTheLeftReleaseIsHarmless) {
  g.press({76, 36});
  g.moveTo({200, 390});
  // The right press and release drop the balloon at (200, 390), scoring it; the later left release
  // elsewhere finds nothing and leaves the bar at 40.
  g.mouse(QTest::MousePress, Qt::RightButton, {200, 390});
  g.mouse(QTest::MouseRelease, Qt::RightButton, {200, 390});
  EXPECT_FALSE(Form1->rosso1->Visible());
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  g.release({250, 390});
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_EQ(balloonsOnScreen, 0);
}

}  // namespace
}  // namespace gomblo::testing
