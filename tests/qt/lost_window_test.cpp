// Windows destroyed from outside the program (the X server's destroy notice, fed here by
// hand): each ends as its close box would end it.

#include <gtest/gtest.h>
#include <xcb/xproto.h>

#include <QDialog>
#include <QTimer>

#include "forms/qt/x11/lost_windows.h"
#include "game/unit2.h"
#include "qt_fixture.h"

namespace gomblo::testing {
namespace {

// The X server's notice that `window`'s native window is gone; true if the watch swallowed it.
bool destroyedFromOutside(forms::qt::x11::LostWindowWatch& watch, const QWidget& window) {
  xcb_destroy_notify_event_t event{};
  event.response_type = XCB_DESTROY_NOTIFY;
  event.event = event.window = static_cast<xcb_window_t>(window.internalWinId());
  return watch.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
}

// The X server's refusal of a request on `window`; true if the watch swallowed it.
bool requestFailedOn(forms::qt::x11::LostWindowWatch& watch, WId window) {
  xcb_generic_error_t error{};
  error.response_type = 0;
  error.error_code = XCB_WINDOW;
  error.resource_id = static_cast<uint32_t>(window);
  return watch.nativeEventFilter("xcb_generic_event_t", &error, nullptr);
}

// Fails and closes `window` if it is still up after a while, so a test cannot hang.
void closeIfStuck(QWidget* window) {
  QTimer::singleShot(3000, window, [window] {
    if (!window->isVisible()) return;
    ADD_FAILURE() << "the window stayed up";
    window->close();
  });
}

TEST(LostWindow, TheMainWindowEndsTheProgramAndOnlyItsOwnFailuresAreQuiet) {
  QtGame g;
  forms::qt::x11::LostWindowWatch watch;
  const WId id = g.window->internalWinId();
  ASSERT_NE(id, 0u);
  EXPECT_FALSE(requestFailedOn(watch, id)) << "a live window's failures must be reported";
  EXPECT_FALSE(destroyedFromOutside(watch, *g.window));
  EXPECT_FALSE(forms::Application->Terminated()) << "closed before the toolkit was done";
  QCoreApplication::processEvents();
  EXPECT_TRUE(forms::Application->Terminated());
  EXPECT_TRUE(requestFailedOn(watch, id));
  EXPECT_FALSE(requestFailedOn(watch, id + 1));
  EXPECT_FALSE(watch.nativeEventFilter("windows_generic_MSG", nullptr, nullptr));
}

TEST(LostWindow, TheWinnerDialogEndsItsShowAsItsCloseBoxDoes) {
  QtGame g;
  auto* dialog = new TForm2(Form1);
  QWidget* window = forms::qt::nativeWidget(*dialog);
  forms::qt::x11::LostWindowWatch watch;
  QTimer::singleShot(0, window, [&] { destroyedFromOutside(watch, *window); });
  closeIfStuck(window);
  EXPECT_EQ(dialog->ShowModal(), forms::mrCancel);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(forms::Application->Terminated());
  // The main window takes input again.
  g.releaseBalloon(1);
  g.press({76, 36});
  g.release({76, 36});
  EXPECT_FALSE(Form1->rosso1->Visible());
}

TEST(LostWindow, TheLostRoundsBoxEndsAsIfAnsweredAndTheNextRoundStarts) {
  QtGame g;
  forms::qt::x11::LostWindowWatch watch;
  bool shown = false;
  qtBackend->onMessageBoxShown = [&](QDialog& box) {
    shown = true;
    closeIfStuck(&box);
    destroyedFromOutside(watch, box);
  };
  Form1->via->Click();
  Form1->fine();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(forms::Application->Terminated());
  EXPECT_FALSE(Form1->via->Enabled());
  EXPECT_TRUE(Form1->Timer->Enabled());
}

}  // namespace
}  // namespace gomblo::testing
