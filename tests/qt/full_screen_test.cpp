// Full screen on a real Qt window, with Qt's own key and mouse events, on one monitor of the
// size ctest hands the offscreen platform (screen_*.json): the 1920 x 1080 of a family screen
// and the 1366 x 768 of a school laptop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <cstdlib>
#include <set>

#include "forms/qt/form_window.h"
#include "forms/qt/translate.h"
#include "game/unit2.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

struct FullScreenWindow : ::testing::Test {
  QRect screen;
  void SetUp() override {
    if (!std::getenv("GOMBLO_FULL_SCREEN")) GTEST_SKIP() << "run by ctest on a screen of its own";
    screen = QGuiApplication::primaryScreen()->geometry();
  }
};

struct Shown {
  QtGame& g;
  // F11 as the window system delivers it, then whatever the window does about it.
  void f11() {
    QTest::keyClick(g.window, Qt::Key_F11);
    QCoreApplication::processEvents();
  }
  // The first window pixel of a layout point.
  QPoint at(int x, int y) const { return {Form1->Zoom().ToWindowX(x), Form1->Zoom().ToWindowY(y)}; }
};

TEST_F(FullScreenWindow, F11CoversTheScreenWithTheSceneScaledAndGivesTheWindowBackExactly) {
  QtGame g;
  Shown s{g};
  const QRect windowed = g.window->geometry();
  EXPECT_EQ(windowed.size(), QSize(648, 497));

  s.f11();
  EXPECT_TRUE(g.window->isFullScreen());
  EXPECT_EQ(g.window->geometry(), screen);
  EXPECT_EQ(g.canvas->size(), screen.size());
  auto* scroll = static_cast<forms::qt::FormWindow*>(g.window)->scrollArea();
  EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
  const double factor = std::min(screen.width() / 648.0, screen.height() / 497.0);
  EXPECT_DOUBLE_EQ(Form1->Zoom().Factor(), factor);
  // The native controls stand scaled where the scene puts them, their texts at the scaled size.
  const QRect via = g.widgetOf(*Form1->via)->geometry();
  EXPECT_NEAR(via.width(), 73 * factor, 1.0);
  EXPECT_NEAR(via.x(), (screen.width() - 648 * factor) / 2 + 560 * factor, 1.0);
  EXPECT_EQ(g.widgetOf(*Form1->via)->font().pixelSize(), qRound(16 * factor));
  QWidget* level1 = g.widgetOf(*Form1->RadioButton1);
  EXPECT_NEAR(level1->height(), 17 * factor, 1.0);
  // The level buttons' round indicators grow with them, for a small finger to hit.
  const int indicator = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  EXPECT_NEAR(level1->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, level1),
              indicator * factor, 1.0);
  const QImage big = level1->grab().toImage();

  // Esc is the boxes' key, never the way out.
  QTest::keyClick(g.window, Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_TRUE(g.window->isFullScreen());

  s.f11();
  EXPECT_FALSE(g.window->isFullScreen());
  EXPECT_EQ(g.window->geometry(), windowed);
  EXPECT_EQ(g.canvas->size(), QSize(648, 497));
  EXPECT_EQ(g.widgetOf(*Form1->via)->geometry(), QRect(560, 448, 73, 25));
  EXPECT_EQ(level1->style(), QApplication::style());
  // The checked indicator's dark dot and rim take as many more pixels as the area grew.
  const QImage small = level1->grab().toImage();
  const auto dark = [](const QImage& image) {
    return countPixels(image, image.rect(), qRgb(0, 0, 0));
  };
  EXPECT_GT(dark(big), dark(small) * factor * factor * 0.7);
}

TEST_F(FullScreenWindow, AMaximisedWindowComesBackMaximised) {
  QtGame g;
  Shown s{g};
  g.window->showMaximized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(g.window->isMaximized());
  s.f11();
  EXPECT_TRUE(g.window->isFullScreen());
  s.f11();
  EXPECT_FALSE(g.window->isFullScreen());
  EXPECT_TRUE(g.window->isMaximized());
  EXPECT_TRUE(Form1->Zoom().IsIdentity());
}

struct FullScreenDrag : FullScreenWindow {
  void release(QtGame& g) {
    if (Form1->via->Enabled()) Form1->via->Click();
    g.releaseBalloon(1);  // rosso1, home (56, 16)
    ASSERT_TRUE(Form1->rosso1->Visible());
  }
};

TEST_F(FullScreenDrag, IntoTheBasketScoresAndOnePixelPastItsEdgeDoesNot) {
  QtGame g;
  Shown s{g};
  s.f11();
  ASSERT_TRUE(g.window->isFullScreen());
  // The red basket takes drop points 160 < x < 257: Left 206 hits, Left 207 misses.
  struct Case {
    int left;
    int score;
  } const cases[] = {{206, 40}, {207, 0}, {111, 40}, {110, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    release(g);
    const int before = Form1->ProgressBar->Position();
    g.press(s.at(61, 21));  // 5 layout pixels inside the corner
    g.moveTo(s.at(c.left + 5, 375));
    EXPECT_EQ(Form1->rosso1->Left(), c.left);
    EXPECT_EQ(Form1->rosso1->Top(), 370);
    g.release(s.at(c.left + 5, 375));
    EXPECT_FALSE(Form1->rosso1->Visible());
    EXPECT_EQ(Form1->ProgressBar->Position() - before, c.score);
  }
}

TEST_F(FullScreenDrag, F11WhileABalloonIsHeldKeepsItHeldBothWays) {
  QtGame g;
  Shown s{g};
  release(g);
  g.press({61, 21});
  g.moveTo({100, 200});
  s.f11();
  ASSERT_TRUE(g.window->isFullScreen());
  EXPECT_EQ(Form1->CaptureHolder(), Form1->rosso1);
  EXPECT_EQ(Form1->rosso1->Left(), 95);
  // The balloon follows the pointer on the scaled scene, and back in the window.
  g.moveTo(s.at(150, 250));
  EXPECT_EQ(Form1->rosso1->Left(), 145);
  s.f11();
  ASSERT_FALSE(g.window->isFullScreen());
  EXPECT_EQ(Form1->CaptureHolder(), Form1->rosso1);
  g.moveTo({211, 375});
  g.release({211, 375});
  EXPECT_EQ(Form1->ProgressBar->Position(), 40);
}

TEST_F(FullScreenWindow, TheWinnerDialogComesUpScaledInTheMiddleOfTheScreen) {
  QtGame g;
  Shown s{g};
  s.f11();
  Form1->RadioButton7->Click();
  Form1->via->Click();
  Form1->ProgressBar->SetPosition(1000);
  const double factor = Form1->Zoom().Factor();
  QRect client, frame, trophy;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    client = dialog->geometry();
    frame = dialog->frameGeometry();
    trophy = forms::qt::toQRect(
        static_cast<TForm2*>(forms::Application->Forms().back())->Image1->ShownFormRect());
    dialog->close();
  });
  Form1->TimerTimer(Form1);
  // The dialog's 387 x 328 client area at the game's scale, centred on the screen with the
  // classic frame (4 pixels of border, 19 of caption) around it.
  EXPECT_NEAR(client.width(), 387 * factor, 1.0);
  EXPECT_NEAR(client.height(), 328 * factor, 1.0);
  EXPECT_EQ(frame.topLeft(), QPoint((screen.width() - client.width() - 8) / 2,
                                    (screen.height() - client.height() - 27) / 2));
  EXPECT_NEAR(trophy.height(), 209 * factor, 1.0);
  EXPECT_TRUE(g.window->isFullScreen());
}

TEST_F(FullScreenWindow, PicturesAreFilledSharpAtTheScaledSizeOverMarginsOfTheWindowsColour) {
  QtGame g;
  Shown s{g};
  s.f11();
  QCoreApplication::processEvents();
  const QImage shot = g.grab();
  const QRgb face = forms::qt::toQColor(forms::clBtnFace).rgb();
  // Margins left and right (none above or below on these wide screens).
  const forms::TZoom& z = Form1->Zoom();
  ASSERT_GT(z.OffsetX(), 0);
  EXPECT_EQ(countPixels(shot, QRect(0, 0, z.OffsetX(), screen.height()), face),
            z.OffsetX() * screen.height());
  // Inside the light-blue basket's scaled box: only the picture's own colours and the window's
  // (where the picture is see-through), none mixed of two, as a stretched image would have.
  const forms::TRect box = Form1->cesazz->ShownFormRect();
  const QRect area = forms::qt::toQRect(box);
  std::set<QRgb> allowed{face & 0xFFFFFF};
  for (const forms::TColor& c : Form1->cesazz->Picture->palette)
    allowed.insert(qRgb(c.red(), c.green(), c.blue()) & 0xFFFFFF);
  int foreign = 0, basket = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
      foreign += !allowed.count(p);
      basket += p != (face & 0xFFFFFF);
    }
  EXPECT_EQ(foreign, 0);
  EXPECT_GT(basket, area.width() * area.height() / 4);
}

}  // namespace
}  // namespace gomblo::testing
