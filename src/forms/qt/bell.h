#pragma once
// The bell a wrong drop rings. Desktops leave the toolkit's X bell silent, so the desktop's own
// event sound comes first; the toolkit's beep stands in where that cannot be played.

#include <QObject>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace forms::qt {

// One way of sounding the bell.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the bell and returns without waiting for it to sound out; false where it cannot
  // sound (no sound server, no device, no such sound). `description` is what the program says
  // the bell means, for a desktop that lists the sounds it plays.
  virtual bool PlayBell(const std::string& description) = 0;
};

// The toolkit's own beep (the X bell): always there, though often silent.
class ToolkitBeep : public SoundPlayer {
 public:
  bool PlayBell(const std::string& description) override;
};

// The sound theme's "bell" event through libcanberra, or none in a build without it. The
// player may be made on one thread and used on another; only when first played does it load
// `library` and reach the sound server. Where the library cannot be loaded it never sounds.
std::unique_ptr<SoundPlayer> createDesktopBell(const std::string& library = "libcanberra.so.0");

// Rings `desktop` on a thread of its own, so that a sound server that is slow to answer, or
// hangs, never holds up the game; rings `fallback` on the calling thread's event loop where
// `desktop` cannot sound, and at once while `desktop` is still busy starting the last bell.
class Bell {
 public:
  Bell(std::unique_ptr<SoundPlayer> desktop, std::unique_ptr<SoundPlayer> fallback);
  ~Bell();
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;

  // Returns at once.
  void Ring(std::string_view description);

 private:
  struct Shared;
  // Where the worker asks for the fallback, on the calling thread's event loop: it plays the
  // bells the desktop could not sound. A call still pending when the bell goes is dropped.
  class Fallbacks : public QObject {
   public:
    explicit Fallbacks(Bell& bell) : bell_(bell) {}
    void Play();

   private:
    Bell& bell_;
  };
  std::unique_ptr<SoundPlayer> fallback_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  Fallbacks fallbacks_{*this};
};

}  // namespace forms::qt
