#pragma once
// For start-up measurements: with GOMBLO_FIRST_PAINT set, the program prints the monotonic
// clock in nanoseconds ("first-paint <ns>") once its first window has been painted, and exits.
// Without it nothing is installed, so a normal start pays one environment lookup.
// The program's own, not the backend's: header-only, so that the bare reference window in
// bench/ reports through the same code.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace gomblo {

inline void reportFirstPaintWhenAsked() {
  if (!qEnvironmentVariableIsSet("GOMBLO_FIRST_PAINT")) return;
  class Watch : public QObject {
   public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // The paint pass sends every widget its paint event and then flushes the window;
        // a queued call runs when that whole pass is over.
        QMetaObject::invokeMethod(
            this,
            [] {
              timespec now{};
              clock_gettime(CLOCK_MONOTONIC, &now);
              std::printf("first-paint %lld\n",
                          static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
              std::fflush(stdout);
              std::_Exit(0);
            },
            Qt::QueuedConnection);
      }
      return false;
    }

   private:
    bool seen_ = false;
  };
  qApp->installEventFilter(new Watch(qApp));
}

}  // namespace gomblo
