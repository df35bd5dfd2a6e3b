// What Qt tells screen readers about the windows, read in the process. (The events that tell
// them of changes need a platform with an accessibility bridge: tests/x11/accessibility.py.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "forms/qt/message_box.h"
#include "game/unit2.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

const QString kInstructionsStart = QStringLiteral("Metti ogni palloncino");

TEST(Accessibility, CanvasListsThePaintedTextFirstAndFindsWhatLiesOnTop) {
  QtGame g;
  QAccessibleInterface* canvas = accessible(g.canvas);
  ASSERT_NE(canvas, nullptr);
  // The instructions are the one windowless control with something to say; the native
  // widgets follow.
  QAccessibleInterface* text = canvas->child(0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->role(), QAccessible::StaticText);
  EXPECT_TRUE(text->text(QAccessible::Name).startsWith(kInstructionsStart));
  EXPECT_EQ(canvas->indexOfChild(text), 0);
  EXPECT_EQ(text->parent(), canvas);
  QAccessibleInterface* panel = accessible(g.widgetOf(*Form1->Panel2));
  EXPECT_EQ(canvas->indexOfChild(panel), 1);
  EXPECT_EQ(canvas->child(1), panel);
  // Panel2, via, the score bar, Panel1, the level caption.
  EXPECT_EQ(canvas->childCount(), 1 + 5);

  const QPoint origin = g.canvas->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(text->rect(), QRect(origin + QPoint(88, 104), QSize(401, text->rect().height())));
  EXPECT_EQ(canvas->childAt(origin.x() + 200, origin.y() + 150), text);
  EXPECT_EQ(canvas->childAt(origin.x() + 596, origin.y() + 460),
            accessible(g.widgetOf(*Form1->via)));
  EXPECT_EQ(canvas->childAt(origin.x() + 10, origin.y() + 10), nullptr);
  // The window reads as a window, captioned.
  QAccessibleInterface* window = accessible(g.window);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Quilbora"));
}

// A screen reader or switch access chooses a level through the button's own actions (Press, or
// Toggle for a checkable one), not the pointer: the choice must reach the game, which then runs
// at that level, and the button must show the game's choice.
TEST(Accessibility, ALevelChosenThroughTheButtonsActionsIsTheGamesLevel) {
  QtGame g;
  QAccessibleInterface* level7 = accessible(g.widgetOf(*Form1->RadioButton7));
  ASSERT_NE(level7->actionInterface(), nullptr);
  const QStringList names = level7->actionInterface()->actionNames();
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    Form1->RadioButton1->Click();
    ASSERT_TRUE(Form1->RadioButton1->Checked());
    level7->actionInterface()->doAction(name);
    QTest::qWait(300);  // a press is animated before it clicks
    EXPECT_TRUE(Form1->RadioButton7->Checked()) << name.toStdString();
    EXPECT_EQ(Form1->Timer->Interval(), 1000) << name.toStdString();
    EXPECT_TRUE(level7->state().checked) << name.toStdString();
    EXPECT_FALSE(accessible(g.widgetOf(*Form1->RadioButton1))->state().checked)
        << name.toStdString();
  }
}

TEST(Accessibility, NamesTheLevelButtonsAndTheCaptionAsWords) {
  QtGame g;
  const forms::TRadioButton* levels[] = {
      Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3, Form1->RadioButton4,
      Form1->RadioButton5, Form1->RadioButton6, Form1->RadioButton7};
  for (int level = 1; level <= 7; ++level) {
    QAccessibleInterface* b = accessible(g.widgetOf(*levels[level - 1]));
    EXPECT_EQ(b->role(), QAccessible::RadioButton);
    EXPECT_EQ(b->text(QAccessible::Name), QStringLiteral("Livello %1").arg(level));
    EXPECT_EQ(b->state().checked, level == 1);
  }
  QAccessibleInterface* caption = accessible(g.widgetOf(*Form1->StaticText1));
  EXPECT_EQ(caption->text(QAccessible::Name), QStringLiteral("Livello"));
  // On screen it stays one letter a line.
  EXPECT_EQ(static_cast<QLabel*>(g.widgetOf(*Form1->StaticText1))->text(),
            QStringLiteral("L\nI\nV\nE\nL\nL\nO"));
}

TEST(Accessibility, ScoreIsReadAsAValueAndTheInstructionsGoWithTheRound) {
  QtGame g;
  QAccessibleInterface* bar = accessible(g.widgetOf(*Form1->ProgressBar));
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Punteggio"));
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->minimumValue().toInt(), 0);
  EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 1000);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 0);

  QAccessibleInterface* text = accessible(g.canvas)->child(0);
  EXPECT_FALSE(text->state().invisible);
  Form1->via->Click();
  // The instructions go: still listed, as a hidden widget is, but invisible.
  EXPECT_TRUE(text->state().invisible);
  EXPECT_EQ(accessible(g.canvas)->child(0), text);

  g.releaseBalloon(1);  // rosso1, into the red basket
  g.press({60, 20});
  g.moveTo({184, 388});
  g.release({184, 388});
  ASSERT_EQ(Form1->ProgressBar->Position(), 40);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 40);
}

TEST(Accessibility, MessageBoxIsAnAlert) {
  forms::qt::MessageBox box(QStringLiteral("Gomblo"), QString::fromUtf8(kLostMessage), 0);
  QAccessibleInterface* alert = accessible(&box);
  EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
  EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Gomblo"));
  EXPECT_EQ(alert->text(QAccessible::Description), QString::fromUtf8(kLostMessage));
}

TEST(Accessibility, WinnerDialogReadsItsPaintedTitle) {
  QtGame g;
  auto* winner = new TForm2(Form1);
  winner->Show();
  QAccessibleInterface* canvas = accessible(forms::qt::clientArea(*winner));
  ASSERT_NE(canvas->child(0), nullptr);
  EXPECT_EQ(canvas->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(canvas->child(0)->text(QAccessible::Name), QString::fromUtf8(kWinnerTitle));
  winner->Hide();
}

}  // namespace
}  // namespace gomblo::testing
