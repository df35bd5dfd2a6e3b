#include "forms/qt/x11/lost_windows.h"

#include <xcb/xproto.h>

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

namespace forms::qt::x11 {

namespace {

constexpr uint8_t kEventTypeMask = 0x7f;  // the top bit only says the event was sent by a client

}  // namespace

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  const uint8_t type = event->response_type & kEventTypeMask;
  if (type == 0) {
    // Hiding or freeing a window that is already gone fails; nothing is wrong with that.
    return lost_.contains(static_cast<const xcb_generic_error_t*>(message)->resource_id);
  }
  if (type != XCB_DESTROY_NOTIFY) return false;
  const xcb_window_t gone = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->internalWinId() != gone) continue;
    lost_.insert(gone);
    // Closed once the toolkit has finished with this event, as its close box would.
    QMetaObject::invokeMethod(
        w,
        [window = QPointer<QWidget>(w)] {
          if (window) window->close();
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace forms::qt::x11
