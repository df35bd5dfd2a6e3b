#pragma once
// What a modal window looked like while it was up: read by a timer of the loop it runs, then
// closed as its OK button or its close box would close it.

#include <string>

#include "forms/win32/windows_api.h"

namespace forms::win32 {

inline std::wstring windowText(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return text;
}

struct SeenWindow {
  bool seen = false;
  HWND owner = nullptr;
  std::wstring title, text;
  RECT rect{};    // the window, frame included, on the screen
  RECT client{};  // its client area, on the screen
  bool ownerEnabled = true;
  HWND capture = nullptr;
};
inline SeenWindow seenWindow;
inline const wchar_t* watchedClass = L"#32770";
inline const wchar_t* watchedTitle = nullptr;

inline BOOL CALLBACK findWatched(HWND hwnd, LPARAM found) {
  wchar_t name[32] = {};
  GetClassNameW(hwnd, name, 32);
  if (lstrcmpW(name, watchedClass) != 0 || !IsWindowVisible(hwnd)) return TRUE;
  if (watchedTitle && windowText(hwnd) != watchedTitle) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  return FALSE;
}

inline void CALLBACK readAndClose(HWND, UINT, UINT_PTR id, DWORD) {
  HWND window = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), findWatched, reinterpret_cast<LPARAM>(&window));
  if (!window) return;  // not up yet
  KillTimer(nullptr, id);
  SeenWindow& s = seenWindow;
  s.seen = true;
  s.owner = GetWindow(window, GW_OWNER);
  s.title = windowText(window);
  wchar_t text[512] = {};
  GetDlgItemTextW(window, 0xFFFF, text, 512);  // a message box's message
  s.text = text;
  GetWindowRect(window, &s.rect);
  GetClientRect(window, &s.client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&s.client), 2);
  s.ownerEnabled = s.owner && IsWindowEnabled(s.owner);
  s.capture = GetCapture();
  // The system's box by its OK button, any other window by its close box.
  if (lstrcmpW(watchedClass, L"#32770") == 0)
    PostMessageW(window, WM_COMMAND, IDOK, 0);
  else
    PostMessageW(window, WM_CLOSE, 0, 0);
}

// Watches for the next visible window of `windowClass` on this thread (the system's message
// box unless said), captioned `title` if given, from the loop of the modal show about to run.
inline void watchForModal(const wchar_t* windowClass = L"#32770", const wchar_t* title = nullptr) {
  seenWindow = {};
  watchedClass = windowClass;
  watchedTitle = title;
  SetTimer(nullptr, 0, 20, readAndClose);
}

}  // namespace forms::win32
