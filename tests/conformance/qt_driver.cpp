// The conformance table on the Qt backend: Qt's own input events through its window system
// interface (QTest) into the real windows, and the real widgets read back.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTouchEvent>
#include <QWindow>
#include <memory>
#include <set>

#include "driver.h"
#include "forms/qt/native.h"
#include "forms/qt/qt_backend.h"
#include "forms/qt/translate.h"
#include "painted_bar.h"

namespace conformance {
namespace {

using namespace forms;

Qt::MouseButton ToQt(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return Qt::LeftButton;
    case TMouseButton::mbRight:
      return Qt::RightButton;
    case TMouseButton::mbMiddle:
      return Qt::MiddleButton;
  }
  return Qt::LeftButton;
}

Qt::KeyboardModifiers ToQt(TShiftState keys) {
  Qt::KeyboardModifiers m;
  if (keys.contains(ssShift)) m |= Qt::ShiftModifier;
  if (keys.contains(ssCtrl)) m |= Qt::ControlModifier;
  if (keys.contains(ssAlt)) m |= Qt::AltModifier;
  return m;
}

// The key as the window system reports it: Shift+Tab comes as Backtab.
Qt::Key ToQt(TKey key, TShiftState keys) {
  switch (key) {
    case TKey::Tab:
      return keys.contains(ssShift) ? Qt::Key_Backtab : Qt::Key_Tab;
    case TKey::Enter:
      return Qt::Key_Return;
    case TKey::Escape:
      return Qt::Key_Escape;
    case TKey::Space:
      return Qt::Key_Space;
    case TKey::Left:
      return Qt::Key_Left;
    case TKey::Up:
      return Qt::Key_Up;
    case TKey::Right:
      return Qt::Key_Right;
    case TKey::Down:
      return Qt::Key_Down;
    case TKey::F11:
      return Qt::Key_F11;
    case TKey::Q:
      return Qt::Key_Q;
  }
  return Qt::Key_unknown;
}

class QtDriver : public Driver {
 public:
  QtDriver() {
    // No desktop bell in the tests: the toolkit's beep alone.
    backend_.setBellPlayers(nullptr, std::make_unique<qt::ToolkitBeep>());
  }

  forms::Backend& Backend() override { return backend_; }

  void Shown(TForm& form) override {
    QWidget* window = qt::nativeWidget(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }

  void MousePress(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    Mouse(form, QTest::MousePress, ToQt(button), keys, x, y);
  }
  void MouseMove(TForm& form, TShiftState keys, int x, int y) override {
    Mouse(form, QTest::MouseMove, Qt::NoButton, keys, x, y);
  }
  void MouseRelease(TForm& form, TMouseButton button, TShiftState keys, int x, int y) override {
    Mouse(form, QTest::MouseRelease, ToQt(button), keys, x, y);
  }
  void DoubleClick(TForm& form, TMouseButton button, int x, int y) override {
    Mouse(form, QTest::MouseDClick, ToQt(button), {}, x, y);
  }

  void Key(TWinControl& target, TKey key, TShiftState keys, bool repeat) override {
    QWidget* widget = qt::nativeWidget(target);
    const Qt::Key code = ToQt(key, keys);
    QTest::simulateEvent(widget, true, code, ToQt(keys), {}, repeat);
    QTest::simulateEvent(widget, false, code, ToQt(keys), {}, repeat);
    QCoreApplication::processEvents();
  }

  std::optional<std::string> TouchUnavailable() override { return std::nullopt; }

  void Touch(TForm& form, const std::vector<Finger>& step) override {
    QWindow* window = qt::nativeWidget(form)->windowHandle();
    QTest::QTouchEventSequence touch = QTest::touchEvent(window, TouchScreen(), false);
    std::set<int> named;
    for (const Finger& f : step) {
      named.insert(f.id);
      const QPoint at = WindowPoint(form, f.x, f.y);
      switch (f.phase) {
        case TouchPhase::Down:
          touch.press(f.id, at, window);
          down_.insert(f.id);
          break;
        case TouchPhase::Move:
          touch.move(f.id, at, window);
          break;
        case TouchPhase::Up:
          touch.release(f.id, at, window);
          down_.erase(f.id);
          break;
      }
    }
    for (int id : down_)
      if (!named.count(id)) touch.stationary(id);
    touch.commit();
    QCoreApplication::processEvents();
  }

  void TouchCancelled(TForm& form) override {
    // What Qt hands the window when the window system takes the touch over.
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QCoreApplication::sendEvent(qt::clientArea(form), &cancel);
    down_.clear();
    QCoreApplication::processEvents();
  }

  void MouseMadeOfTouch(TForm& form, int x, int y) override {
    // A mouse event whose device is a touch screen, to the widget under the point, as Qt
    // delivers the mouse a platform made of a touch.
    QWidget* window = qt::nativeWidget(form);
    const QPoint at = WindowPoint(form, x, y);
    QWidget* target = window->childAt(at);
    if (!target) target = window;
    const QPointF local = target->mapFrom(window, at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, {},
                      TouchScreen());
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, {},
                        TouchScreen());
    QCoreApplication::sendEvent(target, &release);
    QCoreApplication::processEvents();
  }

  void CaptureTakenAway(TForm&) override {
    // Another window is activated over the form's in the middle of the press.
    QWidget other;
    other.setGeometry(0, 0, 40, 40);
    other.show();
    other.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
    QCoreApplication::processEvents();
  }

  void CloseBox(TForm& form) override {
    // What the window system's close box sends the window.
    QCloseEvent close;
    QCoreApplication::sendEvent(qt::nativeWidget(form)->windowHandle(), &close);
    QCoreApplication::processEvents();
  }

  std::optional<std::string> SessionEndUnavailable() override { return std::nullopt; }
  // What Qt's X11 session management sends when the session manager says "die": Quit to the
  // application. Accepted (not ignored), Qt lets the session go on ending.
  bool EndSession(TForm&) override {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    QCoreApplication::processEvents();
    return quit.isAccepted();
  }

  void Click(TWinControl& control) override {
    QWidget* widget = qt::nativeWidget(control);
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  }

  bool Enabled(const TWinControl& control) override {
    return qt::nativeWidget(control)->isEnabled();
  }
  bool Visible(const TWinControl& control) override {
    return qt::nativeWidget(control)->isVisible();
  }
  std::string Caption(const TWinControl& control) override {
    QWidget* widget = qt::nativeWidget(control);
    if (widget->isWindow()) return widget->windowTitle().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    ADD_FAILURE() << "no caption on a " << widget->metaObject()->className();
    return {};
  }
  bool Checked(const TRadioButton& radio) override {
    return static_cast<QRadioButton*>(qt::nativeWidget(radio))->isChecked();
  }
  bool Pressed(const TWinControl& control) override {
    return static_cast<QAbstractButton*>(qt::nativeWidget(control))->isDown();
  }
  TRect Box(const TWinControl& control) override {
    QWidget* widget = qt::nativeWidget(control);
    const QWidget* canvas = qt::clientArea(*control.Form());
    return forms::qt::fromQRect(QRect(widget->mapTo(canvas, QPoint(0, 0)), widget->size()));
  }

  BarShown Bar(const TProgressBar& bar) override {
    auto* widget = static_cast<QProgressBar*>(qt::nativeWidget(bar));
    BarShown shown{widget->minimum(), widget->maximum(), widget->value(), {}, {}};
    const QImage image = widget->grab().toImage();
    const PaintedBar painted = ReadPaintedBar(
        image.width(), image.height(),
        [&image](int x, int y) { return image.pixel(x, y) & 0xFFFFFF; },
        widget->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF);
    shown.inside = painted.inside;
    shown.filled = painted.filled;
    return shown;
  }

  TWinControl* Focused(TForm& form) override {
    QWidget* focus = QApplication::focusWidget();
    for (TWinControl* control : form.TabOrderList())
      if (focus && qt::nativeWidget(*control) == focus) return control;
    return nullptr;
  }

  TSize ClientSize(TForm& form) override {
    const QWidget* window = qt::nativeWidget(form);
    return {window->width(), window->height()};
  }
  TRect Frame(TForm& form) override {
    return forms::qt::fromQRect(qt::nativeWidget(form)->frameGeometry());
  }
  void Settle(TForm& form) override {
    // Until the window is in the state asked for and has reported its size, two seconds at most.
    QWidget* window = qt::nativeWidget(form);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return window->isFullScreen() == form.FullScreen() &&
                 form.ReportedClientSize() == TSize{window->width(), window->height()};
        },
        2000))
        << "the window never took the state it was asked for";
    QCoreApplication::processEvents();
  }

 private:
  static QPoint WindowPoint(TForm& form, int x, int y) {
    const QWidget* canvas = qt::clientArea(form);
    return canvas->mapTo(canvas->window(), QPoint(x, y));
  }
  void Mouse(TForm& form, QTest::MouseAction action, Qt::MouseButton button, TShiftState keys,
             int x, int y) {
    QWindow* window = qt::nativeWidget(form)->windowHandle();
    QTest::mouseEvent(action, window, button, ToQt(keys), WindowPoint(form, x, y));
  }

  // Made on first use and kept by Qt for the rest of the run, as a real touch screen is.
  static QPointingDevice* TouchScreen() {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    return touchScreen;
  }

  qt::QtBackend backend_;
  std::set<int> down_;  // the fingers on the screen
};

QtDriver* driver = nullptr;

}  // namespace

Driver& TheDriver() { return *driver; }

}  // namespace conformance

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // No display needed: the offscreen platform unless another is asked for.
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  conformance::QtDriver driver;
  conformance::driver = &driver;
  const int failed = RUN_ALL_TESTS();
  conformance::driver = nullptr;
  return failed;
}
