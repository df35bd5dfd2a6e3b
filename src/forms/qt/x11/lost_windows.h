#pragma once
// Windows destroyed from outside the program (`xdotool windowclose`, a window manager that
// crashed and took its frames with it) are reported once the toolkit is done with the event:
// to `lost`, which the program sets to tell the layer (TForm::WindowDestroyed, so that even a
// locked game's main window ends the program instead of leaving it running with nothing on
// screen), or closed as if by their close box where it is not set.

#include <QAbstractNativeEventFilter>
#include <QSet>
#include <functional>
#include <utility>

class QWidget;

namespace forms::qt::x11 {

class LostWindowWatch : public QAbstractNativeEventFilter {
 public:
  explicit LostWindowWatch(std::function<void(QWidget&)> lost = {})
      : lostWindow_(std::move(lost)) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Native windows already gone: the toolkit's later requests on them fail, which is expected.
  QSet<quintptr> lost_;
  std::function<void(QWidget&)> lostWindow_;
};

}  // namespace forms::qt::x11
