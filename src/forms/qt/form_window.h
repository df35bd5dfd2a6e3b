#pragma once
// A form's native window: a top-level widget whose client area scrolls a canvas that
// paints the windowless controls and feeds the mouse into the form's routing.

#include <QEventLoop>
#include <QPointer>
#include <QScrollArea>
#include <QTouchEvent>
#include <QWidget>
#include <functional>
#include <memory>

#include "forms/backend.h"
#include "forms/form.h"
#include "forms/qt/native.h"

namespace forms::qt {

class Canvas;

// Tells screen readers that a windowless control on `canvas` was shown, hidden or given new
// text. The accessibility support sets it once (installAccessibility), so the window need not
// know how screen readers are told; until then changes are told to no one.
using AccessibleChangeHandler = void (*)(Canvas& canvas, const TControl& control);
void setAccessibleChangeHandler(AccessibleChangeHandler handler);

class Canvas : public QWidget {
 public:
  explicit Canvas(TForm& form);
  TForm& form() const { return form_; }
  // Called once, from the event loop, when the first paint of the window is over.
  std::function<void()> afterFirstPaint;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void feed(MouseAction action, QMouseEvent* event, TShiftState extra = {});
  void touch(QTouchEvent* event);
  TForm& form_;
  bool painted_ = false;
};

// Watches the application for the end of the desktop session: the session manager's "die"
// reaches Qt as QEvent::Quit sent to the application (the program itself ends its loop with
// exit, which sends none), and Qt would answer it by asking every window to close, which a
// locked game's main window refuses. The form hears of it instead, and the event goes no further.
class SessionEndWatch : public QObject {
 public:
  explicit SessionEndWatch(TForm& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
};

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form);
  Canvas* canvas() const { return canvas_; }
  QScrollArea* scrollArea() const { return scroll_; }
  // Sends the keys pressed on `widget` to the form instead of letting the widget act on them.
  void routeKeysOf(QWidget* widget);
  // Gives the window the game's icon, as soon as its first paint is over.
  void showIcon();
  // The window was destroyed from outside the program: the form decides what that ends.
  void windowDestroyed() { form_.WindowDestroyed(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TForm& form_;
  QScrollArea* scroll_;
  Canvas* canvas_;
  SessionEndWatch sessionEnd_;
  bool painted_ = false;
};

class QtFormPeer : public FormPeer, public NativePeer {
 public:
  explicit QtFormPeer(TForm& form);
  ~QtFormPeer() override;

  void Sync() override;
  void Invalidate(const TRect& clientRect) override;
  void ExtentChanged() override;
  void SetFullScreen(const TRect& monitor) override;
  TRect Frame() const override;
  void Show() override;
  void Hide() override;
  void ShowFocus(TWinControl* control) override;
  void AccessibleChanged(const TControl& control) override;
  void RunModal() override;
  void EndModal() override;

  QWidget* childHost() override { return window_->canvas(); }
  QWidget* shown() override { return window_.get(); }
  FormWindow* window() const { return window_.get(); }

 private:
  TForm& form_;
  std::unique_ptr<FormWindow> window_;
  QPointer<QEventLoop> modalLoop_;
  TRect appliedBox_{};  // the layer's box for the window when it was last placed
  bool fullScreen_ = false;
};

}  // namespace forms::qt
