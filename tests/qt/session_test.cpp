// A whole session on the real window, with Qt's own input: start, a lost round, a passed
// level, the top level won twice, close. Also the run that memory checking watches
// (.ci/steps/51-memcheck), so it goes through every window the game opens.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "forms/qt/message_box.h"
#include "game/unit2.h"
#include "qt_fixture.h"
#include "scripted_backend.h"

namespace gomblo::testing {
namespace {

struct Session {
  UseScriptedBackend scripted;
  QtGame g;
  int lostBoxes = 0, passedBoxes = 0, winners = 0;

  Session() {
    qtBackend->onMessageBoxShown = [this](QDialog& box) {
      const QString text = static_cast<forms::qt::MessageBox&>(box).message()->text();
      lostBoxes += text == QString::fromUtf8(kLostMessage);
      passedBoxes += text == QString::fromUtf8(kPassedMessage);
      QTest::keyClick(&box, Qt::Key_Return);
    };
  }

  void click(const forms::TWinControl& control) {
    QTest::mouseClick(g.widgetOf(control), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // One tick of the game's own timer, releasing from rosso1's place in the scan.
  void tick() {
    ASSERT_TRUE(Form1->Timer->Enabled());
    Form1->drawStartIndex = [] { return 1; };
    Form1->Timer->Fire();
    QCoreApplication::processEvents();
  }
  // Carries rosso1 from its home into the red basket and lets go.
  void dropRosso1() {
    ASSERT_TRUE(Form1->rosso1->Visible());
    g.press({61, 21});
    g.moveTo({120, 200});
    g.moveTo({190, 395});
    g.release({190, 395});
    QCoreApplication::processEvents();
  }
  // Plays the round under way with every balloon dropped right, until the bar is full.
  void winRound() {
    while (Form1->ProgressBar->Position() < 1000) {
      tick();
      dropRosso1();
      if (::testing::Test::HasFatalFailure()) return;
    }
    tick();  // the tick that finds the bar full ends the round
  }
};

TEST(Session, StartLoseAPassAWinTwiceAndClose) {
  Session s;
  // Lost: twelve balloons out and none dropped.
  s.click(*Form1->via);
  for (int i = 0; i < 12; ++i) s.tick();
  EXPECT_EQ(s.lostBoxes, 1);
  EXPECT_TRUE(Form1->Timer->Enabled());  // the next round began at once
  EXPECT_EQ(balloonsOnScreen, 0);
  // Passed: 25 right drops at level 1, in the round the lost box began.
  s.winRound();
  EXPECT_EQ(s.passedBoxes, 1);
  EXPECT_TRUE(Form1->via->Enabled());
  // Top level, won twice: a winner dialog each time, closed with its button.
  s.click(*Form1->RadioButton7);
  ASSERT_TRUE(Form1->RadioButton7->Checked());
  for (int win = 1; win <= 2; ++win) {
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      if (QWidget* d = QApplication::activeModalWidget();
          d && d->windowTitle() == QString::fromUtf8(kWinnerCaption)) {
        ++s.winners;
        QTest::keyClick(d, Qt::Key_Return);
      }
    });
    answer.start(10);
    s.click(*Form1->via);
    s.winRound();
    EXPECT_EQ(s.winners, win);
  }
  EXPECT_EQ(s.passedBoxes, 1);
  EXPECT_EQ(s.scripted.backend.beeps, 0);  // every drop was right
  // Closing the main window ends the program's loop.
  Form1->Close();
  EXPECT_TRUE(forms::Application->Terminated());
}

}  // namespace
}  // namespace gomblo::testing
