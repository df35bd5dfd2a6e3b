// How the windowed controls look in the real window: the score bar and the start button.

#include <gtest/gtest.h>

#include <QPalette>

#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

TEST(ScoreBar, FillsFromTheBottomInProportionToTheScore) {
  QtGame g;
  QWidget* bar = g.widgetOf(*Form1->ProgressBar);
  const QRgb fill = bar->palette().color(QPalette::Highlight).rgb();
  // The bar is 23 x 417 with a one-pixel frame: a 21 x 415 well.
  struct Case {
    int score;
    int filledRows;  // counted from the bottom of the well
  } const cases[] = {{0, 0}, {40, 16}, {500, 207}, {1000, 415}};
  for (const Case& c : cases) {
    Form1->ProgressBar->SetPosition(c.score);
    const QImage img = bar->grab().toImage();
    const int wellBottom = 415, filledTop = wellBottom - c.filledRows + 1;
    // Every pixel of the filled rows, and none above them.
    EXPECT_EQ(countPixels(img, {1, filledTop, 21, c.filledRows}, fill), 21 * c.filledRows)
        << "score " << c.score;
    EXPECT_EQ(countPixels(img, {1, 1, 21, filledTop - 1}, fill), 0) << "score " << c.score;
  }
}

TEST(StartButton, ShowsItsCaptionGreyWhileDisabled) {
  QtGame g;
  QWidget* via = g.widgetOf(*Form1->via);
  const QRect text{10, 4, 53, 17};  // the caption's middle, clear of the button's edges
  const QRgb black = qRgb(0, 0, 0);
  const QRgb grey = via->palette().color(QPalette::Disabled, QPalette::ButtonText).rgb();
  ASSERT_NE(grey, black);
  const QImage enabled = via->grab().toImage();
  EXPECT_GT(countPixels(enabled, text, black), 40);
  Form1->via->SetEnabled(false);
  const QImage disabled = via->grab().toImage();
  EXPECT_EQ(countPixels(disabled, text, black), 0);
  EXPECT_GT(countPixels(disabled, text, grey), 40);
}

}  // namespace
}  // namespace gomblo::testing
