// Where a window's client area is on the screen, as Windows itself says: for the checks
// that run the game under Wine on an X server, where the X window also holds the frame.
//
//   window_client.exe CAPTION [SECONDS [minimise]]
//
// Waits up to SECONDS (default 15) for a visible top-level window captioned CAPTION and
// prints "left top width height" of its client area in screen pixels; exits 1 if none came.
// With "minimise", first asks the window to minimise as its system menu would, and prints
// "minimised" instead when the window is then hidden or iconic.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: window_client.exe CAPTION [SECONDS]\n", stderr);
    return 2;
  }
  const std::wstring caption = argv[1];
  const int seconds = argc > 2 ? _wtoi(argv[2]) : 15;
  const bool minimise = argc > 3 && std::wstring(argv[3]) == L"minimise";
  for (int waited = 0; waited <= seconds * 10; ++waited) {
    HWND window = FindWindowW(nullptr, caption.c_str());
    if (window && IsWindowVisible(window)) {
      if (minimise) {
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Sleep(500);
        const HWND owner = GetWindow(window, GW_OWNER);
        if (!IsWindowVisible(window) || IsIconic(window) || (owner && IsIconic(owner))) {
          std::puts("minimised");
          return 0;
        }
      }
      RECT client;
      POINT origin{0, 0};
      GetClientRect(window, &client);
      ClientToScreen(window, &origin);
      std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
      return 0;
    }
    Sleep(100);
  }
  std::fprintf(stderr, "no visible window captioned %ls\n", caption.c_str());
  return 1;
}
