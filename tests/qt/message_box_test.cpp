// The round's message boxes as the player meets them in the real window.

#include "forms/qt/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <string>

#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

struct LostRound : ::testing::Test {
  QtGame g;
  void SetUp() override {
    Form1->via->Click();
    for (int i = 1; i <= 11; ++i) g.releaseBalloon(i);
  }
};

TEST_F(LostRound, BoxShowsTheMessageCentredAndTheHeldBalloonIsDroppedFirst) {
  // Hold rosso1 over its basket when the twelfth balloon comes.
  g.press({56, 16});
  g.moveTo({184, 388});
  bool answered = false;
  qtBackend->onMessageBoxShown = [&](QDialog& box) {
    answered = true;
    auto& mb = static_cast<forms::qt::MessageBox&>(box);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Gomblo"));
    EXPECT_EQ(mb.message()->text(), QString::fromUtf8(kLostMessage));
    EXPECT_EQ(mb.okButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(box.isModal());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
    // Dropped where it was held, before the box: scored, gone, counted out.
    EXPECT_EQ(Form1->ProgressBar->Position(), 40);
    EXPECT_FALSE(Form1->rosso1->Visible());
    EXPECT_EQ(balloonsOnScreen, 11);
    QTest::keyClick(&box, Qt::Key_Return);
  };
  g.releaseBalloon(12);
  EXPECT_TRUE(answered);
  // A new round began at once; the real release afterwards finds nothing to drop.
  EXPECT_EQ(balloonsOnScreen, 0);
  EXPECT_EQ(Form1->ProgressBar->Position(), 0);
  EXPECT_TRUE(Form1->Timer->Enabled());
  g.release({184, 388});
  EXPECT_EQ(balloonsOnScreen, 0);
}

TEST(MessageBox, LongTextWrapsAtHalfTheScreenInTheFontItWasMeasuredInAndEscClosesIt) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const std::string longText =
      std::string(kPassedMessage) + " " + kPassedMessage + " " + kPassedMessage;
  // The width the layer is told is the width the box shows the text at.
  ASSERT_GT(qtBackend->MessageTextWidth(longText), screen.width() / 2);
  forms::TApplication app{*qtBackend};
  app.SetTitle("Gomblo");
  struct Case {
    std::string text;
    bool wraps;
  } const cases[] = {{kLostMessage, false}, {longText, true}};
  for (const Case& c : cases) {
    bool shown = false;
    qtBackend->onMessageBoxShown = [&](QDialog& box) {
      shown = true;
      const QLabel* message = static_cast<forms::qt::MessageBox&>(box).message();
      EXPECT_EQ(qtBackend->MessageTextWidth(c.text),
                QFontMetrics(message->font()).horizontalAdvance(message->text()));
      EXPECT_EQ(message->wordWrap(), c.wraps);
      if (c.wraps) {
        EXPECT_EQ(message->width(), screen.width() / 2);
      }
      EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
      QTest::keyClick(&box, Qt::Key_Escape);
      // Should Esc have failed, the box still goes, and the checks above say so.
      QTimer::singleShot(3000, &box, [&box] { box.done(42); });
    };
    QElapsedTimer clock;
    clock.start();
    app.MessageBox(c.text);
    EXPECT_TRUE(shown);
    EXPECT_LT(clock.elapsed(), 2500) << "Esc did not close the box";
  }
  qtBackend->onMessageBoxShown = nullptr;
}

}  // namespace
}  // namespace gomblo::testing
