#include "forms/qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <vector>

#include "forms/placement.h"
#include "forms/qt/qt_painter.h"
#include "forms/qt/translate.h"
#include "forms/qt/window_icon.h"

namespace forms::qt {

namespace {

AccessibleChangeHandler accessibleChangeHandler = nullptr;

// What the desktop's frame adds to a window's client area on each side, as Qt knows it: only
// once the desktop has framed the window. A window placed before it is shown takes the frame of
// one of the program's windows that is (the desktop frames them alike); with none, Qt cannot
// tell.
std::optional<QMargins> desktopFrame(const QWidget& window) {
  const auto framed = [](const QWidget& w) {
    return w.isVisible() && !w.isFullScreen() && !w.isMinimized();
  };
  const auto frameOf = [](const QWidget& w) {
    const QRect outer = w.frameGeometry(), inner = w.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
  };
  if (framed(window)) return frameOf(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (dynamic_cast<const FormWindow*>(other) && framed(*other)) return frameOf(*other);
  return std::nullopt;
}

// The work area (the screen less the desktop's panels) of the screen holding most of `box`,
// or of the primary one.
TRect workAreaOf(const TRect& box) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return {-kFarthestPlace, -kFarthestPlace, kFarthestPlace, kFarthestPlace};
  std::vector<TRect> monitors;
  for (const QScreen* screen : QGuiApplication::screens())
    monitors.push_back(fromQRect(screen->geometry()));
  const TRect monitor = MonitorOf(monitors, box, fromQRect(primary->geometry()));
  for (const QScreen* screen : QGuiApplication::screens())
    if (fromQRect(screen->geometry()) == monitor) return fromQRect(screen->availableGeometry());
  return fromQRect(primary->availableGeometry());
}

}  // namespace

void setAccessibleChangeHandler(AccessibleChangeHandler handler) {
  accessibleChangeHandler = handler;
}

Canvas::Canvas(TForm& form) : form_(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Moves without a button held reach the balloons too, as they would on any window.
  setMouseTracking(true);
  // Touches come as touches, on the canvas and on the native controls (which take none of
  // their own), so that Qt makes no mouse of them: the form decides what a finger does.
  setAttribute(Qt::WA_AcceptTouchEvents);
}

bool Canvas::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      touch(static_cast<QTouchEvent*>(event));
      return true;
    default:
      return QWidget::event(event);
  }
}

void Canvas::touch(QTouchEvent* event) {
  event->accept();
  if (event->type() == QEvent::TouchCancel) {
    form_.TouchCancelled();
    return;
  }
  const TShiftState keys = toShiftState(event->modifiers(), {});
  for (const QEventPoint& p : event->points()) {
    const std::optional<TouchPhase> phase = toTouchPhase(p.state());
    if (!phase) continue;
    const QPoint at = p.position().toPoint();
    form_.DispatchTouch(p.id(), *phase, keys, at.x(), at.y());
  }
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QtPainter surface(painter, devicePixelRatioF());
  for (const QRect& r : event->region()) form_.Paint(surface, fromQRect(r));
  if (!painted_) {
    painted_ = true;
    // Queued: the window is on the screen only once the whole paint pass has been flushed.
    if (afterFirstPaint) QTimer::singleShot(0, this, afterFirstPaint);
  }
}

void Canvas::feed(MouseAction action, QMouseEvent* event, TShiftState extra) {
  const bool madeOfTouch = event->pointingDevice() &&
                           event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
  const QPoint p = event->position().toPoint();
  TMouseButton button = TMouseButton::mbLeft;
  if (action != MouseAction::Move) {
    const auto b = toMouseButton(event->button());
    if (!b) return;  // buttons the game knows nothing of
    button = *b;
  }
  form_.DispatchMouse(action, button, toShiftState(event->modifiers(), event->buttons()) | extra,
                      p.x(), p.y(), madeOfTouch ? MouseOrigin::Touch : MouseOrigin::Pointer);
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.ClientResized(width(), height());
}

void Canvas::mousePressEvent(QMouseEvent* event) { feed(MouseAction::Down, event); }
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  feed(MouseAction::Down, event, TShiftState(ssDouble));
}
void Canvas::mouseMoveEvent(QMouseEvent* event) { feed(MouseAction::Move, event); }
void Canvas::mouseReleaseEvent(QMouseEvent* event) { feed(MouseAction::Up, event); }

namespace {

// The window's size is the layer's. Qt's own size hint for a scroll area measures a line of
// text in the window's font, which would load that face and size before the first paint for
// a hint that decides nothing here.
class ScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override { return size(); }
};

}  // namespace

FormWindow::FormWindow(TForm& form)
    : form_(form), scroll_(new ScrollArea(this)), canvas_(new Canvas(form)), sessionEnd_(form) {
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
  // The scroll bars only follow a balloon dragged past an edge; their own menu ("Scroll
  // here", in the toolkit's language) has no place in the game.
  scroll_->horizontalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
  scroll_->verticalScrollBar()->setContextMenuPolicy(Qt::PreventContextMenu);
  canvas_->afterFirstPaint = [this] {
    painted_ = true;
    showIcon();
  };
}

SessionEndWatch::SessionEndWatch(TForm& form) : form_(form) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool SessionEndWatch::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application sees every object's events: only its own Quit is ours.
  if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
  form_.SessionEnding();
  return true;
}

void FormWindow::showIcon() {
  // The icon is for the desktop, not for the window's first look: building it from its
  // drawing waits until the game is on the screen, so that it appears sooner.
  if (!painted_) return;
  const QIcon icon = applicationIcon();
  if (icon.isNull()) return;
  bool set = false;
  if (windowIcon().cacheKey() != icon.cacheKey()) {
    setWindowIcon(icon);
    set = true;
  }
  // Message boxes take the application's icon.
  if (QApplication::windowIcon().cacheKey() != icon.cacheKey()) {
    QApplication::setWindowIcon(icon);
    set = true;
  }
  // Handing the icon to the window system leaves a copy of each size in Qt's pixmap cache,
  // whose upkeep would wake the waiting game 30 s later; nothing needs those copies again.
  if (set) QPixmapCache::clear();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The form decides: the main window ends the program (unless the game is locked), a modal
  // one ends its show.
  event->ignore();
  form_.CloseRequested();
}

void FormWindow::changeEvent(QEvent* event) {
  // Our own full screen comes back here at once; a window manager's minimise or its leaving
  // full screen comes later, from the window system, and the form decides what it does.
  if (event->type() == QEvent::WindowStateChange)
    form_.WindowStateChanged(isMinimized(), isFullScreen());
  QWidget::changeEvent(event);
}

bool FormWindow::event(QEvent* event) {
  // Tab and the other keys go to the form before Qt moves any focus by itself.
  if (eventFilter(this, event)) return true;
  // Another window or the desktop took the activation, and with it the pointer, in the middle
  // of a press: the release will never reach this window, so the layer ends the press.
  if (event->type() == QEvent::WindowDeactivate) form_.CaptureLost();
  return QWidget::event(event);
}

void FormWindow::routeKeysOf(QWidget* widget) { widget->installEventFilter(this); }

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // A native control takes no mouse the window system made of a touch: the touch itself was
  // reported to the form, which decides what a finger on the control does.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      const QPointingDevice* device = static_cast<const QMouseEvent*>(event)->pointingDevice();
      if (device && device->type() == QInputDevice::DeviceType::TouchScreen) return true;
      break;
    }
    default:
      break;
  }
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
  window_->showIcon();
  const QColor face = toQColor(form_.Color);
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, face);
  window_->setPalette(palette);
  if (form_.Font) window_->setFont(toQFont(form_.ShownFont()));
  const int line = form_.ScrollLine();
  window_->scrollArea()->horizontalScrollBar()->setSingleStep(line);
  window_->scrollArea()->verticalScrollBar()->setSingleStep(line);
  // In full screen the window system holds the window's place and size.
  if (fullScreen_) return;
  const TRect box = form_.OuterBox();
  if (box != appliedBox_) {
    appliedBox_ = box;
    // The client area keeps the size the layer gives it; the desktop's frame goes around it,
    // where the layer places a frame of its size on the layer's box.
    const TSize client = form_.WindowClientSize();
    window_->resize(client.width, client.height);
    TSize outer{box.width(), box.height()};
    if (const std::optional<QMargins> frame = desktopFrame(*window_))
      outer = {client.width + frame->left() + frame->right(),
               client.height + frame->top() + frame->bottom()};
    const TRect place = PlaceFrame(box, outer, workAreaOf(box));
    window_->move(place.left, place.top);
  }
}

void QtFormPeer::SetFullScreen(const TRect& monitor) {
  fullScreen_ = !monitor.empty();
  // No scroll bar in full screen, not even for the moment the canvas takes to shrink.
  const Qt::ScrollBarPolicy bars = fullScreen_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  window_->scrollArea()->setHorizontalScrollBarPolicy(bars);
  window_->scrollArea()->setVerticalScrollBarPolicy(bars);
  // The window keeps its maximised state underneath, and Qt its normal place and size, so
  // leaving gives back the window exactly as it was.
  if (fullScreen_) {
    for (QScreen* screen : QGuiApplication::screens())
      if (fromQRect(screen->geometry()) == monitor) window_->setScreen(screen);
    window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
  } else {
    window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
  }
}

TRect QtFormPeer::Frame() const {
  return window_->isVisible() ? fromQRect(window_->frameGeometry()) : TRect{};
}

void QtFormPeer::ShowFocus(TWinControl* control) {
  QWidget* widget = control ? nativeWidget(*control) : nullptr;
  // With no control focused, the window itself holds Qt's focus so no widget looks focused.
  (widget ? widget : window_.get())->setFocus(Qt::OtherFocusReason);
}

void QtFormPeer::AccessibleChanged(const TControl& control) {
  if (accessibleChangeHandler) accessibleChangeHandler(*window_->canvas(), control);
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
  const TSize extent = form_.ScrollExtent();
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
