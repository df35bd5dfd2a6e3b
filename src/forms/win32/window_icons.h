#pragma once
// The application icon on the windows' caption bars and on the task bar, made from the data
// the layer hands over: the 32 x 32 16-colour image with its mask as it is, every other size
// the desktop asks for filled from the icon's drawing. (The program's MAINICON resource is
// for Explorer and the installer, which read the file, not the running program.)

#include <map>
#include <vector>

#include "forms/picture.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

// An icon of `side` x `side` pixels; the caller destroys it (DestroyIcon).
HICON makeIcon(const TIcon& icon, int side);

class WindowIcons {
 public:
  WindowIcons() = default;
  WindowIcons(const WindowIcons&) = delete;
  WindowIcons& operator=(const WindowIcons&) = delete;
  ~WindowIcons();

  // The icon from now on, for the windows Apply is called on after it.
  void Set(const TIcon& icon);
  // Gives `hwnd` its caption-bar (small) and task-bar (large) icons at `dpi`: the system's
  // application icon until one is handed over.
  void Apply(HWND hwnd, int dpi);

 private:
  HICON At(int side);
  void Free();
  const TIcon* icon_ = nullptr;
  std::map<int, HICON> made_;  // by side
  std::vector<HICON> retired_;
};

}  // namespace forms::win32
