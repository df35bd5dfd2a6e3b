#pragma once
// Windows destroyed from outside the program (`xdotool windowclose`, a window manager that
// crashed and took its frames with it) are closed as if by their close box, so the main
// window's loss ends the program and a box's loss ends the box, instead of leaving the
// program running with nothing on screen.

#include <QAbstractNativeEventFilter>
#include <QSet>

namespace forms::qt::x11 {

class LostWindowWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Native windows already gone: the toolkit's later requests on them fail, which is expected.
  QSet<quintptr> lost_;
};

}  // namespace forms::qt::x11
