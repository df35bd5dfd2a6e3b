#pragma once
// For start-up measurements on Windows: with GOMBLO_FIRST_PAINT set, the program prints
// "first-paint <ns>" (QueryPerformanceCounter in nanoseconds, the clock
// bench/windows/startup_bench.exe reads too) once its main window has been painted, child
// windows included, and exits with status 0. Without it a normal start pays one environment
// lookup. The program's own, not the backend's: header-only, so that the bare reference window
// in bench/windows/ reports through the same code.

#include <windows.h>
// Its macros would rename the component layer's MessageBox and DrawText wherever this header
// comes first.
#undef MessageBox
#undef DrawText

#include <cstdio>

namespace gomblo {

inline long long performanceCounterNs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  const long long ticks = now.QuadPart, perSecond = frequency.QuadPart;
  return ticks / perSecond * 1000000000LL + ticks % perSecond * 1000000000LL / perSecond;
}

inline bool firstPaintWanted() {
  static const bool wanted = GetEnvironmentVariableW(L"GOMBLO_FIRST_PAINT", nullptr, 0) > 0;
  return wanted;
}

// Call at the end of the window's first WM_PAINT.
inline void firstPaintDone(HWND window) {
  if (!firstPaintWanted()) return;
  // Child windows paint after their parent: paint what is still pending now, so the figure
  // covers the whole window.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  GdiFlush();
  std::printf("first-paint %lld\n", performanceCounterNs());
  std::fflush(stdout);
  ExitProcess(0);
}

}  // namespace gomblo
