// Two monitors side by side (two_screens.json, which ctest hands to the offscreen platform; it
// takes the monitor whose name sorts first for the primary one): the main window, the message
// boxes and the winner dialog all come up centred on the primary one.
// The primary monitor is 1600 x 900 at (1280, 200), right of and lower than a 1280 x 1024 one;
// centring on the whole 2880 x 1100 desktop would put the main window across the seam.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

struct TwoScreens : ::testing::Test {
  void SetUp() override {
    if (!std::getenv("GOMBLO_TWO_SCREENS")) GTEST_SKIP() << "run by ctest on two screens";
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(1280, 200, 1600, 900));
  }
};

TEST_F(TwoScreens, MainWindowIsCentredOnThePrimaryMonitor) {
  QtGame g;
  // (1600 - 656) / 2 = 472 and (900 - 524) / 2 = 188 from the monitor's corner.
  EXPECT_EQ(Form1->Left(), 1752);
  EXPECT_EQ(Form1->Top(), 388);
  EXPECT_EQ(g.window->frameGeometry().topLeft(), QPoint(1752, 388));
  EXPECT_EQ(g.window->screen()->name(), QStringLiteral("Primary"));
}

TEST_F(TwoScreens, MessageBoxIsCentredOnThePrimaryMonitorToo) {
  QtGame g;
  Form1->via->Click();
  for (int i = 1; i <= 11; ++i) g.releaseBalloon(i);
  bool shown = false;
  qtBackend->onMessageBoxShown = [&](QDialog& box) {
    shown = true;
    // The monitor's middle pixel is (1280 + 2879) / 2, (200 + 1099) / 2.
    EXPECT_LE((box.frameGeometry().center() - QPoint(2079, 649)).manhattanLength(), 2)
        << box.frameGeometry().center().x() << "," << box.frameGeometry().center().y();
    EXPECT_EQ(box.screen()->name(), QStringLiteral("Primary"));
    QTest::keyClick(&box, Qt::Key_Return);
  };
  g.releaseBalloon(12);  // the twelfth balloon on screen loses the round
  EXPECT_TRUE(shown);
}

TEST_F(TwoScreens, WinnerDialogIsCentredOnThePrimaryMonitor) {
  QtGame g;
  Form1->RadioButton7->Click();
  Form1->via->Click();
  Form1->ProgressBar->SetPosition(1000);
  QPoint at;
  QString screen;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    at = dialog->frameGeometry().topLeft();
    screen = dialog->screen()->name();
    dialog->close();
  });
  Form1->TimerTimer(Form1);
  // The layer's box, 395 x 355 outside, at (1600 - 395) / 2 = 602 and (900 - 355) / 2 = 272
  // from the corner; the offscreen frame (391 x 332) centred on it: 2 and 11 pixels further.
  EXPECT_EQ(at, QPoint(1884, 483));
  EXPECT_EQ(screen, QStringLiteral("Primary"));
}

}  // namespace
}  // namespace gomblo::testing
