// A finger on a touch screen, through Qt's touch events on the real window: one finger drags a
// balloon as the left button does; a second finger meanwhile does nothing at all.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointingDevice>
#include <QPushButton>
#include <QRadioButton>

#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

QPointingDevice* touchScreen() {
  static QPointingDevice* device = QTest::createTouchDevice();
  return device;
}

// Counts the mouse presses, moves and releases a widget is given.
struct MouseCounter : QObject {
  int events = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove ||
        t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick)
      ++events;
    return false;
  }
};

struct Touch : ::testing::Test {
  QtGame g;
  MouseCounter mouse;
  void SetUp() override {
    g.canvas->installEventFilter(&mouse);
    Form1->via->Click();
    g.releaseBalloon(1);  // rosso1 at (56, 16)
  }
  // One step of touch: every finger not named stays where it is.
  QTest::QTouchEventWidgetSequence fingers() { return QTest::touchEvent(g.canvas, touchScreen()); }
};

TEST_F(Touch, OneFingerDragsABalloonIntoItsBasketAndScores) {
  fingers().press(0, {76, 36}, g.canvas);
  fingers().move(0, {120, 200}, g.canvas);
  EXPECT_EQ(Form1->rosso1->Left(), 100);
  EXPECT_EQ(Form1->rosso1->Top(), 180);
  fingers().move(0, {200, 390}, g.canvas);
  EXPECT_EQ(Form1->rosso1->Left(), 180);
  EXPECT_EQ(Form1->rosso1->Top(), 370);
  fingers().release(0, {200, 390}, g.canvas);
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_FALSE(Form1->rosso1->Visible());
  EXPECT_EQ(balloonsOnScreen, 0);
  // Taken as a touch only, not a second time as a mouse made of it.
  EXPECT_EQ(mouse.events, 0);
}

TEST_F(Touch, OneFingerDroppingInTheWrongBasketScoresNothing) {
  fingers().press(0, {76, 36}, g.canvas);
  fingers().move(0, {320, 390}, g.canvas);  // over the yellow basket
  fingers().release(0, {320, 390}, g.canvas);
  EXPECT_EQ(Form1->ProgressBar->Position(), 0);
  EXPECT_FALSE(Form1->rosso1->Visible());
  EXPECT_EQ(balloonsOnScreen, 0);
}

TEST_F(Touch, ASecondFingerNeitherDragsNorMovesNorDropsTheFirstBalloon) {
  g.releaseBalloon(2);  // rosso2 at (240, 88)
  fingers().press(0, {76, 36}, g.canvas);
  fingers().move(0, {120, 200}, g.canvas);
  // A second finger on the other balloon, then moved into the red basket and lifted there.
  fingers().stationary(0).press(1, {260, 108}, g.canvas);
  fingers().stationary(0).move(1, {200, 390}, g.canvas);
  fingers().stationary(0).release(1, {200, 390}, g.canvas);
  EXPECT_EQ(Form1->rosso1->Left(), 100);
  EXPECT_EQ(Form1->rosso1->Top(), 180);
  EXPECT_TRUE(Form1->rosso1->Visible());
  EXPECT_EQ(Form1->rosso2->Left(), 240);
  EXPECT_EQ(Form1->rosso2->Top(), 88);
  EXPECT_TRUE(Form1->rosso2->Visible());
  EXPECT_EQ(Form1->ProgressBar->Position(), 0);
  // Both fingers down and moving together: only the first one drags.
  fingers().press(1, {260, 108}, g.canvas).move(0, {130, 210}, g.canvas);
  fingers().move(0, {200, 390}, g.canvas).move(1, {400, 300}, g.canvas);
  EXPECT_EQ(Form1->rosso1->Left(), 180);
  EXPECT_EQ(Form1->rosso2->Left(), 240);
  // The first finger lifted in the basket scores; the one still down does nothing after it.
  fingers().release(0, {200, 390}, g.canvas).stationary(1);
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_FALSE(Form1->rosso1->Visible());
  fingers().move(1, {300, 200}, g.canvas);
  fingers().release(1, {300, 200}, g.canvas);
  EXPECT_EQ(Form1->rosso2->Left(), 240);
  EXPECT_TRUE(Form1->rosso2->Visible());
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_EQ(balloonsOnScreen, 1);
  EXPECT_EQ(mouse.events, 0);
  // Every finger lifted, the next touch drags again.
  fingers().press(0, {260, 108}, g.canvas);
  fingers().move(0, {200, 390}, g.canvas);
  fingers().release(0, {200, 390}, g.canvas);
  EXPECT_EQ(Form1->ProgressBar->Position(), 80);
}

TEST_F(Touch, AFingerLiftedWhileABoxIsUpLeavesNothingBehind) {
  fingers().press(0, {76, 36}, g.canvas);
  fingers().move(0, {120, 200}, g.canvas);
  for (int i = 2; i <= 11; ++i) g.releaseBalloon(i);
  bool answered = false;
  qtBackend->onMessageBoxShown = [&](QDialog& box) {
    answered = true;
    // The held balloon was dropped when the box came; lifting the finger now reaches nothing.
    EXPECT_FALSE(Form1->rosso1->Visible());
    fingers().release(0, {120, 200}, g.canvas);
    QTest::keyClick(&box, Qt::Key_Return);
  };
  g.releaseBalloon(12);  // the twelfth balloon loses the round
  ASSERT_TRUE(answered);
  // The next touch drags as the first one did.
  Form1->via->Click();
  g.releaseBalloon(1);
  fingers().press(0, {76, 36}, g.canvas);
  fingers().move(0, {200, 390}, g.canvas);
  fingers().release(0, {200, 390}, g.canvas);
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_EQ(mouse.events, 0);
}

// The native controls take no touch of their own: the layer taps them, as a click would.
TEST(TouchOnANativeControl, ATapPressesTheStartButtonAndChecksALevel) {
  QtGame g;
  auto* via = static_cast<QPushButton*>(g.widgetOf(*Form1->via));
  auto* level3 = static_cast<QRadioButton*>(g.widgetOf(*Form1->RadioButton3));
  MouseCounter mouse;
  via->installEventFilter(&mouse);
  level3->installEventFilter(&mouse);
  Form1->FocusControl(Form1->RadioButton1);  // elsewhere, so that the tap is seen to give it
  QTest::touchEvent(g.canvas, touchScreen()).press(0, {10, 10}, via);
  EXPECT_TRUE(via->isDown());  // pressed under the finger, and focused, but not yet clicked
  EXPECT_EQ(Form1->ActiveControl(), Form1->via);
  EXPECT_TRUE(Form1->via->Enabled());
  QTest::touchEvent(g.canvas, touchScreen()).release(0, {10, 10}, via);
  EXPECT_FALSE(via->isDown());
  EXPECT_FALSE(Form1->via->Enabled());  // the round began
  EXPECT_TRUE(Form1->Timer->Enabled());
  // A level button inside the level column, at once.
  QTest::touchEvent(g.canvas, touchScreen()).press(0, {8, 8}, level3);
  QTest::touchEvent(g.canvas, touchScreen()).release(0, {8, 8}, level3);
  EXPECT_TRUE(Form1->RadioButton3->Checked());
  EXPECT_TRUE(level3->isChecked());
  EXPECT_EQ(scoreStep, kLevels[2].scoreStep);
  EXPECT_EQ(Form1->Timer->Interval(), kLevels[2].releaseIntervalMs);
  EXPECT_EQ(mouse.events, 0);  // no mouse made of the touches, to click a second time
}

TEST(TouchOnANativeControl, AFingerSlidOffTheButtonBeforeItIsLiftedClicksNothing) {
  QtGame g;
  auto* via = static_cast<QPushButton*>(g.widgetOf(*Form1->via));
  QTest::touchEvent(g.canvas, touchScreen()).press(0, {10, 10}, via);
  QTest::touchEvent(g.canvas, touchScreen()).move(0, {300, 300}, g.canvas);
  EXPECT_FALSE(via->isDown());
  QTest::touchEvent(g.canvas, touchScreen()).release(0, {300, 300}, g.canvas);
  EXPECT_TRUE(Form1->via->Enabled());
  EXPECT_FALSE(Form1->Timer->Enabled());
}

}  // namespace
}  // namespace gomblo::testing
