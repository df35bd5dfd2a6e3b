// The desktop's event sound for the bell, through libcanberra (where the build has its header).
// The library is not linked: it is loaded when the first bell rings, on the bell's own thread.
// A wrong drop comes long after the window is up, if at all, and loading the library at start,
// with the five it brings (Vorbis, Ogg, a database, a module loader), made every start slower
// and bigger.

#include <QCoreApplication>
#include <string>

#include "forms/qt/bell.h"

#ifdef GOMBLO_CANBERRA
#include <canberra.h>
#include <dlfcn.h>

#include <optional>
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

// The entry points the bell uses, typed by the library's own header.
struct Canberra {
  decltype(&ca_context_create) create;
  decltype(&ca_context_destroy) destroy;
  decltype(&ca_context_change_props) changeProps;
  decltype(&ca_context_play) play;
};

template <class Function>
Function entryPoint(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

// Nothing where the library is missing or lacks one of them.
std::optional<Canberra> loadCanberra(const std::string& library) {
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return std::nullopt;
  const Canberra c{
      entryPoint<decltype(Canberra::create)>(handle, "ca_context_create"),
      entryPoint<decltype(Canberra::destroy)>(handle, "ca_context_destroy"),
      entryPoint<decltype(Canberra::changeProps)>(handle, "ca_context_change_props"),
      entryPoint<decltype(Canberra::play)>(handle, "ca_context_play"),
  };
  if (!c.create || !c.destroy || !c.changeProps || !c.play) {
    dlclose(handle);
    return std::nullopt;
  }
  // Loaded for good: a sound server's connection may leave threads running in its code.
  return c;
}

class CanberraBell : public SoundPlayer {
 public:
  explicit CanberraBell(std::string library)
      : library_(std::move(library)), appName_(QCoreApplication::applicationName().toStdString()) {}
  ~CanberraBell() override {
    if (context_) canberra_->destroy(context_);
  }

  bool PlayBell(const std::string& description) override {
    // Loaded on first use, on the thread that plays; a library missing now stays missing.
    if (!loadTried_) {
      loadTried_ = true;
      canberra_ = loadCanberra(library_);
    }
    if (!canberra_) return false;
    // Made on first use too: opening it reaches the sound server.
    if (!context_) {
      silenceAlsa();
      if (canberra_->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
      }
      if (!appName_.empty())
        canberra_->changeProps(context_, CA_PROP_APPLICATION_NAME, appName_.c_str(), nullptr);
    }
    // A failed open is tried again on the next bell: a sound server may have come up since.
    return canberra_->play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           description.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent",
                           nullptr) == CA_SUCCESS;
  }

 private:
  std::string library_;
  std::string appName_;
  bool loadTried_ = false;
  std::optional<Canberra> canberra_;
  ca_context* context_ = nullptr;
};

}  // namespace

std::unique_ptr<SoundPlayer> createDesktopBell(const std::string& library) {
  return std::make_unique<CanberraBell>(library);
}

#else

std::unique_ptr<SoundPlayer> createDesktopBell(const std::string&) { return nullptr; }

#endif

}  // namespace forms::qt
