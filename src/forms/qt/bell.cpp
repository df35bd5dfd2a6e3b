#include "forms/qt/bell.h"

#include <QApplication>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace forms::qt {

bool ToolkitBeep::PlayBell(const std::string&) {
  QApplication::beep();
  return true;
}

struct Bell::Shared {
  std::unique_ptr<SoundPlayer> desktop;
  std::mutex mutex;
  std::condition_variable wake;
  bool requested = false;
  std::string description;  // of the bell requested
  bool busy = false;
  bool stop = false;
  // Bells the desktop could not sound, for the fallback. They wait here, under the mutex,
  // rather than travel in the call the worker posts: the toolkit's event queue hands a call
  // over with locks and atomics that ThreadSanitizer cannot see in a Qt not built with it
  // (.ci/steps/52-threads), and would take our reads of what the worker wrote into it for races.
  std::vector<std::string> unsounded;
};

Bell::Bell(std::unique_ptr<SoundPlayer> desktop, std::unique_ptr<SoundPlayer> fallback)
    : fallback_(std::move(fallback)) {
  if (!desktop) return;
  shared_ = std::make_shared<Shared>();
  shared_->desktop = std::move(desktop);
  const bool hasFallback = fallback_ != nullptr;
  Fallbacks* const fallbacks = &fallbacks_;
  // The worker holds the shared state itself, so it can outlive a bell it was left running for.
  worker_ = std::thread([s = shared_, hasFallback, fallbacks] {
    std::unique_lock lock(s->mutex);
    for (;;) {
      s->wake.wait(lock, [&s] { return s->requested || s->stop; });
      if (s->stop) return;
      s->requested = false;
      s->busy = true;
      const std::string description = s->description;
      lock.unlock();
      const bool played = s->desktop->PlayBell(description);
      lock.lock();
      s->busy = false;
      // Once stopped, the bell and its fallbacks may be gone: nothing of theirs is touched.
      if (!played && !s->stop && hasFallback) {
        s->unsounded.push_back(description);
        QMetaObject::invokeMethod(fallbacks, &Fallbacks::Play, Qt::QueuedConnection);
      }
    }
  });
}

void Bell::Fallbacks::Play() {
  std::vector<std::string> unsounded;
  {
    std::lock_guard lock(bell_.shared_->mutex);
    unsounded.swap(bell_.shared_->unsounded);
  }
  for (const std::string& description : unsounded) bell_.fallback_->PlayBell(description);
}

Bell::~Bell() {
  if (!worker_.joinable()) return;
  bool stuck = false;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
    stuck = shared_->busy;
  }
  shared_->wake.notify_all();
  // A hung sound server must not hold up the end of the program either.
  if (stuck)
    worker_.detach();
  else
    worker_.join();
}

void Bell::Ring(std::string_view description) {
  if (shared_) {
    std::lock_guard lock(shared_->mutex);
    // A bell still being started means the sound server is slow or hung: the toolkit's beep
    // is heard now rather than the desktop's sound late.
    if (!shared_->requested && !shared_->busy) {
      shared_->requested = true;
      shared_->description = description;
      shared_->wake.notify_one();
      return;
    }
  }
  if (fallback_) fallback_->PlayBell(std::string(description));
}

}  // namespace forms::qt
