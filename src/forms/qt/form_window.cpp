#include "forms/qt/form_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "art/pictures.h"
#include "forms/qt/qt_painter.h"
#include "forms/qt/translate.h"

namespace forms::qt {

Canvas::Canvas(TForm& form) : form_(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button held reach the balloons too, as they would on any window.
  setMouseTracking(true);
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QtPainter surface(painter, devicePixelRatioF());
  for (const QRect& r : event->region()) form_.Paint(surface, fromQRect(r));
}

void Canvas::feed(MouseAction action, QMouseEvent* event, TShiftState extra) {
  const QPoint p = event->position().toPoint();
  TMouseButton button = TMouseButton::mbLeft;
  if (action != MouseAction::Move) {
    const auto b = toMouseButton(event->button());
    if (!b) return;  // buttons the game knows nothing of
    button = *b;
  }
  form_.DispatchMouse(action, button, toShiftState(event->modifiers(), event->buttons()) | extra,
                      p.x(), p.y());
}

void Canvas::mousePressEvent(QMouseEvent* event) { feed(MouseAction::Down, event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  feed(MouseAction::Down, event, TShiftState(ssDouble));
}
void Canvas::mouseMoveEvent(QMouseEvent* event) { feed(MouseAction::Move, event); }
void Canvas::mouseReleaseEvent(QMouseEvent* event) { feed(MouseAction::Up, event); }

FormWindow::FormWindow(TForm& form)
    : form_(form), scroll_(new QScrollArea(this)), canvas_(new Canvas(form)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Qt moves no focus by itself: the form decides where it goes.
  setFocusPolicy(Qt::NoFocus);
  scroll_->setFocusPolicy(Qt::NoFocus);
  canvas_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(canvas_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: the main window ends the program, a modal one ends its show.
  event->ignore();
  form_.CloseRequested();
}

bool FormWindow::event(QEvent* event) {
  // Tab and the other keys go to the form before Qt moves any focus by itself.
  if (eventFilter(this, event)) return true;
  return QWidget::event(event);
}

void FormWindow::routeKeysOf(QWidget* widget) { widget->installEventFilter(this); }

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    return toKey(key->key()).has_value();
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const std::optional<TKey> k = toKey(key->key());
  if (!k) return false;
  TShiftState shift = toShiftState(key->modifiers(), {});
  if (key->key() == Qt::Key_Backtab) shift = shift | TShiftState(ssShift);
  // A focus moved by a key is shown with the style's focus frame.
  setAttribute(Qt::WA_KeyboardFocusChange);
  form_.KeyPressed(*k, shift, key->isAutoRepeat());
  return true;
}

QtFormPeer::QtFormPeer(TForm& form) : form_(form), window_(std::make_unique<FormWindow>(form)) {
  QtFormPeer::Sync();
}

QtFormPeer::~QtFormPeer() {
  if (modalLoop_) modalLoop_->quit();
}

void QtFormPeer::Sync() {
  window_->setWindowTitle(toQString(form_.Caption()));
  if (!form_.Icon.empty()) window_->setWindowIcon(art::applicationIcon());
  const QColor face = toQColor(form_.Color);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, face);
  window_->setPalette(palette);
  if (form_.Font) window_->setFont(toQFont(*form_.Font));
  const TRect bounds = form_.BoundsRect();
  if (bounds != appliedBounds_) {
    appliedBounds_ = bounds;
    // The layer keeps the outer size; the frame is the desktop's to draw.
    window_->resize(form_.ClientWidth(), form_.ClientHeight());
    window_->move(form_.Left(), form_.Top());
  }
}

void QtFormPeer::ShowFocus(TWinControl* control) {
  QWidget* widget = control ? nativeWidget(*control) : nullptr;
  // With no control focused, the window itself holds Qt's focus so no widget looks focused.
  (widget ? widget : window_.get())->setFocus(Qt::OtherFocusReason);
}

void QtFormPeer::Invalidate(const TRect& clientRect) {
  QRect r = toQRect(clientRect);
  // At a fractional pixel ratio a picture can cover a device pixel beyond its box as Qt
  // rounds that box; a pixel a layout pixel wider all round is repainted too, so no edge of
  // a moved balloon stays behind.
  const qreal ratio = window_->devicePixelRatioF();
  if (ratio != std::floor(ratio)) r.adjust(-1, -1, 1, 1);
  window_->canvas()->update(r);
}

void QtFormPeer::ExtentChanged() {
  const TSize extent = form_.ContentExtent();
  window_->canvas()->setMinimumSize(extent.width, extent.height);
}

void QtFormPeer::Show() {
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void QtFormPeer::Hide() { window_->hide(); }

void QtFormPeer::RunModal() {
  QEventLoop loop;
  modalLoop_ = &loop;
  window_->setWindowModality(Qt::ApplicationModal);
  Show();
  loop.exec(QEventLoop::DialogExec);
  modalLoop_ = nullptr;
}

void QtFormPeer::EndModal() {
  if (modalLoop_) modalLoop_->quit();
}

}  // namespace forms::qt
