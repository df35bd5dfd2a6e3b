#pragma once
// What the backend's windows ask of it: the fonts, icons and task-bar window they share, the
// list of the forms' windows, and the loop a modal window runs. Win32Backend implements it; the
// windows know the backend only through this, so only the backend's own file, which makes
// them, includes theirs.

#include <functional>
#include <vector>

#include "forms/win32/app_window.h"
#include "forms/win32/fonts.h"
#include "forms/win32/window_icons.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

class FormWindow;

class Desktop {
 public:
  virtual FontCache& fonts() = 0;
  virtual AppWindow& appWindow() = 0;
  virtual WindowIcons& icons() = 0;
  // The window of the program's main form, once there is one.
  virtual HWND mainWindow() const = 0;
  // Every form's window, in the order they were made; each one adds and removes itself.
  virtual const std::vector<FormWindow*>& windows() const = 0;
  virtual void windowMade(FormWindow& window) = 0;
  virtual void windowGone(FormWindow& window) = 0;
  // Runs the loop until `done` holds or the program quits (the quit is passed on to the
  // outer loop).
  virtual void runUntil(const std::function<bool()>& done) = 0;
  // Called once, at the end of the main window's first paint (start-up measurements).
  std::function<void(HWND)> afterFirstPaint;

 protected:
  ~Desktop() = default;
};

}  // namespace forms::win32
