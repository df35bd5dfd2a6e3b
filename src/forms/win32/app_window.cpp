#include "forms/win32/app_window.h"

#include "forms/win32/text.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kClassName[] = L"Gomblo.Application";

}  // namespace

AppWindow::AppWindow() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassExW(&wc);
  // A captioned pop-up of no size: the desktop gives it a task-bar button and an entry in
  // the Alt+Tab list, and there is nothing of it to see.
  hwnd_ = CreateWindowExW(0, kClassName, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                          0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

AppWindow::~AppWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
}

void AppWindow::SetTitle(std::string_view title) { SetWindowTextW(hwnd_, toWide(title).c_str()); }

void AppWindow::ShowButton() {
  if (shown_) return;
  shown_ = true;
  ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
}

void AppWindow::Minimise() { ShowWindow(hwnd_, SW_MINIMIZE); }

LRESULT CALLBACK AppWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<AppWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_ACTIVATE:
      // The task-bar button brings the program's own window forward: the one active last,
      // which is the modal one while a dialog is up.
      if (LOWORD(wParam) != WA_INACTIVE) {
        HWND last = GetLastActivePopup(hwnd);
        if (last && last != hwnd && IsWindowEnabled(last) && IsWindowVisible(last)) {
          SetActiveWindow(last);
          return 0;
        }
      }
      break;
    case WM_CLOSE:
      if (self && self->onClose) self->onClose();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE && self && self->mayMinimise && !self->mayMinimise())
        return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace forms::win32
