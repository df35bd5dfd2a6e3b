// The desktop's event sound for the bell, through libcanberra (where the build has it).

#include <QCoreApplication>
#include <string>

#include "forms/qt/bell.h"

#ifdef GOMBLO_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif

namespace forms::qt {

#ifdef GOMBLO_CANBERRA

namespace {

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where libcanberra plays straight through ALSA and finds no sound card, ALSA writes a page of
// errors to the terminal on every bell. Its handler is set on the library libcanberra will
// use (already a dependency of libcanberra, so it is there whenever libcanberra is).
void silenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  // The library stays loaded: the handler lives in it.
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(ignoreAlsaError);
}

class CanberraBell : public SoundPlayer {
 public:
  CanberraBell() : appName_(QCoreApplication::applicationName().toStdString()) {}
  ~CanberraBell() override {
    if (context_) ca_context_destroy(context_);
  }

  bool PlayBell(const std::string& description) override {
    // Made on first use, on the thread that plays: opening it reaches the sound server.
    if (!context_) {
      silenceAlsa();
      if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
      }
      if (!appName_.empty())
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, appName_.c_str(), nullptr);
    }
    // A failed open is tried again on the next bell: a sound server may have come up since.
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           description.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                           nullptr) == CA_SUCCESS;
  }

 private:
  std::string appName_;
  ca_context* context_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundPlayer> createDesktopBell() { return std::make_unique<CanberraBell>(); }

#else

std::unique_ptr<SoundPlayer> createDesktopBell() { return nullptr; }

#endif

}  // namespace forms::qt
