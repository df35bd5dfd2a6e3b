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

// What the watch reads of an event: its type, and the window it names (an error's resource, a
// destroyed window).
struct EventFields {
  uint8_t type = 0;
  uint32_t window = 0;
};

// libxcb wrote the event on the toolkit's reader thread (QXcbEventQueue), and the toolkit hands
// it to this thread through its own lock-free queue, whose atomics ThreadSanitizer cannot see in
// a Qt that was not built with it: it would take every read here for a race with that write
// (.ci/steps/52-threads). So the fields are copied out here, unchecked by it, and nowhere else.
__attribute__((no_sanitize("thread"), noinline)) EventFields readEvent(const void* message) {
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  EventFields fields;
  fields.type = event->response_type & kEventTypeMask;
  if (fields.type == 0)
    fields.window = static_cast<const xcb_generic_error_t*>(message)->resource_id;
  else if (fields.type == XCB_DESTROY_NOTIFY)
    fields.window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
  return fields;
}

}  // namespace

bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const EventFields event = readEvent(message);
  if (event.type == 0) {
    // Hiding or freeing a window that is already gone fails; nothing is wrong with that.
    return lost_.contains(event.window);
  }
  if (event.type != XCB_DESTROY_NOTIFY) return false;
  const xcb_window_t gone = event.window;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->internalWinId() != gone) continue;
    lost_.insert(gone);
    // Reported once the toolkit has finished with this event.
    QMetaObject::invokeMethod(
        w,
        [window = QPointer<QWidget>(w), lost = lostWindow_] {
          if (!window) return;
          if (lost)
            lost(*window);
          else
            window->close();
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace forms::qt::x11
