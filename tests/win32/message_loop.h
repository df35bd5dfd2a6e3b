#pragma once
// Messages as Windows delivers them to the backend's windows, for the tests of real windows.

#include "forms/win32/win32_backend.h"
#include "forms/win32/windows_api.h"

namespace forms::win32 {

// A mouse message's lParam: client coordinates, negative ones too.
inline LPARAM at(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)),
                    static_cast<WORD>(static_cast<short>(y)));
}

// Runs the loop for a while: whatever windows posted to themselves is delivered.
inline void pump(Win32Backend& backend, DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  MSG msg;
  while (GetTickCount64() < end) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) backend.Dispatch(msg);
    Sleep(5);
  }
}

}  // namespace forms::win32
