#pragma once
// The program's own window on the task bar: titled with the application's title and showing
// its icon (the backend gives it that), while each form's caption bar shows the form's caption.
// It is never seen itself; the forms are owned by it, so they have no task-bar buttons of their
// own.

#include <functional>
#include <string_view>

#include "forms/win32/windows_api.h"

namespace forms::win32 {

class AppWindow {
 public:
  AppWindow();
  ~AppWindow();
  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  void SetTitle(std::string_view title);
  // Puts the button on the task bar, once the first form is shown.
  void ShowButton();
  // Minimising any form minimises the program: its windows go with the button.
  void Minimise();
  // What closing the program from the task bar does (the main form's close box).
  std::function<void()> onClose;
  // Whether minimising it from the task bar's menu is allowed now.
  std::function<bool()> mayMinimise;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
  bool shown_ = false;
};

}  // namespace forms::win32
